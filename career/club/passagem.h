#pragma once
// The coach's spells at his clubs.
#include <cstdint>
#include <optional>
#include <string_view>

struct Career;

// Opens a spell at the career's club, from the current season.
void abrir_passagem(Career& career);

// A title text read back: the competition before its last blank and the season after it.
struct TituloLido {
    std::string_view competicao;
    uint32_t ano = 0;
};

// Nothing when the title has no blank, or when what follows its last blank is not an
// optional "+" and digits that fit 32 bits.
std::optional<TituloLido> ano_do_titulo(std::string_view titulo);

// Whether season `ano` lies within one of the coach's spells at club `clube`; an open
// spell runs to the current season.
bool sob_o_tecnico(const Career& career, uint64_t clube, uint32_t ano);
