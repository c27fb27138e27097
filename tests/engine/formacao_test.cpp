/*
 * Checks the formation table and its lookup by name, then how a slot's relative anchor becomes a
 * clamped pitch position for either side.
 */
#include "engine/formacao.h"

#include <gtest/gtest.h>

#include <string>

using namespace sim;

TEST(Formacao, BuscaPorNomeExato) {
    struct Caso {
        // An owning string with its own length, so the case built with length 6 keeps its trailing
        // NUL and must miss "4-3-3", falling back to "4-4-2".
        std::string nome;
        std::string_view esperado;
    };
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
        // Counting over every slot catches a second goalkeeper outside slot 0, which the check on
        // slot 0 alone would miss.
        int goleiros = 0;
        for (Papel p : f.papeis) goleiros += p == Papel::Goleiro;
        EXPECT_EQ(goleiros, 1) << f.nome;
    }
}

TEST(Formacao, AncoraNoCampo) {
    struct Caso {
        Ancora a;
        int lado;
        float width, o, k, dx, dy;
        float x, y;
    };
    // Expected x before clamping fits (anchor - 0.5 + o) * 105: 0.68 gives 0.24 * 105 = 25.2, and
    // 0.04 with o = -0.12 gives -60.9, held at -52.
    const Caso casos[] = {
        // 4-4-2 slot 9, home in possession, width 0.5
        {{0.68f, -0.2f}, 0, 0.5f, 0.06f, 1.05f, 0.0f, 0.0f, 25.2f, -6.3f},
        // the away side mirrors x only
        {{0.68f, -0.2f}, 1, 0.5f, 0.06f, 1.05f, 0.0f, 0.0f, -25.2f, -6.3f},
        // beyond the goal line clamps to 52
        {{1.0f, 0.0f}, 0, 0.5f, 0.06f, 1.05f, 0.0f, 0.0f, 52.0f, 0.0f},
        // kick-off shape of the goalkeeper
        {{0.04f, 0.0f}, 0, 0.5f, -0.12f, 0.68f, 0.0f, 0.0f, -60.9f < -52.0f ? -52.0f : -60.9f, 0.0f},
        // full width and a shift across clamps to 33.5
        {{0.44f, 0.75f}, 0, 1.0f, 0.06f, 1.05f, 0.0f, 10.0f, 0.0f, 33.5f},
    };
    for (const Caso& c : casos) {
        const Ponto p = ancora_no_campo(c.a, c.lado, c.width, c.o, c.k, c.dx, c.dy);
        // The tolerance absorbs float rounding in the scaled coordinates.
        EXPECT_NEAR(p.x, c.x, 1e-4f);
        EXPECT_NEAR(p.y, c.y, 1e-4f);
    }
}
