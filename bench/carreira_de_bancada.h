#pragma once
// The benchmarks' career: a new career in the built-in world, built once per program.
#include <variant>

#include "career/virada/novo_jogo.h"

inline NewGameOptions opcoes_de_bancada() {
    NewGameOptions op;
    op.tecnico = "Bancada";
    op.clube = 0;
    op.seed = 2026;
    return op;
}

inline const Career& carreira_de_bancada() {
    static const Career c = std::get<Career>(novo_jogo_no_mundo_inicial(opcoes_de_bancada()));
    return c;
}
