/*
 * Checks the nation table as a whole, with its codes, strengths and their sum, then a few rows by
 * position, since a row added or moved shifts the indices after it.
 */
#include "career/core/nacao.h"

#include <gtest/gtest.h>

#include <set>

TEST(Nacoes, TabelaCompleta) {
    float soma = 0.0f;
    std::set<std::string_view> codigos;
    for (const Nacao& n : TabelaDeNacoes) {
        soma += n.forca;
        EXPECT_EQ(n.codigo.size(), 3u);
        EXPECT_GE(n.forca, 1.5f);
        EXPECT_LE(n.forca, 5.0f);
        codigos.insert(n.codigo);
    }
    // The set drops duplicates, so 47 here counts distinct codes.
    EXPECT_EQ(codigos.size(), 47u);
    // Added in table order the 32-bit sum is 127.100014, two steps above 127.1f.
    EXPECT_FLOAT_EQ(soma, 127.1f);
    EXPECT_EQ(TabelaDeNacoes.front().codigo, "BRA");
    EXPECT_EQ(TabelaDeNacoes[16].codigo, "NED");
    EXPECT_EQ(TabelaDeNacoes[16].confederacao, Confederacao::Europa);
    EXPECT_EQ(TabelaDeNacoes[30].nome, "Costa do Marfim");
    EXPECT_EQ(TabelaDeNacoes.back().codigo, "PAN");
    EXPECT_EQ(TabelaDeNacoes.back().confederacao, Confederacao::AmericaDoNorte);
}
