/*
 * Builds the rows from two sources, the country summaries and the career's state championships,
 * and marks those the user's club belongs to. With a club index outside the list, no league row is
 * marked.
 */
#include "career/competitions/campeonatos.h"

#include <algorithm>

#include "career/competitions/estadual.h"
#include "career/world/consultas.h"
#include "career/core/lib.h"

std::vector<CampeonatoResumo> campeonatos(const Career& career) {
    std::vector<CampeonatoResumo> lista;
    const Clube* meu = career.clube < career.clubes.size() ? &career.clubes[career.clube] : nullptr;
    const auto paises = resumo_dos_paises();
    for (const PaisResumo& p : paises) {
        for (const DivisaoResumo& d : p.divisoes) {
            const bool seu = meu && meu->pais == p.codigo && meu->divisao == d.nivel;
            lista.push_back({"liga", p.codigo, p.nome, d.nivel, "", d.nome, seu});
        }
    }
    for (const Estadual& e : career.estaduais) {
        // The country's code serves as its name when no summary has that code.
        std::string pais_nome = e.pais;
        for (const PaisResumo& p : paises) {
            if (p.codigo == e.pais) {
                pais_nome = p.nome;
                break;
            }
        }
        lista.push_back({"estadual", e.pais, pais_nome, 0, e.uf, e.nome, joga_no_estadual(e, career.clube)});
    }
    return lista;
}
