/*
 * Builds the page's view of the World Cup and lets the user swap players in his eleven. mundial
 * reads the stored tournament and hands its helpers one Contexto, which turns team indices into
 * names and knows which team is the user's. Tables, top scorers and the status sentence are worked
 * out afresh on each call, not stored. mundial_trocar is the only function here that changes the
 * career, and it changes nothing but the order or members of titulares.
 */
#include "career/national/vista_mundial.h"

#include <algorithm>

#include "career/club/escalacao.h"
#include "career/competitions/copa.h"
#include "career/competitions/liga.h"
#include "career/national/copa_do_mundo.h"

namespace {

constexpr size_t ARTILHEIROS_NA_VISTA = 20;

// Holds a reference to the tournament, so it must not outlive it. An index outside the team list
// gives empty texts instead of a read past the end.
struct Contexto {
    const Mundial& m;
    std::optional<uint64_t> sua;

    const Selecao* selecao(uint64_t i) const { return i < m.selecoes.size() ? &m.selecoes[i] : nullptr; }
    std::string nome(uint64_t i) const { return selecao(i) ? selecao(i)->time.nome : std::string(); }
    std::string sigla(uint64_t i) const { return selecao(i) ? selecao(i)->nacao : std::string(); }
    // An empty sua equals no index, so without a user's team nothing is marked as his.
    bool e_sua(uint64_t i) const { return sua == i; }
};

std::vector<LinhaTabela> tabela_do_grupo(const Contexto& c, const Liga& liga) {
    std::vector<LinhaTabela> linhas;
    uint64_t posicao = 0;
    for (const LinhaDaClassificacao& l : calcular_classificacao(liga)) {
        // The place is the row's rank in the computed order, so teams level on points still get
        // different numbers.
        linhas.push_back({++posicao, c.nome(l.clube), c.sigla(l.clube), l.pontos, l.jogos, l.vitorias, l.empates,
                          l.derrotas, l.gols_pro, l.gols_contra, l.saldo(), c.e_sua(l.clube)});
    }
    return linhas;
}

GrupoDaCopa grupo_da_vista(const Contexto& c, const Grupo& g) {
    GrupoDaCopa v;
    v.nome = g.nome;
    v.tabela = tabela_do_grupo(c, g.tabela);
    for (const auto& rodada : g.tabela.rodadas) {
        std::vector<JogoDaRodada> jogos;
        for (const Partida& p : rodada) {
            jogos.push_back({c.nome(p.mandante), c.nome(p.visitante), c.sigla(p.mandante), c.sigla(p.visitante),
                             p.placar, c.e_sua(p.mandante) || c.e_sua(p.visitante), std::nullopt});
        }
        v.rodadas.push_back(std::move(jogos));
    }
    // c.sua is tested first because an empty optional must not be dereferenced.
    v.seu = c.sua && std::find(g.tabela.clubes.begin(), g.tabela.clubes.end(), *c.sua) != g.tabela.clubes.end();
    return v;
}

JogoMataMata jogo_da_vista(const Contexto& c, const JogoCopa& j) {
    JogoMataMata v{c.nome(j.mandante), c.nome(j.visitante), c.sigla(j.mandante), c.sigla(j.visitante), j.placar,
                   j.penaltis, std::nullopt, c.e_sua(j.mandante) || c.e_sua(j.visitante)};
    // The winner is given by code, not by name, and stays empty while the game has none.
    if (const auto w = vencedor_do_jogo(j)) v.vencedor = c.sigla(*w);
    return v;
}

// The goals are those of the World Cup alone, because montar_time_da_selecao sets the copies'
// figures to zero.
std::vector<LinhaArtilharia> artilheiros(const Mundial& m) {
    std::vector<LinhaArtilharia> linhas;
    for (const Selecao& s : m.selecoes) {
        for (LinhaArtilharia& l : linhas_de_estatistica(s.time, UINT64_MAX)) {
            if (l.gols == 0) continue;
            // No row is marked as the user's, not even for players of his own national team.
            l.seu = false;
            linhas.push_back(std::move(l));
        }
    }
    // The rows of all teams must be sorted together before the cut to 20. With 3 goals each, the
    // player with more assists comes first, and then the name decides.
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaArtilharia& a, const LinhaArtilharia& b) {
        if (a.gols != b.gols) return a.gols > b.gols;
        if (a.assistencias != b.assistencias) return a.assistencias > b.assistencias;
        return a.nome < b.nome;
    });
    if (linhas.size() > ARTILHEIROS_NA_VISTA) linhas.resize(ARTILHEIROS_NA_VISTA);
    return linhas;
}

std::vector<Convocavel> convocados(const Career& career, const Selecao& s, uint32_t momento) {
    const Clube& t = s.time;
    const std::vector<uint64_t> onze = titulares_de(t, momento);
    std::vector<Convocavel> linhas;
    for (uint64_t i = 0; i < t.elenco.size(); ++i) {
        const Jogador& j = t.elenco[i];
        Convocavel l = convocavel_de(j, momento);
        // The club of origin is an index into today's club list; one outside it leaves the club
        // fields as convocavel_de set them.
        if (i < s.origem.size() && s.origem[i] < career.clubes.size()) {
            l.clube = career.clubes[s.origem[i]].nome;
            l.sigla = career.clubes[s.origem[i]].sigla;
        }
        l.convocado = true;
        l.titular = std::find(onze.begin(), onze.end(), i) != onze.end();
        l.jogos = j.jogos;
        l.gols = j.gols;
        // Ratings that sum to 21 over 3 games give 7.0; without a game the result is 0, which
        // avoids dividing by zero.
        l.nota = j.jogos > 0 ? j.nota_soma / static_cast<float>(j.jogos) : 0.0f;
        linhas.push_back(std::move(l));
    }
    return linhas;
}

// Requires c.sua to be set; seu_status calls it only after testing that.
std::string status_no_grupo(const Contexto& c) {
    for (const Grupo& g : c.m.torneio.grupos) {
        uint64_t lugar = 0;
        for (const LinhaDaClassificacao& l : calcular_classificacao(g.tabela)) {
            ++lugar;
            if (l.clube == *c.sua) return "Grupo " + g.nome + " — " + std::to_string(lugar) + "º lugar.";
        }
    }
    return "Sua seleção não se classificou para este Mundial.";
}

// The sentence follows from the latest knockout game that involves the user's team. Without such a
// game the group place is shown, also for a team that went out in the groups.
std::string seu_status(const Career& career, const Contexto& c) {
    if (!c.sua) {
        return career.minha_selecao ? "Sua seleção não se classificou para este Mundial."
                                    : "Você não dirige seleção nenhuma.";
    }
    const auto& fases = c.m.torneio.eliminatorias;
    const JogoCopa* ultimo = nullptr;
    uint64_t fase = 0;
    for (uint64_t f = 0; f < fases.size(); ++f) {
        for (const JogoCopa& j : fases[f].jogos) {
            if (j.mandante == *c.sua || j.visitante == *c.sua) {
                // Later phases overwrite earlier ones, so the scan ends with the last phase the
                // team reached.
                ultimo = &j;
                fase = f;
            }
        }
    }
    if (!ultimo) return status_no_grupo(c);
    // The final is the last phase in the list, whether or not it has games yet: with 4 phases it
    // is index 3.
    const bool final = fase + 1 == fases.size();
    // A game without a score keeps the team alive. Once there is a score, only being the winner
    // does, and a game with no winner compares unequal.
    const bool vivo = !ultimo->placar || vencedor_do_jogo(*ultimo) == *c.sua;
    if (!vivo) return final ? "Vice-campeão do mundo." : "Eliminado nas " + fases[fase].nome + ".";
    if (!final) return "Vivo — disputa as " + fases[fase].nome + ".";
    // Only a team still alive in the final gets here, so a score means that it won.
    return ultimo->placar ? "CAMPEÃO DO MUNDO!" : "Você disputa a final da Copa do Mundo.";
}

}  // namespace

std::optional<MundialView> mundial(const Career& career) {
    if (!career.mundial) return std::nullopt;
    const Mundial& m = *career.mundial;
    std::optional<uint64_t> sua;
    // A saved index outside the team list is treated as no team, which guards every use of sua
    // below.
    if (m.sua && *m.sua < m.selecoes.size()) sua = m.sua;
    const Contexto c{m, sua};

    MundialView v;
    v.nome = m.torneio.nome;
    v.temporada = m.temporada;
    for (const Grupo& g : m.torneio.grupos) v.grupos.push_back(grupo_da_vista(c, g));
    for (const Fase& f : m.torneio.eliminatorias) {
        // The flag turns true once the phase has games; until then it is listed by name with no
        // games.
        FaseDoMundial fase{f.nome, !f.jogos.empty(), {}};
        for (const JogoCopa& j : f.jogos) fase.jogos.push_back(jogo_da_vista(c, j));
        v.fases.push_back(std::move(fase));
    }
    v.artilheiros = artilheiros(m);
    // The squad is shown for the coming stage counted from 1, so before the first stage the moment
    // is 1.
    if (sua) v.convocados = convocados(career, m.selecoes[*sua], static_cast<uint32_t>(m.data + 1));
    v.seu_status = seu_status(career, c);
    v.em_andamento = mundial_em_andamento(m);
    if (v.em_andamento) v.proxima_fase = nome_da_etapa_do_mundial(m, m.data);
    if (sua) v.sua = c.nome(*sua);
    const auto& fases = m.torneio.eliminatorias;
    // The champion comes from the first game of the last phase and stays empty until that game has
    // a winner.
    if (!fases.empty() && !fases.back().jogos.empty()) {
        if (const auto w = vencedor_do_jogo(fases.back().jogos.front())) v.campeao = c.nome(*w);
    }
    return v;
}

// The caller names players by id, but titulares holds squad positions, so both ids are translated
// first. Each refusal comes before any change, and an empty optional means that the swap was made.
std::optional<Recusa> mundial_trocar(Career& career, uint64_t a, uint64_t b) {
    if (!career.mundial) return Recusa{"não há Copa do Mundo"};
    Mundial& m = *career.mundial;
    if (!m.sua || *m.sua >= m.selecoes.size()) return Recusa{"sua seleção não está neste Mundial"};
    Clube& t = m.selecoes[*m.sua].time;
    auto lugar = [&](uint64_t id) -> std::optional<uint64_t> {
        for (uint64_t i = 0; i < t.elenco.size(); ++i)
            if (t.elenco[i].id == id) return i;
        return std::nullopt;
    };
    const auto pa = lugar(a);
    const auto pb = lugar(b);
    if (!pa || !pb) return Recusa{"jogador fora da convocação"};
    auto& onze = t.titulares;
    const auto va = std::find(onze.begin(), onze.end(), *pa);
    const auto vb = std::find(onze.begin(), onze.end(), *pb);
    if (onze.empty() || (va == onze.end() && vb == onze.end())) return Recusa{"nenhum dos dois está no time"};
    // Two starters trade slots. Otherwise the one from outside takes over the starter's slot: if
    // slot 2 holds position 4 and the other player is at 15, slot 2 becomes 15. The eleven keeps
    // its size either way.
    if (va != onze.end() && vb != onze.end()) std::iter_swap(va, vb);
    else if (vb != onze.end()) *vb = *pa;
    else *va = *pb;
    return std::nullopt;
}
