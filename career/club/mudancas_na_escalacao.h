#pragma once
// The coach's changes to his club's line-up: the formation, a swap, the whole eleven or an
// anchor moved on the pitch, each a refusal, with nothing changed, or none; and the
// formation's own drawing back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"

std::optional<Recusa> definir_formacao(Career& career, const std::string& nome);
std::optional<Recusa> trocar_escalacao(Career& career, uint64_t a, uint64_t b);
std::optional<Recusa> escalar(Career& career, const std::vector<uint64_t>& titulares);
std::optional<Recusa> mover_vaga(Career& career, uint64_t vaga, float x, float y);
void desenho_padrao(Career& career);
