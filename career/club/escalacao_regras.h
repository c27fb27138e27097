#pragma once
// The rules that change a club's saved eleven: storing a whole eleven, re-seating the
// same players in another formation, and swapping two players.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "career/core/lib.h"

// Stores `titulares` (squad indices in slot order) as the club's eleven, or answers why
// not: the count first, then an index outside the squad, then a repeated one.
std::optional<Recusa> validar_escalacao(Clube& clube, const std::vector<uint64_t>& titulares);

// The same players in the slots of `formacao`: slot by slot from the goalkeeper's, the
// remaining player best at the slot's role, the later one on equal abilities.
std::vector<uint64_t> reassentar(const std::vector<Jogador>& elenco, std::vector<uint64_t> onze,
                                 std::string_view formacao);

// The eleven with squad index j's slot given to i (and i's to j when both start);
// nullopt when neither starts.
std::optional<std::vector<uint64_t>> trocar_no_onze(std::vector<uint64_t> onze, uint64_t i, uint64_t j);
