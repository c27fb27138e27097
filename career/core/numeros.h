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

