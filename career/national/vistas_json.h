/*
 * Ties the members of the five screen records to their JSON keys, one json::Registro
 * specialisation per record. The records nest: SelecaoView carries SelecaoNoRanking and Convocavel
 * rows, MundialView carries FaseDoMundial and Convocavel rows. A change to the Convocavel table
 * therefore reaches both screens. A member added to a struct stays out of the JSON until its table
 * lists it.
 */
#pragma once
// Field tables of the national-team and World Cup screens' records, written to the page
// as compact JSON in this field order.
#include "career/competitions/vistas_json.h"
#include "career/core/json.h"
#include "career/national/vista_mundial.h"
#include "career/national/vista_selecao.h"

namespace json {

template <>
struct Registro<Convocavel> {
    using R = Convocavel;
    static constexpr std::string_view nome = "Convocavel";
    // The entries have different types, hence a tuple; inline lets the sources that include this
    // header share one definition.
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("idade", &R::idade),
        obrigatorio("habilidade", &R::habilidade),
        obrigatorio("clube", &R::clube),
        obrigatorio("sigla", &R::sigla),
        obrigatorio("condicao", &R::condicao),
        obrigatorio("convocado", &R::convocado),
        obrigatorio("titular", &R::titular),
        obrigatorio("jogos", &R::jogos),
        obrigatorio("gols", &R::gols),
        obrigatorio("nota", &R::nota),
        obrigatorio("situacao", &R::situacao),
    };
};

// No field gives the place in the ranking: the order of the rows carries it, so the sort in
// ranking_do_pool is part of what the page receives.
template <>
struct Registro<SelecaoNoRanking> {
    using R = SelecaoNoRanking;
    static constexpr std::string_view nome = "SelecaoNoRanking";
    static inline const auto campos = std::tuple{
        obrigatorio("codigo", &R::codigo),
        obrigatorio("nome", &R::nome),
        obrigatorio("continente", &R::continente),
        obrigatorio("forca", &R::forca),
        obrigatorio("jogadores", &R::jogadores),
        obrigatorio("sua", &R::sua),
        obrigatorio("no_mundial", &R::no_mundial),
    };
};

template <>
struct Registro<SelecaoView> {
    using R = SelecaoView;
    static constexpr std::string_view nome = "SelecaoView";
    // The two pairs are named differently: dirige holds the code and nome the name of the coached
    // nation, while convite holds the name and convite_codigo the code of the inviting one.
    static inline const auto campos = std::tuple{
        obrigatorio("dirige", &R::dirige),
        obrigatorio("nome", &R::nome),
        obrigatorio("convite", &R::convite),
        obrigatorio("convite_codigo", &R::convite_codigo),
        obrigatorio("forca", &R::forca),
        obrigatorio("proximo_mundial", &R::proximo_mundial),
        obrigatorio("reputacao_para_dirigir", &R::reputacao_para_dirigir),
        obrigatorio("ranking", &R::ranking),
        obrigatorio("convocaveis", &R::convocaveis),
    };
};

template <>
struct Registro<FaseDoMundial> {
    using R = FaseDoMundial;
    static constexpr std::string_view nome = "FaseDoMundial";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &R::nome),
        obrigatorio("definida", &R::definida),
        obrigatorio("jogos", &R::jogos),
    };
};

// proxima_fase, sua and campeao may be empty, yet are declared obrigatorio: that word governs the
// presence of the key, not of a value.
template <>
struct Registro<MundialView> {
    using R = MundialView;
    static constexpr std::string_view nome = "MundialView";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &R::nome),
        obrigatorio("temporada", &R::temporada),
        obrigatorio("em_andamento", &R::em_andamento),
        obrigatorio("proxima_fase", &R::proxima_fase),
        obrigatorio("sua", &R::sua),
        obrigatorio("seu_status", &R::seu_status),
        obrigatorio("campeao", &R::campeao),
        obrigatorio("grupos", &R::grupos),
        obrigatorio("fases", &R::fases),
        obrigatorio("artilheiros", &R::artilheiros),
        obrigatorio("convocados", &R::convocados),
    };
};

}  // namespace json
