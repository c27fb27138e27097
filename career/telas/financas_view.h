#pragma once
// The coach's club's money on one screen, and the works he starts from it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "career/core/lib.h"

// One season's accounts as shown, with the totals the page shows unchanged.
struct BalancoOut {
    int64_t bilheteria = 0;
    int64_t patrocinio = 0;
    int64_t premiacao = 0;
    int64_t vendas = 0;
    int64_t folha = 0;
    int64_t custeio = 0;
    int64_t juros = 0;
    int64_t compras = 0;
    int64_t obras = 0;
    int64_t receitas = 0;   // bilheteria + patrocinio + premiacao + vendas
    int64_t despesas = 0;   // folha + custeio + juros + compras + obras
    int64_t resultado = 0;  // receitas − despesas

    bool operator==(const BalancoOut&) const = default;
};

BalancoOut balanco_out(const Balanco& b);

// One work as shown.
struct ObraDoEstadio {
    std::string codigo;
    std::string nome;
    uint8_t nivel = 0;
    uint8_t nivel_max = 0;
    std::optional<int64_t> custo;  // none at the top level
    std::string efeito;
    std::optional<std::string> impedimento;  // none when the button is enabled

    bool operator==(const ObraDoEstadio&) const = default;
};

struct FinancasView {
    int64_t caixa = 0;
    int64_t patrocinio = 0;
    int64_t folha = 0;
    int64_t custeio = 0;
    uint32_t estadio = 0;
    std::string saude;
    std::optional<std::string> alerta;
    BalancoOut balanco;
    BalancoOut balanco_anterior;
    std::vector<ObraDoEstadio> obras;

    bool operator==(const FinancasView&) const = default;
};

// The finance screen of the club at the career's `clube`. Read-only, served at any time.
FinancasView financas(const Career& career);
