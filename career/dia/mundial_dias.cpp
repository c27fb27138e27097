/*
 * Plays the World Cup one stage at a time and writes the outcome back into the tournament and the
 * squads. A stage first fixes the seeds and team sheets of its matches, simulates them as a batch,
 * then applies the results in fixture order, moves the bracket on and advances the stage counter
 * m.data. That counter picks the fixtures, dates the suspensions and injuries and feeds the seed,
 * so it moves only after the rest of the stage is settled. One caller plays a single stage and
 * closes the season after the last; the other loops until no stage is left to play.
 */
#include "career/dia/mundial_dias.h"

#include <algorithm>

#include "career/club/escalacao.h"
#include "career/competitions/copa.h"
#include "career/competitions/nota.h"
#include "career/competitions/penaltis.h"
#include "career/competitions/torneio.h"
#include "career/core/gerador.h"
#include "career/core/numeros.h"
#include "career/core/sais.h"
#include "career/dia/resultados.h"
#include "career/dia/simulacao.h"
#include "career/national/copa_do_mundo.h"

namespace {

// Floor for a starter's condition after a match, applied after the wear: 40 less 12 would be 28
// and is stored as 35.
constexpr uint32_t CONDICAO_MINIMA = 35;

// Both sides of a World Cup match get this same setup, so tactics give neither an edge.
sim::Tactics tatica_da_selecao() {
    sim::Tactics t = sim::Tactics::de_formacao(sim::formation("4-3-3"));
    t.line = 0.5f;
    t.width = 0.5f;
    t.press = 0.5f;
    t.penalty_taker = t.free_kick_taker = t.corner_taker = 255;
    return t;
}

// Caps before narrowing to a byte; a plain cast would turn 300 into 44 instead of 255.
uint8_t gols_u8(uint32_t g) { return static_cast<uint8_t>(std::min<uint32_t>(g, 255)); }

// A red card or a second yellow keeps the player out of his team's next World Cup match:
// the next stage's date is data + 1, so he is back from the one after. A longer ban
// already running is kept.
void suspender(Jogador& j, uint32_t data) { j.suspenso_ate = std::max(j.suspenso_ate, data + 2); }

// Goals, assists, cards, ratings, wear and injuries of one side's players.
void jogadores_do_lado(Clube& time, const sim::MatchResult& r, uint8_t lado, uint64_t semente, uint32_t data,
                       JogoDoMundial& jogo) {
    // Both sides share the match seed, so the side goes into the key to give each its own stream:
    // on date 3 the keys are 2931 and 2932. The draws below come from this one stream in sequence,
    // so adding or moving one changes the results that follow for the same seed.
    Gerador g = Gerador::novo(semente_de(semente, static_cast<uint64_t>(data) * 977 + lado, SAL_DOS_JOGADORES_DO_MUNDIAL));
    const std::vector<uint64_t> onze = titulares_de(time, data);
    // Without a full eleven the side's players are left untouched: no scorers, cards, wear or
    // rest, though the score already stored stands.
    if (onze.size() < 11) return;
    auto& elenco = time.elenco;
    const size_t n = elenco.size();
    std::vector<uint32_t> gols(n, 0), assistencias(n, 0);
    std::vector<uint8_t> amarelos(n, 0);
    std::vector<bool> expulso(n, false);

    for (const sim::Goal& gol : r.goals) {
        if (gol.team != lado) continue;
        // The simulation's goal is used only for its team; scorer and assist are drawn here from
        // the eleven.
        const uint64_t autor = sortear_artilheiro(g, onze, elenco);
        ++elenco[autor].gols;
        ++gols[autor];
        jogo.artilheiros.push_back(elenco[autor].nome + " (" + time.sigla + ")");
        if (const auto passe = sortear_assistencia(g, onze, elenco, autor)) {
            ++elenco[*passe].assistencias;
            ++assistencias[*passe];
        }
    }
    for (const sim::Card& cartao : r.cards) {
        if (cartao.team != lado) continue;
        // Picks a slot from 0 to 10: a draw of 0.95 gives 10.45, cut to 10. The cap keeps the
        // index inside the eleven should the product round up to 11.
        const uint64_t vaga = std::min<uint64_t>(trunca<uint64_t>(11.0f * g.uniforme()), 10);
        const uint64_t p = onze[vaga];
        if (cartao.red) {
            expulso[p] = true;
            suspender(elenco[p], data);
        } else {
            // Two counts are kept: this one is for the match's rating, while the player's own
            // count outlives the match and goes back to zero when it brings a ban.
            ++amarelos[p];
            if (++elenco[p].amarelos >= 2) {
                elenco[p].amarelos = 0;
                suspender(elenco[p], data);
            }
        }
    }
    // Taken before the loop below wears the players down, so the whole eleven is rated against one
    // value.
    const float forca = forca_do_onze(elenco, onze);
    const sim::TeamStats& proprio = lado == 0 ? r.home_stats : r.away_stats;
    const sim::TeamStats& outro = lado == 0 ? r.away_stats : r.home_stats;
    std::vector<bool> jogou(n, false);
    for (uint64_t p : onze) {
        Jogador& j = elenco[p];
        jogou[p] = true;
        const float z = g.normal();
        const uint32_t desgaste = 8 + trunca<uint32_t>(8.0f * g.uniforme());
        const EntradaDaNota entrada{forca,       gols[p],    assistencias[p], j.habilidade_na_posicao(j.posicao),
                                    amarelos[p], j.posicao, expulso[p]};
        const float nota = nota_da_partida(proprio, outro, entrada, z);
        ++j.jogos;
        j.nota_soma += nota;
        // The values are unsigned, so the comparison stops wear greater than the condition from
        // wrapping round to a huge number.
        const uint32_t condicao = j.condicao > desgaste ? j.condicao - desgaste : 0;
        j.condicao = static_cast<uint8_t>(std::max(condicao, CONDICAO_MINIMA));
        // Uses the condition after the wear: about 0.6% at 100, 1% at 80 and 1.9% at the floor of
        // 35.
        const float chance = (1.0f - static_cast<float>(j.condicao) / 100.0f) * 0.02f + 0.006f;
        // The length is drawn only when an injury happens, which shifts the draws of the players
        // after him.
        if (chance > g.uniforme()) j.lesionado_ate = data + 1 + trunca<uint32_t>(4.0f * g.uniforme());
    }
    // Those who did not start recover 12 points, up to 100, so 95 becomes 100.
    for (size_t i = 0; i < n; ++i)
        if (!jogou[i]) elenco[i].condicao = static_cast<uint8_t>(std::min<uint32_t>(elenco[i].condicao + 12u, 100u));
}

// Finds where a fixture's score is stored. The penalties pointer is set only for a knockout tie,
// so the caller must start it at null to tell a group match apart. Both pointers lead into the
// tournament's lists and must be used before the bracket is changed. An origin of another kind
// makes std::get throw.
std::optional<Placar>* placar_de(Torneio& t, const OrigemDoJogo& o, std::optional<Placar>** penaltis) {
    if (const auto* g = std::get_if<origem::Grupo>(&o)) return &t.grupos[g->grupo].tabela.rodadas[g->rodada][g->jogo].placar;
    const auto& e = std::get<origem::Eliminatoria>(o);
    JogoCopa& j = t.eliminatorias[e.fase].jogos[e.jogo];
    *penaltis = &j.penaltis;
    return &j.placar;
}

}  // namespace

// The stage sits in the low 8 bits and the season above them: stage 3 of 2026 gives 518659. Only
// stored state goes in, so playing the same stage from the same career repeats its seed.
uint64_t semente_do_dia_do_mundial(const Career& career) {
    const uint64_t data = career.mundial ? career.mundial->data : 0;
    return semente_de(career.seed, data | (static_cast<uint64_t>(career.temporada) << 8), SAL_DO_DIA_DO_MUNDIAL);
}

MundialDiaView dia_do_mundial(Mundial& m, uint64_t semente_do_dia, const sim::Params& params) {
    const uint64_t grupos = rodadas_dos_grupos(m);
    const bool eliminatoria = m.data >= grupos;
    // m.data runs through groups and knockout alike: with 3 group matchdays, 4 means knockout
    // phase 1.
    const uint64_t indice = eliminatoria ? m.data - grupos : m.data;
    // Player availability is dated from 1, one ahead of the stage index.
    const uint32_t data = static_cast<uint32_t>(m.data + 1);
    MundialDiaView dia;
    dia.temporada = m.temporada;
    dia.fase = nome_da_etapa_do_mundial(m, m.data);

    const std::vector<ConfrontoDaEtapa> confrontos = confrontos_da_etapa(m.torneio, eliminatoria, indice);
    std::vector<uint64_t> sementes;
    std::vector<LadosDoMundial> lados;
    const sim::Tactics tatica = tatica_da_selecao();
    for (const ConfrontoDaEtapa& c : confrontos) {
        // Stage, home and away each have their own bits, so matches of a stage get different keys
        // while team indices stay below 256: stage 2, team 5 against team 9 gives 132361.
        sementes.push_back(semente_de(semente_do_dia, (m.data << 16) | (c.mandante << 8) | c.visitante,
                                      SAL_DO_DIA_DO_MUNDIAL));
        // All sheets are built before any result is applied, so no match of the stage sees
        // another's wear or bans.
        lados.push_back({time_do_motor(m.selecoes[c.mandante].time, data),
                         time_do_motor(m.selecoes[c.visitante].time, data), tatica, tatica});
    }
    const std::vector<sim::MatchResult> resultados = simular_dia_do_mundial(sementes, lados, params);

    for (size_t i = 0; i < confrontos.size(); ++i) {
        const ConfrontoDaEtapa& c = confrontos[i];
        const sim::MatchResult& r = resultados[i];
        Selecao& casa = m.selecoes[c.mandante];
        Selecao& fora = m.selecoes[c.visitante];
        JogoDoMundial jogo;
        jogo.fase = dia.fase;
        jogo.mandante = casa.time.nome;
        jogo.visitante = fora.time.nome;
        jogo.sigla_m = casa.nacao;
        jogo.sigla_v = fora.nacao;
        jogo.placar = {gols_u8(r.home_stats.goals), gols_u8(r.away_stats.goals)};
        if (eliminatoria && jogo.placar.first == jogo.placar.second) {
            // The shootout has its own generator, so it takes no draws from those that decide
            // scorers and injuries.
            Gerador g = gerador_dos_penaltis(sementes[i], data, SAL_PENALTIS_DO_MUNDIAL);
            // Both chances are worked out before the players' update below changes condition and
            // availability.
            const float chance_casa = chance_de_penalti_do_time(&casa.time, &fora.time, data);
            const float chance_fora = chance_de_penalti_do_time(&fora.time, &casa.time, data);
            jogo.penaltis = disputa_de_penaltis(g, chance_casa, chance_fora);
        }
        std::optional<Placar>* penaltis = nullptr;
        *placar_de(m.torneio, c.origem, &penaltis) = jogo.placar;
        // Written even when empty, so a tie settled without a shootout holds no penalties.
        if (penaltis) *penaltis = jogo.penaltis;

        jogadores_do_lado(casa.time, r, 0, sementes[i], data, jogo);
        jogadores_do_lado(fora.time, r, 1, sementes[i], data, jogo);

        if (eliminatoria) {
            // The winner is read from the stored tie, so this has to follow the writing of score
            // and penalties. It stays unset if the tie has no winner.
            for (const JogoCopa& t : m.torneio.eliminatorias[indice].jogos) {
                if (t.mandante != c.mandante || t.visitante != c.visitante) continue;
                if (const auto w = vencedor_do_jogo(t)) jogo.vencedor = m.selecoes[*w].time.nome;
                break;
            }
        }
        // Without a team of the user's, m.sua is empty and equals neither index, so this is false.
        jogo.sua = m.sua == c.mandante || m.sua == c.visitante;
        if (jogo.sua) {
            const bool em_casa = m.sua == c.mandante;
            // The user's side is told first: an away win that ended 1 x 2 reads 2 x 1 with the
            // names swapped to match.
            const Placar gols = em_casa ? jogo.placar : Placar{jogo.placar.second, jogo.placar.first};
            std::string texto = dia.fase + ": " + (em_casa ? jogo.mandante : jogo.visitante) + " " +
                                std::to_string(gols.first) + " x " + std::to_string(gols.second) + " " +
                                (em_casa ? jogo.visitante : jogo.mandante);
            if (jogo.penaltis) {
                const Placar p = em_casa ? *jogo.penaltis : Placar{jogo.penaltis->second, jogo.penaltis->first};
                texto += " (" + std::to_string(p.first) + " x " + std::to_string(p.second) + " nos pênaltis)";
            }
            dia.mensagens.push_back(std::move(texto));
        }
        dia.jogos.push_back(std::move(jogo));
    }

    if (eliminatoria) {
        // Needs the scores of the whole phase, hence after the loop over the matches.
        avancar_eliminatoria(m.torneio, indice);
    } else if (indice + 1 == grupos) {
        // Runs once, after the last group matchday. The first knockout phase is read only after
        // this call, and the user's team went through if one of its ties names it.
        fechar_fase_de_grupos(m.torneio, {});
        if (m.sua) {
            bool passou = false;
            if (!m.torneio.eliminatorias.empty()) {
                for (const JogoCopa& t : m.torneio.eliminatorias.front().jogos)
                    passou = passou || t.mandante == *m.sua || t.visitante == *m.sua;
            }
            dia.mensagens.push_back(passou ? "Sua seleção passou da fase de grupos."
                                           : "Sua seleção está eliminada na fase de grupos.");
        }
    }
    // From here the tournament stands at the next stage, which also gives the next call a new
    // seed.
    ++m.data;
    dia.terminou = m.data >= etapas_do_mundial(m);
    // The champion is announced only if a last phase with a tie exists and that tie has a winner;
    // the stage can end the tournament without one.
    if (dia.terminou && !m.torneio.eliminatorias.empty() && !m.torneio.eliminatorias.back().jogos.empty()) {
        const JogoCopa& final = m.torneio.eliminatorias.back().jogos.front();
        if (const auto w = vencedor_do_jogo(final)) {
            const uint64_t vice = *w == final.mandante ? final.visitante : final.mandante;
            dia.campeao = m.selecoes[*w].time.nome;
            dia.mensagens.push_back(*dia.campeao + " é campeão do mundo de " + std::to_string(m.temporada) + ", contra " +
                                    m.selecoes[vice].time.nome + ".");
        }
    }
    return dia;
}

std::variant<MundialDiaView, Recusa> mundial_avancar(Career& career, const EncerrarTemporada& encerrar) {
    if (!career.mundial || !mundial_jogavel(*career.mundial)) return Recusa{"não há Copa do Mundo em andamento"};
    MundialDiaView dia = dia_do_mundial(*career.mundial, semente_do_dia_do_mundial(career));
    // Saved before the close, which may change the career. The day's view owns its texts, so it
    // stays usable afterwards, and the close's own messages join the answer but are not added to
    // the history here.
    career.historico.insert(career.historico.end(), dia.mensagens.begin(), dia.mensagens.end());
    if (dia.terminou)
        for (std::string& texto : encerrar(career)) dia.mensagens.push_back(std::move(texto));
    return dia;
}

// The seed is worked out anew on each pass because the stage has moved on. A World Cup of another
// season is left alone, and the messages are returned without being put in the history.
std::vector<std::string> jogar_o_resto_do_mundial(Career& career) {
    std::vector<std::string> mensagens;
    while (career.mundial && career.mundial->temporada == career.temporada && mundial_jogavel(*career.mundial)) {
        MundialDiaView dia = dia_do_mundial(*career.mundial, semente_do_dia_do_mundial(career));
        for (std::string& texto : dia.mensagens) mensagens.push_back(std::move(texto));
    }
    return mensagens;
}
