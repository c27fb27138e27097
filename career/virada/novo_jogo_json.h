#pragma once
// Field table of a new career's options.
#include "career/core/json.h"
#include "career/virada/novo_jogo.h"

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

}  // namespace json
