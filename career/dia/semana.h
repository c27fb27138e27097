#pragma once
// The clubs' week, on the weekend day: one round's share of every club's yearly money;
// and on every day the user's match line in the career's history.
#include <cstdint>
#include <string>
#include <vector>

#include "career/core/lib.h"

// Every club in list order: interest on its debt as it stood, then wages, running costs
// and sponsorship, each the yearly amount over the season's round count (at least 1).
void dinheiro_da_semana(Career& career);

// "R<round> · <home> <g> x <g> <away>", and on the weekend " · <place>º com <points> pts".
std::string linha_do_seu_jogo(const Career& career, uint64_t rodada, bool fim_de_semana, uint64_t mandante,
                              uint64_t visitante, Placar placar);

// The weekend's club cycle, after the money and the day's lines: the dressing room, then
// the board and the job offers.
void ciclo_do_fim_de_semana(Career& career, std::vector<std::string>& noticias);

// Due promises, then at most one new conversation in the user's dressing room.
void vestiario_da_semana(Career& career, std::vector<std::string>& noticias);

// The board's patience (or a dismissal), then an offer that lapses and a new one; nothing
// while a dismissal is pending.
void diretoria_da_semana(Career& career, std::vector<std::string>& noticias);
