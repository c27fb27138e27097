/*
 * Checks the read-only views of a league, its table and its play-off rounds, as rows with names
 * and short codes in place of club indices. One pair of functions takes an optional level in the
 * country of the user's club, and no level means the club's own; the other pair takes country and
 * level outright. The tests write scores and ties straight into the career, then read the views
 * back.
 */
#include "career/competitions/tabela.h"

#include <gtest/gtest.h>

#include "career/competitions/liga.h"
#include "tests/mundo_de_teste.h"

namespace {
// The order of the two leagues matters: later tests reach the user's one as ligas[1]. Club 3, the
// user's, plays there.
Career com_ligas() {
    Career c = carreira_de_teste(24);
    for (uint64_t i = 0; i < 4; ++i) c.clubes[20 + i].pais = "ESP";
    std::vector<uint64_t> d4;
    for (uint64_t i = 0; i < 20; ++i) {
        c.clubes[i].divisao = 4;
        d4.push_back(i);
    }
    for (uint64_t i = 20; i < 24; ++i) c.clubes[i].divisao = 1;
    c.ligas.push_back(montar_liga("ESP", 1, {20, 21, 22, 23}, 1, false));
    c.ligas.push_back(montar_liga("BRA", 4, d4, 2, true));
    c.clube = 3;
    return c;
}
}  // namespace

// A league or play-off that does not exist gives an empty list, not an error.
TEST(VisoesDaLiga, SemLigaListasVazias) {
    Career c = com_ligas();
    EXPECT_TRUE(tabela(c, uint8_t{5}).empty());
    EXPECT_TRUE(mata_mata(c, uint8_t{5}).empty());
    EXPECT_TRUE(tabela_de(c, "ARG", 1).empty());
    EXPECT_TRUE(mata_mata_de(c, "ARG", 1).empty());
    EXPECT_TRUE(mata_mata_de(c, "ESP", 1).empty());  // a league without a play-off
    EXPECT_TRUE(mata_mata(c, uint8_t{1}).empty());   // the user's country has no level 1 here
    EXPECT_EQ(tabela_de(c, "ESP", 1).size(), 4u);
}

TEST(VisoesDaLiga, TabelaDoUsuario) {
    Career c = com_ligas();
    auto& r0 = c.ligas[1].rodadas[0];
    for (auto& p : r0) p.placar = Placar{0, 0};
    // Set after the loop, which would overwrite it. The away side leads with a win, the home side
    // is last, and the other 18 share a draw.
    r0[0].placar = Placar{0, 3};
    const auto t = tabela(c, std::nullopt);
    ASSERT_EQ(t.size(), 20u);
    EXPECT_EQ(t, tabela_de(c, "BRA", 4));
    int voces = 0;
    for (uint64_t p = 0; p < t.size(); ++p) {
        EXPECT_EQ(t[p].posicao, p + 1);
        voces += t[p].voce;
        if (t[p].voce) { EXPECT_EQ(t[p].sigla, "C03"); }
    }
    EXPECT_EQ(voces, 1);
    const uint64_t perdeu = r0[0].mandante;
    EXPECT_EQ(t.front().clube, c.clubes[r0[0].visitante].nome);
    EXPECT_EQ(t.front().saldo, 3);
    EXPECT_EQ(t.back().clube, c.clubes[perdeu].nome);
    EXPECT_EQ(t.back().saldo, -3);
    EXPECT_EQ(t.back().gols_contra, 3u);
    // Level on everything: the lower club index first.
    EXPECT_LT(t[1].sigla, t[2].sigla);
    for (const auto& l : tabela_de(c, "ESP", 1)) EXPECT_FALSE(l.voce);
}

TEST(VisoesDaLiga, MataMataAntesEDepoisDoSorteio) {
    Career c = com_ligas();
    auto fases = mata_mata(c, std::nullopt);
    ASSERT_EQ(fases.size(), 3u);
    // Twenty clubs playing home and away take 2 × 19 = 38 rounds, so the play-off starts at 39.
    EXPECT_EQ(fases[0].rodada, 39u);
    EXPECT_EQ(fases[1].rodada, 40u);
    EXPECT_EQ(fases[2].rodada, 41u);
    for (const auto& f : fases) EXPECT_TRUE(f.jogos.empty());

    // Three states of a tie: settled on penalties, settled in play, and not yet played.
    c.ligas[1].mata_mata[0].jogos = {{3, 5, Placar{1, 1}, Placar{4, 5}},
                                     {6, 7, Placar{2, 0}, std::nullopt},
                                     {8, 9, std::nullopt, std::nullopt}};
    fases = mata_mata(c, uint8_t{4});
    ASSERT_EQ(fases[0].jogos.size(), 3u);
    const auto& a = fases[0].jogos[0];
    EXPECT_EQ(a.mandante, "Clube 3");
    EXPECT_EQ(a.visitante, "Clube 5");
    EXPECT_EQ(a.sigla_m, "C03");
    EXPECT_EQ(a.sigla_v, "C05");
    EXPECT_EQ(a.vencedor, "C05");
    // The mark means that the user's club takes part, even though it lost this tie 4-5 on
    // penalties.
    EXPECT_TRUE(a.seu_jogo);
    EXPECT_EQ(fases[0].jogos[1].vencedor, "C06");
    EXPECT_FALSE(fases[0].jogos[1].seu_jogo);
    const auto& sem = fases[0].jogos[2];
    EXPECT_FALSE(sem.placar || sem.penaltis || sem.vencedor);
}
