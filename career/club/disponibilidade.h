#pragma once
// Whether a player can play at a moment, and the word that the screens show for it.
#include <cstdint>
#include <string>

#include "career/core/lib.h"

struct Disponibilidade {
    bool disponivel = true;
    std::string motivo;  // "", "pendurado", "suspenso" or "lesionado (n rodadas)"

    bool operator==(const Disponibilidade&) const = default;
};

Disponibilidade disponibilidade(const Jogador& jogador, uint32_t momento);
