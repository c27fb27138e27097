/*
 * Answers country, division and cup queries from constants: both country lists hold the same
 * single Brazilian record, and a country code is either echoed back or ignored. No state is kept,
 * so each call builds values the caller owns.
 */
#include "career/consultas.h"

namespace {

// The country that stands in for the package when none is loaded.
PaisResumo pais_sem_pacote() {
    PaisResumo p;
    p.codigo = "BRA";
    p.nome = "Brasil";
    p.divisoes = {
        {1, "Série A", 0, 4},
        {2, "Série B", 4, 4},
        {3, "Série C", 4, 2},
        {4, "Série D", 2, 0},
    };
    return p;
}

}  // namespace

std::string nome_do_pais(std::string_view codigo) {
    return std::string(codigo);
}

std::string nome_da_divisao(std::string_view, uint8_t nivel) {
    // Level 0 and levels above 4 come out as Série D too.
    switch (nivel) {
        case 1: return "Série A";
        case 2: return "Série B";
        case 3: return "Série C";
        default: return "Série D";
    }
}

std::vector<PaisResumo> resumo_dos_paises() {
    return {pais_sem_pacote()};
}

std::vector<PaisResumo> paises_do_mundo() {
    return {pais_sem_pacote()};
}

std::string nome_da_copa(std::string_view) {
    return "Copa do Brasil";
}
