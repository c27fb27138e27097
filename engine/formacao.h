#pragma once
// The seven formations of the game (their names and slot roles in career/core/formacoes.h),
// each with its slots' anchors (x from own goal line 0 to the opponent's 1, y across from
// -1 to +1).
#include <array>
#include <cstdint>
#include <string_view>

#include "career/core/formacoes.h"

namespace sim {

// A slot's role is the game's position group of the slot.
using Papel = PapelDaVaga;

struct Ancora {
    float x = 0.0f;
    float y = 0.0f;
};

struct Formation {
    std::string_view nome;
    std::array<Ancora, 11> ancoras;
    std::array<Papel, 11> papeis;
};

inline constexpr int NUMERO_DE_FORMACOES = static_cast<int>(FORMACOES.size());
extern const std::array<Formation, NUMERO_DE_FORMACOES> FORMATIONS;

// The formation with exactly this name; any other text gives "4-4-2".
const Formation& formation(std::string_view nome);

struct Ponto {
    float x = 0.0f;
    float y = 0.0f;
};

// A formation point on the pitch for side `lado` (0 home, 1 away: mirrored in x only),
// with length offset o, width factor k and a shift, clamped to x ±52 and y ±33.5.
// Inline: the team shape asks for it twenty times an update.
inline Ponto ancora_no_campo(Ancora a, int lado, float width, float o, float k, float desvio_x = 0.0f,
                             float desvio_y = 0.0f) {
    // (a.x + o) × 2 × 52.5 in one product: the doubling is exact, so both round 105 (a.x + o) once.
    const float u = (a.x + o) * 105.0f;
    float x = lado == 0 ? u - 52.5f : 52.5f - u;
    float y = (0.8f + 0.4f * width) * 30.0f * k * a.y;
    x += desvio_x;
    y += desvio_y;
    // Each bound's test on the unclamped value, then one select each: the same as
    // x < -52 ? -52 : (x > 52 ? 52 : x), but the compiler keeps it free of branches.
    const bool x_abaixo = x < -52.0f, x_acima = x > 52.0f;
    const bool y_abaixo = y < -33.5f, y_acima = y > 33.5f;
    x = x_abaixo ? -52.0f : x;
    x = x_acima ? 52.0f : x;
    y = y_abaixo ? -33.5f : y;
    y = y_acima ? 33.5f : y;
    return {x, y};
}

}  // namespace sim
