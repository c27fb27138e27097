/*
 * Tests injury before suspension, so a player with both reads as injured; two yellow cards leave
 * him available.
 */
#include "career/club/disponibilidade.h"

Disponibilidade disponibilidade(const Jogador& j, uint32_t momento) {
    if (momento < j.lesionado_ate)
        return {false, "lesionado (" + std::to_string(j.lesionado_ate - momento) + " rodadas)"};
    if (momento < j.suspenso_ate) return {false, "suspenso"};
    if (j.amarelos >= 2) return {true, "pendurado"};
    return {true, ""};
}
