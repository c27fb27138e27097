#pragma once
// Field tables of the coach's career screen, written to the page in this field order.
#include "career/core/json.h"
#include "career/telas/carreira_view.h"

namespace json {

template <>
struct Registro<PassagemView> {
    using R = PassagemView;
    static constexpr std::string_view nome = "PassagemView";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &R::nome),
        obrigatorio("sigla", &R::sigla),
        obrigatorio("inicio", &R::inicio),
        obrigatorio("fim", &R::fim),
    };
};

template <>
struct Registro<CarreiraView> {
    using R = CarreiraView;
    static constexpr std::string_view nome = "CarreiraView";
    static inline const auto campos = std::tuple{
        obrigatorio("tecnico", &R::tecnico),
        obrigatorio("reputacao", &R::reputacao),
        obrigatorio("cartaz", &R::cartaz),
        obrigatorio("passagens", &R::passagens),
    };
};

}  // namespace json
