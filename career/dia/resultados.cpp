/*
 * Applies a day's simulated results to the career. For each match the score goes into the fixture
 * its origin names, with a shoot-out for a level knockout tie; then one generator, seeded per
 * match, serves the home side and after it the away side. Goals and cards are tallied per slot of
 * the eleven, and those tallies feed the ratings, from which the best player is picked. It must
 * run before the calendar moves, since league fixtures and bans are worked out from the current
 * round and day.
 */
#include "career/dia/resultados.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <variant>

#include "career/club/treino.h"
#include "career/competitions/nota.h"
#include "career/competitions/penaltis.h"
#include "career/core/invariante.h"
#include "career/core/numeros.h"

namespace {

// The first slot at which the target, less the weights in slot order, is zero or below;
// the last slot when rounding leaves something over.
uint64_t slot_por_peso(const std::vector<float>& pesos, float alvo) {
    // With weights 1, 2, 1 and target 2.5, slot 0 leaves 1.5 and slot 1 leaves -0.5, so slot 1 is
    // drawn: a slot's share of the range is its weight.
    for (uint64_t i = 0; i < pesos.size(); ++i) {
        alvo -= pesos[i];
        if (alvo <= 0.0f) return i;
    }
    return pesos.empty() ? 0 : pesos.size() - 1;
}

float soma(const std::vector<float>& pesos) {
    float s = 0.0f;
    for (float p : pesos) s += p;
    return s;
}

// How much a position multiplies the scoring weight: at equal finishing, a forward is ten times as
// likely as a defender to be given the goal.
float fator_de_gol(Posicao p) {
    switch (p) {
        case Posicao::Goleiro: return 0.01f;
        case Posicao::Defensor: return 0.5f;
        case Posicao::Meia: return 2.0f;
        case Posicao::Atacante: return 5.0f;
    }
    return 0.0f;
}

float fator_de_assistencia(Posicao p) {
    switch (p) {
        case Posicao::Goleiro: return 0.05f;
        case Posicao::Defensor: return 1.0f;
        case Posicao::Meia: return 4.0f;
        case Posicao::Atacante: return 2.5f;
    }
    return 0.0f;
}

// Draws the slot, not the squad index, of a goal's scorer. A forward with fin 80 weighs (0.8 +
// 0.5) × 5 = 6.5 and a defender with fin 40 weighs 0.9 × 0.5 = 0.45; the half added keeps a player
// with zero skill in the draw. Takes one number from the generator.
uint64_t slot_do_artilheiro(Gerador& g, const std::vector<uint64_t>& onze, const std::vector<Jogador>& elenco) {
    std::vector<float> pesos;
    pesos.reserve(onze.size());
    for (uint64_t i : onze) {
        const Jogador& j = elenco[i];
        pesos.push_back((j.atributos.fin / 100.0f + 0.5f) * fator_de_gol(j.posicao));
    }
    const float u = g.uniforme();
    return slot_por_peso(pesos, soma(pesos) * u);
}

// Draws the assistant's slot, or none. The scorer is given as a squad index, because it is
// compared with the entries of onze. A midfielder with pas 70 and vis 80 weighs (150 / 200 + 0.5)
// × 4 = 5.
std::optional<uint64_t> slot_da_assistencia(Gerador& g, const std::vector<uint64_t>& onze,
                                            const std::vector<Jogador>& elenco, uint64_t artilheiro) {
    // A first number below 0.28 leaves the goal without an assist and takes no second one, so the
    // count of draws varies from goal to goal.
    if (g.uniforme() < 0.28f) return std::nullopt;
    std::vector<float> pesos;
    pesos.reserve(onze.size());
    for (uint64_t i : onze) {
        const Jogador& j = elenco[i];
        // Weight zero takes the scorer out of the share while keeping the slots aligned with the
        // eleven.
        pesos.push_back(i == artilheiro ? 0.0f
                                        : ((j.atributos.pas + j.atributos.vis) / 200.0f + 0.5f) *
                                              fator_de_assistencia(j.posicao));
    }
    const float total = soma(pesos);
    // With nobody else to choose from, as in an eleven of one, the weights add up to zero and the
    // goal has no assistant.
    if (!(total > 0.0f)) return std::nullopt;
    const float u = g.uniforme();
    return slot_por_peso(pesos, total * u);
}

// The fixture that receives a score: a round-robin match or a knockout tie with its
// shoot-out's salt. Neither when a tournament, cup or championship is missing.
struct Destino {
    Partida* partida = nullptr;
    JogoCopa* jogo = nullptr;
    uint64_t sal = 0;
};

// Pointer to element i, or null when the index is past the end, so that the lookups below can be
// chained without an out-of-range access.
template <class V>
auto* item(V& v, uint64_t i) {
    return i < v.size() ? &v[i] : nullptr;
}

// Finds the fixture by the kind of origin. The pointers lead into the career's own lists, so they
// hold only while those lists are not resized. A league or access match that cannot be found
// breaks an invariant; a cup or state championship that is gone altogether is passed over, but a
// missing match inside an existing one is not.
Destino destino_de(Career& c, const OrigemDoJogo& origem) {
    Destino d;
    std::visit(
        [&](const auto& o) {
            using T = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<T, origem::Liga>) {
                Liga* liga = item(c.ligas, o.liga);
                // The league origin carries no round of its own: the career's current one is used,
                // so the score has to be written before rodada moves on.
                auto* rodada = liga ? item(liga->rodadas, c.rodada) : nullptr;
                d.partida = rodada ? item(*rodada, o.jogo) : nullptr;
                if (!d.partida) invariante_quebrada("jogo de liga inexistente");
            } else if constexpr (std::is_same_v<T, origem::Acesso>) {
                Liga* liga = item(c.ligas, o.liga);
                FaseAcesso* fase = liga ? item(liga->mata_mata, o.fase) : nullptr;
                d.jogo = fase ? item(fase->jogos, o.jogo) : nullptr;
                d.sal = SAL_PENALTIS_ACESSO;
                if (!d.jogo) invariante_quebrada("jogo do acesso inexistente");
            } else if constexpr (std::is_same_v<T, origem::Copa>) {
                Copa* copa = item(c.copas, o.copa);
                if (!copa) return;
                copa::Fase* fase = item(copa->fases, o.fase);
                d.jogo = fase ? item(fase->jogos, o.jogo) : nullptr;
                d.sal = SAL_PENALTIS_COPA;
                if (!d.jogo) invariante_quebrada("jogo de copa inexistente");
            } else if constexpr (std::is_same_v<T, origem::Estadual>) {
                Estadual* e = item(c.estaduais, o.estadual);
                if (!e) return;
                auto* rodada = item(e->tabela.rodadas, o.rodada);
                d.partida = rodada ? item(*rodada, o.jogo) : nullptr;
                if (!d.partida) invariante_quebrada("jogo de estadual inexistente");
            } else if constexpr (std::is_same_v<T, origem::Grupo>) {
                Torneio* t = item(c.continentais, o.torneio);
                Grupo* g = t ? item(t->grupos, o.grupo) : nullptr;
                auto* rodada = g ? item(g->tabela.rodadas, o.rodada) : nullptr;
                d.partida = rodada ? item(*rodada, o.jogo) : nullptr;
            } else {
                // Continental fixtures, here and in the group branch above, end in a null
                // destination at whatever step is missing, and the score is then not stored.
                Torneio* t = item(c.continentais, o.torneio);
                Fase* fase = t ? item(t->eliminatorias, o.fase) : nullptr;
                d.jogo = fase ? item(fase->jogos, o.jogo) : nullptr;
                d.sal = SAL_PENALTIS_TORNEIO;
            }
        },
        origem);
    return d;
}

// The score into its fixture, and for a level knockout tie the shoot-out (a tie decided
// in normal time loses any shoot-out it held).
std::optional<Placar> marcar_placar(Career& c, const PartidaPreparada& p, const sim::MatchResult& r, uint32_t k) {
    const Destino d = destino_de(c, p.origem);
    const Placar placar = placar_do_resultado(r);
    if (d.partida) d.partida->placar = placar;
    if (!d.jogo) return std::nullopt;
    d.jogo->placar = placar;
    d.jogo->penaltis.reset();
    if (placar.first == placar.second) {
        // The shoot-out has its own generator, built from the match seed, the moment and the
        // competition's salt, so playing one does not shift the draws for scorers, cards or
        // injuries.
        Gerador g = gerador_dos_penaltis(p.semente, k, d.sal);
        const float casa = chance_de_penalti_do_clube(c.clubes, p.clube_mandante, p.clube_visitante, k);
        const float fora = chance_de_penalti_do_clube(c.clubes, p.clube_visitante, p.clube_mandante, k);
        d.jogo->penaltis = disputa_de_penaltis(g, casa, fora);
    }
    return d.jogo->penaltis;
}

// Keeps the newest maximo entries, oldest first. With a limit of 5, a list of 5 drops one and a
// longer saved list of 7 drops three, leaving 4 before the push. The limit must be at least 1, or
// the erase would run past the end.
template <class T>
void empurrar_limitado(std::vector<T>& lista, T valor, size_t maximo) {
    if (lista.size() >= maximo) lista.erase(lista.begin(), lista.begin() + static_cast<long>(lista.size() - maximo + 1));
    lista.push_back(valor);
}

std::string rodadas(uint64_t n) { return std::to_string(n) + (n == 1 ? " rodada" : " rodadas"); }

// One side of a match: its club, its eleven (squad indices, slot order) and its team
// number in the engine's events.
struct Lado {
    // The pointers in this struct are borrowed from the prepared match and its result, which must
    // outlive it. Team 0 is home and 1 is away, the numbers that goals and cards are matched
    // against.
    uint64_t clube = 0;
    const std::vector<uint64_t>* onze = nullptr;
    uint8_t time = 0;
    const sim::TeamStats* proprio = nullptr;
    const sim::TeamStats* oponente = nullptr;
};

struct DoDia {
    uint32_t momento = 0;      // K
    uint32_t inicio_da_pena = 0;  // the moment bans and injuries count from
};

// The side as the steps below see it: its club, squad and eleven, whether it plays at home,
// whether it is the player's club (whose news and form are kept) and its training load.
struct Equipe {
    // References into the career, so changes made through an Equipe are changes to the career
    // itself; the squad must not grow or shrink while one is in use.
    Clube& clube;
    std::vector<Jogador>& elenco;
    const std::vector<uint64_t>& onze;
    bool casa = false;
    bool seu = false;
    EfeitoDaCarga carga;
};

// What each slot of the eleven did in the match, for its rating.
struct FeitosDoOnze {
    // The four lists run parallel, one entry for each slot, and are indexed by slot, not by squad
    // index.
    explicit FeitosDoOnze(uint64_t n) : gols(n, 0), assistencias(n, 0), amarelos(n, 0), expulso(n, false) {}
    std::vector<uint32_t> gols, assistencias;
    std::vector<uint8_t> amarelos;
    std::vector<bool> expulso;
};

void conferir_o_onze(const std::vector<uint64_t>& onze, const std::vector<Jogador>& elenco) {
    // Done once before the other steps, which index the squad with these numbers unchecked.
    for (uint64_t i : onze)
        if (i >= elenco.size()) invariante_quebrada("titular fora do elenco");
}

// Each of the side's goals to a scorer and perhaps an assistant, drawn by position and skill.
void creditar_gols(const Equipe& eq, uint8_t time, const sim::MatchResult& r, Gerador& g, FeitosDoOnze& feitos,
                   PartidaAplicada& partida) {
    std::vector<Jogador>& elenco = eq.elenco;
    const std::vector<uint64_t>& onze = eq.onze;
    for (const sim::Goal& gol : r.goals) {
        if (gol.team != time) continue;
        // Each goal is drawn afresh from the whole eleven, so one player may score several, and
        // cards have no say in it.
        const uint64_t s = slot_do_artilheiro(g, onze, elenco);
        Jogador& autor = elenco[onze[s]];
        ++autor.gols;
        ++feitos.gols[s];
        // The scorer is handed over as a squad index, onze[s], while the answer is a slot and must
        // go through onze again to reach the squad.
        if (const auto a = slot_da_assistencia(g, onze, elenco, onze[s])) {
            ++elenco[onze[*a]].assistencias;
            ++feitos.assistencias[*a];
        }
        partida.artilheiros.push_back(autor.nome + " (" + eq.clube.sigla + ")");
        partida.lances.push_back({gol.minute, eq.casa, "gol", autor.nome});
    }
}

// Each of the side's cards to a player drawn from the eleven, with the bans they bring.
void aplicar_cartoes(const Equipe& eq, uint8_t time, const sim::MatchResult& r, Gerador& g, const DoDia& dia,
                     FeitosDoOnze& feitos, PartidaAplicada& partida, DiaAplicado& saida) {
    const uint64_t n = eq.onze.size();
    for (const sim::Card& cartao : r.cards) {
        if (cartao.team != time) continue;
        // Every slot of a full eleven is equally likely: 0.5 gives 5.5, slot 5. The remainder
        // keeps the slot in range for a shorter side. It also needs n above zero, which
        // aplicar_lado ensures by leaving early when the eleven is empty.
        const uint64_t s = trunca<uint64_t>(11.0f * g.uniforme()) % n;
        Jogador& j = eq.elenco[eq.onze[s]];
        // A new ban never shortens one already running.
        auto suspender = [&](uint32_t jogos) { j.suspenso_ate = std::max(j.suspenso_ate, dia.inicio_da_pena + jogos); };
        if (cartao.red) {
            feitos.expulso[s] = true;
            suspender(2);
            if (eq.seu) saida.noticias.push_back(j.nome + " foi expulso: fora das duas próximas.");
        } else {
            ++feitos.amarelos[s];
            // The count is held in one byte, and stopping at 255 keeps it from wrapping to zero.
            if (j.amarelos < 255) ++j.amarelos;
            // Yellows add up across matches. The third brings a one-match ban and starts the count
            // again; a red card leaves the count as it was.
            if (j.amarelos > 2) {
                j.amarelos = 0;
                suspender(1);
                if (eq.seu) saida.noticias.push_back(j.nome + " levou o terceiro amarelo: fora da próxima.");
            }
        }
        partida.lances.push_back({cartao.minute, eq.casa, cartao.red ? "vermelho" : "amarelo", j.nome});
    }
}

// Each starter's rating for the match, its count in his record, and the condition he lost playing.
void dar_notas_e_cansar_o_onze(const Equipe& eq, const Lado& lado, Gerador& g, const FeitosDoOnze& feitos,
                               PartidaAplicada& partida, DiaAplicado& saida) {
    std::vector<Jogador>& elenco = eq.elenco;
    const std::vector<uint64_t>& onze = eq.onze;
    const Clube& clube = eq.clube;
    const EfeitoDaCarga& carga = eq.carga;
    const uint64_t n = onze.size();
    // Worked out once, before the loop begins to wear the players down, so all the starters are
    // rated against the same strength.
    const float forca = forca_do_onze(elenco, onze);
    for (uint64_t s = 0; s < n; ++s) {
        Jogador& j = elenco[onze[s]];
        const float z = g.normal();
        // Both numbers are drawn at the top for every starter, so each takes the same two calls in
        // the same order whatever he did in the match.
        const float u_condicao = g.uniforme();
        const EntradaDaNota entrada{forca,
                                    feitos.gols[s],
                                    feitos.assistencias[s],
                                    j.habilidade_na_posicao(j.posicao),
                                    feitos.amarelos[s],
                                    j.posicao,
                                    feitos.expulso[s]};
        NotaDaPartida nota;
        nota.id = j.id;
        nota.nome = j.nome;
        nota.sigla = clube.sigla;
        nota.posicao = codigo_da_posicao(j.posicao);
        nota.casa = eq.casa;
        nota.nota = nota_da_partida(*lado.proprio, *lado.oponente, entrada, z);
        nota.gols = feitos.gols[s];
        nota.assistencias = feitos.assistencias[s];
        nota.amarelos = feitos.amarelos[s];
        nota.vermelho = feitos.expulso[s];
        nota.seu = eq.seu;
        ++j.jogos;
        // The sum grows along with jogos, so the season's average rating is nota_soma divided by
        // jogos.
        j.nota_soma += nota.nota;
        if (eq.seu) empurrar_limitado(j.ultimas_notas, nota.nota, 5);
        // A draw of 0.5 costs 8 + 4 = 12 points, and a training adjustment of 3 makes it 15. The
        // clamp means a match costs at least 1 point and at most 40 before the floor below is
        // applied.
        const int32_t perda =
            std::clamp(8 + trunca<int32_t>(8.0f * u_condicao) + carga.ajuste_da_perda, 1, 40);
        // The subtraction is done in signed 32 bits and held at zero before it goes back to a
        // byte, so a tired player cannot wrap round to a high value. The training load's floor
        // then has the last word: 20 left with a floor of 30 becomes 30.
        j.condicao = static_cast<uint8_t>(std::max<int32_t>(std::max<int32_t>(j.condicao - perda, 0), carga.piso));
        // The day's list takes a copy first, because the next line moves the rating away.
        saida.notas.push_back({clube.pais, clube.divisao, nota});
        partida.notas.push_back(std::move(nota));
    }
}

// Those who did not start recover condition; the player's club keeps everyone's record of starts.
void descansar_os_de_fora(const Equipe& eq) {
    std::vector<Jogador>& elenco = eq.elenco;
    const std::vector<uint64_t>& onze = eq.onze;
    for (uint64_t i = 0; i < elenco.size(); ++i) {
        const bool titular = std::find(onze.begin(), onze.end(), i) != onze.end();
        Jogador& j = elenco[i];
        // The sum is capped at 100 before it is narrowed to a byte. Whoever did not start
        // recovers, injured and banned players included.
        if (!titular) j.condicao = static_cast<uint8_t>(std::min<uint32_t>(j.condicao + eq.carga.recuperacao, 100u));
        // Starts and absences are both recorded, so the list reads as the last ten matches in
        // order.
        if (eq.seu) empurrar_limitado(j.ultimas_presencas, titular, 10);
    }
}

// Each starter may be injured, the more likely the more tired he ended the match.
void sortear_lesoes(const Equipe& eq, Gerador& g, const DoDia& dia, DiaAplicado& saida) {
    const uint64_t n = eq.onze.size();
    for (uint64_t s = 0; s < n; ++s) {
        Jogador& j = eq.elenco[eq.onze[s]];
        // Uses the condition left after the match, so the wear must already have been applied. At
        // condition 60 the chance is 0.4 × 0.02 + 0.006 = 1.4 percent, and at 100 it is 0.6
        // percent, both times the training load's factor.
        const float chance =
            ((1.0f - static_cast<float>(j.condicao) / 100.0f) * 0.02f + 0.006f) * eq.carga.fator_de_lesao;
        if (!(chance > g.uniforme())) continue;
        // A second number is drawn only for an injured player: 0.5 gives 3 + 1 = 4 rounds out. The
        // 1 added keeps an injury from lasting no time at all.
        const uint32_t rodadas_fora = trunca<uint32_t>(6.0f * g.uniforme()) + 1;
        j.lesionado_ate = dia.inicio_da_pena + rodadas_fora;
        if (eq.seu) saida.noticias.push_back(j.nome + " se lesionou: fora por " + rodadas(rodadas_fora) + ".");
    }
}

// The whole squad's morale follows the result.
void mover_a_moral(const Equipe& eq, const Lado& lado) {
    // Compares the goals in the match statistics, so a knockout tie settled on penalties counts as
    // a draw for both squads.
    const int32_t delta = lado.proprio->goals > lado.oponente->goals   ? 4
                          : lado.proprio->goals < lado.oponente->goals ? -4
                                                                       : 0;
    // A draw moves nobody, but the result is still held in 15..100: a saved morale may lie
    // outside it.
    for (Jogador& j : eq.elenco) j.moral = static_cast<uint8_t>(std::clamp<int32_t>(j.moral + delta, 15, 100));
}

// A played match on one side, step by step; the steps share one generator, so their order
// is the order of its draws.
void aplicar_lado(Career& career, const Lado& lado, const sim::MatchResult& r, Gerador& g, const DoDia& dia,
                  PartidaAplicada& partida, DiaAplicado& saida) {
    Clube& clube = career.clubes[lado.clube];
    conferir_o_onze(*lado.onze, clube.elenco);
    // A side with no eleven is left untouched and draws nothing. This also protects the later
    // steps, which pick from the eleven and would divide by its size.
    if (lado.onze->empty()) return;
    const Equipe eq{clube, clube.elenco, *lado.onze, lado.time == 0, lado.clube == career.clube,
                    efeito_da_carga_do_clube(career, lado.clube)};
    FeitosDoOnze feitos(lado.onze->size());
    creditar_gols(eq, lado.time, r, g, feitos, partida);
    aplicar_cartoes(eq, lado.time, r, g, dia, feitos, partida, saida);
    // Needs the tallies filled by the goals and cards steps, and must come before the injuries,
    // which depend on the condition it leaves.
    dar_notas_e_cansar_o_onze(eq, lado, g, feitos, partida, saida);
    descansar_os_de_fora(eq);
    sortear_lesoes(eq, g, dia, saida);
    mover_a_moral(eq, lado);
}

}  // namespace

// Each side's goals are capped at 255 to fit a byte; a plain cast would turn 256 into 0.
Placar placar_do_resultado(const sim::MatchResult& r) {
    return {static_cast<uint8_t>(std::min<uint32_t>(r.home_stats.goals, 255)),
            static_cast<uint8_t>(std::min<uint32_t>(r.away_stats.goals, 255))};
}

// The same draw as for a match goal, but answered as a squad index. The eleven must not be empty,
// since the slot is looked up in it directly.
uint64_t sortear_artilheiro(Gerador& gerador, const std::vector<uint64_t>& onze, const std::vector<Jogador>& elenco) {
    return onze[slot_do_artilheiro(gerador, onze, elenco)];
}

// Takes and returns squad indices, turning the drawn slot back through onze.
std::optional<uint64_t> sortear_assistencia(Gerador& gerador, const std::vector<uint64_t>& onze,
                                            const std::vector<Jogador>& elenco, uint64_t artilheiro) {
    if (auto s = slot_da_assistencia(gerador, onze, elenco, artilheiro)) return onze[*s];
    return std::nullopt;
}

// Stable, so events of the same minute keep the order they were added in: home goals, home cards,
// away goals, away cards.
void ordenar_lances(std::vector<Lance>& lances) {
    std::stable_sort(lances.begin(), lances.end(), [](const Lance& a, const Lance& b) { return a.minuto < b.minuto; });
}

// Ranks by rating, then goals, then assists, then the name that sorts first. Two players level on
// rating with 2 goals and 1 go to the one with 2, whatever their assists. An empty list has no
// best player.
std::optional<NotaDaPartida> melhor_da_partida(const std::vector<NotaDaPartida>& notas) {
    const NotaDaPartida* melhor = nullptr;
    for (const NotaDaPartida& n : notas) {
        if (!melhor) {
            melhor = &n;
            continue;
        }
        const auto c = comparar_notas(n.nota, melhor->nota);
        if (c != 0) {
            if (c > 0) melhor = &n;
            continue;
        }
        if (n.gols != melhor->gols) {
            if (n.gols > melhor->gols) melhor = &n;
            continue;
        }
        if (n.assistencias != melhor->assistencias) {
            if (n.assistencias > melhor->assistencias) melhor = &n;
            continue;
        }
        if (n.nome <= melhor->nome) melhor = &n;  // equal names: the later one
    }
    if (!melhor) return std::nullopt;
    return *melhor;
}

DiaAplicado aplicar_resultados(Career& career, const std::vector<PartidaPreparada>& jogos,
                               const std::vector<sim::MatchResult>& resultados) {
    DiaAplicado saida;
    const uint32_t k = career.momento();
    // A midweek match still has the weekend of the same round ahead, so bans and injuries count
    // from the current moment; after a weekend match they count from the next. A red card at
    // moment 305 gives 305 + 2 = 307 midweek and 308 at the weekend.
    const DoDia dia{k, career.etapa == Etapa::FimDeSemana ? k + 1 : k};
    // Result i belongs to match i, so the two lists must be in the same order; whatever the longer
    // one has left over is ignored.
    const uint64_t n = std::min(jogos.size(), resultados.size());
    for (uint64_t i = 0; i < n; ++i) {
        const PartidaPreparada& p = jogos[i];
        const sim::MatchResult& r = resultados[i];
        if (p.clube_mandante >= career.clubes.size() || p.clube_visitante >= career.clubes.size())
            invariante_quebrada("clube inexistente");
        PartidaAplicada partida;
        // The score and any shoot-out come before the sides are processed, so the penalty chances
        // are asked for while both squads are still free of this match's wear, injuries and change
        // of morale.
        partida.penaltis = marcar_placar(career, p, r, k);
        // The seed depends on the career, the moment and the home club, not on the match's place
        // in the list: moment 305 and home club 4 give 305 × 977 + 4 = 297,989. The generator is
        // shared by both sides, so the home side has to go first for the draws to repeat.
        Gerador g = Gerador::novo(semente_de(career.seed, static_cast<uint64_t>(k) * 977u + p.clube_mandante,
                                             SAL_DA_PARTIDA));
        aplicar_lado(career, {p.clube_mandante, &p.titulares_mandante, 0, &r.home_stats, &r.away_stats}, r, g, dia,
                     partida, saida);
        aplicar_lado(career, {p.clube_visitante, &p.titulares_visitante, 1, &r.away_stats, &r.home_stats}, r, g, dia,
                     partida, saida);
        partida.craque = melhor_da_partida(partida.notas);
        if (partida.craque) {
            // The rating tells which side the player was on, and he is then found by id in that
            // club's squad, since a rating holds no squad index.
            Clube& c = career.clubes[partida.craque->casa ? p.clube_mandante : p.clube_visitante];
            for (Jogador& j : c.elenco) {
                if (j.id == partida.craque->id) {
                    ++j.melhor_partida;
                    break;
                }
            }
        }
        // Done after both sides have added their events, which arrive grouped by side and kind and
        // not by minute.
        ordenar_lances(partida.lances);
        saida.partidas.push_back(std::move(partida));
    }
    return saida;
}
