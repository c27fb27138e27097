#pragma once
// A new career and the club rows of the start screen.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "career/lib.h"

struct NewGameOptions {
    std::string tecnico;              // the coach's name as typed
    uint64_t clube = 0;               // id of the chosen club of clubes_iniciais
    std::optional<uint64_t> seed;     // absent: taken from the clock
};

// Builds the career in a given starting world; Career::novo_jogo passes the world of
// the fixed seed.
std::variant<Career, std::string> novo_jogo_no_mundo(std::vector<Clube> mundo,
                                                     const NewGameOptions& opcoes);

// The name as typed without the Unicode white space around it; "Técnico" when
// nothing is left.
std::string nome_do_tecnico(std::string_view digitado);
