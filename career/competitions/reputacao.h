#pragma once
// Clubs by reputation: the order of the continental places, the cup entrants, the
// reputation rank and the lists of clubs that offer the coach a job.
#include <cstdint>
#include <vector>

#include "career/core/lib.h"

// Sorts club indices by reputation descending, then id ascending; stable.
void ordenar_clubes_por_reputacao(std::vector<uint64_t>& indices, const std::vector<Clube>& clubes);
