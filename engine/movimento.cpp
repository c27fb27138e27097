// Movement and energy of the players, the ball's flight and the free ball: out of play,
// the goal mouth and who reaches a loose ball first.
#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/partida.h"

namespace sim {

namespace {
float limita(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

namespace {
// One step of running for all 24 lanes at once; every lane does the scalar arithmetic and
// only lanes of players on the pitch (em_campo non-zero) take the result.
using Lanes = const float* __restrict;
using Saida = float* __restrict;
__attribute__((target_clones("avx2", "default"))) void correr(Saida x, Saida y, Saida vx, Saida vy, Saida energia,
                                                             Saida distancia, Lanes alvo_x, Lanes alvo_y, Lanes top,
                                                             Lanes accel, Lanes est, Lanes frac, const uint8_t* __restrict em_campo, float dt,
                                                             float p49) {
    alignas(32) float ativo[24];
    for (size_t i = 0; i < 24; ++i) ativo[i] = static_cast<float>(em_campo[i]);
    for (size_t i = 0; i < 24; ++i) {
        const float vmax = (0.25f * energia[i] + 0.75f) * top[i] * frac[i];
        const float dx = alvo_x[i] - x[i];
        const float dy = alvo_y[i] - y[i];
        const float d = std::sqrt(dx * dx + dy * dy);
        const bool anda = d > 0.05f;
        const float dd = anda ? d : 1.0f;
        const float ux0 = dx / dd, uy0 = dy / dd;
        const float ux = anda ? ux0 : 0.0f;
        const float uy = anda ? uy0 : 0.0f;
        const float q = d / 4.5f;
        const float rampa = q < 1.0f ? q : 1.0f;
        float ax = ux * vmax * rampa - vx[i];
        float ay = uy * vmax * rampa - vy[i];
        const float la = std::sqrt(ax * ax + ay * ay);
        const float limite = (0.2f * energia[i] + 0.8f) * accel[i] * dt;
        const bool corta = la > limite;
        const float fa = limite / (corta ? la : 1.0f);
        ax = corta ? ax * fa : ax;
        ay = corta ? ay * fa : ay;
        float nvx = vx[i] + ax;
        float nvy = vy[i] + ay;
        float v = std::sqrt(nvx * nvx + nvy * nvy);
        const bool rapido = v > vmax;
        const float fv = vmax / (rapido ? v : 1.0f);
        nvx = rapido ? nvx * fv : nvx;
        nvy = rapido ? nvy * fv : nvy;
        v = rapido ? vmax : v;
        const float nx = limita(x[i] + nvx * dt, -53.5f, 53.5f);
        const float ny = limita(y[i] + nvy * dt, -35.0f, 35.0f);
        const float r = v / top[i];
        const float e = energia[i] - (1.6f - 0.8f * est[i] / 100.0f) * (0.7f * r + 0.3f * (r * r)) * p49 * dt * 60.0f;
        const float ne = e < 0.25f ? 0.25f : e;
        const float nd = distancia[i] + v * dt;
        const bool mexe = ativo[i] != 0.0f;
        x[i] = mexe ? nx : x[i];
        y[i] = mexe ? ny : y[i];
        vx[i] = mexe ? nvx : vx[i];
        vy[i] = mexe ? nvy : vy[i];
        energia[i] = mexe ? ne : energia[i];
        distancia[i] = mexe ? nd : distancia[i];
    }
}

// The closest approach of each lane's player to the ball during the step: the fraction t
// of the step and the distance c. Gives, one bit a lane, those on the pitch who can control
// it there: within their radius (1.1 m for the side on the ball, `da_posse` non-zero; by
// defending for the other), the
// ball at most 2 m high, and in reach long enough.
__attribute__((target_clones("avx2", "default"))) uint32_t aproximacoes(Lanes px, Lanes py, Lanes x, Lanes y,
                                                                       Lanes def, Lanes da_posse, const uint8_t* __restrict em_campo,
                                                                       float pbx, float pby, float mbx,
                                                                       float mby, float pbz, float bz, float dt,
                                                                       Saida t_out, Saida c_out) {
    alignas(32) float ativo[24];
    for (size_t k = 0; k < 24; ++k) ativo[k] = static_cast<float>(em_campo[k]);
    uint32_t bits = 0;
    for (size_t k = 0; k < 24; ++k) {
        const bool da_lado = da_posse[k] != 0.0f;
        const float raio = da_lado ? 1.1f : (0.72f + 0.003f * def[k]) * 1.1f;
        const float contato = da_lado ? 0.1f : 0.145f;
        const float ax = px[k] - pbx, ay = py[k] - pby;
        const float bbx = (x[k] - px[k]) - mbx, bby = (y[k] - py[k]) - mby;
        const float b2 = bbx * bbx + bby * bby;
        const float b2_min = b2 < 0.000001f ? 0.000001f : b2;
        const float t = limita(-(ax * bbx + ay * bby) / b2_min, 0.0f, 1.0f);
        const float cx = ax + t * bbx, cy = ay + t * bby;
        const float c2 = cx * cx + cy * cy;
        const float c = std::sqrt(c2);
        const float r2 = raio * raio - c2;
        const float dentro = 0.0f < r2 ? r2 : 0.0f;
        const float vel = std::sqrt(b2) / dt;
        const float tempo = 2.0f * std::sqrt(dentro) / (vel < 0.1f ? 0.1f : vel);
        const bool alcanca = (ativo[k] != 0.0f) & (c <= raio) & !(pbz + t * (bz - pbz) > 2.0f) & (tempo >= contato);
        t_out[k] = t;
        c_out[k] = c;
        bits |= alcanca ? 1u << k : 0u;
    }
    return bits;
}
}  // namespace

void Match::move_players() {
    prev_x = x;
    prev_y = y;
    alignas(32) F22 frac = intensity;
    if (ball_state == 0) frac[static_cast<size_t>(carrier)] = 0.72f;
    correr(x.data(), y.data(), vx.data(), vy.data(), energy.data(), distance.data(), target_x.data(), target_y.data(),
           top_speed.data(), accel.data(), est.data(), frac.data(), em_campo(), dt, params[49]);
}

void Match::fly_ball() {
    prev_bx = bx;
    prev_by = by;
    prev_bz = bz;
    if (ball_state != 1 && ball_state != 2) return;
    const float atrito = std::exp(-params[50] * dt);
    bvx *= atrito;
    bvy *= atrito;
    bx += bvx * dt;
    by += bvy * dt;
    if (bz > 0.0f || bvz != 0.0f) {
        bz += bvz * dt;
        bvz -= 9.81f * dt;
        if (bz <= 0.0f) {
            bz = 0.0f;
            bvz = 0.0f;
        }
    }
    if (ball_state == 1 && std::sqrt(bvx * bvx + bvy * bvy) < 1.2f) ball_state = 2;
}

void Match::place_held_ball() {
    const size_t c = static_cast<size_t>(carrier);
    const float v = std::sqrt(vx[c] * vx[c] + vy[c] * vy[c]);
    if (v > 0.3f) {
        bx = x[c] + 0.4f * (vx[c] / v);
        by = y[c] + 0.4f * (vy[c] / v);
    } else {
        bx = x[c] + 0.4f * dir_of(side_of(carrier));
        by = y[c];
    }
    bz = 0.0f;
    bvx = vx[c];
    bvy = vy[c];
    bvz = 0.0f;
}

bool Match::free_ball() {
    if (flight == 2) {
        const int r = goal_line_check();
        if (r == 2) return true;
        if (r == 1) return false;
    } else {
        // Into a goal mouth under the bar.
        const float lado = prev_bx <= 52.5f && bx > 52.5f ? 1.0f : (prev_bx >= -52.5f && bx < -52.5f ? -1.0f : 0.0f);
        if (lado != 0.0f) {
            const float linha = 52.5f * lado;
            const float mov = bx - prev_bx;
            const float f = mov != 0.0f ? limita((linha - prev_bx) / mov, 0.0f, 1.0f) : 1.0f;
            const float yl = prev_by + f * (by - prev_by);
            if (std::fabs(yl) < 3.66f && bz < 2.44f) {
                if (flight == 1) ++out_total;
                const int e = lado > 0.0f ? 1 : 0;  // the side defending that goal
                const int gk = 11 * e;
                if (on_pitch[static_cast<size_t>(gk)] && rng.uniforme() < 0.97f) {
                    bx = x[static_cast<size_t>(gk)];
                    by = y[static_cast<size_t>(gk)];
                    bz = bvx = bvy = bvz = 0.0f;
                    change_possession(gk);
                    return false;
                }
                goal_for(1 - e);
                return true;
            }
        }
    }
    if (std::fabs(bx) > 52.5f) {
        if (flight == 1) ++out_total;
        const int e = bx < 0.0f ? 0 : 1;
        if (poss_side == 1 - e) goal_kick(e);
        else corner(1 - e);
        return false;
    }
    if (std::fabs(by) > 34.0f) {
        if (flight == 1) ++out_total;
        free_kick(1 - poss_side, limita(bx, -51.5f, 51.5f), by < 0.0f ? -33.5f : 33.5f);
        return false;
    }
    contest();
    return false;
}

bool Match::contest() {
    const float mbx = bx - prev_bx, mby = by - prev_by;
    const float vbola = std::sqrt(bvx * bvx + bvy * bvy);
    const float kdx = bx - kick_from_x, kdy = by - kick_from_y;
    const bool protege_chutador = std::sqrt(kdx * kdx + kdy * kdy) <= 3.0f && vbola > 4.0f;
    // The geometry of every lane at once; the draws then go player by player in order.
    alignas(32) F22 t, c;
    // Each lane's side: the home slots, the away ones; the spare lanes neither.
    static constexpr std::array<F22, 2> LADOS = [] {
        std::array<F22, 2> l{};
        for (size_t k = 0; k < 22; ++k) l[k / 11][k] = 1.0f;
        return l;
    }();
    uint32_t podem = aproximacoes(prev_x.data(), prev_y.data(), x.data(), y.data(), def.data(),
                                  LADOS[static_cast<size_t>(poss_side)].data(), em_campo(), prev_bx, prev_by, mbx, mby, prev_bz, bz, dt, t.data(),
                                  c.data());
    podem &= (1u << 22) - 1u;
    if (protege_chutador && kicker >= 0) podem &= ~(1u << kicker);
    int vencedor = -1;
    float melhor = 0.0f;
    for (; podem != 0; podem &= podem - 1) {
        const int i = std::countr_zero(podem);
        const size_t k = static_cast<size_t>(i);
        const float nota = rng.uniforme() * params[36] + t[k] + 0.05f * c[k];
        if (vencedor < 0 || nota < melhor) {
            vencedor = i;
            melhor = nota;
        }
    }
    if (vencedor < 0) return false;
    if (flight == 1 && kicker >= 0) {
        const int passador = side_of(kicker);
        if (side_of(vencedor) == passador) {
            if (offside_pass && vencedor == receiver) {
                ++stats[static_cast<size_t>(passador)].offsides;
                ++offside_total;
                free_kick(1 - passador, x[static_cast<size_t>(vencedor)], y[static_cast<size_t>(vencedor)]);
                return true;
            }
            ++stats[static_cast<size_t>(passador)].passes_completed;
            ++completed_total;
        } else {
            ++intercepted_total;
        }
    }
    change_possession(vencedor);
    return true;
}

void Match::change_possession(int i) {
    const int t = side_of(i);
    const size_t ts = static_cast<size_t>(t);
    if (pending_challenge && side_of(pending_challenge->challenger) == t && !(pending_challenge->deadline < clock)) {
        ++stats[ts].tackles;
    }
    pending_challenge.reset();
    if (poss_side != t) won_at = clock;
    ball_state = 0;
    flight = 0;
    carrier = i;
    carrier_since = clock;
    poss_side = t;
    kicker = -1;
    receiver = -1;
    bz = 0.0f;
    bvz = 0.0f;
    const size_t k = static_cast<size_t>(i);
    next_decision = clock + params[0] + params[1] * (1.0f - (pas[k] + dri[k]) / 200.0f);
    ++stats[ts].receptions;
    target_x[k] = limita(x[k] + 2.0f * dir_of(t), -51.5f, 51.5f);
    target_y[k] = y[k];
}

}  // namespace sim
