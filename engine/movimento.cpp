// Movement and energy of the players, the ball's flight and the free ball: out of play,
// the goal mouth and who reaches a loose ball first.
#include <algorithm>
#include <cmath>

#include "engine/partida.h"

namespace sim {

namespace {
float limita(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
}  // namespace

namespace {
struct Movimento {
    alignas(16) std::array<float, 24> x, y, vx, vy, v, energia;
};

// One step of running for all 24 lanes at once; every lane does the scalar arithmetic,
// and the caller keeps only the lanes of players on the pitch.
using Lanes = const float* __restrict;
__attribute__((target_clones("avx2", "default"))) void correr(Lanes x, Lanes y, Lanes vx, Lanes vy, Lanes alvo_x,
                                                             Lanes alvo_y, Lanes energia, Lanes top, Lanes accel,
                                                             Lanes est, Lanes frac, float dt, float p49,
                                                             Movimento* __restrict saida) {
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
        saida->x[i] = limita(x[i] + nvx * dt, -53.5f, 53.5f);
        saida->y[i] = limita(y[i] + nvy * dt, -35.0f, 35.0f);
        saida->vx[i] = nvx;
        saida->vy[i] = nvy;
        saida->v[i] = v;
        const float r = v / top[i];
        const float e = energia[i] - (1.6f - 0.8f * est[i] / 100.0f) * (0.7f * r + 0.3f * (r * r)) * p49 * dt * 60.0f;
        saida->energia[i] = e < 0.25f ? 0.25f : e;
    }
}
}  // namespace

void Match::move_players() {
    prev_x = x;
    prev_y = y;
    alignas(16) F22 frac = intensity;
    if (ball_state == 0) frac[static_cast<size_t>(carrier)] = 0.72f;
    Movimento m;
    correr(x.data(), y.data(), vx.data(), vy.data(), target_x.data(), target_y.data(), energy.data(), top_speed.data(),
           accel.data(), est.data(), frac.data(), dt, params[49], &m);
    for (size_t i = 0; i < 22; ++i) {
        if (!on_pitch[i]) continue;
        x[i] = m.x[i];
        y[i] = m.y[i];
        vx[i] = m.vx[i];
        vy[i] = m.vy[i];
        distance[i] += m.v[i] * dt;
        energy[i] = m.energia[i];
    }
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
    int vencedor = -1;
    float melhor = 0.0f;
    for (int i = 0; i < 22; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!on_pitch[k]) continue;
        if (i == kicker && protege_chutador) continue;
        const bool da_posse = side_of(i) == poss_side;
        const float raio = da_posse ? 1.1f : (0.72f + 0.003f * def[k]) * 1.1f;
        const float contato = da_posse ? 0.1f : 0.145f;
        const float ax = prev_x[k] - prev_bx, ay = prev_y[k] - prev_by;
        const float bbx = (x[k] - prev_x[k]) - mbx, bby = (y[k] - prev_y[k]) - mby;
        const float b2 = bbx * bbx + bby * bby;
        const float t = limita(-(ax * bbx + ay * bby) / std::max(b2, 0.000001f), 0.0f, 1.0f);
        const float cx = ax + t * bbx, cy = ay + t * bby;
        const float c2 = cx * cx + cy * cy;
        const float c = std::sqrt(c2);
        if (!(c <= raio)) continue;
        if (prev_bz + t * (bz - prev_bz) > 2.0f) continue;
        const float dentro = std::max(0.0f, raio * raio - c2);
        const float tempo = 2.0f * std::sqrt(dentro) / std::max(std::sqrt(b2) / dt, 0.1f);
        if (!(tempo >= contato)) continue;
        const float nota = rng.uniforme() * params[36] + t + 0.05f * c;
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
