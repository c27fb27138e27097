// A broken invariant stops the program saying what broke, in the optimised build too
// (where an assert would be gone and an escaping exception would say nothing).
#include <gtest/gtest.h>

#include <vector>

#include "career/core/invariante.h"

TEST(InvarianteDeathTest, ExigirFalsoParaDizendoOQueQuebrou) {
    EXPECT_DEATH(exigir(false, "o elenco ficou vazio"), "invariante quebrada: o elenco ficou vazio");
    exigir(true, "nunca dito");
}

TEST(InvarianteDeathTest, ElementoForaDaListaParaComONome) {
    std::vector<int> lista = {7, 8};
    EXPECT_EQ(elemento(lista, 1, "posição"), 8);
    elemento(lista, 0, "posição") = 9;  // the element itself, not a copy
    EXPECT_EQ(lista[0], 9);
    EXPECT_DEATH(elemento(lista, 2, "clube do técnico fora da lista"), "invariante quebrada: clube do técnico fora da lista");
}
