// The team shape: who is nearest the ball, the defensive line, pressing, marking and the
// attacking side's support runs. Runs every half second, not every step.
#include <algorithm>
#include <cmath>
#include <limits>

#include "career/core/numeros.h"
#include "engine/partida.h"

namespace sim {

namespace {
// Reach times of the 24 lanes to the point (cx, cy); the straight loop vectorises.
__attribute__((target_clones("avx2", "default"))) void tempos_ate(float cx, float cy, const float* __restrict qx, const float* __restrict qy,
                const float* __restrict qvx, const float* __restrict qvy, const float* __restrict velocidade,
                const float* __restrict fora, float* __restrict t) {
    for (size_t j = 0; j < 24; ++j) {
        const float dx = cx - qx[j];
        const float dy = cy - qy[j];
        const float d = std::sqrt(dx * dx + dy * dy);
        const float dot = qvx[j] * dx + qvy[j] * dy;
        const bool longe = d > 0.1f;
        const float dd = longe ? d : 1.0f;
        const float q = 0.3f * dot / dd;  // computed in every lane, kept only where d > 0.1
        const float lead = longe ? q : 0.0f;
        const float tj = (d - lead) / velocidade[j];
        t[j] = (tj > 0.0f ? tj : 0.0f) + fora[j];
    }
}

// The largest float whose square root is at most 18: sqrt(q) > 18 exactly when q > this.
constexpr float LIMITE_18M_AO_QUADRADO = 0x1.440002p+8f;

// The smallest of eleven reach times (never NaN, never -0), taken as a tree so that the
// comparisons need not wait on each other; the minimum does not depend on the order.
float menor(float a, float b) { return b < a ? b : a; }
float menor_de_11(const float* t) {
    return menor(menor(menor(menor(t[0], t[1]), menor(t[2], t[3])), menor(menor(t[4], t[5]), menor(t[6], t[7]))),
                 menor(menor(t[8], t[9]), t[10]));
}

float limita(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float INF = std::numeric_limits<float>::infinity();
}  // namespace

void Match::find_nearest() {
    for (int s = 0; s < 2; ++s) {
        int n1 = 11 * s, n2 = 11 * s;
        float d1 = INF, d2 = INF;
        for (int i = 11 * s; i < 11 * s + 11; ++i) {
            const size_t k = static_cast<size_t>(i);
            if (!on_pitch[k] || !outfield(i)) continue;
            const float dx = x[k] - bx;
            const float dy = y[k] - by;
            const float d = dx * dx + dy * dy;
            if (d < d1) {
                n2 = n1;
                d2 = d1;
                n1 = i;
                d1 = d;
            } else if (d < d2) {
                n2 = i;
                d2 = d;
            }
        }
        nearest[static_cast<size_t>(s)] = {n1, n2};
    }
}

// The second largest of d × x over a side's players on the pitch, times d back: the x of
// its second-last man. With fewer than two players the missing ones stand on their goal line.
float Match::second_last(int defending, float d) const {
    float m1 = 52.5f, m2 = 52.5f;
    int n = 0;
    for (int i = 11 * defending; i < 11 * defending + 11; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!on_pitch[k]) continue;
        const float v = d * x[k];
        if (n == 0 || v > m1) {
            m2 = n == 0 ? m2 : m1;
            m1 = v;
        } else if (n == 1 || v > m2) {
            m2 = v;
        }
        ++n;
    }
    return m2 * d;
}

void Match::team_shape() {
    ++shape_updates;
    const int ps = ball_state == 0 ? side_of(carrier) : poss_side;
    const int ds = 1 - ps;
    const float dps = dir_of(ps);
    const float G = 52.5f * dps;

    // Mean formation depth and shift of each side.
    std::array<float, 2> lateral{}, longitudinal{};
    for (int s = 0; s < 2; ++s) {
        const Tactics& t = tactics[static_cast<size_t>(s)];
        const float o = s == ps ? 0.06f : -0.12f;
        float soma = 0.0f;
        int n = 0;
        for (int slot = 0; slot < 11; ++slot) {
            const int i = 11 * s + slot;
            if (!on_pitch[static_cast<size_t>(i)] || !outfield(i)) continue;
            soma += ancora_no_campo(sim::anchor_of(t, slot), s, t.width, o, 1.0f).x;
            ++n;
        }
        const float media = soma / static_cast<float>(std::max(n, 1));
        const float k1 = s == ps ? 0.25f : 0.45f;
        const float k2 = s == ps ? 0.35f : 0.5f;
        lateral[static_cast<size_t>(s)] = limita(k1 * by, -10.0f, 10.0f);
        longitudinal[static_cast<size_t>(s)] = limita(k2 * (bx - media), -20.0f, 20.0f);
    }

    const Tactics& td = tactics[static_cast<size_t>(ds)];
    const float D = limita(std::fabs(bx - G) - 12.0f + urgency(ps) * params[58] + (td.line - 0.5f) * params[44],
                           6.0f, 52.0f);
    const float R = params[52] + params[53] * td.press;
    const float L2 = second_last(ds, dps);

    // Marking: attackers near the defended goal, nearest first, each takes the best free defender.
    std::array<int, 22> marca;
    marca.fill(-1);
    std::array<int, 11> lista{};
    std::array<float, 11> dist_lista{};
    int n_lista = 0;
    for (int i = 11 * ps; i < 11 * ps + 11; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!on_pitch[k] || !outfield(i)) continue;
        const float dx = x[k] - G;
        const float d = std::sqrt(dx * dx + y[k] * y[k]);
        if (!(d < params[46])) continue;
        int p = n_lista++;
        while (p > 0 && dist_lista[static_cast<size_t>(p - 1)] > d) {
            lista[static_cast<size_t>(p)] = lista[static_cast<size_t>(p - 1)];
            dist_lista[static_cast<size_t>(p)] = dist_lista[static_cast<size_t>(p - 1)];
            --p;
        }
        lista[static_cast<size_t>(p)] = i;
        dist_lista[static_cast<size_t>(p)] = d;
    }
    ValorDasCelulas celulas;
    celulas.valor.fill(std::numeric_limits<float>::quiet_NaN());
    celulas.controle_casa.fill(std::numeric_limits<float>::quiet_NaN());
    const auto& perto_def = nearest[static_cast<size_t>(ds)];
    for (int a = 0; a < n_lista; ++a) {
        const int m = lista[static_cast<size_t>(a)];
        int melhor = -1;
        float melhor_d = 0.0f;
        for (int j = 11 * ds; j < 11 * ds + 11; ++j) {
            const size_t k = static_cast<size_t>(j);
            if (!on_pitch[k] || !outfield(j) || marca[k] >= 0 || j == perto_def[0] || j == perto_def[1]) continue;
            const float dx = x[k] - x[static_cast<size_t>(m)];
            const float dy = y[k] - y[static_cast<size_t>(m)];
            float d = dx * dx + dy * dy;
            if (role(j) == 1) d *= 0.45f;
            else if (role(j) == 3) d *= 3.0f;
            if (melhor < 0 || d < melhor_d) {
                melhor = j;
                melhor_d = d;
            }
        }
        if (melhor >= 0) marca[static_cast<size_t>(melhor)] = m;
    }

    for (int i = 0; i < 22; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!on_pitch[k]) {
            target_x[k] = x[k];
            target_y[k] = y[k];
            continue;
        }
        const int s = side_of(i);
        const size_t sk = static_cast<size_t>(s);
        const auto& perto = nearest[sk];
        const bool entre_os_perto = i == perto[0] || i == perto[1];
        if (ball_state == 3 && i == restart_taker) {
            target_x[k] = bx;
            target_y[k] = by;
            intensity[k] = 1.0f;
            continue;
        }
        if (role(i) == 0) {
            intensity[k] = 0.8f;
            const float gx = -52.5f * dir_of(s);
            const float dx = bx - gx;
            const float d = std::max(std::sqrt(dx * dx + by * by), 0.1f);
            const float passo = limita(1.5f + 0.05f * (d - 20.0f), 1.0f, 6.0f);
            target_x[k] = gx + passo * dx / d;
            target_y[k] = limita(0.0f + passo * by / d, -4.0f, 4.0f);
            continue;
        }
        if (flight == 1 && ball_state == 1 && i == receiver) {
            target_x[k] = limita(bx + 0.5f * bvx, -52.5f, 52.5f);
            target_y[k] = limita(by + 0.5f * bvy, -34.0f, 34.0f);
            intensity[k] = 1.0f;
            continue;
        }
        if ((ball_state == 1 || ball_state == 2) && entre_os_perto) {
            target_x[k] = limita(bx + 0.4f * bvx, -52.5f, 52.5f);
            target_y[k] = limita(by + 0.4f * bvy, -34.0f, 34.0f);
            intensity[k] = 1.0f;
            continue;
        }
        const Tactics& t = tactics[sk];
        const bool com_bola = s == ps;
        const Ponto F = ancora_no_campo(sim::anchor_of(t, i % 11), s, t.width, com_bola ? 0.06f : -0.12f,
                                        com_bola ? 1.05f : 0.68f, longitudinal[sk], lateral[sk]);
        const float dxb = x[k] - bx;
        const float dyb = y[k] - by;
        const float dbola = std::sqrt(dxb * dxb + dyb * dyb);
        if (com_bola) {
            if (ball_state == 0 && i == carrier) {
                intensity[k] = 0.95f;
                continue;
            }
            float tx = F.x, ty = F.y;
            const bool perto_da_bola = dbola <= 28.0f;
            if (role(i) != 1 && perto_da_bola) support_search(i, F.x, F.y, tx, ty, celulas);
            if (dps * tx > dps * L2 - 3.2f) tx = L2 - 3.2f * dps;
            target_x[k] = tx;
            target_y[k] = ty;
            intensity[k] = perto_da_bola ? 0.48f : 0.22f;
            if (dps * x[k] > dps * L2 - 0.5f) intensity[k] = 1.0f;
            continue;
        }
        if (entre_os_perto && ball_state == 0 && dbola < R) {
            const size_t c = static_cast<size_t>(carrier);
            target_x[k] = x[c] + 0.3f * vx[c];
            target_y[k] = y[c] + 0.3f * vy[c];
            intensity[k] = 1.0f;
            continue;
        }
        const int m = marca[k];
        if (m < 0) {
            if (role(i) == 1) {
                target_x[k] = limita(G - dps * (D + line_error[k]), -51.5f, 51.5f);
                target_y[k] = F.y;
                intensity[k] = 0.47f;
            } else {
                target_x[k] = F.x;
                target_y[k] = F.y;
                intensity[k] = 0.38f;
            }
            continue;
        }
        const size_t mk = static_cast<size_t>(m);
        float gx = G - x[mk], gy = 0.0f - y[mk];
        const float lg = std::max(std::sqrt(gx * gx + gy * gy), 0.1f);
        float qx = bx - x[mk], qy = by - y[mk];
        const float lq = std::max(std::sqrt(qx * qx + qy * qy), 0.1f);
        float wx = 0.45f * (gx / lg) + 0.55f * (qx / lq);
        float wy = 0.45f * (gy / lg) + 0.55f * (qy / lq);
        const float lw = std::max(std::sqrt(wx * wx + wy * wy), 0.1f);
        wx /= lw;
        wy /= lw;
        const float alcance = std::fabs(line_error[k]) + 2.0f;
        target_x[k] = limita(x[mk] + wx * alcance, -51.5f, 51.5f);
        target_y[k] = limita(y[mk] + wy * alcance, -33.0f, 33.0f);
        intensity[k] = 0.95f;
    }
}

// The best cell within 18 m for a supporting attacker: near his formation spot, in space
// his side controls, towards goal. The reach times of all 22 players to a cell are one
// straight loop over the player arrays so that the compiler can vectorise it.
void Match::support_search(int i, float fx, float fy, float& tx, float& ty, ValorDasCelulas& celulas) {
    const int s = side_of(i);
    const size_t k = static_cast<size_t>(i);
    const float px = x[k], py = y[k];
    const float gx = 52.5f * dir_of(s);
    const float Ul = urgency(1 - s);
    const float avanco = std::max(0.0f, (Ul * params[57] + 1.0f) * params[15]);
    const float p13 = params[13], p14 = params[14];

    // 24 lanes make a whole number of vectors; the two spare lanes are never on the pitch.
    alignas(16) std::array<float, 24> velocidade{}, fora{};
    for (size_t j = 0; j < 24; ++j) {
        velocidade[j] = 1.0f;
        fora[j] = INF;
    }
    for (size_t j = 0; j < 22; ++j) {
        velocidade[j] = (0.25f * energy[j] + 0.75f) * top_speed[j];
        fora[j] = on_pitch[j] ? 0.0f : INF;
    }

    const int c0 = std::clamp(trunca<int>(std::floor((px - 18.0f + 52.5f) / 6.5625f)), 0, 15);
    const int c1 = std::clamp(trunca<int>(std::ceil((px + 18.0f + 52.5f) / 6.5625f)), 0, 15);
    const int r0 = std::clamp(trunca<int>(std::floor((py - 18.0f + 34.0f) / 6.8f)), 0, 9);
    const int r1 = std::clamp(trunca<int>(std::ceil((py + 18.0f + 34.0f) / 6.8f)), 0, 9);

    bool achou = false;
    float melhor = 0.0f;
    alignas(16) std::array<float, 24> t{};
    for (int r = r0; r <= r1; ++r) {
        const float cy = (static_cast<float>(r) + 0.5f) * 6.8f - 34.0f;
        for (int c = c0; c <= c1; ++c) {
            const float cx = (static_cast<float>(c) + 0.5f) * 6.5625f - 52.5f;
            const float ex = cx - px, ey = cy - py;
            if (ex * ex + ey * ey > LIMITE_18M_AO_QUADRADO) continue;
            ++support_cells;
            // Positions stand still during the update: one cell's control serves every attacker.
            const size_t celula = static_cast<size_t>(r * 16 + c);
            float controle_casa = celulas.controle_casa[celula];
            if (controle_casa != controle_casa) {
                tempos_ate(cx, cy, x.data(), y.data(), vx.data(), vy.data(), velocidade.data(), fora.data(), t.data());
                const float th = menor_de_11(t.data());
                const float ta = menor_de_11(t.data() + 11);
                const float dif = ta - th;
                controle_casa = dif == dif ? 1.0f / (1.0f + std::exp(-2.0f * dif)) : 0.5f;
                celulas.controle_casa[celula] = controle_casa;
            }
            const float controle = s == 0 ? controle_casa : 1.0f - controle_casa;
            const float ax = cx - fx, ay = cy - fy;
            // The cell's value for the side depends on nothing else: worked out once per update.
            float& valor = celulas.valor[celula];
            if (valor != valor) {
                const float hx = cx - gx;
                const float dg = std::sqrt(hx * hx + cy * cy);
                valor = (1.0f - dg / 105.0f) * avanco + std::exp(-dg / p14) * p13;
            }
            const float nota = -0.0006f * (ax * ax + ay * ay) + (0.65f * controle + 0.35f) * valor;
            if (!achou || nota > melhor) {
                achou = true;
                melhor = nota;
                tx = cx;
                ty = cy;
            }
        }
    }
    if (!achou) {
        tx = fx;
        ty = fy;
    }
}

}  // namespace sim
