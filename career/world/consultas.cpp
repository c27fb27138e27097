/*
 * Answers questions about countries, divisions and cups by looking a country code up in a data
 * package. The overloads without a package fetch this run's package through pacote_do_processo and
 * pass it on, so the logic sits once, in the overloads that take a pointer. A null package is
 * valid input: names fall back to fixed texts, country lists to one built-in country, and cup
 * entrants to an empty list. Continental names and places come from continentais_do_pais in both
 * cases.
 */
#include "career/world/consultas.h"

#include "career/world/continentais.h"

namespace {

// The country that stands in for the package when none is loaded.
PaisResumo pais_sem_pacote() {
    // The two numbers of a row are clubs going up and clubs going down. They must agree between
    // neighbours: 4 leave Série A and 4 leave Série B upwards, 2 leave Série C and 2 come up from
    // Série D.
    PaisResumo p;
    p.codigo = "BRA";
    p.nome = "Brasil";
    p.divisoes = {
        {1, "Série A", 0, 4},
        {2, "Série B", 4, 4},
        {3, "Série C", 4, 2},
        {4, "Série D", 2, 0},
    };
    const ContinentaisDoPais c = continentais_do_pais(p.codigo);
    p.continental_nome = c.continental_nome;
    p.vagas_continental = c.vagas_continental;
    p.continental_2_nome = c.continental_2_nome;
    p.vagas_continental_2 = c.vagas_continental_2;
    return p;
}

// The first country with this code: codes may repeat, the first one answers.
const PaisPacote* pais_do_pacote(const Pacote* pacote, std::string_view codigo) {
    // The null test lets callers pass the package on unchecked. The result points into the package
    // and is valid only as long as it is.
    if (!pacote) return nullptr;
    for (const PaisPacote& p : pacote->paises)
        if (p.codigo == codigo) return &p;
    return nullptr;
}

}  // namespace

// Turns the holder's empty state into nullptr, and otherwise gives the address of the package it
// holds, not a copy, so callers must not delete it.
const Pacote* pacote_do_processo() {
    const auto& p = PACOTE();
    return p ? &*p : nullptr;
}

std::string nome_do_pais(std::string_view codigo) { return nome_do_pais(pacote_do_processo(), codigo); }

std::string nome_do_pais(const Pacote* pacote, std::string_view codigo) {
    if (const PaisPacote* p = pais_do_pacote(pacote, codigo)) return p->nome;
    return std::string(codigo);
}

std::string nome_da_divisao(std::string_view codigo, uint8_t nivel) {
    return nome_da_divisao(pacote_do_processo(), codigo, nivel);
}

// The fixed names also serve when the country is known but has no division at this level. Levels 0
// and 5 both end in the default, "Série D".
std::string nome_da_divisao(const Pacote* pacote, std::string_view codigo, uint8_t nivel) {
    if (const PaisPacote* p = pais_do_pacote(pacote, codigo)) {
        for (const DivisaoPacote& d : p->divisoes)
            if (d.nivel == nivel) return d.nome;
    }
    switch (nivel) {
        case 1: return "Série A";
        case 2: return "Série B";
        case 3: return "Série C";
        default: return "Série D";
    }
}

std::vector<DivisaoResumo> resumir_divisoes(const std::vector<DivisaoPacote>& divisoes) {
    std::vector<DivisaoResumo> r;
    r.reserve(divisoes.size());
    for (const DivisaoPacote& d : divisoes) r.push_back({d.nivel, d.nome, d.sobem, d.caem});
    return r;
}

PaisResumo resumir_pais(const PaisPacote& pais) {
    PaisResumo p;
    p.codigo = pais.codigo;
    p.nome = pais.nome;
    p.divisoes = resumir_divisoes(pais.divisoes);
    const ContinentaisDoPais c = continentais_do_pais(pais.codigo);
    p.continental_nome = c.continental_nome;
    p.vagas_continental = c.vagas_continental;
    p.continental_2_nome = c.continental_2_nome;
    p.vagas_continental_2 = c.vagas_continental_2;
    return p;
}

std::vector<PaisResumo> resumo_dos_paises() { return resumo_dos_paises(pacote_do_processo()); }

// The built-in country stands in for a missing package only: a loaded one without playable
// countries gives an empty list.
std::vector<PaisResumo> resumo_dos_paises(const Pacote* pacote) {
    if (!pacote) return {pais_sem_pacote()};
    std::vector<PaisResumo> r;
    for (const PaisPacote& p : pacote->paises)
        if (p.jogavel) r.push_back(resumir_pais(p));
    return r;
}

std::vector<PaisResumo> paises_do_mundo() { return paises_do_mundo(pacote_do_processo()); }

std::vector<PaisResumo> paises_do_mundo(const Pacote* pacote) {
    if (!pacote) return {pais_sem_pacote()};
    std::vector<PaisResumo> r;
    for (const PaisPacote& p : pacote->paises) r.push_back(resumir_pais(p));
    return r;
}

std::vector<std::pair<uint8_t, uint64_t>> vagas_na_copa(std::string_view codigo) {
    return vagas_na_copa(pacote_do_processo(), codigo);
}

// A level whose copa is 0 sends no clubs and gets no row, so callers cannot expect one entry per
// division.
std::vector<std::pair<uint8_t, uint64_t>> vagas_na_copa(const Pacote* pacote, std::string_view codigo) {
    std::vector<std::pair<uint8_t, uint64_t>> r;
    const PaisPacote* p = pais_do_pacote(pacote, codigo);
    if (!p || !p->jogavel) return r;
    for (const DivisaoPacote& d : p->divisoes)
        if (d.copa != 0) r.emplace_back(d.nivel, d.copa);
    return r;
}

std::string nome_da_copa(std::string_view codigo) { return nome_da_copa(pacote_do_processo(), codigo); }

// Falls back in two steps: no package or an unknown country gives the Brazilian name, while a
// known country without a cup name gets one built from its own.
std::string nome_da_copa(const Pacote* pacote, std::string_view codigo) {
    if (!pacote) return "Copa do Brasil";
    const PaisPacote* p = pais_do_pacote(pacote, codigo);
    if (!p) return "Copa do Brasil";
    if (!p->copa_nome.empty()) return p->copa_nome;
    return "Copa da " + p->nome;
}
