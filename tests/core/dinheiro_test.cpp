/*
 * Pins down the text that reais gives for an amount of money and the results of somar_dinheiro and
 * subtrair_dinheiro near the ends of int64_t. Both tests walk a table of literal expectations, and
 * a failing row is identified by the amounts streamed after the check.
 */
#include "career/core/dinheiro.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Reais, TextosExatos) {
    struct Caso {
        int64_t valor;
        const char* texto;
    };
    const Caso casos[] = {
        {0, "R$ 0"},
        {999, "R$ 999"},
        {-999, "-R$ 999"},
        {1000, "R$ 1 mil"},
        {999999, "R$ 999 mil"},  // thousands truncated
        {-1500, "-R$ 1 mil"},
        {1000000, "R$ 1,0 mi"},
        {1550000, "R$ 1,6 mi"},  // 1.55 is stored slightly above
        {1250000, "R$ 1,2 mi"},  // exact tie goes to the even digit
        {1350000, "R$ 1,4 mi"},  // and here the even digit is up
        {15000000, "R$ 15,0 mi"},
        {999960000, "R$ 1000,0 mi"},
        {-2500000, "-R$ 2,5 mi"},
        {std::numeric_limits<int64_t>::max(), "R$ 9223372036854,8 mi"},
        {std::numeric_limits<int64_t>::min(), "-R$ 9223372036854,8 mi"},
    };
    for (const Caso& c : casos) EXPECT_EQ(reais(c.valor), c.texto) << c.valor;
}

TEST(Dinheiro, SomasESubtracoesParamNoLimite) {
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    struct Caso {
        int64_t a, b, soma, diferenca;
    };
    // The arithmetic saturates, and the rows separate real stops from results that just fit. MAX -
    // 10 plus 20'000'000 would pass MAX, so it stops there, while -1 - MIN is exactly MAX with
    // nothing cut, and MAX + MIN is a plain -1.
    const Caso casos[] = {
        {5, 3, 8, 2},
        {-5, 3, -2, -8},
        {MAX - 10, 20'000'000, MAX, MAX - 20'000'010},
        {MAX, 1, MAX, MAX - 1},
        {MIN + 10, -20, MIN, MIN + 30},
        {MIN, -1, MIN, MIN + 1},
        {0, MIN, MIN, MAX},  // 0 - MIN does not fit: it stops at MAX
        {-1, MIN, MIN, MAX},
        {MAX, MIN, -1, MAX},
        {MIN, MAX, -1, MIN},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(somar_dinheiro(c.a, c.b), c.soma) << c.a << " + " << c.b;
        EXPECT_EQ(subtrair_dinheiro(c.a, c.b), c.diferenca) << c.a << " - " << c.b;
    }
}
