#pragma once
// Unicode's full case mappings and the two properties the final-sigma rule reads, for
// the version in VERSAO_UNICODE. The table (caixa_unicode.cpp) is written by
// tools/gerar_caixa_unicode.py; the upper and lower case of texts (texto.h) and the
// market's search folding read it.
#include <span>

namespace caixa {

extern const char VERSAO_UNICODE[];

// A code point and what it becomes: one to three code points, unused places 0.
struct Mapeamento {
    char32_t de;
    char32_t para[3];
};

// Code points first to last, both included.
struct Faixa {
    char32_t inicio;
    char32_t fim;
};

// The code points whose upper (lower) case differs from themselves, in order.
extern const std::span<const Mapeamento> maiusculas;
extern const std::span<const Mapeamento> minusculas;
// In order: Case_Ignorable, and Cased leaving out what is also Case_Ignorable.
extern const std::span<const Faixa> ignoraveis;
extern const std::span<const Faixa> com_caixa;

}  // namespace caixa
