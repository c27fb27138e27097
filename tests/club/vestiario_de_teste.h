#pragma once
// A small career for the dressing-room tests: the coach at club 0 with a squad of plain
// players, in season 2026 at a chosen round.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/mundo_de_teste.h"

// A player rated `nivel` in every attribute, with a neutral reading (no ratings, no
// appearances) and no reason to talk.
inline Jogador jogador_do_vestiario(uint64_t id, uint8_t moral, float nivel = 60.0f) {
    Jogador j;
    j.id = id;
    j.nome = "Jogador " + std::to_string(id);
    j.posicao = Posicao::Meia;
    j.moral = moral;
    A& a = j.atributos;
    for (float* x : {&a.pac, &a.ace, &a.agi, &a.est, &a.fis, &a.pas, &a.fin, &a.dri, &a.def, &a.vis, &a.pos, &a.dec,
                     &a.ref_})
        *x = nivel;
    return j;
}

inline Career vestiario_de_teste(uint64_t rodada, std::vector<Jogador> elenco) {
    Career c = carreira_de_teste(2);
    c.temporada = 2026;
    c.rodada = rodada;
    c.clube = 0;
    c.clubes[0].elenco = std::move(elenco);
    return c;
}

// A player who wants to leave: morale below 33.
inline Jogador quer_sair(uint64_t id, uint8_t moral = 30) { return jogador_do_vestiario(id, moral); }

// A player who hardly plays (no start in his last 4 matches) and wants to play.
inline Jogador quer_jogar(uint64_t id, uint8_t moral = 40) {
    Jogador j = jogador_do_vestiario(id, moral);
    j.ultimas_presencas = {false, false, false, false};
    return j;
}
