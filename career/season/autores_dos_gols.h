#pragma once
// Who scored a goal and who set it up, drawn from the side's eleven: forwards score most,
// midfielders pass most. The engine's goals name no player.
#include <cstdint>
#include <optional>
#include <vector>

#include "career/core/gerador.h"
#include "career/core/lib.h"

// The squad position of the scorer; one draw.
uint64_t sortear_artilheiro(Gerador& gerador, const std::vector<uint64_t>& onze, const std::vector<Jogador>& elenco);

// The squad position of the assistant, or none; one draw, two when there is one.
std::optional<uint64_t> sortear_assistencia(Gerador& gerador, const std::vector<uint64_t>& onze,
                                            const std::vector<Jogador>& elenco, uint64_t artilheiro);
