#pragma once
// Money: whole reais in signed 64 bits, and the short text that news, messages and the
// finance screens show.
#include <cstdint>
#include <limits>
#include <string>

// Every addition and subtraction of money goes through these two: a result beyond the
// 64-bit range stops at its limit instead of wrapping (a save may hold any cash, and a
// wrapped fortune would turn into a debt).
constexpr int64_t somar_dinheiro(int64_t a, int64_t b) {
    int64_t r = 0;
    if (!__builtin_add_overflow(a, b, &r)) return r;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}
constexpr int64_t subtrair_dinheiro(int64_t a, int64_t b) {
    int64_t r = 0;
    if (!__builtin_sub_overflow(a, b, &r)) return r;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

// "R$ 999", "R$ 15 mil", "R$ 1,6 mi", "-R$ 2,5 mi"; no digit grouping.
std::string reais(int64_t valor);
