// The ball carrier's choice: every option scored as expected gain against the cost of
// losing the ball, then one drawn with a temperature set by his decision-making and pressure.
#include <algorithm>
#include <cmath>
#include <limits>

#include "career/core/numeros.h"
#include "engine/partida.h"

namespace sim {

namespace {
float limita(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float GRAUS = 0.017453292f;

enum class Acao : uint8_t { Segurar, Driblar, Chutar, Afastar, Passe, Enfiada };

struct Candidato {
    float nota = 0.0f;
    Acao acao = Acao::Segurar;
    int alvo = -1;
};
}  // namespace

void Match::decide() {
    ++decisions;
    const int c = carrier;
    const size_t ck = static_cast<size_t>(c);
    const int s = side_of(c);
    const int o = 1 - s;
    const float d = dir_of(s);
    const float G = 52.5f * d;
    const float cx = x[ck], cy = y[ck];
    const bool goleiro = role(c) == 0;

    // Pressure from the nearest opponent, weighted by his marking.
    float menor_e = std::numeric_limits<float>::infinity();
    bool ha_oponente = false;
    for (int k = 11 * o; k < 11 * o + 11; ++k) {
        const size_t kk = static_cast<size_t>(k);
        if (!on_pitch[kk]) continue;
        ha_oponente = true;
        const float f = 1.0f + (attrs[kk].def - 78.0f) / 100.0f * params[51];
        const float f2 = std::max(f * f, 0.25f);
        const float dx = x[kk] - cx, dy = y[kk] - cy;
        const float e = (dx * dx + dy * dy) / f2;
        if (e < menor_e) menor_e = e;
    }
    const float P = ha_oponente ? limita(1.0f - std::sqrt(menor_e) / 6.0f, 0.0f, 1.0f) : 0.0f;
    const float cansaco = 1.0f - energy[ck];
    const float Uc = urgency(o);
    const float avanco = std::max(0.0f, (Uc * params[57] + 1.0f) * params[15]);
    const float p13 = params[13], p14 = params[14];
    auto V = [&](float px, float py) {
        const float hx = px - G;
        const float dg = std::sqrt(hx * hx + py * py);
        return (1.0f - dg / 105.0f) * avanco + std::exp(-dg / p14) * p13;
    };
    const float fator_custo = 1.0f - params[56] * Uc;
    auto C = [&](float px, float py) {
        const float hx = px + G;
        const float dd = std::sqrt(hx * hx + py * py);
        return fator_custo * (params[22] + params[23] * p13 * std::exp(-dd / p14));
    };
    const float S2 = second_last(o, d) * d;  // in d × x terms
    auto impedido = [&](int j) {
        const float v = d * x[static_cast<size_t>(j)];
        return v > S2 + 0.5f && v > 0.0f && v > d * bx;
    };
    const float v_bola = V(bx, by);

    std::array<Candidato, 32> lista{};
    int n = 0;

    // Passes to feet.
    const float alcance = goleiro ? 70.0f : 45.0f;
    for (int j = 11 * s; j < 11 * s + 11; ++j) {
        const size_t jk = static_cast<size_t>(j);
        if (!on_pitch[jk] || j == c) continue;
        const float dx = x[jk] - cx, dy = y[jk] - cy;
        const float dist = std::sqrt(dx * dx + dy * dy);
        if (dist < 2.0f || dist > alcance) continue;
        const float tau = limita(dist / 15.0f, 0.2f, 0.9f);
        const float Tx = limita(x[jk] + vx[jk] * tau, -51.5f, 51.5f);
        const float Ty = limita(y[jk] + vy[jk] * tau, -33.0f, 33.0f);
        const float lx = Tx - cx, ly = Ty - cy;
        const float l2 = lx * lx + ly * ly;
        const float L = std::max(1.0f, std::sqrt(l2));
        const float v = limita(params[5] + params[50] * L, params[7], params[8]);
        float m = std::numeric_limits<float>::max();
        for (int k = 11 * o; k < 11 * o + 11; ++k) {
            const size_t kk = static_cast<size_t>(k);
            if (!on_pitch[kk]) continue;
            const float kx = x[kk] - cx, ky = y[kk] - cy;
            const float q = limita((kx * lx + ky * ly) / std::max(l2, 1.0f), 0.05f, 1.0f);
            const float Qx = cx + q * lx, Qy = cy + q * ly;
            const float ex = x[kk] - Qx, ey = y[kk] - Qy;
            const float folga = std::max(0.0f, (std::sqrt(ex * ex + ey * ey) - 0.8f) /
                                                   ((0.25f * energy[kk] + 0.75f) * top_speed[kk])) -
                                L * q / v;
            if (folga < m) m = folga;
        }
        const float p = limita(1.0f / (1.0f + std::exp(-(m + 0.35f * (pas[ck] - 70.0f) / 100.0f - 0.3f * P) / params[12])),
                               0.02f, 0.98f);
        float nota = (params[11] + V(Tx, Ty) - v_bola) * p - (1.0f - p) * C(Tx, Ty);
        if (impedido(j)) nota = 0.02f * nota - 0.1f;
        lista[static_cast<size_t>(n++)] = {nota, Acao::Passe, j};
    }

    // Through balls into the space behind the line.
    const float espaco = 52.5f - S2;
    const float corrida = std::min(20.0f, 0.6f * espaco);
    auto alcance_de = [&](size_t k, float px, float py) {
        const float dx = px - x[k], dy = py - y[k];
        const float dist = std::sqrt(dx * dx + dy * dy);
        const float lead = dist > 0.1f ? 0.4f * (vx[k] * dx + vy[k] * dy) / dist : 0.0f;
        return std::max(0.0f, (dist - lead) / ((0.25f * energy[k] + 0.75f) * top_speed[k]));
    };
    if (espaco > 24.0f) {
        for (int j = 11 * s; j < 11 * s + 11; ++j) {
            const size_t jk = static_cast<size_t>(j);
            if (!on_pitch[jk] || j == c || !outfield(j)) continue;
            if (std::fabs(S2 * d - x[jk]) > 14.0f || impedido(j)) continue;
            const float Rx = limita(x[jk] + corrida * d, -49.5f, 49.5f);
            const float Ry = limita(y[jk] + 0.5f * vy[jk], -31.0f, 31.0f);
            const float lx = Rx - cx, ly = Ry - cy;
            const float L = std::max(3.0f, std::sqrt(lx * lx + ly * ly));
            if (L > 55.0f) continue;
            const float v = limita(params[6] + params[50] * L, params[7], params[8]);
            const float proprio = std::max(L / v, alcance_de(jk, Rx, Ry));
            float adversario = std::numeric_limits<float>::infinity();
            for (int k = 11 * o; k < 11 * o + 11; ++k) {
                const size_t kk = static_cast<size_t>(k);
                if (!on_pitch[kk]) continue;
                adversario = std::min(adversario, alcance_de(kk, Rx, Ry));
            }
            const float p = limita(
                1.0f / (1.0f + std::exp(-((adversario - proprio) + 0.4f * (pas[ck] - 70.0f) / 100.0f - 0.4f * P) / 0.45f)),
                0.02f, 0.95f);
            const float nota = (params[45] + V(Rx, Ry) - v_bola) * p - (1.0f - p) * C(Rx, Ry);
            lista[static_cast<size_t>(n++)] = {nota, Acao::Enfiada, j};
        }
    }

    // Shot.
    const float gdx = G - bx;
    const float dgol = std::sqrt(gdx * gdx + by * by);
    if (!goleiro && dgol < params[24]) {
        const float Aang = limita(1.0f - std::fabs(by) / (dgol + 4.0f), 0.2f, 1.0f);
        const float seg2 = std::max(gdx * gdx + by * by, 0.01f);
        int na_frente = 0;
        for (int k = 11 * o; k < 11 * o + 11; ++k) {
            const size_t kk = static_cast<size_t>(k);
            if (!on_pitch[kk] || !outfield(k)) continue;
            if (!(d * (x[kk] - bx) > 0.5f)) continue;
            const float kx = x[kk] - bx, ky = y[kk] - by;
            if (!(std::sqrt(kx * kx + ky * ky) < dgol)) continue;
            const float q = limita((kx * gdx + ky * (0.0f - by)) / seg2, 0.0f, 1.0f);
            const float ex = kx - q * gdx, ey = ky - q * (0.0f - by);
            if (std::sqrt(ex * ex + ey * ey) < 1.2f + 0.09f * dgol) ++na_frente;
        }
        float xg = std::exp(-dgol / params[26]) * params[27] * std::pow(Aang, 1.2f) * (1.0f - 0.4f * P) *
                   potencia_inteira(0.6f, na_frente);
        if (s == 0) xg *= params[61];
        xg = limita(xg, 0.005f, 0.85f);
        if (xg > params[25]) {
            lista[static_cast<size_t>(n++)] = {xg * params[20] - std::exp(-dgol / p14) * p13 * params[21], Acao::Chutar, -1};
        }
    }

    // Dribble away from the nearest opponent, towards goal.
    float Dx = d, Dy = 0.0f;
    int prox = -1;
    float dprox = std::numeric_limits<float>::max();
    for (int k = 11 * o; k < 11 * o + 11; ++k) {
        const size_t kk = static_cast<size_t>(k);
        if (!on_pitch[kk]) continue;
        const float dx = x[kk] - cx, dy = y[kk] - cy;
        const float dist = std::sqrt(dx * dx + dy * dy);
        if (prox < 0 || dist < dprox) {
            prox = k;
            dprox = dist;
        }
    }
    if (prox >= 0) {
        const size_t kk = static_cast<size_t>(prox);
        const float ax = cx - x[kk], ay = cy - y[kk];
        const float la = std::max(std::sqrt(ax * ax + ay * ay), 0.1f);
        const float wx = d + 0.8f * (ax / la), wy = 0.0f + 0.8f * (ay / la);
        const float lw = std::max(std::sqrt(wx * wx + wy * wy), 0.1f);
        Dx = wx / lw;
        Dy = wy / lw;
    }
    const float Tdx = limita(cx + 6.0f * Dx, -51.5f, 51.5f);
    const float Tdy = limita(cy + 6.0f * Dy, -33.0f, 33.0f);
    if (!goleiro) {
        const float def_k = prox >= 0 ? def[static_cast<size_t>(prox)] : 50.0f;
        const float p = limita(1.0f / (1.0f + std::exp(-((dprox - 2.0f) / 5.0f + (dri[ck] - def_k) / 28.0f))), 0.05f, 0.97f);
        const float nota = (V(Tdx, Tdy) - V(cx, cy) + params[19]) * p - C(bx, by) * (1.0f - p);
        lista[static_cast<size_t>(n++)] = {nota, Acao::Driblar, -1};
    }

    if (!goleiro && d * cx < -17.5f) lista[static_cast<size_t>(n++)] = {0.3f * P + 0.1f, Acao::Afastar, -1};

    lista[static_cast<size_t>(n++)] = {params[16] - params[17] * P - params[18] * (clock - carrier_since), Acao::Segurar, -1};

    float smax = lista[0].nota, smin = lista[0].nota;
    for (int i = 1; i < n; ++i) {
        smax = std::max(smax, lista[static_cast<size_t>(i)].nota);
        smin = std::min(smin, lista[static_cast<size_t>(i)].nota);
    }
    const float theta = (0.03f * P + params[4] * (1.0f - dec[ck] / 100.0f) + params[3]) * std::max(0.02f, smax - smin);
    std::array<float, 32> peso{};
    float soma = 0.0f;
    for (int i = 0; i < n; ++i) {
        peso[static_cast<size_t>(i)] = std::exp(std::max(-12.0f, (lista[static_cast<size_t>(i)].nota - smax) / theta));
        soma += peso[static_cast<size_t>(i)];
    }
    float r = rng.uniforme() * soma;
    Candidato escolha = lista[static_cast<size_t>(n - 1)];
    for (int i = 0; i < n; ++i) {
        r -= peso[static_cast<size_t>(i)];
        if (!(r > 0.0f)) {
            escolha = lista[static_cast<size_t>(i)];
            break;
        }
    }

    switch (escolha.acao) {
        case Acao::Segurar:
            target_x[ck] = limita(cx + 1.5f * d, -51.5f, 51.5f);
            target_y[ck] = cy;
            break;
        case Acao::Driblar:
            target_x[ck] = Tdx;
            target_y[ck] = Tdy;
            break;
        case Acao::Passe:
        case Acao::Enfiada: {
            credit_carry();
            const int j = escolha.alvo;
            const size_t jk = static_cast<size_t>(j);
            const bool enfiada = escolha.acao == Acao::Enfiada;
            float Tx, Ty;
            if (enfiada) {
                Tx = limita(x[jk] + corrida * d, -49.5f, 49.5f);
                Ty = limita(y[jk] + 0.5f * vy[jk], -31.0f, 31.0f);
            } else {
                const float dx = x[jk] - cx, dy = y[jk] - cy;
                const float tau = limita(std::sqrt(dx * dx + dy * dy) / 15.0f, 0.2f, 0.9f);
                Tx = limita(x[jk] + vx[jk] * tau, -51.5f, 51.5f);
                Ty = limita(y[jk] + vy[jk] * tau, -33.0f, 33.0f);
            }
            const bool fora_de_jogo = impedido(j);
            const float lx = Tx - cx, ly = Ty - cy;
            const float comprimento = std::sqrt(lx * lx + ly * ly);
            const float L = std::max(enfiada ? 3.0f : 1.0f, comprimento);
            const float base = (params[10] * (1.0f - pas[ck] / 100.0f) + params[9]) * (1.0f + 0.4f * cansaco) *
                               (1.0f + 0.5f * P);
            const float sigma = enfiada ? base + 2.0f : base + (L > 30.0f ? 1.5f : 0.0f);
            const float N1 = rng.normal();
            const float N2 = rng.normal();
            const float angulo = std::atan2(ly, lx) + N1 * sigma * GRAUS;
            const float rapidez = enfiada ? limita(params[6] + params[50] * L, params[7], params[8]) * (1.0f + 0.06f * N2)
                                          : limita(params[5] + params[50] * L, params[7], params[8]) * (1.0f + 0.08f * N2);
            bvx = rapidez * std::cos(angulo);
            bvy = rapidez * std::sin(angulo);
            bvz = (!enfiada && L > 26.0f) ? 4.9f * L / rapidez : 0.0f;
            bz = 0.0f;
            flight = 1;
            ball_state = 1;
            kicker = c;
            receiver = j;
            offside_pass = fora_de_jogo;
            kick_from_x = bx;
            kick_from_y = by;
            poss_side = s;
            TeamStats& st = stats[static_cast<size_t>(s)];
            ++st.passes;
            st.pass_progress += d * (Tx - cx);
            target_x[jk] = Tx;
            target_y[jk] = Ty;
            intensity[jk] = 1.0f;
            break;
        }
        case Acao::Chutar: shoot(c, P, cansaco, 0.0f); break;
        case Acao::Afastar: {
            credit_carry();
            const float u1 = rng.uniforme();
            const float u2 = rng.uniforme();
            const float alvo_x = limita(cx + d * (25.0f + 15.0f * u1), -50.5f, 50.5f);
            const float alvo_y = 40.0f * u2 - 20.0f;
            const float lx = alvo_x - cx, ly = alvo_y - cy;
            const float L = std::max(5.0f, std::sqrt(lx * lx + ly * ly));
            const float angulo = std::atan2(ly, lx) + rng.normal() * 8.0f * GRAUS;
            const float rapidez = 20.0f + 6.0f * fis[ck] / 100.0f;
            bvx = rapidez * std::cos(angulo);
            bvy = rapidez * std::sin(angulo);
            bvz = 4.9f * L / rapidez;
            bz = 0.0f;
            flight = 0;
            ball_state = 1;
            kicker = c;
            receiver = -1;
            offside_pass = false;
            kick_from_x = bx;
            kick_from_y = by;
            poss_side = s;
            break;
        }
    }
    next_decision = clock + params[2];
}

}  // namespace sim
