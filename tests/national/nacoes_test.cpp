// The nations' pools, strengths, call-ups and the building of a national team.
#include <gtest/gtest.h>

#include "career/national/nacoes.h"
#include "tests/national/apoio_selecao.h"

namespace {

// The braces follow the struct's order, club, player, q, position, which is not that of the
// parameters. Club and player are positions in their lists, not ids.
CandidatoNacional cand(Posicao p, uint8_t q, uint64_t clube = 0, uint64_t jogador = 0) {
    return {clube, jogador, q, p};
}

TEST(NomeDaNacao, PorCodigoExato) {
    // The match is case-sensitive: "bra" finds nothing, and a miss gives an empty name instead of
    // an error.
    const struct {
        const char* codigo;
        const char* nome;
    } casos[] = {{"BRA", "Brasil"}, {"CIV", "Costa do Marfim"}, {"PAN", "Panamá"}, {"bra", ""}, {"XYZ", ""}, {"", ""}};
    for (const auto& caso : casos) EXPECT_EQ(nome_da_nacao(caso.codigo), caso.nome) << caso.codigo;
    EXPECT_EQ(TabelaDeNacoes.size(), 47u);
}

TEST(ForcaDaNacao, CasosDaRegra) {
    std::vector<CandidatoNacional> dez(10, cand(Posicao::Atacante, 99));
    EXPECT_EQ(forca_da_nacao(dez), 0u);  // ten players, however good

    // Nobody here can take the goalkeeper, defender or midfielder slots, yet the nation still has
    // a strength, since leftover players complete the eleven.
    std::vector<CandidatoNacional> atacantes;
    for (uint8_t q = 60; q < 71; ++q) atacantes.push_back(cand(Posicao::Atacante, q));
    EXPECT_EQ(forca_da_nacao(atacantes), 65u);  // 715 / 11: the fill step takes them all

    // 769 in all gives 69, not 70.
    std::vector<CandidatoNacional> soma769 = {cand(Posicao::Goleiro, 70)};
    for (int i = 0; i < 4; ++i) soma769.push_back(cand(Posicao::Defensor, 70));
    for (int i = 0; i < 3; ++i) soma769.push_back(cand(Posicao::Meia, 70));
    for (int i = 0; i < 2; ++i) soma769.push_back(cand(Posicao::Atacante, 70));
    // 10 × 70 + 69 = 769, and 769 / 11 is about 69.9: the division drops the fraction.
    soma769.push_back(cand(Posicao::Atacante, 69));
    EXPECT_EQ(forca_da_nacao(soma769), 69u);

    // The slots come first: a great fourth goalkeeper stays out while the outfield is full.
    std::vector<CandidatoNacional> com_goleiros = soma769;
    com_goleiros.push_back(cand(Posicao::Goleiro, 99));
    // The 99 takes the goalkeeper slot from the 70: 99 + 769 - 70 = 798, and 798 / 11 gives 72.
    EXPECT_EQ(forca_da_nacao(com_goleiros), (99 + 769 - 70) / 11);
}

TEST(ConvocarSelecao, CotasEOrdem) {
    std::vector<CandidatoNacional> c;
    // The worse goalkeeper goes in first, so keeping the input order would fail the test.
    c.push_back(cand(Posicao::Goleiro, 70, 0, 0));
    c.push_back(cand(Posicao::Goleiro, 80, 0, 1));
    // Ten for eight places: clubs 0 to 7 get in, 8 and 9 stay out.
    for (uint64_t i = 0; i < 10; ++i) c.push_back(cand(Posicao::Defensor, 60, i, 2));  // all equal
    // Values rise with i from 50 to 58; seven of the nine go, led by player 8, so players 0 and 1
    // drop out.
    for (uint64_t i = 0; i < 9; ++i) c.push_back(cand(Posicao::Meia, static_cast<uint8_t>(50 + i), 9, i));
    for (uint64_t i = 0; i < 6; ++i) c.push_back(cand(Posicao::Atacante, 75, 3, 10 + i));
    const auto lista = convocar_selecao(c);
    ASSERT_EQ(lista.size(), 22u);  // two goalkeepers only: nobody makes up for the third
    EXPECT_EQ(lista[0], (std::pair<uint64_t, uint64_t>{0, 1}));  // the better goalkeeper first
    EXPECT_EQ(lista[1], (std::pair<uint64_t, uint64_t>{0, 0}));
    for (uint64_t i = 0; i < 8; ++i) EXPECT_EQ(lista[2 + i].first, i);  // equal defenders: earlier club first
    EXPECT_EQ(lista[10], (std::pair<uint64_t, uint64_t>{9, 8}));  // best midfielder first
    // Forwards start at 2 + 8 + 7 = 17. Six tie for five places, so squad position 15 stays out.
    for (uint64_t i = 0; i < 5; ++i) EXPECT_EQ(lista[17 + i].second, 10 + i);  // one club: squad order
}

TEST(JogadoresPorNacao, SoElencosComNacionalidade) {
    Career c = carreira_de_teste(2);
    c.clubes[0].elenco = {jogador_de(1, Posicao::Meia, 70, "BRA"), jogador_de(2, Posicao::Meia, 70, ""),
                          jogador_de(3, Posicao::Meia, 70, "ARG")};
    // Players in base stay out of the pools: id 4 is "BRA" but is not expected in bra.
    c.clubes[0].base = {jogador_de(4, Posicao::Meia, 70, "BRA")};
    c.clubes[1].elenco = {jogador_de(5, Posicao::Goleiro, 66, "BRA"), jogador_de(6, Posicao::Meia, 70, "ZZZ")};
    const auto pool = jogadores_por_nacao(c.clubes);
    const std::vector<CandidatoNacional> bra = {cand(Posicao::Meia, 70, 0, 0), cand(Posicao::Goleiro, 66, 1, 0)};
    EXPECT_EQ(pool_de(pool, "BRA"), bra);
    ASSERT_EQ(pool_de(pool, "ARG").size(), 1u);
    EXPECT_EQ(pool_de(pool, "ARG")[0].jogador, 2u);  // the empty nationality still counts in the numbering
    // A nationality needs no row in the table of nations to get a pool.
    EXPECT_EQ(pool_de(pool, "ZZZ").size(), 1u);
    EXPECT_TRUE(pool_de(pool, "").empty());
    EXPECT_TRUE(pool_de(pool, "URU").empty());
}

TEST(MontarTimeDaSelecao, CopiasLimpasEForcaDosDaNacao) {
    std::vector<std::pair<uint64_t, Jogador>> lista;
    Clube base;
    uint64_t id = 1;
    elenco_de(base, id, "URU", 70);
    for (uint64_t i = 0; i < base.elenco.size(); ++i) {
        Jogador j = base.elenco[i];
        // These marks from club play must be gone from the team's copies, or a player would arrive
        // injured or suspended; convocacoes has to survive.
        j.lesionado_ate = 202640;
        j.suspenso_ate = 202641;
        j.amarelos = 1;
        j.jogos = 30;
        j.gols = 5;
        j.nota_soma = 200.0f;
        j.convocacoes = 4;
        j.ultimas_notas = {7.0f};
        // Source clubs cycle 0, 1, 2, so entry 4 must come from club 4 % 3 = 1, which checks that
        // origem keeps step with the list.
        lista.emplace_back(i % 3, j);
    }
    const Selecao s = montar_time_da_selecao(7, "URU", std::move(lista));
    EXPECT_EQ(s.nacao, "URU");
    EXPECT_EQ(s.forca, 70u);
    EXPECT_EQ(s.time.id, 7u);
    EXPECT_EQ(s.time.nome, "Uruguai");
    EXPECT_EQ(s.time.sigla, "URU");
    EXPECT_EQ(s.time.pais, "URU");
    EXPECT_EQ(s.time.reputacao, 70u);
    EXPECT_EQ(s.time.estadio, 60000u);
    EXPECT_EQ(s.time.formacao, "4-3-3");
    EXPECT_EQ(s.time.titulares.size(), 11u);
    ASSERT_EQ(s.origem.size(), 23u);
    EXPECT_EQ(s.origem[4], 1u);
    for (const Jogador& j : s.time.elenco) {
        EXPECT_EQ(j.lesionado_ate, 0u);
        EXPECT_EQ(j.suspenso_ate, 0u);
        EXPECT_EQ(j.amarelos, 0u);
        EXPECT_EQ(j.jogos, 0u);
        EXPECT_EQ(j.nota_soma, 0.0f);
        EXPECT_TRUE(j.ultimas_notas.empty());
        EXPECT_EQ(j.convocacoes, 4u);  // kept
    }
    // A code missing from the table: no name; players of other nations give no strength.
    std::vector<std::pair<uint64_t, Jogador>> outra;
    // These players are still "URU", so none of the 23 matches XYZ and the strength is 0, although
    // a team is built.
    for (const Jogador& j : base.elenco) outra.emplace_back(0, j);
    const Selecao x = montar_time_da_selecao(0, "XYZ", std::move(outra));
    EXPECT_EQ(x.time.nome, "");
    EXPECT_EQ(x.forca, 0u);
}

}  // namespace
