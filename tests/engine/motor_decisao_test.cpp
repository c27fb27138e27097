// The carrier's options and the challenges on him where every player of a side is looked at
// together: only his side's team-mates on the pitch and in range are passed to, in slot order,
// whichever side he plays for; a pass's chance does not depend on the other passes; the
// nearest opponent (the first of equals) for the dribble and the pressure weighed by marking;
// and only opponents on the pitch, free to try and within reach challenge him. Then the
// scores themselves on hand-placed plays: the shot against the value of where he stands,
// holding under pressure, the urgency of a side behind, the offside position and the pass
// to it, and the height of a long pass.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/engine/motor_comum.h"

using namespace sim;
using Acao = Match::Acao;

namespace {
// Carrier c on the ball at (px, py), everyone else far from play unless a case moves him.
struct Lance {
    std::unique_ptr<Match> m;
    int c;
    Lance(int portador, float px, float py) : m(Confronto(1).partida()), c(portador) {
        afastar_todos(*m);
        m->ball_state = EstadoDaBola::Dominada;
        m->carrier = c;
        m->clock = 100.0f;
        m->carrier_since = 99.0f;
        colocar(c, px, py);
        m->bx = px;
        m->by = py;
    }
    void colocar(int j, float px, float py) {
        m->x[static_cast<size_t>(j)] = px;
        m->y[static_cast<size_t>(j)] = py;
    }
    std::vector<int> passes() const {
        const Match::OpcoesDoPortador op = m->opcoes_do_portador();
        std::vector<int> alvos;
        for (int i = 0; i < op.n; ++i) {
            const Match::Opcao& o = op.lista[static_cast<size_t>(i)];
            if (o.acao == Acao::Passe) alvos.push_back(o.alvo);
        }
        return alvos;
    }
    // The score of the pass to j, NaN when it is not an option.
    float nota_do_passe(int j) const { return nota(Acao::Passe, j); }
    // The score of an option (its team-mate for a pass), NaN when it is not one.
    float nota(Acao acao, int alvo = -1) const {
        const Match::OpcoesDoPortador op = m->opcoes_do_portador();
        for (int i = 0; i < op.n; ++i) {
            const Match::Opcao& o = op.lista[static_cast<size_t>(i)];
            if (o.acao == acao && o.alvo == alvo) return o.nota;
        }
        return std::numeric_limits<float>::quiet_NaN();
    }
    // Puts the other side's eleven on x, in a column across the pitch (their goalkeeper too).
    void adversarios_em(float x) {
        const int base = c < 11 ? 11 : 0;
        for (int j = base; j < base + 11; ++j) colocar(j, x, -25.0f + 5.0f * static_cast<float>(j - base));
    }
};
}  // namespace

TEST(MotorDecisao, PassesSoAosCompanheirosEmCampoEAoAlcance) {
    // Home carrier in slot 6 at the centre spot: 1.9 m is too close, 45.1 m too far for an
    // outfield passer, slot 3 is off the pitch, and away players standing close by are no
    // targets.
    {
        Lance l(6, 0.0f, 0.0f);
        l.colocar(0, -30.0f, 0.0f);
        l.colocar(1, 1.9f, 0.0f);
        l.colocar(2, 2.1f, 0.0f);
        l.colocar(3, 5.0f, 0.0f);
        l.m->on_pitch[3] = false;
        l.colocar(4, -44.9f, 0.0f);
        l.colocar(5, -45.1f, 0.0f);
        for (int j = 7; j < 11; ++j) l.colocar(j, 10.0f, static_cast<float>(j) - 8.0f);
        for (int j = 11; j < 16; ++j) l.colocar(j, 3.0f, static_cast<float>(j) - 13.0f);
        EXPECT_EQ(l.passes(), (std::vector<int>{0, 2, 4, 7, 8, 9, 10}));
    }
    // The same for an away carrier in slot 17, with home slots 8 to 10 close by.
    {
        Lance l(17, 0.0f, 0.0f);
        l.colocar(11, 30.0f, 0.0f);
        l.colocar(12, -1.9f, 0.0f);
        l.colocar(13, -2.1f, 0.0f);
        l.colocar(14, -5.0f, 0.0f);
        l.m->on_pitch[14] = false;
        l.colocar(15, 44.9f, 0.0f);
        l.colocar(16, 45.1f, 0.0f);
        for (int j = 18; j < 22; ++j) l.colocar(j, -10.0f, static_cast<float>(j) - 19.0f);
        for (int j = 8; j < 11; ++j) l.colocar(j, -3.0f, static_cast<float>(j) - 9.0f);
        EXPECT_EQ(l.passes(), (std::vector<int>{11, 13, 15, 18, 19, 20, 21}));
    }
}

TEST(MotorDecisao, ChanceDeUmPasseNaoDependeDosOutros) {
    // The goalkeeper reaches all ten team-mates (they stand at x = -40); away players stand
    // near the paths. The passes to slots 2 to 8 score the same with slots 9 and 10 off the
    // pitch (eight passes in all instead of ten) or slot 1 off (each pass a place earlier).
    auto notas = [](std::vector<size_t> fora) {
        Lance l(0, -45.0f, 0.0f);
        for (int j = 12; j < 17; ++j) l.colocar(j, -42.0f, -20.0f + 8.0f * static_cast<float>(j - 12));
        for (const size_t j : fora) l.m->on_pitch[j] = false;
        std::vector<float> r;
        for (int j = 2; j < 9; ++j) r.push_back(l.nota_do_passe(j));
        return r;
    };
    const std::vector<float> todos = notas({}), sem_9_e_10 = notas({9, 10}), sem_1 = notas({1});
    for (size_t i = 0; i < todos.size(); ++i) {
        EXPECT_EQ(todos[i], sem_9_e_10[i]) << "passe ao " << i + 2;
        EXPECT_EQ(todos[i], sem_1[i]) << "passe ao " << i + 2;
    }

    // An away player sent off and standing in the path of the pass to slot 5 changes
    // nothing; on the pitch there he cuts the pass's chance.
    auto nota_ao_5 = [](bool no_caminho, bool em_campo) {
        Lance l(0, -45.0f, 0.0f);
        l.colocar(5, -25.0f, 0.0f);
        l.colocar(20, no_caminho ? -35.0f : 40.0f, 0.0f);
        l.m->on_pitch[20] = em_campo;
        return l.nota_do_passe(5);
    };
    EXPECT_EQ(nota_ao_5(true, false), nota_ao_5(false, false));
    EXPECT_LT(nota_ao_5(true, true), nota_ao_5(false, false));
}

TEST(MotorDecisao, PressaoEOMaisProximo) {
    // Home carrier at the centre spot; params[51] = 2, so marking 90.5 makes a man count as
    // 1.25 times nearer. A at 3 m with marking 78: pressure 1 - 3/6 = 0.5. B at 3.3 m with
    // marking 90.5 weighs 3.3 / 1.25 = 2.64 m: pressure 0.56. The dribble still goes away
    // from the nearer A, and a man sent off nearer still counts for neither.
    struct Caso {
        const char* nome;
        bool com_b, expulso_perto;
        float pressao;
    };
    const Caso casos[] = {
        {"só A", false, false, 0.5f},
        {"A e B", true, false, 0.56f},
        {"A, B e um expulso a 1 m", true, true, 0.56f},
    };
    for (const Caso& k : casos) {
        Lance l(6, 0.0f, 0.0f);
        for (size_t j = 11; j < 22; ++j) l.m->attrs[j].def = 78.0f;
        l.colocar(14, 0.0f, 3.0f);  // A, above him
        if (k.com_b) {
            l.colocar(18, 0.0f, -3.3f);  // B, below him
            l.m->attrs[18].def = 90.5f;
        }
        if (k.expulso_perto) {
            l.colocar(20, 0.0f, -1.0f);
            l.m->on_pitch[20] = false;
        }
        const Match::OpcoesDoPortador op = l.m->opcoes_do_portador();
        EXPECT_NEAR(op.P, k.pressao, 1e-6f) << k.nome;
        EXPECT_LT(op.Tdy, 0.0f) << k.nome;  // away from A
    }
    // Two at the same distance: the dribble goes away from the lower slot.
    for (const float lado : {1.0f, -1.0f}) {
        Lance l(6, 0.0f, 0.0f);
        l.colocar(14, 0.0f, 3.0f * lado);
        l.colocar(18, 0.0f, -3.0f * lado);
        EXPECT_LT(l.m->opcoes_do_portador().Tdy * lado, 0.0f) << lado;
    }
}

TEST(MotorDecisao, QuemPodeDesarmar) {
    // Everyone in reach always tries (params[37] huge) and never fouls; a try shows as his
    // next chance moved past the clock. Carriers of both sides, each with someone 1 m away.
    struct Caso {
        const char* nome;
        int portador, outro;
        bool em_campo, livre, tenta;
    };
    const Caso casos[] = {
        {"adversário", 9, 13, true, true, true},
        {"adversário na vaga 10", 9, 21, true, true, true},
        {"companheiro", 9, 10, true, true, false},
        {"companheiro na vaga 8", 9, 8, true, true, false},
        {"adversário expulso", 9, 13, false, true, false},
        {"adversário que tentou há pouco", 9, 13, true, false, false},
        {"visitante desarmado", 20, 2, true, true, true},
        {"visitante desarmado pela vaga 10", 20, 10, true, true, true},
        {"companheiro do visitante", 20, 14, true, true, false},
        {"companheiro do visitante na vaga 15", 20, 15, true, true, false},
    };
    for (const Caso& k : casos) {
        Lance l(k.portador, 20.0f, 0.0f);
        l.m->params[37] = 1e9f;
        l.m->params[41] = 0.0f;
        l.colocar(k.outro, 21.0f, 0.0f);
        l.m->on_pitch[static_cast<size_t>(k.outro)] = k.em_campo;
        l.m->next_challenge[static_cast<size_t>(k.outro)] = k.livre ? 0.0f : 101.0f;
        const float antes = l.m->next_challenge[static_cast<size_t>(k.outro)];
        l.m->challenges();
        EXPECT_EQ(l.m->next_challenge[static_cast<size_t>(k.outro)] != antes, k.tenta) << k.nome;
    }
}

TEST(MotorDecisao, NotaDoChuteDescontaOValorDeOndeEsta) {
    // From 10 m straight in front of goal, nobody near: chance e^-1 × 0.9 = 0.331091; the
    // nearness of the spot itself, e^(-10/22) × 0.58 = 0.368147, taken Params[21] times off.
    struct Caso {
        const char* nome;
        int portador;
        float x, p21, nota;
    };
    const Caso casos[] = {
        {"peso 1", 9, 42.5f, 1.0f, -0.0370556f},
        {"peso 0: só a chance", 9, 42.5f, 0.0f, 0.3310915f},
        {"peso 2", 9, 42.5f, 2.0f, -0.4052027f},
        {"visitante, peso 1", 20, -42.5f, 1.0f, -0.0370556f},
    };
    for (const Caso& k : casos) {
        Lance l(k.portador, k.x, 0.0f);
        l.adversarios_em(k.x < 0.0f ? 20.0f : -20.0f);  // behind him, far
        l.m->params[21] = k.p21;
        EXPECT_NEAR(l.nota(Acao::Chutar), k.nota, 2e-6f) << k.nome;
    }
}

TEST(MotorDecisao, SegurarPerdeValorComAPressao) {
    // 0.07 - 0.3 × pressure - 0.1 × seconds held; the carrier has held it 1 s. An opponent
    // of marking 78 at 3 m makes the pressure 0.5, at 1.5 m 0.75.
    struct Caso {
        const char* nome;
        float distancia;  // of the nearest opponent; 0: nobody near
        float nota;
    };
    const Caso casos[] = {
        {"ninguém perto", 0.0f, -0.03f},
        {"um a 3 m", 3.0f, -0.18f},
        {"um a 1,5 m", 1.5f, -0.255f},
    };
    for (const Caso& k : casos) {
        Lance l(6, 0.0f, 0.0f);
        for (size_t j = 11; j < 22; ++j) l.m->attrs[j].def = 78.0f;
        if (k.distancia > 0.0f) l.colocar(14, 0.0f, k.distancia);
        EXPECT_NEAR(l.nota(Acao::Segurar), k.nota, 1e-6f) << k.nome;
    }
}

TEST(MotorDecisao, QuemPerdeArriscaMaisNoDrible) {
    // At the final whistle, the carrier on the centre spot and one opponent 2 m behind him
    // with his def equal to the carrier's dri: the dribble succeeds with 0.5 and goes 6 m
    // straight on. Score (V(6 m on) - V(spot) + 0.1) × 0.5 - C(spot) × 0.5, where a side two
    // goals behind (urgency 1) weighs the advance three times (0.66 instead of 0.22) and
    // losing the ball 0.85 times; two goals ahead (urgency -1), no advance and 1.15 times.
    struct Caso {
        const char* nome;
        int portador;
        uint32_t gols_casa, gols_fora;
        float nota;
    };
    const Caso casos[] = {
        {"empate", 6, 0, 0, -0.0843548f},
        {"perdendo de 2", 6, 0, 2, -0.0494330f},
        {"ganhando de 2", 6, 2, 0, -0.1129909f},
        {"visitante perdendo de 2", 17, 2, 0, -0.0494330f},
        {"visitante ganhando de 2", 17, 0, 2, -0.1129909f},
    };
    for (const Caso& k : casos) {
        Lance l(k.portador, 0.0f, 0.0f);
        const bool casa = k.portador < 11;
        const int adversario = casa ? 14 : 3;
        l.colocar(adversario, casa ? -2.0f : 2.0f, 0.0f);
        l.m->dri[static_cast<size_t>(k.portador)] = 70.0f;
        l.m->def[static_cast<size_t>(adversario)] = 70.0f;
        l.m->stats[0].goals = k.gols_casa;
        l.m->stats[1].goals = k.gols_fora;
        l.m->clock = 5400.0f;
        const Match::OpcoesDoPortador op = l.m->opcoes_do_portador();
        EXPECT_EQ(op.Tdx, casa ? 6.0f : -6.0f) << k.nome;
        EXPECT_NEAR(l.nota(Acao::Driblar), k.nota, 2e-6f) << k.nome;
    }
}

TEST(MotorDecisao, ImpedidoSoAlemDaLinhaDaBolaENoCampoAdversario) {
    // The opponents' goalkeeper 50 m deep, their second-last man on `linha`, the rest 10 m
    // in front of him; the carrier on the ball at bola_x. A team-mate is offside only when
    // more than 0.5 m beyond the line, in the opponents' half and beyond the ball: level
    // with it or behind it he is not.
    struct Caso {
        const char* nome;
        int portador;
        float bola_x, linha;
        int companheiro;
        float x;
        bool impedido;
    };
    const Caso casos[] = {
        {"além da linha e da bola", 6, 10.0f, 20.0f, 9, 25.0f, true},
        {"meio metro além da linha", 6, 10.0f, 20.0f, 9, 20.5f, false},
        {"0,6 m além da linha", 6, 10.0f, 20.0f, 9, 20.6f, true},
        {"além da linha, na altura da bola", 6, 30.0f, 20.0f, 9, 30.0f, false},
        {"além da linha, atrás da bola", 6, 30.0f, 20.0f, 9, 25.0f, false},
        {"além da linha, à frente da bola", 6, 30.0f, 20.0f, 9, 30.1f, true},
        {"além da linha, no próprio campo", 6, -10.0f, -20.0f, 9, -1.0f, false},
        {"além da linha, passado o meio", 6, -10.0f, -20.0f, 9, 1.0f, true},
        {"visitante na altura da bola", 17, -30.0f, -20.0f, 20, -30.0f, false},
        {"visitante atrás da bola", 17, -30.0f, -20.0f, 20, -25.0f, false},
        {"visitante à frente da bola", 17, -30.0f, -20.0f, 20, -30.5f, true},
    };
    for (const Caso& k : casos) {
        Lance l(k.portador, k.bola_x, 0.0f);
        const float d = k.portador < 11 ? 1.0f : -1.0f;
        const int base = k.portador < 11 ? 11 : 0;
        for (int j = base; j < base + 11; ++j) l.m->x[static_cast<size_t>(j)] = k.linha - 10.0f * d;
        l.m->x[static_cast<size_t>(base)] = 50.0f * d;
        l.m->x[static_cast<size_t>(base + 1)] = k.linha;
        l.colocar(k.companheiro, k.x, 10.0f);
        const Match::OpcoesDoPortador op = l.m->opcoes_do_portador();
        EXPECT_EQ(op.impedido[static_cast<size_t>(k.companheiro % 11)], k.impedido) << k.nome;
    }
}

TEST(MotorDecisao, PasseAoImpedidoValeQuaseNada) {
    // The same pass from the centre spot to slot 9 at (20, -20), once onside and once
    // offside: the opponent who moves to change the line stands far from the ball's path
    // both times, and another one, close to the path, sets the pass's chance. Offside, the
    // score is 0.02 × the score onside - 0.1.
    auto lance = [](float x_do_penultimo) {
        Lance l(6, 0.0f, 0.0f);
        l.adversarios_em(-40.0f);
        l.colocar(11, 50.0f, 0.0f);
        l.colocar(12, x_do_penultimo, 25.0f);
        l.colocar(13, 15.0f, -3.0f);
        l.colocar(9, 20.0f, -20.0f);
        return l;
    };
    const Lance legal = lance(25.0f), impedido = lance(10.0f);
    EXPECT_FALSE(legal.m->opcoes_do_portador().impedido[9]);
    EXPECT_TRUE(impedido.m->opcoes_do_portador().impedido[9]);
    const float nota = legal.nota_do_passe(9);
    ASSERT_TRUE(std::isfinite(nota));
    EXPECT_GT(nota, 0.0f);
    EXPECT_FLOAT_EQ(impedido.nota_do_passe(9), 0.02f * nota - 0.1f);
}

TEST(MotorDecisao, PasseLongoPeloAltoSoAlemDe26Metros) {
    // The goalkeeper's only team-mate stands still L metres straight ahead; holding scores so
    // low that the pass is drawn. Beyond 26 m the ball is lofted, with a vertical speed
    // of 4.9 × L / its speed; up to 26 m it goes along the ground.
    struct Caso {
        float L;
        bool pelo_alto;
    };
    const Caso casos[] = {{25.0f, false}, {26.0f, false}, {26.5f, true}, {27.0f, true}, {40.0f, true}};
    for (const Caso& k : casos) {
        Lance l(0, -45.0f, 0.0f);
        for (size_t j = 1; j < 11; ++j) l.m->on_pitch[j] = j == 5;
        l.colocar(5, -45.0f + k.L, 0.0f);
        l.m->params[16] = -100.0f;
        l.m->decide();
        ASSERT_EQ(l.m->ball_state, EstadoDaBola::EmVoo) << k.L;
        ASSERT_EQ(l.m->receiver, 5) << k.L;
        EXPECT_EQ(l.m->bz, 0.0f) << k.L;
        if (k.pelo_alto) {
            EXPECT_NEAR(l.m->bvz * std::hypot(l.m->bvx, l.m->bvy), 4.9f * k.L, 1e-3f) << k.L;
        } else {
            EXPECT_EQ(l.m->bvz, 0.0f) << k.L;
        }
    }
}
