/*
 * Binds a World Cup day and its matches to their JSON keys, one json::Registro specialisation for
 * each record. As elsewhere, a key is free text while the member pointer beside it is checked by
 * the compiler.
 */
#pragma once
// Field tables of the World Cup day's records, written to the page as compact JSON in
// this field order.
#include "career/core/json.h"
#include "career/dia/mundial_dias.h"

namespace json {

// The two sides are told apart by the suffixes m and v in sigla_m and sigla_v, matching mandante
// and visitante.
template <>
struct Registro<JogoDoMundial> {
    using R = JogoDoMundial;
    static constexpr std::string_view nome = "JogoDoMundial";
    static inline const auto campos = std::tuple{
        obrigatorio("fase", &R::fase),
        obrigatorio("mandante", &R::mandante),
        obrigatorio("visitante", &R::visitante),
        obrigatorio("sigla_m", &R::sigla_m),
        obrigatorio("sigla_v", &R::sigla_v),
        obrigatorio("placar", &R::placar),
        obrigatorio("penaltis", &R::penaltis),
        obrigatorio("vencedor", &R::vencedor),
        obrigatorio("artilheiros", &R::artilheiros),
        obrigatorio("sua", &R::sua),
    };
};

// fase is a key in both tables, each reading its own record's member.
template <>
struct Registro<MundialDiaView> {
    using R = MundialDiaView;
    static constexpr std::string_view nome = "MundialDiaView";
    static inline const auto campos = std::tuple{
        obrigatorio("temporada", &R::temporada),
        obrigatorio("fase", &R::fase),
        obrigatorio("jogos", &R::jogos),
        obrigatorio("mensagens", &R::mensagens),
        obrigatorio("terminou", &R::terminou),
        obrigatorio("campeao", &R::campeao),
    };
};

}  // namespace json
