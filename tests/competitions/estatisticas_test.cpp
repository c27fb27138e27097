/*
 * Checks the season statistics: the minimum numbers of games, the row built for a player, and the
 * ranked lists of a division. Small hand-made clubs go either straight to the division function,
 * with the rounds played given as a number, or inside a career, where that number comes from the
 * league's scores. The lists are compared by player id, so what is tested is mostly filtering and
 * tie-breaking. Names matter, because they settle ties that the numbers leave open.
 */
#include "career/competitions/estatisticas.h"

#include <gtest/gtest.h>

#include <limits>

#include "career/competitions/liga.h"

namespace {

// nota_soma is the sum of the ratings over the games, not the average. Rows show the sum divided
// by jogos, so a test that wants 7.0 over 9 games passes 63.
Jogador jogador(uint64_t id, const std::string& nome, Posicao p, uint32_t jogos, uint32_t gols = 0,
                uint32_t assistencias = 0, float nota_soma = 0.0f, uint32_t melhor = 0) {
    Jogador j;
    j.id = id;
    j.nome = nome;
    j.posicao = p;
    j.jogos = jogos;
    j.gols = gols;
    j.assistencias = assistencias;
    j.nota_soma = nota_soma;
    j.melhor_partida = melhor;
    return j;
}

// The name and the short code come from the id, so expected rows can spell them out: club 3 is
// "Clube 3" and "C3".
Clube clube(uint64_t id, const char* pais, uint8_t divisao, std::vector<Jogador> elenco) {
    Clube c;
    c.id = id;
    c.nome = "Clube " + std::to_string(id);
    c.sigla = "C" + std::to_string(id);
    c.pais = pais;
    c.divisao = divisao;
    c.elenco = std::move(elenco);
    return c;
}

// Keeps the list's order, so one comparison checks both who is listed and in what rank.
std::vector<uint64_t> ids(const std::vector<LinhaArtilharia>& v) {
    std::vector<uint64_t> r;
    for (const LinhaArtilharia& l : v) r.push_back(l.id);
    return r;
}

}  // namespace

TEST(Estatisticas, MinimosDeJogos) {
    struct Caso {
        uint32_t rodadas, jogos, selecao;
    };
    // The first minimum is a third of the rounds rounded up, the second two thirds rounded down,
    // and neither goes below 1. For 10 rounds, 3.33 becomes 4 and 6.67 becomes 6.
    const Caso casos[] = {{0, 1, 1}, {1, 1, 1}, {2, 1, 1}, {3, 1, 2}, {9, 3, 6}, {10, 4, 6}, {38, 13, 25}};
    for (const Caso& c : casos) {
        EXPECT_EQ(minimo_de_jogos(c.rodadas), c.jogos) << c.rodadas;
        EXPECT_EQ(minimo_da_selecao(c.rodadas), c.selecao) << c.rodadas;
    }
    // Large counts do not overflow the two thirds.
    EXPECT_EQ(minimo_da_selecao(4'000'000'000u), 2'666'666'666u);
}

TEST(Estatisticas, LinhasDoElenco) {
    const Clube c = clube(3, "BRA", 1, {jogador(7, "Ana", Posicao::Meia, 4, 1, 2, 30.0f, 1), jogador(8, "Bia", Posicao::Goleiro, 0)});
    const auto linhas = linhas_de_estatistica(c, 3);
    ASSERT_EQ(linhas.size(), 2u);
    // The average is 30.0 / 4 = 7.5. The last field is true because the club's id equals the
    // second argument.
    EXPECT_EQ(linhas[0], (LinhaArtilharia{7, "Ana", "Clube 3", "C3", "MEI", 4, 1, 2, 7.5f, 1, 0, true}));
    // Without games the average is defined as 0, which avoids a division of zero by zero and the
    // NaN it would give.
    EXPECT_EQ(linhas[1].nota, 0.0f);
    EXPECT_EQ(linhas[1].posicao, "GOL");
    EXPECT_FALSE(linhas_de_estatistica(c, 4)[0].seu);
}

TEST(Estatisticas, AntesDaPrimeiraRodadaTudoVazio) {
    const std::vector<Clube> clubes = {clube(0, "BRA", 1, {jogador(1, "A", Posicao::Meia, 0)})};
    // With no rounds played both minimums still stand at 1, so a player without games cannot
    // qualify.
    const EstatisticasView v = estatisticas_da_divisao(clubes, 0, "BRA", 1, 0);
    EXPECT_EQ(v.divisao, 1);
    EXPECT_EQ(v.minimo_jogos, 1u);
    EXPECT_EQ(v.minimo_selecao, 1u);
    EXPECT_TRUE(v.artilheiros.empty());
    EXPECT_TRUE(v.assistentes.empty());
    EXPECT_TRUE(v.notas.empty());
    EXPECT_TRUE(v.craques.empty());
    EXPECT_TRUE(v.selecao.empty());
}

TEST(Estatisticas, DesempatesDasListas) {
    using P = Posicao;
    // The two players called "Fora" would lead the lists with 40 goals, 40 assists and a 10.0
    // average. Their clubs each differ from the requested division in one point, the division
    // number or the country, so both filters are exercised separately.
    const std::vector<Clube> clubes = {
        clube(0, "BRA", 1,
              {
                  jogador(1, "Davi", P::Atacante, 9, 12, 1, 63.0f, 2),
                  jogador(2, "Caio", P::Atacante, 8, 12, 1, 56.0f, 2),   // fewer games: first
                  jogador(3, "Beto", P::Atacante, 9, 12, 3, 63.0f, 1),   // same games, more assists
                  jogador(4, "Alan", P::Meia, 9, 5, 3, 72.0f, 1),
                  jogador(5, "Zeca", P::Meia, 9, 5, 3, 72.0f, 0),
              }),
        clube(1, "BRA", 2, {jogador(6, "Fora", P::Atacante, 9, 40, 40, 90.0f, 9)}),
        clube(2, "ARG", 1, {jogador(7, "Fora", P::Atacante, 9, 40, 40, 90.0f, 9)}),
        clube(3, "BRA", 1,
              {
                  jogador(8, "Eva", P::Defensor, 2, 0, 3, 18.0f, 0),    // 9.0 in 2 games
                  jogador(9, "Gil", P::Goleiro, 3, 0, 0, 21.0f, 1),
              }),
    };
    const EstatisticasView v = estatisticas_da_divisao(clubes, 3, "BRA", 1, 9);
    // Three players have 12 goals: Caio leads with 8 games, then Beto's 3 assists beat Davi's 1.
    // Alan and Zeca are level on the numbers and fall back to the name. Eva and Gil have no goals
    // and are left out.
    EXPECT_EQ(ids(v.artilheiros), (std::vector<uint64_t>{2, 3, 1, 4, 5}));
    // Assists 3: Eva (2 games) first; then 9 games by goals (Beto 12) then name (Alan, Zeca).
    EXPECT_EQ(ids(v.assistentes), (std::vector<uint64_t>{8, 3, 4, 5, 2, 1}));
    // Best player: 2 each, Caio in fewer games; then 1 each: Gil (3 games), then
    // 9 games by average (Alan 8.0 over Beto 7.0).
    EXPECT_EQ(ids(v.craques), (std::vector<uint64_t>{2, 1, 9, 4, 3}));
    // Minimum 3 games: Eva's 9.0 stays out; equal averages (7.0) by more games, then name:
    // Beto and Davi (9), Caio (8), Gil (3).
    EXPECT_EQ(ids(v.notas), (std::vector<uint64_t>{4, 5, 3, 1, 2, 9}));
    // Nine rounds give 3 and 6. Gil has exactly 3 games and is in the ratings list, so the minimum
    // is inclusive.
    EXPECT_EQ(v.minimo_jogos, 3u);
    EXPECT_EQ(v.minimo_selecao, 6u);
    // Eva still fills a defender's slot of the season's eleven: no qualified defender.
    bool eva = false;
    // Eva has 2 games against the 6 asked for, so her place shows that a slot is filled from below
    // the minimum rather than left open.
    for (const VagaDaSelecaoDaTemporada& s : v.selecao) eva = eva || (s.id == 8 && s.vaga == 1 && s.seu);
    EXPECT_TRUE(eva);
    for (const auto* lista : {&v.artilheiros, &v.assistentes, &v.notas, &v.craques}) {
        for (const LinhaArtilharia& l : *lista) EXPECT_NE(l.nome, "Fora");
    }
}

TEST(Estatisticas, NotasEmpatadasPorJogosENome) {
    const std::vector<Clube> clubes = {clube(0, "BRA", 1,
                                             {
                                                 jogador(1, "Lu", Posicao::Meia, 4, 0, 0, 28.0f),
                                                 jogador(2, "Al", Posicao::Meia, 5, 0, 0, 35.0f),
                                                 jogador(3, "Ab", Posicao::Meia, 5, 0, 0, 35.0f),
                                             })};
    // The three averages are 7.0. Five games beat four, and "Ab" comes before "Al".
    EXPECT_EQ(ids(estatisticas_da_divisao(clubes, 9, "BRA", 1, 9).notas), (std::vector<uint64_t>{3, 2, 1}));
}

TEST(Estatisticas, ListasCortadasEmDez) {
    std::vector<Jogador> elenco;
    // Goals run from 1 to 15, so the last player, id 14, must lead the scorers. The other figures
    // are equal, and the names have one length, so their alphabetical order is also the order of
    // the ids.
    for (uint64_t i = 0; i < 15; ++i) elenco.push_back(jogador(i, std::string("J").append(std::to_string(100 + i)), Posicao::Atacante, 5, 1 + i, 1, 30.0f, 1));
    const EstatisticasView v = estatisticas_da_divisao({clube(0, "BRA", 1, elenco)}, 0, "BRA", 1, 5);
    EXPECT_EQ(v.artilheiros.size(), 10u);
    EXPECT_EQ(v.artilheiros.front().id, 14u);
    EXPECT_EQ(v.assistentes.size(), 10u);
    EXPECT_EQ(v.notas.size(), 10u);
    EXPECT_EQ(v.craques.size(), 10u);
    EXPECT_EQ(v.rodadas_jogadas, 5u);
}

TEST(Estatisticas, DaCarreiraComARodadaDaLiga) {
    Career career;
    career.clube = 1;
    career.clubes = {clube(0, "BRA", 1, {jogador(1, "A", Posicao::Meia, 3, 1, 0, 21.0f)}),
                     clube(1, "BRA", 1, {jogador(2, "B", Posicao::Meia, 3, 2, 0, 18.0f)}),
                     clube(2, "BRA", 2, {jogador(3, "C", Posicao::Meia, 1, 5, 0, 9.0f)}),
                     clube(3, "ARG", 1, {jogador(4, "D", Posicao::Meia, 1, 7, 0, 9.0f)})};
    Liga liga;
    liga.pais = "BRA";
    liga.divisao = 1;
    liga.clubes = {0, 1};
    // Three played rounds and one to come: r = 3, the most games of any row.
    for (int i = 0; i < 4; ++i) {
        // Home and away alternate between the two clubs, and the fourth match keeps an empty score
        // so that it does not count as played.
        Partida p{static_cast<uint64_t>(i % 2), static_cast<uint64_t>(1 - i % 2), std::nullopt};
        if (i < 3) p.placar = Placar{1, 0};
        liga.rodadas.push_back({p});
    }
    career.ligas = {liga};

    // Without a division the career's own club decides: club 1 plays in division 1 of BRA.
    const EstatisticasView v = estatisticas(career, std::nullopt);
    EXPECT_EQ(v.divisao, 1);
    EXPECT_EQ(v.rodadas_jogadas, 3u);
    EXPECT_EQ(v.minimo_jogos, 1u);
    EXPECT_EQ(v.minimo_selecao, 2u);
    EXPECT_EQ(ids(v.artilheiros), (std::vector<uint64_t>{2, 1}));
    EXPECT_TRUE(v.artilheiros[0].seu);

    // A division without a league: r = 0, lines of the clubs that carry it.
    const EstatisticasView b = estatisticas(career, 2);
    EXPECT_EQ(b.rodadas_jogadas, 0u);
    EXPECT_EQ(ids(b.artilheiros), (std::vector<uint64_t>{3}));
    // Naming the country reaches clubs outside the own one. The scorer with 7 goals was absent
    // from the BRA lists above.
    const EstatisticasView a = estatisticas_de(career, "ARG", 1);
    EXPECT_EQ(a.rodadas_jogadas, 0u);
    EXPECT_EQ(ids(a.artilheiros), (std::vector<uint64_t>{4}));
    EXPECT_TRUE(estatisticas_de(career, "ARG", 3).artilheiros.empty());
}

TEST(Estatisticas, MediaNaNNaoQuebraAsListas) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Jogador> elenco;
    for (uint64_t i = 0; i < 30; ++i) {
        // Ids divisible by 4 get a NaN sum, eight of the thirty; the others average i % 6, at most
        // 5.0. A plain less-than on NaN is no valid ordering for a sort, so the ranking needs a
        // total order.
        elenco.push_back(jogador(i, "J", Posicao::Meia, 5, 1, 1, i % 4 == 0 ? nan : static_cast<float>(i % 6) * 5.0f, 1));
    }
    const std::vector<Clube> clubes = {clube(0, "BRA", 1, elenco)};
    const EstatisticasView v = estatisticas_da_divisao(clubes, 0, "BRA", 1, 5);
    ASSERT_EQ(v.notas.size(), 10u);
    // The total order puts the NaN averages together, in squad order, before the numbers.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(v.notas[i].id, 4 * i);
    // After eight NaN rows two places remain, and they go to players with the best real average.
    EXPECT_EQ(v.notas[8].nota, 5.0f);
    // Best-player counts and games are equal here, so the average decides this list too. Comparing
    // ids avoids comparing ratings, since NaN does not equal itself.
    EXPECT_EQ(ids(v.craques), ids(v.notas));
}
