#pragma once
// The World Cup. A national team holds a whole Clube, so this header is included by
// career/lib.h once Clube is complete: include career/lib.h, not this file.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/competicoes.h"

struct Clube;

// A national team in the World Cup.
struct Selecao {
    std::string nacao;             // three-letter code
    uint8_t forca = 0;
    Clube time;                    // the side as a club: copies of the called-up players
    std::vector<uint64_t> origem;  // per squad player, the club he was called up from

    bool operator==(const Selecao&) const = default;
};

struct Mundial {
    uint32_t temporada = 0;
    Torneio torneio;                // sides are positions in selecoes
    std::vector<Selecao> selecoes;
    uint64_t data = 0;              // stages already played
    std::optional<uint64_t> sua;    // the user's national team, when it takes part

    bool operator==(const Mundial&) const = default;
};
