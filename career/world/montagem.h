#pragma once
// Clubs of a new world from the data package: which package clubs enter, and each
// one turned into a Clube with its squad, academy and cash.
#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "career/core/gerador.h"
#include "career/core/lib.h"
#include "career/world/pacote.h"

// Squad targets per position: 3 goalkeepers, 9 defenders, 8 midfielders, 6 forwards.
inline constexpr uint8_t ALVO_POR_POSICAO[4] = {3, 9, 8, 6};

// The division's package clubs, best first (reputation, then capacity, both
// descending, then short name), cut to the division's size (20 when the country or
// level is not listed).
std::vector<const ClubePacote*> clubes_da_divisao(const Pacote& pacote, std::string_view pais, uint8_t nivel);

// The package's clubs by country code and level, each group in package order; the keys
// view the package.
using ClubesPorDivisao = std::map<std::pair<std::string_view, uint8_t>, std::vector<const ClubePacote*>>;
ClubesPorDivisao agrupar_por_divisao(const Pacote& pacote);

// For each division of each playable country, in package order, its clubs as
// clubes_da_divisao picks them, with one pass over the clubs and each country and
// level picked once, however many divisions repeat it.
std::vector<std::vector<const ClubePacote*>> clubes_das_divisoes_jogaveis(const Pacote& pacote);

// Package clubs of countries that are not playable or not listed, in package order.
std::vector<const ClubePacote*> clubes_nao_jogaveis(const Pacote& pacote);

// One club of the world: 26 squad players (the package's best per position, the rest
// generated), an academy of 4 to 7 and its cash. Advances `id_corrente` past every
// player made.
Clube clube_do_pacote(Gerador& g, const ClubePacote& origem, uint64_t& id_corrente, uint64_t indice,
                      uint64_t semente);
