#pragma once
// Two movements of players at a season's close: every loan ends and the player goes home,
// and older squad players may retire.
#include <cstdint>
#include <string>
#include <vector>

#include "career/core/gerador.h"

struct Career;
struct Jogador;

// Every lent player back at the end of his owner's squad, with neither loan nor asking
// price; the user hears of those that concern his club.
void devolver_emprestimos(Career& career, std::vector<std::string>& mensagens);

// A player's chance of retiring at the close of the season in which he had this age: 0
// below 34, else by age, ability at his own position and the matches he started.
float chance_de_aposentadoria(const Jogador& j);

// Club c's squad, in order: one draw each, whatever his age; those whose chance beats
// it leave the game. The user's club names them in one message.
void aposentar_jogadores(Career& career, uint64_t c, Gerador& g, std::vector<std::string>& mensagens);
