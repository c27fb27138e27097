#pragma once
// Building a season's competitions: for a new career, and again at every season close
// once the season number was raised and the clubs moved division.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "career/competitions/continental.h"
#include "career/world/pacote.h"

struct Career;

// A division that is played: (country code, level).
using DivisaoJogavel = std::pair<std::string, uint8_t>;

// The playable countries' divisions in package order; Brazil's four levels without a
// package.
std::vector<DivisaoJogavel> divisoes_jogaveis();
std::vector<DivisaoJogavel> divisoes_jogaveis(const Pacote* pacote);

// The entrants of each continental competition by code, from the season the career
// holds: each country's cup champion and its first-division table (or, before a
// table exists, its first-division clubs by reputation).
std::map<std::string, std::vector<InscritoContinental>> vagas_continentais(const Career& career);

// Replaces the career's leagues, national cups, continental cups and state
// championships by those of its current season. Never refuses.
void montar_temporada(Career& career);
