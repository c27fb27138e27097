/*
 * Builds the national-team screen from the career and answers the pending invitation. The players
 * of the clubs are grouped by nation into one pool, from which come both the coach's candidate
 * rows and the ranking. Candidates are pairs of indices into career.clubes and a club's elenco, so
 * they hold only while those lists stay unchanged. The screen functions read a const career;
 * responder_convite_selecao alone changes it.
 */
#include "career/national/vista_selecao.h"

#include <algorithm>

#include "career/club/disponibilidade.h"
#include "career/national/copa_do_mundo.h"

namespace {

std::vector<SelecaoNoRanking> ranking_do_pool(const Career& career, const PoolDeNacoes& pool) {
    std::vector<SelecaoNoRanking> linhas;
    for (const Nacao& n : TabelaDeNacoes) {
        const auto& lista = pool_de(pool, n.codigo);
        SelecaoNoRanking l;
        l.codigo = n.codigo;
        l.nome = n.nome;
        l.continente = nome_da_confederacao(n.confederacao);
        l.forca = forca_da_nacao(lista);
        l.jogadores = lista.size();
        // With no team coached the empty optional equals no code, so sua is false on every row.
        l.sua = career.minha_selecao == l.codigo;
        // Without a World Cup no_mundial keeps its false. Its season is not compared here, unlike
        // in convocados.
        if (career.mundial) {
            const auto& s = career.mundial->selecoes;
            l.no_mundial = std::any_of(s.begin(), s.end(), [&](const Selecao& x) { return x.nacao == l.codigo; });
        }
        linhas.push_back(std::move(l));
    }
    // Strongest first, equal strength by name: 80, then two nations of 75 in name order. The names
    // compare byte by byte, so an accented initial sorts after the plain letters.
    std::stable_sort(linhas.begin(), linhas.end(), [](const SelecaoNoRanking& a, const SelecaoNoRanking& b) {
        if (a.forca != b.forca) return a.forca > b.forca;
        return a.nome < b.nome;
    });
    return linhas;
}

// The call-up as player ids: the registered squad during this season's World Cup with
// the coach's team in it, else the automatic criterion's preview.
std::vector<uint64_t> convocados(const Career& career, const std::vector<CandidatoNacional>& candidatos) {
    std::vector<uint64_t> ids;
    const auto& m = career.mundial;
    // sua is an index into selecoes. One out of range falls through to the preview instead of
    // reading past the end.
    if (m && m->temporada == career.temporada && m->sua && *m->sua < m->selecoes.size()) {
        for (const Jogador& j : m->selecoes[*m->sua].time.elenco) ids.push_back(j.id);
        return ids;
    }
    for (const auto& [clube, jogador] : convocar_selecao(candidatos))
        ids.push_back(career.clubes[clube].elenco[jogador].id);
    return ids;
}

}  // namespace

Convocavel convocavel_de(const Jogador& j, uint32_t momento) {
    Convocavel l;
    l.id = j.id;
    l.nome = j.nome;
    l.posicao = codigo_da_posicao(j.posicao);
    l.idade = j.idade;
    l.habilidade = j.habilidade_na_posicao(j.posicao);
    l.condicao = j.condicao;
    l.situacao = disponibilidade(j, momento).motivo;
    return l;
}

std::vector<SelecaoNoRanking> ranking_de_selecoes(const Career& career) {
    return ranking_do_pool(career, jogadores_por_nacao(career.clubes));
}

// With no team coached, dirige, nome, forca and convocaveis keep their defaults; the invitation,
// the next World Cup and the ranking are filled regardless.
SelecaoView selecao_nacional(const Career& career) {
    const PoolDeNacoes pool = jogadores_por_nacao(career.clubes);
    SelecaoView v;
    if (career.minha_selecao) {
        const auto& candidatos = pool_de(pool, *career.minha_selecao);
        const std::vector<uint64_t> ids = convocados(career, candidatos);
        const uint32_t momento = career.momento();
        for (const CandidatoNacional& c : candidatos) {
            const Clube& clube = career.clubes[c.clube];
            const Jogador& j = clube.elenco[c.jogador];
            Convocavel l = convocavel_de(j, momento);
            l.clube = clube.nome;
            l.sigla = clube.sigla;
            // Rows come from the candidates alone, so an id of the registered squad that is not
            // among them marks nothing.
            l.convocado = std::find(ids.begin(), ids.end(), j.id) != ids.end();
            v.convocaveis.push_back(std::move(l));
        }
        // The call-up goes first whatever the ability: a called-up 70 stands above an 85 left out.
        // Within each part the order is ability, then name.
        std::stable_sort(v.convocaveis.begin(), v.convocaveis.end(), [](const Convocavel& a, const Convocavel& b) {
            if (a.convocado != b.convocado) return a.convocado;
            if (a.habilidade != b.habilidade) return a.habilidade > b.habilidade;
            return a.nome < b.nome;
        });
        v.dirige = career.minha_selecao;
        v.nome = nome_da_nacao(*career.minha_selecao);
        v.forca = forca_da_nacao(candidatos);
    }
    if (career.convite_selecao) {
        v.convite = nome_da_nacao(*career.convite_selecao);
        v.convite_codigo = career.convite_selecao;
    }
    // Counting starts at the current season, so during a World Cup season the answer is that same
    // season.
    v.proximo_mundial = career.temporada;
    while (!temporada_de_mundial(v.proximo_mundial)) ++v.proximo_mundial;
    v.reputacao_para_dirigir = REPUTACAO_PARA_DIRIGIR;
    v.ranking = ranking_do_pool(career, pool);
    return v;
}

RespostaDaSelecao responder_convite_selecao(Career& career, bool aceitar) {
    std::optional<std::string> convite = std::move(career.convite_selecao);
    // A moved-from optional still holds a value, so without this reset an emptied invitation would
    // stay on the table.
    career.convite_selecao.reset();
    if (!convite) return Recusa{"não há convite de seleção na mesa"};
    // The name is looked up before the code is moved into minha_selecao below.
    const std::string nome(nome_da_nacao(*convite));
    std::string texto;
    if (aceitar) {
        career.minha_selecao = std::move(*convite);
        texto = "Você é o novo técnico da seleção de " + nome + ".";
    } else {
        texto = "Você recusou o convite da seleção de " + nome + ".";
    }
    // The history gets a copy, because the same sentence is moved into the answer next.
    career.historico.push_back(texto);
    return FeitoNaSelecao{std::move(texto)};
}
