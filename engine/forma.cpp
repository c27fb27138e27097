// The team shape: who is nearest the ball, the defensive line, pressing, marking and the
// attacking side's support runs. Runs every half second, not every step.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "career/core/numeros.h"
#include "engine/busca_de_apoio.h"
#include "engine/clones.h"
#include "engine/exponencial.h"
#include "engine/limita.h"
#include "engine/oito.h"
#include "engine/partida.h"

namespace sim {

// The tuning values by their names (engine/sim.h).
using enum Ajuste;

namespace {
constexpr float INF = std::numeric_limits<float>::infinity();

// The support grid: 16 columns of 6.5625 m along x, 10 rows of 6.8 m across.
struct Centros {
    std::array<float, 16 + 8> x;  // eight more columns, for a window's whole row of lanes
    std::array<float, 10> y;
};
constexpr Centros CENTROS = [] {
    Centros c{};
    for (int i = 0; i < 24; ++i) c.x[static_cast<size_t>(i)] = (static_cast<float>(i) + 0.5f) * 6.5625f - 52.5f;
    for (int i = 0; i < 10; ++i) c.y[static_cast<size_t>(i)] = (static_cast<float>(i) + 0.5f) * 6.8f - 34.0f;
    return c;
}();

// The largest float whose square root is at most 28 (LIMITE_18M_AO_QUADRADO is the same for
// 18 m): the square root of the next float up, 784 + 2^-14, already rounds above 28.
constexpr float LIMITE_28M_AO_QUADRADO = 784.0f;

// Up to eight cells at once (the lanes): each side's smallest reach time to the cell
// centre, player by player. Every lane does the scalar arithmetic of one cell and player;
// the smallest time does not depend on the order in which players are taken.
constexpr size_t LOTE = 8;
QV_CLONADA_PARA_AVX2 void menores_tempos(
    const float* __restrict cx, const float* __restrict cy, const float* __restrict qx, const float* __restrict qy,
    const float* __restrict qvx, const float* __restrict qvy, const float* __restrict velocidade,
    const bool* __restrict em_campo, float* __restrict casa, float* __restrict fora) {
    float* __restrict saida[2] = {casa, fora};
    for (size_t s = 0; s < 2; ++s) {
        // One side at a time, its smallest times kept in a local row of lanes.
        float m[LOTE];
        for (size_t l = 0; l < LOTE; ++l) m[l] = INF;
        for (size_t j = 11 * s; j < 11 * s + 11; ++j) {
            if (!em_campo[j]) continue;
            const float x = qx[j], y = qy[j], vx = qvx[j], vy = qvy[j], v = velocidade[j];
            for (size_t l = 0; l < LOTE; ++l) {
                const float dx = cx[l] - x;
                const float dy = cy[l] - y;
                const float d = std::sqrt(dx * dx + dy * dy);
                const float dot = vx * dx + vy * dy;
                const bool longe = d > 0.1f;
                const float dd = longe ? d : 1.0f;
                const float q = 0.3f * dot / dd;  // computed in every lane, kept only where d > 0.1
                const float lead = longe ? q : 0.0f;
                const float tj = (d - lead) / v;
                const float tp = tj > 0.0f ? tj : 0.0f;
                m[l] = tp < m[l] ? tp : m[l];
            }
        }
        for (size_t l = 0; l < LOTE; ++l) saida[s][l] = m[l];
    }
}

// The bits set in each byte: the length of each byte's list of columns below.
constexpr std::array<uint8_t, 256> BITS_NO_BYTE = [] {
    std::array<uint8_t, 256> b{};
    for (size_t i = 1; i < 256; ++i) b[i] = static_cast<uint8_t>(b[i / 2] + (i & 1));
    return b;
}();

// Each byte's set bits as a list of column numbers, one a byte from the lowest; zeros after.
constexpr std::array<uint64_t, 256> COLUNAS_DO_BYTE = [] {
    std::array<uint64_t, 256> t{};
    for (size_t b = 0; b < 256; ++b) {
        size_t n = 0;
        for (uint64_t c = 0; c < 8; ++c) {
            if (b >> c & 1) t[b] |= c << (8 * n++);
        }
    }
    return t;
}();


// The first best cell of a window's kept cells in scan order (row, then column), as its
// place from the window's first cell (16 a row); -1 without a kept cell. A lane a column:
// each keeps its best score over the rows and the first row that has it (strict "greater"),
// then the best of the lanes, and of the lanes that have it the first in scan order.
// Without branches: the cells kept differ for every window.
QV_CLONADA_PARA_AVX2 int32_t primeira_melhor(size_t linhas, const uint32_t* __restrict fica,
                                             const float* __restrict ax2, const float* __restrict ay2,
                                             const float* __restrict peso) {
    const OitoInteiros coluna = {0, 1, 2, 3, 4, 5, 6, 7};
    const OitoInteiros bit_da_coluna = 1 << coluna;
    Oito ax, linha_de_pesos;
    std::memcpy(&ax, ax2, sizeof ax);
    Oito m = {-INF, -INF, -INF, -INF, -INF, -INF, -INF, -INF};
    OitoInteiros ordem = {};
    for (size_t r = 0; r < linhas; ++r) {
        const OitoInteiros mantida = (static_cast<int32_t>(fica[r]) & bit_da_coluna) != 0;
        std::memcpy(&linha_de_pesos, peso + 16 * r, sizeof linha_de_pesos);
        const Oito nota = -0.0006f * (ax + ay2[r]) + linha_de_pesos;
        const OitoInteiros maior = mantida & (nota > m);
        m = maior ? nota : m;
        ordem = maior ? static_cast<int32_t>(16 * r) + coluna : ordem;
    }
    // The largest over the lanes (scores are finite, -inf where none), and of the lanes
    // that have it the first in scan order.
    const float maior = maior_das_oito(m);
    const int32_t o = menor_das_oito(((m == maior) & (m > -INF)) ? ordem : INT32_MAX);
    return o == INT32_MAX ? -1 : o;
}

// A window of the support search, row by row with a lane a column (at most 8 × 8 cells):
// `cx` and `cy` the centres of its columns and rows, (px, py) the attacker, (fx, fy) his
// formation spot; `av`, `pe` and `ps` the cells' advance and nearness terms and weights,
// rows 16 apart. Lanes past the last column or farther than 18 m are left out. Each cell
// within 18 m gets the bounds of its score: the weight is (0.65 × control + 0.35) × value
// with the control between 0 and 1, so the score lies between its values at either end
// (or is known, for a cell weighed already). Writes the squared distances to the spot,
// `ax2` by column and `ay2` by row, and `fica`, per row, the cells whose top reaches the
// best bottom of all (the score some cell surely reaches) less a margin far above rounding.
// Gives the number of cells within 18 m. No branch on a cell: the pattern of cells in
// and out is different for every attacker.
QV_CLONADA_PARA_AVX2 uint32_t celulas_da_janela(
    size_t linhas, size_t colunas, const float* __restrict cx, const float* __restrict cy, float px, float py,
    float fx, float fy, const float* __restrict av, const float* __restrict pe, const float* __restrict ps,
    float avanco, float* __restrict ax2, float* __restrict ay2, uint32_t* __restrict fica) {
    const OitoInteiros coluna = {0, 1, 2, 3, 4, 5, 6, 7};
    Oito centros;
    std::memcpy(&centros, cx, sizeof centros);
    const Oito ex = centros - px;
    const Oito ex2 = ex * ex;
    const Oito ax = centros - fx;
    const Oito vax2 = ax * ax;
    std::memcpy(ax2, &vax2, sizeof vax2);
    const OitoInteiros valida = coluna < static_cast<int32_t>(colunas);
    Oito pisos = {-INF, -INF, -INF, -INF, -INF, -INF, -INF, -INF};
    Oito teto[8];
    OitoInteiros dentro[8];
    for (size_t r = 0; r < linhas; ++r) {
        const float ey = cy[r] - py;
        const float ay = cy[r] - fy;
        const float ey2r = ey * ey;
        const float ay2r = ay * ay;
        ay2[r] = ay2r;
        Oito a_v, p_e, p_s;
        std::memcpy(&a_v, av + 16 * r, sizeof a_v);
        std::memcpy(&p_e, pe + 16 * r, sizeof p_e);
        std::memcpy(&p_s, ps + 16 * r, sizeof p_s);
        const OitoInteiros ok = valida & ~(ex2 + ey2r > LIMITE_18M_AO_QUADRADO);
        const Oito perto_de_F = -0.0006f * (vax2 + ay2r);
        const Oito valor = a_v * avanco + p_e;
        const Oito menor = 0.35f * valor;
        const OitoInteiros pesada = p_s == p_s;  // weighed already this update: the score itself
        const Oito lo = perto_de_F + (pesada ? p_s : (valor < menor ? valor : menor));
        const Oito hi = perto_de_F + (pesada ? p_s : (menor < valor ? valor : menor));
        pisos = (ok & (pisos < lo)) ? lo : pisos;
        teto[r] = hi;
        dentro[r] = ok;
    }
    // The largest of the lanes' floors.
    const float corte = maior_das_oito(pisos) - 0.001f;
    uint32_t n = 0;
    for (size_t r = 0; r < linhas; ++r) {
        fica[r] = bits_das_oito(~(teto[r] < corte) & dentro[r]);
        n += static_cast<uint32_t>(std::popcount(bits_das_oito(dentro[r])));
    }
    return n;
}

// Every slot's formation spot of one side at once, a lane a slot (the arithmetic of
// ancora_no_campo, which has no side effect, so lanes nobody reads cost nothing else).
QV_CLONADA_PARA_AVX2 void ancoras_do_lado(const Tactics& t, int lado, float o, float k, float desvio_x, float desvio_y,
                                          float* __restrict fx, float* __restrict fy) {
    for (size_t slot = 0; slot < 11; ++slot) {
        const Ponto p = ancora_no_campo(t.anchors[slot], lado, t.width, o, k, desvio_x, desvio_y);
        fx[slot] = p.x;
        fy[slot] = p.y;
    }
}

// The same spots' depths alone, unshifted: the y of each spot is never worked out.
QV_CLONADA_PARA_AVX2 void profundidades_do_lado(const Tactics& t, int lado, float o, float* __restrict fx) {
    for (size_t slot = 0; slot < 11; ++slot) fx[slot] = ancora_no_campo(t.anchors[slot], lado, t.width, o, 1.0f).x;
}

// Columns and rows of the cells whose centres may lie within 18 m of (px, py).
struct Janela {
    int c0, c1, r0, r1;
};
Janela janela_de(float px, float py) {
    return {piso_na_grade((px - 18.0f + 52.5f) / 6.5625f, 15), teto_na_grade((px + 18.0f + 52.5f) / 6.5625f, 15),
            piso_na_grade((py - 18.0f + 34.0f) / 6.8f, 9), teto_na_grade((py + 18.0f + 34.0f) / 6.8f, 9)};
}
}  // namespace

void Match::find_nearest() {
    alignas(32) F22 d2;
    for (size_t i = 0; i < d2.size(); ++i) {
        const float dx = x[i] - bx;
        const float dy = y[i] - by;
        d2[i] = dx * dx + dy * dy;
    }
    for (int s = 0; s < 2; ++s) {
        const Tactics& t = tactics[static_cast<size_t>(s)];
        int n1 = 11 * s, n2 = 11 * s;
        float d1 = INF, dd2 = INF;
        for (size_t slot = 0; slot < 11; ++slot) {
            const size_t k = static_cast<size_t>(11 * s) + slot;
            // Goalkeepers and players sent off never count as nearest.
            const float d = (on_pitch[k] & (t.papel(slot) != Papel::Goleiro)) ? d2[k] : INF;
            if (d < d1) {
                n2 = n1;
                dd2 = d1;
                n1 = static_cast<int>(k);
                d1 = d;
            } else if (d < dd2) {
                n2 = static_cast<int>(k);
                dd2 = d;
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

// The team shape in stages, each working on the update's shared values in `f`.
void Match::team_shape() {
    ++shape_updates;
    Forma f;
    lados_da_forma(f);
    pontos_de_formacao(f);
    linha_e_pressao(f);
    marcacao(f);
    ApoioDaForma apoio = apoio_para(f.ps);
    alvos_da_forma(f, apoio);
}

// Each player's role, read once for the whole update, and which side has the ball.
void Match::lados_da_forma(Forma& f) const {
    for (size_t s = 0; s < 2; ++s)
        for (size_t slot = 0; slot < 11; ++slot) f.papel[11 * s + slot] = tactics[s].papel(slot);
    f.ps = ball_state == EstadoDaBola::Dominada ? side_of(carrier) : poss_side;
    f.ds = 1 - f.ps;
    f.dps = dir_of(f.ps);
    f.G = 52.5f * f.dps;
}

// Mean formation depth and shift of each side; then every player's formation spot,
// shifted, a side at a time (kept for those whose target is near it).
void Match::pontos_de_formacao(Forma& f) const {
    const int ps = f.ps;
    float* spot_x = f.spot_x;
    float* spot_y = f.spot_y;
    std::array<float, 2> lateral{}, longitudinal{};
    for (int s = 0; s < 2; ++s) {
        const size_t sk = static_cast<size_t>(s);
        const Tactics& t = tactics[sk];
        const float o = s == ps ? 0.06f : -0.12f;
        profundidades_do_lado(t, s, o, spot_x + 11 * sk);
        float soma = 0.0f;
        int n = 0;
        for (int slot = 0; slot < 11; ++slot) {
            const int i = 11 * s + slot;
            if (!on_pitch[static_cast<size_t>(i)] || f.papel_de(i) == Papel::Goleiro) continue;
            soma += spot_x[static_cast<size_t>(i)];
            ++n;
        }
        const float media = soma / static_cast<float>(std::max(n, 1));
        const float k1 = s == ps ? 0.25f : 0.45f;
        const float k2 = s == ps ? 0.35f : 0.5f;
        lateral[sk] = limita(k1 * by, -10.0f, 10.0f);
        longitudinal[sk] = limita(k2 * (bx - media), -20.0f, 20.0f);
        ancoras_do_lado(t, s, o, s == ps ? 1.05f : 0.68f, longitudinal[sk], lateral[sk], spot_x + 11 * sk,
                        spot_y + 11 * sk);
    }
}

// The defending side's line depth and pressing radius, and the x of its second-last man.
void Match::linha_e_pressao(Forma& f) const {
    const int ps = f.ps, ds = f.ds;
    const float dps = f.dps, G = f.G;
    const Tactics& td = tactics[static_cast<size_t>(ds)];
    f.D = limita(std::fabs(bx - G) - 12.0f + urgency(ps) * params[UrgenciaNaLinha] +
                     (td.line - 0.5f) * params[ProfundidadePelaLinha],
                 6.0f, 52.0f);
    f.R = params[RaioDePressao] + params[RaioPorPressao] * td.press;
    f.L2 = second_last(ds, dps);
}

// Marking: attackers near the defended goal, nearest first, each takes the best free defender.
void Match::marcacao(Forma& f) const {
    const int ps = f.ps, ds = f.ds;
    const float G = f.G;
    auto& marca = f.marca;
    marca.fill(-1);
    std::array<int, 11> lista{};
    std::array<float, 11> dist_lista{};
    int n_lista = 0;
    for (int i = 11 * ps; i < 11 * ps + 11; ++i) {
        const size_t k = static_cast<size_t>(i);
        if (!on_pitch[k] || f.papel_de(i) == Papel::Goleiro) continue;
        const float dx = x[k] - G;
        const float d = std::sqrt(dx * dx + y[k] * y[k]);
        if (!(d < params[DistanciaDeMarcacao])) continue;
        int p = n_lista++;
        while (p > 0 && dist_lista[static_cast<size_t>(p - 1)] > d) {
            lista[static_cast<size_t>(p)] = lista[static_cast<size_t>(p - 1)];
            dist_lista[static_cast<size_t>(p)] = dist_lista[static_cast<size_t>(p - 1)];
            --p;
        }
        lista[static_cast<size_t>(p)] = i;
        dist_lista[static_cast<size_t>(p)] = d;
    }
    const auto& perto_def = nearest[static_cast<size_t>(ds)];
    for (int a = 0; a < n_lista; ++a) {
        const int m = lista[static_cast<size_t>(a)];
        int melhor = -1;
        float melhor_d = 0.0f;
        for (int j = 11 * ds; j < 11 * ds + 11; ++j) {
            const size_t k = static_cast<size_t>(j);
            // Without branches; a midfielder's distance times 1 is the distance itself.
            const Papel pj = f.papel_de(j);
            const bool livre = on_pitch[k] & (pj != Papel::Goleiro) & (marca[k] < 0) & (j != perto_def[0]) &
                               (j != perto_def[1]);
            const float dx = x[k] - x[static_cast<size_t>(m)];
            const float dy = y[k] - y[static_cast<size_t>(m)];
            const float d =
                (dx * dx + dy * dy) * (pj == Papel::Defensor ? 0.45f : (pj == Papel::Atacante ? 3.0f : 1.0f));
            const bool melhora = livre & ((melhor < 0) | (d < melhor_d));
            melhor = melhora ? j : melhor;
            melhor_d = melhora ? d : melhor_d;
        }
        if (melhor >= 0) marca[static_cast<size_t>(melhor)] = m;
    }
}

// Every player's target and intensity, a side at a time (whether it has the ball holds for
// all its players); then the supporting attackers' cells, weighed together.
void Match::alvos_da_forma(Forma& f, ApoioDaForma& apoio) {
    for (int s = 0; s < 2; ++s) {
        const bool com_bola = s == f.ps;
        const auto& perto = nearest[static_cast<size_t>(s)];
        for (int i = 11 * s; i < 11 * s + 11; ++i) {
            const size_t k = static_cast<size_t>(i);
            const bool entre_os_perto = i == perto[0] || i == perto[1];
            if (alvo_pelo_lance(f, i, entre_os_perto)) continue;
            const Ponto F{f.spot_x[k], f.spot_y[k]};
            const float dxb = x[k] - bx;
            const float dyb = y[k] - by;
            const float dbola2 = dxb * dxb + dyb * dyb;  // its root only where a distance is compared
            if (com_bola) {
                alvo_no_ataque(f, i, F, dbola2, apoio);
            } else {
                alvo_na_defesa(f, i, F, dbola2, entre_os_perto);
            }
        }
    }
    if (f.n_apoiadores > 0) {
        pesar_pedidas(apoio, f.pedidas);
        for (size_t q = 0; q < f.n_apoiadores; ++q) {
            const Forma::Apoiador& ap = f.apoiadores[q];
            float tx, ty;
            melhor_celula(ap.janela, apoio, ap.F.x, ap.F.y, tx, ty);
            alvo_de_apoio(f, static_cast<size_t>(ap.i), tx, ty);
        }
    }
}

// The targets the play sets whatever the shape: a player sent off stays put, the taker
// goes to a dead ball, the keeper guards his goal, the receiver meets a pass and the two
// nearest chase a ball in flight or loose. True when player i's target is one of them.
bool Match::alvo_pelo_lance(const Forma& f, int i, bool entre_os_perto) {
    const size_t k = static_cast<size_t>(i);
    const int s = side_of(i);
    if (!on_pitch[k]) {
        target_x[k] = x[k];
        target_y[k] = y[k];
        return true;
    }
    if (ball_state == EstadoDaBola::Parada && i == restart_taker) {
        target_x[k] = bx;
        target_y[k] = by;
        intensity[k] = 1.0f;
        return true;
    }
    if (f.papel_de(i) == Papel::Goleiro) {
        intensity[k] = 0.8f;
        const float gx = -52.5f * dir_of(s);
        const float dx = bx - gx;
        const float d = std::max(std::sqrt(dx * dx + by * by), 0.1f);
        const float passo = limita(1.5f + 0.05f * (d - 20.0f), 1.0f, 6.0f);
        target_x[k] = gx + passo * dx / d;
        target_y[k] = limita(0.0f + passo * by / d, -4.0f, 4.0f);
        return true;
    }
    if (flight == 1 && ball_state == EstadoDaBola::EmVoo && i == receiver) {
        target_x[k] = limita(bx + 0.5f * bvx, -52.5f, 52.5f);
        target_y[k] = limita(by + 0.5f * bvy, -34.0f, 34.0f);
        intensity[k] = 1.0f;
        return true;
    }
    if ((ball_state == EstadoDaBola::EmVoo || ball_state == EstadoDaBola::Solta) && entre_os_perto) {
        target_x[k] = limita(bx + 0.4f * bvx, -52.5f, 52.5f);
        target_y[k] = limita(by + 0.4f * bvy, -34.0f, 34.0f);
        intensity[k] = 1.0f;
        return true;
    }
    return false;
}

// A supporting attacker's target, kept onside.
void Match::alvo_de_apoio(const Forma& f, size_t k, float tx, float ty) {
    const float dps = f.dps, L2 = f.L2;
    if (dps * tx > dps * L2 - 3.2f) tx = L2 - 3.2f * dps;
    target_x[k] = tx;
    target_y[k] = ty;
}

// A player of the side with the ball, F his formation spot and dbola2 his squared distance
// to the ball: the carrier keeps his own target; those near the ball, but for defenders,
// look for space to receive in, their target once every window's cells are weighed.
void Match::alvo_no_ataque(Forma& f, int i, Ponto F, float dbola2, ApoioDaForma& apoio) {
    const size_t k = static_cast<size_t>(i);
    const float dps = f.dps, L2 = f.L2;
    if (ball_state == EstadoDaBola::Dominada && i == carrier) {
        intensity[k] = 0.95f;
        return;
    }
    const bool perto_da_bola = dbola2 <= LIMITE_28M_AO_QUADRADO;
    if (f.papel_de(i) != Papel::Defensor && perto_da_bola) {
        Forma::Apoiador& ap = f.apoiadores[f.n_apoiadores++];
        ap.i = i;
        ap.F = F;
        janela_de_apoio(i, F.x, F.y, apoio, f.pedidas, ap.janela);
    } else {
        alvo_de_apoio(f, k, F.x, F.y);
    }
    intensity[k] = perto_da_bola ? 0.48f : 0.22f;
    if (dps * x[k] > dps * L2 - 0.5f) intensity[k] = 1.0f;
}

// A player of the side without the ball: one of the two nearest presses a carrier within
// reach; a defender with nobody to mark holds the line, anyone else his spot; a marker
// stands between his man and the goal, towards the ball.
void Match::alvo_na_defesa(const Forma& f, int i, Ponto F, float dbola2, bool entre_os_perto) {
    const size_t k = static_cast<size_t>(i);
    const float dps = f.dps, G = f.G, D = f.D, R = f.R;
    if (entre_os_perto && ball_state == EstadoDaBola::Dominada && std::sqrt(dbola2) < R) {
        const size_t c = static_cast<size_t>(carrier);
        target_x[k] = x[c] + 0.3f * vx[c];
        target_y[k] = y[c] + 0.3f * vy[c];
        intensity[k] = 1.0f;
        return;
    }
    const int m = f.marca[k];
    if (m < 0) {
        if (f.papel_de(i) == Papel::Defensor) {
            target_x[k] = limita(G - dps * (D + line_error[k]), -51.5f, 51.5f);
            target_y[k] = F.y;
            intensity[k] = 0.47f;
        } else {
            target_x[k] = F.x;
            target_y[k] = F.y;
            intensity[k] = 0.38f;
        }
        return;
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

// The support search's scratch for one team-shape update of side s.
Match::ApoioDaForma Match::apoio_para(int s) {
    if (!(tabela_das_celulas.peso_perto == params[PesoPertoDoGol] &&
          tabela_das_celulas.alcance_perto == params[AlcancePertoDoGol])) {
        // Each cell's two distance terms of a position's value, towards either goal.
        tabela_das_celulas.peso_perto = params[PesoPertoDoGol];
        tabela_das_celulas.alcance_perto = params[AlcancePertoDoGol];
        for (size_t lado = 0; lado < 2; ++lado) {
            const float gx = lado == 0 ? 52.5f : -52.5f;
            tabela_das_celulas.avanco[lado].fill(0.0f);
            tabela_das_celulas.perto[lado].fill(0.0f);
            for (size_t k = 0; k < 160; ++k) {
                const float cx = CENTROS.x[k % 16], cy = CENTROS.y[k / 16];
                const float hx = cx - gx;
                const float dg = std::sqrt(hx * hx + cy * cy);
                tabela_das_celulas.avanco[lado][k] = 1.0f - dg / 105.0f;
                tabela_das_celulas.perto[lado][k] =
                    std::exp(-dg / params[AlcancePertoDoGol]) * params[PesoPertoDoGol];
            }
        }
    }
    ApoioDaForma a;
    a.lado = s;
    a.avanco = std::max(0.0f, (urgency(1 - s) * params[UrgenciaNoAvanco] + 1.0f) * params[PesoDoAvanco]);
    for (size_t j = 0; j < 22; ++j) a.velocidade[j] = rapidez(j);
    std::memset(a.peso.data(), 0xff, sizeof a.peso);  // all bits set: a NaN, "not weighed yet"
    return a;
}

// Works out, eight at a time, the weight of every cell of the list: (0.65 × control + 0.35)
// × value, with the control of the scratch's side.
void Match::pesar_celulas(ApoioDaForma& a, const uint8_t* celulas, size_t n) const {
    const size_t s = static_cast<size_t>(a.lado);
    for (size_t inicio = 0; inicio < n; inicio += LOTE) {
        alignas(32) float cx[LOTE], cy[LOTE], th[LOTE], ta[LOTE];
        const size_t fim = std::min(n, inicio + LOTE);
        for (size_t l = 0; l < LOTE; ++l) {
            const size_t k = celulas[inicio + l];  // past the end: some valid cell, its times unused
            cx[l] = CENTROS.x[k % 16];
            cy[l] = CENTROS.y[k / 16];
        }
        menores_tempos(cx, cy, x.data(), y.data(), vx.data(), vy.data(), a.velocidade.data(), on_pitch.data(), th, ta);
        alignas(32) float dif[LOTE], e[LOTE];
        for (size_t l = 0; l < LOTE; ++l) {
            dif[l] = ta[l] - th[l];
            e[l] = -2.0f * dif[l];
        }
        exp_de_oito(e, e);
        // Every lane's control at once, in one division of eight; only the list's cells are kept.
        Oito diferenca, exponencial;
        std::memcpy(&diferenca, dif, sizeof diferenca);
        std::memcpy(&exponencial, e, sizeof exponencial);
        const Oito um = Oito{} + 1.0f;
        const Oito controle_casa = diferenca == diferenca ? um / (um + exponencial) : Oito{} + 0.5f;
        const Oito controle_do_lado = s == 0 ? controle_casa : um - controle_casa;
        alignas(32) float controle[LOTE];
        std::memcpy(controle, &controle_do_lado, sizeof controle);
        for (size_t l = 0; l + inicio < fim; ++l) {
            const size_t k = celulas[inicio + l];
            const float valor = tabela_das_celulas.avanco[s][k] * a.avanco + tabela_das_celulas.perto[s][k];
            a.peso[k] = (0.65f * controle[l] + 0.35f) * valor;
        }
    }
}

// The window of a supporting attacker's search: the best cell within 18 m, near his
// formation spot, in space his side controls, towards goal. The cells that may be the
// best go to `pedidas` (a row's bits, one a column) to be weighed.
void Match::janela_de_apoio(int i, float fx, float fy, ApoioDaForma& a, std::array<uint16_t, 10>& pedidas,
                            JanelaDeApoio& j) {
    const size_t k = static_cast<size_t>(i);
    const float px = x[k], py = y[k];
    const Janela w = janela_de(px, py);

    const size_t lado = static_cast<size_t>(a.lado);
    const size_t c0 = static_cast<size_t>(w.c0);
    const size_t r0 = static_cast<size_t>(w.r0);
    j.linhas = static_cast<size_t>(w.r1 - w.r0 + 1);
    j.base = r0 * 16 + c0;
    support_cells += celulas_da_janela(j.linhas, static_cast<size_t>(w.c1 - w.c0 + 1), CENTROS.x.data() + c0,
                                       CENTROS.y.data() + r0, px, py, fx, fy,
                                       tabela_das_celulas.avanco[lado].data() + j.base,
                                       tabela_das_celulas.perto[lado].data() + j.base, a.peso.data() + j.base,
                                       a.avanco, j.ax2.data(), j.ay2.data(), j.fica.data());
    // All the cells kept are asked for: a cell weighed already gets the same weight again.
    for (size_t r = 0; r < j.linhas; ++r) pedidas[r0 + r] = static_cast<uint16_t>(pedidas[r0 + r] | (j.fica[r] << c0));
}

// Weighs the cells asked for, together, and clears the request. The list is built eight
// columns at a time from a table of each byte's set bits, without a branch per cell;
// past its end it holds valid cells, so that a last, partial batch reads no garbage.
void Match::pesar_pedidas(ApoioDaForma& a, std::array<uint16_t, 10>& pedidas) const {
    alignas(8) std::array<uint8_t, 160 + 8> celulas{};
    size_t n = 0;
    for (size_t r = 0; r < pedidas.size(); ++r) {
        for (size_t metade = 0; metade < 2; ++metade) {
            const uint32_t bits = (pedidas[r] >> (8 * metade)) & 0xffu;
            // Every column of the byte plus the row's and half's first cell, with no carry
            // between bytes: a cell number is at most 159.
            const uint64_t lista = COLUNAS_DO_BYTE[bits] + (16 * r + 8 * metade) * 0x0101010101010101ull;
            std::memcpy(celulas.data() + n, &lista, sizeof lista);
            n += BITS_NO_BYTE[bits];
        }
        pedidas[r] = 0;
    }
    pesar_celulas(a, celulas.data(), n);
}

// The first best cell of a window in scan order, its cells weighed; every score is finite,
// so the first beats -inf. Without a cell, the formation point itself.
void Match::melhor_celula(const JanelaDeApoio& j, const ApoioDaForma& a, float fx, float fy, float& tx,
                          float& ty) const {
    const int32_t lugar = primeira_melhor(j.linhas, j.fica.data(), j.ax2.data(), j.ay2.data(), a.peso.data() + j.base);
    if (lugar >= 0) {
        const size_t escolhida = j.base + static_cast<size_t>(lugar);
        tx = CENTROS.x[escolhida % 16];
        ty = CENTROS.y[escolhida / 16];
    } else {
        tx = fx;
        ty = fy;
    }
}

void Match::support_search(int i, float fx, float fy, float& tx, float& ty, ApoioDaForma& a) {
    std::array<uint16_t, 10> pedidas{};
    JanelaDeApoio j;
    janela_de_apoio(i, fx, fy, a, pedidas, j);
    pesar_pedidas(a, pedidas);
    melhor_celula(j, a, fx, fy, tx, ty);
}

}  // namespace sim
