/*
 * Checks the league from its calendar to the promotion play-offs. The first tests build leagues
 * and verify the double round robin and its dependence on the seed. The next ones fill in results
 * by hand and check the table, its tie-breaks and the standing of a club. The last ones follow the
 * play-offs in their required order: the finished table seeds the first phase, and each completed
 * phase then fills the next. Seeding happens once, and the stored seeds later decide who hosts.
 */
#include "career/competitions/liga.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "career/core/gerador.h"
#include "career/core/numeros.h"
#include "tests/mundo_de_teste.h"

namespace {
// The gaps between ids, as in 5, 8, 11, 14, expose code that confuses a club's id with its
// position in the list.
std::vector<uint64_t> indices(uint64_t n, uint64_t desde = 0) {
    std::vector<uint64_t> v;
    for (uint64_t i = 0; i < n; ++i) v.push_back(desde + i * 3);  // not contiguous on purpose
    return v;
}
}  // namespace

TEST(Liga, CalendarioDuploTurnoParaVariosTamanhosESementes) {
    for (uint64_t n : {2u, 4u, 6u, 20u}) {
        for (uint64_t semente : {0ull, 1ull, 0xdeadbeefull, 0xca1e0001ull}) {
            const auto clubes = indices(n, 5);
            const Liga liga = montar_liga("BRA", 2, clubes, semente, false);
            SCOPED_TRACE(testing::Message() << "n=" << n << " semente=" << semente);
            EXPECT_EQ(liga.clubes, clubes);
            EXPECT_EQ(liga.pais, "BRA");
            EXPECT_EQ(liga.divisao, 2);
            EXPECT_TRUE(liga.mata_mata.empty());
            EXPECT_TRUE(liga.classificados.empty());
            // For 4 clubs this is 6 rounds of 2 matches. It is an assertion because the mirror
            // check below indexes rounds up to 2(n - 1) - 1.
            ASSERT_EQ(liga.rodadas.size(), 2 * (n - 1));
            std::map<std::pair<uint64_t, uint64_t>, int> em_casa;   // (home, away)
            std::map<std::pair<uint64_t, uint64_t>, int> primeiro, segundo;  // unordered pair per half
            std::map<uint64_t, int> jogos_em_casa;
            for (uint64_t r = 0; r < liga.rodadas.size(); ++r) {
                const auto& rodada = liga.rodadas[r];
                ASSERT_EQ(rodada.size(), n / 2);
                // A multiset keeps duplicates, so a club drawn twice in one round shows up instead
                // of being merged.
                std::multiset<uint64_t> nela;
                for (const Partida& p : rodada) {
                    EXPECT_FALSE(p.placar.has_value());
                    nela.insert(p.mandante);
                    nela.insert(p.visitante);
                    em_casa[{p.mandante, p.visitante}]++;
                    jogos_em_casa[p.mandante]++;
                    // Ordering the two ids makes home and away versions of a match count as the
                    // same pair. The round number then picks the half it belongs to.
                    auto par = std::minmax(p.mandante, p.visitante);
                    (r < n - 1 ? primeiro : segundo)[{par.first, par.second}]++;
                }
                EXPECT_EQ(nela, std::multiset<uint64_t>(clubes.begin(), clubes.end()));
            }
            // For 20 clubs each half must hold 190 different pairs. Together with the counts of 1
            // below, this means that everyone meets everyone once per half.
            EXPECT_EQ(primeiro.size(), n * (n - 1) / 2);
            EXPECT_EQ(segundo.size(), n * (n - 1) / 2);
            for (auto& [par, k] : primeiro) EXPECT_EQ(k, 1);
            for (auto& [par, k] : segundo) EXPECT_EQ(k, 1);
            // Here the order matters: a pair may meet twice over the season, but not twice at the
            // same ground.
            for (auto& [par, k] : em_casa) EXPECT_EQ(k, 1);
            // Looking up a club that never hosted inserts a zero, so it fails this check instead
            // of going unnoticed.
            for (uint64_t c : clubes) EXPECT_EQ(jogos_em_casa[c], static_cast<int>(n - 1));
            for (uint64_t k = 0; k < n - 1; ++k) {
                for (uint64_t j = 0; j < n / 2; ++j) {
                    // The second half replays the first in the same order of rounds and matches
                    // with the grounds swapped. For 4 clubs, round 3 mirrors round 0.
                    EXPECT_EQ(liga.rodadas[n - 1 + k][j].mandante, liga.rodadas[k][j].visitante);
                    EXPECT_EQ(liga.rodadas[n - 1 + k][j].visitante, liga.rodadas[k][j].mandante);
                }
            }
            // The seed is the sole source of variation, so building again must reproduce the whole
            // league.
            EXPECT_EQ(montar_liga("BRA", 2, clubes, semente, false), liga);
        }
    }
}

TEST(Liga, ExemploTrabalhadoDeQuatroClubes) {
    const std::vector<uint64_t> clubes = {10, 11, 12, 13};
    const uint64_t semente = 77;
    // The shuffle (i from n-1 down to 1, j = trunc((i+1)·u) mod (i+1)) of seed 77 gives
    // the known order 10, 13, 12, 11.
    const uint64_t A = 10, B = 13, C = 12, D = 11;
    // D stays in the first match of a round and meets A, B and C in turn, while the other two play
    // each other. D hosts, visits and hosts again in the first half. The second row is the first
    // with home and away exchanged. A change in the shuffle or in the pairing breaks these literal
    // values.
    const std::vector<std::vector<std::pair<uint64_t, uint64_t>>> esperado = {
        {{D, A}, {B, C}}, {{B, D}, {C, A}}, {{D, C}, {A, B}},
        {{A, D}, {C, B}}, {{D, B}, {A, C}}, {{C, D}, {B, A}},
    };
    const Liga liga = montar_liga("BRA", 1, clubes, semente, false);
    ASSERT_EQ(liga.rodadas.size(), 6u);
    for (size_t r = 0; r < 6; ++r) {
        ASSERT_EQ(liga.rodadas[r].size(), 2u);
        for (size_t j = 0; j < 2; ++j) {
            EXPECT_EQ(liga.rodadas[r][j].mandante, esperado[r][j].first) << r << "," << j;
            EXPECT_EQ(liga.rodadas[r][j].visitante, esperado[r][j].second) << r << "," << j;
        }
    }
}

TEST(Liga, DoisClubesEFasesDoAcesso) {
    const Liga dois = montar_liga("BRA", 4, {7, 9}, 3, false);
    // The smallest league has one match per round, and each club hosts once.
    ASSERT_EQ(dois.rodadas.size(), 2u);
    EXPECT_EQ(dois.rodadas[0][0].mandante, dois.rodadas[1][0].visitante);

    const Liga vinte = montar_liga("BRA", 4, indices(20), 99, true);
    ASSERT_EQ(vinte.mata_mata.size(), 3u);
    EXPECT_EQ(vinte.mata_mata[0].nome, "Quartas do acesso");
    EXPECT_EQ(vinte.mata_mata[1].nome, "Semifinais do acesso");
    EXPECT_EQ(vinte.mata_mata[2].nome, "Final do acesso");
    // Twenty clubs play 38 league rounds, numbered 0 to 37, so the play-offs take the next three
    // numbers. The phases exist from the start but stay without matches until the table can seed
    // them.
    EXPECT_EQ(vinte.mata_mata[0].rodada, 38u);
    EXPECT_EQ(vinte.mata_mata[1].rodada, 39u);
    EXPECT_EQ(vinte.mata_mata[2].rodada, 40u);
    for (const auto& f : vinte.mata_mata) EXPECT_TRUE(f.jogos.empty());
}

TEST(LigaDeathTest, NumeroImparDeClubesQuebraInvariante) {
    // Each call runs in a child process, which must die with this message. The empty list is
    // refused as well, although zero is an even number.
    EXPECT_DEATH(montar_liga("BRA", 1, {1, 2, 3}, 0, false), "liga precisa de número par de clubes");
    EXPECT_DEATH(montar_liga("BRA", 1, {}, 0, false), "liga precisa de número par de clubes");
}

namespace {
// A league of the given clubs whose first round holds exactly the given results.
Liga liga_com(std::vector<uint64_t> clubes, std::vector<Partida> jogos) {
    Liga l;
    l.clubes = std::move(clubes);
    l.rodadas.push_back(std::move(jogos));
    return l;
}
Partida jogo(uint64_t m, uint64_t v, std::optional<Placar> placar) { return {m, v, placar}; }
// Reduces the table to club ids from first to last, which is enough to test the sorting.
std::vector<uint64_t> ordem(const Liga& l) {
    std::vector<uint64_t> o;
    for (const auto& linha : calcular_classificacao(l)) o.push_back(linha.clube);
    return o;
}
}  // namespace

TEST(Classificacao, CriteriosDeDesempateEmOrdem) {
    struct Caso {
        const char* nome;
        Liga liga;
        std::vector<uint64_t> esperado;
    };
    // Each case is level on the earlier criteria where the one it names must decide. In the
    // goals-scored case clubs 1 and 2 both have a win and +1, and 2 leads with 3 goals to 1; the
    // losers 4 and 3 are both at -1 and split 2 to 0.
    const std::vector<Caso> casos = {
        {"sem resultados: por índice", liga_com({3, 1, 2}, {jogo(3, 1, std::nullopt)}), {1, 2, 3}},
        {"pontos", liga_com({0, 1}, {jogo(0, 1, Placar{0, 1})}), {1, 0}},
        // 5 and 6 both 3 points; 5 won once (3 pts), 6 drew three times (3 pts): wins first,
        // even though 6's goal difference is better.
        {"vitórias antes do saldo",
         [] {
             // Club 5 ends with 3 points, one win and -4, club 6 with 3 points, no win and 0. Club
             // 8 leads with 4 points, and 9 is above 7 because 0 beats -1 with one point each.
             Liga l = liga_com({5, 6, 7, 8, 9}, {jogo(5, 7, Placar{1, 0}), jogo(6, 8, Placar{0, 0})});
             l.rodadas.push_back({jogo(6, 9, Placar{2, 2}), jogo(5, 8, Placar{0, 5})});
             l.rodadas.push_back({jogo(6, 7, Placar{1, 1})});
             return l;
         }(),
         {8, 5, 6, 9, 7}},
        // Level on points and wins: signed goal difference, -1 ahead of -3.
        {"saldo negativo comparado com sinal",
         [] {
             // Clubs 4 and 3 have the wins and rank by +3 and +1. The losers 1 and 2 follow with
             // -1 and -3, so the difference must be compared as a signed number.
             Liga l = liga_com({1, 2, 3, 4}, {jogo(1, 3, Placar{0, 1}), jogo(2, 4, Placar{0, 3})});
             return l;
         }(),
         {4, 3, 1, 2}},
        {"saldo +2 à frente de -1",
         liga_com({1, 2, 3, 4}, {jogo(1, 3, Placar{3, 1}), jogo(4, 2, Placar{2, 1})}), {1, 4, 2, 3}},
        // Level on points, wins and difference: goals scored.
        {"gols pró",
         liga_com({1, 2, 3, 4}, {jogo(1, 3, Placar{1, 0}), jogo(2, 4, Placar{3, 2})}), {2, 1, 4, 3}},
        {"tudo igual: menor índice",
         liga_com({9, 4, 6, 2}, {jogo(9, 2, Placar{1, 1}), jogo(4, 6, Placar{1, 1})}), {2, 4, 6, 9}},
        {"clube repetido tem uma linha", liga_com({1, 1, 2}, {jogo(1, 2, Placar{2, 0})}), {1, 2}},
        {"jogo sem placar não conta",
         liga_com({1, 2}, {jogo(1, 2, std::nullopt), jogo(2, 1, Placar{0, 1})}), {1, 2}},
    };
    for (const auto& c : casos) EXPECT_EQ(ordem(c.liga), c.esperado) << c.nome;
}

TEST(Classificacao, ContadoresDeEmpateEVitoria) {
    Liga l = liga_com({0, 1, 2, 3}, {jogo(0, 1, Placar{1, 1}), jogo(2, 3, Placar{3, 0})});
    // A 9-0 in a play-off tie would be obvious in the rows of clubs 0 and 1 if the table counted
    // anything besides the league rounds.
    l.mata_mata.push_back({"Quartas do acesso", 2, {{0, 1, Placar{9, 0}, std::nullopt}}});
    const auto t = calcular_classificacao(l);
    // A club without a row yields a default row, so a missing club fails the comparison instead of
    // reading past the table.
    auto linha = [&](uint64_t c) {
        for (auto& x : t) if (x.clube == c) return x;
        return LinhaDaClassificacao{};
    };
    // After the club id come points, games, wins, draws, losses, goals for and goals against.
    EXPECT_EQ(linha(0), (LinhaDaClassificacao{0, 1, 1, 0, 1, 0, 1, 1}));
    EXPECT_EQ(linha(1), (LinhaDaClassificacao{1, 1, 1, 0, 1, 0, 1, 1}));  // play-off ties ignored
    EXPECT_EQ(linha(2), (LinhaDaClassificacao{2, 3, 1, 1, 0, 0, 3, 0}));
    EXPECT_EQ(linha(3), (LinhaDaClassificacao{3, 0, 1, 0, 0, 1, 0, 3}));
    EXPECT_EQ(linha(3).saldo(), -3);
}

TEST(Classificacao, SituacaoEPosicaoPorReputacao) {
    Career c = carreira_de_teste(6);
    const uint8_t reps[] = {40, 70, 70, 10, 90, 50};
    for (int i = 0; i < 6; ++i) c.clubes[i].reputacao = reps[i];
    // Moving club 5 abroad leaves five clubs in the first country, and its reputation of 50 no
    // longer counts there.
    c.clubes[5].pais = "ARG";
    EXPECT_EQ(posicao_por_reputacao(c.clubes, 4), std::make_pair(uint64_t{1}, uint64_t{5}));
    // The pair holds the position and the number of clubs in the country. Clubs 1 and 2 share 70,
    // and the lower index goes first, giving 2 and 3.
    EXPECT_EQ(posicao_por_reputacao(c.clubes, 1), std::make_pair(uint64_t{2}, uint64_t{5}));
    EXPECT_EQ(posicao_por_reputacao(c.clubes, 2), std::make_pair(uint64_t{3}, uint64_t{5}));
    EXPECT_EQ(posicao_por_reputacao(c.clubes, 5), std::make_pair(uint64_t{1}, uint64_t{1}));

    c.ligas.push_back(liga_com({0, 1, 2, 3}, {jogo(3, 1, Placar{2, 0}), jogo(0, 2, Placar{0, 0})}));
    c.ligas[0].pais = "BRA";
    c.ligas[0].divisao = 1;
    // The values are division, place by reputation, clubs in the country, place in the table and
    // points. Club 3 is last by reputation with 10, yet first in the table after its 2-0 win.
    // Places start at 1, so 0 stands for no row.
    EXPECT_EQ(situacao_do_clube(c, 3), (SituacaoDoClube{1, 5, 5, 1, 3}));
    EXPECT_EQ(situacao_do_clube(c, 4), (SituacaoDoClube{1, 1, 5, 0, 0}));  // no row in the league
    EXPECT_EQ(situacao_do_clube(c, 5), (SituacaoDoClube{1, 1, 1, 0, 0}));  // country without league
}

namespace {
// A 10-club league whose table is 0,1,...,9 from the top, with 8 and 9 level on everything.
Liga liga_do_acesso() {
    Liga l;
    l.pais = "BRA";
    l.divisao = 4;
    // The clubs are listed in reverse so that list order cannot pass for table order.
    l.clubes = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    l.mata_mata = {{"Quartas do acesso", 18, {}}, {"Semifinais do acesso", 19, {}}, {"Final do acesso", 20, {}}};
    std::vector<Partida> r;
    // Club c wins 8 - c matches, so the points fall from 24 for club 0 to 3 for club 7. Clubs 8
    // and 9 only lose here and stay without points, which fixes the top eight.
    for (uint64_t c = 0; c < 8; ++c) {
        // Club c beats a phantom outside the league c..: use wins against club 9/8 instead.
        for (uint64_t k = 0; k < 8 - c; ++k) r.push_back({c, k % 2 ? 9u : 8u, Placar{1, 0}});
    }
    l.rodadas.push_back(r);
    return l;
}
}  // namespace

TEST(Acesso, SemeiaUmaVezEPareiaComoDiz) {
    Liga l = liga_do_acesso();
    semear_mata_mata_do_acesso(l);
    // 8 and 9 level on points, wins, difference and goals: the lower index is seeded.
    ASSERT_EQ(l.classificados, (std::vector<uint64_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(l.mata_mata[0].jogos.size(), 4u);
    // The best seed meets the worst, so the ids of each tie add up to 7. The better seed is at
    // home.
    EXPECT_EQ(l.mata_mata[0].jogos[0], (JogoCopa{0, 7, std::nullopt, std::nullopt}));
    EXPECT_EQ(l.mata_mata[0].jogos[1], (JogoCopa{1, 6, std::nullopt, std::nullopt}));
    EXPECT_EQ(l.mata_mata[0].jogos[2], (JogoCopa{2, 5, std::nullopt, std::nullopt}));
    EXPECT_EQ(l.mata_mata[0].jogos[3], (JogoCopa{3, 4, std::nullopt, std::nullopt}));

    // A second seeding changes nothing, even after the table moved.
    l.rodadas[0].push_back({9, 0, Placar{9, 0}});
    // Comparing the whole league with this copy covers the stored seeds and the ties at once.
    const Liga antes = l;
    semear_mata_mata_do_acesso(l);
    EXPECT_EQ(l, antes);

    // Advancing a phase without results changes nothing.
    avancar_mata_mata_do_acesso(l, 0);
    EXPECT_TRUE(l.mata_mata[1].jogos.empty());

    // 1st-8th drawn 1-1 and won 4-5 on penalties by the 8th; others won by the better seed
    // except 3rd-6th, won by the 6th.
    auto& q = l.mata_mata[0].jogos;
    // q refers to the league's own matches, so these scores are what the next call reads. A level
    // score needs penalties to name a winner, here the visitor, club 7.
    q[0].placar = Placar{1, 1};
    q[0].penaltis = Placar{4, 5};
    q[1].placar = Placar{2, 0};
    q[2].placar = Placar{0, 1};
    q[3].placar = Placar{3, 2};
    avancar_mata_mata_do_acesso(l, 0);
    // Winners in tie order: 7, 1, 5, 3 → 7 v 3 (3 seeded earlier hosts) and 1 v 5.
    ASSERT_EQ(l.mata_mata[1].jogos.size(), 2u);
    // The first winner meets the last and the second meets the third. The place in the stored
    // seeds, not the order of the ties, then picks the host, so 3 is at home to 7.
    EXPECT_EQ(l.mata_mata[1].jogos[0], (JogoCopa{3, 7, std::nullopt, std::nullopt}));
    EXPECT_EQ(l.mata_mata[1].jogos[1], (JogoCopa{1, 5, std::nullopt, std::nullopt}));

    // The visitor 7 and the host 1 go through. Club 1 is the better seed and hosts the final,
    // although its tie came second.
    l.mata_mata[1].jogos[0].placar = Placar{0, 2};
    l.mata_mata[1].jogos[1].placar = Placar{1, 0};
    avancar_mata_mata_do_acesso(l, 1);
    ASSERT_EQ(l.mata_mata[2].jogos.size(), 1u);
    EXPECT_EQ(l.mata_mata[2].jogos[0], (JogoCopa{1, 7, std::nullopt, std::nullopt}));

    // Advancing after the final, or from a phase that does not exist, changes nothing.
    l.mata_mata[2].jogos[0].placar = Placar{0, 1};
    const Liga fim = l;
    // Phase 2 is the last one and has no next phase to fill; 7 is beyond the list. Both calls must
    // return without touching anything.
    avancar_mata_mata_do_acesso(l, 2);
    avancar_mata_mata_do_acesso(l, 7);
    EXPECT_EQ(l, fim);
}

TEST(Acesso, SemFasesOuPoucosClubesNadaMuda) {
    // Ten clubs are enough for seeding, but without phases there is nowhere to put the ties.
    Liga sem = montar_liga("BRA", 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, false);
    semear_mata_mata_do_acesso(sem);
    EXPECT_TRUE(sem.classificados.empty());
    // Here the phases exist, but six clubs cannot fill the four ties of the first one, so no
    // partial seeding is left behind.
    Liga seis = montar_liga("BRA", 4, {0, 1, 2, 3, 4, 5}, 1, true);
    semear_mata_mata_do_acesso(seis);
    EXPECT_TRUE(seis.classificados.empty());
    EXPECT_TRUE(seis.mata_mata[0].jogos.empty());
}

TEST(Acesso, MandoQuandoSoUmOuNenhumEstaSemeado) {
    Liga l;
    l.mata_mata = {{"a", 0, {{10, 11, Placar{1, 0}, std::nullopt}, {12, 13, Placar{0, 1}, std::nullopt}}},
                   {"b", 1, {}}};
    avancar_mata_mata_do_acesso(l, 0);  // nobody seeded: winner j hosts
    EXPECT_EQ(l.mata_mata[1].jogos[0], (JogoCopa{10, 13, std::nullopt, std::nullopt}));
    l.classificados = {13};
    // Unlike seeding, advancing can be repeated: it works the next phase out again from the same
    // results and replaces the earlier tie. A seeded club ranks ahead of one without a seed.
    avancar_mata_mata_do_acesso(l, 0);  // only the second seeded: it hosts
    EXPECT_EQ(l.mata_mata[1].jogos[0], (JogoCopa{13, 10, std::nullopt, std::nullopt}));
}
