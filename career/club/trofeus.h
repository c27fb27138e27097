#pragma once
// A club's trophy cabinet: its titles grouped by competition, the ones won under the
// coach counted apart. Read-only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/lib.h"

struct Trofeu {
    std::string competicao;
    uint64_t vezes = 0;
    std::vector<uint32_t> anos;  // newest first; 0 for a title without a season
    uint64_t suas = 0;           // won while the coach was at the club

    bool operator==(const Trofeu&) const = default;
};

struct TrofeusView {
    std::string clube;
    uint32_t antes = 0;  // titles before the career began: counted, never listed
    std::vector<Trofeu> trofeus;
    uint64_t total = 0;
    uint64_t suas = 0;

    bool operator==(const TrofeusView&) const = default;
};

// The cabinet of club `clube` (none: the coach's), which must be a club of the world.
TrofeusView trofeus_do_clube(const Career& career, std::optional<uint64_t> clube);
