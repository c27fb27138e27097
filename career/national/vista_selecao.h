#pragma once
// The national-team screen: the nation the coach runs or the one that invites him, its
// eligible players with the call-up marked, and the 47 nations ranked by strength.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/lib.h"
#include "career/national/nacoes.h"

// One player row of the national-team and World Cup screens.
struct Convocavel {
    uint64_t id = 0;
    std::string nome;
    std::string posicao;  // "GOL", "ZAG", "MEI", "ATA"
    uint8_t idade = 0;
    uint8_t habilidade = 0;
    std::string clube;
    std::string sigla;
    uint8_t condicao = 0;
    bool convocado = false;
    bool titular = false;
    uint32_t jogos = 0;
    uint32_t gols = 0;
    float nota = 0.0f;
    std::string situacao;

    bool operator==(const Convocavel&) const = default;
};

struct SelecaoNoRanking {
    std::string codigo;
    std::string nome;
    std::string continente;
    uint8_t forca = 0;
    uint64_t jogadores = 0;
    bool sua = false;
    bool no_mundial = false;

    bool operator==(const SelecaoNoRanking&) const = default;
};

struct SelecaoView {
    std::optional<std::string> dirige;
    std::optional<std::string> nome;
    std::optional<std::string> convite;
    std::optional<std::string> convite_codigo;
    uint8_t forca = 0;
    uint32_t proximo_mundial = 0;
    uint8_t reputacao_para_dirigir = 68;
    std::vector<SelecaoNoRanking> ranking;
    std::vector<Convocavel> convocaveis;

    bool operator==(const SelecaoView&) const = default;
};

// The coach's reputation from which a nation may invite him.
inline constexpr uint8_t REPUTACAO_PARA_DIRIGIR = 68;

// A player's own part of his row (club, call-up, eleven and figures left to the caller):
// ability at his own position and availability at the moment.
Convocavel convocavel_de(const Jogador& j, uint32_t momento);

std::vector<SelecaoNoRanking> ranking_de_selecoes(const Career& career);
SelecaoView selecao_nacional(const Career& career);
// Accepts or turns down the pending invitation; the invitation is gone either way.
RespostaDaSelecao responder_convite_selecao(Career& career, bool aceitar);
