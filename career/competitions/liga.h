#pragma once
// Round-robin competitions: a league division, a state championship's table or a
// tournament group; its standings (never stored) and its access play-off.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "career/core/competicoes.h"
#include "career/competitions/copa.h"

struct Career;
struct Clube;

// Double round robin by the circle method after a seeded shuffle; with the flag,
// the three empty play-off phases after the last round. n must be even and >= 2.
Liga montar_liga(const std::string& pais, uint8_t divisao, const std::vector<uint64_t>& clubes,
                 uint64_t semente, bool com_acesso);

struct LinhaDaClassificacao {
    uint64_t clube = 0;
    uint32_t pontos = 0;
    uint32_t jogos = 0;
    uint32_t vitorias = 0;
    uint32_t empates = 0;
    uint32_t derrotas = 0;
    uint32_t gols_pro = 0;
    uint32_t gols_contra = 0;

    // Signed: the counts are unsigned and a plain subtraction would wrap.
    int32_t saldo() const {
        return static_cast<int32_t>(static_cast<int64_t>(gols_pro) - static_cast<int64_t>(gols_contra));
    }
    bool operator==(const LinhaDaClassificacao&) const = default;
};

// Points, wins, goal difference, goals scored, then the lower club index.
std::vector<LinhaDaClassificacao> calcular_classificacao(const Liga& liga);

struct SituacaoDoClube {
    uint64_t posicao = 0;
    uint64_t posicao_esperada = 0;
    uint64_t clubes = 0;
    uint32_t jogos = 0;
    uint32_t pontos = 0;

    bool operator==(const SituacaoDoClube&) const = default;
};

// (rank by reputation, clubs) among the clubs of club i's country and division.
std::pair<uint64_t, uint64_t> posicao_por_reputacao(const std::vector<Clube>& clubes, uint64_t i);
SituacaoDoClube situacao_do_clube(const Career& career, uint64_t i);

// The access play-off: seeded once from the final table, then paired phase by phase.
void semear_mata_mata_do_acesso(Liga& liga);
void avancar_mata_mata_do_acesso(Liga& liga, uint64_t i);
