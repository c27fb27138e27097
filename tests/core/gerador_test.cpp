#include "career/core/gerador.h"
#include "career/core/numeros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

TEST(Gerador, SementesConhecidas) {
    Gerador g = Gerador::novo(0);
    EXPECT_EQ(g.s0, 0xe220a8397b1dcdafull);
    EXPECT_EQ(g.s1, 0x6e789e6aa1b965f4ull);
    EXPECT_EQ(g.proximo(), 0xff5e664aa2264ab1ull);
    EXPECT_EQ(semente_de(0x5eedb12a51110001ull, 80, 0x7ec0), 0xd819ba42dd001dbbull);
}

TEST(Gerador, UniformeNuncaChegaAUm) {
    // The largest output word, all ones, keeps its top 24 bits.
    Gerador g = Gerador::novo(7);
    const float maior = static_cast<float>(0xffffffffffffffffull >> 40) * 5.9604645e-8f;
    EXPECT_EQ(maior, 1.0f - std::ldexp(1.0f, -24));
    EXPECT_LT(maior, 1.0f);
    // A state whose next word starts with 24 ones (s1 = 0: the word is t ^ t >> 17 for
    // t = s0 ^ s0 << 23) draws exactly that largest value.
    Gerador topo{0xffff800000000000ull, 0};
    EXPECT_EQ(topo.uniforme(), 1.0f - std::ldexp(1.0f, -24));
    for (int i = 0; i < 1000; ++i) {
        const float u = g.uniforme();
        EXPECT_GE(u, 0.0f);
        EXPECT_LT(u, 1.0f);
    }
}

TEST(Gerador, NormalFinitaComUZero) {
    // u1 = 0 uses 1e-7 in the logarithm: about 5.68 × cos(2π u2).
    const float raio = std::sqrt(-2.0f * std::log(1e-7f));
    EXPECT_NEAR(raio, 5.68f, 0.01f);
    Gerador g = Gerador::novo(42);
    for (int i = 0; i < 10000; ++i) EXPECT_TRUE(std::isfinite(g.normal()));
}

TEST(Gerador, Fnv1a) {
    EXPECT_EQ(fnv1a(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(fnv1a("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(fnv1a("foobar"), 0x85944171f73967e8ull);
}

TEST(Numeros, TruncaSaturaENaNDaZero) {
    EXPECT_EQ(trunca<uint8_t>(300.0f), 255);
    EXPECT_EQ(trunca<uint8_t>(-5.0f), 0);
    EXPECT_EQ(trunca<uint8_t>(std::nanf("")), 0);
    EXPECT_EQ(trunca<int64_t>(1e30f), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(trunca<int64_t>(-1e30f), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(trunca<int32_t>(-2.9f), -2);
    EXPECT_EQ(trunca<uint32_t>(std::numeric_limits<float>::infinity()), 4294967295u);
    EXPECT_EQ(arredonda<uint8_t>(70.5f), 71);
    EXPECT_EQ(arredonda<int32_t>(-0.5f), -1);
}

// A grid cell from a quotient, as clamp(trunca(floor or ceil)) gives it: the ends, the
// whole numbers, just either side of them, the infinities and NaN.
TEST(Numeros, PisoETetoNaGradeComoArredondarELimitar) {
    const float inf = std::numeric_limits<float>::infinity();
    const float casos[] = {-inf, -1e30f, -3.0f, -1.0f, std::nextafter(-1.0f, 0.0f), -0.5f, -0.0f, 0.0f,
                           1e-30f, 0.5f, 1.0f, std::nextafter(1.0f, 0.0f), 7.25f, 14.999999f, 15.0f,
                           std::nextafter(15.0f, 16.0f), 15.5f, 16.0f, 16.5f, 3e9f, inf, std::nanf("")};
    for (const int ultimo : {9, 15}) {
        for (const float q : casos) {
            EXPECT_EQ(piso_na_grade(q, ultimo), std::clamp(trunca<int>(std::floor(q)), 0, ultimo)) << q << ' ' << ultimo;
            EXPECT_EQ(teto_na_grade(q, ultimo), std::clamp(trunca<int>(std::ceil(q)), 0, ultimo)) << q << ' ' << ultimo;
        }
    }
    EXPECT_EQ(piso_na_grade(8.99f, 9), 8);
    EXPECT_EQ(teto_na_grade(8.01f, 9), 9);
    EXPECT_EQ(teto_na_grade(-0.5f, 9), 0);
}

TEST(Numeros, PotenciaInteira) {
    EXPECT_EQ(potencia_inteira(1.13f, 0), 1.0f);
    EXPECT_EQ(potencia_inteira(2.0f, 10), 1024.0f);
    EXPECT_EQ(potencia_inteira(2.0f, -2), 0.25f);
    EXPECT_EQ(potencia_inteira(1.13f, 3), (1.13f * 1.13f) * 1.13f);
    // By squaring, 1.13^30 is 0x1.38ed52p+5; the correctly rounded power is 0x1.38ed5ap+5.
    EXPECT_EQ(potencia_inteira(1.13f, 30), 0x1.38ed52p+5f);
}
