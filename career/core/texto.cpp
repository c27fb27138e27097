#include "career/core/texto.h"

#include <cstdint>

#include "career/core/utf8.h"

namespace {
// Decodes one code point at i and moves i past it; a malformed byte passes as itself.
uint32_t ler(std::string_view t, size_t& i) {
    char32_t cp = 0;
    if (const size_t n = sequencia_utf8(t, i, cp)) {
        i += n;
        return cp;
    }
    return 0x80000000u | static_cast<uint8_t>(t[i++]);  // raw byte
}

void escrever(std::string& s, uint32_t cp) {
    if (cp & 0x80000000u) s += static_cast<char>(cp & 0xFF);
    else anexar_utf8(s, cp);
}

// Latin Extended-A pairs: upper case at even code points in these ranges...
bool par_par(uint32_t cp) {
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
        if (cp >= 'a' && cp <= 'z') cp -= 0x20;
        else if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) cp -= 0x20;
        else if (cp == 0xFF) cp = 0x178;
        else if (cp == 0xDF) {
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
