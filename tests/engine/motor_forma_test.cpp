// Team shape, movement and the free ball on hand-placed positions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/busca_de_apoio.h"
#include "tests/engine/motor_comum.h"

using namespace sim;

namespace {
// The support search written the plain way, over every cell of the pitch.
void celula_de_referencia(const Match& m, int i, float fx, float fy, float& tx, float& ty) {
    const int s = i / 11;
    const float gx = s == 0 ? 52.5f : -52.5f;
    const float U = m.urgency(1 - s);
    bool achou = false;
    float melhor = 0.0f;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 16; ++c) {
            const float cx = (static_cast<float>(c) + 0.5f) * 6.5625f - 52.5f;
            const float cy = (static_cast<float>(r) + 0.5f) * 6.8f - 34.0f;
            const float ex = cx - m.x[static_cast<size_t>(i)], ey = cy - m.y[static_cast<size_t>(i)];
            if (std::sqrt(ex * ex + ey * ey) > 18.0f) continue;
            float t[2] = {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
            for (size_t j = 0; j < 22; ++j) {
                if (!m.on_pitch[j]) continue;
                const float dx = cx - m.x[j], dy = cy - m.y[j];
                const float d = std::sqrt(dx * dx + dy * dy);
                const float s_ = (0.25f * m.energy[j] + 0.75f) * m.top_speed[j];
                const float lead = d > 0.1f ? 0.3f * (m.vx[j] * dx + m.vy[j] * dy) / d : 0.0f;
                t[j / 11] = std::min(t[j / 11], std::max(0.0f, (d - lead) / s_));
            }
            const float casa = 1.0f / (1.0f + std::exp(-2.0f * (t[1] - t[0])));
            const float controle = s == 0 ? casa : 1.0f - casa;
            const float hx = cx - gx;
            const float dg = std::sqrt(hx * hx + cy * cy);
            const float nota =
                -0.0006f * ((cx - fx) * (cx - fx) + (cy - fy) * (cy - fy)) +
                (0.65f * controle + 0.35f) *
                    ((1.0f - dg / 105.0f) * std::max(0.0f, (U * m.params[57] + 1.0f) * m.params[15]) +
                     std::exp(-dg / m.params[14]) * m.params[13]);
            // Cells outside the scanned window are farther than 18 m anyway.
            if (!achou || nota > melhor) {
                achou = true;
                melhor = nota;
                tx = cx;
                ty = cy;
            }
        }
    }
}

// The home side's number 2 holds the ball at (-5, 0).
void casa_com_a_bola_em_menos_5(Match& m) {
    m.ball_state = EstadoDaBola::Dominada;
    m.carrier = 2;
    m.x[2] = -5.4f;
    m.y[2] = 0.0f;
    m.bx = -5.0f;
    m.by = 0.0f;
}

}  // namespace

TEST(MotorForma, BuscaDeApoioEscolheACelulaDaRegra) {
    Confronto c(21);
    auto m = c.partida();
    Gerador g = Gerador::novo(99);
    for (int caso = 0; caso < 40; ++caso) {
        for (size_t j = 0; j < 22; ++j) {
            m->x[j] = 105.0f * g.uniforme() - 52.5f;
            m->y[j] = 68.0f * g.uniforme() - 34.0f;
            m->vx[j] = 14.0f * g.uniforme() - 7.0f;
            m->vy[j] = 14.0f * g.uniforme() - 7.0f;
            m->energy[j] = 0.25f + 0.75f * g.uniforme();
            m->on_pitch[j] = g.uniforme() < 0.9f;
        }
        m->x[5] = 0.1f;  // one player right on a cell centre's distance guard
        m->stats[0].goals = caso % 3;
        m->clock = 60.0f * static_cast<float>(caso);
        // One scratch per side for the whole update, as the team shape uses it: later
        // attackers find some of their cells weighed already.
        Match::ApoioDaForma apoios[2] = {m->apoio_para(0), m->apoio_para(1)};
        for (int i : {5, 7, 9, 16, 18, 20}) {
            const float fx = 30.0f * g.uniforme() - 15.0f, fy = 30.0f * g.uniforme() - 15.0f;
            Match::ApoioDaForma& apoio = apoios[i / 11];
            float tx = 0, ty = 0, rx = 0, ry = 0;
            m->support_search(i, fx, fy, tx, ty, apoio);
            celula_de_referencia(*m, i, fx, fy, rx, ry);
            EXPECT_EQ(tx, rx) << caso << ' ' << i;
            EXPECT_EQ(ty, ry) << caso << ' ' << i;
        }
    }
}

// Everybody on the halfway line's long axis and running along it: each cell above the axis
// scores exactly as its mirror below, and the first in scan order (the lower row) wins.
TEST(MotorForma, BuscaDeApoioEmpatadaFicaComAPrimeiraCelulaDaVarredura) {
    Confronto c(3);
    auto m = c.partida();
    for (size_t j = 0; j < 22; ++j) {
        m->x[j] = -40.0f + 4.0f * static_cast<float>(j);
        m->y[j] = 0.0f;
        m->vx[j] = j % 2 == 0 ? 2.0f : -1.5f;
        m->vy[j] = 0.0f;
    }
    Match::ApoioDaForma apoio = m->apoio_para(0);
    const struct {
        int jogador;
        float fx;
    } casos[] = {{5, 10.0f}, {7, 20.0f}, {9, 35.0f}};
    for (const auto& caso : casos) {
        float tx = 0, ty = 0, rx = 0, ry = 0;
        m->support_search(caso.jogador, caso.fx, 0.0f, tx, ty, apoio);
        celula_de_referencia(*m, caso.jogador, caso.fx, 0.0f, rx, ry);
        EXPECT_EQ(tx, rx) << caso.jogador;
        EXPECT_EQ(ty, ry) << caso.jogador;
        EXPECT_LT(ty, 0.0f) << caso.jogador;
    }
}

TEST(MotorForma, MarcacaoDeixaOAtacanteMaisLongeSemMarcador) {
    Confronto c(1);
    auto m = c.partida();
    afastar_todos(*m);
    // Home in possession at midfield; away keeps its keeper, four defenders and two
    // midfielders by the ball (its two nearest, who never mark).
    for (size_t j = 18; j < 22; ++j) m->on_pitch[j] = false;
    m->ball_state = EstadoDaBola::Dominada;
    m->carrier = 8;
    m->x[8] = 0.0f;
    m->y[8] = 0.0f;
    m->bx = 0.4f;
    m->by = 0.0f;
    m->x[16] = 1.5f;
    m->x[17] = 2.0f;
    m->y[16] = m->y[17] = 0.0f;
    const int atacantes[5] = {5, 6, 7, 9, 10};
    const float distancias[5] = {30.0f, 10.0f, 20.0f, 15.0f, 25.0f};
    for (int k = 0; k < 5; ++k) {
        const size_t a = static_cast<size_t>(atacantes[k]);
        m->x[a] = 52.5f - distancias[k];
        m->y[a] = -12.0f + 6.0f * static_cast<float>(k);
    }
    for (size_t j = 12; j < 16; ++j) {
        m->x[j] = 40.0f;
        m->y[j] = -12.0f + 6.0f * static_cast<float>(j - 12);
    }
    m->find_nearest();
    m->team_shape();
    for (size_t j = 12; j < 16; ++j) {
        EXPECT_EQ(m->intensity[j], 0.95f) << j;
        // Each marker stands within |line_error| + 2 m of an attacker, never the one 30 m out.
        float melhor = 1e9f;
        size_t quem = 0;
        for (int a : atacantes) {
            const float d = std::hypot(m->target_x[j] - m->x[static_cast<size_t>(a)], m->target_y[j] - m->y[static_cast<size_t>(a)]);
            if (d < melhor) {
                melhor = d;
                quem = static_cast<size_t>(a);
            }
        }
        EXPECT_LE(melhor, std::fabs(m->line_error[j]) + 2.001f) << j;
        EXPECT_NE(quem, 5u) << j;
    }
    // With only three attackers near goal one defender keeps the line.
    m->x[9] = m->x[10] = -10.0f;
    m->team_shape();
    int na_linha = 0;
    for (size_t j = 12; j < 16; ++j) na_linha += m->intensity[j] == 0.47f;
    EXPECT_EQ(na_linha, 1);
}

// The same attacker searched twice in one update: the second time every cell that could
// win has its weight already, and the cut must still keep the best of them.
TEST(MotorForma, BuscaDeApoioRepetidaNaMesmaAtualizacao) {
    Confronto c(21);
    auto m = c.partida();
    Gerador g = Gerador::novo(5);
    for (int caso = 0; caso < 20; ++caso) {
        for (size_t j = 0; j < 22; ++j) {
            m->x[j] = 105.0f * g.uniforme() - 52.5f;
            m->y[j] = 68.0f * g.uniforme() - 34.0f;
            m->vx[j] = 14.0f * g.uniforme() - 7.0f;
            m->vy[j] = 14.0f * g.uniforme() - 7.0f;
        }
        for (int i : {7, 18}) {
            const float fx = 30.0f * g.uniforme() - 15.0f, fy = 30.0f * g.uniforme() - 15.0f;
            Match::ApoioDaForma apoio = m->apoio_para(i / 11);
            float rx = 0, ry = 0;
            celula_de_referencia(*m, i, fx, fy, rx, ry);
            for (int vez = 0; vez < 2; ++vez) {
                float tx = 0, ty = 0;
                m->support_search(i, fx, fy, tx, ty, apoio);
                EXPECT_EQ(tx, rx) << caso << ' ' << i << ' ' << vez;
                EXPECT_EQ(ty, ry) << caso << ' ' << i << ' ' << vez;
            }
        }
    }
}

// Fast opponents crowd the goal that slow attackers attack, and the value is large and
// falls off sharply away from that goal: the cells of the highest value are worth hardly
// more than 0.35 of it (control near 0), and the best cell is often one of much lower
// value that the attacker's side controls. The search's cut must take the weight's true
// floor, 0.35 of the value, or it drops that cell.
TEST(MotorForma, BuscaDeApoioComOAdversarioNaFrenteDoGol) {
    Confronto c(21);
    auto m = c.partida();
    Gerador g = Gerador::novo(17);
    for (int caso = 0; caso < 2000; ++caso) {
        const int lado = caso % 2;
        const float d = lado == 0 ? 1.0f : -1.0f;
        m->params[13] = 2.0f + 18.0f * g.uniforme();
        m->params[14] = 4.0f + 12.0f * g.uniforme();
        m->params[15] = 0.1f * g.uniforme();
        for (size_t j = 0; j < 22; ++j) {
            const bool atacante = static_cast<int>(j / 11) == lado;
            // The attackers between 15 and 35 m from that goal, the defenders within 8 m of it.
            const float ate_o_gol = atacante ? 15.0f + 20.0f * g.uniforme() : 8.0f * g.uniforme();
            m->x[j] = d * (52.5f - ate_o_gol);
            m->y[j] = (atacante ? 40.0f : 24.0f) * (g.uniforme() - 0.5f);
            m->vx[j] = m->vy[j] = 0.0f;
            m->top_speed[j] = atacante ? 3.0f : 9.0f;
        }
        Match::ApoioDaForma apoio = m->apoio_para(lado);
        for (int i : {11 * lado + 7, 11 * lado + 9}) {
            const float fx = m->x[static_cast<size_t>(i)], fy = m->y[static_cast<size_t>(i)];
            float tx = 0, ty = 0, rx = 0, ry = 0;
            m->support_search(i, fx, fy, tx, ty, apoio);
            celula_de_referencia(*m, i, fx, fy, rx, ry);
            EXPECT_EQ(tx, rx) << caso << ' ' << i;
            EXPECT_EQ(ty, ry) << caso << ' ' << i;
        }
    }
}

TEST(MotorForma, LinhaDeDefesaComAUrgencia) {
    // At the final whistle, a carrier on the centre spot; nobody near the defended goal, so
    // the defending side's back four keep the line: D = 52.5 - 12 + 3 × U from their goal,
    // U the urgency of the side on the ball (1 when two goals up). A side behind holds a
    // higher line, one ahead drops deeper.
    struct Caso {
        const char* nome;
        int portador;
        uint32_t gols_casa, gols_fora;
        float x_da_linha;  // target x of the defending side's slot 1
    };
    const Caso casos[] = {
        {"empate", 6, 0, 0, 12.0f},
        {"o mandante na frente por 2", 6, 2, 0, 9.0f},
        {"o mandante atrás por 2", 6, 0, 2, 15.0f},
        {"o visitante na frente por 2", 17, 0, 2, -9.0f},
        {"o visitante atrás por 2", 17, 2, 0, -15.0f},
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        const size_t p = static_cast<size_t>(k.portador);
        m->ball_state = EstadoDaBola::Dominada;
        m->carrier = k.portador;
        m->x[p] = m->y[p] = 0.0f;
        m->bx = m->by = 0.0f;
        m->line_error.fill(0.0f);
        m->stats[0].goals = k.gols_casa;
        m->stats[1].goals = k.gols_fora;
        m->clock = 5400.0f;
        m->find_nearest();
        m->team_shape();
        const size_t zagueiro = k.portador < 11 ? 12 : 1;
        EXPECT_EQ(m->intensity[zagueiro], 0.47f) << k.nome;
        EXPECT_FLOAT_EQ(m->target_x[zagueiro], k.x_da_linha) << k.nome;
    }
}

TEST(MotorForma, MarcadorPesadoPeloPapel) {
    // One home attacker 12.5 m from the away goal; the away side keeps its two nearest by the
    // ball (who never mark) and three candidates around the attacker. The squared distance
    // counts 0.45 times for a defender and 3 times for a forward: the lowest marks him.
    struct Caso {
        const char* nome;
        float zagueiro, meia, atacante;  // their distances from the attacker (m); 0: off the pitch
        int marcador;
    };
    const Caso casos[] = {
        {"zagueiro a 10 m antes do meia a 7 m", 10.0f, 7.0f, 0.0f, 12},  // 45 < 49
        {"meia a 7 m antes do zagueiro a 10,5 m", 10.5f, 7.0f, 0.0f, 18},  // 49 < 49.6
        {"atacante a 4 m antes do meia a 7 m", 0.0f, 7.0f, 4.0f, 20},  // 48 < 49
        {"meia a 7 m antes do atacante a 5 m", 0.0f, 7.0f, 5.0f, 18},  // 49 < 75
        {"zagueiro a 10 m antes do atacante a 4 m", 10.0f, 0.0f, 4.0f, 12},  // 45 < 48
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        m->ball_state = EstadoDaBola::Dominada;
        m->carrier = 8;
        m->x[8] = m->y[8] = 0.0f;
        m->bx = 0.4f;
        m->by = 0.0f;
        m->x[9] = 40.0f;
        m->y[9] = 0.0f;
        for (size_t j = 12; j < 22; ++j) m->on_pitch[j] = false;
        m->on_pitch[16] = m->on_pitch[17] = true;
        m->x[16] = 1.5f;
        m->x[17] = 2.0f;
        m->y[16] = m->y[17] = 0.0f;
        const struct {
            size_t jogador;
            float distancia, angulo;
        } candidatos[] = {{12, k.zagueiro, 0.0f}, {18, k.meia, 1.5f}, {20, k.atacante, 3.0f}};
        for (const auto& q : candidatos) {
            if (q.distancia == 0.0f) continue;
            m->on_pitch[q.jogador] = true;
            m->x[q.jogador] = 40.0f + q.distancia * std::cos(q.angulo);
            m->y[q.jogador] = q.distancia * std::sin(q.angulo);
        }
        m->find_nearest();
        m->team_shape();
        for (const auto& q : candidatos) {
            if (q.distancia == 0.0f) continue;
            EXPECT_EQ(m->intensity[q.jogador] == 0.95f, static_cast<int>(q.jogador) == k.marcador)
                << k.nome << ' ' << q.jogador;
        }
    }
}

TEST(MotorForma, AlvoLimitadoPelaLinhaDeImpedimento) {
    Confronto c(1);
    auto m = c.partida();
    afastar_todos(*m);
    for (size_t j = 11; j < 22; ++j) m->x[j] = j == 11 ? 50.0f : 20.0f - static_cast<float>(j);
    m->x[13] = 20.0f;  // the second-last defender
    casa_com_a_bola_em_menos_5(*m);
    m->x[10] = 25.0f;  // a forward beyond the line, far from the ball
    m->y[10] = 5.0f;
    m->x[9] = 10.0f;  // one behind it, also far
    m->y[9] = 30.0f;
    m->find_nearest();
    m->team_shape();
    EXPECT_FLOAT_EQ(m->target_x[10], 20.0f - 3.2f);
    EXPECT_EQ(m->intensity[10], 1.0f);
    EXPECT_LE(m->target_x[9], 20.0f - 3.2f);
    EXPECT_EQ(m->intensity[9], 0.22f);
}

TEST(MotorForma, ApoiaQuemEstaAte28MetrosDaBola) {
    // A forward of the side on the ball supports (and hurries) up to 28 m from it inclusive;
    // one float farther he keeps to his spot.
    const struct {
        float x;
        float intensidade;
    } casos[] = {{23.0f, 0.48f}, {std::nextafter(23.0f, 100.0f), 0.22f}};
    for (const auto& caso : casos) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        casa_com_a_bola_em_menos_5(*m);
        m->x[9] = caso.x;  // 28 m from the ball, then just past it
        m->y[9] = 0.0f;
        m->find_nearest();
        m->team_shape();
        EXPECT_EQ(m->intensity[9], caso.intensidade) << std::hexfloat << caso.x;
    }
}

TEST(MotorForma, GoleiroVaiABolaNoTiroDeMeta) {
    Confronto c(1);
    auto m = c.partida();
    m->goal_kick(1);
    m->find_nearest();
    m->team_shape();
    EXPECT_EQ(m->restart_taker, 11);
    EXPECT_EQ(m->target_x[11], m->bx);
    EXPECT_EQ(m->target_y[11], m->by);
    EXPECT_EQ(m->intensity[11], 1.0f);
    EXPECT_FLOAT_EQ(m->bx, 44.5f);
}

TEST(MotorForma, SemJogadoresDeLinhaOsMaisPertoSaoOGoleiro) {
    Confronto c(1);
    auto m = c.partida();
    for (size_t j = 12; j < 22; ++j) m->on_pitch[j] = false;
    m->on_pitch[5] = false;
    for (size_t j = 1; j < 11; ++j) {
        if (j != 5) m->on_pitch[j] = false;
    }
    m->on_pitch[5] = true;
    m->find_nearest();
    EXPECT_EQ(m->nearest[1], (std::array<int, 2>{11, 11}));
    EXPECT_EQ(m->nearest[0], (std::array<int, 2>{5, 0}));
    m->team_shape();
    EXPECT_EQ(m->intensity[11], 0.8f);
}

TEST(MotorForma, RampaDeMovimentoEPisoDeEnergia) {
    struct Caso {
        float distancia, energia;
        float rapidez, energia_depois;
    };
    // Top speed 8 m/s, intensity 1, acceleration not binding.
    const Caso casos[] = {
        {2.0f, 1.0f, 8.0f * 2.0f / 4.5f, -1.0f},
        {10.0f, 1.0f, 8.0f, -1.0f},
        {0.04f, 1.0f, 0.0f, 1.0f},           // within 0.05 m: no movement, no drain
        {10.0f, 0.25f, 0.8125f * 8.0f, 0.25f},  // energy floor holds
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        m->ball_state = EstadoDaBola::Parada;
        m->top_speed[3] = 8.0f;
        m->accel[3] = 1000.0f;
        m->intensity[3] = 1.0f;
        m->energy[3] = k.energia;
        m->target_x[3] = m->x[3] + k.distancia;
        m->target_y[3] = m->y[3];
        m->move_players();
        EXPECT_NEAR(std::hypot(m->vx[3], m->vy[3]), k.rapidez, 1e-4f) << k.distancia;
        if (k.energia_depois >= 0.0f) {
            EXPECT_EQ(m->energy[3], k.energia_depois) << k.distancia;
        }
        if (k.rapidez == 0.0f) {
            EXPECT_EQ(m->distance[3], 0.0f);
        }
    }
}

TEST(MotorForma, ExpulsoFicaParadoForaDoCampo) {
    Confronto c(1);
    auto m = c.partida();
    m->run_until(1);
    m->params[43] = 1.0f;  // every foul a straight red
    m->foul(14, 3);
    EXPECT_FALSE(m->on_pitch[14]);
    EXPECT_EQ(m->x[14], 0.0f);
    EXPECT_EQ(m->y[14], -35.0f);
    m->run_until(3);
    EXPECT_EQ(m->x[14], 0.0f);
    EXPECT_EQ(m->y[14], -35.0f);
    EXPECT_EQ(m->energy_snapshot()[14], 0);
    EXPECT_NE(m->nearest[1][0], 14);
    EXPECT_NE(m->nearest[1][1], 14);
}

TEST(MotorForma, BolaLivreSemNaN) {
    Confronto c(1);
    auto m = c.partida();
    afastar_todos(*m);
    // A still player exactly on a still ball, one exactly on his reach radius, and a ball
    // stopped on the goal line: nothing divides by zero or takes a root of a negative.
    m->ball_state = EstadoDaBola::Solta;
    m->flight = 0;
    m->poss_side = 0;
    m->bx = m->prev_bx = 10.0f;
    m->by = m->prev_by = 0.0f;
    m->bvx = m->bvy = 0.0f;
    m->x[4] = m->prev_x[4] = 10.0f;
    m->y[4] = m->prev_y[4] = 0.0f;
    m->x[15] = m->prev_x[15] = 10.0f + (0.72f + 0.003f * m->def[15]) * 1.1f;
    m->y[15] = m->prev_y[15] = 0.0f;
    EXPECT_TRUE(m->contest());
    EXPECT_EQ(m->carrier, 4);

    m->ball_state = EstadoDaBola::EmVoo;
    m->flight = 2;
    m->bx = m->prev_bx = 52.5f;
    m->by = m->prev_by = 1.0f;
    m->bvx = m->bvy = 0.0f;
    m->free_ball();
    EXPECT_TRUE(std::isfinite(m->bx));
    EXPECT_TRUE(std::isfinite(m->by));
    EXPECT_TRUE(m->goals.empty());
}

TEST(MotorForma, LimiteDe18MetrosAoQuadrado) {
    // The support search compares squared distances with the largest float whose square
    // root is still at most 18: the engine's own constant, not a copy.
    const float limite = LIMITE_18M_AO_QUADRADO;
    EXPECT_LE(std::sqrt(limite), 18.0f);
    EXPECT_GT(std::sqrt(std::nextafter(limite, 1000.0f)), 18.0f);
    EXPECT_LE(std::sqrt(324.0f), 18.0f);
}
