// Shots, saves, penalties, challenges, fouls and cards; the signature over threads.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/modelos.h"
#include "tests/engine/motor_comum.h"
#include "tools/rodada_paralela.h"

using namespace sim;

// Pins the rules for shots, saves, penalties, challenges, fouls, cards and restarts. The chance
// formulas are checked against values worked out by hand, at ordinary points and at their limits.
// The other tests build a match from a Confronto, overwrite its state and parameters directly,
// call one step and read the counters and ball state it leaves. Slots 0 to 10 are the home side,
// attacking towards positive x, and 11 to 21 the away side. Overrides must come after partida()
// and before the step under test.
TEST(MotorJogo, DesvioEChuteTorto) {
    const Params p;
    struct Caso {
        float d, fin, a, b, sigma, torto;
    };
    // The spread is 0.26 per metre plus 16 - 0.1 × fin, and only that second part is scaled by the
    // last two arguments: 25 m and fin 60 give 6.5 + 10 × 1.6 × 1.2 = 25.7. The wayward chance
    // without pressure is 0.2 + 0.004 per metre + 0.001 per point of fin below 100.
    const Caso casos[] = {
        {16.5f, 99.0f, 0.0f, 0.0f, 10.39f, 0.267f},
        {10.0f, 50.0f, 0.0f, 0.0f, 2.6f + 11.0f, 0.05f + 0.04f + 0.2f},
        {25.0f, 60.0f, 1.0f, 0.5f, 6.5f + 1.2f * 1.6f * 10.0f, 0.45f},  // capped
        {2.0f, 99.0f, 0.0f, 0.0f, 0.52f + 6.1f, 0.209f},
    };
    for (const Caso& k : casos) {
        EXPECT_NEAR(desvio_do_chute(p, k.d, k.fin, k.a, k.b), k.sigma, 1e-4f) << k.d;
        EXPECT_NEAR(chance_de_chute_torto(p, k.d, k.fin, k.a), k.torto, 1e-5f) << k.d;
    }
    Params baixo;
    // A negative parameter drags the sum below zero, so the result must be exactly the lower
    // limit.
    baixo[31] = -1.0f;
    EXPECT_EQ(chance_de_chute_torto(baixo, 5.0f, 99.0f, 0.0f), 0.03f);
}

TEST(MotorJogo, DefesaDoGoleiroEPenalti) {
    const Params p;
    struct Defesa {
        float mira, distancia, ref, chance;
    };
    // The first row is the neutral case, 8 m and a keeper of 72: 1.224 × 0.205 = 0.251. The last
    // adds a factor of 1.15 for point-blank range and 1.325 for a keeper 52 points weaker.
    const Defesa defesas[] = {
        {2.8f, 8.0f, 72.0f, (2.8f / 3.66f * 0.75f + 0.65f) * 0.205f},
        {1.0f, 60.0f, 99.0f, 0.04f},  // floor
        {2.8f, 0.0f, 20.0f, (2.8f / 3.66f * 0.75f + 0.65f) * 0.205f * 1.15f * 1.325f},
    };
    for (const Defesa& k : defesas) EXPECT_NEAR(chance_de_gol_no_alvo(p, k.mira, k.distancia, k.ref), k.chance, 1e-5f);
    EXPECT_NEAR(chance_de_gol_no_alvo(p, 2.8f, 8.0f, 72.0f), 0.251f, 5e-4f);
    Params alto;
    // Large enough to take the product far past 1, so the ceiling of 0.9 answers.
    alto[32] = 5.0f;
    EXPECT_EQ(chance_de_gol_no_alvo(alto, 2.8f, 8.0f, 20.0f), 0.9f);

    struct Penalti {
        float fin, ref, chance;
    };
    // Equal players give 0.76 and each point of difference moves it by 0.0025: 95 against 75 gives
    // 0.81. At 99 against 20 the sum is 0.9575, held to 0.9; at 20 against 99 it is 0.5625, raised
    // to 0.6.
    const Penalti penaltis[] = {{75.0f, 75.0f, 0.76f}, {99.0f, 20.0f, 0.9f}, {20.0f, 99.0f, 0.6f}, {95.0f, 75.0f, 0.81f}};
    for (const Penalti& k : penaltis) EXPECT_NEAR(chance_de_penalti(k.fin, k.ref), k.chance, 1e-6f);
}

TEST(MotorJogo, Bloqueios) {
    // Each defender in the path lets 0.72 of shots by, so four of them stop 1 - 0.2687 = 0.7313.
    EXPECT_NEAR(chance_de_bloqueio(0.0f, 4), 1.0f - 0.72f * 0.72f * 0.72f * 0.72f, 1e-6f);
    EXPECT_NEAR(chance_de_bloqueio(0.0f, 4), 0.73f, 0.005f);
    EXPECT_NEAR(chance_de_bloqueio(0.35f, 0), 0.35f, 1e-6f);
    EXPECT_EQ(chance_de_bloqueio(0.0f, 0), 0.0f);

    // Four defenders in the path of a shot: counted as blockers; a blocked shot goes out
    // for a corner in about 45 of 100 cases.
    Confronto c(1);
    int bloqueados = 0, escanteios = 0;
    for (int n = 0; n < 400; ++n) {
        // A new seed per round gives different draws, yet the same 400 on every run, so the rates
        // below cannot flicker.
        c.semente = static_cast<uint64_t>(n);
        auto m = c.partida();
        afastar_todos(*m);
        m->ball_state = EstadoDaBola::Dominada;
        m->carrier = 9;
        m->x[9] = 30.0f;
        m->y[9] = 0.0f;
        m->bx = 30.4f;
        m->by = 0.0f;
        for (size_t j = 12; j < 16; ++j) {
            m->x[j] = 32.0f + 3.0f * static_cast<float>(j - 12);
            m->y[j] = 0.5f;
        }
        m->shoot(9, 0.0f, 0.0f, 0.0f);
        if (m->ball_state == EstadoDaBola::Parada) ++escanteios;
        // A blocked shot is either dead for a corner or loose with flight 0; one that gets past
        // the defenders is in neither state.
        if (m->ball_state == EstadoDaBola::Parada || (m->ball_state == EstadoDaBola::Solta && m->flight == 0)) ++bloqueados;
        EXPECT_EQ(m->stats[0].shots, 1u);
        EXPECT_EQ(m->stats[0].long_shots, 1u);  // from 22.1 m
    }
    // The margins are about three standard deviations: 0.022 for 400 shots here, 0.029 for some
    // 292 blocks below.
    EXPECT_NEAR(static_cast<float>(bloqueados) / 400.0f, 0.73f, 0.07f);
    EXPECT_NEAR(static_cast<float>(escanteios) / static_cast<float>(bloqueados), 0.45f, 0.08f);
}

TEST(MotorJogo, DistanciaDoDesarme) {
    for (const float d : {1.3f, 1.31f}) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        m->params[37] = 1e9f;  // a defender in range always tries
        m->params[41] = 0.0f;
        m->ball_state = EstadoDaBola::Dominada;
        m->carrier = 9;
        m->carrier_since = 0.0f;
        m->clock = 10.0f;
        m->x[9] = 20.0f;
        m->y[9] = 0.0f;
        m->x[13] = 20.0f + d;
        m->y[13] = 0.0f;
        m->challenges();
        // An attempt moves the defender's next allowed challenge past the clock, whether he wins
        // the ball or not, so this shows that he tried. The reach includes 1.3 m and ends before
        // 1.31 m.
        EXPECT_EQ(m->next_challenge[13] > 10.0f, d == 1.3f) << d;
    }
}

TEST(MotorJogo, SegundoAmareloViraVermelho) {
    Confronto c(1);
    auto m = c.partida();
    // No straight reds and a certain booking, so the second foul can only bring a second yellow.
    m->params[43] = 0.0f;
    m->params[42] = 1.0f;
    m->x[3] = -10.0f;  // fouled in midfield
    m->foul(15, 3);
    m->foul(15, 3);
    EXPECT_EQ(m->stats[1].fouls, 2u);
    // The second booking counts as a red and not as another yellow, though the card list keeps
    // both.
    EXPECT_EQ(m->stats[1].yellows, 1u);
    EXPECT_EQ(m->stats[1].reds, 1u);
    ASSERT_EQ(m->cards.size(), 2u);
    EXPECT_EQ(m->cards[0].red, 0);
    EXPECT_EQ(m->cards[1].red, 1);
    EXPECT_FALSE(m->on_pitch[15]);
    // His slot stays open.
    EXPECT_EQ(m->substitute(1, 4, 0), "esse jogador foi expulso — a vaga fica aberta");
}

TEST(MotorJogo, FaltaPerteDaArea) {
    struct Caso {
        float x, y;
        bool penalti, direta;
    };
    // The area starts at x = 36 and is 20.16 m wide on each side, with that edge itself outside.
    // Beyond it, fouls 22.5 to 24.4 m from the goal centre give a direct free kick; those at 28
    // and 32.5 m do not.
    const Caso casos[] = {
        {40.0f, 10.0f, true, false},  {40.0f, 21.0f, false, true},  {40.0f, -20.16f, false, true},
        {40.0f, 25.0f, false, false}, {30.0f, 0.0f, false, true},   {20.0f, 0.0f, false, false},
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        m->params[42] = m->params[43] = 0.0f;
        m->x[9] = k.x;
        m->y[9] = k.y;
        m->foul(14, 9);
        // The penalty is taken inside foul() and counts as a shot, while a free kick leaves the
        // ball waiting.
        EXPECT_EQ(m->stats[0].shots == 1u, k.penalti) << k.x << ' ' << k.y;
        if (!k.penalti) {
            EXPECT_EQ(m->ball_state, EstadoDaBola::Parada);
            EXPECT_EQ(m->direct_free_kick, k.direta) << k.x << ' ' << k.y;
            EXPECT_EQ(m->restart_pause, 4.0f);
            EXPECT_EQ(m->restarts, 1u);
        }
    }
}

TEST(MotorJogo, PenaltiComBatedorExpulso) {
    Confronto c(1);
    c.tatica_casa.penalty_taker = 2;
    c.casa.starters[7].fin = 99.0f;  // the best finisher once slot 2 is gone
    for (int caso = 0; caso < 2; ++caso) {
        auto m = c.partida();
        if (caso == 1) m->on_pitch[2] = false;
        m->fin[2] = 20.0f;
        m->ref_[11] = 99.0f;
        m->x[9] = 45.0f;
        m->y[9] = 0.0f;
        // Copied before the kick, because penalty() advances the generator.
        const Gerador antes = m->rng;
        m->penalty(0);
        // The taker's finishing sets the chance: redo the first draw to see which was used.
        Gerador g = antes;
        const float u = g.uniforme();
        const float batedor = caso == 0 ? 20.0f : m->fin[7];
        EXPECT_EQ(m->stats[0].goals == 1u, u < chance_de_penalti(batedor, 99.0f)) << caso;
        EXPECT_EQ(m->stats[0].shots, 1u);
    }
}

TEST(MotorJogo, GoleiroExpulsoNaoDefende) {
    Confronto c(1);
    auto m = c.partida();
    m->on_pitch[11] = false;
    m->poss_side = 0;
    m->ball_state = EstadoDaBola::EmVoo;
    m->flight = 2;
    // The step crosses the goal line at x = 52.5, and y = 0.5 is well inside the posts at 3.66.
    m->prev_bx = 52.0f;
    m->bx = 53.0f;
    m->prev_by = m->by = 0.5f;
    m->bvx = 20.0f;
    m->bvy = 0.0f;
    EXPECT_TRUE(m->free_ball());
    EXPECT_EQ(m->stats[0].goals, 1u);
    EXPECT_EQ(m->stats[0].on_target, 1u);
    EXPECT_EQ(m->restart_side, 1);  // the away side kicks off
}

TEST(MotorJogo, AssinaturaIgualComQualquerNumeroDeThreads) {
    const std::vector<PartidaJogada> um = jogar_em_paralelo(4, 1, Params{});
    const std::vector<PartidaJogada> varios = jogar_em_paralelo(4, 4, Params{});
    EXPECT_EQ(assinatura_de(um), assinatura_de(varios));
    // The value itself is pinned: the same four matches on every build and machine.
    EXPECT_EQ(assinatura_de(um), 0xe6aac822cc4c710cull);
    // Compared index by index, so a match stored in another's place would show too.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(um[i].resultado, varios[i].resultado);
}

TEST(MotorJogo, PosseDecisaoEDesarme) {
    struct Caso {
        float habilidade, atraso;
    };
    // The delay is 1.55 - 0.005 × skill: 99 gives 1.055 s and 20 gives 1.45 s.
    for (const Caso& k : {Caso{99.0f, 1.055f}, Caso{20.0f, 1.45f}}) {
        Confronto c(1);
        auto m = c.partida();
        m->pas[7] = m->dri[7] = k.habilidade;
        m->clock = 100.0f;
        m->change_possession(7);
        EXPECT_NEAR(m->next_decision - m->clock, k.atraso, 1e-4f);
        EXPECT_EQ(m->stats[0].receptions, 1u);
    }
    // A won challenge counts as a tackle only if the side gets the ball within the window.
    for (const float depois : {2.9f, 3.1f}) {
        Confronto c(1);
        auto m = c.partida();
        m->clock = 100.0f;
        // Slot 14's challenge stays open until 103, three seconds after the clock. The ball then
        // goes to slot 16, since any team-mate's gain credits the tackle.
        m->pending_challenge = Match::Desafio{14, 103.0f};
        m->clock = 100.0f + depois;
        m->change_possession(16);
        EXPECT_EQ(m->stats[1].tackles, depois < 3.0f ? 1u : 0u);
        // Cleared in both cases, so an expired challenge cannot be credited to a later gain.
        EXPECT_FALSE(m->pending_challenge.has_value());
    }
}

TEST(MotorJogo, CobrancasEContagem) {
    Confronto c(1);
    auto m = c.partida();
    // With the ball at y = 0 neither flag is nearer, and the positive side is taken.
    m->by = 0.0f;
    m->corner(1);
    EXPECT_EQ(m->bx, -52.0f);
    EXPECT_EQ(m->by, 33.5f);
    EXPECT_EQ(m->stats[1].corners, 1u);
    // The corner taker is sent off during the countdown: the nearest outfield team-mate
    // takes over; one who cannot reach the ball is put on it 8 s after the countdown.
    const int batedor = m->restart_taker;
    m->on_pitch[static_cast<size_t>(batedor)] = false;
    m->restart_pause = 0.1f;
    m->restart_countdown();
    EXPECT_NE(m->restart_taker, batedor);
    EXPECT_EQ(m->restart_taker / 11, 1);
    const size_t novo = static_cast<size_t>(m->restart_taker);
    m->x[novo] = 0.0f;
    m->y[novo] = 0.0f;
    // Each call takes off 0.2 s: the first reaches -7.9, still short of the 8 s limit, and the
    // second -8.1, which puts him on the ball.
    m->restart_pause = -7.7f;
    m->restart_countdown();
    EXPECT_EQ(m->ball_state, EstadoDaBola::Parada);
    m->restart_countdown();
    EXPECT_EQ(m->ball_state, EstadoDaBola::Dominada);
    EXPECT_EQ(m->carrier, m->restart_taker);
    EXPECT_EQ(m->x[novo], -52.0f);
}
