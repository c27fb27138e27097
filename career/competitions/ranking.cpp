/*
 * Ranks clubs and coaches by the sum of their recent seasons' points. Each ranking first builds
 * light Entrada records, sorts them, and only then turns the leading ones into full rows, adding
 * the user's row when it falls outside the cut. The point lists are read newest first, as the
 * season's closing writes them, and the career is not changed.
 */
#include "career/competitions/ranking.h"

#include <algorithm>

#include "career/world/consultas.h"
#include "career/core/lib.h"

// Adds at most the five newest entries, so a longer list does not inflate the total; an empty one
// gives 0.
uint32_t coeficiente(const std::vector<uint32_t>& pontos) {
    uint32_t soma = 0;
    for (size_t k = 0; k < pontos.size() && k < 5; ++k) soma += pontos[k];
    return soma;
}

namespace {
// The newest season's points, or 0 for a list with no season yet.
uint32_t primeiro(const std::vector<uint32_t>& pontos) { return pontos.empty() ? 0 : pontos.front(); }

// Carries just what sorting and the user's row need; names are looked up later, for the rows that
// are shown.
struct Entrada {
    uint64_t clube;
    uint32_t pontos;
    bool voce;
};

void ordenar(std::vector<Entrada>& entradas) {
    std::stable_sort(entradas.begin(), entradas.end(), [](const Entrada& a, const Entrada& b) {
        // Equal points go to the lower club index, so the order does not change between calls.
        if (a.pontos != b.pontos) return a.pontos > b.pontos;
        return a.clube < b.clube;
    });
}

// Rows for the first `quantos` entries, then the user's own when it was left out.
template <typename Linha, typename Fazer>
std::vector<Linha> linhas(const std::vector<Entrada>& entradas, uint64_t quantos, Fazer fazer) {
    // Positions come from the full sorted list, not from the row number. With 10 rows asked for
    // and the user in 37th place, an eleventh row follows with position 37.
    std::vector<Linha> rows;
    bool tem_voce = false;
    for (uint64_t k = 0; k < entradas.size() && k < quantos; ++k) {
        rows.push_back(fazer(k + 1, entradas[k]));
        tem_voce = tem_voce || entradas[k].voce;
    }
    if (!tem_voce) {
        for (uint64_t k = 0; k < entradas.size(); ++k) {
            if (entradas[k].voce) {
                rows.push_back(fazer(k + 1, entradas[k]));
                break;
            }
        }
    }
    return rows;
}
}  // namespace

// clube is used as an index without a check, so it must lie within career.clubes.
ClubeNoRanking linha_do_ranking_de_clube(const Career& career, uint64_t posicao, uint64_t clube) {
    const Clube& c = career.clubes[clube];
    return {posicao,
            c.nome,
            c.sigla,
            c.pais,
            nome_do_pais(c.pais),
            nome_da_divisao(c.pais, c.divisao),
            coeficiente(c.ranking),
            primeiro(c.ranking),
            clube == career.clube};
}

TecnicoNoRanking linha_do_ranking_de_tecnico(const Career& career, uint64_t posicao, uint64_t clube, bool voce) {
    const Clube& c = career.clubes[clube];
    // The user's name and points as a coach live on the career, not on his club, so the flag must
    // pick both from the same place.
    const auto& pontos = voce ? career.ranking_tecnico : c.ranking_tecnico;
    return {posicao, voce ? career.tecnico : c.tecnico, c.nome, c.sigla, coeficiente(pontos), primeiro(pontos), voce};
}

std::vector<ClubeNoRanking> ranking_de_clubes(const Career& career, uint64_t quantos) {
    std::vector<Entrada> entradas;
    for (uint64_t i = 0; i < career.clubes.size(); ++i) {
        // The index is compared with the user's club to mark the row that linhas must not leave
        // out.
        entradas.push_back({i, coeficiente(career.clubes[i].ranking), i == career.clube});
    }
    ordenar(entradas);
    return linhas<ClubeNoRanking>(entradas, quantos, [&](uint64_t posicao, const Entrada& e) {
        return linha_do_ranking_de_clube(career, posicao, e.clube);
    });
}

std::vector<TecnicoNoRanking> ranking_de_tecnicos(const Career& career, uint64_t quantos) {
    std::vector<Entrada> entradas;
    for (uint64_t i = 0; i < career.clubes.size(); ++i) {
        // Clubs without a coach are left out, and the user's club is skipped here because its
        // entry comes from the career's own list below.
        if (i == career.clube || career.clubes[i].tecnico.empty()) continue;
        entradas.push_back({i, coeficiente(career.clubes[i].ranking_tecnico), false});
    }
    // An index outside the list adds no user entry, since building his row would read a club that
    // does not exist.
    if (career.clube < career.clubes.size()) {
        entradas.push_back({career.clube, coeficiente(career.ranking_tecnico), true});
    }
    ordenar(entradas);
    return linhas<TecnicoNoRanking>(entradas, quantos, [&](uint64_t posicao, const Entrada& e) {
        return linha_do_ranking_de_tecnico(career, posicao, e.clube, e.voce);
    });
}

RankingsView rankings(const Career& career, uint64_t quantos) {
    RankingsView v;
    v.clubes = ranking_de_clubes(career, quantos);
    v.tecnicos = ranking_de_tecnicos(career, quantos);
    // Has to agree with the number of entries that coeficiente adds up.
    v.temporadas = 5;
    // A damaged season number below the first season counts no closed season.
    v.fechadas = career.temporada > 2026u ? career.temporada - 2026u : 0u;
    return v;
}
