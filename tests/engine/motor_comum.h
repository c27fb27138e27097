#pragma once
// Shared fixture of the engine tests: a pair of generated sides and a match built from them.
#include <memory>

#include "bench/lados.h"
#include "engine/partida.h"

struct Confronto {
    sim::Tactics tatica_casa = sim::Tactics::t442();
    sim::Tactics tatica_fora = sim::Tactics::t442();
    sim::TeamSheet casa;
    sim::TeamSheet fora;
    std::array<bool, 2> computador{true, true};
    uint64_t semente = 7;

    explicit Confronto(uint64_t s = 7, float forca = 70.0f) : semente(s) {
        casa = lado_gerado(s * 2 + 1, forca, tatica_casa);
        fora = lado_gerado(s * 2 + 2, forca, tatica_fora);
    }
    sim::MatchInput entrada() const { return sim::MatchInput{casa, fora, tatica_casa, tatica_fora, semente, 5.0f, computador}; }
    std::unique_ptr<sim::Match> partida(const sim::Params& p = sim::Params{}, bool quadros = false) const {
        return std::make_unique<sim::Match>(entrada(), p, quadros);
    }
};

// Puts every player on the pitch at a point far from play, standing still.
inline void afastar_todos(sim::Match& m) {
    for (size_t i = 0; i < 22; ++i) {
        m.x[i] = i < 11 ? -40.0f : 40.0f;
        m.y[i] = -30.0f + 2.5f * static_cast<float>(i % 11);
        m.vx[i] = m.vy[i] = 0.0f;
        m.prev_x[i] = m.x[i];
        m.prev_y[i] = m.y[i];
    }
}
