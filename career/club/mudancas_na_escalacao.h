#pragma once
// The coach's changes to his club's line-up: the formation, a swap, the whole eleven, an
// anchor moved on the pitch or the formation's own drawing back; each a refusal, with
// nothing changed, or none.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/lib.h"

std::optional<std::string> definir_formacao(Career& career, const std::string& nome);
std::optional<std::string> trocar_escalacao(Career& career, uint64_t a, uint64_t b);
std::optional<std::string> escalar(Career& career, const std::vector<uint64_t>& titulares);
std::optional<std::string> mover_vaga(Career& career, uint64_t vaga, float x, float y);
std::optional<std::string> desenho_padrao(Career& career);
