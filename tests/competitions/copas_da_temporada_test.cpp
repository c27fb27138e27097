#include <gtest/gtest.h>

#include <set>

#include "career/competitions/copa.h"
#include "career/core/lib.h"
#include "career/competitions/liga.h"
#include "tests/mundo_de_teste.h"

TEST(CopasDaTemporada, CotasPorDivisao) {
    // "BRA" takes 20, 20, 6 and 2 clubs of its four levels, with or without a package.
    Career c = mundo_da_copa();
    const auto copas = montar_copas(c, {"BRA", "ARG"});
    ASSERT_EQ(copas.size(), 1u);  // "ARG" has no clubs and no cup
    const Copa& copa = copas[0];
    EXPECT_EQ(copa.entram_na_segunda.size(), 16u);
    EXPECT_EQ(copa.fases[0].jogos.size(), 16u);
    EXPECT_EQ(copa.entram_na_segunda.front(), 0u);  // best reputation first
    for (const auto& j : copa.fases[0].jogos) {
        for (uint64_t fora : {46u, 47u}) {  // the two worst third-division clubs stay out
            EXPECT_NE(j.mandante, fora);
            EXPECT_NE(j.visitante, fora);
        }
    }
    const Copa direta = *montar_copa("BRA", 2026, [&] {
        std::vector<Entrante> e;
        for (uint64_t i = 0; i < 50; ++i) {
            if (i != 46 && i != 47) e.push_back({i, c.clubes[i].reputacao});
        }
        return e;
    }(), 0x69c682c5ce6229cbull);  // the building's seed for 0x5151, season 2026, "BRA"
    EXPECT_EQ(copa, direta);
}


TEST(CopasDaTemporada, EntrantesPelaReputacaoNaoPelaOrdemDosClubes) {
    // Each level's entrants are its best-reputed clubs, whatever their place in the list;
    // equal reputations go to the lower index; clubs of other countries never enter.
    Career c;
    c.seed = 0x5151ull;
    c.temporada = 2026;
    auto novo = [&](uint8_t nivel, uint8_t reputacao, std::string pais = "BRA") {
        c.clubes.push_back(clube_de_teste(c.clubes.size(), std::move(pais), nivel, reputacao));
    };
    novo(1, 1);                                                      // 0: the worst of level 1
    for (uint8_t k = 1; k <= 20; ++k) novo(1, static_cast<uint8_t>(50 + k));  // 1-20
    for (uint8_t k = 0; k < 20; ++k) novo(2, 40);                    // 21-40
    for (uint8_t r : {20, 25, 25, 30, 31, 32, 33, 34}) novo(3, r);   // 41-48: 41 and 43 stay out
    for (uint8_t r : {5, 9, 7}) novo(4, r);                          // 49-51: 49 stays out
    novo(1, 99, "ARG");                                              // 52

    const auto copas = montar_copas(c, {"BRA"});
    ASSERT_EQ(copas.size(), 1u);
    std::vector<Entrante> esperados;
    for (uint64_t i = 1; i <= 51; ++i) {
        if (i != 41 && i != 43 && i != 49) esperados.push_back({i, c.clubes[i].reputacao});
    }
    ASSERT_EQ(esperados.size(), 48u);
    // The building's seed for 0x5151, season 2026, "BRA".
    EXPECT_EQ(copas[0], *montar_copa("BRA", 2026, esperados, 0x69c682c5ce6229cbull));
    std::set<uint64_t> dentro(copas[0].entram_na_segunda.begin(), copas[0].entram_na_segunda.end());
    for (const auto& j : copas[0].fases[0].jogos) dentro.insert({j.mandante, j.visitante});
    EXPECT_EQ(dentro.size(), 48u);
    for (uint64_t fora : {0u, 41u, 43u, 49u, 52u}) EXPECT_FALSE(dentro.count(fora)) << fora;
}
