/*
 * Turns a match index into a seed, plays that match to minute 90 and gathers the results of n such
 * matches, which assinatura_de then folds into one number for comparing runs.
 */
#pragma once
// N seeded matches between generated equal sides, played on the game's parallel map.
#include <cstdint>
#include <vector>

#include "bench/lados.h"
#include "career/dia/paralelo.h"
#include "engine/partida.h"
#include "career/core/sais.h"

struct PartidaJogada {
    sim::MatchResult resultado;
    std::array<uint32_t, 2> penaltis{};
    std::array<uint32_t, 2> gols_de_penalti{};
};

inline PartidaJogada jogar_partida_semeada(uint64_t k, const sim::Params& params) {
    const uint64_t semente = semente_de(0x5eed, k, SAL_DAS_ESTATISTICAS_DO_MOTOR);
    const sim::Tactics t = sim::Tactics::t442();
    // One sheet serves both teams; the XOR gives its generation a different seed from the match's
    // own.
    const sim::TeamSheet lado = lado_gerado(semente ^ 0xa5a5a5a5ull, 70.0f, t);
    const sim::MatchInput entrada{lado, lado, t, t, semente, 5.0f, {true, true}};
    sim::Match m(entrada, params, false);
    m.run_until(90);
    PartidaJogada p;
    // Penalty counts are copied first, because into_result consumes the match.
    p.penaltis = m.penalties;
    p.gols_de_penalti = m.penalty_goals;
    p.resultado = std::move(m).into_result();
    return p;
}

inline std::vector<PartidaJogada> jogar_em_paralelo(uint64_t n, int threads, const sim::Params& params) {
    // Named so that it lives until the map returns.
    const LimiteDeThreads limite(threads);
    return mapa_paralelo<PartidaJogada>(n, [&](uint64_t k) { return jogar_partida_semeada(k, params); });
}

inline uint64_t assinatura_de(const std::vector<PartidaJogada>& partidas) {
    Assinatura a;
    // Penalty counts stay out of the signature.
    for (const PartidaJogada& p : partidas) a.resultado(p.resultado);
    return a.h;
}
