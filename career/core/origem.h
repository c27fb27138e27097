#pragma once
// Where a match of the day comes from: the indices that put its result back into
// its competition.
#include <cstdint>
#include <variant>

namespace origem {
struct Grupo {
    uint64_t grupo = 0, rodada = 0, jogo = 0, torneio = 0;
    bool operator==(const Grupo&) const = default;
};
struct Eliminatoria {
    uint64_t fase = 0, jogo = 0, torneio = 0;
    bool operator==(const Eliminatoria&) const = default;
};
struct Liga {
    uint64_t liga = 0, jogo = 0;
    bool operator==(const Liga&) const = default;
};
struct Copa {
    uint64_t copa = 0, fase = 0, jogo = 0;
    bool operator==(const Copa&) const = default;
};
struct Acesso {
    uint64_t liga = 0, fase = 0, jogo = 0;
    bool operator==(const Acesso&) const = default;
};
struct Estadual {
    uint64_t estadual = 0, rodada = 0, jogo = 0;
    bool operator==(const Estadual&) const = default;
};
}  // namespace origem

using OrigemDoJogo =
    std::variant<origem::Grupo, origem::Eliminatoria, origem::Liga, origem::Copa, origem::Acesso, origem::Estadual>;
