#pragma once
// Country and division names and summaries, from the world data package when one is
// loaded, else from the fixed description of a single Brazilian country.
//
// Each query reads this run's package; the overload taking a package (nullptr for
// none) answers for that one.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "career/world/pacote.h"

struct DivisaoResumo {
    uint8_t nivel = 0;
    std::string nome;
    uint64_t sobem = 0;
    uint64_t caem = 0;
    bool operator==(const DivisaoResumo&) const = default;
};

struct PaisResumo {
    std::string codigo;
    std::string nome;
    std::vector<DivisaoResumo> divisoes;
    std::string continental_nome;
    uint64_t vagas_continental = 0;
    std::string continental_2_nome;
    uint64_t vagas_continental_2 = 0;
    bool operator==(const PaisResumo&) const = default;
};

// This run's package, or nullptr when none could be read.
const Pacote* pacote_do_processo();

// A country's name; the code itself when the country is unknown.
std::string nome_do_pais(std::string_view codigo);
std::string nome_do_pais(const Pacote* pacote, std::string_view codigo);

// A division's name; by level alone ("Série A" to "Série D") when unknown.
std::string nome_da_divisao(std::string_view codigo, uint8_t nivel);
std::string nome_da_divisao(const Pacote* pacote, std::string_view codigo, uint8_t nivel);

// The divisions as the views show them, in the same order.
std::vector<DivisaoResumo> resumir_divisoes(const std::vector<DivisaoPacote>& divisoes);

// One package country as the views show it.
PaisResumo resumir_pais(const PaisPacote& pais);

// The playable countries, in the package's order.
std::vector<PaisResumo> resumo_dos_paises();
std::vector<PaisResumo> resumo_dos_paises(const Pacote* pacote);

// Every country of the world, playable or not.
std::vector<PaisResumo> paises_do_mundo();
std::vector<PaisResumo> paises_do_mundo(const Pacote* pacote);

// The national cup's entrants per level, (level, clubs), for a playable country of the
// package; empty otherwise.
std::vector<std::pair<uint8_t, uint64_t>> vagas_na_copa(std::string_view codigo);
std::vector<std::pair<uint8_t, uint64_t>> vagas_na_copa(const Pacote* pacote, std::string_view codigo);

// The national cup's name.
std::string nome_da_copa(std::string_view codigo);
std::string nome_da_copa(const Pacote* pacote, std::string_view codigo);
