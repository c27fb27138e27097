/*
 * Changes the case of UTF-8 text by decoding it to code points, looking each one up in a sorted
 * table and encoding the result again. Lowercasing a capital sigma depends on its neighbours, so
 * the whole text is decoded before any output is written. Bytes outside valid UTF-8 pass through
 * marked and come out unchanged. A separate helper joins a count to its singular or plural noun.
 */
#include "career/core/texto.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "career/core/caixa_unicode.h"
#include "career/core/utf8.h"

namespace {

// A text's code points; a byte that starts no valid sequence is kept as itself, marked.
constexpr char32_t BYTE_SOLTO = 0x80000000u;

std::vector<char32_t> decodificar(std::string_view t) {
    std::vector<char32_t> saida;
    saida.reserve(t.size());
    for (size_t i = 0; i < t.size();) {
        char32_t cp = 0;
        if (const size_t n = sequencia_utf8(t, i, cp)) {
            saida.push_back(cp);
            i += n;
        } else {
            // The mark is bit 31, far above U+10FFFF: a stray byte 0xE9 becomes 0x800000E9 and
            // cannot be mistaken for U+00E9.
            saida.push_back(BYTE_SOLTO | static_cast<uint8_t>(t[i++]));
        }
    }
    return saida;
}

void escrever(std::string& s, char32_t cp) {
    if (cp & BYTE_SOLTO) s += static_cast<char>(cp & 0xFF);
    else anexar_utf8(s, cp);
}

// Appends the mapping of cp from the table, or cp itself when it has none.
void mapear(std::string& s, std::span<const caixa::Mapeamento> tabela, char32_t cp) {
    const auto m = std::lower_bound(tabela.begin(), tabela.end(), cp,
                                    [](const caixa::Mapeamento& x, char32_t c) { return x.de < c; });
    // The search lands on the first entry not below cp, which may belong to a later character,
    // hence the equality test.
    if (m == tabela.end() || m->de != cp) {
        escrever(s, cp);
        return;
    }
    // A mapping shorter than its array is filled with zeros, which must not be written as NUL
    // characters.
    for (char32_t c : m->para)
        if (c) anexar_utf8(s, c);
}

bool na_faixa(std::span<const caixa::Faixa> faixas, char32_t cp) {
    const auto f = std::upper_bound(faixas.begin(), faixas.end(), cp,
                                    [](char32_t c, const caixa::Faixa& x) { return c < x.inicio; });
    // With sorted, disjoint ranges, only the last one starting at or before cp can hold it.
    return f != faixas.begin() && cp <= std::prev(f)->fim;
}

bool ignoravel(char32_t cp) { return na_faixa(caixa::ignoraveis, cp); }
bool com_caixa(char32_t cp) { return na_faixa(caixa::com_caixa, cp); }

// Unicode's Final_Sigma: a cased letter before the sigma and none after it, passing
// over case-ignorable characters both ways.
bool sigma_final(const std::vector<char32_t>& t, size_t i) {
    size_t j = i;
    while (j > 0 && ignoravel(t[j - 1])) --j;
    if (j == 0 || !com_caixa(t[j - 1])) return false;
    size_t k = i + 1;
    while (k < t.size() && ignoravel(t[k])) ++k;
    return k == t.size() || !com_caixa(t[k]);
}

constexpr char32_t SIGMA = 0x3A3;

}  // namespace

std::string minusculas(std::string_view texto) {
    const std::vector<char32_t> t = decodificar(texto);
    std::string s;
    s.reserve(texto.size());
    for (size_t i = 0; i < t.size(); ++i) {
        // In "ΟΔΟΣ" the sigma follows a letter and ends the word, so it becomes U+03C2; a sigma
        // standing alone takes the table's mapping.
        if (t[i] == SIGMA && sigma_final(t, i)) anexar_utf8(s, 0x3C2);
        else mapear(s, caixa::minusculas, t[i]);
    }
    return s;
}

std::string maiusculas(std::string_view texto) {
    std::string s;
    s.reserve(texto.size());
    for (char32_t cp : decodificar(texto)) mapear(s, caixa::maiusculas, cp);
    return s;
}

std::string contagem(uint64_t n, std::string_view um, std::string_view varios) {
    return std::to_string(n) + " " + std::string(n == 1 ? um : varios);
}
