// Movement and energy of the players, the ball's flight and the free ball: out of play,
// the goal mouth and who reaches a loose ball first.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/clones.h"
#include "engine/limita.h"
#include "engine/oito.h"
#include "engine/partida.h"

namespace sim {

// The tuning values by their names (engine/sim.h).
using enum Ajuste;

namespace {
// The helpers below take and give 32-byte vectors through references, never by value:
// clang rejects such a vector returned by a function without AVX to the AVX2 copy (the two
// ABIs mixed), even when always inlined.
// Eight float lanes (Oito), and eight lane masks (OitoInteiros, all bits set where true):
// plain IEEE operations lane by lane, in the order written, and selects without branches.
[[gnu::always_inline]] inline void carrega(Oito& v, const float* p) { std::memcpy(&v, p, sizeof v); }
[[gnu::always_inline]] inline void guarda(float* p, const Oito& v) { std::memcpy(p, &v, sizeof v); }
[[gnu::always_inline]] inline void todos(Oito& v, float f) { v = Oito{f, f, f, f, f, f, f, f}; }
[[gnu::always_inline]] inline void raiz(Oito& r, const Oito& v) {
    for (int j = 0; j < 8; ++j) r[j] = std::sqrt(v[j]);
}
// v < lo ? lo : (v > hi ? hi : v) for lo < hi, NaN included, as two selects.
[[gnu::always_inline]] inline void limita8(Oito& r, const Oito& v, float lo, float hi) {
    Oito baixo, alto;
    todos(baixo, lo);
    todos(alto, hi);
    const Oito t = alto < v ? alto : v;
    r = t < baixo ? baixo : t;
}
// Lane j set where byte j is non-zero.
[[gnu::always_inline]] inline void lanes_de(OitoInteiros& m, const uint8_t* bytes) {
    for (int j = 0; j < 8; ++j) m[j] = bytes[j] != 0 ? -1 : 0;
}

// One step of running for all 24 lanes, eight at a time; every lane does the scalar
// arithmetic and only lanes of players on the pitch take the result. Keeps the positions
// before the step in prev_x and prev_y. The player in lane `lento` runs at 0.72 of his
// speed instead of his intensity.
QV_CLONADA_PARA_AVX2 void correr(Match& m, int lento) {
    const float dt = m.dt, gasto = m.params[GastoDeEnergia];
    const uint8_t* em_campo = m.em_campo();
    Oito um, zero, devagar, parado, exausto;
    todos(um, 1.0f);
    todos(zero, 0.0f);
    todos(devagar, 0.72f);
    todos(parado, 0.05f);
    todos(exausto, 0.25f);
    // The three blocks a stage at a time: each stage's long divisions and roots of one block
    // overlap the other blocks' instead of waiting on their own. Each division is only kept
    // in the lanes where its divisor is the one the rule divides by (d, la or v, not 1): the
    // others' quotients are never read.
    Oito X[3], Y[3], VX[3], VY[3], E[3], T[3], vmax[3], ax[3], ay[3], la[3];
#pragma GCC unroll 3
    for (size_t j = 0; j < 3; ++j) {
        const size_t b = 8 * j;
        carrega(X[j], &m.x[b]);
        carrega(Y[j], &m.y[b]);
        carrega(VX[j], &m.vx[b]);
        carrega(VY[j], &m.vy[b]);
        carrega(E[j], &m.energy[b]);
        carrega(T[j], &m.top_speed[b]);
        guarda(&m.prev_x[b], X[j]);
        guarda(&m.prev_y[b], Y[j]);
        Oito intensidade, rapidez, alvo_x, alvo_y, d;
        carrega(intensidade, &m.intensity[b]);
        const OitoInteiros e_o_lento = OitoInteiros{0, 1, 2, 3, 4, 5, 6, 7} == lento - static_cast<int>(b);
        const Oito frac = e_o_lento ? devagar : intensidade;
        Match::rapidez_de(rapidez, E[j], T[j]);
        vmax[j] = rapidez * frac;
        carrega(alvo_x, &m.target_x[b]);
        carrega(alvo_y, &m.target_y[b]);
        const Oito dx = alvo_x - X[j];
        const Oito dy = alvo_y - Y[j];
        raiz(d, dx * dx + dy * dy);
        const OitoInteiros anda = d > parado;
        const Oito ux = anda ? dx / d : zero;
        const Oito uy = anda ? dy / d : zero;
        const Oito q = d / 4.5f;
        const Oito rampa = q < um ? q : um;
        ax[j] = ux * vmax[j] * rampa - VX[j];
        ay[j] = uy * vmax[j] * rampa - VY[j];
    }
#pragma GCC unroll 3
    for (size_t j = 0; j < 3; ++j) raiz(la[j], ax[j] * ax[j] + ay[j] * ay[j]);
    Oito nvx[3], nvy[3], v[3];
#pragma GCC unroll 3
    for (size_t j = 0; j < 3; ++j) {
        const size_t b = 8 * j;
        Oito aceleracao;
        carrega(aceleracao, &m.accel[b]);
        const Oito limite = (0.2f * E[j] + 0.8f) * aceleracao * dt;
        const OitoInteiros corta = la[j] > limite;
        const Oito fa = limite / la[j];
        nvx[j] = VX[j] + (corta ? ax[j] * fa : ax[j]);
        nvy[j] = VY[j] + (corta ? ay[j] * fa : ay[j]);
        raiz(v[j], nvx[j] * nvx[j] + nvy[j] * nvy[j]);
    }
#pragma GCC unroll 3
    for (size_t j = 0; j < 3; ++j) {
        const size_t b = 8 * j;
        const OitoInteiros rapido = v[j] > vmax[j];
        const Oito fv = vmax[j] / v[j];
        const Oito vx_limitada = rapido ? nvx[j] * fv : nvx[j];
        const Oito vy_limitada = rapido ? nvy[j] * fv : nvy[j];
        const Oito v_limitada = rapido ? vmax[j] : v[j];
        Oito nx, ny, resistencia, D;
        OitoInteiros mexe;
        limita8(nx, X[j] + vx_limitada * dt, -53.5f, 53.5f);
        limita8(ny, Y[j] + vy_limitada * dt, -35.0f, 35.0f);
        const Oito r = v_limitada / T[j];
        carrega(resistencia, &m.est[b]);
        const Oito e = E[j] - (1.6f - 0.8f * resistencia / 100.0f) * (0.7f * r + 0.3f * (r * r)) * gasto * dt * 60.0f;
        const Oito ne = e < exausto ? exausto : e;
        carrega(D, &m.distance[b]);
        const Oito nd = D + v_limitada * dt;
        lanes_de(mexe, em_campo + b);
        guarda(&m.x[b], mexe ? nx : X[j]);
        guarda(&m.y[b], mexe ? ny : Y[j]);
        guarda(&m.vx[b], mexe ? vx_limitada : VX[j]);
        guarda(&m.vy[b], mexe ? vy_limitada : VY[j]);
        guarda(&m.energy[b], mexe ? ne : E[j]);
        guarda(&m.distance[b], mexe ? nd : D);
    }
}

// The lanes of the side on the ball (the home slots 0-10 or the away ones) in block b.
[[gnu::always_inline]] inline void do_lado_da_bola(OitoInteiros& da_lado, const Match& m, size_t b) {
    const OitoInteiros lane = OitoInteiros{0, 1, 2, 3, 4, 5, 6, 7} + static_cast<int32_t>(b);
    da_lado = (lane < 11) == (OitoInteiros{} + (m.poss_side == 0 ? -1 : 0));
}
// Each lane's radius of control: 1.1 m for the side on the ball, by defending for the other.
[[gnu::always_inline]] inline void raio_de_controle(Oito& raio, const Match& m, const OitoInteiros& da_lado,
                                                    size_t b) {
    Oito na_bola, defesa;
    todos(na_bola, 1.1f);
    carrega(defesa, &m.def[b]);
    raio = da_lado ? na_bola : (0.72f + 0.003f * defesa) * 1.1f;
}

// The closest approach of each lane's player to the ball during the step: the fraction t
// of the step and the distance c. Gives, one bit a lane, those on the pitch who can control
// it there: within their radius, the ball at most 2 m high, and in reach long enough.
QV_CLONADA_PARA_AVX2 uint32_t aproximacoes(const Match& m, float* __restrict t_out, float* __restrict c_out) {
    const float pbx = m.prev_bx, pby = m.prev_by, pbz = m.prev_bz, dt = m.dt;
    const float mbx = m.bx - m.prev_bx, mby = m.by - m.prev_by, sobe = m.bz - m.prev_bz;
    const uint8_t* em_campo = m.em_campo();
    // Most steps of a loose ball nobody is near it: first a cheaper test that no lane can
    // fail and still reach it. The closest point (cx, cy) = (ax, ay) + t (bbx, bby), t in
    // [0, 1], lies between (ax, ay) and (ax + bbx, ay + bby) in each coordinate (rounding
    // keeps order); with both ends past the radius and a margin on one side, |cx| or |cy|
    // and so c (no smaller, but for rounding well inside the margin) is past the radius.
    OitoInteiros talvez{};
#pragma GCC unroll 3
    for (size_t b = 0; b < 24; b += 8) {
        OitoInteiros da_lado, joga;
        Oito raio, PX, PY, QX, QY;
        do_lado_da_bola(da_lado, m, b);
        raio_de_controle(raio, m, da_lado, b);
        const Oito folga = raio * 1.001f + 0.001f;
        carrega(PX, &m.prev_x[b]);
        carrega(PY, &m.prev_y[b]);
        carrega(QX, &m.x[b]);
        carrega(QY, &m.y[b]);
        const Oito ax = PX - pbx, ay = PY - pby;
        const Oito fx = ax + ((QX - PX) - mbx), fy = ay + ((QY - PY) - mby);
        const OitoInteiros longe = ((ax > folga) & (fx > folga)) | ((ax < -folga) & (fx < -folga)) |
                                   ((ay > folga) & (fy > folga)) | ((ay < -folga) & (fy < -folga));
        lanes_de(joga, em_campo + b);
        talvez |= joga & ~longe;
    }
    if (ou_das_oito(talvez) == 0) return 0;

    Oito zero, dez_cm, quase_tocando, quase_parada, dois_metros;
    todos(zero, 0.0f);
    todos(dez_cm, 0.1f);
    todos(quase_tocando, 0.145f);
    todos(quase_parada, 0.000001f);
    todos(dois_metros, 2.0f);
    OitoInteiros bits{};
#pragma GCC unroll 3
    for (size_t b = 0; b < 24; b += 8) {
        OitoInteiros da_lado, joga;
        Oito raio, PX, PY, QX, QY, t, c, raiz_b2, raiz_dentro;
        do_lado_da_bola(da_lado, m, b);
        raio_de_controle(raio, m, da_lado, b);
        const Oito contato = da_lado ? dez_cm : quase_tocando;
        carrega(PX, &m.prev_x[b]);
        carrega(PY, &m.prev_y[b]);
        carrega(QX, &m.x[b]);
        carrega(QY, &m.y[b]);
        const Oito ax = PX - pbx, ay = PY - pby;
        const Oito bbx = (QX - PX) - mbx, bby = (QY - PY) - mby;
        const Oito b2 = bbx * bbx + bby * bby;
        const Oito b2_min = b2 < quase_parada ? quase_parada : b2;
        limita8(t, -(ax * bbx + ay * bby) / b2_min, 0.0f, 1.0f);
        const Oito cx = ax + t * bbx, cy = ay + t * bby;
        const Oito c2 = cx * cx + cy * cy;
        raiz(c, c2);
        const Oito r2 = raio * raio - c2;
        const Oito dentro = zero < r2 ? r2 : zero;
        raiz(raiz_b2, b2);
        const Oito vel = raiz_b2 / dt;
        raiz(raiz_dentro, dentro);
        const Oito tempo = 2.0f * raiz_dentro / (vel < dez_cm ? dez_cm : vel);
        lanes_de(joga, em_campo + b);
        const OitoInteiros alcanca = joga & (c <= raio) & ~(pbz + t * sobe > dois_metros) & (tempo >= contato);
        guarda(t_out + b, t);
        guarda(c_out + b, c);
        bits |= alcanca & (OitoInteiros{1, 2, 4, 8, 16, 32, 64, 128} << static_cast<int32_t>(b));
    }
    return ou_das_oito(bits);
}
}  // namespace

void Match::move_players() {
    // The carrier's lane while the ball is held, else -1; without a branch.
    correr(*this, carrier | -static_cast<int>(ball_state != EstadoDaBola::Dominada));
}

void Match::fly_ball() {
    prev_bx = bx;
    prev_by = by;
    prev_bz = bz;
    if (ball_state != EstadoDaBola::EmVoo && ball_state != EstadoDaBola::Solta) return;
    const float atrito = std::exp(-params[AtritoDaBola] * dt);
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
    if (ball_state == EstadoDaBola::EmVoo && std::sqrt(bvx * bvx + bvy * bvy) < 1.2f) ball_state = EstadoDaBola::Solta;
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
        const bool entra_na_casa = (prev_bx <= 52.5f) & (bx > 52.5f);
        const bool entra_na_fora = (prev_bx >= -52.5f) & (bx < -52.5f);
        const float lado = entra_na_casa ? 1.0f : (entra_na_fora ? -1.0f : 0.0f);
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
    // The geometry of every lane at once; the draws then go player by player in order.
    alignas(32) F22 t, c;
    uint32_t podem = aproximacoes(*this, t.data(), c.data());
    podem &= (1u << 22) - 1u;
    if (podem == 0) return false;
    const float vbola = std::sqrt(bvx * bvx + bvy * bvy);
    const float kdx = bx - kick_from_x, kdy = by - kick_from_y;
    const bool protege_chutador = (std::sqrt(kdx * kdx + kdy * kdy) <= 3.0f) & (vbola > 4.0f);
    if (protege_chutador & (kicker >= 0)) podem &= ~(1u << kicker);
    int vencedor = -1;
    float melhor = 0.0f;
    for (; podem != 0; podem &= podem - 1) {
        const int i = std::countr_zero(podem);
        const size_t k = static_cast<size_t>(i);
        const float nota = rng.uniforme() * params[SorteNaDisputa] + t[k] + 0.05f * c[k];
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
    ball_state = EstadoDaBola::Dominada;
    flight = 0;
    carrier = i;
    carrier_since = clock;
    poss_side = t;
    kicker = -1;
    receiver = -1;
    bz = 0.0f;
    bvz = 0.0f;
    const size_t k = static_cast<size_t>(i);
    next_decision =
        clock + params[EsperaAoReceber] + params[EsperaPorTecnicaFraca] * (1.0f - (pas[k] + dri[k]) / 200.0f);
    ++stats[ts].receptions;
    target_x[k] = limita(x[k] + 2.0f * dir_of(t), -51.5f, 51.5f);
    target_y[k] = y[k];
}

}  // namespace sim
