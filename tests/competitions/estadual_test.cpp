/*
 * Checks how state championships are built, named, seeded and shown. The tests pass pairs of club
 * id and reputation to the builder and compare the club order, calendar and season that come back.
 * The last test stores built championships in a career and reads them through a view, filling in
 * scores between reads. The calendar depends on the seed, so equal inputs must give equal results.
 */
#include "career/competitions/estadual.h"

#include <gtest/gtest.h>

#include <set>

#include "career/core/gerador.h"
#include "tests/mundo_de_teste.h"

namespace {
// Ids run upwards from desde, and reputations step by 7 modulo 50, so up to 50 clubs share no
// reputation and the list is not sorted: offsets 7 and 8 get 79 and 36. Ties therefore need data
// written by hand.
std::vector<std::pair<uint64_t, uint8_t>> estado(uint64_t n, uint64_t desde = 0) {
    std::vector<std::pair<uint64_t, uint8_t>> v;
    for (uint64_t i = 0; i < n; ++i) v.push_back({desde + i, static_cast<uint8_t>(30 + (i * 7) % 50)});
    return v;
}
}  // namespace

TEST(Estadual, TamanhosDosEstados) {
    EXPECT_FALSE(montar_estadual("BRA", "SE", 2026, estado(3), 1).has_value());
    struct Caso {
        uint64_t clubes;
        uint64_t jogam;
    };
    // From four clubs on, the field is four or six: five clubs drop one and 19 drop thirteen. With
    // six playing, that means 5 rounds and 15 pairs.
    for (Caso caso : {Caso{4, 4}, Caso{5, 4}, Caso{6, 6}, Caso{19, 6}}) {
        SCOPED_TRACE(caso.clubes);
        auto clubes = estado(caso.clubes);
        const auto e = montar_estadual("BRA", "SP", 2026, clubes, 42);
        ASSERT_TRUE(e.has_value());
        // The best-reputed, ties to the lower id, kept in reputation order.
        std::stable_sort(clubes.begin(), clubes.end(), [](auto& a, auto& b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        std::vector<uint64_t> esperado;
        for (uint64_t k = 0; k < caso.jogam; ++k) esperado.push_back(clubes[k].first);
        EXPECT_EQ(e->tabela.clubes, esperado);
        EXPECT_EQ(e->tabela.divisao, 0);
        EXPECT_TRUE(e->tabela.mata_mata.empty());
        ASSERT_EQ(e->tabela.rodadas.size(), caso.jogam - 1);
        std::set<std::pair<uint64_t, uint64_t>> pares;
        for (const auto& r : e->tabela.rodadas) {
            for (const auto& p : r) pares.insert(std::minmax(p.mandante, p.visitante));
        }
        EXPECT_EQ(pares.size(), caso.jogam * (caso.jogam - 1) / 2);  // a full single round robin
        EXPECT_EQ(e->nome, "Campeonato Paulista");
        EXPECT_EQ(e->temporada, 2026u);
        EXPECT_EQ(e->pais, "BRA");
    }
}

TEST(Estadual, EmpateDeReputacaoNaUltimaVagaFicaComMenorId) {
    std::vector<std::pair<uint64_t, uint8_t>> clubes = {{9, 80}, {3, 60}, {7, 60}, {1, 90}, {5, 70}};
    // Clubs 3 and 7 both have 60 and compete for the fourth and last place. The lower id takes it,
    // although the input is in no useful order.
    const auto e = montar_estadual("BRA", "RJ", 2026, clubes, 1);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->tabela.clubes, (std::vector<uint64_t>{1, 9, 5, 3}));
}

TEST(Estadual, Nomes) {
    EXPECT_EQ(nome_do_estadual("RS"), "Campeonato Gaúcho");
    EXPECT_EQ(nome_do_estadual("DF"), "Campeonato Brasiliense");
    EXPECT_EQ(nome_do_estadual("MS"), "Campeonato Sul-Mato-Grossense");
    // The lookup is exact and case-sensitive. A code without a match comes back unchanged after
    // the generic prefix.
    EXPECT_EQ(nome_do_estadual("sp"), "Estadual de sp");
    EXPECT_EQ(nome_do_estadual("XX"), "Estadual de XX");
    EXPECT_EQ(nome_do_estadual("SPX"), "Estadual de SPX");
}

TEST(Estadual, SementesPorEstadoETemporada) {
    Career c = carreira_de_teste(20);
    const std::vector<GrupoEstadual> grupos = {
        {"BRA", "MG", estado(3, 0)}, {"BRA", "RJ", estado(6, 3)}, {"BRA", "SP", estado(5, 9)}};
    // A group that is too small leaves no gap in the result, so RJ moves up to index 0.
    const auto a = montar_estaduais(grupos, c);
    ASSERT_EQ(a.size(), 2u);  // MG has too few clubs
    EXPECT_EQ(a[0].uf, "RJ");
    EXPECT_EQ(a[1].uf, "SP");
    // Key FNV-1a("RJ") + 2026 × 1000, salt 0xE57A, for the seed 0x1234abcd.
    const uint64_t semente_rj = 0x77adf569416e1b90ull;
    EXPECT_EQ(a[0], *montar_estadual("BRA", "RJ", 2026, estado(6, 3), semente_rj));
    EXPECT_EQ(montar_estaduais(grupos, c), a);
    c.temporada = 2027;
    // The season is part of the seed's key, so the same clubs get another calendar.
    const auto b = montar_estaduais(grupos, c);
    EXPECT_NE(b[0].tabela.rodadas, a[0].tabela.rodadas);
    EXPECT_EQ(b[0].temporada, 2027u);
}

TEST(Estadual, VisaoDuranteEDepois) {
    Career c = carreira_de_teste(12);
    c.clube = 2;
    c.estaduais.push_back(*montar_estadual("BRA", "SP", 2026, estado(4, 0), 5));
    c.estaduais.push_back(*montar_estadual("BRA", "RJ", 2026, estado(6, 4), 5));
    EXPECT_FALSE(estadual_por_indice(c, 2).has_value());

    // The view is a snapshot, so it has to be fetched again after scores change.
    auto v = *estadual_por_indice(c, 0);
    EXPECT_EQ(v.nome, "Campeonato Paulista");
    EXPECT_EQ(v.uf, "SP");
    EXPECT_EQ(v.total_rodadas, 3u);
    EXPECT_EQ(v.rodadas, (std::vector<uint64_t>{0, 2, 4}));
    EXPECT_EQ(v.rodadas_jogadas, 0u);
    EXPECT_FALSE(v.campeao);
    EXPECT_TRUE(v.seu);
    EXPECT_EQ(v.tabela.size(), 4u);

    auto v2 = *estadual_por_indice(c, 1);
    // The slots are not simply twice the round number: the fifth round sits at 10, not 8.
    EXPECT_EQ(v2.rodadas, (std::vector<uint64_t>{0, 2, 4, 6, 10}));
    EXPECT_FALSE(v2.seu);

    // Every match won by the home side but the last one.
    auto& rodadas = c.estaduais[0].tabela.rodadas;
    for (auto& r : rodadas) for (auto& p : r) p.placar = Placar{2, 1};
    // One missing score keeps the whole round from counting and holds back the champion.
    rodadas[2][1].placar.reset();
    v = *estadual_por_indice(c, 0);
    EXPECT_EQ(v.rodadas_jogadas, 2u);
    EXPECT_FALSE(v.campeao);
    // A 0-0 is a result, unlike an absent score, so it completes the championship.
    rodadas[2][1].placar = Placar{0, 0};
    v = *estadual_por_indice(c, 0);
    EXPECT_EQ(v.rodadas_jogadas, 3u);
    ASSERT_TRUE(v.campeao);
    EXPECT_EQ(*v.campeao, v.tabela.front().clube);
}
