#include <gtest/gtest.h>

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
    }(), semente_da_copa(c.seed, 2026, "BRA"));
    EXPECT_EQ(copa, direta);
}

