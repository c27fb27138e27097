#pragma once
// A coach's spells, job offers and dismissals.
#include <cstdint>
#include <optional>
#include <string>

struct Career;

// One spell of the coach at a club.
struct Passagem {
    uint64_t clube = 0;                // index in Career.clubes
    std::string nome;                  // the club's name when the spell opened
    uint32_t inicio = 0;               // season
    std::optional<uint32_t> fim;       // season; absent while the spell is open
    bool operator==(const Passagem&) const = default;
};

struct Proposta {
    bool operator==(const Proposta&) const = default;
};

struct Demissao {
    bool operator==(const Demissao&) const = default;
};

// Opens a spell at the career's club, from the current season.
void abrir_passagem(Career& career);
