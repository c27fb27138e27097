#pragma once
// The coach's career screen: his name, standing and the clubs he has run.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/lib.h"

struct PassagemView {
    std::string nome;   // the club's name when the spell began
    std::string sigla;  // the club's code now
    uint32_t inicio = 0;
    std::optional<uint32_t> fim;  // none for the current spell

    bool operator==(const PassagemView&) const = default;
};

struct CarreiraView {
    std::string tecnico;
    uint8_t reputacao = 0;
    uint8_t cartaz = 0;
    std::vector<PassagemView> passagens;  // the first club first

    bool operator==(const CarreiraView&) const = default;
};

// Read-only, served at any time (also while dismissed).
CarreiraView carreira(const Career& career);
