#pragma once
// One match of the day made ready for the engine: both sides as they take the field at
// the moment, their benches and tactics, and the match seed. Self-contained: nothing in
// it points back into the career but club and squad indices.
#include <cstdint>
#include <vector>

#include "career/core/lib.h"
#include "career/core/origem.h"
#include "career/core/sais.h"
#include "engine/sim.h"

struct PartidaPreparada {
    OrigemDoJogo origem;
    uint64_t clube_mandante = 0;
    uint64_t clube_visitante = 0;
    sim::TeamSheet mandante;
    sim::TeamSheet visitante;
    // Squad indices of the elevens fielded, in slot order, and of the benches; bench
    // position b is the engine's bench index b. A line-up change made after the match was
    // prepared (while it is watched) counts from the next match: the players credited
    // with this one are these.
    std::vector<uint64_t> titulares_mandante;
    std::vector<uint64_t> titulares_visitante;
    std::vector<uint64_t> banco_mandante;
    std::vector<uint64_t> banco_visitante;
    uint64_t semente = 0;
    sim::Tactics tatica_mandante;
    sim::Tactics tatica_visitante;
    bool computador_mandante = true;
    bool computador_visitante = true;
};

// The match seed: a pure function of the career's seed, season and round, the two clubs
// (home and away are not interchangeable) and the kind of competition.
uint64_t semente_da_partida(const Career& career, const OrigemDoJogo& origem, uint64_t mandante, uint64_t visitante);

// A computer-run club's tactics: its formation ("4-4-2" for an unknown name), sliders that
// rise with reputation up to 1, and no designated takers.
sim::Tactics tatica_do_computador(const Clube& clube);

// The fixture between two clubs of the career at the moment (season × 100 + round).
PartidaPreparada preparar_partida(const Career& career, const OrigemDoJogo& origem, uint64_t mandante,
                                  uint64_t visitante, uint32_t momento);

// The engine's input for a prepared match, by reference: the match must outlive it.
sim::MatchInput entrada_do_motor(const PartidaPreparada& partida);
