#pragma once
// The best eleven of the round (from the day's ratings) and of the season (from the
// season averages), both laid out in one fixed formation.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "career/competitions/nota.h"

struct LinhaArtilharia;

namespace selecao {
inline constexpr const char* FORMACAO = "4-3-3";
}

struct CandidatoDaSelecao {
    std::string posicao;  // "GOL", "ZAG", "MEI", "ATA"
    std::string nome;
    float nota = 0.0f;
    uint32_t jogos = 0;
    uint32_t gols = 0;
    uint32_t assistencias = 0;
};

// (slot, position in the candidate list), by slot; a slot nobody could fill is absent.
using Escolha = std::vector<std::pair<uint8_t, size_t>>;

// Candidates with games, by position; those with at least minimo games before the rest.
Escolha selecao_ideal(const std::vector<CandidatoDaSelecao>& candidatos, uint32_t minimo);

struct VagaDaSelecaoDaRodada {
    uint8_t vaga = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::string papel;
    uint64_t id = 0;
    std::string nome;
    std::string sigla;
    std::string posicao;
    bool casa = false;
    float nota = 0.0f;
    uint32_t gols = 0;
    uint32_t assistencias = 0;
    uint8_t amarelos = 0;
    bool vermelho = false;
    bool seu = false;

    bool operator==(const VagaDaSelecaoDaRodada&) const = default;
};

struct VagaDaSelecaoDaTemporada {
    uint8_t vaga = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::string papel;
    uint64_t id = 0;
    std::string nome;
    std::string clube;
    std::string sigla;
    std::string posicao;
    uint32_t jogos = 0;
    uint32_t gols = 0;
    uint32_t assistencias = 0;
    float nota = 0.0f;
    uint32_t melhor_partida = 0;
    uint32_t selecoes = 0;
    bool seu = false;

    bool operator==(const VagaDaSelecaoDaTemporada&) const = default;
};

std::vector<VagaDaSelecaoDaRodada> selecao_da_rodada(const std::vector<NotaDaPartida>& notas);
std::vector<VagaDaSelecaoDaTemporada> selecao_da_temporada(const std::vector<LinhaArtilharia>& linhas,
                                                          uint32_t minimo_selecao);
