/*
 * Checks how a best eleven is picked from rated players, first through the bare ranking and then
 * through its two users, a round's ratings and a season's player lines. The ranking returns pairs
 * of slot and candidate index, in slot order: 0 is the goalkeeper, 1 to 4 defenders, 5 to 7
 * midfielders, 8 to 10 forwards. Slots that nobody of the right position can fill are left out, so
 * a result may be shorter than eleven and its index need not match the slot.
 */
#include "career/competitions/selecao.h"

#include <gtest/gtest.h>

#include <limits>

#include "career/competitions/estatisticas.h"
#include "engine/formacao.h"

namespace {

CandidatoDaSelecao c(const char* posicao, const char* nome, float nota, uint32_t jogos = 1, uint32_t gols = 0,
                     uint32_t assistencias = 0) {
    return {posicao, nome, nota, jogos, gols, assistencias};
}

// The name is built from the id, so it also acts as the tie-break between players with equal
// figures.
NotaDaPartida n(uint64_t id, const char* posicao, float nota, uint32_t gols = 0) {
    NotaDaPartida r;
    r.id = id;
    r.nome = std::string("N").append(std::to_string(id));
    r.sigla = "CLB";
    r.posicao = posicao;
    r.nota = nota;
    r.gols = gols;
    return r;
}

}  // namespace

// The slot numbers used in these tests hold only for this formation, and the engine must know it
// by the same name, since the pitch anchors come from there.
TEST(Selecao, FormacaoFixa) {
    EXPECT_STREQ(selecao::FORMACAO, "4-3-3");
    EXPECT_EQ(sim::formation(selecao::FORMACAO).nome, "4-3-3");
}

// In each case the earlier criteria are level, so the named one must decide. A shorter name
// precedes a longer one that starts with it, and more games beat an earlier name. In the last case
// a 9.0 without a game is dropped, and the defender does not fill a free midfield slot.
TEST(Selecao, DesempatesEntreMeias) {
    struct Caso {
        const char* nome;
        std::vector<CandidatoDaSelecao> candidatos;
        std::vector<size_t> ordem;  // candidates placed in slots 5, 6, 7
    };
    const Caso casos[] = {
        {"nota", {c("MEI", "A", 7.4f), c("MEI", "B", 7.5f), c("MEI", "C", 7.3f)}, {1, 0, 2}},
        {"gols", {c("MEI", "A", 7.5f, 1, 0), c("MEI", "B", 7.5f, 1, 1), c("MEI", "C", 7.0f)}, {1, 0, 2}},
        {"assistencias", {c("MEI", "A", 7.5f, 1, 1, 0), c("MEI", "B", 7.5f, 1, 1, 2), c("MEI", "C", 7.0f)}, {1, 0, 2}},
        {"nome", {c("MEI", "Bruno", 7.5f), c("MEI", "Bru", 7.5f), c("MEI", "Abel", 7.5f)}, {2, 1, 0}},
        {"jogos", {c("MEI", "A", 7.5f, 3), c("MEI", "B", 7.5f, 5), c("MEI", "C", 7.5f, 4)}, {1, 2, 0}},
        {"nao jogou", {c("MEI", "A", 9.0f, 0), c("MEI", "B", 6.0f), c("ZAG", "C", 8.0f)}, {1}},
    };
    for (const Caso& caso : casos) {
        const Escolha e = selecao_ideal(caso.candidatos, 1);
        std::vector<size_t> meias;
        for (const auto& [vaga, i] : e) {
            if (vaga >= 5 && vaga <= 7) meias.push_back(i);
        }
        EXPECT_EQ(meias, caso.ordem) << caso.nome;
    }
}

TEST(Selecao, QualificadosPrimeiro) {
    // Minimum 6: a defender of 8.9 in 5 games comes in only when fewer than four
    // defenders have 6 games or more, and then after them whatever their averages.
    std::vector<CandidatoDaSelecao> v = {c("ZAG", "Curto", 8.9f, 5), c("ZAG", "A", 6.0f, 6), c("ZAG", "B", 6.5f, 7),
                                         c("ZAG", "C", 6.1f, 10)};
    // Playing exactly the minimum is enough: A, with 6 games, ranks ahead of the 8.9 earned in 5.
    EXPECT_EQ(selecao_ideal(v, 6), (Escolha{{1, 2}, {2, 3}, {3, 1}, {4, 0}}));
    v.push_back(c("ZAG", "D", 5.0f, 6));
    // D's 5.0 takes the fourth slot from the 8.9, because qualification is compared before the
    // average.
    EXPECT_EQ(selecao_ideal(v, 6), (Escolha{{1, 2}, {2, 3}, {3, 1}, {4, 4}}));
    EXPECT_TRUE(selecao_ideal({c("ATA", "X", 9.0f, 0)}, 1).empty());
    EXPECT_TRUE(selecao_ideal({}, 1).empty());
}

// Plain less-than on NaN is not a valid sort order and makes std::sort undefined behaviour. Here
// 14 of the 40 ratings are NaN.
TEST(Selecao, NotaNaNNaoQuebraAOrdem) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<CandidatoDaSelecao> v;
    for (int i = 0; i < 40; ++i) {
        v.push_back(c("ATA", "A", i % 3 == 0 ? nan : static_cast<float>(i % 7), 1));
    }
    const Escolha e = selecao_ideal(v, 1);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].first, 8);
    // Only NaN differs from itself, so this is true exactly when the first pick is NaN.
    EXPECT_EQ(v[e[0].second].nota != v[e[0].second].nota, true);  // NaN ranks top in the total order
}

// Five defenders compete for four slots, so id 0 with 6.0 is left out. The four midfielders are
// level and go by name, which drops N8.
TEST(Selecao, DaRodadaSemGoleiro) {
    std::vector<NotaDaPartida> notas;
    for (uint64_t i = 0; i < 5; ++i) notas.push_back(n(i, "ZAG", 6.0f + 0.1f * static_cast<float>(i)));
    for (uint64_t i = 5; i < 9; ++i) notas.push_back(n(i, "MEI", 7.0f));
    notas.push_back(n(9, "ATA", 8.0f, 2));
    // By name N10 would come before N9, so only the goals can put id 9 first.
    notas.push_back(n(10, "ATA", 8.0f, 1));
    const std::vector<VagaDaSelecaoDaRodada> s = selecao_da_rodada(notas);
    ASSERT_EQ(s.size(), 9u);  // 4 defenders, 3 midfielders, 2 forwards; no slot 0
    EXPECT_EQ(s[0].vaga, 1);
    EXPECT_EQ(s[0].id, 4u);
    EXPECT_EQ(s[4].vaga, 5);
    EXPECT_EQ(s[4].id, 5u);
    EXPECT_EQ(s[7].vaga, 8);
    EXPECT_EQ(s[7].id, 9u);  // more goals first
    EXPECT_EQ(s[8].id, 10u);
    const sim::Formation& f = sim::formation("4-3-3");
    for (const VagaDaSelecaoDaRodada& v : s) {
        EXPECT_EQ(v.papel, v.posicao);
        // Anchors are looked up by slot, not by place in the list, which runs one behind here
        // because slot 0 is missing.
        EXPECT_EQ(v.x, f.ancoras[v.vaga].x);
        EXPECT_EQ(v.y, f.ancoras[v.vaga].y);
        EXPECT_EQ(v.sigla, "CLB");
    }
}

TEST(Selecao, DaTemporada) {
    auto linha = [](uint64_t id, const char* pos, uint32_t jogos, float nota) {
        LinhaArtilharia l;
        l.id = id;
        l.nome = std::string("L").append(std::to_string(id));
        l.clube = "Clube";
        l.posicao = pos;
        l.jogos = jogos;
        l.nota = nota;
        return l;
    };
    std::vector<LinhaArtilharia> linhas = {linha(1, "GOL", 0, 0.0f), linha(2, "GOL", 3, 9.0f),
                                           linha(3, "GOL", 8, 6.0f), linha(4, "ATA", 2, 9.5f)};
    // Only one keeper fits: id 3 has 8 games and qualifies, id 2 has 3 and loses the slot despite
    // the 9.0.
    const auto s = selecao_da_temporada(linhas, 6);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].vaga, 0);
    EXPECT_EQ(s[0].id, 3u);  // qualified before the better average of 3 games
    EXPECT_EQ(s[1].vaga, 8);
    EXPECT_EQ(s[1].id, 4u);  // short of the minimum, but nobody else plays up front
    EXPECT_EQ(s[1].papel, "ATA");
    EXPECT_EQ(s[1].clube, "Clube");
    EXPECT_TRUE(selecao_da_temporada({linha(1, "GOL", 0, 0.0f)}, 1).empty());
}
