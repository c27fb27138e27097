/*
 * Builds repeatable sides from a seed and boils a match result down to one 64-bit number, so that
 * two results can be compared by a single value. lado_gerado starts a generator and passes it
 * through bloco_gerado for the starters and then the bench, so the order of the draws is part of
 * what a seed means. Assinatura works apart from them: resultado feeds a finished match through
 * the smaller methods into the running hash.
 */
#pragma once
// Generated sides for the engine's benchmark, statistics program and tests: eleven
// attribute blocks around a strength, shaped by each slot's role, and a bench of seven.
#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "career/core/gerador.h"
#include "engine/sim.h"

inline A bloco_gerado(Gerador& g, float forca, int papel) {
    // Strength plus emphasis plus noise of scale 6, held within 1 to 99. Each call takes one draw,
    // so reordering the lines below changes the blocks made from a given seed.
    auto v = [&](float enfase) {
        const float x = forca + enfase + 6.0f * g.normal();
        return x < 1.0f ? 1.0f : (x > 99.0f ? 99.0f : x);
    };
    const bool gol = papel == 0, def = papel == 1, mei = papel == 2, ata = papel == 3;
    A a;
    a.pac = v(ata ? 4.0f : (gol ? -15.0f : 0.0f));
    a.ace = v(ata ? 4.0f : (gol ? -15.0f : 0.0f));
    a.agi = v(0.0f);
    a.est = v(mei ? 4.0f : 0.0f);
    a.fis = v(def ? 4.0f : 0.0f);
    a.pas = v(mei ? 6.0f : (gol ? -20.0f : 0.0f));
    // The first role that matches decides. At strength 70, before the noise, a forward gets 78, a
    // defender 58, a goalkeeper 30 and a midfielder 70.
    a.fin = v(ata ? 8.0f : (def ? -12.0f : (gol ? -40.0f : 0.0f)));
    a.dri = v(ata ? 5.0f : (mei ? 3.0f : (gol ? -30.0f : -5.0f)));
    a.def = v(def ? 8.0f : (ata ? -15.0f : (gol ? -30.0f : 0.0f)));
    a.vis = v(mei ? 6.0f : 0.0f);
    a.pos = v(def || gol ? 5.0f : 0.0f);
    a.dec = v(0.0f);
    a.ref_ = v(gol ? 8.0f : -40.0f);
    return a;
}

inline sim::TeamSheet lado_gerado(uint64_t semente, float forca, const sim::Tactics& t) {
    Gerador g = Gerador::novo(semente);
    sim::TeamSheet s;
    for (size_t i = 0; i < 11; ++i) s.starters[i] = bloco_gerado(g, forca, t.roles[i]);
    // One goalkeeper and two of each other role, whatever the formation. The bench is 4 weaker
    // than the starters: 66 for a side of 70.
    const int banco[7] = {0, 1, 1, 2, 2, 3, 3};
    for (int papel : banco) s.bench.push_back(bloco_gerado(g, forca - 4.0f, papel));
    return s;
}

// 64-bit FNV-1a over every field of a result, in order; floats by their bits.
struct Assinatura {
    // Starts at the FNV offset basis and is never reset, so each result needs a new Assinatura; a
    // second one would continue the first one's hash.
    uint64_t h = 0xcbf29ce484222325ull;
    void byte(uint8_t b) {
        h ^= b;
        h *= 0x100000001b3ull;
    }
    // Feeds the lowest `n` bytes, low byte first, so the hash doesn't depend on the machine's byte
    // order: u(0x0102, 2) feeds 02 and then 01. Higher bytes are dropped, so u(300, 1) counts as
    // 44.
    void u(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) byte(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Comparing bits is stricter than comparing values: 0.0 and -0.0 give different hashes, and so
    // does a difference in the last place.
    void f(float v) { u(std::bit_cast<uint32_t>(v), 4); }
    // The order and widths here are part of the signature: a field added, moved or widened makes
    // signatures noted earlier useless for comparison.
    void estat(const sim::TeamStats& t) {
        u(t.goals, 4); u(t.shots, 4); u(t.on_target, 4); u(t.passes, 4); u(t.passes_completed, 4);
        u(t.fouls, 4); u(t.tackles, 4); u(t.offsides, 4); u(t.corners, 4); u(t.yellows, 4); u(t.reds, 4);
        f(t.possession); f(t.distance); u(t.receptions, 4); f(t.carry_time); u(t.quick_goals, 4);
        u(t.quick_shots, 4); f(t.shot_distance); u(t.long_shots, 4); f(t.spare); f(t.territory);
        f(t.pass_progress);
    }
    void resultado(const sim::MatchResult& r) {
        // Each list's length goes in before its items, so that bytes can't pass from one list to
        // the next unnoticed and an empty list still leaves its mark.
        u(r.goals.size(), 8);
        for (const sim::Goal& g : r.goals) { u(g.team, 1); u(g.minute, 2); }
        u(r.cards.size(), 8);
        for (const sim::Card& c : r.cards) { u(c.minute, 2); u(c.team, 1); u(c.red, 1); }
        u(r.minutes.size(), 8);
        for (const sim::MinuteStats& m : r.minutes) {
            for (int s = 0; s < 2; ++s) {
                f(m.possession[s]); u(m.shots[s], 2); u(m.on_target[s], 2); u(m.tackles[s], 2);
                u(m.pass_errors[s], 2); u(m.goals[s], 1);
            }
        }
        u(r.energy.size(), 8);
        for (const auto& e : r.energy) for (uint8_t b : e) byte(b);
        u(r.subs.size(), 8);
        for (const sim::Substitution& s : r.subs) { u(s.minute, 2); u(s.team, 1); u(s.slot, 1); u(s.bench, 1); }
        estat(r.home_stats);
        estat(r.away_stats);
        for (float t : r.state_time) f(t);
        u(r.completed_total, 4); u(r.intercepted_total, 4); u(r.out_total, 4); u(r.offside_total, 4);
        f(r.mean_spread);
        u(r.restarts, 4);
    }
};
