#pragma once
// The watched match: the user's match of the day played minute by minute while the rest
// of the day is already known, with substitutions, frames handed over as they come and,
// at the end, the whole day for its processing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"
#include "career/dia/partida_do_dia.h"
#include "career/dia/simulacao.h"
#include "engine/partida.h"

// Kept in the career while the match is watched; never saved.
struct PartidaAoVivo {
    sim::Match partida;  // records frames
    std::vector<PartidaPreparada> jogos;
    std::vector<std::optional<sim::MatchResult>> resultados;  // empty at indice
    uint64_t indice = 0;
    bool voce_manda = false;

    int lado() const { return voce_manda ? 0 : 1; }
};

struct JogadorEmCampo {
    uint8_t vaga = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::string papel;
    uint64_t id = 0;
    std::string nome;
    std::string posicao;
    uint8_t habilidade = 0;
    bool fora_de_posicao = false;
    uint8_t folego = 0;
    bool entrou_do_banco = false;
    bool em_campo = false;

    bool operator==(const JogadorEmCampo&) const = default;
};

struct JogadorNoBanco {
    uint8_t idx = 0;
    uint64_t id = 0;
    std::string nome;
    std::string posicao;
    uint8_t habilidade = 0;
    bool usado = false;

    bool operator==(const JogadorNoBanco&) const = default;
};

struct OutroJogo {
    uint8_t divisao = 0;
    std::string mandante;
    std::string visitante;
    std::string sigla_m;
    std::string sigla_v;
    std::vector<std::pair<uint16_t, bool>> gols;  // [minute, home goal], in the order scored

    bool operator==(const OutroJogo&) const = default;
};

// The page's snapshot; all zero and empty when no match is watched.
struct PartidaView {
    bool em_andamento = false;
    uint16_t minuto = 0;
    bool terminou = false;
    std::string mandante;
    std::string visitante;
    std::string sigla_m;
    std::string sigla_v;
    bool voce_manda = false;
    std::array<uint8_t, 2> placar{};
    uint8_t subs_restantes = 0;
    std::vector<JogadorEmCampo> em_campo;
    std::vector<JogadorNoBanco> banco;
    std::vector<OutroJogo> outros;
    std::array<uint32_t, 2> posse{};
    std::array<uint16_t, 2> chutes{};
    std::array<uint16_t, 2> no_gol{};
    std::array<uint16_t, 2> desarmes{};
    std::array<uint16_t, 2> erros_passe{};

    bool operator==(const PartidaView&) const = default;
};

// A squad player as the live view shows him: id, nome, posicao code, habilidade at his
// own position, and the folego given.
JogadorEmCampo jogador_em_campo(const std::vector<Clube>& clubes, uint64_t clube, uint64_t indice, uint8_t folego);

// The day's other matches of the user's country, whole, in fixture order.
std::vector<OutroJogo> outros_jogos_do_pais(const Career& career, const PartidaAoVivo& ao_vivo);

// Opens the day as jogar_o_dia does, plays every other match now and keeps the user's
// match, not yet kicked off, as the career's live match. Refuses as the day does, and
// "o seu clube não joga nesta rodada".
std::variant<PartidaView, Recusa> assistir(Career& career);

PartidaView estado_da_partida(const Career& career);

// The live match run up to a minute (90 at most), or a substitution of the user's side
// or the engine's refusal text unchanged. Only while a match is watched (the commands'
// guard): without one the program stops.
PartidaView partida_rodar_ate(Career& career, uint16_t minuto);
std::variant<PartidaView, Recusa> partida_substituir(Career& career, uint8_t vaga, uint8_t banco);

// The live match's frames not handed over before; empty without a live match.
std::vector<int16_t> partida_quadros(Career& career);

// Ends the watched match: plays what is left of it and gives the whole day, the live
// match gone from the career. Only while a match is watched, as above.
DiaJogado encerrar_partida(Career& career);
