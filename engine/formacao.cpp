/*
 * Joins each entry's name and roles from FORMACOES with eleven anchor pairs written here, and
 * finds an entry by name. Names and roles are taken by index, so reordering FORMACOES without
 * moving the anchor blocks would give a formation another's positions. Within a block, an anchor's
 * place is its slot number and need not follow depth: in entry 5, slot 5 has first value 0.56
 * while slot 6 has 0.36.
 */
#include "engine/formacao.h"

namespace sim {

// Each formation of the game's table, in its order, with the anchors of its slots.
const std::array<Formation, NUMERO_DE_FORMACOES> FORMATIONS = {{
    {FORMACOES[0].nome,
     {{{0.04f, 0.0f}, {0.20f, -0.75f}, {0.20f, -0.20f}, {0.20f, 0.20f}, {0.20f, 0.75f}, {0.44f, -0.75f},
       {0.44f, -0.20f}, {0.44f, 0.20f}, {0.44f, 0.75f}, {0.68f, -0.20f}, {0.68f, 0.20f}}},
     FORMACOES[0].papeis},
    {FORMACOES[1].nome,
     {{{0.04f, 0.0f}, {0.20f, -0.75f}, {0.20f, -0.20f}, {0.20f, 0.20f}, {0.20f, 0.75f}, {0.36f, 0.0f},
       {0.44f, -0.20f}, {0.44f, 0.20f}, {0.68f, -0.75f}, {0.68f, 0.0f}, {0.68f, 0.75f}}},
     FORMACOES[1].papeis},
    {FORMACOES[2].nome,
     {{{0.04f, 0.0f}, {0.20f, -0.75f}, {0.20f, -0.20f}, {0.20f, 0.20f}, {0.20f, 0.75f}, {0.36f, -0.20f},
       {0.36f, 0.20f}, {0.56f, -0.75f}, {0.56f, 0.0f}, {0.56f, 0.75f}, {0.68f, 0.0f}}},
     FORMACOES[2].papeis},
    {FORMACOES[3].nome,
     {{{0.04f, 0.0f}, {0.20f, -0.20f}, {0.20f, 0.0f}, {0.20f, 0.20f}, {0.36f, -0.75f}, {0.36f, -0.20f},
       {0.44f, 0.0f}, {0.36f, 0.20f}, {0.36f, 0.75f}, {0.68f, -0.20f}, {0.68f, 0.20f}}},
     FORMACOES[3].papeis},
    {FORMACOES[4].nome,
     {{{0.04f, 0.0f}, {0.20f, -0.75f}, {0.20f, -0.20f}, {0.20f, 0.0f}, {0.20f, 0.20f}, {0.20f, 0.75f},
       {0.44f, -0.20f}, {0.44f, 0.0f}, {0.44f, 0.20f}, {0.68f, -0.20f}, {0.68f, 0.20f}}},
     FORMACOES[4].papeis},
    {FORMACOES[5].nome,
     {{{0.04f, 0.0f}, {0.20f, -0.75f}, {0.20f, -0.20f}, {0.20f, 0.20f}, {0.20f, 0.75f}, {0.56f, -0.75f},
       {0.36f, -0.20f}, {0.44f, 0.0f}, {0.36f, 0.20f}, {0.56f, 0.75f}, {0.68f, 0.0f}}},
     FORMACOES[5].papeis},
    {FORMACOES[6].nome,
     {{{0.04f, 0.0f}, {0.20f, -0.20f}, {0.20f, 0.0f}, {0.20f, 0.20f}, {0.44f, -0.75f}, {0.36f, -0.20f},
       {0.36f, 0.20f}, {0.44f, 0.75f}, {0.68f, -0.75f}, {0.68f, 0.0f}, {0.68f, 0.75f}}},
     FORMACOES[6].papeis},
}};

// Scans the table in order and returns a reference into it, so nothing is copied and the result
// stays valid while the table exists.
const Formation& formation(std::string_view nome) {
    for (const Formation& f : FORMATIONS) {
        // The whole name must match exactly, including case; if two entries shared a name, the
        // earlier would win.
        if (f.nome == nome) return f;
    }
    // An unknown or unmatched name yields entry 0 instead of an error, so callers cannot tell a
    // fallback from a real match.
    return FORMATIONS[0];
}

}  // namespace sim
