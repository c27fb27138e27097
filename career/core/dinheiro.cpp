#include "career/core/dinheiro.h"

#include <algorithm>
#include <charconv>

std::string reais(int64_t valor) {
    const std::string sinal = valor < 0 ? "-" : "";
    // Taken unsigned so that the most negative amount has an absolute value too.
    const uint64_t a = valor < 0 ? 0 - static_cast<uint64_t>(valor) : static_cast<uint64_t>(valor);
    if (a < 1000) return sinal + "R$ " + std::to_string(a);
    if (a < 1000000) return sinal + "R$ " + std::to_string(a / 1000) + " mil";
    // One decimal of the exact binary value of a / 10^6 in 64-bit floats, ties to even.
    const double milhoes = static_cast<double>(a) / 1000000.0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, milhoes, std::chars_format::fixed, 1);
    std::string texto = sinal + "R$ " + std::string(buf, r.ptr) + " mi";
    std::replace(texto.begin(), texto.end(), '.', ',');
    return texto;
}
