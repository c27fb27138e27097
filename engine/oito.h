#pragma once
// Eight lanes of floats or of 32-bit integers. The compiler's vector types do each lane's
// IEEE arithmetic exactly as a scalar would, in whatever registers the target has; the
// lanes are taken by reference so that an unoptimised build, which keeps these calls,
// passes no vector in registers the baseline target lacks.
#include <cstdint>

namespace sim {

typedef float Oito __attribute__((vector_size(32)));
typedef int32_t OitoInteiros __attribute__((vector_size(32)));

// Across the lanes by three exchanges: halves, then quarters, then neighbours. The lane
// orders are constants of the shuffle itself, the form both GCC and clang take; macros,
// not functions, so that no vector is passed or returned by value.
#define QV_METADES(v) __builtin_shufflevector((v), (v), 4, 5, 6, 7, 0, 1, 2, 3)
#define QV_QUARTOS(v) __builtin_shufflevector((v), (v), 2, 3, 0, 1, 6, 7, 4, 5)
#define QV_VIZINHOS(v) __builtin_shufflevector((v), (v), 1, 0, 3, 2, 5, 4, 7, 6)

// The smallest lane, of floats (none NaN) or of integers.
template <class Lanes>
inline auto menor_das_oito(const Lanes& v) {
    Lanes t = v, u;
    u = QV_METADES(t);
    t = u < t ? u : t;
    u = QV_QUARTOS(t);
    t = u < t ? u : t;
    u = QV_VIZINHOS(t);
    t = u < t ? u : t;
    return t[0];
}

// The largest lane (none NaN): negation is exact.
inline float maior_das_oito(const Oito& v) {
    const Oito negado = -v;
    return -menor_das_oito(negado);
}

// The OR of the lanes.
inline uint32_t ou_das_oito(const OitoInteiros& v) {
    OitoInteiros b = v;
    b |= QV_METADES(b);
    b |= QV_QUARTOS(b);
    b |= QV_VIZINHOS(b);
    return static_cast<uint32_t>(b[0]);
}

// A mask's lanes (each all ones or zero, as comparisons give them) as a bit a lane, from
// the lowest.
inline uint32_t bits_das_oito(const OitoInteiros& mascara) {
    const OitoInteiros bits = mascara & OitoInteiros{1, 2, 4, 8, 16, 32, 64, 128};
    return ou_das_oito(bits);
}

}  // namespace sim

#undef QV_METADES
#undef QV_QUARTOS
#undef QV_VIZINHOS
