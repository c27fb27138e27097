#include "career/competitions/ranking.h"

#include <gtest/gtest.h>

#include "career/world/consultas.h"
#include "tests/mundo_de_teste.h"

namespace {
Career mundo_do_ranking() {
    Career c = carreira_de_teste(6, "XYZ");
    c.tecnico = "Fulano";
    c.clube = 4;
    for (uint64_t i = 0; i < 6; ++i) {
        c.clubes[i].divisao = 2;
        if (i != 4) c.clubes[i].tecnico = "Técnico " + std::to_string(i);
    }
    c.clubes[1].tecnico.clear();  // a club without a coach has no coach entry
    return c;
}
}  // namespace

TEST(Ranking, PrimeiraTemporadaEmOrdemDeIndice) {
    Career c = mundo_do_ranking();
    const auto v = rankings(c, 20);
    ASSERT_EQ(v.clubes.size(), 6u);
    for (uint64_t i = 0; i < 6; ++i) {
        EXPECT_EQ(v.clubes[i].posicao, i + 1);
        EXPECT_EQ(v.clubes[i].sigla, c.clubes[i].sigla);
        EXPECT_EQ(v.clubes[i].pontos, 0u);
        EXPECT_EQ(v.clubes[i].pontos_ano, 0u);
        EXPECT_EQ(v.clubes[i].voce, i == 4);
        EXPECT_EQ(v.clubes[i].pais_nome, nome_do_pais("XYZ"));
        EXPECT_EQ(v.clubes[i].divisao, nome_da_divisao("XYZ", 2));
    }
    ASSERT_EQ(v.tecnicos.size(), 5u);  // five coached clubs less club 1, plus the user
    EXPECT_EQ(v.tecnicos[3].nome, "Fulano");
    EXPECT_TRUE(v.tecnicos[3].voce);
    EXPECT_EQ(v.tecnicos[3].clube, "Clube 4");
    EXPECT_EQ(v.temporadas, 5u);
    EXPECT_EQ(v.fechadas, 0u);
}

TEST(Ranking, SomasQuantosEUsuario) {
    Career c = mundo_do_ranking();
    c.temporada = 2032;
    c.clubes[2].ranking = {10, 10, 10, 10, 10, 99};  // only five count
    c.clubes[5].ranking = {45};
    c.clubes[0].ranking = {20, 30};  // 50 as well: level clubs by index
    c.clubes[3].ranking = {20, 30};
    c.clubes[4].ranking = {1};
    c.ranking_tecnico = {100, 5};
    c.clubes[4].ranking_tecnico = {999};  // the user's club's own list is not his
    c.clubes[3].ranking_tecnico = {7};

    auto clubes = ranking_de_clubes(c, 3);
    ASSERT_EQ(clubes.size(), 4u);
    EXPECT_EQ(clubes[0].sigla, "C00");
    EXPECT_EQ(clubes[0].pontos_ano, 20u);
    EXPECT_EQ(clubes[1].sigla, "C02");
    EXPECT_EQ(clubes[1].pontos, 50u);
    EXPECT_EQ(clubes[1].pontos_ano, 10u);
    EXPECT_EQ(clubes[2].sigla, "C03");
    EXPECT_EQ(clubes[3].sigla, "C04");  // the user's club appended with its real place
    EXPECT_EQ(clubes[3].posicao, 5u);
    EXPECT_TRUE(clubes[3].voce);

    clubes = ranking_de_clubes(c, 0);
    ASSERT_EQ(clubes.size(), 1u);
    EXPECT_EQ(clubes[0].posicao, 5u);
    EXPECT_EQ(ranking_de_clubes(c, 5).size(), 5u);   // the user inside: no extra row
    EXPECT_EQ(ranking_de_clubes(c, 100).size(), 6u);

    auto tecnicos = ranking_de_tecnicos(c, 0);
    ASSERT_EQ(tecnicos.size(), 1u);
    EXPECT_EQ(tecnicos[0].posicao, 1u);
    EXPECT_EQ(tecnicos[0].pontos, 105u);
    EXPECT_EQ(tecnicos[0].pontos_ano, 100u);
    tecnicos = ranking_de_tecnicos(c, 2);
    ASSERT_EQ(tecnicos.size(), 2u);
    EXPECT_EQ(tecnicos[1].nome, "Técnico 3");
    EXPECT_EQ(tecnicos[1].pontos, 7u);

    EXPECT_EQ(rankings(c, 20).fechadas, 6u);
    c.temporada = 7;  // a damaged season number does not wrap
    EXPECT_EQ(rankings(c, 20).fechadas, 0u);
}

