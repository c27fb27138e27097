// The World Cup of the built-in world in 2026, played stage by stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "career/core/json.h"
#include "career/national/copa_do_mundo.h"
#include "career/national/nacoes.h"
#include "career/national/vista_mundial.h"
#include "career/season/mundial_dias.h"
#include "career/season/paralelo.h"
#include "tests/season/carreira_de_jogo.h"

namespace {

// The built-in world's career, its World Cup started, the coach running Brazil.
const Career& carreira_com_mundial() {
    // Built on the first call and then shared, so a failed start is reported in whichever test
    // asks first. Tests that play on work on a copy.
    static const Career c = [] {
        Career k = carreira_nova();
        k.minha_selecao = "BRA";
        EXPECT_TRUE(iniciar_mundial(k));
        return k;
    }();
    return c;
}

// Every stage from the start; the day views in order.
std::vector<MundialDiaView> jogar_tudo(Career& c) {
    std::vector<MundialDiaView> dias;
    // The usual way out is the text returned once no stage is left, after seven views; the limit
    // of ten keeps a tournament that never ends from hanging the test.
    for (int i = 0; i < 10; ++i) {
        auto r = mundial_avancar(c, nullptr);
        if (std::holds_alternative<std::string>(r)) break;
        dias.push_back(std::get<MundialDiaView>(std::move(r)));
    }
    return dias;
}

TEST(MundialDoMundoEmbutido, TrintaEDoisPelasCotasEOitoGruposDeQuatro) {
    const Career& c = carreira_com_mundial();
    ASSERT_TRUE(c.mundial);
    const Mundial& m = *c.mundial;
    EXPECT_EQ(m.temporada, 2026u);
    EXPECT_EQ(m.torneio.nome, "Copa do Mundo de 2026");
    EXPECT_EQ(m.torneio.codigo, "MUN");
    ASSERT_EQ(m.selecoes.size(), 32u);
    std::map<Confederacao, uint64_t> por_confederacao;
    for (uint64_t k = 0; k < m.selecoes.size(); ++k) {
        const Selecao& s = m.selecoes[k];
        // A team's id is its position in selecoes, 0 to 31, not the id of a club in the career.
        EXPECT_EQ(s.time.id, k);
        EXPECT_LE(s.time.elenco.size(), 23u);
        EXPECT_EQ(s.origem.size(), s.time.elenco.size());
        ++por_confederacao[nacao_de(s.nacao)->confederacao];
    }
    for (const auto& [conf, n] : por_confederacao) std::printf("confederação %u: %llu\n", static_cast<unsigned>(conf), static_cast<unsigned long long>(n));
    ASSERT_EQ(m.torneio.grupos.size(), 8u);
    std::set<uint64_t> todas;
    for (const Grupo& g : m.torneio.grupos) {
        EXPECT_EQ(g.tabela.clubes.size(), 4u);
        EXPECT_EQ(g.tabela.rodadas.size(), 3u);
        todas.insert(g.tabela.clubes.begin(), g.tabela.clubes.end());
    }
    // The set drops repeats, so 8 groups of 4 reach 32 only if no team sits in two groups.
    EXPECT_EQ(todas.size(), 32u);
    ASSERT_TRUE(m.sua);
    EXPECT_EQ(m.selecoes[*m.sua].nacao, "BRA");
    for (const Selecao& s : m.selecoes) std::printf("%s %u ", s.nacao.c_str(), s.forca);
    std::printf("\n");
}

TEST(MundialDoMundoEmbutido, SeteEtapasAteOCampeao) {
    // A copy, because playing the stages changes the career and the shared one must stay at the
    // start.
    Career c = carreira_com_mundial();
    const auto dias = jogar_tudo(c);
    ASSERT_EQ(dias.size(), 7u);
    const char* fases[] = {"1ª rodada dos grupos", "2ª rodada dos grupos", "3ª rodada dos grupos", "Oitavas de final",
                           "Quartas de final", "Semifinais", "Final"};
    // Eight groups with two matches a round give 16; the 16 teams left then play 8, 4, 2 and 1,
    // with no match for third place.
    const size_t jogos[] = {16, 16, 16, 8, 4, 2, 1};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(dias[i].fase, fases[i]);
        EXPECT_EQ(dias[i].jogos.size(), jogos[i]);
        EXPECT_EQ(dias[i].terminou, i == 6);
        for (const auto& m : dias[i].mensagens) std::printf("%s\n", m.c_str());
    }
    ASSERT_TRUE(dias[6].campeao);
    // Finding the text at position 0 makes this a prefix check, so whatever follows "contra " is
    // left open.
    EXPECT_EQ(dias[6].mensagens.back().rfind(*dias[6].campeao + " é campeão do mundo de 2026, contra ", 0), 0u);
    // Index 3 is the first knockout stage. Group matches may end without a winner, so they are
    // left out.
    for (size_t i = 3; i < 7; ++i)
        for (const auto& j : dias[i].jogos) {
            ASSERT_TRUE(j.vencedor);
            // Penalties must be there exactly when the score is level: 1 x 1 needs them, 2 x 1
            // must not have them.
            EXPECT_EQ(j.penaltis.has_value(), j.placar.first == j.placar.second);
        }
    // Advancing past the end gives a refusal text; a day view here would make std::get throw and
    // fail the test.
    EXPECT_EQ(std::get<std::string>(mundial_avancar(c, nullptr)), "não há Copa do Mundo em andamento");
    const auto vista = mundial(c);
    ASSERT_TRUE(vista);
    // The finished tournament can still be viewed, with its champion, though it no longer counts
    // as running.
    EXPECT_FALSE(vista->em_andamento);
    EXPECT_EQ(vista->campeao, dias[6].campeao);
    std::printf("%s\n", vista->seu_status.c_str());
}

TEST(MundialDoMundoEmbutido, SegundoInicioNaoFazNada) {
    Career c = carreira_com_mundial();
    const Career antes = c;
    EXPECT_FALSE(iniciar_mundial(c));
    // Comparing whole careers shows that the refused start left the running tournament as it was,
    // beyond just returning false.
    EXPECT_TRUE(c == antes);
}

}  // namespace
