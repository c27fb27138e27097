#pragma once
#include <cstdint>

// A loan, kept on the borrowed player while it lasts.
struct Emprestimo {
    uint64_t dono = 0;         // the owning club's index
    uint32_t ate = 0;          // a season
    uint8_t participacao = 0;  // percent of the wage the borrowing club pays
    bool operator==(const Emprestimo&) const = default;
};
