#pragma once
// Small careers for the competition tests: n clubs named "Clube k" with sigla "Ckk".
#include <cstdio>
#include <string>

#include "career/core/lib.h"
#include "career/competitions/liga.h"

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

// 48 cup entrants by the quotas used without a package (20, 20, 6, 2), plus two
// third-division clubs too poorly reputed to enter; a 20-club league gives the dates.
inline Career mundo_da_copa(const std::string& pais = "BRA") {
    Career c;
    c.seed = 0x5151ull;
    c.temporada = 2026;
    const uint8_t niveis[] = {1, 2, 3, 4};
    const uint64_t quantos[] = {20, 20, 8, 2};
    for (int k = 0; k < 4; ++k) {
        for (uint64_t i = 0; i < quantos[k]; ++i) {
            const uint64_t id = c.clubes.size();
            c.clubes.push_back(clube_de_teste(id, pais, niveis[k], static_cast<uint8_t>(90 - id)));
        }
    }
    std::vector<uint64_t> primeira;
    for (uint64_t i = 0; i < 20; ++i) primeira.push_back(i);
    c.ligas.push_back(montar_liga(pais, 1, primeira, 1, false));
    c.paciencia = 90.0f;
    c.clima_avisado = 0;
    return c;
}

