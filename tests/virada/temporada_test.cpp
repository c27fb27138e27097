/*
 * Checks how a season's competitions are built and how clubs earn continental places. The tests
 * reach that code by three routes: a whole new game over a generated world, a hand-made finished
 * season given straight to vagas_continentais, and short club lists given to montar_temporada.
 * Results are read back from the Career, mostly by position, so the order of leagues, cups and
 * state championships is part of what is checked. Each test builds its own Career, and nothing is
 * shared between them.
 */
#include "career/virada/temporada.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "career/competitions/liga.h"
#include "career/core/lib.h"
#include "career/save/save.h"
#include "career/virada/novo_jogo.h"
#include "career/world/mundo.h"
#include "tests/mundo_de_teste.h"

namespace {

// The result holds either a Career or a Recusa. ADD_FAILURE records the refusal's text but does
// not stop, so on a refusal the std::get below throws and ends the test there.
Career nova_carreira(uint64_t seed, std::vector<Clube> mundo = montar_clubes(SEMENTE_DO_MUNDO)) {
    auto r = novo_jogo_no_mundo(std::move(mundo), {"Ana", 0, seed});
    if (auto* erro = std::get_if<Recusa>(&r)) ADD_FAILURE() << erro->texto;
    return std::get<Career>(std::move(r));
}

// Keeps the order of the entries, so the comparisons check the ranking of the places and not just
// who got one.
std::vector<uint64_t> clubes_de(const std::vector<InscritoContinental>& inscritos) {
    std::vector<uint64_t> v;
    for (const auto& i : inscritos) v.push_back(i.clube);
    return v;
}

// Twenty Brazilian first-division clubs (0 to 19, reputation 90 down) whose finished
// league gives the table 0, 1, ..., 19 (the lower index wins every match), and a second
// division of four (20 to 23).
Career temporada_terminada() {
    Career c;
    c.seed = 9;
    // Each id equals the club's position in c.clubes. Reputation falls by one per club: 90 for
    // club 0, 71 for club 19, 67 for club 23.
    for (uint64_t i = 0; i < 24; ++i)
        c.clubes.push_back(clube_de_teste(i, "BRA", i < 20 ? 1 : 2, static_cast<uint8_t>(90 - i)));
    // Reputation alone would put 19 first: the table must win.
    c.clubes[19].reputacao = 99;
    std::vector<uint64_t> primeira(20);
    for (uint64_t i = 0; i < 20; ++i) primeira[i] = i;
    c.ligas.push_back(montar_liga("BRA", 1, primeira, 3, false));
    for (auto& rodada : c.ligas[0].rodadas)
        for (Partida& p : rodada) p.placar = p.mandante < p.visitante ? Placar{1, 0} : Placar{0, 1};
    return c;
}

// A cup with a single phase, so its one match is the final. An empty placar stands for a final not
// played yet; penalties start empty, and the caller sets them when a draw needs a winner.
Copa final_da_copa(uint64_t mandante, uint64_t visitante, std::optional<Placar> placar) {
    Copa copa;
    copa.pais = "BRA";
    copa.fases.push_back(copa::Fase{"Final", 33, 20'000'000, {JogoCopa{mandante, visitante, placar, std::nullopt}}});
    return copa;
}

}  // namespace

TEST(Temporada, NovaCarreiraDoPacoteEmbutido) {
    const Career c = nova_carreira(7);
    const std::vector<std::pair<std::string, uint8_t>> esperadas = {{"BRA", 1}, {"BRA", 2}, {"BRA", 3}, {"BRA", 4},
                                                                    {"ESP", 1}, {"ESP", 2}, {"ENG", 1}, {"ENG", 2}};
    EXPECT_EQ(divisoes_jogaveis(), esperadas);
    ASSERT_EQ(c.ligas.size(), 8u);
    for (size_t i = 0; i < esperadas.size(); ++i) {
        EXPECT_EQ(std::pair(c.ligas[i].pais, c.ligas[i].divisao), esperadas[i]);
        // Twenty clubs meeting home and away need 2 × 19 = 38 rounds.
        EXPECT_EQ(c.ligas[i].rodadas.size(), 38u);
        // Index 3 is Brazil's fourth division, the one league here with knockout phases after its
        // rounds.
        EXPECT_EQ(c.ligas[i].mata_mata.size(), i == 3 ? 3u : 0u) << i;
    }

    const auto vagas = vagas_continentais(c);
    EXPECT_EQ(vagas.at("LIB").size(), 16u);
    EXPECT_EQ(vagas.at("UCL").size(), 32u);
    EXPECT_EQ(vagas.at("SUL").size(), 8u);
    EXPECT_EQ(vagas.at("UEL").size(), 16u);
    ASSERT_EQ(c.continentais.size(), 4u);
    EXPECT_EQ(c.continentais[0].codigo, "LIB");
    EXPECT_EQ(c.continentais[1].codigo, "UCL");
    EXPECT_EQ(c.continentais[2].codigo, "SUL");
    EXPECT_EQ(c.continentais[3].codigo, "UEL");

    ASSERT_EQ(c.copas.size(), 3u);
    EXPECT_EQ(c.copas[0].pais, "BRA");
    EXPECT_EQ(c.copas[1].pais, "ESP");
    EXPECT_EQ(c.copas[2].pais, "ENG");

    ASSERT_FALSE(c.estaduais.empty());
    for (size_t i = 1; i < c.estaduais.size(); ++i) {
        const auto& a = c.estaduais[i - 1];
        const auto& b = c.estaduais[i];
        // The strict comparison proves two things at once: the list is sorted by country and
        // state, and no pair appears twice.
        EXPECT_TRUE(std::pair(a.pais, a.uf) < std::pair(b.pais, b.uf)) << a.uf << " " << b.uf;
    }

    // Brazil's eight most reputed first-division clubs (ties: lower id) go to the
    // Libertadores, the next four to the Sul-Americana.
    std::vector<uint64_t> ordem;
    for (const Clube& clube : c.clubes)
        if (clube.pais == "BRA" && clube.divisao == 1) ordem.push_back(clube.id);
    // The ids were gathered in the order of c.clubes, and a stable sort leaves equal reputations
    // in that order, which gives the lower id first. The lambda uses an id as an index, so it
    // needs ids to match positions.
    std::stable_sort(ordem.begin(), ordem.end(), [&](uint64_t a, uint64_t b) {
        return c.clubes[a].reputacao > c.clubes[b].reputacao;
    });
    std::vector<uint64_t> lib, sul;
    for (const auto& i : vagas.at("LIB"))
        if (i.pais == "BRA") lib.push_back(i.clube);
    for (const auto& i : vagas.at("SUL"))
        if (i.pais == "BRA") sul.push_back(i.clube);
    EXPECT_EQ(lib, std::vector<uint64_t>(ordem.begin(), ordem.begin() + 8));
    EXPECT_EQ(sul, std::vector<uint64_t>(ordem.begin() + 8, ordem.begin() + 12));
}

TEST(Temporada, MundoFicticio) {
    const Career c = nova_carreira(7, montar_clubes(nullptr, SEMENTE_DO_MUNDO));
    ASSERT_EQ(c.ligas.size(), 4u);
    for (uint8_t n = 1; n <= 4; ++n) EXPECT_EQ(c.ligas[n - 1].divisao, n);
    EXPECT_EQ(c.ligas[3].mata_mata.size(), 3u);
    ASSERT_EQ(c.copas.size(), 1u);
    EXPECT_EQ(c.copas[0].pais, "BRA");
    EXPECT_TRUE(c.continentais.empty());
    EXPECT_TRUE(c.estaduais.empty());
    EXPECT_EQ(divisoes_jogaveis(nullptr),
              (std::vector<DivisaoJogavel>{{"BRA", 1}, {"BRA", 2}, {"BRA", 3}, {"BRA", 4}}));
}

TEST(Temporada, MesmaSementeMesmosSorteios) {
    // Compares only the four competition lists, taken from the saved text, so a difference
    // elsewhere in the career does not count.
    const auto competicoes = [](const Career& c) {
        const auto doc = nlohmann::json::parse(escrever_carreira(c));
        return doc.at("ligas").dump() + doc.at("copas").dump() + doc.at("continentais").dump() +
               doc.at("estaduais").dump();
    };
    const Career a = nova_carreira(11);
    const Career b = nova_carreira(11);
    const Career outra = nova_carreira(12);
    EXPECT_EQ(competicoes(a), competicoes(b));
    EXPECT_NE(a.ligas[0].rodadas, outra.ligas[0].rodadas);
    EXPECT_NE(a.ligas[4].rodadas, outra.ligas[4].rodadas);
    EXPECT_NE(a.copas[0].fases[0].jogos, outra.copas[0].fases[0].jogos);
    EXPECT_NE(a.continentais[0].grupos, outra.continentais[0].grupos);
}

TEST(Temporada, VagasDaTemporadaTerminada) {
    struct Caso {
        const char* nome;
        std::optional<Copa> copa;
        std::vector<uint64_t> lib;
        std::vector<uint64_t> sul;
    };
    // The cup winner takes the first Libertadores place and the table fills the other seven; the
    // next four go to the Sul-Americana. Champion 4 was already in the top eight, so only the
    // order changes. Champion 12 pushes club 7 down, giving 7 to 10 in the second list and leaving
    // club 11 out.
    const Caso casos[] = {
        {"sem copa: a tabela", std::nullopt, {0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11}},
        {"campeão quinto colocado", final_da_copa(4, 0, Placar{2, 1}), {4, 0, 1, 2, 3, 5, 6, 7}, {8, 9, 10, 11}},
        {"campeão nos pênaltis, visitante", [] {
             // A 1–1 final is settled by the 3–4 on penalties, so the visitor, club 12, is the
             // champion.
             Copa c = final_da_copa(0, 12, Placar{1, 1});
             c.fases[0].jogos[0].penaltis = Placar{3, 4};
             return c;
         }(), {12, 0, 1, 2, 3, 4, 5, 6}, {7, 8, 9, 10}},
        {"campeão da segunda divisão", final_da_copa(22, 1, Placar{1, 0}), {22, 0, 1, 2, 3, 4, 5, 6}, {7, 8, 9, 10}},
        {"final sem placar", final_da_copa(4, 0, std::nullopt), {0, 1, 2, 3, 4, 5, 6, 7}, {8, 9, 10, 11}},
    };
    for (const Caso& caso : casos) {
        Career c = temporada_terminada();
        if (caso.copa) c.copas.push_back(*caso.copa);
        const auto vagas = vagas_continentais(c);
        EXPECT_EQ(clubes_de(vagas.at("LIB")), caso.lib) << caso.nome;
        EXPECT_EQ(clubes_de(vagas.at("SUL")), caso.sul) << caso.nome;
        // With Brazilian clubs only, the European lists are empty but their keys must still exist,
        // since at() throws on a missing one.
        EXPECT_TRUE(vagas.at("UCL").empty() && vagas.at("UEL").empty());
    }
}

TEST(Temporada, DivisaoImparFicaSemLiga) {
    Career c;
    c.seed = 1;
    for (uint64_t i = 0; i < 20; ++i) c.clubes.push_back(clube_de_teste(i, "BRA", 1));
    // Ids 20 to 38 make 19 clubs, an odd number, so the second division gets no league until club
    // 39 joins it.
    for (uint64_t i = 20; i < 39; ++i) c.clubes.push_back(clube_de_teste(i, "BRA", 2));
    montar_temporada(c);
    ASSERT_EQ(c.ligas.size(), 1u);
    EXPECT_EQ(c.ligas[0].divisao, 1);
    // The season's competitions replace the old ones whole.
    c.clubes.push_back(clube_de_teste(39, "BRA", 2));
    montar_temporada(c);
    ASSERT_EQ(c.ligas.size(), 2u);
    EXPECT_EQ(c.ligas[1].clubes.size(), 20u);
}

TEST(Temporada, EstaduaisPorPaisEEstado) {
    Career c;
    c.seed = 1;
    for (uint64_t i = 0; i < 8; ++i) {
        c.clubes.push_back(clube_de_teste(i, "BRA", 1));
        // São Paulo's clubs are added first, yet RJ is expected first: the order comes from the
        // state's code and not from the clubs.
        c.clubes.back().uf = i < 4 ? "SP" : "RJ";
    }
    montar_temporada(c);
    ASSERT_EQ(c.estaduais.size(), 2u);
    EXPECT_EQ(c.estaduais[0].uf, "RJ");
    EXPECT_EQ(c.estaduais[1].uf, "SP");
}
