#pragma once
// Borrowing another club's player until the season's end, and buying a youngster out of
// another club's academy.
#include <cstdint>
#include <string>
#include <variant>

#include "career/market/negociacao.h"

// Offers to pay participacao percent of the player's wage (above 100 counts as 100).
std::variant<RespostaDaNegociacao, Recusa> mercado_emprestar(Career& career, uint64_t id, uint8_t participacao);
// Offers a fee for a youngster of another club's academy.
std::variant<RespostaDaNegociacao, Recusa> base_propor(Career& career, uint64_t id, int64_t valor);
// Moves youngster i of club v's academy to the end of club c's for the fee. No checks.
void transferir_garoto(Career& career, uint64_t v, uint64_t i, uint64_t c, int64_t preco);
