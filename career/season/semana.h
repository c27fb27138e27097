#pragma once
// The clubs' week, on the weekend day: one round's share of every club's yearly money;
// and on every day the user's match line in the career's history.
#include <cstdint>
#include <string>

#include "career/core/lib.h"

// The yearly wage bill: the squad's wages, a borrowed player's at the borrowing club's
// share, plus the owner's share of its players out on loan.
int64_t folha_anual(const std::vector<Clube>& clubes, uint64_t clube);

// Every club in list order: interest on its debt as it stood, then wages, running costs
// and sponsorship, each the yearly amount over the season's round count (at least 1).
void dinheiro_da_semana(Career& career);

// "R<round> · <home> <g> x <g> <away>", and on the weekend " · <place>º com <points> pts".
std::string linha_do_seu_jogo(const Career& career, uint64_t rodada, bool fim_de_semana, uint64_t mandante,
                              uint64_t visitante, Placar placar);
