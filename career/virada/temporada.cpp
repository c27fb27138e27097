/*
 * Builds a season's leagues, cups, continental tournaments and state championships from the clubs
 * and from what the career still holds of the season before. The continental entrants come first,
 * because they are read from the old league tables and cup finals, which the new leagues and cups
 * then overwrite. Leagues and state groups follow each club's current division and state, and the
 * seeds use the season number, so at a close the moves and the season switch must already be done.
 */
#include "career/virada/temporada.h"

#include <algorithm>
#include <optional>

#include "career/competitions/copa.h"
#include "career/competitions/estadual.h"
#include "career/competitions/liga.h"
#include "career/competitions/reputacao.h"
#include "career/core/gerador.h"
#include "career/core/lib.h"
#include "career/core/sais.h"
#include "career/virada/campeoes.h"
#include "career/world/consultas.h"
#include "career/world/continentais.h"

namespace {

// X's first-division clubs, best first: its table once a match was played, else
// reputation.
std::vector<uint64_t> ordem_da_primeira_divisao(const Career& career, const std::string& pais) {
    const auto liga = std::find_if(career.ligas.begin(), career.ligas.end(),
                                   [&](const Liga& l) { return l.pais == pais && l.divisao == 1; });
    // At a season close this is still the closed season's league, so a club just relegated keeps
    // the place it earned and a club just promoted is absent. The reputation fallback below goes
    // by current divisions instead.
    if (liga != career.ligas.end()) {
        const auto tabela = calcular_classificacao(*liga);
        if (std::any_of(tabela.begin(), tabela.end(), [](const LinhaDaClassificacao& l) { return l.jogos > 0; })) {
            std::vector<uint64_t> ordem;
            for (const LinhaDaClassificacao& l : tabela) ordem.push_back(l.clube);
            return ordem;
        }
    }
    std::vector<uint64_t> ordem;
    for (uint64_t i = 0; i < career.clubes.size(); ++i)
        if (career.clubes[i].pais == pais && career.clubes[i].divisao == 1) ordem.push_back(i);
    ordenar_clubes_por_reputacao(ordem, career.clubes);
    return ordem;
}

// The winner of X's played cup final, when he is a club of X.
std::optional<uint64_t> campeao_da_copa(const Career& career, const std::string& pais) {
    const auto copa = std::find_if(career.copas.begin(), career.copas.end(), [&](const Copa& c) { return c.pais == pais; });
    if (copa == career.copas.end() || copa->fases.empty() || copa->fases.back().jogos.empty()) return std::nullopt;
    // The first game of the last phase is taken as the final. Without a decided winner, or when
    // the winner belongs to another country, there is no cup champion and the places go by the
    // table alone.
    const auto campeao = vencedor_do_jogo(copa->fases.back().jogos.front());
    if (!campeao || *campeao >= career.clubes.size() || career.clubes[*campeao].pais != pais) return std::nullopt;
    return campeao;
}

std::vector<Liga> montar_ligas(const Career& career, const Pacote* pacote) {
    std::vector<Liga> ligas;
    for (const auto& [pais, nivel] : divisoes_jogaveis(pacote)) {
        std::vector<uint64_t> clubes;
        for (const Clube& c : career.clubes)
            if (c.pais == pais && c.divisao == nivel) clubes.push_back(c.id);
        // A division with fewer than two clubs or an odd number gets no league and is left out;
        // the other divisions are still built.
        if (clubes.size() < 2 || clubes.size() % 2 != 0) continue;
        // Season and level form one key, for example 2026 and level 2 give 20262, so levels 1 to 4
        // never share one. Widening to 64 bits first keeps the product from overflowing.
        uint64_t semente = semente_de(career.seed, static_cast<uint64_t>(career.temporada) * 10u + nivel, SAL_DAS_LIGAS);
        // The key above holds no country, so the code's hash is mixed in for the others; without
        // it the same level in two countries would get the same seed.
        if (pais != "BRA") semente = semente_de(semente, fnv1a(pais), 0);
        std::optional<bool> declarado;
        if (pacote) {
            for (const PaisPacote& p : pacote->paises) {
                if (p.codigo != pais) continue;
                for (const DivisaoPacote& d : p.divisoes)
                    if (d.nivel == nivel) declarado = d.acesso_mata_mata;
                break;
            }
        }
        Liga liga = montar_liga(pais, nivel, clubes, semente, tem_acesso_mata_mata(pais, nivel, declarado));
        // The moves it is built with, kept for a load under another package.
        const RegrasDaDivisao regras = regras_da_divisao(pacote, pais, nivel);
        liga.movimentos = MovimentosDaDivisao{regras.sobem, regras.caem};
        ligas.push_back(std::move(liga));
    }
    return ligas;
}

std::vector<Torneio> montar_continentais(const Career& career,
                                          const std::map<std::string, std::vector<InscritoContinental>>& vagas) {
    std::vector<Torneio> torneios;
    const uint64_t semente = semente_de(career.seed, career.temporada, SAL_DOS_CONTINENTAIS);
    for (const CompeticaoContinental& c : COMPETICOES_CONTINENTAIS) {
        const std::string codigo(c.codigo);
        const auto it = vagas.find(codigo);
        const std::vector<InscritoContinental> nenhum;
        if (auto t = montar_continental(codigo, career.temporada, it == vagas.end() ? nenhum : it->second, semente))
            torneios.push_back(std::move(*t));
    }
    return torneios;
}

std::vector<Estadual> montar_estaduais_da_temporada(const Career& career) {
    const auto paises = resumo_dos_paises();
    std::vector<GrupoEstadual> grupos;
    for (const Clube& c : career.clubes) {
        if (c.uf.empty()) continue;
        if (std::none_of(paises.begin(), paises.end(), [&](const PaisResumo& p) { return p.codigo == c.pais; })) continue;
        auto g = std::find_if(grupos.begin(), grupos.end(),
                              [&](const GrupoEstadual& x) { return x.pais == c.pais && x.uf == c.uf; });
        // insert returns the iterator to the new group, so g is valid even when the vector
        // reallocates.
        if (g == grupos.end()) g = grupos.insert(grupos.end(), GrupoEstadual{c.pais, c.uf, {}});
        g->clubes.push_back({c.id, c.reputacao});
    }
    // Country, then state, compared byte by byte.
    std::stable_sort(grupos.begin(), grupos.end(), [](const GrupoEstadual& a, const GrupoEstadual& b) {
        if (a.pais != b.pais) return a.pais < b.pais;
        return a.uf < b.uf;
    });
    return montar_estaduais(grupos, career);
}

}  // namespace

std::vector<DivisaoJogavel> divisoes_jogaveis() { return divisoes_jogaveis(pacote_do_processo()); }

std::vector<DivisaoJogavel> divisoes_jogaveis(const Pacote* pacote) {
    if (!pacote) return {{"BRA", 1}, {"BRA", 2}, {"BRA", 3}, {"BRA", 4}};
    std::vector<DivisaoJogavel> lista;
    for (const PaisPacote& p : pacote->paises) {
        if (!p.jogavel) continue;
        for (const DivisaoPacote& d : p.divisoes) lista.push_back({p.codigo, d.nivel});
    }
    return lista;
}

std::map<std::string, std::vector<InscritoContinental>> vagas_continentais(const Career& career) {
    std::map<std::string, std::vector<InscritoContinental>> inscritos;
    // Gives every competition an entry up front, so one without entrants has an empty list rather
    // than a missing key.
    for (const CompeticaoContinental& c : COMPETICOES_CONTINENTAIS) inscritos[std::string(c.codigo)];
    std::vector<std::string> paises;
    for (const VagaContinental& v : VAGAS_CONTINENTAIS)
        if (std::find(paises.begin(), paises.end(), v.pais) == paises.end()) paises.emplace_back(v.pais);
    for (const std::string& pais : paises) {
        const std::vector<uint64_t> ordem = ordem_da_primeira_divisao(career, pais);
        const std::optional<uint64_t> campeao = campeao_da_copa(career, pais);
        // Shared by all the competitions of one country: a club placed in one is passed over when
        // the table is walked for the next. With 4 upper places, then 2 lower ones, and the cup
        // champion sixth in the table, the first takes the 6th, 1st, 2nd and 3rd and the second
        // the 4th and 5th.
        std::vector<bool> colocado(career.clubes.size(), false);
        for (const auto& [codigo, vagas] : vagas_do_pais(pais)) {
            std::vector<uint64_t> lista;
            const CompeticaoContinental* c = competicao_continental(codigo);
            // The cup champion takes the first place of the upper competition.
            if (c && !c->de_cima && campeao) {
                lista.push_back(*campeao);
                colocado[*campeao] = true;
            }
            for (uint64_t clube : ordem) {
                if (lista.size() >= vagas) break;
                // The range test comes before colocado is indexed. When the table runs out, the
                // remaining places stay unfilled.
                if (clube >= colocado.size() || colocado[clube]) continue;
                lista.push_back(clube);
                colocado[clube] = true;
            }
            // Matters when a competition has zero places: the champion was already added and is
            // removed here.
            if (lista.size() > vagas) lista.resize(vagas);
            for (uint64_t clube : lista) inscritos[codigo].push_back({pais, clube, career.clubes[clube].reputacao});
        }
    }
    return inscritos;
}

void montar_temporada(Career& career) {
    const auto vagas = vagas_continentais(career);
    career.ligas = montar_ligas(career, pacote_do_processo());
    std::vector<std::string> paises;
    for (const auto& [pais, nivel] : divisoes_jogaveis())
        if (std::find(paises.begin(), paises.end(), pais) == paises.end()) paises.push_back(pais);
    career.copas = montar_copas(career, paises);
    career.continentais = montar_continentais(career, vagas);
    career.estaduais = montar_estaduais_da_temporada(career);
}
