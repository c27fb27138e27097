/*
 * Turns the leagues and knockout ties of a career into display rows, replacing club indices with
 * names and siglas. The variants without a country take it from the user's club and delegate to
 * those that name one. A league that is not found gives an empty list.
 */
#include "career/competitions/tabela.h"

#include "career/competitions/liga.h"
#include "career/core/lib.h"

namespace {
// The first match wins. The pointer refers into career.ligas, so it must not outlive a change to
// that vector.
const Liga* liga_de(const Career& career, const std::string& pais, uint8_t divisao) {
    for (const Liga& l : career.ligas) {
        if (l.pais == pais && l.divisao == divisao) return &l;
    }
    return nullptr;
}
}  // namespace

// Both club indices must be valid, since they are used without a range check.
JogoMataMata jogo_mata_mata(const Career& career, const JogoCopa& jogo) {
    const Clube& m = career.clubes[jogo.mandante];
    const Clube& v = career.clubes[jogo.visitante];
    JogoMataMata j;
    j.mandante = m.nome;
    j.visitante = v.nome;
    j.sigla_m = m.sigla;
    j.sigla_v = v.sigla;
    j.placar = jogo.placar;
    j.penaltis = jogo.penaltis;
    // The winner stays empty while the tie has none.
    if (auto w = vencedor_do_jogo(jogo)) j.vencedor = career.clubes[*w].sigla;
    j.seu_jogo = jogo.mandante == career.clube || jogo.visitante == career.clube;
    return j;
}

std::vector<LinhaTabela> linhas_da_tabela(const Career& career, const Liga& liga) {
    std::vector<LinhaTabela> linhas;
    const auto classificacao = calcular_classificacao(liga);
    for (uint64_t p = 0; p < classificacao.size(); ++p) {
        const auto& l = classificacao[p];
        const Clube& c = career.clubes[l.clube];
        // Values are matched to LinhaTabela by position, so reordering its fields means reordering
        // this list.
        linhas.push_back({p + 1, c.nome, c.sigla, l.pontos, l.jogos, l.vitorias, l.empates, l.derrotas,
                          l.gols_pro, l.gols_contra, l.saldo(), l.clube == career.clube});
    }
    return linhas;
}

std::vector<LinhaTabela> tabela_de(const Career& career, const std::string& pais, uint8_t divisao) {
    const Liga* liga = liga_de(career, pais, divisao);
    return liga ? linhas_da_tabela(career, *liga) : std::vector<LinhaTabela>{};
}

std::vector<LinhaTabela> tabela(const Career& career, std::optional<uint8_t> divisao) {
    // A club index outside the list gives no rows, and the lookup below relies on that.
    if (career.clube >= career.clubes.size()) return {};
    const Clube& c = career.clubes[career.clube];
    // Only the level can be overridden; the country is still that of the user's club.
    return tabela_de(career, c.pais, divisao.value_or(c.divisao));
}

std::vector<FaseDoMataMata> mata_mata_de(const Career& career, const std::string& pais, uint8_t divisao) {
    std::vector<FaseDoMataMata> fases;
    const Liga* liga = liga_de(career, pais, divisao);
    if (!liga) return fases;
    for (const FaseAcesso& f : liga->mata_mata) {
        // Rounds are stored from 0, so a stored 4 is shown as 5.
        FaseDoMataMata fase{f.nome, f.rodada + 1, {}};
        for (const JogoCopa& j : f.jogos) fase.jogos.push_back(jogo_mata_mata(career, j));
        fases.push_back(std::move(fase));
    }
    return fases;
}

std::vector<FaseDoMataMata> mata_mata(const Career& career, std::optional<uint8_t> divisao) {
    if (career.clube >= career.clubes.size()) return {};
    const Clube& c = career.clubes[career.clube];
    return mata_mata_de(career, c.pais, divisao.value_or(c.divisao));
}
