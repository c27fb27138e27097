/*
 * Checks that formation() finds an entry of FORMATIONS by name and answers 4-4-2 for names it does
 * not know, and that each entry has one goalkeeper, in slot 0.
 */
#include "engine/formacao.h"

#include <gtest/gtest.h>

#include <string>

TEST(Formacao, BuscaPorNomeExato) {
    struct Caso {
        std::string nome;
        std::string_view esperado;
    };
    // A trailing newline or an embedded NUL counts as part of the name, so both miss 4-3-3; the
    // explicit length 6 keeps the NUL in the string.
    const Caso casos[] = {
        {"4-4-2", "4-4-2"},     {"4-4-2 ", "4-4-2"},    {"442", "4-4-2"},
        {"", "4-4-2"},          {"4-2-3-1", "4-2-3-1"}, {"3-4-3", "3-4-3"},
        {"4-3-3", "4-3-3"},     {"3-5-2", "3-5-2"},     {"5-3-2", "5-3-2"},
        {"4-5-1", "4-5-1"},     {"4-3-3\n", "4-4-2"},   {std::string("4-3-3\0", 6), "4-4-2"},
    };
    for (const Caso& c : casos) EXPECT_EQ(formation(c.nome).nome, c.esperado) << '"' << c.nome << '"';
}

TEST(Formacao, GoleiroNaVagaZeroEAtacanteOuMeiaNaNove) {
    for (const Formation& f : FORMATIONS) {
        EXPECT_EQ(f.papeis[0], Papel::Goleiro) << f.nome;
        EXPECT_EQ(f.ancoras[0].x, 0.04f) << f.nome;
        EXPECT_EQ(f.ancoras[0].y, 0.0f) << f.nome;
        EXPECT_TRUE(f.papeis[9] == Papel::Atacante || f.papeis[9] == Papel::Meia) << f.nome;
        int goleiros = 0;
        for (Papel p : f.papeis) goleiros += p == Papel::Goleiro;
        EXPECT_EQ(goleiros, 1) << f.nome;
    }
}
