/*
 * Maps the club page and its match entries to JSON keys. PerfilClubeView holds two lists of
 * JogoDoClube, so both tables are needed to write one page, while the tables for the summary and
 * the league row are left to the included headers.
 */
#pragma once
// Field tables of the club page, written to the page in this field order.
#include "career/competitions/vistas_json.h"
#include "career/core/json.h"
#include "career/save/registro.h"
#include "career/telas/clube_resumo_json.h"
#include "career/telas/perfil_clube.h"

namespace json {

template <>
struct Registro<JogoDoClube> {
    using R = JogoDoClube;
    static constexpr std::string_view nome = "JogoDoClube";
    // placar is optional and has no value for an unplayed match.
    static inline const auto campos = std::tuple{
        obrigatorio("rodada", &R::rodada),
        obrigatorio("adversario", &R::adversario),
        obrigatorio("sigla", &R::sigla),
        obrigatorio("em_casa", &R::em_casa),
        obrigatorio("placar", &R::placar),
        obrigatorio("contra_voce", &R::contra_voce),
    };
};

template <>
struct Registro<PerfilClubeView> {
    using R = PerfilClubeView;
    static constexpr std::string_view nome = "PerfilClubeView";
    // tabela has no value when perfil_clube finds no league or no row for the club.
    static inline const auto campos = std::tuple{
        obrigatorio("clube", &R::clube),
        obrigatorio("tabela", &R::tabela),
        obrigatorio("folha", &R::folha),
        obrigatorio("seu", &R::seu),
        obrigatorio("ultimos", &R::ultimos),
        obrigatorio("proximos", &R::proximos),
    };
};

}  // namespace json
