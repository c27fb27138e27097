#pragma once
// Penalty shoot-outs of level knockout ties: drawn after the ninety minutes, when the
// day's results are applied.
#include <cstdint>
#include <utility>
#include <vector>

#include "career/core/gerador.h"
#include "career/core/lib.h"
#include "career/core/sais.h"

// The generator of one shoot-out: the match's own seed in place of the career's, keyed by
// the moment (the World Cup passes its day's key).
inline Gerador gerador_dos_penaltis(uint64_t semente_da_partida, uint64_t chave, uint64_t sal) {
    return Gerador::novo(semente_de(semente_da_partida, chave, sal));
}

// Five kicks each, A first, then sudden death for at most 40 rounds; still level after
// that, A gets one more. Gives (A, B), never equal.
std::pair<uint8_t, uint8_t> disputa_de_penaltis(Gerador& gerador, float chance_a, float chance_b);

// 0.66 + mean finishing of the takers / 400 - opposing goalkeeper's reflexes / 700,
// held within 0.5 to 0.9.
float chance_de_penalti(float media_dos_batedores, float reflexos_do_goleiro);

// Mean finishing of the five best takers (all of them when fewer); 60 without any.
float media_dos_batedores(std::vector<float> finalizacoes);

// A side's chance against the opposing side (a club or a national team), both with their
// elevens at the moment; a missing side counts as average.
float chance_de_penalti_do_time(const Clube* proprio, const Clube* adversario, uint32_t momento);

// A club side's chance against the opposing club, both with their elevens at the moment.
float chance_de_penalti_do_clube(const std::vector<Clube>& clubes, uint64_t proprio, uint64_t adversario,
                                 uint32_t momento);
