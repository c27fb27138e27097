// exp of eight at once against the library's expf, bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "career/core/gerador.h"
#include "engine/exponencial.h"

namespace {
uint32_t bits_de(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

// Compares every value of the list, eight at a time; the list's length a multiple of 8.
void confere(const std::vector<float>& xs) {
    ASSERT_EQ(xs.size() % 8, 0u);
    int falhas = 0;
    for (size_t i = 0; i < xs.size() && falhas < 10; i += 8) {
        float y[8];
        sim::exp_de_oito(xs.data() + i, y);
        for (size_t l = 0; l < 8; ++l) {
            const float esperado = std::exp(xs[i + l]);
            const bool igual = bits_de(y[l]) == bits_de(esperado) || (y[l] != y[l] && esperado != esperado);
            if (!igual) {
                ++falhas;
                ADD_FAILURE() << "exp(" << std::hexfloat << xs[i + l] << ") = " << y[l] << ", a biblioteca dá "
                              << esperado;
            }
        }
    }
}
}  // namespace

TEST(ExpDeOito, IgualABibliotecaNosExtremosENosCasosEspeciais) {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> xs = {0.0f, -0.0f, 1.0f, -1.0f, 1e-30f, -1e-30f, std::numeric_limits<float>::denorm_min(),
                             0.5f, 79.9f, 80.0f, 87.9f, 88.0f, 88.7f, 88.72283f, 88.72284f, 89.0f,
                             -80.0f, -87.3f, -87.34f, -87.4f, -100.0f, -103.9f, -103.98f, -104.0f,
                             -150.0f, 1000.0f, -1000.0f, inf, -inf, std::nanf(""), -std::nanf(""), 3.4e38f};
    while (xs.size() % 8 != 0) xs.push_back(0.25f);
    confere(xs);
    // In place, with a lane past the short sequence among them.
    float mesmo[8] = {-2.0f, 0.1f, 95.0f, -120.0f, 3.0f, -0.7f, 12.5f, -40.0f};
    const float antes[8] = {-2.0f, 0.1f, 95.0f, -120.0f, 3.0f, -0.7f, 12.5f, -40.0f};
    sim::exp_de_oito(mesmo, mesmo);
    for (size_t l = 0; l < 8; ++l) EXPECT_EQ(bits_de(mesmo[l]), bits_de(std::exp(antes[l]))) << antes[l];
}

TEST(ExpDeOito, IgualABibliotecaEmMilhoesDeValores) {
    Gerador g = Gerador::novo(2026);
    std::vector<float> xs;
    xs.reserve(3u << 20);
    // Evenly over the range the game uses, then any bits at all.
    for (uint32_t i = 0; i < (2u << 20); ++i) xs.push_back(-110.0f + 220.0f * g.uniforme());
    for (uint32_t i = 0; i < (1u << 20); ++i) {
        const uint32_t b = static_cast<uint32_t>(g.proximo());
        float f;
        std::memcpy(&f, &b, sizeof f);
        xs.push_back(f);
    }
    confere(xs);
}
