/*
 * Changes the case of UTF-8 text without a locale. Both public functions decode one code point
 * with ler, map it, and encode it again with escrever. The mapping covers ASCII, Latin-1 and Latin
 * Extended-A; other characters come out as they went in, and so do malformed bytes.
 */
#include "career/texto.h"

#include <cstdint>

namespace {
// Decodes one code point at i and moves i past it; a malformed byte passes as itself.
uint32_t ler(std::string_view t, size_t& i) {
    const auto b = static_cast<uint8_t>(t[i]);
    // The bounds test comes first, so a sequence cut off by the end of the text is never read past
    // it.
    auto cont = [&](size_t k) { return i + k < t.size() && (static_cast<uint8_t>(t[i + k]) & 0xC0) == 0x80; };
    auto c = [&](size_t k) { return static_cast<uint32_t>(static_cast<uint8_t>(t[i + k]) & 0x3F); };
    if (b < 0x80) {
        i += 1;
        return b;
    }
    if ((b & 0xE0) == 0xC0 && cont(1)) {
        // For "é", bytes C3 A9, this gives (3 << 6) | 0x29 = 0xE9.
        const uint32_t cp = (static_cast<uint32_t>(b & 0x1F) << 6) | c(1);
        i += 2;
        return cp;
    }
    if ((b & 0xF0) == 0xE0 && cont(1) && cont(2)) {
        const uint32_t cp = (static_cast<uint32_t>(b & 0x0F) << 12) | (c(1) << 6) | c(2);
        i += 3;
        return cp;
    }
    if ((b & 0xF8) == 0xF0 && cont(1) && cont(2) && cont(3)) {
        const uint32_t cp = (static_cast<uint32_t>(b & 0x07) << 18) | (c(1) << 12) | (c(2) << 6) | c(3);
        i += 4;
        return cp;
    }
    i += 1;
    // Bit 31 marks a raw byte. Decoded values use at most 21 bits, so the two cannot be confused,
    // and no case range matches a marked value.
    return 0x80000000u | b;  // raw byte
}

void escrever(std::string& s, uint32_t cp) {
    // Must be tested first, as a marked byte would otherwise fall through to the four-byte form.
    if (cp & 0x80000000u) {
        s += static_cast<char>(cp & 0xFF);
    } else if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Latin Extended-A pairs: upper case at even code points in these ranges...
bool par_par(uint32_t cp) {
    // The gaps leave out code points that do not pair with a neighbour, such as 0x130 and 0x131,
    // the dotted and dotless i.
    return (cp >= 0x100 && cp <= 0x12F) || (cp >= 0x132 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177);
}
// ...and at odd code points in these.
bool par_impar(uint32_t cp) { return (cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E); }
}  // namespace

std::string minusculas(std::string_view texto) {
    std::string s;
    s.reserve(texto.size());
    for (size_t i = 0; i < texto.size();) {
        uint32_t cp = ler(texto, i);
        if (cp >= 'A' && cp <= 'Z') cp += 0x20;
        else if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) cp += 0x20;
        else if (cp == 0x178) cp = 0xFF;
        else if (cp == 0x130) {
            // One character becomes two: a plain i, then the combining dot 0x307 written below.
            escrever(s, 'i');
            cp = 0x307;
        } else if (par_par(cp) && cp % 2 == 0) cp += 1;
        else if (par_impar(cp) && cp % 2 == 1) cp += 1;
        escrever(s, cp);
    }
    return s;
}

std::string maiusculas(std::string_view texto) {
    std::string s;
    s.reserve(texto.size());
    for (size_t i = 0; i < texto.size();) {
        uint32_t cp = ler(texto, i);
        // 0x20 separates the cases, so 0xE9 becomes 0xC9. The next branch skips 0xF7, the division
        // sign.
        if (cp >= 'a' && cp <= 'z') cp -= 0x20;
        else if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) cp -= 0x20;
        else if (cp == 0xFF) cp = 0x178;
        else if (cp == 0xDF) {
            // ß becomes "SS", so lowering the result gives "ss" and not ß.
            escrever(s, 'S');
            cp = 'S';
        } else if (cp == 0x131 || cp == 0x17F) cp = cp == 0x131 ? 'I' : 'S';
        else if (cp == 0x149) {
            escrever(s, 0x2BC);
            cp = 'N';
        } else if (par_par(cp) && cp % 2 == 1) cp -= 1;
        else if (par_impar(cp) && cp % 2 == 0) cp -= 1;
        escrever(s, cp);
    }
    return s;
}
