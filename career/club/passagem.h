#pragma once
// The coach's spells at his clubs.
#include <cstdint>
#include <optional>
#include <string_view>

struct Career;

// Opens a spell at the career's club, from the current season.
void abrir_passagem(Career& career);

// A title's season: the whole number after its last blank; nothing when there is none.
std::optional<uint32_t> ano_do_titulo(std::string_view titulo);
