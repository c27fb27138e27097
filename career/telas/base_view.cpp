/*
 * Builds one row per academy player, combining his own data with the scout's estimate, growth
 * rates and wage. For another club's academy, each row also carries a valuation made against the
 * coach's club.
 */
#include "career/telas/base_view.h"

#include <algorithm>

#include "career/club/academia.h"
#include "career/core/invariante.h"
#include "career/core/modelo.h"
#include "career/market/avaliacao.h"

std::variant<std::vector<GarotoDaBase>, Recusa> base(const Career& career, std::optional<uint64_t> clube) {
    const uint64_t i = clube.value_or(career.clube);
    // Must come before the unchecked indexing below, since the number may come from the caller.
    if (auto recusa = clube_inexistente(career, i)) return std::move(*recusa);
    const Clube& c = career.clubes[i];
    const Clube& meu = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    const bool seu = i == career.clube;
    std::vector<GarotoDaBase> lista;
    for (uint64_t k = 0; k < c.base.size(); ++k) {
        const Jogador& j = c.base[k];
        GarotoDaBase g;
        g.id = j.id;
        g.nome = j.nome;
        g.idade = j.idade;
        g.posicao = codigo_da_posicao(j.posicao);
        g.habilidade = habilidade_de(j);
        // The estimate is told whether the academy is the coach's own; the verdict and growth
        // rates below derive from it.
        g.estimativa = academia::estimativa(career.temporada, j, seu);
        g.parecer = academia::parecer(g.estimativa);
        const academia::Ritmo r = academia::ritmo(g.estimativa, g.habilidade, c.estrutura.ct);
        g.ritmo_base = r.base;
        g.ritmo_promovido = r.promovido;
        g.salario = salario_por_habilidade(g.habilidade);
        // Counts up to age 20, in signed arithmetic: 17 gives 3, and 21 gives 0 instead of
        // wrapping.
        g.temporadas_restantes = static_cast<uint32_t>(std::max(20 - static_cast<int>(j.idade), 0));
        g.cabe_no_elenco = c.elenco.size() < academia::ELENCO_MAXIMO;
        g.seu = seu;
        g.clube = c.nome;
        // The coach's own players keep price 0 and no refusal.
        if (!seu) {
            const AvaliacaoDeGaroto a = avaliar_garoto(c, k, meu);
            g.preco = a.preco;
            g.recusa = a.recusa;
        }
        lista.push_back(std::move(g));
    }
    return lista;
}
