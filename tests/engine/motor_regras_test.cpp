// The rules one step or one event at a time, on hand-placed balls and players: out of
// play, offside at the pass's end, the foul factor by the penalty area, the energy drain
// and the half-time rest, the loose ball's height limit and the kicker's protection, and
// the restarts with their takers and waits.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/engine/motor_comum.h"

using namespace sim;

namespace {
// A ball that moved from (px, py, pz) to (x, y, z) during this step, nobody holding it.
void bola_em_movimento(Match& m, float px, float py, float pz, float x, float y, float z, int posse, uint8_t voo) {
    m.ball_state = EstadoDaBola::EmVoo;
    m.flight = voo;
    m.poss_side = posse;
    m.prev_bx = px;
    m.prev_by = py;
    m.prev_bz = pz;
    m.bx = x;
    m.by = y;
    m.bz = z;
    m.bvx = (x - px) / m.dt;
    m.bvy = (y - py) / m.dt;
    m.bvz = 0.0f;
    m.kicker = voo == 1 ? 11 * posse + 6 : -1;
    m.kick_from_x = -m.bx;
    m.kick_from_y = 0.0f;
}
}  // namespace

TEST(MotorRegras, BolaForaDeJogo) {
    struct Caso {
        const char* nome;
        float px, py, pz, x, y, z;
        int posse;
        uint8_t voo;
        int lado;  // the side of the restart
        float bola_x, bola_y, pausa;
        int batedor;  // -1: not checked
        uint32_t fora;
    };
    const Caso casos[] = {
        {"lateral por cima", 10.0f, 33.8f, 0.0f, 10.5f, 34.3f, 0.0f, 0, 0, 1, 10.5f, 33.5f, 3.0f, -1, 0},
        {"lateral no canto", -51.8f, -33.9f, 0.0f, -52.2f, -34.2f, 0.0f, 1, 0, 0, -51.5f, -33.5f, 3.0f, -1, 0},
        {"passe pela lateral", 0.0f, -33.9f, 0.0f, 0.5f, -34.1f, 0.0f, 0, 1, 1, 0.5f, -33.5f, 3.0f, -1, 1},
        {"tiro de meta do visitante", 52.3f, 10.0f, 0.0f, 52.8f, 10.0f, 0.0f, 0, 0, 1, 44.5f, NAN, 5.0f, 11, 0},
        {"escanteio do mandante", 52.3f, 10.0f, 0.0f, 52.8f, 10.0f, 0.0f, 1, 0, 0, 52.0f, 33.5f, 4.0f, -1, 0},
        {"tiro de meta do mandante", -52.3f, -8.0f, 0.0f, -52.8f, -8.0f, 0.0f, 1, 0, 0, -44.5f, NAN, 5.0f, 0, 0},
        {"escanteio do visitante", -52.3f, -8.0f, 0.0f, -52.8f, -8.0f, 0.0f, 0, 1, 1, -52.0f, -33.5f, 4.0f, -1, 1},
        {"por cima do travessão", 52.3f, 1.0f, 3.0f, 52.8f, 1.0f, 2.6f, 1, 0, 0, 52.0f, 33.5f, 4.0f, -1, 0},
        {"na trave, por fora", 52.3f, 3.66f, 0.0f, 52.8f, 3.66f, 0.0f, 0, 0, 1, 44.5f, NAN, 5.0f, 11, 0},
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        bola_em_movimento(*m, k.px, k.py, k.pz, k.x, k.y, k.z, k.posse, k.voo);
        EXPECT_FALSE(m->free_ball()) << k.nome;
        EXPECT_EQ(m->ball_state, EstadoDaBola::Parada) << k.nome;
        EXPECT_EQ(m->restart_side, k.lado) << k.nome;
        EXPECT_EQ(m->poss_side, k.lado) << k.nome;
        EXPECT_FLOAT_EQ(m->bx, k.bola_x) << k.nome;
        if (std::isnan(k.bola_y)) {
            EXPECT_GE(m->by, -6.0f) << k.nome;
            EXPECT_LT(m->by, 6.0f) << k.nome;
        } else {
            EXPECT_FLOAT_EQ(m->by, k.bola_y) << k.nome;
        }
        EXPECT_EQ(m->restart_pause, k.pausa) << k.nome;
        if (k.batedor >= 0) {
            EXPECT_EQ(m->restart_taker, k.batedor) << k.nome;
        }
        EXPECT_EQ(m->restart_taker / 11, k.lado) << k.nome;
        EXPECT_EQ(m->out_total, k.fora) << k.nome;
        EXPECT_EQ(m->restarts, 1u) << k.nome;
        EXPECT_TRUE(m->goals.empty()) << k.nome;
    }
}

TEST(MotorRegras, BolaNaBocaDoGol) {
    // A rolling ball into the goal mouth: the goalkeeper gathers it in 97 of 100 cases; with
    // him sent off it is always a goal, credited to the side attacking that goal.
    for (const bool goleiro_em_campo : {true, false}) {
        int defendidas = 0;
        for (uint64_t n = 0; n < 300; ++n) {
            Confronto c(1);
            c.semente = n;
            auto m = c.partida();
            afastar_todos(*m);
            m->on_pitch[11] = goleiro_em_campo;
            bola_em_movimento(*m, 52.3f, 1.0f, 0.0f, 52.8f, 1.2f, 0.0f, 0, 1);
            const bool gol = m->free_ball();
            EXPECT_EQ(m->out_total, 1u);  // a pass into the goal mouth counts as out
            if (gol) {
                EXPECT_EQ(m->stats[0].goals, 1u);
                EXPECT_EQ(m->restart_side, 1);  // the away side kicks off
            } else {
                ++defendidas;
                EXPECT_EQ(m->carrier, 11);
                EXPECT_EQ(m->ball_state, EstadoDaBola::Dominada);
            }
        }
        if (goleiro_em_campo) {
            EXPECT_NEAR(static_cast<float>(defendidas) / 300.0f, 0.97f, 0.03f);
        } else {
            EXPECT_EQ(defendidas, 0);
        }
    }
}

TEST(MotorRegras, QuemGanhaOPasseEImpedimento) {
    // A home pass in flight to slot 9, played in an offside position; one player stands on
    // the ball's path and wins it.
    struct Caso {
        const char* nome;
        int quem;
        bool impedido;
        uint32_t impedimentos, completos, interceptados;
        int dono;  // the carrier after the contest, -1 when a free kick follows
    };
    const Caso casos[] = {
        {"o receptor impedido", 9, true, 1, 0, 0, -1},
        {"o receptor em posição legal", 9, false, 0, 1, 0, 9},
        {"outro companheiro", 10, true, 0, 1, 0, 10},
        {"um adversário", 15, true, 0, 0, 1, 15},
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        bola_em_movimento(*m, 20.0f, 0.0f, 0.0f, 20.0f, 0.0f, 0.0f, 0, 1);
        m->receiver = 9;
        m->offside_pass = k.impedido;
        const size_t q = static_cast<size_t>(k.quem);
        m->x[q] = m->prev_x[q] = 20.5f;
        m->y[q] = m->prev_y[q] = 0.0f;
        EXPECT_TRUE(m->contest()) << k.nome;
        EXPECT_EQ(m->stats[0].offsides, k.impedimentos) << k.nome;
        EXPECT_EQ(m->offside_total, k.impedimentos) << k.nome;
        EXPECT_EQ(m->stats[0].passes_completed, k.completos) << k.nome;
        EXPECT_EQ(m->completed_total, k.completos) << k.nome;
        EXPECT_EQ(m->intercepted_total, k.interceptados) << k.nome;
        if (k.dono < 0) {
            // A free kick for the other side where the receiver stood.
            EXPECT_EQ(m->ball_state, EstadoDaBola::Parada) << k.nome;
            EXPECT_EQ(m->restart_side, 1) << k.nome;
            EXPECT_EQ(m->bx, 20.5f) << k.nome;
            EXPECT_EQ(m->restart_pause, 3.0f) << k.nome;
        } else {
            EXPECT_EQ(m->ball_state, EstadoDaBola::Dominada) << k.nome;
            EXPECT_EQ(m->carrier, k.dono) << k.nome;
        }
    }
}

TEST(MotorRegras, AlturaDaBolaEProtecaoDoChutador) {
    struct Caso {
        const char* nome;
        float altura;
        float rapidez;  // m/s along x
        float do_chute;  // distance from the kick point
        bool controla;
    };
    const Caso casos[] = {
        {"rasteira", 0.0f, 10.0f, 10.0f, true},
        {"a 2 m", 2.0f, 10.0f, 10.0f, true},
        {"a 2,5 m passa por cima", 2.5f, 10.0f, 10.0f, false},
        {"o chutador perto do chute, bola rápida", 0.0f, 10.0f, 2.0f, false},
        {"o chutador perto do chute, bola lenta", 0.0f, 3.0f, 2.0f, true},
        {"o chutador longe do chute", 0.0f, 10.0f, 4.0f, true},
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        // The ball passes through the kicker (home slot 6) standing still.
        const float passo = k.rapidez * m->dt;
        bola_em_movimento(*m, 10.0f - passo / 2.0f, 0.0f, k.altura, 10.0f + passo / 2.0f, 0.0f, k.altura, 0, 0);
        m->kicker = 6;
        m->kick_from_x = 10.0f + passo / 2.0f - k.do_chute;
        m->x[6] = m->prev_x[6] = 10.0f;
        m->y[6] = m->prev_y[6] = 0.0f;
        EXPECT_EQ(m->contest(), k.controla) << k.nome;
        EXPECT_EQ(m->ball_state == EstadoDaBola::Dominada && m->carrier == 6, k.controla) << k.nome;
    }
}

TEST(MotorRegras, FaltaNaAreaEFora) {
    // Every challenge is tried and, outside the area, every one is a foul; inside the area
    // that he attacks only 0.3 of them: the second draw of the challenge decides.
    struct Caso {
        const char* nome;
        int portador;
        float x, y;
        bool na_area;
    };
    const Caso casos[] = {
        {"dentro da área", 9, 36.5f, 0.0f, true},
        {"antes da linha da área", 9, 35.9f, 0.0f, false},
        {"ao lado da área", 9, 40.0f, 20.2f, false},
        {"na área do próprio campo", 9, -40.0f, 0.0f, false},
        {"visitante na área que ataca", 20, -37.0f, 5.0f, true},
    };
    for (const Caso& k : casos) {
        int faltas = 0, esperadas = 0;
        for (uint64_t n = 0; n < 40; ++n) {
            Confronto c(1);
            c.semente = n;
            auto m = c.partida();
            afastar_todos(*m);
            m->params[37] = 1e9f;
            m->params[41] = 1.0f;
            m->params[42] = m->params[43] = 0.0f;
            const size_t p = static_cast<size_t>(k.portador);
            const size_t d = p < 11 ? 13 : 2;  // a defender of the other side beside him
            m->ball_state = EstadoDaBola::Dominada;
            m->carrier = k.portador;
            m->carrier_since = 0.0f;
            m->clock = 10.0f;
            m->x[p] = k.x;
            m->y[p] = k.y;
            m->x[d] = k.x + 1.0f;
            m->y[d] = k.y;
            Gerador g = m->rng;
            g.uniforme();  // the try
            const bool falta_esperada = g.uniforme() < (k.na_area ? 0.3f : 1.0f);
            m->challenges();
            EXPECT_FLOAT_EQ(m->next_challenge[d], 10.8f) << k.nome;  // his rest
            const bool falta = m->stats[1 - p / 11].fouls == 1u;
            EXPECT_EQ(falta, falta_esperada) << k.nome << ' ' << n;
            faltas += falta;
            esperadas += falta_esperada;
        }
        if (k.na_area) {
            EXPECT_LT(esperadas, 30) << k.nome;
        } else {
            EXPECT_EQ(faltas, 40) << k.nome;
        }
    }
}

TEST(MotorRegras, GastoDeEnergiaEIntervalo) {
    // A fresh player already at his top speed towards a far target: r = 1, and the drain per step
    // is (1.6 - 0.8 × est / 100) × 1.0 × 0.000011 × 0.2 × 60.
    struct Caso {
        float est, energia, esperado;
    };
    const Caso casos[] = {
        {50.0f, 1.0f, 1.0f - 1.2f * 0.000132f},
        {100.0f, 1.0f, 1.0f - 0.8f * 0.000132f},
        {20.0f, 1.0f, 1.0f - 1.44f * 0.000132f},
        {50.0f, 0.25f, 0.25f},  // the floor
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        m->ball_state = EstadoDaBola::Parada;
        m->est[3] = k.est;
        m->energy[3] = k.energia;
        m->intensity[3] = 1.0f;
        m->top_speed[3] = 8.0f;
        const float vmax = (0.25f * k.energia + 0.75f) * 8.0f;
        m->vx[3] = vmax;
        m->vy[3] = 0.0f;
        m->target_x[3] = m->x[3] + 40.0f;
        m->target_y[3] = m->y[3];
        m->move_players();
        EXPECT_NEAR(m->energy[3], k.esperado, 2e-7f) << k.est << ' ' << k.energia;
        EXPECT_NEAR(m->distance[3], vmax * 0.2f, 1e-5f);
    }
    // Half-time: +0.18, capped at 1.0, and nothing else in that step.
    Confronto c(1);
    auto m = c.partida();
    m->run_until(1);
    m->energy[3] = 0.5f;
    m->energy[4] = 0.9f;
    m->energy[15] = 0.25f;
    m->clock = 2699.9f;
    m->tick();
    EXPECT_TRUE(m->half_time_done);
    EXPECT_FLOAT_EQ(m->energy[3], 0.68f);
    EXPECT_EQ(m->energy[4], 1.0f);
    EXPECT_FLOAT_EQ(m->energy[15], 0.43f);
    EXPECT_EQ(m->restart_side, 1);
    EXPECT_EQ(m->restart_taker, 20);
}

TEST(MotorRegras, CobradoresEEsperas) {
    Confronto c(1);
    c.tatica_casa.corner_taker = 3;
    c.tatica_fora.free_kick_taker = 8;
    auto m = c.partida();
    // Kick-off: slot 9 beside the spot, 3 s; not counted as a restart.
    m->kick_off(1);
    EXPECT_EQ(m->restart_taker, 20);
    EXPECT_FLOAT_EQ(m->x[20], 0.6f);
    EXPECT_EQ(m->y[20], 0.0f);
    EXPECT_EQ(m->restart_pause, 3.0f);
    EXPECT_EQ(m->restarts, 0u);
    // With slot 9 sent off, the outfield player nearest the centre spot.
    m->on_pitch[20] = false;
    m->kick_off(1);
    float menor = 1e9f;
    int perto = -1;
    for (int i = 12; i < 22; ++i) {
        if (!m->on_pitch[static_cast<size_t>(i)]) continue;
        const float d = std::hypot(m->x[static_cast<size_t>(i)], m->y[static_cast<size_t>(i)]);
        if (d < menor) {
            menor = d;
            perto = i;
        }
    }
    EXPECT_EQ(m->restart_taker, perto);
    // A designated corner taker; without one (sent off) the best passer.
    m->by = -1.0f;
    m->corner(0);
    EXPECT_EQ(m->restart_taker, 3);
    EXPECT_EQ(m->by, -33.5f);
    EXPECT_EQ(m->restart_pause, 4.0f);
    m->on_pitch[3] = false;
    m->pas[7] = 99.0f;
    m->corner(0);
    EXPECT_EQ(m->restart_taker, 7);
    // A foul's free kick: the designated taker, 4 s.
    m->params[42] = m->params[43] = 0.0f;
    m->x[16] = 0.0f;
    m->y[16] = 0.0f;
    m->foul(5, 16);
    EXPECT_EQ(m->restart_taker, 19);
    EXPECT_EQ(m->restart_pause, 4.0f);
    EXPECT_FALSE(m->direct_free_kick);
    // A goal kick: the goalkeeper, 5 s.
    m->goal_kick(1);
    EXPECT_EQ(m->restart_taker, 11);
    EXPECT_EQ(m->restart_pause, 5.0f);
    EXPECT_EQ(m->x[11], 44.5f);
}

TEST(MotorRegras, TrocasAutomaticasSoAPartirDoMinuto46) {
    for (const size_t minuto : {45u, 46u}) {
        Confronto c(9);
        auto m = c.partida();
        m->energy.fill(0.9f);
        m->energy[6] = 0.5f;
        m->clock = static_cast<float>(minuto) * 60.0f;
        for (size_t i = 0; i + 1 < minuto; ++i) {
            m->minutes.push_back({});
            m->energy_log.push_back({});
        }
        m->minute_boundary();
        EXPECT_EQ(m->subs.size(), minuto == 46u ? 1u : 0u) << minuto;
    }
}

namespace {
using Acao = Match::Acao;
bool tem(const Match::OpcoesDoPortador& op, Acao acao, int alvo = -2) {
    for (int i = 0; i < op.n; ++i) {
        const Match::Opcao& o = op.lista[static_cast<size_t>(i)];
        if (o.acao == acao && (alvo == -2 || o.alvo == alvo)) return true;
    }
    return false;
}
// Carrier c holds the ball at (px, py), on it for `segurando` seconds.
Match::OpcoesDoPortador opcoes(Match& m, int c, float px, float py, float segurando = 0.0f) {
    const size_t k = static_cast<size_t>(c);
    m.ball_state = EstadoDaBola::Dominada;
    m.carrier = c;
    m.clock = 100.0f;
    m.carrier_since = 100.0f - segurando;
    m.x[k] = px;
    m.y[k] = py;
    m.bx = px;
    m.by = py;
    return m.opcoes_do_portador();
}
}  // namespace

TEST(MotorRegras, OpcoesDoPortador) {
    struct Caso {
        const char* nome;
        int portador;
        float x, y;
        int bloqueadores;  // away defenders put in the shot's path
        bool passe_ao_5, chute, drible, afastar;  // a pass to slot 5 among the options
    };
    // Home players stand near x = -40 (see afastar_todos); slot 5 is moved 60 m up the
    // pitch from (-45, 0): only a goalkeeper may pass that far.
    const Caso casos[] = {
        {"goleiro", 0, -45.0f, 0.0f, 0, true, false, false, false},
        {"goleiro a 12,5 m do gol adversário", 0, 40.0f, 0.0f, 0, true, false, false, false},
        {"zagueiro no mesmo ponto", 2, -45.0f, 0.0f, 0, false, false, true, true},
        {"chute a 29,9 m", 9, 22.6f, 0.0f, 0, true, true, true, false},
        {"nada de chute a 30 m", 9, 22.5f, 0.0f, 0, true, false, true, false},
        {"chance abaixo do piso com dois na frente", 9, 22.6f, 0.0f, 2, true, false, true, false},
        {"afasta antes de -17,5", 2, -17.6f, 0.0f, 0, true, false, true, true},
        {"não afasta depois de -17,5", 2, -17.4f, 0.0f, 0, true, false, true, false},
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        m->x[5] = 15.0f;
        m->y[5] = 0.0f;
        for (int b = 0; b < k.bloqueadores; ++b) {
            m->x[static_cast<size_t>(12 + b)] = k.x + 8.0f + 5.0f * static_cast<float>(b);
            m->y[static_cast<size_t>(12 + b)] = 0.0f;
        }
        const Match::OpcoesDoPortador op = opcoes(*m, k.portador, k.x, k.y);
        EXPECT_EQ(tem(op, Acao::Passe, 5), k.passe_ao_5) << k.nome;
        EXPECT_EQ(tem(op, Acao::Chutar), k.chute) << k.nome;
        EXPECT_EQ(tem(op, Acao::Driblar), k.drible) << k.nome;
        EXPECT_EQ(tem(op, Acao::Afastar), k.afastar) << k.nome;
        EXPECT_EQ(op.lista[static_cast<size_t>(op.n - 1)].acao, Acao::Segurar) << k.nome;
    }
    // An away carrier clears past +17.5 (he defends the +x goal).
    {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        EXPECT_TRUE(tem(opcoes(*m, 13, 17.6f, 0.0f), Acao::Afastar));
        EXPECT_FALSE(tem(opcoes(*m, 13, 17.4f, 0.0f), Acao::Afastar));
    }
    // Holding: 0.07 - 0.3 × pressure - 0.1 per second already held; no opponent within
    // 6 m, so no pressure.
    for (const float segurando : {0.0f, 1.0f, 2.5f}) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        const Match::OpcoesDoPortador op = opcoes(*m, 6, -10.0f, 0.0f, segurando);
        EXPECT_EQ(op.P, 0.0f);
        EXPECT_NEAR(op.lista[static_cast<size_t>(op.n - 1)].nota, 0.07f - 0.1f * segurando, 1e-6f) << segurando;
    }
    // A goalkeeper with nobody to pass to can only hold.
    {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        for (size_t j = 1; j < 11; ++j) m->on_pitch[j] = false;
        const Match::OpcoesDoPortador op = opcoes(*m, 0, -45.0f, 0.0f);
        EXPECT_EQ(op.n, 1);
        EXPECT_EQ(op.lista[0].acao, Acao::Segurar);
        m->decide();
        EXPECT_EQ(m->ball_state, EstadoDaBola::Dominada);
        EXPECT_EQ(m->carrier, 0);
    }
}

TEST(MotorRegras, CandidatosAEnfiada) {
    // A home carrier (slot 6); the away side's second-last man stands at x = linha (their
    // goalkeeper behind him); home slot 9 is the candidate, standing still at (x9, 0). The
    // space behind the line must exceed 24 m, the run is min(20, 0.6 × space), the mate
    // within 14 m of the line and not offside, and the run's end at most 55 m away.
    struct Caso {
        const char* nome;
        float linha, x9, portador_x;
        bool candidato;
        float corrida;  // -1: not checked
    };
    const Caso casos[] = {
        {"espaço de 24 m exatos", 28.5f, 20.0f, 0.0f, false, -1.0f},
        {"espaço de 24,1 m", 28.4f, 20.0f, 0.0f, true, 14.46f},
        {"corrida limitada a 20 m", 10.0f, 5.0f, 0.0f, true, 20.0f},
        {"14 m atrás da linha", 10.0f, -4.0f, -10.0f, true, 20.0f},
        {"14,1 m atrás da linha", 10.0f, -4.1f, -10.0f, false, -1.0f},
        {"0,5 m além da linha", 10.0f, 10.5f, 0.0f, true, 20.0f},
        {"impedido, 0,6 m além da linha", 10.0f, 10.6f, 0.0f, false, -1.0f},
        {"fim da corrida a 55 m", 10.0f, 5.0f, -30.0f, true, 20.0f},
        {"fim da corrida a 55,1 m", 10.0f, 5.0f, -30.1f, false, -1.0f},
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        for (size_t j = 12; j < 22; ++j) m->x[j] = k.linha - 5.0f;
        m->x[11] = 50.0f;
        m->x[12] = k.linha;
        m->x[9] = k.x9;
        m->y[9] = 0.0f;
        const Match::OpcoesDoPortador op = opcoes(*m, 6, k.portador_x, 0.0f);
        EXPECT_EQ(tem(op, Acao::Enfiada, 9), k.candidato) << k.nome;
        if (k.corrida >= 0.0f) {
            EXPECT_FLOAT_EQ(op.corrida, k.corrida) << k.nome;
        }
    }
    // The away side, attacking towards -x: its line is the home side's second-last man.
    {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        for (size_t j = 1; j < 11; ++j) m->x[j] = -5.0f;
        m->x[0] = -50.0f;
        m->x[1] = -10.0f;
        m->x[20] = -5.0f;
        m->y[20] = 0.0f;
        EXPECT_TRUE(tem(opcoes(*m, 17, 0.0f, 0.0f), Acao::Enfiada, 20));
        m->x[20] = -10.6f;  // offside
        EXPECT_FALSE(tem(opcoes(*m, 17, 0.0f, 0.0f), Acao::Enfiada, 20));
    }
    // Neither the goalkeeper nor the carrier himself is a candidate.
    {
        Confronto c(1);
        auto m = c.partida();
        afastar_todos(*m);
        for (size_t j = 12; j < 22; ++j) m->x[j] = 5.0f;
        m->x[11] = 50.0f;
        m->x[12] = 10.0f;
        m->x[0] = 5.0f;
        m->y[0] = 0.0f;
        const Match::OpcoesDoPortador op = opcoes(*m, 6, 5.0f, 10.0f);
        EXPECT_FALSE(tem(op, Acao::Enfiada, 0));
        EXPECT_FALSE(tem(op, Acao::Enfiada, 6));
    }
}

TEST(MotorRegras, CartoesDeUmaFalta) {
    // The first draw decides a straight red, the second (only without it) a booking; a
    // second booking sends off. A straight red adds nothing to the side's yellows.
    struct Caso {
        const char* nome;
        float p_vermelho, p_amarelo;
        uint8_t amarelos_antes;
        uint32_t amarelos, vermelhos;  // the side's counters after the foul
        int cartao;                    // -1 none, 0 yellow, 1 red
        int sorteios;                  // uniform draws taken by the cards
    };
    const Caso casos[] = {
        {"vermelho direto", 1.0f, 0.0f, 0, 0, 1, 1, 1},
        {"vermelho direto antes do amarelo", 1.0f, 1.0f, 0, 0, 1, 1, 1},
        {"vermelho direto de quem já tinha amarelo", 1.0f, 1.0f, 1, 0, 1, 1, 1},
        {"amarelo", 0.0f, 1.0f, 0, 1, 0, 0, 2},
        {"segundo amarelo", 0.0f, 1.0f, 1, 0, 1, 1, 2},
        {"nenhum cartão", 0.0f, 0.0f, 0, 0, 0, -1, 2},
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        m->params[43] = k.p_vermelho;
        m->params[42] = k.p_amarelo;
        m->yellows[15] = k.amarelos_antes;
        m->x[15] = 3.0f;
        m->vx[15] = 2.0f;
        m->x[3] = -10.0f;  // fouled in midfield: a free kick, which draws nothing
        m->y[3] = 0.0f;
        Gerador g = m->rng;
        for (int d = 0; d < k.sorteios; ++d) g.uniforme();
        m->foul(15, 3);
        EXPECT_EQ(m->rng.uniforme(), g.uniforme()) << k.nome;
        EXPECT_EQ(m->stats[1].fouls, 1u) << k.nome;
        EXPECT_EQ(m->stats[1].yellows, k.amarelos) << k.nome;
        EXPECT_EQ(m->stats[1].reds, k.vermelhos) << k.nome;
        ASSERT_EQ(m->cards.size(), k.cartao < 0 ? 0u : 1u) << k.nome;
        const bool expulso = k.cartao == 1;
        if (k.cartao >= 0) {
            EXPECT_EQ(m->cards[0].red, k.cartao) << k.nome;
            EXPECT_EQ(m->cards[0].team, 1) << k.nome;
        }
        EXPECT_EQ(m->on_pitch[15], !expulso) << k.nome;
        if (expulso) {
            EXPECT_EQ(m->x[15], 0.0f) << k.nome;
            EXPECT_EQ(m->y[15], -35.0f) << k.nome;
            EXPECT_EQ(m->vx[15], 0.0f) << k.nome;
        }
        // The fouled side still gets its free kick.
        EXPECT_EQ(m->ball_state, EstadoDaBola::Parada) << k.nome;
        EXPECT_EQ(m->restart_side, 0) << k.nome;
    }
}

TEST(MotorRegras, BatedorDoPenalti) {
    // Finishing of the home slots 1..10: 60 + slot, so slot 10 is the best finisher;
    // the away side's likewise.
    struct Caso {
        const char* nome;
        int lado;
        uint8_t designado;
        std::vector<int> expulsos;  // slots of that side sent off
        int empate_com;             // a slot given the best finishing too (-1 none)
        int batedor;                // the slot expected
    };
    const Caso casos[] = {
        {"o designado, mesmo pior", 0, 2, {}, -1, 2},
        {"sem designado, o melhor finalizador", 0, 255, {}, -1, 10},
        {"designado expulso", 0, 2, {2}, -1, 10},
        {"designado é o goleiro", 0, 0, {}, -1, 10},
        {"designado além da vaga 10", 0, 14, {}, 4, 10},
        {"o melhor expulso, o seguinte", 0, 255, {10}, -1, 9},
        {"empate fica com o número menor", 0, 255, {}, 4, 4},
        {"visitante designado", 1, 3, {}, -1, 3},
        {"visitante sem designado", 1, 255, {}, -1, 10},
        {"ninguém de linha: a vaga 9", 1, 255, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, -1, 9},
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        (k.lado == 0 ? c.tatica_casa : c.tatica_fora).penalty_taker = k.designado;
        auto m = c.partida();
        const size_t base = static_cast<size_t>(11 * k.lado);
        for (size_t s = 0; s < 11; ++s) m->fin[base + s] = 60.0f + static_cast<float>(s);
        m->fin[base] = 99.0f;  // the goalkeeper never takes it
        if (k.empate_com >= 0) m->fin[base + static_cast<size_t>(k.empate_com)] = 70.0f;
        for (int s : k.expulsos) m->on_pitch[base + static_cast<size_t>(s)] = false;
        EXPECT_EQ(m->penalty_taker_of(k.lado), 11 * k.lado + k.batedor) << k.nome;
    }
}

TEST(MotorRegras, ResultadoDoPenalti) {
    // Taker fin 75 against ref_ 75: scores below 0.76; otherwise the second draw from 0.55
    // on is off target (a goal kick for the keeper's side), below it saved and held.
    int gols = 0, fora = 0, defendidos = 0;
    for (uint64_t n = 0; n < 200; ++n) {
        Confronto c(1);
        c.semente = n;
        c.tatica_casa.penalty_taker = 9;
        auto m = c.partida();
        m->fin[9] = 75.0f;
        m->ref_[11] = 75.0f;
        Gerador g = m->rng;
        const float u = g.uniforme();
        const float u2 = g.uniforme();
        m->penalty(0);
        EXPECT_EQ(m->stats[0].shots, 1u);
        if (u < 0.76f) {
            ++gols;
            EXPECT_EQ(m->stats[0].goals, 1u) << n;
            EXPECT_EQ(m->stats[0].on_target, 1u) << n;
            EXPECT_EQ(m->restart_side, 1) << n;  // the away side kicks off
        } else if (u2 >= 0.55f) {
            ++fora;
            EXPECT_EQ(m->stats[0].on_target, 0u) << n;
            EXPECT_EQ(m->restart_taker, 11) << n;  // the away goal kick
            EXPECT_EQ(m->restart_pause, 5.0f) << n;
        } else {
            ++defendidos;
            EXPECT_EQ(m->stats[0].goals, 0u) << n;
            EXPECT_EQ(m->stats[0].on_target, 1u) << n;
            EXPECT_EQ(m->ball_state, EstadoDaBola::Dominada) << n;
            EXPECT_EQ(m->carrier, 11) << n;
        }
    }
    EXPECT_GT(gols, 0);
    EXPECT_GT(fora, 0);
    EXPECT_GT(defendidos, 0);
}

TEST(MotorRegras, FaltaDiretaAte27Metros) {
    // Direct when the fouled player stands less than 27 m from the centre of the goal his
    // side attacks and |y| < 24; such a free kick is shot as soon as it is taken.
    struct Caso {
        const char* nome;
        int fouled;
        float x, y;
        bool direta;
    };
    const Caso casos[] = {
        {"a 27 m exatos", 9, 25.5f, 0.0f, false},
        {"a 26,9 m", 9, 25.6f, 0.0f, true},
        {"|y| de 24 exatos", 9, 45.0f, 24.0f, false},
        {"|y| de 23,9", 9, 45.0f, -23.9f, true},
        {"visitante a 27 m exatos", 20, -25.5f, 0.0f, false},
        {"visitante a 26,9 m", 20, -25.6f, 0.0f, true},
        {"perto do gol que defende", 9, -40.0f, 0.0f, false},
    };
    for (const Caso& k : casos) {
        Confronto c(1);
        auto m = c.partida();
        m->params[42] = m->params[43] = 0.0f;
        const size_t v = static_cast<size_t>(k.fouled);
        const int lado = k.fouled / 11;
        m->x[v] = k.x;
        m->y[v] = k.y;
        const int fouler = lado == 0 ? 14 : 3;
        m->foul(fouler, k.fouled);
        ASSERT_EQ(m->ball_state, EstadoDaBola::Parada) << k.nome;
        EXPECT_EQ(m->direct_free_kick, k.direta) << k.nome;
        // The taker on the ball and the wait over: a direct one is a shot at once.
        const size_t t = static_cast<size_t>(m->restart_taker);
        m->x[t] = m->bx;
        m->y[t] = m->by;
        m->restart_pause = 0.1f;
        m->restart_countdown();
        EXPECT_EQ(m->stats[static_cast<size_t>(lado)].shots, k.direta ? 1u : 0u) << k.nome;
        EXPECT_FALSE(m->direct_free_kick) << k.nome;
    }
}
