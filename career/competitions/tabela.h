#pragma once
// Views of a league: its table rows and its access play-off.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/competitions/copa.h"

struct Career;
struct Liga;

struct LinhaTabela {
    uint64_t posicao = 0;
    std::string clube;
    std::string sigla;
    uint32_t pontos = 0;
    uint32_t jogos = 0;
    uint32_t vitorias = 0;
    uint32_t empates = 0;
    uint32_t derrotas = 0;
    uint32_t gols_pro = 0;
    uint32_t gols_contra = 0;
    int32_t saldo = 0;
    bool voce = false;

    bool operator==(const LinhaTabela&) const = default;
};

// One knockout tie as every view shows it.
struct JogoMataMata {
    std::string mandante;
    std::string visitante;
    std::string sigla_m;
    std::string sigla_v;
    std::optional<Placar> placar;
    std::optional<Placar> penaltis;
    std::optional<std::string> vencedor;  // the winner's sigla once played
    bool seu_jogo = false;

    bool operator==(const JogoMataMata&) const = default;
};

struct FaseDoMataMata {
    std::string nome;
    uint64_t rodada = 0;  // counted from 1, as the page shows it
    std::vector<JogoMataMata> jogos;

    bool operator==(const FaseDoMataMata&) const = default;
};

JogoMataMata jogo_mata_mata(const Career& career, const JogoCopa& jogo);
std::vector<LinhaTabela> linhas_da_tabela(const Career& career, const Liga& liga);

// The user's country at a level (his own by default), or any country and level.
std::vector<LinhaTabela> tabela(const Career& career, std::optional<uint8_t> divisao);
std::vector<LinhaTabela> tabela_de(const Career& career, const std::string& pais, uint8_t divisao);
std::vector<FaseDoMataMata> mata_mata(const Career& career, std::optional<uint8_t> divisao);
std::vector<FaseDoMataMata> mata_mata_de(const Career& career, const std::string& pais, uint8_t divisao);
