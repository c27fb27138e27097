// The world ranking's points of a closed season, on hand-made competitions.
#include <gtest/gtest.h>

#include "career/competitions/pontos_da_temporada.h"
#include "career/core/lib.h"

namespace {

// Clubs get id equal to index, so entry i of a points vector belongs to club i.
Career mundo_de(uint64_t n, std::string pais = "XYZ") {
    Career c;
    c.temporada = 2026;
    for (uint64_t i = 0; i < n; ++i) {
        Clube clube;
        clube.id = i;
        clube.nome = "Clube " + std::to_string(i);
        clube.pais = pais;
        c.clubes.push_back(clube);
    }
    return c;
}

// Without a score the tie is drawn but not yet played; a shoot-out score goes beside a level one.
JogoCopa jogo(uint64_t casa, uint64_t fora, std::optional<Placar> placar = std::nullopt,
              std::optional<Placar> penaltis = std::nullopt) {
    return {casa, fora, placar, penaltis};
}

// All fixtures share one round, so a single result can order the league: clubs without a match
// stay level and fall back on index order.
Liga liga_de(uint64_t n, uint8_t divisao, std::vector<Partida> jogos) {
    Liga l;
    l.divisao = divisao;
    for (uint64_t i = 0; i < n; ++i) l.clubes.push_back(i);
    l.rodadas.push_back(std::move(jogos));
    return l;
}

// A place is worth the number of clubs from it down to the bottom, times a factor for the level.
// At level 1 the factor is 6: first of 20 gets 20 × 6 = 120, second 19 × 6 = 114, last 6.
TEST(PontosDaTemporada, LigaPelaPosicaoEPelaDivisao) {
    Career c = mundo_de(20);
    // Club 19 beats club 0: 19 first, 0 last, the others by index.
    c.ligas.push_back(liga_de(20, 1, {{19, 0, Placar{1, 0}}}));
    auto p = pontos_da_temporada(c, nullptr);
    EXPECT_EQ(p[19], 120u);
    EXPECT_EQ(p[1], 114u);
    EXPECT_EQ(p[0], 6u);
    // At level 3 the factor is 2, so first gets 20 × 2 = 40 and last 2.
    c.ligas[0].divisao = 3;
    p = pontos_da_temporada(c, nullptr);
    EXPECT_EQ(p[19], 40u);
    EXPECT_EQ(p[0], 2u);
    // No match played: nothing.
    c.ligas[0].rodadas[0][0].placar.reset();
    p = pontos_da_temporada(c, nullptr);
    EXPECT_EQ(p, std::vector<uint32_t>(20, 0));
}

// Points follow the round in which a club went out, counted back from the final: 6 for the last
// eight, 12 for a semi-final, 20 for the final, 35 for the title. Club 10 fell one round earlier
// and gets nothing; club 9, who beat it, earns the same 6 as clubs that entered later.
TEST(PontosDaTemporada, CopaDecididaOuNao) {
    Career c = mundo_de(11);
    Copa copa;
    copa.fases.resize(4);
    copa.fases[0].jogos = {jogo(9, 10, Placar{1, 0})};
    copa.fases[1].jogos = {jogo(0, 5, Placar{1, 0}), jogo(1, 6, Placar{1, 0}), jogo(2, 7, Placar{1, 0}),
                           jogo(3, 9, Placar{1, 0})};
    copa.fases[2].jogos = {jogo(0, 1, Placar{1, 0}), jogo(2, 3, Placar{1, 0})};
    copa.fases[3].jogos = {jogo(0, 2, Placar{1, 2})};
    c.copas.push_back(copa);
    const std::vector<uint32_t> decidida = {20, 12, 35, 12, 0, 6, 6, 6, 0, 6, 0};
    EXPECT_EQ(pontos_da_temporada(c, nullptr), decidida);
    // Without a final score there is no champion: both finalists get 20, so club 2 drops from 35.
    c.copas[0].fases[3].jogos[0].placar.reset();
    const std::vector<uint32_t> sem_final = {20, 12, 20, 12, 0, 6, 6, 6, 0, 6, 0};
    EXPECT_EQ(pontos_da_temporada(c, nullptr), sem_final);
}

TEST(PontosDaTemporada, ContinentalDePeso100Decidido) {
    Career c = mundo_de(9);
    Torneio t;
    t.codigo = "LIB";
    Grupo g;
    for (uint64_t i = 0; i < 9; ++i) g.tabela.clubes.push_back(i);
    t.grupos.push_back(g);
    t.eliminatorias.resize(3);
    t.eliminatorias[0].jogos = {jogo(0, 1, Placar{1, 0}), jogo(2, 3, Placar{1, 0}), jogo(4, 5, Placar{1, 0}),
                                jogo(6, 7, Placar{1, 0})};
    t.eliminatorias[1].jogos = {jogo(0, 2, Placar{1, 0}), jogo(4, 6, Placar{1, 0})};
    // The level score sends the decision to the shoot-out: 3-4 gives club 4 the title (80) and
    // club 0 the runner-up's 55.
    t.eliminatorias[2].jogos = {jogo(0, 4, Placar{0, 0}, Placar{3, 4})};
    c.continentais.push_back(t);
    const std::vector<uint32_t> esperado = {55, 20, 30, 20, 80, 20, 30, 20, 10};
    EXPECT_EQ(pontos_da_temporada(c, nullptr), esperado);
}

// Weight 40: out in the groups 4; a group club that lost its first tie 8; a club from
// outside the groups that lost its first tie 8 − 4 = 4; an unplayed tie counts as won.
TEST(PontosDaTemporada, ContinentalDePeso40ComClubesDeFora) {
    Career c = mundo_de(5);
    Torneio t;
    t.codigo = "SUL";
    Grupo g;
    g.tabela.clubes = {0, 1, 3};
    t.grupos.push_back(g);
    t.eliminatorias.resize(2);
    t.eliminatorias[0].jogos = {jogo(0, 2, Placar{1, 0}), jogo(4, 3, Placar{2, 0})};
    // Both finalists have the same record in the ties, so 16 against 12 shows just the 4 that club
    // 4 lacks for the groups.
    t.eliminatorias[1].jogos = {jogo(0, 4)};
    c.continentais.push_back(t);
    const std::vector<uint32_t> esperado = {16, 4, 4, 8, 12};
    EXPECT_EQ(pontos_da_temporada(c, nullptr), esperado);
}

// The order is 0, 2, 1, since club 2 is idle and club 1 lost. Weighted, 3 × 2.5 = 7.5 gives 8 and
// 1 × 2.5 = 2.5 gives 3, where rounding halves to even would give 2.
TEST(PontosDaTemporada, PesoDoPaisArredondadoParaLonge) {
    Career c = mundo_de(3, "ESP");
    c.clubes[2].pais = "QQQ";  // not in the package: unweighted
    c.ligas.push_back(liga_de(3, 5, {{0, 1, Placar{1, 0}}}));
    Pacote pacote;
    PaisPacote esp;
    esp.codigo = "ESP";
    esp.peso = 2.5f;
    pacote.paises.push_back(esp);
    // Places 1, 2, 3 give 3, 2, 1 at level 5.
    EXPECT_EQ(pontos_da_temporada(c, &pacote), (std::vector<uint32_t>{8, 3, 2}));
    EXPECT_EQ(pontos_da_temporada(c, nullptr), (std::vector<uint32_t>{3, 1, 2}));
}

// The newest season goes in front and a sixth entry pushes out the oldest. The user manages club
// 1, so its 20 points go to the career's own coach list, not to the club's.
TEST(PontosDaTemporada, ListasDeCincoEOTecnicoQueDirigeOClube) {
    Career c = mundo_de(3);
    c.clube = 1;
    c.clubes[0].ranking = {5, 4, 3, 2, 1};
    c.clubes[1].ranking = {3, 2, 1};
    c.ranking_tecnico = {9};
    lancar_pontos_da_temporada(c, {10, 20, 0});
    EXPECT_EQ(c.clubes[0].ranking, (std::vector<uint32_t>{10, 5, 4, 3, 2}));
    EXPECT_EQ(c.clubes[0].ranking_tecnico, (std::vector<uint32_t>{10}));
    EXPECT_EQ(c.clubes[1].ranking, (std::vector<uint32_t>{20, 3, 2, 1}));
    EXPECT_TRUE(c.clubes[1].ranking_tecnico.empty());
    EXPECT_EQ(c.ranking_tecnico, (std::vector<uint32_t>{20, 9}));
    EXPECT_EQ(c.clubes[2].ranking, (std::vector<uint32_t>{0}));
}

}  // namespace
