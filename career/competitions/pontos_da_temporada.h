#pragma once
// The world ranking's points of a closed season: each club's league place, national cup
// run and continental run, weighted by its country, put at the front of the club's and
// its coach's five-season lists.
#include <cstdint>
#include <vector>

#include "career/world/pacote.h"

struct Career;

// Each club's points of the season the career holds, indexed like Career.clubes.
// Without a package, or for a country it does not list, the weight is 1.
std::vector<uint32_t> pontos_da_temporada(const Career& career, const Pacote* pacote);

// The value at the front of the list, which keeps its newest five.
void lancar_no_ranking(std::vector<uint32_t>& lista, uint32_t pontos);

// Every club's points at the front of its ranking, and of its coach's: the user's list
// for the club he runs, the club's own coach list for every other club.
void lancar_pontos_da_temporada(Career& career, const std::vector<uint32_t>& pontos);
