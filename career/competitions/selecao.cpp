/*
 * Builds an eleven by filling the slots of one fixed formation, role by role, with the best-ranked
 * candidates whose position code matches. Both public builders turn their own rows into candidates
 * in the same order, so the index returned with a slot also finds the source row. A slot without a
 * candidate is left out, so the result can be shorter than eleven.
 */
#include "career/competitions/selecao.h"

#include <algorithm>

#include "career/competitions/estatisticas.h"

#include "engine/formacao.h"

namespace {

// Indexed by the numeric value of a slot's role, so the order here must follow the role values of
// the formation.
const char* const CODIGOS[] = {"GOL", "ZAG", "MEI", "ATA"};

// A full tie returns false both ways, and the stable sort then keeps the input order.
bool vem_antes(const CandidatoDaSelecao& a, const CandidatoDaSelecao& b) {
    if (const auto c = comparar_notas(a.nota, b.nota); c != 0) return c > 0;
    if (a.jogos != b.jogos) return a.jogos > b.jogos;
    if (a.gols != b.gols) return a.gols > b.gols;
    if (a.assistencias != b.assistencias) return a.assistencias > b.assistencias;
    return a.nome < b.nome;
}

}  // namespace

Escolha selecao_ideal(const std::vector<CandidatoDaSelecao>& candidatos, uint32_t minimo) {
    Escolha escolha;
    const sim::Formation& f = sim::formation(selecao::FORMACAO);
    for (uint8_t papel = 0; papel < 4; ++papel) {
        std::vector<size_t> lista;
        for (size_t i = 0; i < candidatos.size(); ++i) {
            if (candidatos[i].jogos > 0 && candidatos[i].posicao == CODIGOS[papel]) lista.push_back(i);
        }
        // Ranking comes first because the stable partition below preserves it inside both halves.
        // With a minimum of 5, a 7.0 over 10 games goes ahead of an 8.0 over 3.
        std::stable_sort(lista.begin(), lista.end(),
                         [&](size_t a, size_t b) { return vem_antes(candidatos[a], candidatos[b]); });
        // Someone short of the minimum only fills a slot no qualified player can.
        std::stable_partition(lista.begin(), lista.end(), [&](size_t i) { return candidatos[i].jogos >= minimo; });
        // The cursor advances only when a slot of this role is filled, so no candidate is used
        // twice.
        size_t proximo = 0;
        for (uint8_t vaga = 0; vaga < 11 && proximo < lista.size(); ++vaga) {
            if (static_cast<uint8_t>(f.papeis[vaga]) == papel) escolha.emplace_back(vaga, lista[proximo++]);
        }
    }
    // Pairs were added role by role; this puts them back in slot order.
    std::sort(escolha.begin(), escolha.end());
    return escolha;
}

std::vector<VagaDaSelecaoDaRodada> selecao_da_rodada(const std::vector<NotaDaPartida>& notas) {
    std::vector<CandidatoDaSelecao> candidatos;
    candidatos.reserve(notas.size());
    // Each rating counts as one game, which meets the minimum of 1 used below.
    for (const NotaDaPartida& n : notas) candidatos.push_back({n.posicao, n.nome, n.nota, 1, n.gols, n.assistencias});
    const sim::Formation& f = sim::formation(selecao::FORMACAO);
    std::vector<VagaDaSelecaoDaRodada> vagas;
    for (const auto& [vaga, i] : selecao_ideal(candidatos, 1)) {
        const NotaDaPartida& n = notas[i];
        vagas.push_back({vaga, f.ancoras[vaga].x, f.ancoras[vaga].y, n.posicao, n.id, n.nome, n.sigla, n.posicao,
                         n.casa, n.nota, n.gols, n.assistencias, n.amarelos, n.vermelho, n.seu});
    }
    return vagas;
}

std::vector<VagaDaSelecaoDaTemporada> selecao_da_temporada(const std::vector<LinhaArtilharia>& linhas,
                                                          uint32_t minimo_selecao) {
    std::vector<CandidatoDaSelecao> candidatos;
    candidatos.reserve(linhas.size());
    for (const LinhaArtilharia& l : linhas) {
        candidatos.push_back({l.posicao, l.nome, l.nota, l.jogos, l.gols, l.assistencias});
    }
    const sim::Formation& f = sim::formation(selecao::FORMACAO);
    std::vector<VagaDaSelecaoDaTemporada> vagas;
    for (const auto& [vaga, i] : selecao_ideal(candidatos, minimo_selecao)) {
        const LinhaArtilharia& l = linhas[i];
        vagas.push_back({vaga, f.ancoras[vaga].x, f.ancoras[vaga].y, l.posicao, l.id, l.nome, l.clube, l.sigla,
                         l.posicao, l.jogos, l.gols, l.assistencias, l.nota, l.melhor_partida, l.selecoes, l.seu});
    }
    return vagas;
}
