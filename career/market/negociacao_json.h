#pragma once
// Field table of a negotiation's answer, written to the page in this field order.
#include "career/core/json.h"
#include "career/market/negociacao.h"

namespace json {

template <>
struct Registro<RespostaDaNegociacao> {
    using R = RespostaDaNegociacao;
    static constexpr std::string_view nome = "RespostaDaNegociacao";
    static inline const auto campos = std::tuple{
        obrigatorio("aceita", &R::aceita),
        obrigatorio("texto", &R::texto),
        obrigatorio("contraproposta", &R::contraproposta),
    };
};

}  // namespace json
