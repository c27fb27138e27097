#pragma once
// The game's conversions from 32-bit float to whole numbers: truncation towards zero,
// saturating at the type's limits, NaN giving 0. A plain static_cast of an
// out-of-range float is undefined behaviour, so every conversion goes through here.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>


template <typename Inteiro>
constexpr Inteiro trunca(float x) {
    static_assert(std::is_integral_v<Inteiro>);
    if (x != x) return 0;
    constexpr Inteiro menor = std::numeric_limits<Inteiro>::min();
    constexpr Inteiro maior = std::numeric_limits<Inteiro>::max();
    // The bounds as floats: min is a power of two (exact); max rounds up to the next
    // power of two, so anything at or above it saturates.
    if (x <= static_cast<float>(menor)) return menor;
    if (x >= static_cast<float>(maior)) return maior;
    return static_cast<Inteiro>(x);
}

// clamp(trunca(floor(q)), 0, ultimo) and the same with ceil: a cell of a grid of ultimo + 1
// cells, without the library's rounding (a call where the target has no rounding
// instruction). q is first held within [-1, ultimo + 1], where the clamp gives the same, and
// truncation there is exact; it differs from floor only below zero, which the clamp takes
// to 0 anyway, and from ceil by one wherever q is not whole. NaN gives 0.
inline float na_faixa_da_grade(float q, int ultimo) {
    const float acima = static_cast<float>(ultimo + 1);
    return q > -1.0f ? (q < acima ? q : acima) : -1.0f;
}
inline int piso_na_grade(float q, int ultimo) {
    const int t = static_cast<int>(na_faixa_da_grade(q, ultimo));
    return t < 0 ? 0 : (t > ultimo ? ultimo : t);
}
inline int teto_na_grade(float q, int ultimo) {
    const float qq = na_faixa_da_grade(q, ultimo);
    const int t = static_cast<int>(qq);
    const int teto = t + (qq > static_cast<float>(t) ? 1 : 0);
    return teto < 0 ? 0 : (teto > ultimo ? ultimo : teto);
}

// Rounds to the nearest whole number, halves away from zero, then converts as trunca.
template <typename Inteiro>
inline Inteiro arredonda(float x) {
    return trunca<Inteiro>(std::round(x));
}

// A power with a signed whole exponent in 32-bit floats, by repeated squaring in the
// order compiler runtimes use for powi: r *= a on each set bit, a *= a between bits,
// the reciprocal taken last for a negative exponent.
constexpr float potencia_inteira(float base, int32_t expoente) {
    const bool reciproco = expoente < 0;
    uint32_t resto = reciproco ? 0u - static_cast<uint32_t>(expoente) : static_cast<uint32_t>(expoente);
    float r = 1.0f;
    for (;;) {
        if (resto & 1u) r *= base;
        resto /= 2u;
        if (resto == 0u) break;
        base *= base;
    }
    return reciproco ? 1.0f / r : r;
}

