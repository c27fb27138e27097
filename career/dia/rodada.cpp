/*
 * Turns one simulated or watched day into lasting career changes and the summary the page shows.
 * Both entry points, avancar and partida_encerrar, obtain fixtures with results in matching order
 * and hand them to processar_rodada, which does the work in a fixed sequence. Scores reach the
 * fixtures first, because the competitions, standings and history line are worked out from them.
 * The round, stage and league of the day are copied at the start, since later steps change the
 * career. The helpers above it mostly read the career and build pieces of the view.
 */
#include "career/dia/rodada.h"

#include <algorithm>
#include <map>
#include <optional>

#include "career/competitions/calendario.h"
#include "career/competitions/liga.h"
#include "career/competitions/selecao.h"
#include "career/core/dinheiro.h"
#include "career/core/numeros.h"
#include "career/dia/ao_vivo.h"
#include "career/dia/progresso.h"
#include "career/dia/resultados.h"
#include "career/dia/semana.h"
#include "career/dia/simulacao.h"
#include "career/national/copa_do_mundo.h"
#include "career/world/consultas.h"

namespace {

// The visitor's reputation alone sets how full the home ground gets: 35% at reputation 0, rising
// evenly to 80% at 100. A ground of 20000 against a visitor of reputation 80 gives 0.36 + 0.35 =
// 0.71, about 14200 people.
uint32_t publico_de(const Clube& mandante, const Clube& visitante) {
    return trunca<uint32_t>(static_cast<float>(mandante.estadio) *
                            (0.45f * static_cast<float>(visitante.reputacao) / 100.0f + 0.35f));
}

EstatisticaDoMinuto estatistica_do_minuto(const sim::MinuteStats& m) {
    return {posse_em_porcento(m.possession[0], m.possession[1]),
            {m.shots[0], m.shots[1]},
            {m.on_target[0], m.on_target[1]},
            {m.tackles[0], m.tackles[1]},
            {m.pass_errors[0], m.pass_errors[1]},
            {m.goals[0], m.goals[1]}};
}

// The view carries club names only, so the (home, away) indices travel beside it until
// processar_rodada has looked up the attendance and the clubs' countries.
struct ItemAoVivo {
    JogoAoVivo jogo;
    std::pair<uint64_t, uint64_t> clubes;
};

// Leaves publico at 0, because the attendance is worked out later, after the competitions and the
// weekly money.
ItemAoVivo item_ao_vivo(const Career& career, const PartidaPreparada& p, const sim::MatchResult& r,
                        const PartidaAplicada& a) {
    const Clube& m = career.clubes[p.clube_mandante];
    const Clube& v = career.clubes[p.clube_visitante];
    JogoAoVivo j;
    j.divisao = m.divisao;
    j.mandante = m.nome;
    j.visitante = v.nome;
    j.sigla_m = m.sigla;
    j.sigla_v = v.sigla;
    j.placar = placar_do_resultado(r);
    j.seu_jogo = p.clube_mandante == career.clube || p.clube_visitante == career.clube;
    j.lances = a.lances;
    // An origin matched by neither branch keeps copa false and torneio empty. A continental index
    // past the list still marks the match as a cup match but leaves its name empty, which also
    // matters to the filter on the live list.
    std::visit(
        [&](const auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, origem::Copa>) {
                j.copa = true;
                j.torneio = nome_da_copa(career.clubes[career.clube].pais);
            } else if constexpr (std::is_same_v<T, origem::Grupo> || std::is_same_v<T, origem::Eliminatoria>) {
                j.copa = true;
                if (o.torneio < career.continentais.size()) j.torneio = career.continentais[o.torneio].nome;
            }
        },
        p.origem);
    j.penaltis = a.penaltis;
    j.craque = a.craque;
    return {std::move(j), {p.clube_mandante, p.clube_visitante}};
}

ResumoDoSeuJogo resumo_do_seu_jogo(const Career& career, const PartidaPreparada& p, const sim::MatchResult& r,
                                   const PartidaAplicada& a) {
    const sim::TeamStats& c = r.home_stats;
    const sim::TeamStats& f = r.away_stats;
    ResumoDoSeuJogo s;
    s.mandante = career.clubes[p.clube_mandante].nome;
    s.visitante = career.clubes[p.clube_visitante].nome;
    s.placar = placar_do_resultado(r);
    s.seed = p.semente;
    s.chutes = {c.shots, f.shots};
    s.no_gol = {c.on_target, f.on_target};
    s.posse = posse_em_porcento(c.possession, f.possession);
    s.faltas = {c.fouls, f.fouls};
    s.artilheiros = a.artilheiros;
    s.notas = a.notas;
    s.craque = a.craque;
    return s;
}

// Answers the first league that matches, or null. The pointer goes into career.ligas, so it must
// not be kept across a step that rebuilds the leagues.
const Liga* liga_de(const Career& career, const std::string& pais, uint8_t divisao) {
    const auto it = std::find_if(career.ligas.begin(), career.ligas.end(),
                                 [&](const Liga& l) { return l.pais == pais && l.divisao == divisao; });
    return it == career.ligas.end() ? nullptr : &*it;
}

// The round just played in the entry league: its fixtures, or past its regular rounds the
// ties of its play-off phase of the round.
std::vector<JogoDaRodada> jogos_da_liga(const Career& career, const Liga* liga, uint64_t r) {
    std::vector<JogoDaRodada> jogos;
    if (!liga) return jogos;
    // r counts from 0: with 38 regular rounds, r = 37 is the last of them and r = 38 falls through
    // to the play-off phases whose rodada is 38.
    if (r < liga->rodadas.size()) {
        for (const Partida& p : liga->rodadas[r]) jogos.push_back(jogo_da_rodada(career, p));
        return jogos;
    }
    for (const FaseAcesso& f : liga->mata_mata) {
        if (f.rodada != r) continue;
        // The tie is repacked as a Partida so that league fixtures and play-off ties go through
        // the same conversion.
        for (const JogoCopa& j : f.jogos) jogos.push_back(jogo_da_rodada(career, Partida{j.mandante, j.visitante, j.placar}));
    }
    return jogos;
}

// A career without leagues counts as finished. Otherwise this compares the career's current round,
// so it must be asked after the competitions have moved on.
bool temporada_no_fim(const Career& career) {
    return career.ligas.empty() || career.rodada >= rodadas_da_temporada(career);
}

}  // namespace

Par32 posse_em_porcento(float mandante, float visitante) {
    // The floor of 1 keeps a match without possession from dividing by zero. The sides are rounded
    // separately: 30 and 10 give 75 and 25, while 1 and 7 give 12.5 and 87.5, which become 13 and
    // 88.
    const float total = std::max(mandante + visitante, 1.0f);
    return {arredonda<uint32_t>(mandante * 100.0f / total), arredonda<uint32_t>(visitante * 100.0f / total)};
}

std::pair<uint64_t, uint32_t> posicao_do_seu_clube(const Career& career) {
    if (career.clube >= career.clubes.size()) return {0, 0};
    const Clube& c = career.clubes[career.clube];
    const Liga* liga = liga_de(career, c.pais, c.divisao);
    if (!liga) return {0, 0};
    // The table is calculated afresh from the league on each call, so the place reflects whatever
    // scores the fixtures hold at that moment. Row 0 is first place, hence i + 1.
    const std::vector<LinhaDaClassificacao> tabela = calcular_classificacao(*liga);
    for (uint64_t i = 0; i < tabela.size(); ++i)
        if (tabela[i].clube == career.clube) return {i + 1, tabela[i].pontos};
    return {0, 0};
}

RodadaView processar_rodada(Career& career, const std::vector<PartidaPreparada>& jogos,
                            const std::vector<sim::MatchResult>& resultados, const EncerrarTemporada& encerrar) {
    // These are copies, not references: avancar_competicoes and the season's close act on the
    // career, yet the history line, the league's fixtures, the ratings filter and the summary must
    // still speak of the day just played.
    const Etapa dia = career.etapa;
    const bool fim_de_semana = dia == Etapa::FimDeSemana;
    const uint64_t r = career.rodada;
    const std::string pais = career.clubes[career.clube].pais;
    const uint8_t divisao = career.clubes[career.clube].divisao;

    // 1. Each match into its fixture and its players.
    const DiaAplicado aplicado = aplicar_resultados(career, jogos, resultados);
    std::vector<ItemAoVivo> ao_vivo;
    std::optional<uint64_t> seu;
    // The bound is the number of applied matches, so a shorter result list is never read past its
    // end. It also guarantees that seu, when set, is a valid index into jogos, resultados and
    // aplicado.partidas alike.
    for (uint64_t i = 0; i < aplicado.partidas.size(); ++i) {
        ao_vivo.push_back(item_ao_vivo(career, jogos[i], resultados[i], aplicado.partidas[i]));
        if (!seu && ao_vivo.back().jogo.seu_jogo) seu = i;
    }

    // 2. The competitions move on.
    std::vector<std::string> noticias;
    ProgressoDoDia progresso = avancar_competicoes(career, dia, r, noticias);

    // 3. The weekend's money, before the gate money: interest is on the debt as it stood.
    if (fim_de_semana) dinheiro_da_semana(career);

    // 4. Gate receipts of every prepared match, then the live list keeps what the user
    // follows.
    std::map<std::pair<uint64_t, uint64_t>, uint32_t> publicos;
    for (const PartidaPreparada& p : jogos) {
        Clube& m = career.clubes[p.clube_mandante];
        const uint32_t publico = publico_de(m, career.clubes[p.clube_visitante]);
        // Each spectator brings in 45, so 14200 people give 639000. The attendance is widened to
        // 64 bits before multiplying, so a large product can't wrap at 32 bits. The same amount
        // goes to the cash and to the season's gate total, which keeps the two in step.
        const int64_t renda = 45 * static_cast<int64_t>(publico);
        m.caixa = somar_dinheiro(m.caixa, renda);
        m.balanco.bilheteria = somar_dinheiro(m.balanco.bilheteria, renda);
        publicos[{p.clube_mandante, p.clube_visitante}] = publico;
    }
    RodadaView v;
    for (ItemAoVivo& item : ao_vivo) {
        // Every live item was built from an entry of jogos with the same home-first pair, so its
        // key is already in the map.
        item.jogo.publico = publicos[item.clubes];
        // A match stays if it is the user's, if the home club is from the user's country, or if a
        // named tournament brings a visitor from that country. The move comes last because the
        // test still reads item.jogo.
        const bool fica = item.jogo.seu_jogo || career.clubes[item.clubes.first].pais == pais ||
                          (!item.jogo.torneio.empty() && career.clubes[item.clubes.second].pais == pais);
        if (fica) v.ao_vivo.push_back(std::move(item.jogo));
    }

    // 5. The user's match line, then his players' card and injury news.
    if (seu) {
        // Written while the leagues still hold this season's fixtures, since the weekend line
        // quotes the club's place and points from them.
        const PartidaPreparada& p = jogos[*seu];
        career.historico.push_back(linha_do_seu_jogo(career, r, fim_de_semana, p.clube_mandante, p.clube_visitante,
                                                     placar_do_resultado(resultados[*seu])));
    }
    // These lines go both to the lasting history and to the day's messages.
    for (const std::string& n : aplicado.noticias) career.historico.push_back(n);
    noticias.insert(noticias.end(), aplicado.noticias.begin(), aplicado.noticias.end());

    // 6. The clubs' week.
    if (fim_de_semana) ciclo_do_fim_de_semana(career, noticias);

    // 7. News left by the computer clubs' trading before the matches.
    noticias.insert(noticias.end(), career.noticias_pendentes.begin(), career.noticias_pendentes.end());
    // Emptied once delivered, otherwise the next day would announce the same trades again.
    career.noticias_pendentes.clear();

    // 8. The history keeps its latest lines.
    if (career.historico.size() > LINHAS_DO_HISTORICO) {
        career.historico.erase(career.historico.begin(),
                               career.historico.end() - static_cast<long>(LINHAS_DO_HISTORICO));
    }

    // The round as the user's league played it, before a close rebuilds the leagues.
    if (fim_de_semana) v.jogos = jogos_da_liga(career, liga_de(career, pais, divisao), r);

    // 9. The season's end: the World Cup waits for the user's national team, or the
    // season closes now.
    if (temporada_no_fim(career)) {
        // A returned line means the World Cup has started for the user, so encerrar is not called
        // on this day.
        if (auto linha = iniciar_mundial_no_fim_das_rodadas(career)) {
            noticias.push_back(std::move(linha->texto));
        } else {
            std::vector<std::string> linhas = encerrar(career);
            noticias.insert(noticias.end(), linhas.begin(), linhas.end());
        }
    }

    // 10. The summary.
    v.rodada = r + 1;
    v.meio_de_semana = !fim_de_semana;
    v.fim_da_semana = fim_de_semana;
    v.copa = std::move(progresso.copa);
    v.continental = std::move(progresso.continental);
    if (seu) {
        v.seu_jogo = resumo_do_seu_jogo(career, jogos[*seu], resultados[*seu], aplicado.partidas[*seu]);
        for (const sim::MinuteStats& m : resultados[*seu].minutes) v.por_minuto.push_back(estatistica_do_minuto(m));
    }
    v.temporada_encerrada = temporada_no_fim(career);
    v.mensagens = std::move(noticias);
    v.tem_quadros = !career.ultimos_quadros.empty();
    std::vector<NotaDaPartida> notas;
    // Only ratings from the user's league, as it was when the day began, compete for the round's
    // eleven.
    for (const NotaDoDia& n : aplicado.notas)
        if (n.pais == pais && n.divisao == divisao) notas.push_back(n.nota);
    v.selecao = selecao_da_rodada(notas);
    return v;
}

std::variant<RodadaView, Recusa> avancar(Career& career, const EncerrarTemporada& encerrar) {
    auto dia = jogar_o_dia(career);
    // A refusal leaves before processar_rodada, so no result, money or news is processed for that
    // day.
    if (auto* recusa = std::get_if<Recusa>(&dia)) return std::move(*recusa);
    const DiaJogado& d = std::get<DiaJogado>(dia);
    return processar_rodada(career, d.jogos, d.resultados, encerrar);
}

RodadaView partida_encerrar(Career& career, const EncerrarTemporada& encerrar) {
    // There is no refusal path here: the caller must make sure a match is being watched.
    const DiaJogado d = encerrar_partida(career);
    return processar_rodada(career, d.jogos, d.resultados, encerrar);
}
