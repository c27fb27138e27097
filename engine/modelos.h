#pragma once
// The shot and penalty models as plain functions of their inputs.
#include <algorithm>
#include <cmath>

#include "career/core/numeros.h"
#include "engine/sim.h"

namespace sim {

// Direction error (degrees) of a shot from d metres by a finisher fin under pressure a
// and tiredness b.
inline float desvio_do_chute(const Params& p, float d, float fin, float a, float b) {
    return p[Ajuste::DesvioPorMetroDoChute] * d +
           (1.0f + 0.4f * b) * (1.0f + 0.6f * a) *
               (p[Ajuste::DesvioPorFinalizacaoFraca] * (1.0f - fin / 100.0f) + p[Ajuste::DesvioDoChute]);
}

// Chance that a shot flies wild over the bar.
inline float chance_de_chute_torto(const Params& p, float d, float fin, float a) {
    return std::clamp(0.1f * (1.0f - fin / 100.0f) + 0.004f * d + 0.15f * a + p[Ajuste::ChanceDeChuteTorto], 0.03f,
                      0.45f);
}

// Chance that a shot reaching the goal mouth beats the goalkeeper.
inline float chance_de_gol_no_alvo(const Params& p, float mira, float distancia, float ref) {
    return std::clamp(((mira / 3.66f) * 0.75f + 0.65f) * p[Ajuste::ChanceDeGolNoAlvo] *
                          std::min(1.15f, std::exp((distancia - 8.0f) / -38.0f)) * (1.0f - (ref - 72.0f) / 160.0f),
                      0.04f, 0.9f);
}

inline float chance_de_penalti(float fin, float ref) {
    return std::clamp(0.76f + (fin - 75.0f) / 400.0f - (ref - 75.0f) / 500.0f, 0.6f, 0.9f);
}

// Chance that a shot is blocked, with base c and n defenders in its path.
inline float chance_de_bloqueio(float c, int n) { return 1.0f - (1.0f - c) * potencia_inteira(0.72f, n); }

}  // namespace sim
