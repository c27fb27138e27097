#pragma once
// A player's ability at a position, the automatic eleven, formations by number and
// the wage that an ability earns. Jogador::habilidade_na_posicao lives here too.
#include <cstdint>
#include <string_view>
#include <vector>

#include "career/core/lib.h"

// For each slot of the formation the best available player not yet picked for that
// slot's position (ties to the earlier one); when nobody available is left, the first
// one not yet picked; when everyone is picked, index 0 again. An empty squad gives an
// empty list.
std::vector<uint64_t> escolher_titulares(const std::vector<Jogador>& elenco, uint32_t momento,
                                         std::string_view formacao);

// The (n mod 7)-th of "4-4-2", "4-3-3", "4-2-3-1", "3-5-2", "5-3-2", "4-5-1", "3-4-3".
std::string_view formacao_por_indice(uint64_t n);

// A player's base value in reais for an ability: 50,000 × 1.13^(h − 40), held between
// 20,000 and 400,000,000, truncated. Every price and wage rule starts from it.
int64_t valor_base(uint8_t habilidade);

// Yearly wage in reais for an ability: 0.3 × valor_base, never below 60,000.
int64_t salario_por_habilidade(uint8_t habilidade);
