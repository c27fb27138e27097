#pragma once
// Field tables of the start screen's summary records, as the commands answer them.
#include "career/world/consultas.h"
#include "career/world/consultas_json.h"
#include "career/core/json.h"
#include "career/season/novo_jogo.h"

namespace json {

// The argument of `novo_jogo`; in the positional form all three fields stand.
template <>
struct Registro<NewGameOptions> {
    static constexpr std::string_view nome = "NewGameOptions";
    static inline const auto campos = std::tuple{
        obrigatorio("tecnico", &NewGameOptions::tecnico),
        obrigatorio("clube", &NewGameOptions::clube),
        opcional("seed", &NewGameOptions::seed),
    };
};

template <>
struct Registro<ClubeResumo> {
    static constexpr std::string_view nome = "ClubeResumo";
    static inline const auto campos = std::tuple{
        obrigatorio("id", &ClubeResumo::id),
        obrigatorio("nome", &ClubeResumo::nome),
        obrigatorio("sigla", &ClubeResumo::sigla),
        obrigatorio("pais", &ClubeResumo::pais),
        obrigatorio("divisao", &ClubeResumo::divisao),
        obrigatorio("reputacao", &ClubeResumo::reputacao),
        obrigatorio("forca", &ClubeResumo::forca),
        obrigatorio("estadio", &ClubeResumo::estadio),
        obrigatorio("caixa", &ClubeResumo::caixa),
        obrigatorio("formacao", &ClubeResumo::formacao),
    };
};

}  // namespace json
