#include "career/competitions/copa.h"

#include <algorithm>

#include "career/world/consultas.h"
#include "career/core/lib.h"
#include "career/world/pacote.h"

std::vector<Copa> montar_copas(const Career& career, const std::vector<std::string>& paises) {
    std::vector<Copa> copas;
    for (const std::string& pais : paises) {
        const std::vector<std::pair<uint8_t, uint64_t>> cotas =
            PACOTE().has_value() ? vagas_na_copa(pais)
                               : std::vector<std::pair<uint8_t, uint64_t>>{{1, 20}, {2, 20}, {3, 6}, {4, 2}};
        std::vector<Entrante> entrantes;
        for (const auto& [nivel, vagas] : cotas) {
            std::vector<Entrante> do_nivel;
            for (const Clube& c : career.clubes) {
                if (c.pais == pais && c.divisao == nivel) do_nivel.push_back({c.id, c.reputacao});
            }
            std::stable_sort(do_nivel.begin(), do_nivel.end(), [](const Entrante& a, const Entrante& b) {
                if (a.second != b.second) return a.second > b.second;
                return a.first < b.first;
            });
            if (do_nivel.size() > vagas) do_nivel.resize(vagas);
            entrantes.insert(entrantes.end(), do_nivel.begin(), do_nivel.end());
        }
        const uint64_t semente = semente_da_copa(career.seed, career.temporada, pais);
        if (auto c = montar_copa(pais, career.temporada, entrantes, semente)) copas.push_back(std::move(*c));
    }
    return copas;
}
