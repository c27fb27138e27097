#pragma once
// Engine results made up from a match's seed, for tests of the day's processing that need
// many days quickly: goals and cards on random minutes, 90 minutes of statistics.
#include <vector>

#include "career/core/gerador.h"
#include "career/dia/partida_do_dia.h"
#include "engine/sim.h"

inline sim::MatchResult resultado_sintetico(const PartidaPreparada& p) {
    Gerador g = Gerador::novo(p.semente);
    sim::MatchResult r;
    for (uint8_t lado = 0; lado < 2; ++lado) {
        const uint64_t gols = g.escolha(4);
        for (uint64_t i = 0; i < gols; ++i) r.goals.push_back({lado, static_cast<uint16_t>(1 + g.escolha(90))});
        const uint64_t cartoes = g.escolha(4);
        for (uint64_t i = 0; i < cartoes; ++i)
            r.cards.push_back({static_cast<uint16_t>(1 + g.escolha(90)), lado, static_cast<uint8_t>(g.escolha(8) == 0)});
        sim::TeamStats& s = lado == 0 ? r.home_stats : r.away_stats;
        s.goals = static_cast<uint32_t>(gols);
        s.shots = static_cast<uint32_t>(gols + g.escolha(12));
        s.on_target = static_cast<uint32_t>(gols + g.escolha(4));
        s.fouls = static_cast<uint32_t>(g.escolha(20));
        s.possession = 1000.0f + 2000.0f * g.uniforme();
    }
    r.minutes.resize(90);
    return r;
}

inline std::vector<sim::MatchResult> resultados_sinteticos(const std::vector<PartidaPreparada>& jogos) {
    std::vector<sim::MatchResult> rs;
    for (const PartidaPreparada& p : jogos) rs.push_back(resultado_sintetico(p));
    return rs;
}
