#pragma once
// A division's season figures: leaderboards, the best eleven of the season and the
// minimum games that qualify for them. Computed afresh on every call.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/core/lib.h"
#include "career/competitions/selecao.h"

// One player's season line.
struct LinhaArtilharia {
    uint64_t id = 0;
    std::string nome;
    std::string clube;
    std::string sigla;
    std::string posicao;  // "GOL", "ZAG", "MEI", "ATA"
    uint32_t jogos = 0;
    uint32_t gols = 0;
    uint32_t assistencias = 0;
    float nota = 0.0f;    // the season's mean rating; 0 without games
    uint32_t melhor_partida = 0;
    uint32_t selecoes = 0;
    bool seu = false;     // he plays for the user's club

    bool operator==(const LinhaArtilharia&) const = default;
};

struct EstatisticasView {
    uint8_t divisao = 0;
    std::vector<LinhaArtilharia> artilheiros;
    std::vector<LinhaArtilharia> assistentes;
    std::vector<LinhaArtilharia> notas;
    std::vector<LinhaArtilharia> craques;
    std::vector<VagaDaSelecaoDaTemporada> selecao;
    uint32_t minimo_jogos = 0;
    uint32_t minimo_selecao = 0;
    uint32_t rodadas_jogadas = 0;

    bool operator==(const EstatisticasView&) const = default;
};

// The lines of one club's squad, in squad order; clube_do_usuario is Career.clube.
std::vector<LinhaArtilharia> linhas_de_estatistica(const Clube& clube, uint64_t clube_do_usuario);

// At least a third of the rounds played (rounded up), and two thirds (rounded down);
// never below 1.
uint32_t minimo_de_jogos(uint32_t rodadas_jogadas);
uint32_t minimo_da_selecao(uint32_t rodadas_jogadas);

// The view of every club of that country and division, given the rounds its league has
// played.
EstatisticasView estatisticas_da_divisao(const std::vector<Clube>& clubes, uint64_t clube_do_usuario,
                                         std::string_view pais, uint8_t divisao, uint32_t rodadas_jogadas);

// The rounds that league has played: the most games of any row of its table; 0 without
// such a league.
uint32_t rodadas_jogadas_de(const Career& career, std::string_view pais, uint8_t divisao);

// The view of one division of one country.
EstatisticasView estatisticas_de(const Career& career, std::string_view pais, uint8_t divisao);

// The view of the user's club's country: the division given, else the club's own.
EstatisticasView estatisticas(const Career& career, std::optional<uint8_t> divisao);
