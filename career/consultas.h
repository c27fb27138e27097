#pragma once
// Country and division names and summaries, from the world data package when one is
// loaded, else from the fixed description of a single Brazilian country.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// A country's name; the code itself when the country is unknown.
std::string nome_do_pais(std::string_view codigo);

// A division's name; by level alone ("Série A" to "Série D") when unknown.
std::string nome_da_divisao(std::string_view codigo, uint8_t nivel);

// The playable countries, in the package's order.
std::vector<PaisResumo> resumo_dos_paises();

// Every country of the world, playable or not.
std::vector<PaisResumo> paises_do_mundo();

// The national cup's name.
std::string nome_da_copa(std::string_view codigo);
