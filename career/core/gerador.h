#pragma once
// The one random generator of the game: xorshift128+ seeded through SplitMix64.
// Every purpose builds a fresh generator from semente_de(base, chave, sal); nothing
// random is global, so results never depend on thread count or order of work.
#include <cmath>
#include <cstdint>
#include <string_view>


inline constexpr uint64_t DOURADO = 0x9e3779b97f4a7c15ull;
inline constexpr uint64_t DOURADO_DUPLO = 0x3c6ef372fe94f82aull;

constexpr uint64_t misturar(uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

constexpr uint64_t semente_de(uint64_t base, uint64_t chave, uint64_t sal) {
    return misturar(((chave * DOURADO) ^ base ^ sal) + DOURADO);
}

// 64-bit FNV-1a of a text's bytes.
constexpr uint64_t fnv1a(std::string_view texto) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : texto) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

struct Gerador {
    uint64_t s0 = 0;
    uint64_t s1 = 0;

    static constexpr Gerador novo(uint64_t semente) {
        return Gerador{misturar(semente + DOURADO), misturar(semente + DOURADO_DUPLO)};
    }

    constexpr uint64_t proximo() {
        uint64_t t = s0;
        const uint64_t u = s1;
        t ^= t << 23;
        s1 = t ^ (t >> 17) ^ u ^ (u >> 26);
        s0 = u;
        return s0 + s1;
    }

    // k / 2^24 for the top 24 bits: never 1.0.
    constexpr float uniforme() {
        return static_cast<float>(proximo() >> 40) * 5.9604645e-8f;
    }

    // Box-Muller, cosine half; two fresh draws each call.
    float normal() {
        const float u1 = uniforme();
        const float u2 = uniforme();
        const float raio = std::sqrt(-2.0f * std::log(u1 > 1e-7f ? u1 : 1e-7f));
        return raio * std::cos(u2 * 6.2831855f);
    }

    // A choice among n items.
    constexpr uint64_t escolha(uint64_t n) {
        const float x = uniforme() * static_cast<float>(n);
        return static_cast<uint64_t>(x) % n;
    }
};

