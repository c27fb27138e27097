#include "career/competitions/penaltis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

#include "career/club/escalacao.h"

namespace {

// The first seed whose first kicks, A then B in turn, convert exactly as asked.
uint64_t semente_com_chutes(const std::vector<bool>& chutes, float chance) {
    for (uint64_t s = 0;; ++s) {
        Gerador g = Gerador::novo(s);
        bool serve = true;
        for (bool gol : chutes) serve = serve && (g.uniforme() < chance) == gol;
        if (serve) return s;
    }
}

Jogador jogador(uint64_t id, Posicao p, float fin, float ref) {
    Jogador j;
    j.id = id;
    j.posicao = p;
    for (float* v : {&j.atributos.pac, &j.atributos.ace, &j.atributos.agi, &j.atributos.est, &j.atributos.fis,
                     &j.atributos.pas, &j.atributos.dri, &j.atributos.def, &j.atributos.vis, &j.atributos.pos,
                     &j.atributos.dec}) {
        *v = 60.0f;
    }
    j.atributos.fin = fin;
    j.atributos.ref_ = ref;
    return j;
}

// A 4-4-2 saved as squad 0 to 10; squad 11 is a second goalkeeper, 12 a spare forward.
Clube clube(float fin_base) {
    Clube c;
    c.formacao = "4-4-2";
    c.elenco.push_back(jogador(0, Posicao::Goleiro, 20.0f, 80.0f));
    for (int i = 1; i <= 4; ++i) c.elenco.push_back(jogador(i, Posicao::Defensor, fin_base + i, 10.0f));
    for (int i = 5; i <= 8; ++i) c.elenco.push_back(jogador(i, Posicao::Meia, fin_base + i, 10.0f));
    for (int i = 9; i <= 10; ++i) c.elenco.push_back(jogador(i, Posicao::Atacante, fin_base + i, 10.0f));
    c.elenco.push_back(jogador(11, Posicao::Goleiro, 20.0f, 40.0f));
    c.elenco.push_back(jogador(12, Posicao::Atacante, 50.0f, 10.0f));
    for (uint64_t i = 0; i < 11; ++i) c.titulares.push_back(i);
    return c;
}

constexpr uint32_t AGORA = 202703;

}  // namespace

TEST(Penaltis, CasosDaDisputa) {
    struct Caso {
        const char* nome;
        std::vector<bool> chutes;  // A, B, A, B, ...
        std::pair<uint8_t, uint8_t> esperado;
    };
    const std::vector<bool> tres_a_tres = {true, true, true, false, false, true, true, true, false, false};
    auto com = [&](std::vector<bool> extra) {
        std::vector<bool> v = tres_a_tres;
        v.insert(v.end(), extra.begin(), extra.end());
        return v;
    };
    const Caso casos[] = {
        {"3-3, A marca e B erra", com({true, false}), {4, 3}},
        {"3-3, A erra e B marca", com({false, true}), {3, 4}},
        {"3-3, ambos marcam, depois so A", com({true, true, true, false}), {5, 4}},
        {"decidida nos cinco, todos os dez chutes batidos", {true, false, true, false, true, false, false, false, false, false},
         {3, 0}},
    };
    for (const Caso& c : casos) {
        const uint64_t s = semente_com_chutes(c.chutes, 0.5f);
        Gerador g = Gerador::novo(s);
        EXPECT_EQ(disputa_de_penaltis(g, 0.5f, 0.5f), c.esperado) << c.nome;
        // Exactly one draw per kick, in kick order.
        Gerador copia = Gerador::novo(s);
        for (size_t i = 0; i < c.chutes.size(); ++i) copia.uniforme();
        EXPECT_EQ(g.proximo(), copia.proximo()) << c.nome;
    }
}

TEST(Penaltis, QuarentaRodadasDeMorteSubita) {
    Gerador g = Gerador::novo(1);
    EXPECT_EQ(disputa_de_penaltis(g, 1.0f, 1.0f), (std::pair<uint8_t, uint8_t>{46, 45}));
    Gerador h = Gerador::novo(1);
    EXPECT_EQ(disputa_de_penaltis(h, 0.0f, 0.0f), (std::pair<uint8_t, uint8_t>{1, 0}));
}

TEST(Penaltis, NuncaEmpataEMesmaSementeMesmaDisputa) {
    for (uint64_t s = 0; s < 3000; ++s) {
        Gerador a = gerador_dos_penaltis(s, AGORA, SAL_PENALTIS_COPA);
        Gerador b = gerador_dos_penaltis(s, AGORA, SAL_PENALTIS_COPA);
        const float ca = 0.5f + static_cast<float>(s % 5) * 0.1f;
        const auto r = disputa_de_penaltis(a, ca, 0.75f);
        ASSERT_NE(r.first, r.second);
        ASSERT_EQ(r, disputa_de_penaltis(b, ca, 0.75f));
    }
    // The salt and the key tell the competitions and the days apart.
    EXPECT_NE(gerador_dos_penaltis(9, AGORA, SAL_PENALTIS_COPA).proximo(),
              gerador_dos_penaltis(9, AGORA, SAL_PENALTIS_ACESSO).proximo());
    EXPECT_NE(gerador_dos_penaltis(9, AGORA, SAL_PENALTIS_TORNEIO).proximo(),
              gerador_dos_penaltis(9, AGORA + 1, SAL_PENALTIS_TORNEIO).proximo());
}

TEST(Penaltis, ChanceNosLimites) {
    EXPECT_EQ(chance_de_penalti(80.0f, 70.0f), 0x1.851eb8p-1f);  // 0.66 + 0.2 − 0.1 in 32-bit floats
    EXPECT_NEAR(chance_de_penalti(80.0f, 70.0f), 0.76f, 1e-6f);
    EXPECT_NEAR(chance_de_penalti(99.0f, 10.0f), 0.893f, 1e-3f);
    EXPECT_LT(chance_de_penalti(99.0f, 10.0f), 0.9f);
    EXPECT_EQ(chance_de_penalti(100.0f, 0.0f), 0.9f);
    EXPECT_EQ(chance_de_penalti(0.0f, 200.0f), 0.5f);
    EXPECT_EQ(chance_de_penalti(std::numeric_limits<float>::quiet_NaN(), 60.0f), 0.5f);
}

TEST(Penaltis, MediaDosCincoMelhores) {
    EXPECT_EQ(media_dos_batedores({90, 80, 70, 60}), 75.0f);
    EXPECT_EQ(media_dos_batedores({50, 90, 60, 80, 40, 70, 100}), 80.0f);
    EXPECT_EQ(media_dos_batedores({}), 60.0f);
}

TEST(Penaltis, ChanceDoClubeComOsOnzeDoMomento) {
    std::vector<Clube> clubes = {clube(60.0f), clube(70.0f), Clube{}};
    // Takers of club 0: slots 1 to 10, fin 61 to 70; the best five are 66 to 70. Club 1's keeper: 80.
    EXPECT_EQ(chance_de_penalti_do_clube(clubes, 0, 1, AGORA), chance_de_penalti(68.0f, 80.0f));
    // An empty squad has no taker and no keeper: 60 each.
    EXPECT_EQ(chance_de_penalti_do_clube(clubes, 2, 1, AGORA), chance_de_penalti(60.0f, 80.0f));
    EXPECT_EQ(chance_de_penalti_do_clube(clubes, 0, 2, AGORA), chance_de_penalti(68.0f, 60.0f));
    // The goalkeeper never takes one of the five, however well he shoots: with the saved
    // eleven and with the automatic pick.
    for (bool salvo : {true, false}) {
        std::vector<Clube> com_goleiro_artilheiro = clubes;
        com_goleiro_artilheiro[0].elenco[0].atributos.fin = 99.0f;
        if (!salvo) com_goleiro_artilheiro[0].titulares.clear();
        const std::vector<uint64_t> onze = titulares_de(com_goleiro_artilheiro[0], AGORA);
        ASSERT_FALSE(onze.empty());
        ASSERT_EQ(com_goleiro_artilheiro[0].elenco[onze[0]].posicao, Posicao::Goleiro);
        EXPECT_EQ(std::set<uint64_t>(onze.begin(), onze.end()), std::set<uint64_t>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // Still the outfield 66 to 70, not 99 with the best four of them.
        EXPECT_EQ(chance_de_penalti_do_clube(com_goleiro_artilheiro, 0, 1, AGORA), chance_de_penalti(68.0f, 80.0f))
            << salvo;
    }

    // An injured forward (fin 70) and an injured keeper in the saved elevens: the automatic
    // pick plays, with the spare forward (50) and the second keeper (40).
    clubes[0].elenco[10].lesionado_ate = AGORA + 1;
    clubes[1].elenco[0].suspenso_ate = AGORA + 1;
    const std::vector<uint64_t> onze = titulares_de(clubes[0], AGORA);
    ASSERT_EQ(std::count(onze.begin(), onze.end(), 12u), 1);
    EXPECT_EQ(chance_de_penalti_do_clube(clubes, 0, 1, AGORA), chance_de_penalti(67.0f, 40.0f));
    // Once back, the saved elevens count again.
    EXPECT_EQ(chance_de_penalti_do_clube(clubes, 0, 1, AGORA + 1), chance_de_penalti(68.0f, 80.0f));
}
