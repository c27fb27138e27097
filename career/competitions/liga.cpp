/*
 * Builds a seeded double round robin, derives the table from the scores and runs an eight-club
 * play-off on top of it. montar_liga lays down fixtures without scores, and once scores are filled
 * in calcular_classificacao folds them into rows, starting from zero on each call.
 * semear_mata_mata_do_acesso copies the top eight into classificados, and
 * avancar_mata_mata_do_acesso reads that order to choose hosts, so seeding has to come first.
 * Clubs are handled as indices into the career's club list.
 */
#include "career/competitions/liga.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "career/competitions/reputacao.h"
#include "career/core/gerador.h"
#include "career/core/invariante.h"
#include "career/core/lib.h"
#include "career/core/numeros.h"

Liga montar_liga(const std::string& pais, uint8_t divisao, const std::vector<uint64_t>& clubes,
                 uint64_t semente, bool com_acesso) {
    const uint64_t n = clubes.size();
    if (n < 2 || n % 2 != 0) {
        // Every builder passes an even count; anything else is a broken invariant.
        invariante_quebrada("liga precisa de número par de clubes");
    }
    Liga liga;
    liga.pais = pais;
    liga.divisao = divisao;
    liga.clubes = clubes;

    // The shuffle works on a copy, so liga.clubes keeps the caller's order while the seed alone
    // decides the fixtures.
    std::vector<uint64_t> w = clubes;
    Gerador g = Gerador::novo(semente);
    for (uint64_t i = n - 1; i >= 1; --i) {
        const float u = g.uniforme();
        // The modulo keeps j within 0 to i even if the float product rounds up to i + 1, which
        // would otherwise index past the unshuffled part.
        const uint64_t j = trunca<uint64_t>(static_cast<float>(i + 1) * u) % (i + 1);
        std::swap(w[i], w[j]);
    }

    // The last shuffled club stays fixed while the other m = n - 1 rotate around it, so m rounds
    // cover each pairing once. Four clubs give m = 3 and six rounds over both halves.
    const uint64_t f = w[n - 1];
    const uint64_t m = n - 1;
    liga.rodadas.resize(2 * m);
    for (uint64_t k = 0; k < m; ++k) {
        auto& rodada = liga.rodadas[k];
        // The fixed club alternates venue by round; without this it would host the whole first
        // half.
        if (k % 2 == 0) rodada.push_back({f, w[k], std::nullopt});
        else rodada.push_back({w[k], f, std::nullopt});
        for (uint64_t i = 1; i < n / 2; ++i) {
            // Pairs the clubs standing i places either side of position k on the circle. With n =
            // 4 and k = 1, the fixed club meets w[1], and i = 1 pairs w[2] with w[0].
            const uint64_t a = w[(k + i) % m];
            // Adding m before subtracting i keeps the unsigned index from wrapping when i is
            // greater than k.
            const uint64_t b = w[(k + m - i) % m];
            if (i % 2 == 1) rodada.push_back({a, b, std::nullopt});
            else rodada.push_back({b, a, std::nullopt});
        }
    }
    // The second half repeats the first in the same order with venues swapped, so round m + k is
    // the return of round k and each pair meets once at each ground.
    for (uint64_t k = 0; k < m; ++k) {
        for (const Partida& p : liga.rodadas[k]) {
            liga.rodadas[m + k].push_back({p.visitante, p.mandante, std::nullopt});
        }
    }
    // The phases are numbered on from the last league round: 20 clubs have rounds 0 to 37, so the
    // play-off takes 38, 39 and 40. Their ties stay empty until the table seeds them.
    if (com_acesso) {
        liga.mata_mata = {
            {"Quartas do acesso", 2 * m, {}},
            {"Semifinais do acesso", 2 * m + 1, {}},
            {"Final do acesso", 2 * m + 2, {}},
        };
    }
    return liga;
}

std::vector<LinhaDaClassificacao> calcular_classificacao(const Liga& liga) {
    std::map<uint64_t, LinhaDaClassificacao> linhas;
    // Each club gets its row up front, so one that has not played yet still appears in the table
    // with zeros.
    for (uint64_t c : liga.clubes) linhas[c].clube = c;
    // Called twice per match with the score reversed the second time, so one branch covers both
    // sides.
    auto soma = [](LinhaDaClassificacao& l, uint8_t feitos, uint8_t sofridos) {
        l.jogos += 1;
        l.gols_pro += feitos;
        l.gols_contra += sofridos;
        if (feitos > sofridos) {
            l.vitorias += 1;
            l.pontos += 3;
        } else if (feitos == sofridos) {
            l.empates += 1;
            l.pontos += 1;
        } else {
            l.derrotas += 1;
        }
    };
    for (const auto& rodada : liga.rodadas) {
        for (const Partida& p : rodada) {
            if (!p.placar) continue;
            // A fixture naming a club outside the league (only a damaged save) is skipped.
            auto casa = linhas.find(p.mandante);
            auto fora = linhas.find(p.visitante);
            if (casa == linhas.end() || fora == linhas.end()) continue;
            soma(casa->second, p.placar->first, p.placar->second);
            soma(fora->second, p.placar->second, p.placar->first);
        }
    }
    std::vector<LinhaDaClassificacao> tabela;
    tabela.reserve(linhas.size());
    for (auto& [c, l] : linhas) tabela.push_back(l);
    // The club index as last criterion leaves no two rows equal, which makes the order the same on
    // every run although std::sort is not stable.
    std::sort(tabela.begin(), tabela.end(), [](const LinhaDaClassificacao& a, const LinhaDaClassificacao& b) {
        if (a.pontos != b.pontos) return a.pontos > b.pontos;
        if (a.vitorias != b.vitorias) return a.vitorias > b.vitorias;
        if (a.saldo() != b.saldo()) return a.saldo() > b.saldo();
        if (a.gols_pro != b.gols_pro) return a.gols_pro > b.gols_pro;
        return a.clube < b.clube;
    });
    return tabela;
}

// Gathers the clubs sharing country and division, sorts their indices by reputation and looks for
// club i. The search compares the club's id with the index i, so the two must coincide; with no
// match the position stays 1. i must be a valid index.
std::pair<uint64_t, uint64_t> posicao_por_reputacao(const std::vector<Clube>& clubes, uint64_t i) {
    const Clube& alvo = clubes[i];
    std::vector<uint64_t> mesmos;
    for (uint64_t k = 0; k < clubes.size(); ++k) {
        if (clubes[k].pais == alvo.pais && clubes[k].divisao == alvo.divisao) mesmos.push_back(k);
    }
    ordenar_clubes_por_reputacao(mesmos, clubes);
    uint64_t posicao = 1;
    for (uint64_t k = 0; k < mesmos.size(); ++k) {
        if (clubes[mesmos[k]].id == i) {
            posicao = k + 1;
            break;
        }
    }
    return {posicao, mesmos.size()};
}

SituacaoDoClube situacao_do_clube(const Career& career, uint64_t i) {
    SituacaoDoClube s;
    std::tie(s.posicao_esperada, s.clubes) = posicao_por_reputacao(career.clubes, i);
    // The expected rank stands in for the real one until a matching league is found, and then
    // games and points stay 0 as well.
    s.posicao = s.posicao_esperada;
    const Clube& clube = career.clubes[i];
    for (const Liga& liga : career.ligas) {
        if (liga.pais != clube.pais || liga.divisao != clube.divisao) continue;
        const auto tabela = calcular_classificacao(liga);
        for (uint64_t k = 0; k < tabela.size(); ++k) {
            if (tabela[k].clube == i) {
                s.posicao = k + 1;
                s.jogos = tabela[k].jogos;
                s.pontos = tabela[k].pontos;
            }
        }
        // Only the first league of that country and division counts.
        break;
    }
    return s;
}

void semear_mata_mata_do_acesso(Liga& liga) {
    // A league without play-off phases is left alone, and a filled classificados means the seeding
    // was already done, so a repeated call changes nothing.
    if (liga.mata_mata.empty() || !liga.classificados.empty()) return;
    const auto tabela = calcular_classificacao(liga);
    if (tabela.size() < 8) return;
    for (int k = 0; k < 8; ++k) liga.classificados.push_back(tabela[k].clube);
    auto& jogos = liga.mata_mata[0].jogos;
    jogos.clear();
    // Pairs first with eighth, second with seventh and so on, the better placed club named first.
    // This tie order matters later, because the next phase pairs winners from the two ends of the
    // list.
    for (int k = 0; k < 4; ++k) {
        jogos.push_back({liga.classificados[k], liga.classificados[7 - k], std::nullopt, std::nullopt});
    }
}

// Takes the winners of phase i in tie order and writes the ties of phase i + 1. Call it once the
// phase is decided, since a tie without a winner contributes nobody and shifts the pairing.
void avancar_mata_mata_do_acesso(Liga& liga, uint64_t i) {
    if (i >= liga.mata_mata.size()) return;
    std::vector<uint64_t> vencedores;
    for (const JogoCopa& j : liga.mata_mata[i].jogos) {
        if (auto v = vencedor_do_jogo(j)) vencedores.push_back(*v);
    }
    const uint64_t w = vencedores.size();
    const uint64_t k = w / 2;
    // The last phase has no successor to fill, and fewer than two winners make no tie.
    if (k == 0 || i + 1 >= liga.mata_mata.size()) return;
    // Gives a club's seed as its place in classificados, 0 being the best, or nothing when it was
    // not seeded.
    auto lugar = [&](uint64_t clube) -> std::optional<uint64_t> {
        auto it = std::find(liga.classificados.begin(), liga.classificados.end(), clube);
        if (it == liga.classificados.end()) return std::nullopt;
        return static_cast<uint64_t>(it - liga.classificados.begin());
    };
    std::vector<JogoCopa> jogos;
    for (uint64_t j = 0; j < k; ++j) {
        const uint64_t a = vencedores[j];
        // First winner meets last: of four, 0 plays 3 and 1 plays 2, so the winner of first
        // against eighth faces the winner of fourth against fifth.
        const uint64_t b = vencedores[w - 1 - j];
        const auto la = lugar(a);
        const auto lb = lugar(b);
        // The better seed hosts; an unseeded club only hosts an unseeded one.
        const bool b_em_casa = lb && (!la || *lb < *la);
        jogos.push_back(b_em_casa ? JogoCopa{b, a, std::nullopt, std::nullopt}
                                  : JogoCopa{a, b, std::nullopt, std::nullopt});
    }
    // Replaces the next phase outright, so calling again after that phase has been played would
    // discard its scores.
    liga.mata_mata[i + 1].jogos = std::move(jogos);
}
