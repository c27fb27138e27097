/*
 * Builds the page of one club from the career without changing it. The club's own data comes
 * first, then its league is looked up by country and division, and that league gives both the
 * table row and the matches. One pass over the rounds splits the matches into played and unplayed.
 */
#include "career/telas/perfil_clube.h"

#include <algorithm>

#include "career/competitions/liga.h"
#include "career/core/invariante.h"
#include "career/market/avaliacao.h"

std::variant<PerfilClubeView, Recusa> perfil_clube(const Career& career, uint64_t i) {
    if (auto recusa = clube_inexistente(career, i)) return std::move(*recusa);
    const Clube& c = career.clubes[i];
    PerfilClubeView v;
    v.clube = resumir_clube(c);
    v.folha = folha_de(career.clubes, i);
    v.seu = i == career.clube;
    const auto liga = std::find_if(career.ligas.begin(), career.ligas.end(),
                                   [&](const Liga& l) { return l.pais == c.pais && l.divisao == c.divisao; });
    // Without a league the page still carries the summary, wage bill and seu; the row and both
    // match lists stay empty.
    if (liga == career.ligas.end()) return v;

    const auto classificacao = calcular_classificacao(*liga);
    const auto linha = std::find_if(classificacao.begin(), classificacao.end(),
                                    [&](const LinhaDaClassificacao& l) { return l.clube == i; });
    // The position found in classificacao is reused as an index here, so linhas_da_tabela must
    // keep the same order.
    if (linha != classificacao.end())
        v.tabela = linhas_da_tabela(career, *liga)[static_cast<size_t>(linha - classificacao.begin())];

    std::vector<JogoDoClube> jogados;
    for (uint64_t r = 0; r < liga->rodadas.size(); ++r) {
        for (const Partida& p : liga->rodadas[r]) {
            if (p.mandante != i && p.visitante != i) continue;
            const bool em_casa = p.mandante == i;
            const Clube& outro = elemento(career.clubes, em_casa ? p.visitante : p.mandante, "clube fora da lista");
            JogoDoClube j{r + 1, outro.nome, outro.sigla, em_casa, std::nullopt, outro.id == career.clube};
            if (p.placar) {
                // Away scores are swapped: a 1-3 away win is stored as 3-1.
                j.placar = em_casa ? *p.placar : std::pair{p.placar->second, p.placar->first};
                jogados.push_back(std::move(j));
            } else if (v.proximos.size() < 3) {
                v.proximos.push_back(std::move(j));
            }
        }
    }
    // Reversing before the cut keeps the newest: rounds 1 to 8 become 8, 7, 6, 5, 4.
    std::reverse(jogados.begin(), jogados.end());
    if (jogados.size() > 5) jogados.resize(5);
    v.ultimos = std::move(jogados);
    return v;
}
