#pragma once
// Small careers for the competition tests: n clubs named "Clube k" with sigla "Ckk".
#include <cstdio>
#include <string>

#include "career/lib.h"

inline Clube clube_de_teste(uint64_t id, std::string pais = "BRA", uint8_t divisao = 1, uint8_t reputacao = 50) {
    Clube c;
    c.id = id;
    c.nome = "Clube " + std::to_string(id);
    char sigla[16];
    std::snprintf(sigla, sizeof sigla, "C%02u", static_cast<unsigned>(id));
    c.sigla = sigla;
    c.pais = std::move(pais);
    c.divisao = divisao;
    c.reputacao = reputacao;
    return c;
}

inline Career carreira_de_teste(uint64_t n, std::string pais = "BRA") {
    Career c;
    c.seed = 0x1234abcdull;
    c.tecnico = "Técnico";
    for (uint64_t i = 0; i < n; ++i) c.clubes.push_back(clube_de_teste(i, pais));
    return c;
}
