#pragma once
// The starting world of a career and the finishing step that every freshly built world
// goes through.
#include <cstdint>
#include <vector>

#include "career/core/lib.h"
#include "career/world/pacote.h"

// The fixed seed of every starting world: the start screen's club list and every new
// career see the same clubs at the same indices.
inline constexpr uint64_t SEMENTE_DO_MUNDO = 0x5eedb12a51110001ull;

// The starting world for a seed: the world of the data package when one is loaded,
// else the fictional world.
std::vector<Clube> montar_clubes(uint64_t semente);
// The same for a given package (nullptr: none, the fictional world).
std::vector<Clube> montar_clubes(const Pacote* pacote, uint64_t semente);

// Elevens, wages, contracts, nationalities and coach names of freshly built clubs.
void preparar_clubes(std::vector<Clube>& clubes, uint64_t semente);

// A generated coach for every club that has none.
void nomear_tecnicos(std::vector<Clube>& clubes, uint64_t semente);
