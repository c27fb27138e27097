#pragma once
// Field table of the training screen, written to the page in this field order.
#include "career/club/treino.h"
#include "career/core/json.h"

namespace json {

template <>
struct Registro<TreinoView> {
    using R = TreinoView;
    static constexpr std::string_view nome = "TreinoView";
    static inline const auto campos = std::tuple{
        obrigatorio("carga", &R::carga),
        obrigatorio("enfase", &R::enfase),
        obrigatorio("leitura_carga", &R::leitura_carga),
        obrigatorio("leitura_enfase", &R::leitura_enfase),
        obrigatorio("condicao_media", &R::condicao_media),
        obrigatorio("indisponiveis", &R::indisponiveis),
        obrigatorio("em_risco", &R::em_risco),
    };
};

}  // namespace json
