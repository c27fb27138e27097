#pragma once
// Generated players: squad players around a mean, youth prospects, nationalities and
// the next free player id. Each operation advances the caller's generator by a fixed
// number of draws, so the same seed always gives the same world.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "career/core/gerador.h"
#include "career/core/lib.h"

inline constexpr std::size_t NUMERO_DE_PRIMEIROS_NOMES = 64;
inline constexpr std::size_t NUMERO_DE_SOBRENOMES = 71;
extern const std::array<std::string_view, NUMERO_DE_PRIMEIROS_NOMES> PRIMEIROS_NOMES;
extern const std::array<std::string_view, NUMERO_DE_SOBRENOMES> SOBRENOMES;

// What each position adds to the mean, per attribute in the order of A.
extern const std::array<std::array<float, 13>, 4> PERFIS_DE_POSICAO;

// Mean ability of generated players for a club level (a reputation 0 to 100).
float media_do_nivel(uint8_t nivel);

// A first name and a surname: two draws.
std::string sortear_nome(Gerador& g);

// The thirteen attributes around a mean for a position, clamped to 25..96: 26 draws.
A gerar_atributos(Gerador& g, float media, Posicao posicao);

// 28 draws.
Jogador gerar_jogador_na_posicao(Gerador& g, float media, Posicao posicao, uint64_t id);

// 31 draws from g; the nationality comes from a generator of its own.
Jogador gerar_garoto(Gerador& g, uint8_t nivel, uint64_t id, std::string_view pais,
                     uint64_t semente);
// The same youngster at a given position: the 30 draws after the position's.
Jogador gerar_garoto_na_posicao(Gerador& g, uint8_t nivel, Posicao posicao, uint64_t id,
                                std::string_view pais, uint64_t semente);

// The club's own country, or now and then a foreign nation weighted by strength.
// One draw, or two when foreign.
std::string sortear_nacionalidade(Gerador& g, std::string_view pais, uint8_t nivel);

// Gives every player without a nationality one that depends only on the seed and his id.
void preencher_nacionalidades(std::vector<Jogador>& jogadores, std::string_view pais,
                              uint8_t nivel, uint64_t semente);

// One more than the largest id of every squad and academy; 0 without players.
uint64_t calcular_proximo_id(const std::vector<Clube>& clubes);
