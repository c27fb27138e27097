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

std::vector<PaisResumo> resumo_dos_paises() {
    return {pais_sem_pacote()};
}
