#pragma once
// The fictional world, generated when no data package can be read: one country, "BRA",
// with four divisions of twenty invented clubs.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "career/core/lib.h"

struct ClubeFicticio {
    std::string_view nome;
    std::string_view sigla;
    uint8_t reputacao;
    uint32_t capacidade;
};

// Division 1 to 4, twenty rows each, strongest first.
extern const std::array<std::array<ClubeFicticio, 20>, 4> CLUBES_FICTICIOS;

// 80 clubs with squads, academies, cash and formations, already prepared.
std::vector<Clube> gerar_mundo_ficticio(uint64_t semente);
