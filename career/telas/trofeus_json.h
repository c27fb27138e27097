/*
 * Describes the trophy room to the JSON code with two tables, one for a single Trofeu and one for
 * the TrofeusView.
 */
#pragma once
// Field tables of the trophy room, written to the page in this field order.
#include "career/club/trofeus.h"
#include "career/core/json.h"

namespace json {

template <>
struct Registro<Trofeu> {
    using R = Trofeu;
    static constexpr std::string_view nome = "Trofeu";
    // suas is a key in both tables, each bound to its own struct's member.
    static inline const auto campos = std::tuple{
        obrigatorio("competicao", &R::competicao),
        obrigatorio("vezes", &R::vezes),
        obrigatorio("anos", &R::anos),
        obrigatorio("suas", &R::suas),
    };
};

template <>
struct Registro<TrofeusView> {
    using R = TrofeusView;
    static constexpr std::string_view nome = "TrofeusView";
    // Reordering these entries reorders the JSON output.
    static inline const auto campos = std::tuple{
        obrigatorio("clube", &R::clube),
        obrigatorio("antes", &R::antes),
        obrigatorio("trofeus", &R::trofeus),
        obrigatorio("total", &R::total),
        obrigatorio("suas", &R::suas),
    };
};

}  // namespace json
