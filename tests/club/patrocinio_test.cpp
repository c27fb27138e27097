/*
 * Checks the yearly sponsorship, worked out for a whole list of clubs at once because a club's
 * share depends on how many others are in its division. The amount is a base for the division,
 * times a factor for reputation, times one for last season's place.
 */
#include "career/club/patrocinio.h"

#include <gtest/gtest.h>

namespace {

Clube clube(std::string pais, uint8_t divisao, uint8_t reputacao,
            std::optional<uint64_t> posicao = std::nullopt) {
    Clube c;
    c.pais = std::move(pais);
    c.divisao = divisao;
    c.reputacao = reputacao;
    c.posicao_anterior = posicao;
    return c;
}

// Places run from 1 to n in list order, so the first club is the champion and the last one
// finished last.
std::vector<Clube> divisao_de(uint8_t divisao, uint64_t n, uint8_t reputacao) {
    std::vector<Clube> v;
    for (uint64_t i = 0; i < n; ++i) v.push_back(clube("BRA", divisao, reputacao, i + 1));
    return v;
}

}  // namespace

TEST(Patrocinio, CampeaoEUltimoDaPrimeira) {
    auto v = divisao_de(1, 20, 100);
    calcular_patrocinios(v);
    // 1.5 × 15,000,000 × 1.2 and × 0.79999995 (the coefficient is 0.8f − 1.2f), in
    // 32-bit floats: the champion's product rounds to 27,000,002.
    EXPECT_EQ(v[0].patrocinio, 27000002);
    EXPECT_EQ(v[19].patrocinio, 18000000);
    for (std::size_t i = 1; i < v.size(); ++i) EXPECT_LT(v[i].patrocinio, v[i - 1].patrocinio);
}

// The reputation factor runs from 0.45 at 0 to 1.5 at 100, so 50 gives 0.975. The first club has
// no previous place and gets a neutral 1, although it shares its division with the champion.
TEST(Patrocinio, FatoresNaOrdemEscrita) {
    std::vector<Clube> v = {clube("BRA", 2, 50), clube("BRA", 2, 50, 1)};
    v.push_back(clube("BRA", 5, 100));
    v.push_back(clube("ESP", 7, 0, 3));  // alone in its division: factor 1
    v.push_back(clube("BRA", 0, 0));
    calcular_patrocinios(v);
    EXPECT_EQ(v[0].patrocinio, 4'387'500);  // 0.975 × 4,500,000
    EXPECT_EQ(v[1].patrocinio, 5'265'000);  // × 1.2 for the champion
    EXPECT_EQ(v[2].patrocinio, 600000);  // base 400,000 past division 4
    EXPECT_EQ(v[3].patrocinio, 180000);
    EXPECT_EQ(v[4].patrocinio, 180000);
}

TEST(Patrocinio, PosicaoZeroContaComoPrimeiro) {
    auto v = divisao_de(3, 4, 40);
    // A stored 0 must not be taken below first place, where subtracting one from an unsigned
    // number would wrap.
    v[1].posicao_anterior = 0;
    calcular_patrocinios(v);
    EXPECT_EQ(v[1].patrocinio, v[0].patrocinio);
}

TEST(Patrocinio, DivisoesDeTamanhosDiferentesNuncaFicamNegativas) {
    // Finished 24th of 24, relegated into a division of 4: never below the last place.
    auto v = divisao_de(2, 4, 60);
    v[3].posicao_anterior = 24;
    auto ultimo = divisao_de(2, 4, 60);
    calcular_patrocinios(v);
    calcular_patrocinios(ultimo);
    EXPECT_GT(v[3].patrocinio, 0);
    EXPECT_EQ(v[3].patrocinio, ultimo[3].patrocinio);
    // The largest place is held at the last one too, so a huge value can't push the factor below
    // 0.8.
    v[3].posicao_anterior = UINT64_MAX;
    calcular_patrocinios(v);
    EXPECT_EQ(v[3].patrocinio, ultimo[3].patrocinio);
}
