/*
 * Specialises Registro for the two summary structs, with a tuple that ties each JSON key to a
 * pointer to the member it stands for. A member added to either struct has no key until a row is
 * added here.
 */
#pragma once
// Field tables of the country and division summaries, as the views write them.
#include "career/core/json.h"
#include "career/world/consultas.h"

namespace json {

template <>
struct Registro<DivisaoResumo> {
    static constexpr std::string_view nome = "DivisaoResumo";
    // Being inline, the tuple can be defined in a header that several source files include.
    static inline const auto campos = std::tuple{
        obrigatorio("nivel", &DivisaoResumo::nivel),
        obrigatorio("nome", &DivisaoResumo::nome),
        obrigatorio("sobem", &DivisaoResumo::sobem),
        obrigatorio("caem", &DivisaoResumo::caem),
    };
};

// The divisoes row holds a vector of DivisaoResumo, whose own table is the one above.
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

}  // namespace json
