/*
 * Checks what the country, division and cup queries answer when the package pointer is null: one
 * built-in Brazil with four divisions, country names that echo the code, and fixed division and
 * cup names.
 */
#include "career/world/consultas.h"

#include <gtest/gtest.h>

TEST(ConsultasSemPacote, PaisUnicoBrasil) {
    const std::vector<DivisaoResumo> divisoes = {
        {1, "Série A", 0, 4},
        {2, "Série B", 4, 4},
        {3, "Série C", 4, 2},
        {4, "Série D", 2, 0},
    };
    for (const auto& lista : {resumo_dos_paises(nullptr), paises_do_mundo(nullptr)}) {
        ASSERT_EQ(lista.size(), 1u);
        EXPECT_EQ(lista[0].codigo, "BRA");
        EXPECT_EQ(lista[0].nome, "Brasil");
        EXPECT_EQ(lista[0].divisoes, divisoes);
    }
}

TEST(ConsultasSemPacote, Nomes) {
    EXPECT_EQ(nome_do_pais(nullptr, "BRA"), "BRA");
    EXPECT_EQ(nome_do_pais(nullptr, "XYZ"), "XYZ");
    EXPECT_EQ(nome_da_divisao(nullptr, "BRA", 1), "Série A");
    EXPECT_EQ(nome_da_divisao(nullptr, "BRA", 2), "Série B");
    EXPECT_EQ(nome_da_divisao(nullptr, "ESP", 3), "Série C");
    EXPECT_EQ(nome_da_divisao(nullptr, "BRA", 4), "Série D");
    // Levels without a name of their own, here 0 and 9, get the name of level 4, and the country
    // code changes nothing.
    EXPECT_EQ(nome_da_divisao(nullptr, "XYZ", 0), "Série D");
    EXPECT_EQ(nome_da_divisao(nullptr, "BRA", 9), "Série D");
    EXPECT_EQ(nome_da_copa(nullptr, "BRA"), "Copa do Brasil");
    EXPECT_EQ(nome_da_copa(nullptr, "ENG"), "Copa do Brasil");
}
