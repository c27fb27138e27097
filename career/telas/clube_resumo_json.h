#pragma once
// Field table of a club's summary row, as the start screen and the club page list it.
#include "career/core/json.h"
#include "career/virada/novo_jogo.h"
#include "career/world/consultas_json.h"

namespace json {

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
