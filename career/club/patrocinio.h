#pragma once
// The season's sponsorship of every club, from its division, reputation and last
// season's final position.
#include <vector>

#include "career/core/lib.h"

// Overwrites patrocinio of every club of the list.
void calcular_patrocinios(std::vector<Clube>& clubes);
