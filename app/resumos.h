#pragma once
// Field tables of the start screen's summary records, as the commands answer them.
#include "career/world/consultas.h"
#include "career/core/json.h"
#include "career/season/novo_jogo.h"

namespace json {

template <>
struct Registro<DivisaoResumo> {
    static constexpr std::string_view nome = "DivisaoResumo";
    static inline const auto campos = std::tuple{
        obrigatorio("nivel", &DivisaoResumo::nivel),
        obrigatorio("nome", &DivisaoResumo::nome),
        obrigatorio("sobem", &DivisaoResumo::sobem),
        obrigatorio("caem", &DivisaoResumo::caem),
    };
};

template <>
struct Registro<PaisResumo> {
    static constexpr std::string_view nome = "PaisResumo";
    static inline const auto campos = std::tuple{
        obrigatorio("codigo", &PaisResumo::codigo),
        obrigatorio("nome", &PaisResumo::nome),
        obrigatorio("divisoes", &PaisResumo::divisoes),
        obrigatorio("continental_nome", &PaisResumo::continental_nome),
        obrigatorio("vagas_continental", &PaisResumo::vagas_continental),
        obrigatorio("continental_2_nome", &PaisResumo::continental_2_nome),
        obrigatorio("vagas_continental_2", &PaisResumo::vagas_continental_2),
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
