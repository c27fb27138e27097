// The match's lifecycle: whole matches, determinism, substitutions, the minute records.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/motor_comum.h"

using namespace sim;

namespace {
size_t passos_ate(float fim) {
    float relogio = 0.0f;
    size_t n = 0;
    while (relogio < fim) {
        relogio += 0.2f;
        ++n;
    }
    return n;
}
}  // namespace

// One whole match three ways: with frames, without, and minute by minute.
TEST(MotorPartida, NoventaMinutosDeterministaComESemQuadros) {
    const Confronto c(11);
    const auto [com_quadros, quadros] = simulate_with_frames(c.entrada(), Params{});
    const MatchResult sem_quadros = simulate(c.entrada(), Params{});
    auto m = c.partida();
    for (uint16_t minuto = 1; minuto <= 95; ++minuto) m->run_until(minuto);
    const MatchResult aos_poucos = std::move(*m).into_result();

    EXPECT_EQ(com_quadros, sem_quadros);
    EXPECT_EQ(aos_poucos, sem_quadros);
    ASSERT_EQ(sem_quadros.minutes.size(), 90u);
    ASSERT_EQ(sem_quadros.energy.size(), 90u);
    // The clock accumulates 0.2 in float: one frame per step of that clock.
    EXPECT_EQ(quadros.size(), passos_ate(5400.0f));
    EXPECT_GE(quadros.back().clock, 5400.0f);
    // The half-time step is the first whose clock reaches 2700: its frame has the away
    // side's kick-off set up with the ball on the spot.
    const size_t intervalo = passos_ate(2700.0f) - 1;
    EXPECT_GE(quadros[intervalo].clock, 2700.0f);
    EXPECT_LT(quadros[intervalo - 1].clock, 2700.0f);
    EXPECT_EQ(quadros[intervalo].ball_x, 0.0f);
    EXPECT_EQ(quadros[intervalo].ball_y, 0.0f);
    EXPECT_FLOAT_EQ(quadros[intervalo].x[20], 0.6f);  // away slot 9 beside the spot
    // Both halves were played: possession counted in each.
    const MinuteStats& m45 = sem_quadros.minutes[44];
    const MinuteStats& m90 = sem_quadros.minutes[89];
    EXPECT_GT(m45.possession[0] + m45.possession[1], 2600.0f);
    EXPECT_GT(m90.possession[0] + m90.possession[1] - (m45.possession[0] + m45.possession[1]), 2600.0f);
    // Running totals never fall.
    for (size_t i = 1; i < 90; ++i) {
        EXPECT_GE(sem_quadros.minutes[i].shots[0], sem_quadros.minutes[i - 1].shots[0]);
        EXPECT_GE(sem_quadros.minutes[i].goals[1], sem_quadros.minutes[i - 1].goals[1]);
    }
    EXPECT_EQ(sem_quadros.home_stats.goals + sem_quadros.away_stats.goals, sem_quadros.goals.size());
    EXPECT_EQ(sem_quadros.home_stats.spare, 0.0f);
    EXPECT_GT(sem_quadros.mean_spread, 0.0f);
}

TEST(MotorPartida, RodarAte45ParaNoIntervalo) {
    const Confronto c(3);
    auto m = c.partida();
    m->run_until(45);
    EXPECT_TRUE(m->half_time_done);
    EXPECT_EQ(m->ball_state, EstadoDaBola::Parada);
    EXPECT_EQ(m->restart_side, 1);
    const float relogio = m->clock;
    m->run_until(30);
    EXPECT_EQ(m->clock, relogio);
    // Without substitutions the result still lists 90 minutes.
    const MatchResult r = std::move(*m).into_result();
    EXPECT_EQ(r.minutes.size(), 90u);
    EXPECT_EQ(r.energy.size(), 90u);
}

TEST(MotorPartida, SubstituicoesRecusadasNaOrdem) {
    Confronto c(5);
    c.casa.bench.resize(9, c.casa.bench[0]);
    auto m = c.partida();
    m->on_pitch[3] = false;
    struct Caso {
        int time, vaga, banco;
        const char* erro;
    };
    const Caso casos[] = {
        {2, 0, 0, "vaga ou time fora da escalação"},
        {0, 11, 0, "vaga ou time fora da escalação"},
        {0, 1, 7, "esse jogador não está no banco"},  // only the first seven are copied
        {0, 1, 8, "esse jogador não está no banco"},
        {0, 3, 0, "esse jogador foi expulso — a vaga fica aberta"},
    };
    for (const Caso& k : casos) EXPECT_EQ(m->substitute(k.time, k.vaga, k.banco), k.erro) << k.vaga << ' ' << k.banco;
    // Before the kick-off too; the same bench entry twice, then the sixth.
    EXPECT_EQ(m->substitute(0, 1, 0), std::nullopt);
    EXPECT_EQ(m->substitute(0, 2, 0), "esse reserva já entrou");
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(m->substitute(0, 1, b), std::nullopt);
    EXPECT_EQ(m->substitute(0, 2, 6), "as 5 substituições já foram usadas");
    // The bench entry is checked before the count, the count before the sending-off.
    EXPECT_EQ(m->substitute(0, 3, 0), "esse reserva já entrou");
    EXPECT_EQ(m->substitute(0, 3, 5), "as 5 substituições já foram usadas");
    EXPECT_EQ(m->subs.size(), 5u);
    EXPECT_EQ(m->subs[0], (Substitution{0, 0, 1, 0}));
    EXPECT_EQ(m->energy[1], 1.0f);
    EXPECT_EQ(m->attrs[1], c.casa.bench[4]);
}

TEST(MotorPartida, SubstituicaoAutomaticaNoLimiarDeEnergia) {
    struct Caso {
        float energia;
        bool computador;
        size_t trocas;
    };
    const Caso casos[] = {{0.73f, true, 0}, {0.72f, true, 1}, {0.5f, true, 1}, {0.5f, false, 0}};
    for (const Caso& k : casos) {
        Confronto c(9);
        c.computador = {k.computador, false};
        auto m = c.partida();
        for (size_t i = 0; i < 22; ++i) m->energy[i] = 0.9f;
        m->energy[6] = k.energia;
        m->clock = 58.0f * 60.0f;
        for (int i = 0; i < 57; ++i) m->minutes.push_back({});
        for (int i = 0; i < 57; ++i) m->energy_log.push_back({});
        m->minute_boundary();
        ASSERT_EQ(m->subs.size(), k.trocas) << k.energia;
        if (k.trocas == 1) {
            EXPECT_EQ(m->subs[0].slot, 6);
            EXPECT_EQ(m->subs[0].minute, 58);
            EXPECT_EQ(m->energy[6], 1.0f);
        }
    }
}

TEST(MotorPartida, GoleiroNuncaSaiNaTrocaAutomatica) {
    // Only an outfield player comes off automatically: the goalkeeper, however tired, is
    // passed over for the most tired outfield player, and alone below the threshold he
    // brings no substitution at all. Both sides are computer-run.
    struct Caso {
        const char* nome;
        float goleiro, vaga6;
        int vaga;  // the slot that comes off, -1 none
    };
    const Caso casos[] = {
        {"goleiro mais cansado que a vaga 6", 0.3f, 0.6f, 6},
        {"só o goleiro abaixo do limiar", 0.3f, 0.9f, -1},
    };
    for (const Caso& k : casos) {
        for (const int lado : {0, 1}) {
            Confronto c(9);
            auto m = c.partida();
            m->params[48] = 100.0f;  // any bench player will do
            m->energy.fill(0.9f);
            m->energy[static_cast<size_t>(11 * lado)] = k.goleiro;
            m->energy[static_cast<size_t>(11 * lado + 6)] = k.vaga6;
            m->automatic_substitutions();
            if (k.vaga < 0) {
                EXPECT_TRUE(m->subs.empty()) << k.nome << ' ' << lado;
            } else {
                ASSERT_EQ(m->subs.size(), 1u) << k.nome << ' ' << lado;
                EXPECT_EQ(m->subs[0].team, lado) << k.nome;
                EXPECT_EQ(m->subs[0].slot, k.vaga) << k.nome;
            }
        }
    }
}

TEST(MotorPartida, ReservaEscolhidoPelaNotaDoPapel) {
    Confronto c(4);
    // Slot 9 is a forward: the bench entry with the best forward score comes on, the later
    // among equals; a much weaker bench is not used.
    A fraco{};
    for (float* v : {&fraco.fin, &fraco.dri, &fraco.pac, &fraco.dec}) *v = 30.0f;
    A forte = fraco;
    for (float* v : {&forte.fin, &forte.dri, &forte.pac, &forte.dec}) *v = 95.0f;
    c.casa.bench = {fraco, forte, fraco, forte};
    auto m = c.partida();
    m->energy.fill(0.9f);
    m->energy[9] = 0.6f;
    m->automatic_substitutions();
    ASSERT_EQ(m->subs.size(), 1u);
    EXPECT_EQ(m->subs[0].bench, 3);

    c.casa.bench = {fraco};
    auto n = c.partida();
    n->energy.fill(0.9f);
    n->energy[9] = 0.6f;
    n->automatic_substitutions();
    EXPECT_TRUE(n->subs.empty());
}

TEST(MotorPartida, SemNenhumJogadorDeLinhaAPartidaTermina) {
    Confronto c(2);
    auto m = c.partida();
    for (size_t i = 1; i < 11; ++i) {
        m->on_pitch[i] = false;
        m->x[i] = 0.0f;
        m->y[i] = -35.0f;
    }
    const MatchResult r = std::move(*m).finish();
    EXPECT_EQ(r.minutes.size(), 90u);
    for (const auto& e : r.energy) {
        for (size_t i = 1; i < 11; ++i) EXPECT_EQ(e[i], 0);
        EXPECT_GT(e[0], 0);
    }
    EXPECT_TRUE(std::isfinite(r.mean_spread));
    EXPECT_TRUE(std::isfinite(r.home_stats.possession));
}
