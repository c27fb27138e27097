/*
 * Moves the career's competitions on once a day's scores are in their fixtures, then turns the
 * calendar. A weekend can touch the access play-offs of a league and raises the round; a midweek
 * day settles cups, continental stages and state championships, leaving the round as it is. For a
 * continental stage the matches are first copied into Confronto rows, which feed prizes, view rows
 * and news, and then the bracket moves. Scores must already be written, since winners and tables
 * are read from the fixtures.
 */
#include "career/dia/progresso.h"

#include <algorithm>

#include "career/club/financas.h"
#include "career/competitions/continental.h"
#include "career/competitions/copa.h"
#include "career/competitions/estadual.h"
#include "career/competitions/liga.h"
#include "career/competitions/torneio.h"
#include "career/dia/dia.h"
#include "career/world/continentais.h"

namespace {

std::string siglas(const Career& career, const std::vector<uint64_t>& clubes) {
    std::string s;
    for (uint64_t c : clubes) {
        if (!s.empty()) s += ", ";
        s += career.clubes[c].sigla;
    }
    return s;
}

// Two cases by round number. After the league's last round (r = 13 when there are 14 rounds) the
// bracket is seeded from the finished table; otherwise the phase dated to round r, if there is
// one, is closed. Other rounds change nothing.
void acesso_da_liga(Career& career, Liga& liga, uint64_t r, std::vector<std::string>& noticias) {
    if (r + 1 == liga.rodadas.size()) {
        semear_mata_mata_do_acesso(liga);
        if (!liga.classificados.empty())
            noticias.push_back("Mata-mata do acesso da Série D: " + siglas(career, liga.classificados));
        return;
    }
    const auto fase = std::find_if(liga.mata_mata.begin(), liga.mata_mata.end(),
                                   [&](const FaseAcesso& f) { return f.rodada == r; });
    if (fase == liga.mata_mata.end()) return;
    const uint64_t i = static_cast<uint64_t>(fase - liga.mata_mata.begin());
    // Winners are copied out before avancar_mata_mata_do_acesso, because fase points into the very
    // bracket that call is given to change. A match with no winner yet adds nobody.
    std::vector<uint64_t> vencedores;
    for (const JogoCopa& j : fase->jogos)
        if (auto w = vencedor_do_jogo(j)) vencedores.push_back(*w);
    const bool final = i + 1 == liga.mata_mata.size();
    const bool primeiro_jogado = !fase->jogos.empty() && fase->jogos.front().placar;
    avancar_mata_mata_do_acesso(liga, i);
    if (final) {
        // The front winner is the champion only if the first match has a score; an unplayed final
        // passes without news.
        if (primeiro_jogado) noticias.push_back(career.clubes[vencedores.front()].nome + " é o campeão da Série D");
        return;
    }
    // Promotion is earned by reaching the final, not by winning it. With three phases, winners of
    // phase 0 advance, winners of phase 1 are told they go up, and phase 2 has already returned
    // above as the final.
    const char* fim = i + 2 == liga.mata_mata.size() ? " está na final do acesso e sobe para a Série C"
                                                     : " avança no mata-mata do acesso";
    for (uint64_t w : vencedores) noticias.push_back(career.clubes[w].nome + fim);
}

// A competition's row of the continental table; a code outside it pays in full and has
// nothing above it.
int64_t percentual_de(const std::string& codigo) {
    const CompeticaoContinental* c = competicao_continental(codigo);
    return c ? static_cast<int64_t>(c->percentual) : 100;
}

// The score from club u's side, its own goals first: a 1-2 away win for u reads "2 x 1". A missing
// score reads "0 x 0". Shoot-outs go through here too.
std::string texto_do_placar(uint64_t u, uint64_t mandante, const std::optional<Placar>& p) {
    const Placar v = p.value_or(Placar{0, 0});
    return u == mandante ? std::to_string(v.first) + " x " + std::to_string(v.second)
                         : std::to_string(v.second) + " x " + std::to_string(v.first);
}

// A row of the day's stage by club index, before it becomes a view row.
struct Confronto {
    uint64_t mandante = 0;
    uint64_t visitante = 0;
    std::optional<Placar> placar;
    std::optional<Placar> penaltis;
    std::optional<uint64_t> vencedor;
};

// Turns club indices into the names and codes the page shows. The last field marks a match of the
// user's club, and the winner stays empty when the row has none, as in the group stage.
JogoContinental linha_continental(const Career& career, const Torneio& t, const std::string& fase, const Confronto& c) {
    const Clube& m = career.clubes[c.mandante];
    const Clube& v = career.clubes[c.visitante];
    JogoContinental j{t.nome,  fase,       m.nome,       v.nome, m.sigla, v.sigla, c.placar, c.penaltis, std::nullopt,
                      c.mandante == career.clube || c.visitante == career.clube};
    if (c.vencedor) j.vencedor = career.clubes[*c.vencedor].sigla;
    return j;
}

// Ends the group stage of tournament x and fills its knockout bracket, along with the third-placed
// clubs that drop in from the competition above when the rules name one. Those clubs are read from
// the other tournament's groups as they stand now; if it is not in the career the list stays
// empty.
void fechar_grupos(Career& career, uint64_t x, std::vector<std::string>& noticias) {
    Torneio& t = career.continentais[x];
    const CompeticaoContinental* regras = competicao_continental(t.codigo);
    std::vector<uint64_t> de_cima;
    std::string nome_de_cima = "competição de cima";
    if (regras && regras->de_cima) {
        if (const CompeticaoContinental* cima = competicao_continental(*regras->de_cima)) nome_de_cima = cima->nome;
        const auto it = std::find_if(career.continentais.begin(), career.continentais.end(),
                                     [&](const Torneio& o) { return o.codigo == *regras->de_cima; });
        if (it != career.continentais.end()) de_cima = terceiros_colocados(*it);
    }
    // The bracket was laid out for de_fora outside clubs. When a different number arrives, it has
    // to be rebuilt for that number before the closing call places clubs in it.
    if (de_cima.size() != t.de_fora) recriar_eliminatorias(t, de_cima.size());
    fechar_fase_de_grupos(t, de_cima);
    const uint64_t u = career.clube;
    for (uint64_t c : de_cima) {
        if (c == u)
            noticias.push_back(t.nome + ": seu clube caiu da fase de grupos da " + nome_de_cima +
                               " e entra no mata-mata daqui.");
    }
    const bool nos_grupos = std::any_of(t.grupos.begin(), t.grupos.end(), [&](const Grupo& g) {
        return std::find(g.tabela.clubes.begin(), g.tabela.clubes.end(), u) != g.tabela.clubes.end();
    });
    // The verdict below is for a user's club that belongs to this tournament; with no outside
    // places, it must also be found in one of the groups.
    if (!tem_clube(t, u) || !(nos_grupos || t.de_fora > 0)) return;
    // Getting through is judged by the new bracket itself: the club went on if it appears in a
    // match of the first knockout phase, so this has to come after the groups are closed.
    const bool passou = !t.eliminatorias.empty() &&
                        std::any_of(t.eliminatorias.front().jogos.begin(), t.eliminatorias.front().jogos.end(),
                                    [&](const JogoCopa& j) { return j.mandante == u || j.visitante == u; });
    noticias.push_back(t.nome + ": " +
                       (passou ? "seu clube passou da fase de grupos." : "seu clube está eliminado na fase de grupos."));
}

// Settles the stage that tournament x plays in round r, or does nothing when it has none. Prizes,
// view rows and news are made from the matches as played; only then does the bracket advance, the
// group stage close or the champion get crowned.
void continental_do_dia(Career& career, uint64_t x, uint64_t r, std::vector<JogoContinental>& linhas,
                        std::vector<std::string>& noticias) {
    const Torneio& t = career.continentais[x];
    const auto etapa = etapa_do_torneio(t, r);
    if (!etapa) return;
    const int64_t percentual = percentual_de(t.codigo);
    const uint64_t fases = t.eliminatorias.size();
    const bool final = etapa->eliminatoria && etapa->indice + 1 == fases;
    std::string rotulo;
    int64_t premio = 0;
    std::vector<Confronto> confrontos;
    if (!etapa->eliminatoria) {
        rotulo = std::to_string(etapa->indice + 1) + "ª rodada da fase de grupos";
        // Multiplying before dividing keeps the integer share exact: at 50 percent a group match
        // pays 400,000 to each club, whatever the result.
        premio = 800'000 * percentual / 100;
        for (const Grupo& g : t.grupos) {
            if (etapa->indice >= g.tabela.rodadas.size()) continue;
            for (const Partida& p : g.tabela.rodadas[etapa->indice])
                confrontos.push_back({p.mandante, p.visitante, p.placar, std::nullopt, std::nullopt});
        }
    } else {
        const Fase& fase = t.eliminatorias[etapa->indice];
        rotulo = fase.nome;
        // Distance from the final, which indexes the prize table. With five phases, index 4 is the
        // final (d = 0) and index 0 gives d = 4, past the four prizes used here, so that phase
        // pays nothing.
        const uint64_t d = fases - 1 - etapa->indice;
        premio = d < 4 ? PREMIOS_CONTINENTAIS[d] * percentual / 100 : 0;
        for (const JogoCopa& j : fase.jogos)
            confrontos.push_back({j.mandante, j.visitante, j.placar, j.penaltis, vencedor_do_jogo(j)});
    }
    for (const Confronto& c : confrontos) {
        // Both clubs are paid for playing the stage. The final is left out because its two amounts
        // depend on who wins and are paid further down.
        if (premio > 0 && !final) {
            receber_premio(career.clubes[c.mandante], premio);
            receber_premio(career.clubes[c.visitante], premio);
        }
        linhas.push_back(linha_continental(career, t, rotulo, c));
    }

    const uint64_t u = career.clube;
    for (const Confronto& c : confrontos) {
        if (c.mandante != u && c.visitante != u) continue;
        const uint64_t outro = c.mandante == u ? c.visitante : c.mandante;
        std::string linha = t.nome + " — " + rotulo + ": " + texto_do_placar(u, c.mandante, c.placar) + " contra o " +
                            career.clubes[outro].nome;
        if (c.penaltis) linha += " (" + texto_do_placar(u, c.mandante, c.penaltis) + " nos pênaltis)";
        linha += ".";
        // Group rows carry no winner, so their news line ends after the score; a knockout row adds
        // the verdict.
        if (c.vencedor) linha += *c.vencedor == u ? (final ? " É CAMPEÃO!" : " Classificado.") : " Eliminado.";
        noticias.push_back(std::move(linha));
        break;
    }

    if (final) {
        const JogoCopa* j = t.eliminatorias.back().jogos.empty() ? nullptr : &t.eliminatorias.back().jogos.front();
        // A final with no match or no score pays and crowns nobody. Past this point the winner is
        // dereferenced unchecked, so a scored knockout match must have one, by its shoot-out if
        // level.
        if (!j || !j->placar) return;
        const uint64_t w = *vencedor_do_jogo(*j);
        const uint64_t l = w == j->mandante ? j->visitante : j->mandante;
        receber_premio(career.clubes[w], 25'000'000 * percentual / 100);
        receber_premio(career.clubes[l], 10'000'000 * percentual / 100);
        coroar_campeao(career, w, t.nome, true, noticias);
    } else if (etapa->eliminatoria) {
        avancar_eliminatoria(career.continentais[x], etapa->indice);
    } else if (etapa->indice + 1 == t.grupos.front().tabela.rodadas.size()) {
        fechar_grupos(career, x, noticias);
    }
}

void estaduais_do_dia(Career& career, uint64_t r, std::vector<std::string>& noticias) {
    const auto k = rodada_do_estadual(r);
    if (!k) return;
    for (const Estadual& e : career.estaduais) {
        // Only a championship whose last round is today's goes on: with k = 10, one of 11 rounds.
        // This keeps the prizes and title from being given in an earlier round.
        if (e.tabela.rodadas.size() != *k + 1) continue;
        const bool completo = std::all_of(e.tabela.rodadas.begin(), e.tabela.rodadas.end(), [](const auto& rodada) {
            return std::all_of(rodada.begin(), rodada.end(), [](const Partida& p) { return p.placar.has_value(); });
        });
        // A single match without a score holds back the prizes and the title, as the table would
        // not be final.
        if (!completo) continue;
        const std::vector<LinhaDaClassificacao> tabela = calcular_classificacao(e.tabela);
        if (tabela.size() < 2) continue;
        receber_premio(career.clubes[tabela[0].clube], 1'200'000);
        receber_premio(career.clubes[tabela[1].clube], 400'000);
        const bool do_seu_pais = career.clube < career.clubes.size() && e.pais == career.clubes[career.clube].pais;
        coroar_campeao(career, tabela[0].clube, e.nome, do_seu_pais, noticias);
    }
}

}  // namespace

// The midweek day comes first in a round and the weekend second, so only the weekend raises
// rodada. The caller passes dia and r as they were at the start, because both career fields change
// here.
ProgressoDoDia avancar_competicoes(Career& career, Etapa dia, uint64_t r, std::vector<std::string>& noticias) {
    ProgressoDoDia p;
    if (dia == Etapa::FimDeSemana) {
        for (Liga& liga : career.ligas)
            if (!liga.mata_mata.empty()) acesso_da_liga(career, liga, r, noticias);
        career.rodada += 1;
        career.etapa = Etapa::MeioDeSemana;
        return p;
    }
    const std::string* pais = career.clube < career.clubes.size() ? &career.clubes[career.clube].pais : nullptr;
    for (uint64_t c = 0; c < career.copas.size(); ++c) {
        std::vector<JogoMataMata> linhas = resultados_da_copa(career, c, r, noticias);
        // Each cup is moved on, but just the rows for the user's country are kept. If the user's
        // club index is out of range there is no country, and the cup list stays empty.
        if (pais && career.copas[c].pais == *pais) p.copa = std::move(linhas);
    }
    for (uint64_t x = 0; x < career.continentais.size(); ++x) continental_do_dia(career, x, r, p.continental, noticias);
    estaduais_do_dia(career, r, noticias);
    career.etapa = Etapa::FimDeSemana;
    return p;
}
