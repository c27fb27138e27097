// Challenges on the carrier, fouls and cards, and every restart with its countdown.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/clones.h"
#include "engine/limita.h"
#include "engine/partida.h"

namespace sim {

// The tuning values by their names (engine/sim.h).
using enum Ajuste;

namespace {
constexpr float DOIS_PI = 6.2831855f;

// Who may try a challenge on the carrier at (cx, cy) now, a bit a lane of the 16 from the
// pointers on: on the pitch, free to try again, and within reach. Every lane at once and
// without branches: the pattern differs from step to step, and most steps nobody is in reach.
QV_CLONADA_PARA_AVX2 uint32_t ao_alcance(const uint8_t* __restrict em_campo, const float* __restrict x,
                                         const float* __restrict y, const float* __restrict proximo, float cx, float cy,
                                         float agora) {
    alignas(8) std::array<uint8_t, 16> pode;
    for (size_t k = 0; k < 16; ++k) {
        const float dx = x[k] - cx, dy = y[k] - cy;
        pode[k] = (em_campo[k] != 0) & !(proximo[k] > agora) & !(dx * dx + dy * dy > 1.69f);
    }
    // Eight bytes of 0 or 1 into eight bits: each byte's product lands on its own bit of the top byte.
    uint32_t bits = 0;
    for (size_t g = 0; g < 2; ++g) {
        uint64_t oito;
        std::memcpy(&oito, pode.data() + 8 * g, 8);
        bits |= static_cast<uint32_t>((oito * 0x0102040810204080ull) >> 56) << (8 * g);
    }
    return bits;
}

// The chance that a player in reach tries, 1 - exp(-rate × step), for the last rate and step
// seen on this thread: they stay the same through a match, and the result depends on nothing else.
float chance_de_tentar(float taxa, float passo) {
    struct Ultima {
        float taxa = std::numeric_limits<float>::quiet_NaN(), passo = 0.0f, chance = 0.0f;
    };
    thread_local Ultima u;
    if (!(taxa == u.taxa && passo == u.passo)) u = {taxa, passo, 1.0f - std::exp(-taxa * passo)};
    return u.chance;
}
}  // namespace

// The carrier's time on the ball goes to his side once: a second credit adds nothing.
void Match::credit_carry() {
    if (ball_state != EstadoDaBola::Dominada) return;
    stats[static_cast<size_t>(side_of(carrier))].carry_time += clock - carrier_since;
    carrier_since = clock;
}

// Side s's outfield player on the pitch with the highest value (lowest number among
// equals), or the fallback slot when there is none.
int Match::best_by(int s, const F22& valor, int fallback_slot) const {
    int melhor = -1;
    for (int i = 11 * s; i < 11 * s + 11; ++i) {
        if (!on_pitch[static_cast<size_t>(i)] || !outfield(i)) continue;
        if (melhor < 0 || valor[static_cast<size_t>(i)] > valor[static_cast<size_t>(melhor)]) melhor = i;
    }
    return melhor >= 0 ? melhor : 11 * s + fallback_slot;
}

int Match::nearest_outfield_to(int s, float px, float py) const {
    int melhor = -1;
    float melhor_d = 0.0f;
    for (int i = 11 * s; i < 11 * s + 11; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!on_pitch[k] || !outfield(i)) continue;
        const float dx = x[k] - px, dy = y[k] - py;
        const float d = dx * dx + dy * dy;
        if (melhor < 0 || d < melhor_d) {
            melhor = i;
            melhor_d = d;
        }
    }
    return melhor >= 0 ? melhor : 11 * s + 6;
}

bool Match::taker_valid(int s, uint8_t taker) const {
    if (taker == 255) return false;
    const int i = 11 * s + std::min<int>(taker, 10);
    return on_pitch[static_cast<size_t>(i)] && outfield(i);
}

int Match::designated_or_best(int s, uint8_t taker, const F22& valor) const {
    return taker_valid(s, taker) ? 11 * s + std::min<int>(taker, 10) : best_by(s, valor, 9);
}

int Match::penalty_taker_of(int s) const {
    return designated_or_best(s, tactics[static_cast<size_t>(s)].penalty_taker, fin);
}

void Match::challenges() {
    if (clock - carrier_since < 0.2f) return;
    const int c = carrier;
    const size_t ck = static_cast<size_t>(c);
    const int s = side_of(c);
    const int o = 1 - s;
    // Nothing a try changes is read for the next player, so who may try is known up front.
    // Sixteen lanes from player 8 × o hold side o's eleven.
    const size_t de = static_cast<size_t>(8 * o);
    uint32_t podem =
        (ao_alcance(em_campo() + de, x.data() + de, y.data() + de, next_challenge.data() + de, x[ck], y[ck], clock) >>
         (3 * o)) &
        0x7FFu;
    if (podem == 0) return;
    const float p_tentar = chance_de_tentar(params[TaxaDeDesarme], dt);
    for (; podem != 0; podem &= podem - 1) {
        const int j = 11 * o + std::countr_zero(podem);
        const size_t jk = static_cast<size_t>(j);
        if (!(rng.uniforme() < p_tentar)) continue;
        next_challenge[jk] = clock + params[PausaEntreDesarmes];
        const bool na_area = dir_of(s) * x[ck] > 36.0f && std::fabs(y[ck]) < 20.16f;
        const float p_falta = params[ChanceDeFalta] * (na_area ? 0.3f : 1.0f);
        if (rng.uniforme() < p_falta) {
            foul(j, c);
            return;
        }
        const float N1 = rng.normal();
        const float N2 = rng.normal();
        const float forca_j = def[jk] + 0.3f * fis[jk] + 10.0f * N1;
        const float forca_c = dri[ck] + 0.3f * fis[ck] + params[VantagemDoPortador] + 10.0f * N2;
        if (forca_c < forca_j) {
            pending_challenge = Desafio{j, clock + params[JanelaDoDesarme]};
            credit_carry();
            const float ang = DOIS_PI * rng.uniforme();
            const float v = 2.0f + 5.0f * rng.uniforme();
            bvx = v * std::cos(ang);
            bvy = v * std::sin(ang);
            bz = bvz = 0.0f;
            flight = 0;
            ball_state = EstadoDaBola::Solta;
            kicker = -1;
            return;
        }
    }
}

void Match::foul(int f, int v) {
    const int t = side_of(f);
    const int s = side_of(v);
    const size_t fk = static_cast<size_t>(f);
    const size_t vk = static_cast<size_t>(v);
    TeamStats& st = stats[static_cast<size_t>(t)];
    ++st.fouls;
    bool vermelho = false;
    if (rng.uniforme() < params[ChanceDeVermelho]) {
        vermelho = true;
    } else if (rng.uniforme() < params[ChanceDeAmarelo]) {
        ++yellows[fk];
        if (yellows[fk] >= 2) {
            vermelho = true;
        } else {
            ++st.yellows;
            cards.push_back({minute(), static_cast<uint8_t>(t), 0});
        }
    }
    if (vermelho) {
        ++st.reds;
        cards.push_back({minute(), static_cast<uint8_t>(t), 1});
        on_pitch[fk] = false;
        x[fk] = 0.0f;
        y[fk] = -35.0f;
        vx[fk] = vy[fk] = 0.0f;
        target_x[fk] = x[fk];
        target_y[fk] = y[fk];
    }
    credit_carry();
    const float ds = dir_of(s);
    if (ds * x[vk] > 36.0f && std::fabs(y[vk]) < 20.16f) {
        penalty(s);
        return;
    }
    const int batedor = designated_or_best(s, tactics[static_cast<size_t>(s)].free_kick_taker, fin);
    bola_parada(s, limita(x[vk], -52.0f, 52.0f), limita(y[vk], -33.5f, 33.5f), batedor, 4.0f);
    ++restarts;
    const float gx = 52.5f * ds - x[vk];
    direct_free_kick =
        std::sqrt(gx * gx + y[vk] * y[vk]) < params[DistanciaDaFaltaDireta] && std::fabs(y[vk]) < 24.0f;
}

// The ball still at (px, py) for side a's restart, taken by `batedor` once `pausa`
// seconds have run; any pending direct free kick is dropped.
void Match::bola_parada(int a, float px, float py, int batedor, float pausa) {
    bx = px;
    by = py;
    bz = bvx = bvy = bvz = 0.0f;
    flight = 0;
    ball_state = EstadoDaBola::Parada;
    kicker = -1;
    restart_side = a;
    poss_side = a;
    restart_taker = batedor;
    restart_pause = pausa;
    direct_free_kick = false;
}

void Match::corner(int a) {
    ++stats[static_cast<size_t>(a)].corners;
    const Tactics& t = tactics[static_cast<size_t>(a)];
    const int batedor = designated_or_best(a, t.corner_taker, pas);
    credit_carry();
    const float lado_y = by >= 0.0f ? 33.5f : -33.5f;
    bola_parada(a, 52.0f * dir_of(a), lado_y, batedor, 4.0f);
    ++restarts;
}

void Match::goal_kick(int a) {
    const float u = rng.uniforme();
    const int gk = 11 * a;
    const size_t k = static_cast<size_t>(gk);
    const float px = -44.5f * dir_of(a);
    const float py = 12.0f * u - 6.0f;
    // A keeper sent off stays parked; the countdown hands the kick to a team-mate.
    if (on_pitch[k]) {
        x[k] = px;
        y[k] = py;
        vx[k] = vy[k] = 0.0f;
    }
    credit_carry();
    bola_parada(a, px, limita(py, -33.5f, 33.5f), gk, 5.0f);
    ++restarts;
}

void Match::free_kick(int a, float px, float py) {
    credit_carry();
    bola_parada(a, limita(px, -52.0f, 52.0f), limita(py, -33.5f, 33.5f), nearest_outfield_to(a, px, py), 3.0f);
    ++restarts;
}

void Match::kick_off(int a) {
    credit_carry();
    for (int i = 0; i < 22; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!on_pitch[k]) continue;
        const int s = side_of(i);
        const Tactics& t = tactics[static_cast<size_t>(s)];
        const Ponto p = ancora_no_campo(sim::anchor_of(t, i % 11), s, t.width, -0.12f, 0.68f);
        x[k] = p.x;
        y[k] = p.y;
        vx[k] = vy[k] = 0.0f;
        target_x[k] = p.x;
        target_y[k] = p.y;
    }
    const int nove = 11 * a + 9;
    const bool nove_em_campo = on_pitch[static_cast<size_t>(nove)];
    if (nove_em_campo) {
        x[static_cast<size_t>(nove)] = -0.6f * dir_of(a);
        y[static_cast<size_t>(nove)] = 0.0f;
    }
    bola_parada(a, 0.0f, 0.0f, nove_em_campo ? nove : nearest_outfield_to(a, 0.0f, 0.0f), 3.0f);
}

void Match::restart_countdown() {
    restart_pause -= dt;
    if (restart_pause > 0.0f) return;
    const size_t tk = static_cast<size_t>(restart_taker);
    if (!on_pitch[tk]) {
        restart_taker = nearest_outfield_to(restart_side, bx, by);
        return;
    }
    const float dx = x[tk] - bx, dy = y[tk] - by;
    if (std::sqrt(dx * dx + dy * dy) >= 1.5f) {
        if (restart_pause >= -8.0f) return;
        x[tk] = bx;
        y[tk] = by;
        vx[tk] = vy[tk] = 0.0f;
    }
    change_possession(restart_taker);
    if (direct_free_kick) {
        direct_free_kick = false;
        shoot(restart_taker, 0.0f, 1.0f - energy[tk], params[BloqueioDaBarreira]);
    }
}

}  // namespace sim
