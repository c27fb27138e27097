#pragma once
// The built-in world's new career at club 0, built once for the season tests.
#include "career/virada/novo_jogo.h"
#include "career/world/mundo.h"

inline const Career& carreira_nova() {
    static const Career c = [] {
        auto r = novo_jogo_no_mundo(montar_clubes(SEMENTE_DO_MUNDO), {"Ana", 0, 5});
        return std::get<Career>(std::move(r));
    }();
    return c;
}
