#include "engine/formacao.h"

namespace sim {

namespace {
constexpr Papel G = Papel::Goleiro;
constexpr Papel D = Papel::Defensor;
constexpr Papel M = Papel::Meia;
constexpr Papel F = Papel::Atacante;
}  // namespace

const std::array<Formation, NUMERO_DE_FORMACOES> FORMATIONS = {{
    {"4-4-2",
     {{{0.04f, 0.0f}, {0.20f, -0.75f}, {0.20f, -0.20f}, {0.20f, 0.20f}, {0.20f, 0.75f}, {0.44f, -0.75f},
       {0.44f, -0.20f}, {0.44f, 0.20f}, {0.44f, 0.75f}, {0.68f, -0.20f}, {0.68f, 0.20f}}},
     {{G, D, D, D, D, M, M, M, M, F, F}}},
    {"4-3-3",
     {{{0.04f, 0.0f}, {0.20f, -0.75f}, {0.20f, -0.20f}, {0.20f, 0.20f}, {0.20f, 0.75f}, {0.36f, 0.0f},
       {0.44f, -0.20f}, {0.44f, 0.20f}, {0.68f, -0.75f}, {0.68f, 0.0f}, {0.68f, 0.75f}}},
     {{G, D, D, D, D, M, M, M, F, F, F}}},
    {"4-2-3-1",
     {{{0.04f, 0.0f}, {0.20f, -0.75f}, {0.20f, -0.20f}, {0.20f, 0.20f}, {0.20f, 0.75f}, {0.36f, -0.20f},
       {0.36f, 0.20f}, {0.56f, -0.75f}, {0.56f, 0.0f}, {0.56f, 0.75f}, {0.68f, 0.0f}}},
     {{G, D, D, D, D, M, M, M, M, M, F}}},
    {"3-5-2",
     {{{0.04f, 0.0f}, {0.20f, -0.20f}, {0.20f, 0.0f}, {0.20f, 0.20f}, {0.36f, -0.75f}, {0.36f, -0.20f},
       {0.44f, 0.0f}, {0.36f, 0.20f}, {0.36f, 0.75f}, {0.68f, -0.20f}, {0.68f, 0.20f}}},
     {{G, D, D, D, M, M, M, M, M, F, F}}},
    {"5-3-2",
     {{{0.04f, 0.0f}, {0.20f, -0.75f}, {0.20f, -0.20f}, {0.20f, 0.0f}, {0.20f, 0.20f}, {0.20f, 0.75f},
       {0.44f, -0.20f}, {0.44f, 0.0f}, {0.44f, 0.20f}, {0.68f, -0.20f}, {0.68f, 0.20f}}},
     {{G, D, D, D, D, D, M, M, M, F, F}}},
    {"4-5-1",
     {{{0.04f, 0.0f}, {0.20f, -0.75f}, {0.20f, -0.20f}, {0.20f, 0.20f}, {0.20f, 0.75f}, {0.56f, -0.75f},
       {0.36f, -0.20f}, {0.44f, 0.0f}, {0.36f, 0.20f}, {0.56f, 0.75f}, {0.68f, 0.0f}}},
     {{G, D, D, D, D, M, M, M, M, M, F}}},
    {"3-4-3",
     {{{0.04f, 0.0f}, {0.20f, -0.20f}, {0.20f, 0.0f}, {0.20f, 0.20f}, {0.44f, -0.75f}, {0.36f, -0.20f},
       {0.36f, 0.20f}, {0.44f, 0.75f}, {0.68f, -0.75f}, {0.68f, 0.0f}, {0.68f, 0.75f}}},
     {{G, D, D, D, M, M, M, M, F, F, F}}},
}};

const Formation& formation(std::string_view nome) {
    for (const Formation& f : FORMATIONS) {
        if (f.nome == nome) return f;
    }
    return FORMATIONS[0];
}

}  // namespace sim
