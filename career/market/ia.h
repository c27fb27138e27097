#pragma once
// The computer-run clubs' trades: once per open window each may buy one senior player for
// the position of its weakest starter and one youngster for its academy.
#include <cstdint>
#include <string>
#include <vector>

struct Career;

// Ability this season and the next two by the yearly change of his age, averaged.
float projecao_de_habilidade(uint8_t habilidade, uint8_t idade);

// Trades once per window (the key in ultima_janela), the same moves from the same state.
// Returns the news of the notable moves (also appended to historico), in order.
std::vector<std::string> transferencias_da_ia(Career& career);
