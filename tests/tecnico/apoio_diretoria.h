#pragma once
// A scripted small world for the board, offer and dismissal tests: the 50 Brazilian clubs
// of mundo_da_copa (level 1 reputations 90..71, level 2 70..51, level 3 50..43, level 4
// 42, 41) with the 20-club top league, and rounds whose results the test writes.
#include <string>
#include <vector>

#include "career/dia/semana.h"
#include "tests/mundo_de_teste.h"

// Round r of the top league played: the club `perde` loses 0 x 1, every other match is
// 1 x 1; then the calendar stands after the round, as on the weekend.
inline void jogar_rodada_roteirizada(Career& c, uint64_t r, uint64_t perde) {
    for (Partida& p : c.ligas.at(0).rodadas.at(r)) {
        if (p.mandante == perde) p.placar = Placar{0, 1};
        else if (p.visitante == perde) p.placar = Placar{1, 0};
        else p.placar = Placar{1, 1};
    }
    c.rodada = r + 1;
}

// The weekend's board steps after round r; its news.
inline std::vector<std::string> fim_de_semana_roteirizado(Career& c, uint64_t r, uint64_t perde) {
    jogar_rodada_roteirizada(c, r, perde);
    std::vector<std::string> noticias;
    diretoria_da_semana(c, noticias);
    return noticias;
}
