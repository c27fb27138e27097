/*
 * Checks the cup's rules on their own, without a career: who wins a tie, how phases are named, how
 * many clubs may enter, and how ties are drawn. montar_copa splits the entrants into those who
 * wait for the second phase and those drawn for the first; once scores are written, avancar_fase
 * gathers the winners and draws the following phase. Expected draws are rebuilt with
 * sortear_confrontos and a new Gerador on the same seed, so both the seed and the order of the
 * clubs must match.
 */
#include "career/competitions/copa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "career/core/gerador.h"
#include "career/core/numeros.h"

namespace {
// Reputations are scattered but repeatable, from 20 to 80: club 0 has 20, club 1 has 57, club 2
// has 33. As 37 and 61 share no factor, values repeat only after 61 clubs, so smaller lists have
// no ties unless a test sets them.
std::vector<Entrante> entrantes(uint64_t n) {
    std::vector<Entrante> v;
    for (uint64_t i = 0; i < n; ++i) v.push_back({i, static_cast<uint8_t>((i * 37) % 61 + 20)});
    return v;
}
// Turns the list into a table indexed by club. It grows as needed, so entrants may come in any
// order, and clubs missing from the list get 0.
std::vector<uint8_t> reputacoes(const std::vector<Entrante>& e) {
    std::vector<uint8_t> r;
    for (const auto& [c, rep] : e) {
        if (r.size() <= c) r.resize(c + 1, 0);
        r[c] = rep;
    }
    return r;
}
}  // namespace

TEST(JogoCopa, Vencedor) {
    struct Caso {
        std::optional<Placar> placar, penaltis;
        std::optional<uint64_t> vencedor;
    };
    // Club 7 is at home and 8 visits. The shoot-out counts only when the score is level: 0 x 2
    // goes to 8 despite 9 x 0 on penalties. A level tie with no shoot-out, or a level one, goes to
    // the home club, and an unplayed tie has no winner.
    const Caso casos[] = {
        {std::nullopt, std::nullopt, std::nullopt},
        {Placar{1, 1}, Placar{4, 5}, 8},
        {Placar{1, 1}, Placar{5, 5}, 7},
        {Placar{1, 1}, std::nullopt, 7},
        {Placar{1, 1}, Placar{5, 3}, 7},
        {Placar{0, 2}, Placar{9, 0}, 8},
        {Placar{3, 2}, std::nullopt, 7},
    };
    for (const auto& c : casos) EXPECT_EQ(vencedor_do_jogo({7, 8, c.placar, c.penaltis}), c.vencedor);
}

TEST(JogoCopa, NomesDasFases) {
    EXPECT_TRUE(nome_da_fase(1).empty());
    EXPECT_TRUE(nome_da_fase(0).empty());
    EXPECT_EQ(nome_da_fase(2), (std::vector<std::string>{"Final"}));
    // The names follow the number of halvings, rounded down: 12 clubs get three phases, as 8
    // would, and 16 get four.
    EXPECT_EQ(nome_da_fase(12), (std::vector<std::string>{"Quartas de final", "Semifinais", "Final"}));
    EXPECT_EQ(nome_da_fase(16), (std::vector<std::string>{"Oitavas de final", "Quartas de final", "Semifinais", "Final"}));
    const auto seis = nome_da_fase(64);
    ASSERT_EQ(seis.size(), 6u);
    EXPECT_EQ(seis[0], "Trinta e dois avos");
    EXPECT_EQ(seis[1], "Dezesseis avos");
}

TEST(Copa, QuantosEntrantes) {
    // 33 and 35 are odd, 66 is more than the 64 places, and 20 and 0 are too few.
    for (uint64_t n : {33u, 35u, 66u, 20u, 0u}) EXPECT_FALSE(montar_copa("BRA", 2026, entrantes(n), 1)) << n;
    const auto c64 = montar_copa("BRA", 2026, entrantes(64), 1);
    ASSERT_TRUE(c64);
    EXPECT_TRUE(c64->entram_na_segunda.empty());
    EXPECT_EQ(c64->fases[0].jogos.size(), 32u);
    const auto c34 = montar_copa("ESP", 2027, entrantes(34), 1);
    ASSERT_TRUE(c34);
    // The second phase needs 32 clubs. With 34 entrants, 30 go straight there and the other 4 play
    // two ties for the last two places.
    EXPECT_EQ(c34->entram_na_segunda.size(), 30u);
    EXPECT_EQ(c34->fases[0].jogos.size(), 2u);
    EXPECT_EQ(c34->pais, "ESP");
    EXPECT_EQ(c34->temporada, 2027u);
    ASSERT_EQ(c34->fases.size(), 6u);
    const char* nomes[] = {"Primeira fase", "Segunda fase", "Oitavas de final", "Quartas de final", "Semifinais", "Final"};
    const uint64_t rodadas[] = {3, 8, 13, 20, 27, 33};
    const int64_t premios[] = {500'000, 1'000'000, 2'000'000, 4'000'000, 8'000'000, 20'000'000};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c34->fases[i].nome, nomes[i]);
        EXPECT_EQ(c34->fases[i].rodada, rodadas[i]);
        EXPECT_EQ(c34->fases[i].premio, premios[i]);
        // All six phases exist from the start with name, round and prize; only their ties wait for
        // the draw.
        if (i > 0) { EXPECT_TRUE(c34->fases[i].jogos.empty()); }
    }
}

TEST(Copa, QuarentaEOitoEntrantesESegundaFase) {
    auto e = entrantes(48);
    // Club 28 already has 80 by the formula, so three clubs share the top and must come out as 5,
    // 28, 40.
    e[5].second = 80;  // ties on reputation broken by the lower index
    e[40].second = 80;
    const uint64_t semente = 0xfeedull;
    Copa copa = *montar_copa("BRA", 2026, e, semente);

    auto ordem = e;
    // The expected order is built here separately from montar_copa, with the index as second key.
    std::stable_sort(ordem.begin(), ordem.end(), [](auto& a, auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    std::vector<uint64_t> byes;
    for (int k = 0; k < 16; ++k) byes.push_back(ordem[k].first);
    EXPECT_EQ(copa.entram_na_segunda, byes);

    // The other 32, in reputation order, drawn with the cup's seed.
    Gerador g = Gerador::novo(semente);
    EXPECT_EQ(copa.fases[0].jogos, sortear_confrontos(std::vector<Entrante>(ordem.begin() + 16, ordem.end()), g));
    ASSERT_EQ(copa.fases[0].jogos.size(), 16u);
    const auto rep = reputacoes(e);
    // Collects the clubs that play, to prove below that none of those waiting for the second phase
    // was drawn as well.
    std::set<uint64_t> jogam;
    for (const auto& j : copa.fases[0].jogos) {
        EXPECT_LE(rep[j.mandante], rep[j.visitante]);  // the lower reputation at home
        jogam.insert(j.mandante);
        jogam.insert(j.visitante);
    }
    for (uint64_t b : byes) EXPECT_FALSE(jogam.count(b));

    // First phase: the visitor wins every tie but the first, won on penalties at home.
    std::vector<Entrante> qualificados;
    // The list is kept in the order of the ties, with the waiting clubs added after the loop, and
    // is then drawn with the same seed given to avancar_fase.
    for (size_t k = 0; k < copa.fases[0].jogos.size(); ++k) {
        auto& j = copa.fases[0].jogos[k];
        j.placar = k == 0 ? Placar{2, 2} : Placar{0, 1};
        if (k == 0) j.penaltis = Placar{5, 4};
        const uint64_t w = k == 0 ? j.mandante : j.visitante;
        qualificados.push_back({w, rep[w]});
    }
    for (uint64_t b : byes) qualificados.push_back({b, rep[b]});
    avancar_fase(copa, 0, rep, 99);
    Gerador g2 = Gerador::novo(99);
    EXPECT_EQ(copa.fases[1].jogos, sortear_confrontos(qualificados, g2));
    EXPECT_EQ(copa.fases[1].jogos.size(), 16u);
}

TEST(Copa, AvancoSemEfeitoEReputacaoQueFalta) {
    Copa copa = *montar_copa("BRA", 2026, entrantes(64), 3);
    const Copa antes = copa;
    // Phases run from 0 to 5, so 6 is past the end and must be ignored.
    avancar_fase(copa, 6, {}, 1);
    avancar_fase(copa, 0, {}, 1);  // nothing played
    EXPECT_EQ(copa, antes);
    // The semifinals are written directly, without playing the earlier phases. The winners are 1,
    // at home, and 4, as visitor.
    copa.fases[4].jogos = {{1, 2, Placar{1, 0}, std::nullopt}, {3, 4, Placar{0, 1}, std::nullopt}};
    // The table has entries for clubs 0 and 1 only, so 4 lies beyond its end.
    avancar_fase(copa, 4, {90, 90}, 5);  // clubs 1 and 4: 1 has 90, 4 counts as 50 and hosts
    ASSERT_EQ(copa.fases[5].jogos.size(), 1u);
    EXPECT_EQ(copa.fases[5].jogos[0], (JogoCopa{4, 1, std::nullopt, std::nullopt}));
    copa.fases[5].jogos[0].placar = Placar{1, 0};
    const Copa final = copa;
    avancar_fase(copa, 5, {}, 5);  // after the final nothing is drawn
    EXPECT_EQ(copa, final);
}

TEST(Copa, SorteioComReputacoesIguaisEImpar) {
    // With equal reputations the rule that the weaker club hosts can't decide, so the generator
    // does.
    std::vector<Entrante> dois = {{10, 60}, {11, 60}};
    // The first drawn hosts: known draws for seeds 0 to 5 (only seed 4 swaps the pair).
    const uint64_t primeiro[] = {10, 10, 10, 10, 11, 10};
    for (uint64_t s = 0; s < 6; ++s) {
        Gerador g = Gerador::novo(s);
        const auto jogos = sortear_confrontos(dois, g);
        ASSERT_EQ(jogos.size(), 1u);
        EXPECT_EQ(jogos[0].mandante, primeiro[s]) << s;
        // The two indices add up to 21, so subtracting the host gives the visitor.
        EXPECT_EQ(jogos[0].visitante, 21 - primeiro[s]) << s;
    }
    Gerador g = Gerador::novo(1);
    // With an odd number one club is left without an opponent: three make one tie, and a single
    // club makes none.
    EXPECT_EQ(sortear_confrontos({{1, 50}, {2, 40}, {3, 30}}, g).size(), 1u);
    EXPECT_TRUE(sortear_confrontos({{1, 50}}, g).empty());
}

TEST(Copa, SementePorPais) {
    const uint64_t seed = 0xabcdefull;
    // Known seeds: the building's key (the season) and a later draw's (season × 256 + phase);
    // "BRA" takes the salted seed as it is, any other code (the empty one too) mixes in its hash.
    struct Caso {
        uint64_t chave;
        const char* pais;
        uint64_t semente;
    };
    const Caso casos[] = {
        {2026, "BRA", 0x055bb6bd66e6eefdull},
        {2026, "ESP", 0xabe43a971ca48b23ull},
        {2026 * 256 + 3, "BRA", 0x34364820958edaebull},
        {2026 * 256 + 3, "ENG", 0x4c0a8c20a29dca43ull},
        {2026, "", 0x9f3762fab9a9f31dull},
    };
    for (const Caso& c : casos) EXPECT_EQ(semente_da_copa(seed, c.chave, c.pais), c.semente) << c.chave << c.pais;
    EXPECT_NE(semente_da_copa(seed, 2026, "ESP"), semente_da_copa(seed, 2026, "BRA"));
    // 40 entrants leave 24 waiting and 16 playing, so the draws compared below have eight ties
    // each.
    const auto e = entrantes(40);
    const auto bra = montar_copa("BRA", 2026, e, semente_da_copa(seed, 2026, "BRA"));
    const auto esp = montar_copa("ESP", 2026, e, semente_da_copa(seed, 2026, "ESP"));
    EXPECT_NE(bra->fases[0].jogos, esp->fases[0].jogos);
    // The same country, season, entrants and seed must rebuild an identical cup.
    EXPECT_EQ(bra, montar_copa("BRA", 2026, e, semente_da_copa(seed, 2026, "BRA")));
}
