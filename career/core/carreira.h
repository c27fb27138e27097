#pragma once
// A coach's spells, job offers and dismissals.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/guardas.h"

// One spell of the coach at a club.
struct Passagem {
    uint64_t clube = 0;                // index in Career.clubes
    std::string nome;                  // the club's name when the spell opened
    uint32_t inicio = 0;               // season
    std::optional<uint32_t> fim;       // season; absent while the spell is open
    bool operator==(const Passagem&) const = default;
};

// A job offer on the table.
struct Proposta {
    uint64_t clube = 0;      // the offering club's index
    uint32_t temporada = 0;
    uint64_t rodada = 0;
    uint32_t expira_em = 0;  // moment at which it lapses
    std::string objetivo;    // the objective its board sets

    bool operator==(const Proposta&) const = default;
};

// A dismissal whose next club the coach has still to choose.
struct Demissao {
    uint64_t clube = 0;            // the club that dismissed him
    std::string nome;
    std::string motivo;
    uint32_t temporada = 0;
    uint64_t rodada = 0;
    std::vector<uint64_t> opcoes;  // indices of the clubs that offer him a job

    bool operator==(const Demissao&) const = default;
};
