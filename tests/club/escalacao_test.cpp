#include "career/club/escalacao.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "career/core/modelo.h"

namespace {

// Every attribute at the same level: the player's own-position ability is that level.
Jogador jogador(uint64_t id, Posicao p, float nivel) {
    Jogador j;
    j.id = id;
    j.nome = std::string("J").append(std::to_string(id));
    j.posicao = p;
    for (float* v : {&j.atributos.pac, &j.atributos.ace, &j.atributos.agi, &j.atributos.est, &j.atributos.fis,
                     &j.atributos.pas, &j.atributos.fin, &j.atributos.dri, &j.atributos.def, &j.atributos.vis,
                     &j.atributos.pos, &j.atributos.dec, &j.atributos.ref_}) {
        *v = nivel;
    }
    j.moral = 100;
    j.condicao = 100;
    return j;
}

// A 4-4-2 with its saved eleven in squad order (0 to 10) and five reserves:
// 11 goalkeeper 50, 12 defender 58, 13 midfielder 58, 14 forward 66, 15 goalkeeper 45.
Clube clube_de_teste() {
    Clube c;
    c.formacao = "4-4-2";
    const Posicao papeis[] = {Posicao::Goleiro, Posicao::Defensor, Posicao::Defensor, Posicao::Defensor,
                              Posicao::Defensor, Posicao::Meia,    Posicao::Meia,     Posicao::Meia,
                              Posicao::Meia,    Posicao::Atacante, Posicao::Atacante};
    for (uint64_t i = 0; i < 11; ++i) c.elenco.push_back(jogador(100 + i, papeis[i], 70.0f));
    c.elenco.push_back(jogador(111, Posicao::Goleiro, 50.0f));
    c.elenco.push_back(jogador(112, Posicao::Defensor, 58.0f));
    c.elenco.push_back(jogador(113, Posicao::Meia, 58.0f));
    c.elenco.push_back(jogador(114, Posicao::Atacante, 66.0f));
    c.elenco.push_back(jogador(115, Posicao::Goleiro, 45.0f));
    for (uint64_t i = 0; i < 11; ++i) c.titulares.push_back(i);
    return c;
}

constexpr uint32_t AGORA = 202605;

std::vector<uint64_t> automatica(const Clube& c, uint32_t momento) {
    return escolher_titulares(c.elenco, momento, c.formacao);
}

}  // namespace

TEST(Escalacao, TitularesSalvosSoQuandoOnzeValidosEDisponiveis) {
    const Clube base = clube_de_teste();
    EXPECT_EQ(titulares_de(base, AGORA), base.titulares);

    struct Caso {
        const char* nome;
        void (*mexe)(Clube&);
    };
    const Caso casos[] = {
        {"dez", [](Clube& c) { c.titulares.pop_back(); }},
        {"doze", [](Clube& c) { c.titulares.push_back(11); }},
        {"indice fora do elenco", [](Clube& c) { c.titulares[4] = 16; }},
        {"lesionado", [](Clube& c) { c.elenco[9].lesionado_ate = AGORA + 1; }},
        {"suspenso", [](Clube& c) { c.elenco[0].suspenso_ate = AGORA + 3; }},
    };
    for (const Caso& caso : casos) {
        Clube c = base;
        caso.mexe(c);
        EXPECT_EQ(titulares_de(c, AGORA), automatica(c, AGORA)) << caso.nome;
    }
}

TEST(Escalacao, LesaoTiraOOnzeSalvoInteiroEEleVoltaAoFim) {
    Clube c = clube_de_teste();
    // Reversed saved order: the automatic pick would not reproduce it.
    std::swap(c.titulares[9], c.titulares[10]);
    c.elenco[9].lesionado_ate = AGORA + 2;
    const std::vector<uint64_t> onze = titulares_de(c, AGORA);
    EXPECT_EQ(onze, automatica(c, AGORA));
    EXPECT_EQ(std::count(onze.begin(), onze.end(), 9u), 0);
    EXPECT_EQ(onze[9], 10u);  // the whole side is picked again, not the saved ten plus one
    EXPECT_EQ(onze[10], 14u);
    EXPECT_EQ(titulares_de(c, AGORA + 2), c.titulares);

    c.elenco[9].lesionado_ate = 0;
    c.elenco[9].suspenso_ate = AGORA;  // ends now: he plays
    EXPECT_EQ(titulares_de(c, AGORA), c.titulares);
}

TEST(Escalacao, Banco) {
    Clube c = clube_de_teste();
    // Goalkeeper 11 (50) leads although three outfielders are better; 15 keeps his place;
    // 12 and 13 (both 58) keep squad order.
    EXPECT_EQ(reservas_de(c, AGORA), (std::vector<uint64_t>{11, 14, 12, 13, 15}));

    // An unavailable non-starter stays off; without a goalkeeper it is the order alone.
    c.elenco[11].lesionado_ate = AGORA + 1;
    c.elenco[15].suspenso_ate = AGORA + 1;
    EXPECT_EQ(reservas_de(c, AGORA), (std::vector<uint64_t>{14, 12, 13}));

    // Nine available non-starters give seven.
    Clube grande = clube_de_teste();
    for (uint64_t i = 0; i < 4; ++i) grande.elenco.push_back(jogador(200 + i, Posicao::Meia, 40.0f + i));
    const std::vector<uint64_t> banco = reservas_de(grande, AGORA);
    EXPECT_EQ(banco, (std::vector<uint64_t>{11, 14, 12, 13, 15, 19, 18}));

    Clube so_onze = clube_de_teste();
    so_onze.elenco.resize(11);
    EXPECT_TRUE(reservas_de(so_onze, AGORA).empty());
}

TEST(Escalacao, Forca) {
    // Sixteen players: the eleven 70s are the eleven best, whatever their positions.
    EXPECT_EQ(forca_de(clube_de_teste()), 70);

    Clube c;
    const float niveis[] = {80, 80, 80, 80, 80, 70, 70, 70, 70, 50, 50};  // 780 / 11 = 70.9
    for (float n : niveis) c.elenco.push_back(jogador(c.elenco.size(), Posicao::Meia, n));
    c.elenco.push_back(jogador(99, Posicao::Meia, 20.0f));
    EXPECT_EQ(forca_de(c), 70);

    Clube oito;
    for (int i = 0; i < 8; ++i) oito.elenco.push_back(jogador(i, Posicao::Atacante, 60.0f + i));  // 508 / 8 = 63.5
    EXPECT_EQ(forca_de(oito), 63);
    EXPECT_EQ(forca_de(Clube{}), 0);
}

TEST(Escalacao, TimeDoMotorEmForma) {
    Clube c = clube_de_teste();
    c.elenco[9].moral = 0;
    c.elenco[9].condicao = 0;
    const TeamSheet t = time_do_motor(c, AGORA);
    const float topo = (100.0f / 100.0f * 0.06f + 0.97f) * (100.0f / 100.0f * 0.18f + 0.82f);
    const float fundo = 0.97f * 0.82f;
    EXPECT_FLOAT_EQ(topo, 1.03f);
    EXPECT_FLOAT_EQ(fundo, 0.7954f);
    EXPECT_EQ(t.starters[0].fin, 70.0f * topo);
    EXPECT_EQ(t.starters[9].fin, 70.0f * fundo);
    EXPECT_EQ(t.starters[9].ref_, 70.0f * fundo);
    for (const A& a : {t.starters[0], t.starters[9]}) {
        EXPECT_EQ(a.agi, 70.0f);
        EXPECT_EQ(a.fis, 70.0f);
        EXPECT_EQ(a.vis, 70.0f);
        EXPECT_EQ(a.pos, 70.0f);
    }
    ASSERT_EQ(t.bench.size(), 5u);
    EXPECT_EQ(t.bench[0], atributos_em_forma(c.elenco[11]));
    EXPECT_EQ(t.bench[1], atributos_em_forma(c.elenco[14]));
}

TEST(Escalacao, SugestaoDeBatedores) {
    Clube c = clube_de_teste();
    c.elenco[0].atributos.fin = 99.0f;  // the goalkeeper is never suggested
    c.elenco[0].atributos.pas = 99.0f;
    c.elenco[5].atributos.fin = 80.0f;
    c.elenco[9].atributos.fin = 80.0f;  // equal scaled finishing: the later slot
    c.elenco[7].atributos.pas = 85.0f;
    const Batedores b = sugerir_batedores(c, AGORA);
    EXPECT_EQ(b, (Batedores{109, 109, 107}));

    // Form counts: a tired forward drops below the midfielder.
    c.elenco[9].condicao = 40;
    EXPECT_EQ(sugerir_batedores(c, AGORA).penalti, 105u);

    EXPECT_EQ(sugerir_batedores(Clube{}, AGORA), Batedores{});
}

TEST(Escalacao, BatedoresComLesoesESuspensoes) {
    // Forward 9 has the best finishing, midfielder 7 the best passing; out of the eleven
    // they take nothing, and the automatic pick brings forward 14 in.
    struct Caso {
        const char* nome;
        void (*mexe)(Clube&);
        Batedores esperado;
    };
    const Caso casos[] = {
        {"todos disponíveis", [](Clube&) {}, {109, 109, 107}},
        {"artilheiro lesionado", [](Clube& c) { c.elenco[9].lesionado_ate = AGORA + 1; }, {114, 114, 107}},
        {"meia suspenso", [](Clube& c) { c.elenco[7].suspenso_ate = AGORA + 1; }, {109, 109, 113}},
        {"suspensão termina agora", [](Clube& c) { c.elenco[7].suspenso_ate = AGORA; }, {109, 109, 107}},
    };
    for (const Caso& caso : casos) {
        Clube c = clube_de_teste();
        c.elenco[9].atributos.fin = 90.0f;
        c.elenco[14].atributos.fin = 80.0f;
        c.elenco[7].atributos.pas = 90.0f;
        c.elenco[13].atributos.pas = 85.0f;
        caso.mexe(c);
        EXPECT_EQ(sugerir_batedores(c, AGORA), caso.esperado) << caso.nome;
    }
}
