// exp of eight floats at once. The C library's expf for processors with AVX2 and FMA is a
// short sequence in double precision: a table of 32 powers of two and a cubic. Where the
// library uses that sequence, the same operations on four lanes at a time give the same
// bits; lanes near overflow or underflow, infinities and NaN go to the library itself, as
// does everything on processors where the library picks another sequence.
#include "engine/exponencial.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/clones.h"

// The AVX2 sequence exists only where the engine's functions have their AVX2 copies too:
// the build without them runs the library's exp alone.
#ifdef QV_COM_CLONES
#include <immintrin.h>
#endif

namespace sim {

#ifdef QV_COM_CLONES
namespace {
// The library's constants: 2^(i/32) less i << 47 in its bits, 32/ln 2, the rounding shift
// 1.5 × 2^52 and the cubic's coefficients.
alignas(32) constexpr uint64_t TABELA[32] = {
    0x3ff0000000000000, 0x3fefd9b0d3158574, 0x3fefb5586cf9890f, 0x3fef9301d0125b51, 0x3fef72b83c7d517b,
    0x3fef54873168b9aa, 0x3fef387a6e756238, 0x3fef1e9df51fdee1, 0x3fef06fe0a31b715, 0x3feef1a7373aa9cb,
    0x3feedea64c123422, 0x3feece086061892d, 0x3feebfdad5362a27, 0x3feeb42b569d4f82, 0x3feeab07dd485429,
    0x3feea47eb03a5585, 0x3feea09e667f3bcd, 0x3fee9f75e8ec5f74, 0x3feea11473eb0187, 0x3feea589994cce13,
    0x3feeace5422aa0db, 0x3feeb737b0cdc5e5, 0x3feec49182a3f090, 0x3feed503b23e255d, 0x3feee89f995ad3ad,
    0x3feeff76f2fb5e47, 0x3fef199bdd85529c, 0x3fef3720dcef9069, 0x3fef5818dcfba487, 0x3fef7c97337b9b5f,
    0x3fefa4afa2a490da, 0x3fefd0765b6e4540};
constexpr uint64_t INV_LN2_N = 0x40471547652b82fe;
constexpr uint64_t DESLOCAMENTO = 0x4338000000000000;
constexpr uint64_t C0 = 0x3ebc6af84b912394, C1 = 0x3f2ebfce50fac4f3, C2 = 0x3f962e42ff0c52d6;

// The top bits of |x| past which the library leaves the short sequence (|x| ≥ 88).
constexpr uint32_t LIMITE_DO_EXPOENTE = 0x42a;

__attribute__((target("avx2,fma"))) void exp_de_oito_fma(const float* entrada, float* y) {
    float x[8];  // y may be the input itself
    std::memcpy(x, entrada, sizeof x);
    const __m256d inv = _mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(INV_LN2_N)));
    const __m256d desl = _mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(DESLOCAMENTO)));
    const __m256d c0 = _mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(C0)));
    const __m256d c1 = _mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(C1)));
    const __m256d c2 = _mm256_castsi256_pd(_mm256_set1_epi64x(static_cast<long long>(C2)));
    const __m256d um = _mm256_set1_pd(1.0);
    const __m256i ultimos_5 = _mm256_set1_epi64x(31);
    for (int metade = 0; metade < 2; ++metade) {
        const __m256d xd = _mm256_cvtps_pd(_mm_loadu_ps(x + 4 * metade));
        const __m256d z = _mm256_fmadd_pd(inv, xd, desl);
        const __m256i ki = _mm256_castpd_si256(z);
        const __m256d kd = _mm256_sub_pd(z, desl);
        const __m256d r = _mm256_fmsub_pd(inv, xd, kd);
        // The table read lane by lane: a gather instruction is slower on processors with
        // the microcode fix for its data leak.
        alignas(32) uint64_t indice[4];
        _mm256_store_si256(reinterpret_cast<__m256i*>(indice), _mm256_and_si256(ki, ultimos_5));
        __m256i t = _mm256_set_epi64x(static_cast<long long>(TABELA[indice[3]]), static_cast<long long>(TABELA[indice[2]]),
                                      static_cast<long long>(TABELA[indice[1]]), static_cast<long long>(TABELA[indice[0]]));
        t = _mm256_add_epi64(t, _mm256_slli_epi64(ki, 47));
        const __m256d z2 = _mm256_fmadd_pd(c0, r, c1);
        const __m256d r2 = _mm256_mul_pd(r, r);
        __m256d v = _mm256_fmadd_pd(c2, r, um);
        v = _mm256_fmadd_pd(z2, r2, v);
        v = _mm256_mul_pd(v, _mm256_castsi256_pd(t));
        _mm_storeu_ps(y + 4 * metade, _mm256_cvtpd_ps(v));
    }
    const __m256i bits = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x));
    const __m256i topo = _mm256_and_si256(_mm256_srli_epi32(bits, 20), _mm256_set1_epi32(0x7ff));
    const __m256i fora = _mm256_cmpgt_epi32(topo, _mm256_set1_epi32(static_cast<int>(LIMITE_DO_EXPOENTE)));
    for (unsigned m = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(fora))); m != 0; m &= m - 1) {
        const int l = __builtin_ctz(m);
        y[l] = std::exp(x[l]);
    }
}

bool biblioteca_usa_fma() {
    static const bool usa = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return usa;
}
}  // namespace
#endif

void exp_de_oito(const float* x, float* y) {
#ifdef QV_COM_CLONES
    if (biblioteca_usa_fma()) {
        exp_de_oito_fma(x, y);
        return;
    }
#endif
    for (int l = 0; l < 8; ++l) y[l] = std::exp(x[l]);
}

}  // namespace sim
