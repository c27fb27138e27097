/*
 * Gathers the dashboard from the career in one pass. proximo_compromisso decides what the coming
 * day is: a midweek match, a league round or the promotion knockout. It searches the fixtures
 * through procurar, which turns a pairing into a ProximoJogo seen from the coach's club. painel()
 * moves that answer into the view and adds counts, names and flags from the other modules.
 */
#include "career/telas/painel.h"

#include <algorithm>

#include "career/club/escalacao.h"
#include "career/club/passagem.h"
#include "career/club/treino.h"
#include "career/competitions/calendario.h"
#include "career/competitions/liga.h"
#include "career/competitions/torneio.h"
#include "career/core/invariante.h"
#include "career/core/nacao.h"
#include "career/core/numeros.h"
#include "career/dia/dia.h"
#include "career/dia/rodada.h"
#include "career/market/contratos.h"
#include "career/tecnico/cartaz_do_tecnico.h"
#include "career/world/continentais.h"

namespace {

// Matches on country and division together. The pointer refers into career.ligas, so it is valid
// as long as that list is unchanged, and it is null when no league fits; callers test it.
const Liga* liga_do_clube(const Career& career, const Clube& c) {
    for (const Liga& l : career.ligas)
        if (l.pais == c.pais && l.divisao == c.divisao) return &l;
    return nullptr;
}

// The club's side of a fixture: the match seen from it, or nothing when it plays neither side.
std::optional<ProximoJogo> visto_do_clube(const Career& career, uint64_t mandante, uint64_t visitante) {
    const uint64_t eu = career.clube;
    if (mandante != eu && visitante != eu) return std::nullopt;
    // For club 7, the pairing 7 v 12 gives em_casa true and club 12 as opponent; 12 v 7 gives
    // false and the same opponent.
    const bool em_casa = mandante == eu;
    const Clube& outro = elemento(career.clubes, em_casa ? visitante : mandante, "clube fora da lista");
    return ProximoJogo{outro.nome, outro.sigla, em_casa, forca_de(outro)};
}

// Works on any list whose items have mandante and visitante, so leagues, cups and tournaments
// share it. The first fixture with the coach's club wins.
template <class Jogos>
std::optional<ProximoJogo> procurar(const Career& career, const Jogos& jogos) {
    for (const auto& j : jogos)
        if (auto p = visto_do_clube(career, j.mandante, j.visitante)) return p;
    return std::nullopt;
}

std::string ordinal_da_rodada(uint64_t n) { return std::to_string(n) + "ª rodada"; }

// Looks in the cups, then the continental tournaments, then the state championships, and returns
// the first fixture found. An empty result means the club does not play, not that there are no
// matches.
std::optional<Compromisso> no_meio_de_semana(const Career& career) {
    const uint64_t r = career.rodada;
    for (const Copa& copa : career.copas)
        for (const copa::Fase& f : copa.fases) {
            if (f.rodada != r) continue;
            if (auto p = procurar(career, f.jogos))
                return Compromisso{nome_da_copa(copa.pais) + " · " + f.nome, p, true};
        }
    for (const Torneio& t : career.continentais) {
        const auto etapa = etapa_do_torneio(t, r);
        if (!etapa) continue;
        if (auto p = procurar(career, confrontos_da_etapa(t, etapa->eliminatoria, etapa->indice))) {
            // A knockout stage has a name of its own; a group round is numbered from its
            // zero-based index, so index 0 reads as 1ª rodada.
            const std::string fase = etapa->eliminatoria
                                         ? elemento(t.eliminatorias, etapa->indice, "etapa fora do torneio").nome
                                         : std::to_string(etapa->indice + 1) + "ª rodada da fase de grupos";
            return Compromisso{t.nome + " · " + fase, p, true};
        }
    }
    if (const auto re = rodada_do_estadual(r))
        for (const Estadual& e : career.estaduais) {
            // Tables may have different lengths; one without this round is skipped before it is
            // indexed.
            if (*re >= e.tabela.rodadas.size()) continue;
            if (auto p = procurar(career, e.tabela.rodadas[*re]))
                return Compromisso{e.nome + " · " + ordinal_da_rodada(*re + 1), p, true};
        }
    return std::nullopt;
}

}  // namespace

Compromisso proximo_compromisso(const Career& career) {
    const Clube& clube = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    if (career.etapa == Etapa::MeioDeSemana && tem_jogo_no_meio_de_semana(career, career.rodada)) {
        if (auto c = no_meio_de_semana(career)) return *c;
        // There are midweek matches but none for this club, so the day keeps a general text and no
        // opponent.
        return Compromisso{"Meio de semana", std::nullopt, true};
    }
    const Liga* liga = liga_do_clube(career, clube);
    const uint64_t r = career.rodada;
    // career.rodada counts from 0: round 0 is shown as 1ª rodada, and the size test guards the
    // index. The text stands even if procurar finds no match.
    if (liga && r < liga->rodadas.size())
        return Compromisso{nome_da_divisao(clube.pais, clube.divisao) + " · " + ordinal_da_rodada(r + 1),
                           procurar(career, liga->rodadas[r]), false};
    // Reached after the last league round, or when the club has no league. The opponent stays
    // empty unless the club plays in the knockout phase of this round.
    Compromisso c{"Mata-mata do acesso", std::nullopt, false};
    if (liga)
        for (const FaseAcesso& f : liga->mata_mata)
            if (f.rodada == r) {
                c.proximo = procurar(career, f.jogos);
                break;
            }
    return c;
}

PainelView painel(const Career& career) {
    const Clube& clube = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    PainelView v;
    v.tecnico = career.tecnico;
    v.clube = career.clube;
    v.clube_nome = clube.nome;
    v.clube_sigla = clube.sigla;
    v.pais = clube.pais;
    // The country code serves as the name until a matching entry in the list replaces it.
    v.pais_nome = clube.pais;
    for (const PaisResumo& p : resumo_dos_paises())
        if (p.codigo == clube.pais) {
            v.pais_nome = p.nome;
            v.divisoes_do_pais = p.divisoes;
            break;
        }
    v.copa_nome = nome_da_copa(clube.pais);
    v.divisao = clube.divisao;
    v.caixa = clube.caixa;
    v.temporada = career.temporada;
    v.rodada = career.rodada;
    v.total_rodadas = rodadas_da_temporada(career);
    std::tie(v.posicao, v.pontos) = posicao_do_seu_clube(career);
    Compromisso c = proximo_compromisso(career);
    // The text and the match are moved out of c, so from here on c can be read just for its flag.
    v.proximo = std::move(c.proximo);
    v.compromisso = std::move(c.texto);
    v.meio_de_semana = c.meio_de_semana;
    const Batedores sugeridos = sugerir_batedores(clube, career.momento());
    // Filled by position: three sliders, the coach's chosen takers, then the suggested ones.
    // Choices and suggestions stay apart, so a suggestion does not overwrite a choice.
    v.tatica = TaticaAtual{career.tatica.linha,        career.tatica.largura,       career.tatica.pressao,
                           career.tatica.batedor_penalti, career.tatica.batedor_falta, career.tatica.batedor_escanteio,
                           sugeridos.penalti,           sugeridos.falta,             sugeridos.escanteio};
    // With 38 rounds in total, rodada 37 is the last open one and 38 means the season is over.
    v.temporada_encerrada = v.rodada >= v.total_rodadas;
    v.historico = career.historico;
    for (const Conversa& conversa : career.conversas) {
        const bool no_elenco = std::any_of(clube.elenco.begin(), clube.elenco.end(),
                                           [&](const Jogador& j) { return j.id == conversa.jogador; });
        // An unanswered conversation counts while its player is still in the squad; one left
        // behind by a departed player does not.
        v.conversas_pendentes += (!conversa.resposta && no_elenco) ? 1u : 0u;
    }
    // Contracts already marked as dispensado are left out of the count.
    for (const ContratoAVencer& r : renovacoes(career)) v.contratos_a_vencer += r.dispensado ? 0u : 1u;
    v.elenco_em_risco = treino(career).em_risco;
    v.proposta = vista_da_proposta(career);
    v.reputacao_tecnico = career.reputacao_tecnico;
    v.cartaz = cartaz_do_tecnico(career);
    v.diretoria = cartao_da_diretoria(career);
    v.demissao = aviso_de_demissao(career);
    // Without a league the count stays 0.
    if (const Liga* liga = liga_do_clube(career, clube)) v.rodadas_da_divisao = liga->rodadas.size();
    if (career.mundial) {
        const Torneio& t = career.mundial->torneio;
        // The first group's number of rounds stands for all groups, and no groups count as 0.
        const uint64_t grupos = t.grupos.empty() ? 0 : t.grupos.front().tabela.rodadas.size();
        // Each knockout stage adds one date. Three group rounds and four stages make seven dates:
        // data 6 is still in progress, 7 is finished.
        v.mundial_em_andamento = career.mundial->data < grupos + t.eliminatorias.size();
    }
    if (career.minha_selecao) v.selecao_nome = std::string(nome_da_nacao(*career.minha_selecao));
    v.convite_selecao = career.convite_selecao;
    ContinentaisDoPais cont = continentais_do_pais(clube.pais);
    v.vagas_continental = cont.vagas_continental;
    v.continental_nome = std::move(cont.continental_nome);
    v.vagas_continental_2 = cont.vagas_continental_2;
    v.continental_2_nome = std::move(cont.continental_2_nome);
    v.forca = forca_de(clube);
    return v;
}
