/*
 * Chooses the entrants of each country's cup and has the cup built for the current season. Every
 * division gives its best-reputed clubs up to a quota, and the joined list goes to montar_copa
 * with a seed made from the career, the season and the country.
 */
#include "career/competitions/copa.h"

#include <algorithm>

#include "career/competitions/reputacao.h"
#include "career/world/consultas.h"
#include "career/core/lib.h"
#include "career/world/pacote.h"

std::vector<Copa> montar_copas(const Career& career, const std::vector<std::string>& paises) {
    std::vector<Copa> copas;
    for (const std::string& pais : paises) {
        // Without a package the quotas add up to 20 + 20 + 6 + 2 = 48 clubs. A division with fewer
        // clubs than its quota sends all it has.
        const std::vector<std::pair<uint8_t, uint64_t>> cotas =
            PACOTE().has_value() ? vagas_na_copa(pais)
                               : std::vector<std::pair<uint8_t, uint64_t>>{{1, 20}, {2, 20}, {3, 6}, {4, 2}};
        std::vector<Entrante> entrantes;
        for (const auto& [nivel, vagas] : cotas) {
            std::vector<uint64_t> do_nivel;
            for (uint64_t i = 0; i < career.clubes.size(); ++i) {
                if (career.clubes[i].pais == pais && career.clubes[i].divisao == nivel) do_nivel.push_back(i);
            }
            ordenar_clubes_por_reputacao(do_nivel, career.clubes);
            if (do_nivel.size() > vagas) do_nivel.resize(vagas);
            for (uint64_t i : do_nivel) entrantes.push_back({career.clubes[i].id, career.clubes[i].reputacao});
        }
        const uint64_t semente = semente_da_copa(career.seed, career.temporada, pais);
        // A country whose entrants are odd in number or outside 34 to 64 gets no cup and is left
        // out of the result.
        if (auto c = montar_copa(pais, career.temporada, entrantes, semente)) copas.push_back(std::move(*c));
    }
    return copas;
}
