/*
 * Binds the finance screen, its season accounts and its stadium works to their JSON keys.
 * FinancasView comes last because it holds the other two: BalancoOut twice, for the current and
 * the previous season, and a list of ObraDoEstadio.
 */
#pragma once
// Field tables of the finance screen's records, written to the page in this field order.
#include "career/core/json.h"
#include "career/telas/financas_view.h"

namespace json {

// receitas, despesas and resultado are plain stored members, filled by balanco_out, so the table
// does no arithmetic.
template <>
struct Registro<BalancoOut> {
    using R = BalancoOut;
    static constexpr std::string_view nome = "BalancoOut";
    static inline const auto campos = std::tuple{
        obrigatorio("bilheteria", &R::bilheteria),
        obrigatorio("patrocinio", &R::patrocinio),
        obrigatorio("premiacao", &R::premiacao),
        obrigatorio("vendas", &R::vendas),
        obrigatorio("folha", &R::folha),
        obrigatorio("custeio", &R::custeio),
        obrigatorio("juros", &R::juros),
        obrigatorio("compras", &R::compras),
        obrigatorio("obras", &R::obras),
        obrigatorio("receitas", &R::receitas),
        obrigatorio("despesas", &R::despesas),
        obrigatorio("resultado", &R::resultado),
    };
};

// custo and impedimento are optional in the record: no custo means the top level, no impedimento
// means the work can be started.
template <>
struct Registro<ObraDoEstadio> {
    using R = ObraDoEstadio;
    static constexpr std::string_view nome = "ObraDoEstadio";
    static inline const auto campos = std::tuple{
        obrigatorio("codigo", &R::codigo),
        obrigatorio("nome", &R::nome),
        obrigatorio("nivel", &R::nivel),
        obrigatorio("nivel_max", &R::nivel_max),
        obrigatorio("custo", &R::custo),
        obrigatorio("efeito", &R::efeito),
        obrigatorio("impedimento", &R::impedimento),
    };
};

// patrocinio, folha and custeio also appear inside each balance, where they are that season's
// entries. obras is a list of works here but an amount of money in BalancoOut.
template <>
struct Registro<FinancasView> {
    using R = FinancasView;
    static constexpr std::string_view nome = "FinancasView";
    static inline const auto campos = std::tuple{
        obrigatorio("caixa", &R::caixa),
        obrigatorio("patrocinio", &R::patrocinio),
        obrigatorio("folha", &R::folha),
        obrigatorio("custeio", &R::custeio),
        obrigatorio("estadio", &R::estadio),
        obrigatorio("saude", &R::saude),
        obrigatorio("alerta", &R::alerta),
        obrigatorio("balanco", &R::balanco),
        obrigatorio("balanco_anterior", &R::balanco_anterior),
        obrigatorio("obras", &R::obras),
    };
};

}  // namespace json
