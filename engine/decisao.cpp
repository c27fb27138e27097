// The ball carrier's choice: every option scored as expected gain against the cost of
// losing the ball, then one drawn with a temperature set by his decision-making and pressure.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "career/core/numeros.h"
#include "engine/clones.h"
#include "engine/exponencial.h"
#include "engine/limita.h"
#include "engine/oito.h"
#include "engine/partida.h"

namespace sim {

// The tuning values by their names (engine/sim.h).
using enum Ajuste;

namespace {
// The same as limita when lo <= hi, as a min then a max: whole lanes at once.
inline float entre(float v, float lo, float hi) {
    const float t = hi < v ? hi : v;
    return lo > t ? lo : t;
}
// The same for one value, with the min and max instructions themselves: the compiler turns
// the comparisons above into branches, and a pass's chance, for one, lands on its floor about
// a third of the time in no pattern.
inline float entre1(float v, float lo, float hi) {
#if defined(__SSE__)
    const __m128 t = _mm_min_ss(_mm_set_ss(hi), _mm_set_ss(v));  // hi < v ? hi : v
    return _mm_cvtss_f32(_mm_max_ss(_mm_set_ss(lo), t));         // lo > t ? lo : t
#else
    return entre(v, lo, hi);
#endif
}
constexpr float GRAUS = 0.017453292f;
constexpr float INF = std::numeric_limits<float>::infinity();
constexpr float MAIOR = std::numeric_limits<float>::max();

// The smallest of 16 lanes, pairwise: the same as taking them in order, as no lane is NaN
// or -0.
inline float menor_de_16(const std::array<float, 16>& f) {
    Oito a, b;
    std::memcpy(&a, f.data(), sizeof a);
    std::memcpy(&b, f.data() + 8, sizeof b);
    const Oito menores = b < a ? b : a;
    return menor_das_oito(menores);
}

// A position's value to the carrier's side: how far it has come towards the goal at G, and
// how close it is to it. The exp is taken apart so that lanes share the rest.
struct Valor {
    float G, avanco, peso_perto, alcance_perto;
    float distancia(float px, float py) const {
        const float hx = px - G;
        return std::sqrt(hx * hx + py * py);
    }
    float avanco_de(float dg) const { return (1.0f - dg / 105.0f) * avanco; }
    float expoente(float dg) const { return -dg / alcance_perto; }
    float de(float px, float py) const {
        const float dg = distancia(px, py);
        return avanco_de(dg) + std::exp(expoente(dg)) * peso_perto;
    }
};

// The cost of losing the ball at a position, from its closeness to his own goal at -G.
struct Custo {
    float G, fator, custo_base, custo_perto_do_gol, peso_perto, alcance_perto;
    float expoente(float px, float py) const {
        const float hx = px + G;
        return -std::sqrt(hx * hx + py * py) / alcance_perto;
    }
    // perto = exp(expoente)
    float com(float perto) const { return fator * (custo_base + custo_perto_do_gol * peso_perto * perto); }
    float de(float px, float py) const { return com(std::exp(expoente(px, py))); }
};

// How soon a player at (x, y) running at (vx, vy), with his running speed, reaches (px, py).
inline float alcance(float px, float py, float x, float y, float vx, float vy, float rapidez) {
    const float dx = px - x, dy = py - y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    const float lead_ = 0.4f * (vx * dx + vy * dy) / dist;
    const float lead = dist > 0.1f ? lead_ : 0.0f;
    const float t = (dist - lead) / rapidez;
    return 0.0f < t ? t : 0.0f;
}

// The carrier's opponents, one per lane (16 lanes, those off the pitch or spare with ativo 0).
// Every lane does the scalar arithmetic; a smallest over lanes does not depend on the order.
struct Oponentes {
    alignas(32) std::array<float, 16> x, y, vx, vy, rapidez, marcacao, ativo;
};

// The opponents nearest the carrier at (cx, cy): the smallest squared distance weighed by
// marking, and the smallest distance with the lanes at it (none when nobody is on the pitch).
QV_CLONADA_PARA_AVX2 uint32_t mais_perto(const Oponentes& o, float cx, float cy, float peso_da_marcacao,
                                         float& menor_e, float& menor_d) {
    alignas(32) std::array<float, 16> e, dist;
    for (size_t k = 0; k < 16; ++k) {
        const float f = 1.0f + (o.marcacao[k] - 78.0f) / 100.0f * peso_da_marcacao;
        const float ff = f * f;
        const float f2 = ff < 0.25f ? 0.25f : ff;
        const float dx = o.x[k] - cx, dy = o.y[k] - cy;
        const float d2 = dx * dx + dy * dy;
        const float ek = d2 / f2;
        const float dk = std::sqrt(d2);
        e[k] = o.ativo[k] != 0.0f ? ek : INF;
        dist[k] = o.ativo[k] != 0.0f ? dk : INF;
    }
    menor_e = menor_de_16(e);
    menor_d = menor_de_16(dist);
    uint32_t bits = 0;
    for (size_t k = 0; k < 16; ++k) bits |= ((o.ativo[k] != 0.0f) & (dist[k] == menor_d)) ? 1u << k : 0u;
    return bits;
}

// The soonest an opponent reaches (px, py).
QV_CLONADA_PARA_AVX2 float menor_alcance(const Oponentes& o, float px, float py) {
    alignas(32) std::array<float, 16> t;
    for (size_t k = 0; k < 16; ++k) {
        const float tk = alcance(px, py, o.x[k], o.y[k], o.vx[k], o.vy[k], o.rapidez[k]);
        t[k] = o.ativo[k] != 0.0f ? tk : INF;
    }
    return menor_de_16(t);
}

// The passes to feet, one per lane of 16 players from the pointers on: the team-mates in
// range, in order, and for each the exp arguments of the chance of the pass and of the
// target's value and cost, and the rest of its value. The chance comes from the smallest
// margin by which an opponent reaches the ball's path before the ball.
struct Passes {
    int n = 0;
    std::array<uint8_t, 16> lane;  // of the first n, in order
    alignas(32) std::array<float, 16> avanco, expo_valor, expo_custo;  // by lane
    alignas(32) std::array<float, 16> expo_chance;                     // of the first n
};
struct DadosDoPasse {
    float cx, cy, alcance, v_passe, atrito, v_min, v_max, escala_da_chance;
    float a_passe, a_pressao;  // the passer's and the pressure's terms of the chance
    // The bounds of where along the path an opponent meets it, as data rather than constants:
    // the compiler then keeps that clamp a min and a max and does not fold it into what follows.
    float q_min, q_max;
    Valor valor;
    Custo custo;
};

// The smallest margin of each of the first N passes (lanes past the passes are harmless),
// over the opponents on the pitch in order as before: one pass a lane, so that no lane waits
// for a sum over the others. The test for a man sent off is a branch play hardly ever takes.
template <size_t N>
inline void folgas(const Oponentes& o, float cx, float cy, float q_min, float q_max, const float* lx,
                   const float* ly, const float* l2_min, const float* L, const float* v, float* m) {
    for (size_t i = 0; i < N; ++i) m[i] = MAIOR;
#pragma GCC unroll 11
    for (size_t k = 0; k < 11; ++k) {
        if (o.ativo[k] == 0.0f) continue;
        const float ox = o.x[k], oy = o.y[k], rapidez = o.rapidez[k];
        const float kx = ox - cx, ky = oy - cy;
        for (size_t i = 0; i < N; ++i) {
            const float q = entre((kx * lx[i] + ky * ly[i]) / l2_min[i], q_min, q_max);
            const float Qx = cx + q * lx[i], Qy = cy + q * ly[i];
            const float ex = ox - Qx, ey = oy - Qy;
            const float chega = (std::sqrt(ex * ex + ey * ey) - 0.8f) / rapidez;
            const float folga = (0.0f < chega ? chega : 0.0f) - L[i] * q / v[i];
            m[i] = folga < m[i] ? folga : m[i];
        }
    }
}

QV_CLONADA_PARA_AVX2 void passes_a_pe(const float* __restrict x, const float* __restrict y, const float* __restrict vx,
                                      const float* __restrict vy, const uint8_t* __restrict em_campo,
                                      uint32_t candidatos, const DadosDoPasse& d, const Oponentes& o,
                                      Passes& __restrict r) {
    const float cx = d.cx, cy = d.cy, alcance_max = d.alcance;
    const float v_passe = d.v_passe, atrito = d.atrito, v_min = d.v_min, v_max = d.v_max;
    const Valor valor = d.valor;
    const Custo custo = d.custo;
    alignas(32) std::array<float, 16> dist, lx, ly, l2, L, v;
    for (size_t k = 0; k < 16; ++k) {
        const float dx = x[k] - cx, dy = y[k] - cy;
        dist[k] = std::sqrt(dx * dx + dy * dy);
        const float tau = entre(dist[k] / 15.0f, 0.2f, 0.9f);
        const float Tx = entre(x[k] + vx[k] * tau, -51.5f, 51.5f);
        const float Ty = entre(y[k] + vy[k] * tau, -33.0f, 33.0f);
        lx[k] = Tx - cx;
        ly[k] = Ty - cy;
        l2[k] = lx[k] * lx[k] + ly[k] * ly[k];
        const float raiz = std::sqrt(l2[k]);
        L[k] = 1.0f < raiz ? raiz : 1.0f;
        v[k] = limita(v_passe + atrito * L[k], v_min, v_max);
        const float dg = valor.distancia(Tx, Ty);
        r.avanco[k] = valor.avanco_de(dg);
        r.expo_valor[k] = valor.expoente(dg);
        r.expo_custo[k] = custo.expoente(Tx, Ty);
    }
    uint32_t bits = 0;
    for (size_t k = 0; k < 16; ++k) {
        bits |= ((em_campo[k] != 0) & !(dist[k] < 2.0f) & !(dist[k] > alcance_max)) ? 1u << k : 0u;
    }
    // The passes side by side; the lanes past them a harmless pass of length 1.
    alignas(32) std::array<float, 16> plx{}, ply{}, pl2{}, pL, pv, m;
    pl2.fill(1.0f);
    pL.fill(1.0f);
    pv.fill(1.0f);
    int n = 0;
    for (uint32_t b = bits & candidatos; b != 0; b &= b - 1) {
        const size_t k = static_cast<size_t>(std::countr_zero(b));
        const size_t i = static_cast<size_t>(n++);
        r.lane[i] = static_cast<uint8_t>(k);
        plx[i] = lx[k];
        ply[i] = ly[k];
        pl2[i] = l2[k] < 1.0f ? 1.0f : l2[k];
        pL[i] = L[k];
        pv[i] = v[k];
    }
    r.n = n;
    if (n == 0) return;
    if (n <= 8) {
        folgas<8>(o, cx, cy, d.q_min, d.q_max, plx.data(), ply.data(), pl2.data(), pL.data(), pv.data(), m.data());
    } else {
        folgas<16>(o, cx, cy, d.q_min, d.q_max, plx.data(), ply.data(), pl2.data(), pL.data(), pv.data(), m.data());
    }
    for (size_t i = 0; i < 16; ++i) r.expo_chance[i] = -(m[i] + d.a_passe - d.a_pressao) / d.escala_da_chance;
}
}  // namespace

// One decision's shared values: the carrier, where he stands, his opponents and what a
// position is worth to his side.
struct Match::Portador {
    int c;
    size_t ck;
    int s, o;        // his side, the other
    float d, G;      // his side's direction and the goal it attacks
    float cx, cy;    // where he stands
    bool goleiro;
    Oponentes oponentes;
    uint32_t mais_perto_bits;  // the nearest opponents, a bit a lane
    float menor_d;             // the nearest one's distance
    bool ha_oponente;
    float peso_perto, alcance_perto;
    Valor valor;
    Custo custo;
    float S2;      // the second-last defender, in d × x terms
    float v_bola;  // the value of where the ball is
};

// The carrier's options, in stages that each add theirs to the list in this order.
Match::OpcoesDoPortador Match::opcoes_do_portador() const {
    OpcoesDoPortador op;
    Portador portador;
    oponentes_do_portador(portador);
    situacao_do_portador(portador, op);
    passes_do_portador(portador, op);
    enfiadas_do_portador(portador, op);
    chute_do_portador(portador, op);
    drible_do_portador(portador, op);
    // Clear it from near his own goal; or hold it.
    auto& lista = op.lista;
    int& n = op.n;
    const float P = op.P, d = portador.d, cx = portador.cx;
    if (!portador.goleiro && d * cx < -17.5f) lista[static_cast<size_t>(n++)] = {0.3f * P + 0.1f, Acao::Afastar, -1};
    lista[static_cast<size_t>(n++)] = {
        params[NotaDeSegurar] - params[SegurarPorPressao] * P - params[SegurarPorSegundo] * (clock - carrier_since),
        Acao::Segurar, -1};
    return op;
}

// Who has the ball and the opponents he faces, a lane each.
void Match::oponentes_do_portador(Portador& portador) const {
    portador.c = carrier;
    portador.ck = static_cast<size_t>(portador.c);
    portador.s = side_of(portador.c);
    portador.o = 1 - portador.s;
    portador.d = dir_of(portador.s);
    portador.G = 52.5f * portador.d;
    portador.cx = x[portador.ck];
    portador.cy = y[portador.ck];
    portador.goleiro = role(portador.c) == Papel::Goleiro;
    const int o = portador.o;
    Oponentes& oponentes = portador.oponentes;
    for (size_t k = 11; k < 16; ++k) {
        oponentes.x[k] = oponentes.y[k] = oponentes.vx[k] = oponentes.vy[k] = oponentes.marcacao[k] = 0.0f;
        oponentes.rapidez[k] = 1.0f;
        oponentes.ativo[k] = 0.0f;
    }
    for (size_t k = 0; k < 11; ++k) {
        const size_t kk = static_cast<size_t>(11 * o) + k;
        oponentes.x[k] = x[kk];
        oponentes.y[k] = y[kk];
        oponentes.vx[k] = vx[kk];
        oponentes.vy[k] = vy[kk];
        oponentes.rapidez[k] = rapidez(kk);
        oponentes.marcacao[k] = attrs[kk].def;
        oponentes.ativo[k] = static_cast<float>(on_pitch[kk]);
    }
}

// His pressure and tiredness, what a position is worth and what losing the ball costs,
// and which team-mates stand offside.
void Match::situacao_do_portador(Portador& portador, OpcoesDoPortador& op) const {
    const size_t ck = portador.ck;
    const int s = portador.s, o = portador.o;
    const float d = portador.d, G = portador.G, cx = portador.cx, cy = portador.cy;
    // Pressure from the nearest opponent, weighted by his marking; the dribble goes away
    // from the nearest (the first of equals).
    float menor_e, menor_d;
    const uint32_t mais_perto_bits =
        mais_perto(portador.oponentes, cx, cy, params[MarcacaoNaPressao], menor_e, menor_d);
    const bool ha_oponente = mais_perto_bits != 0;
    const float P = ha_oponente ? entre1(1.0f - std::sqrt(menor_e) / 6.0f, 0.0f, 1.0f) : 0.0f;
    const float cansaco = 1.0f - energy[ck];
    const float Uc = urgency(o);
    const float avanco = std::max(0.0f, (Uc * params[UrgenciaNoAvanco] + 1.0f) * params[PesoDoAvanco]);
    const float peso_perto = params[PesoPertoDoGol], alcance_perto = params[AlcancePertoDoGol];
    const Valor valor{G, avanco, peso_perto, alcance_perto};
    const Custo custo{G, 1.0f - params[UrgenciaNoCustoDaPerda] * Uc, params[CustoDaPerda],
                      params[CustoDaPerdaPertoDoGol], peso_perto, alcance_perto};
    const float S2 = second_last(o, d) * d;  // in d × x terms
    {
        // Sixteen lanes from player 8 × s at once, side s's eleven from lane 3 × s.
        const float linha = S2 + 0.5f, bola = d * bx;
        const float* xs = x.data() + 8 * s;
        std::array<bool, 16> impedidos;
        for (size_t k = 0; k < 16; ++k) {
            const float v = d * xs[k];
            impedidos[k] = (v > linha) & (v > 0.0f) & (v > bola);
        }
        std::copy_n(impedidos.begin() + 3 * s, 11, op.impedido.begin());
    }
    portador.mais_perto_bits = mais_perto_bits;
    portador.menor_d = menor_d;
    portador.ha_oponente = ha_oponente;
    portador.peso_perto = peso_perto;
    portador.alcance_perto = alcance_perto;
    portador.valor = valor;
    portador.custo = custo;
    portador.S2 = S2;
    portador.v_bola = valor.de(bx, by);
    op.P = P;
    op.cansaco = cansaco;
}

// Passes to feet. Sixteen lanes from player 8 × s hold side s's eleven.
void Match::passes_do_portador(const Portador& portador, OpcoesDoPortador& op) const {
    const int c = portador.c, s = portador.s;
    const size_t ck = portador.ck;
    const float cx = portador.cx, cy = portador.cy, P = op.P;
    const float v_bola = portador.v_bola, peso_perto = portador.peso_perto;
    const Custo& custo = portador.custo;
    auto& lista = op.lista;
    int& n = op.n;
    const size_t de = static_cast<size_t>(8 * s);
    const uint32_t companheiros = (0x7FFu << (3 * s)) & ~(1u << (c - 8 * s));
    const DadosDoPasse dados{cx,
                             cy,
                             portador.goleiro ? 70.0f : 45.0f,
                             params[VelocidadeDoPasse],
                             params[AtritoDaBola],
                             params[VelocidadeMinimaDoPasse],
                             params[VelocidadeMaximaDoPasse],
                             params[EscalaDaChanceDoPasse],
                             0.35f * (pas[ck] - 70.0f) / 100.0f,
                             0.3f * P,
                             0.05f,
                             1.0f,
                             portador.valor,
                             custo};
    Passes passes;
    passes_a_pe(x.data() + de, y.data() + de, vx.data() + de, vy.data() + de, em_campo() + de, companheiros, dados,
                portador.oponentes, passes);
    // The exps eight at a time, only for the halves that hold a pass.
    alignas(32) std::array<float, 16> e_chance, e_valor, e_custo;
    uint32_t metades = 0;
    for (size_t i = 0; i < static_cast<size_t>(passes.n); ++i) metades |= 1u << (passes.lane[i] / 8);
    for (size_t h = 0; h < 2; ++h) {
        if (static_cast<size_t>(passes.n) > 8 * h) exp_de_oito(passes.expo_chance.data() + 8 * h, e_chance.data() + 8 * h);
        if (metades >> h & 1u) {
            exp_de_oito(passes.expo_valor.data() + 8 * h, e_valor.data() + 8 * h);
            exp_de_oito(passes.expo_custo.data() + 8 * h, e_custo.data() + 8 * h);
        }
    }
    for (size_t i = 0; i < static_cast<size_t>(passes.n); ++i) {
        const size_t k = passes.lane[i];
        const int j = 8 * s + static_cast<int>(k);
        const float p = entre1(1.0f / (1.0f + e_chance[i]), 0.02f, 0.98f);
        const float V = passes.avanco[k] + e_valor[k] * peso_perto;
        float nota = (params[BonusDoPasse] + V - v_bola) * p - (1.0f - p) * custo.com(e_custo[k]);
        if (op.impedido[static_cast<size_t>(j - 11 * s)]) nota = 0.02f * nota - 0.1f;
        lista[static_cast<size_t>(n++)] = {nota, Acao::Passe, j};
    }
}

// Through balls into the space behind the line.
void Match::enfiadas_do_portador(const Portador& portador, OpcoesDoPortador& op) const {
    const int c = portador.c, s = portador.s;
    const size_t ck = portador.ck;
    const float d = portador.d, cx = portador.cx, cy = portador.cy, S2 = portador.S2;
    const float P = op.P, v_bola = portador.v_bola;
    const Valor& valor = portador.valor;
    const Custo& custo = portador.custo;
    auto& lista = op.lista;
    int& n = op.n;
    const float espaco = 52.5f - S2;
    const float corrida = std::min(20.0f, 0.6f * espaco);
    op.corrida = corrida;
    if (espaco > 24.0f) {
        // The team-mates who may run onto one, a bit a slot, without a branch a player.
        const Tactics& t = tactics[static_cast<size_t>(s)];
        uint32_t corredores = 0;
        for (size_t k = 0; k < 11; ++k) {
            const size_t jk = static_cast<size_t>(11 * s) + k;
            const bool pode = on_pitch[jk] & (t.papel(k) != Papel::Goleiro) &
                              !(std::fabs(S2 * d - x[jk]) > 14.0f) & !op.impedido[k];
            corredores |= pode ? 1u << k : 0u;
        }
        corredores &= ~(1u << (c - 11 * s));
        for (; corredores != 0; corredores &= corredores - 1) {
            const int j = 11 * s + std::countr_zero(corredores);
            const size_t jk = static_cast<size_t>(j);
            const float Rx = entre1(x[jk] + corrida * d, -49.5f, 49.5f);
            const float Ry = entre1(y[jk] + 0.5f * vy[jk], -31.0f, 31.0f);
            const float lx = Rx - cx, ly = Ry - cy;
            const float L = std::max(3.0f, std::sqrt(lx * lx + ly * ly));
            if (L > 55.0f) continue;
            const float v = limita(params[VelocidadeDaEnfiada] + params[AtritoDaBola] * L,
                                   params[VelocidadeMinimaDoPasse], params[VelocidadeMaximaDoPasse]);
            const float proprio = std::max(
                L / v, alcance(Rx, Ry, x[jk], y[jk], vx[jk], vy[jk], rapidez(jk)));
            const float adversario = menor_alcance(portador.oponentes, Rx, Ry);
            const float p = entre1(
                1.0f / (1.0f + std::exp(-((adversario - proprio) + 0.4f * (pas[ck] - 70.0f) / 100.0f - 0.4f * P) / 0.45f)),
                0.02f, 0.95f);
            const float nota =
                (params[BonusDaEnfiada] + valor.de(Rx, Ry) - v_bola) * p - (1.0f - p) * custo.de(Rx, Ry);
            lista[static_cast<size_t>(n++)] = {nota, Acao::Enfiada, j};
        }
    }
}

// A shot, for an outfield player within range whose chance is worth one.
void Match::chute_do_portador(const Portador& portador, OpcoesDoPortador& op) const {
    const int s = portador.s, o = portador.o;
    const float d = portador.d, G = portador.G, P = op.P;
    const float peso_perto = portador.peso_perto, alcance_perto = portador.alcance_perto;
    auto& lista = op.lista;
    int& n = op.n;
    const float gdx = G - bx;
    const float dgol = std::sqrt(gdx * gdx + by * by);
    if (!portador.goleiro && dgol < params[DistanciaMaximaDoChute]) {
        const float Aang = entre1(1.0f - std::fabs(by) / (dgol + 4.0f), 0.2f, 1.0f);
        const float seg2 = std::max(gdx * gdx + by * by, 0.01f);
        int na_frente = 0;
        const Tactics& t = tactics[static_cast<size_t>(o)];
        for (size_t k = 0; k < 11; ++k) {
            const size_t kk = static_cast<size_t>(11 * o) + k;
            if (!on_pitch[kk] || t.papel(k) == Papel::Goleiro) continue;
            if (!(d * (x[kk] - bx) > 0.5f)) continue;
            const float kx = x[kk] - bx, ky = y[kk] - by;
            if (!(std::sqrt(kx * kx + ky * ky) < dgol)) continue;
            const float q = entre1((kx * gdx + ky * (0.0f - by)) / seg2, 0.0f, 1.0f);
            const float ex = kx - q * gdx, ey = ky - q * (0.0f - by);
            if (std::sqrt(ex * ex + ey * ey) < 1.2f + 0.09f * dgol) ++na_frente;
        }
        float xg = std::exp(-dgol / params[AlcanceDoGolEsperado]) * params[GolEsperadoNaBoca] * std::pow(Aang, 1.2f) *
                   (1.0f - 0.4f * P) * potencia_inteira(0.6f, na_frente);
        if (s == 0) xg *= params[GolEsperadoEmCasa];
        xg = entre1(xg, 0.005f, 0.85f);
        if (xg > params[GolEsperadoMinimo]) {
            lista[static_cast<size_t>(n++)] = {
                xg * params[NotaPorGolEsperado] - std::exp(-dgol / alcance_perto) * peso_perto * params[CustoDoChute],
                Acao::Chutar, -1};
        }
    }
}

// Dribble away from the nearest opponent, towards goal; its target is kept for carrying it out.
void Match::drible_do_portador(const Portador& portador, OpcoesDoPortador& op) const {
    const size_t ck = portador.ck;
    const int o = portador.o;
    const float d = portador.d, cx = portador.cx, cy = portador.cy;
    const bool ha_oponente = portador.ha_oponente;
    const Valor& valor = portador.valor;
    const Custo& custo = portador.custo;
    auto& lista = op.lista;
    int& n = op.n;
    float Dx = d, Dy = 0.0f;
    const int prox = ha_oponente ? 11 * o + std::countr_zero(portador.mais_perto_bits) : -1;
    const float dprox = ha_oponente ? portador.menor_d : MAIOR;
    if (prox >= 0) {
        const size_t kk = static_cast<size_t>(prox);
        const float ax = cx - x[kk], ay = cy - y[kk];
        const float la = std::max(std::sqrt(ax * ax + ay * ay), 0.1f);
        const float wx = d + 0.8f * (ax / la), wy = 0.0f + 0.8f * (ay / la);
        const float lw = std::max(std::sqrt(wx * wx + wy * wy), 0.1f);
        Dx = wx / lw;
        Dy = wy / lw;
    }
    const float Tdx = entre1(cx + 6.0f * Dx, -51.5f, 51.5f);
    const float Tdy = entre1(cy + 6.0f * Dy, -33.0f, 33.0f);
    if (!portador.goleiro) {
        const float def_k = prox >= 0 ? def[static_cast<size_t>(prox)] : 50.0f;
        const float p = entre1(1.0f / (1.0f + std::exp(-((dprox - 2.0f) / 5.0f + (dri[ck] - def_k) / 28.0f))), 0.05f, 0.97f);
        const float nota =
            (valor.de(Tdx, Tdy) - valor.de(cx, cy) + params[BonusDoDrible]) * p - custo.de(bx, by) * (1.0f - p);
        lista[static_cast<size_t>(n++)] = {nota, Acao::Driblar, -1};
    }
    op.Tdx = Tdx;
    op.Tdy = Tdy;
}

// The carrier draws one of his options and carries it out; his next decision comes later.
void Match::decide() {
    ++decisions;
    const OpcoesDoPortador op = opcoes_do_portador();
    const Opcao escolha = sorteia_opcao(op);
    const size_t ck = static_cast<size_t>(carrier);
    const float d = dir_of(side_of(carrier));
    const float cx = x[ck], cy = y[ck];
    switch (escolha.acao) {
        case Acao::Segurar:
            target_x[ck] = entre1(cx + 1.5f * d, -51.5f, 51.5f);
            target_y[ck] = cy;
            break;
        case Acao::Driblar:
            target_x[ck] = op.Tdx;
            target_y[ck] = op.Tdy;
            break;
        case Acao::Passe:
        case Acao::Enfiada: passa(op, escolha); break;
        case Acao::Chutar: shoot(carrier, op.P, op.cansaco, 0.0f); break;
        case Acao::Afastar: afasta(); break;
    }
    next_decision = clock + params[IntervaloDeDecisao];
}

// One option drawn with weights exp(score / temperature), the temperature higher the worse
// the carrier decides and the more he is pressed; one uniform draw.
Match::Opcao Match::sorteia_opcao(const OpcoesDoPortador& op) {
    const auto& lista = op.lista;
    const int n = op.n;
    const float P = op.P;
    const size_t ck = static_cast<size_t>(carrier);
    float smax = lista[0].nota, smin = lista[0].nota;
    for (int i = 1; i < n; ++i) {
        smax = std::max(smax, lista[static_cast<size_t>(i)].nota);
        smin = std::min(smin, lista[static_cast<size_t>(i)].nota);
    }
    const float theta =
        (0.03f * P + params[TemperaturaPorDecisaoFraca] * (1.0f - dec[ck] / 100.0f) + params[TemperaturaBase]) *
        std::max(0.02f, smax - smin);
    alignas(32) std::array<float, 32> peso;  // the first n
    for (int i = 0; i < n; ++i) peso[static_cast<size_t>(i)] = std::max(-12.0f, (lista[static_cast<size_t>(i)].nota - smax) / theta);
    for (int i = n; i % 8 != 0; ++i) peso[static_cast<size_t>(i)] = 0.0f;
    for (int i = 0; i < n; i += 8) exp_de_oito(peso.data() + i, peso.data() + i);
    float soma = 0.0f;
    for (int i = 0; i < n; ++i) soma += peso[static_cast<size_t>(i)];
    float r = rng.uniforme() * soma;
    Opcao escolha = lista[static_cast<size_t>(n - 1)];
    for (int i = 0; i < n; ++i) {
        r -= peso[static_cast<size_t>(i)];
        if (!(r > 0.0f)) {
            escolha = lista[static_cast<size_t>(i)];
            break;
        }
    }
    return escolha;
}

// A pass to feet or a through ball to `escolha.alvo`, with an error in its direction and speed.
void Match::passa(const OpcoesDoPortador& op, const Opcao& escolha) {
    const float P = op.P, cansaco = op.cansaco, corrida = op.corrida;
    const int c = carrier;
    const size_t ck = static_cast<size_t>(c);
    const int s = side_of(c);
    const float d = dir_of(s);
    const float cx = x[ck], cy = y[ck];
    credit_carry();
    const int j = escolha.alvo;
    const size_t jk = static_cast<size_t>(j);
    const bool enfiada = escolha.acao == Acao::Enfiada;
    float Tx, Ty;
    if (enfiada) {
        Tx = entre1(x[jk] + corrida * d, -49.5f, 49.5f);
        Ty = entre1(y[jk] + 0.5f * vy[jk], -31.0f, 31.0f);
    } else {
        const float dx = x[jk] - cx, dy = y[jk] - cy;
        const float tau = entre1(std::sqrt(dx * dx + dy * dy) / 15.0f, 0.2f, 0.9f);
        Tx = entre1(x[jk] + vx[jk] * tau, -51.5f, 51.5f);
        Ty = entre1(y[jk] + vy[jk] * tau, -33.0f, 33.0f);
    }
    const bool fora_de_jogo = op.impedido[static_cast<size_t>(j % 11)];
    const float lx = Tx - cx, ly = Ty - cy;
    const float comprimento = std::sqrt(lx * lx + ly * ly);
    const float L = std::max(enfiada ? 3.0f : 1.0f, comprimento);
    const float base = (params[DesvioPorPasseFraco] * (1.0f - pas[ck] / 100.0f) + params[DesvioDoPasse]) *
                       (1.0f + 0.4f * cansaco) * (1.0f + 0.5f * P);
    const float sigma = enfiada ? base + 2.0f : base + (L > 30.0f ? 1.5f : 0.0f);
    const float N1 = rng.normal();
    const float N2 = rng.normal();
    const float angulo = std::atan2(ly, lx) + N1 * sigma * GRAUS;
    const float v_min = params[VelocidadeMinimaDoPasse], v_max = params[VelocidadeMaximaDoPasse];
    const float rapidez = enfiada ? limita(params[VelocidadeDaEnfiada] + params[AtritoDaBola] * L, v_min, v_max) *
                                        (1.0f + 0.06f * N2)
                                  : limita(params[VelocidadeDoPasse] + params[AtritoDaBola] * L, v_min, v_max) *
                                        (1.0f + 0.08f * N2);
    lanca_a_bola(rapidez, angulo, (!enfiada && L > 26.0f) ? 4.9f * L / rapidez : 0.0f, 1, j, fora_de_jogo);
    TeamStats& st = stats[static_cast<size_t>(s)];
    ++st.passes;
    st.pass_progress += d * (Tx - cx);
    target_x[jk] = Tx;
    target_y[jk] = Ty;
    intensity[jk] = 1.0f;
}

// A clearance upfield, high and to nobody.
void Match::afasta() {
    const int c = carrier;
    const size_t ck = static_cast<size_t>(c);
    const int s = side_of(c);
    const float d = dir_of(s);
    const float cx = x[ck], cy = y[ck];
    credit_carry();
    const float u1 = rng.uniforme();
    const float u2 = rng.uniforme();
    const float alvo_x = entre1(cx + d * (25.0f + 15.0f * u1), -50.5f, 50.5f);
    const float alvo_y = 40.0f * u2 - 20.0f;
    const float lx = alvo_x - cx, ly = alvo_y - cy;
    const float L = std::max(5.0f, std::sqrt(lx * lx + ly * ly));
    const float angulo = std::atan2(ly, lx) + rng.normal() * 8.0f * GRAUS;
    const float rapidez = 20.0f + 6.0f * fis[ck] / 100.0f;
    lanca_a_bola(rapidez, angulo, 4.9f * L / rapidez, 0, -1, false);
}

// The carrier's kick: the ball leaves him in flight at `rapidez` along `angulo`, rising at
// `subida`, for `recebedor` (-1: nobody), his side keeping possession until it is won.
void Match::lanca_a_bola(float rapidez, float angulo, float subida, uint8_t voo, int recebedor, bool impedido) {
    bvx = rapidez * std::cos(angulo);
    bvy = rapidez * std::sin(angulo);
    bvz = subida;
    bz = 0.0f;
    flight = voo;
    ball_state = EstadoDaBola::EmVoo;
    kicker = carrier;
    receiver = recebedor;
    offside_pass = impedido;
    kick_from_x = bx;
    kick_from_y = by;
    poss_side = side_of(carrier);
}

}  // namespace sim
