#pragma once
// The user's tactic.

struct TaticaEscolhida {
    bool operator==(const TaticaEscolhida&) const = default;
};

