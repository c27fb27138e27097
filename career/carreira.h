#pragma once
// A coach's spells, job offers and dismissals.

struct Passagem {
    bool operator==(const Passagem&) const = default;
};

struct Proposta {
    bool operator==(const Proposta&) const = default;
};

struct Demissao {
    bool operator==(const Demissao&) const = default;
};

