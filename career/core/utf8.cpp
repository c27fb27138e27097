/*
 * Converts between UTF-8 bytes and code points. One strict decoder decides what is well formed,
 * and the validity check, the replacing decoder and the blank-line test all rest on it, advancing
 * by the length it returns. A length of 0 fails the check, while the replacing decoder steps one
 * byte and goes on. The encoder checks nothing, so its callers must pass code points in range.
 */
#include "career/core/utf8.h"

#include <cstdint>

// The index i must be inside the text. On a 0 return valor may already hold a partial value, so
// callers must test the length first.
size_t sequencia_utf8(std::string_view t, size_t i, char32_t& valor) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(t[k]); };
    const uint8_t c = b(i);
    if (c < 0x80) {
        valor = c;
        return 1;
    }
    size_t n;
    char32_t minimo;
    // Lead bytes 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        minimo = 0x80;
        valor = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        minimo = 0x800;
        valor = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        minimo = 0x10000;
        valor = c & 0x07u;
    } else {
        return 0;
    }
    if (i + n > t.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0u) != 0x80u) return 0;
        valor = (valor << 6) | (b(i + k) & 0x3Fu);
    }
    // The minimum catches overlong forms: E0 80 AF decodes to 0x2F, below 0x800. The upper limit
    // is still needed because a lead of 0xF4 can reach past U+10FFFF.
    if (valor < minimo || valor > 0x10FFFF || (valor >= 0xD800 && valor <= 0xDFFF)) return 0;
    return n;
}

void anexar_utf8(std::string& saida, char32_t c) {
    if (c < 0x80) {
        saida.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // U+00E9 gives 0xC3 from its top bits and 0xA9 from its low six.
        saida.push_back(static_cast<char>(0xC0 | (c >> 6)));
        saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        saida.push_back(static_cast<char>(0xE0 | (c >> 12)));
        saida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        saida.push_back(static_cast<char>(0xF0 | (c >> 18)));
        saida.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool utf8_valido(std::string_view texto) {
    for (size_t i = 0; i < texto.size();) {
        char32_t c;
        const size_t n = sequencia_utf8(texto, i, c);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

bool espaco_unicode(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::u32string decodifica_utf8(std::string_view texto) {
    std::u32string saida;
    saida.reserve(texto.size());
    for (size_t i = 0; i < texto.size();) {
        char32_t c;
        const size_t n = sequencia_utf8(texto, i, c);
        if (n == 0) {
            saida.push_back(0xFFFD);
            ++i;
        } else {
            saida.push_back(c);
            i += n;
        }
    }
    return saida;
}

std::string codifica_utf8(std::u32string_view texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (char32_t c : texto) anexar_utf8(saida, c);
    return saida;
}

bool linha_em_branco(std::string_view linha) {
    // A malformed byte decodes to U+FFFD, which is not a space, so it makes the line count as not
    // blank.
    for (char32_t c : decodifica_utf8(linha))
        if (!espaco_unicode(c)) return false;
    return true;
}
