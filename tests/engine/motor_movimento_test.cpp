// The edges of the steps worked out lane by lane: who reaches a loose ball at the rim of his
// radius or across its path, one step of running (on the target, the carrier's pace, the
// pitch's edge, a player sent off, the spare lanes), the spread sample and the minute records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/motor_comum.h"

using namespace sim;

TEST(MotorMovimento, AlcanceDaBolaNaBordaDoRaio) {
    // A plain ball rolls along y = 0 at 1 m/s through x = 10 (home side on it); one player
    // stands (or runs across) by its path. Radius 1.1 m for the side on the ball, (0.72 +
    // 0.003 def) × 1.1 for the other; in reach at least 0.1 s or 0.145 s.
    struct Caso {
        const char* nome;
        int jogador;
        float def;
        float y_antes, y_depois, x;
        bool em_campo, controla;
    };
    const Caso casos[] = {
        {"do lado da bola, dentro do raio", 6, 70.0f, 1.09f, 1.09f, 10.0f, true, true},
        {"do lado da bola, fora do raio", 6, 70.0f, 1.11f, 1.11f, 10.0f, true, false},
        {"defensor de def 99, dentro do raio", 13, 99.0f, -1.115f, -1.115f, 10.0f, true, true},
        {"defensor de def 99, fora do raio", 13, 99.0f, -1.125f, -1.125f, 10.0f, true, false},
        {"defensor de def 20, a 0,9 m", 13, 20.0f, 0.9f, 0.9f, 10.0f, true, false},
        {"expulso em cima da bola", 20, 70.0f, 0.0f, 0.0f, 10.0f, false, false},
        {"cruza o caminho da bola, de fora a fora do raio", 6, 70.0f, -1.5f, 1.5f, 10.0f, true, true},
        {"longe em x", 6, 70.0f, 0.0f, 0.0f, 12.0f, true, false},
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        // The ball's step, from x = 9.9 to 10.1, loose and the home side's.
        m->prev_bx = 9.9f;
        m->bx = 10.1f;
        m->prev_by = m->by = m->prev_bz = m->bz = 0.0f;
        m->bvx = 1.0f;
        m->bvy = m->bvz = 0.0f;
        m->ball_state = EstadoDaBola::Solta;
        m->flight = 0;
        m->poss_side = 0;
        m->kicker = -1;
        const size_t j = static_cast<size_t>(k.jogador);
        m->def[j] = k.def;
        m->on_pitch[j] = k.em_campo;
        m->x[j] = m->prev_x[j] = k.x;
        m->prev_y[j] = k.y_antes;
        m->y[j] = k.y_depois;
        EXPECT_EQ(m->contest(), k.controla) << k.nome;
        EXPECT_EQ(m->ball_state == EstadoDaBola::Dominada && m->carrier == k.jogador, k.controla) << k.nome;
    }
}

TEST(MotorMovimento, UmPassoDeCorrida) {
    // One step of 0.2 s for a player of top speed 8 m/s and intensity 1, in each block of
    // eight lanes (slots 3, 13 and 20).
    struct Caso {
        const char* nome;
        float x, y, vx;         // where he is and his speed along x
        float alvo_x, alvo_y;
        float aceleracao;
        bool portador, em_campo;
        float x_depois, y_depois, vx_depois;
    };
    const Caso casos[] = {
        {"parado no alvo", 5.0f, 5.0f, 0.0f, 5.0f, 5.0f, 1000.0f, false, true, 5.0f, 5.0f, 0.0f},
        // d = 0: no direction; the acceleration cap (1 × 5 × 0.2 = 1 m/s) takes 1 of his 3 m/s.
        {"no alvo ainda correndo", 5.0f, 5.0f, 3.0f, 5.0f, 5.0f, 5.0f, false, true, 5.4f, 5.0f, 2.0f},
        {"longe do alvo, sem a bola", 0.0f, 0.0f, 0.0f, 40.0f, 0.0f, 1000.0f, false, true, 1.6f, 0.0f, 8.0f},
        {"longe do alvo, com a bola: 0,72 da rapidez", 0.0f, 0.0f, 0.0f, 40.0f, 0.0f, 1000.0f, true, true, 1.152f,
         0.0f, 5.76f},
        {"na linha de fundo", 53.0f, 34.8f, 8.0f, 80.0f, 34.8f, 1000.0f, false, true, 53.5f, 34.8f, 8.0f},
        {"na lateral", 0.0f, 34.8f, 0.0f, 0.0f, 80.0f, 1000.0f, false, true, 0.0f, 35.0f, 0.0f},
        {"expulso", 0.0f, -35.0f, 0.0f, 40.0f, 0.0f, 1000.0f, false, false, 0.0f, -35.0f, 0.0f},
    };
    for (const int jogador : {3, 13, 20}) {
        for (const Caso& k : casos) {
            Confronto c(1);
            auto m = c.partida();
            afastar_todos(*m);
            const size_t j = static_cast<size_t>(jogador);
            const Match::F22 sobra_x = m->x, sobra_e = m->energy;
            m->ball_state = k.portador ? EstadoDaBola::Dominada : EstadoDaBola::Parada;
            m->carrier = k.portador ? jogador : 0;
            m->on_pitch[j] = k.em_campo;
            m->x[j] = k.x;
            m->y[j] = k.y;
            m->vx[j] = k.vx;
            m->vy[j] = 0.0f;
            m->target_x[j] = k.alvo_x;
            m->target_y[j] = k.alvo_y;
            m->top_speed[j] = 8.0f;
            m->accel[j] = k.aceleracao;
            m->intensity[j] = 1.0f;
            m->energy[j] = 1.0f;
            m->move_players();
            const std::string nome = std::string(k.nome) + " (vaga " + std::to_string(jogador) + ")";
            EXPECT_NEAR(m->x[j], k.x_depois, 1e-5f) << nome;
            EXPECT_NEAR(m->y[j], k.y_depois, 1e-5f) << nome;
            EXPECT_NEAR(m->vx[j], k.vx_depois, 1e-5f) << nome;
            EXPECT_EQ(m->prev_x[j], k.x) << nome;
            EXPECT_TRUE(std::isfinite(m->vy[j])) << nome;
            if (k.x_depois == k.x && k.y_depois == k.y) {
                EXPECT_EQ(m->energy[j], 1.0f) << nome;  // still: no drain
            }
            if (!k.em_campo) {
                EXPECT_EQ(m->distance[j], 0.0f) << nome;
            }
            // The spare lanes past the 22 players stay as they were.
            for (size_t sobra = 22; sobra < 24; ++sobra) {
                EXPECT_EQ(m->x[sobra], sobra_x[sobra]) << nome;
                EXPECT_EQ(m->energy[sobra], sobra_e[sobra]) << nome;
            }
        }
    }
}

TEST(MotorMovimento, EspalhamentoSoDosJogadoresDeLinhaEmCampo) {
    Confronto c(1);
    auto m = c.partida();
    afastar_todos(*m);
    // Home: the keeper far away; five outfield players at y = -2 and five at y = 2, so the
    // centre is (0, 0) and the mean distance 2.
    m->x[0] = -50.0f;
    for (size_t i = 1; i < 11; ++i) {
        m->x[i] = 0.0f;
        m->y[i] = i <= 5 ? -2.0f : 2.0f;
    }
    // Away: slot 12 sent off far away; of the other nine outfield players eight at (10, 0)
    // and one at (10, 9): centre (10, 1), distances 8 × 1 + 8, mean 16 / 9.
    m->on_pitch[12] = false;
    m->x[12] = -40.0f;
    for (size_t i = 13; i < 22; ++i) {
        m->x[i] = 10.0f;
        m->y[i] = i == 21 ? 9.0f : 0.0f;
    }
    m->spread_sample();
    EXPECT_EQ(m->spread_count, 2u);
    EXPECT_NEAR(m->spread_sum, 2.0f + 16.0f / 9.0f, 1e-5f);
}

TEST(MotorMovimento, RegistroDoMinutoSoNaVirada) {
    // The records of the minutes gone by, with the clock on either side of each turn.
    struct Caso {
        float relogio;
        size_t registros;
    };
    const Caso casos[] = {{58.9f, 0}, {59.99f, 0}, {60.0f, 1}, {119.9f, 1}, {120.0f, 2}, {300.5f, 5}};
    Confronto c(1);
    auto m = c.partida();
    for (const Caso& k : casos) {
        m->clock = k.relogio;
        m->minute_boundary();
        EXPECT_EQ(m->minutes.size(), k.registros) << k.relogio;
        EXPECT_EQ(m->energy_log.size(), k.registros) << k.relogio;
    }
}

TEST(MotorMovimento, PontoDaFormacaoNasBordas) {
    // Each bound of the clamp (x ±52, y ±33.5) on its own, a point just inside, and a NaN
    // anchor left as it is.
    struct Caso {
        Ancora a;
        int lado;
        float dx, dy;
        float x, y;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Caso casos[] = {
        {{0.5f, -0.75f}, 0, 0.0f, -20.0f, 0.0f, -33.5f},
        {{0.5f, 0.75f}, 1, 0.0f, 20.0f, 0.0f, 33.5f},
        {{0.0f, 0.0f}, 0, -10.0f, 0.0f, -52.0f, 0.0f},
        {{0.0f, 0.0f}, 1, 10.0f, 0.0f, 52.0f, 0.0f},
        {{0.5f, 0.0f}, 0, 51.9f, 33.4f, 51.9f, 33.4f},
        {{nan, nan}, 0, 0.0f, 0.0f, nan, nan},
    };
    for (const Caso& c : casos) {
        const Ponto p = ancora_no_campo(c.a, c.lado, 0.5f, 0.0f, 1.0f, c.dx, c.dy);
        if (std::isnan(c.x)) {
            EXPECT_TRUE(std::isnan(p.x));
            EXPECT_TRUE(std::isnan(p.y));
        } else {
            EXPECT_FLOAT_EQ(p.x, c.x) << c.a.x << ' ' << c.lado;
            EXPECT_FLOAT_EQ(p.y, c.y) << c.a.y << ' ' << c.lado;
        }
    }
}
