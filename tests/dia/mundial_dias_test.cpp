// The World Cup of the built-in world in 2026, played stage by stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "career/club/escalacao.h"
#include "career/competitions/calendario.h"
#include "career/core/json.h"
#include "career/dia/dia.h"
#include "career/dia/mundial_dias.h"
#include "career/dia/paralelo.h"
#include "career/national/copa_do_mundo.h"
#include "career/national/nacoes.h"
#include "career/national/vista_mundial.h"
#include "career/national/vista_selecao.h"
#include "career/save/save.h"
#include "career/virada/temporada.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

// The built-in world's career, its World Cup started, the coach running Brazil.
const Career& carreira_com_mundial() {
    // Built once, on the first call, and shared by the tests through a const reference, so a test
    // that plays must work on its own copy. The national side is set before iniciar_mundial, which
    // needs it to mark the coach's team among the entrants.
    static const Career c = [] {
        Career k = carreira_nova();
        k.minha_selecao = "BRA";
        EXPECT_TRUE(iniciar_mundial(k));
        return k;
    }();
    return c;
}

// The World Cup on its own: its final closes no season.
std::vector<std::string> sem_fechamento(Career&) { return {}; }

// Every stage from the start; the day views in order.
std::vector<MundialDiaView> jogar_tudo(Career& c) {
    std::vector<MundialDiaView> dias;
    // Ten turns are more than the seven stages, so an extra stage would show in the count, while a
    // tournament that failed to end could not hang the test.
    for (int i = 0; i < 10; ++i) {
        auto r = mundial_avancar(c, sem_fechamento);
        if (std::holds_alternative<Recusa>(r)) break;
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
        // A team's id is its position in selecoes, and the group tables name teams by that number.
        // Reordering the list without renumbering would send matches to the wrong squads.
        EXPECT_EQ(s.time.id, k);
        EXPECT_LE(s.time.elenco.size(), 23u);
        // origem runs parallel to the squad, one entry for each player.
        EXPECT_EQ(s.origem.size(), s.time.elenco.size());
        ++por_confederacao[nacao_de(s.nacao)->confederacao];
    }
    // This world fills every quota with its own nations: no top-up.
    const std::map<Confederacao, uint64_t> cotas = {{Confederacao::AmericaDoSul, 5}, {Confederacao::Europa, 13},
                                                    {Confederacao::Africa, 5}, {Confederacao::Asia, 5},
                                                    {Confederacao::AmericaDoNorte, 4}};
    // The quotas add up to the field: 5 + 13 + 5 + 5 + 4 = 32.
    EXPECT_EQ(por_confederacao, cotas);
    for (uint64_t k = 1; k < m.selecoes.size(); ++k) {
        EXPECT_GE(m.selecoes[k - 1].forca, m.selecoes[k].forca);  // strength order (of the pools, here alike)
    }
    ASSERT_EQ(m.torneio.grupos.size(), 8u);
    std::set<uint64_t> todas;
    for (const Grupo& g : m.torneio.grupos) {
        EXPECT_EQ(g.tabela.clubes.size(), 4u);
        EXPECT_EQ(g.tabela.rodadas.size(), 3u);
        todas.insert(g.tabela.clubes.begin(), g.tabela.clubes.end());
    }
    // Eight groups of four give 32 places, and 32 distinct ids mean that no team sits in two
    // groups.
    EXPECT_EQ(todas.size(), 32u);
    ASSERT_TRUE(m.sua);
    EXPECT_EQ(m.selecoes[*m.sua].nacao, "BRA");
}

TEST(MundialDoMundoEmbutido, SeteEtapasAteOCampeao) {
    Career c = carreira_com_mundial();
    const auto dias = jogar_tudo(c);
    ASSERT_EQ(dias.size(), 7u);
    const char* fases[] = {"1ª rodada dos grupos", "2ª rodada dos grupos", "3ª rodada dos grupos", "Oitavas de final",
                           "Quartas de final", "Semifinais", "Final"};
    // Eight groups with two matches a round give 16, and from the round of sixteen on the number
    // halves down to the final.
    const size_t jogos[] = {16, 16, 16, 8, 4, 2, 1};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(dias[i].fase, fases[i]);
        EXPECT_EQ(dias[i].jogos.size(), jogos[i]);
        EXPECT_EQ(dias[i].terminou, i == 6);
    }
    ASSERT_TRUE(dias[6].campeao);
    // rfind with position 0 can match at the very start and nowhere else, so this asks whether the
    // last message begins with the champion's line.
    EXPECT_EQ(dias[6].mensagens.back().rfind(*dias[6].campeao + " é campeão do mundo de 2026, contra ", 0), 0u);
    for (size_t i = 3; i < 7; ++i)
        for (const auto& j : dias[i].jogos) {
            ASSERT_TRUE(j.vencedor);
            // Penalties are present exactly when a knockout score is level: a 1 x 1 must carry
            // them and a 2 x 1 must not.
            EXPECT_EQ(j.penaltis.has_value(), j.placar.first == j.placar.second);
        }
    EXPECT_EQ(std::get<Recusa>(mundial_avancar(c, sem_fechamento)).texto, "não há Copa do Mundo em andamento");
    const auto vista = mundial(c);
    ASSERT_TRUE(vista);
    EXPECT_FALSE(vista->em_andamento);
    EXPECT_EQ(vista->campeao, dias[6].campeao);
    // Brazil, the coach's team, went out on penalties in the round of sixteen.
    EXPECT_EQ(vista->seu_status, "Eliminado nas Oitavas de final.");
    // The exact score is pinned, so a change in how matches are simulated or seeded shows up here
    // even when the stage structure still holds.
    EXPECT_EQ(dias[3].mensagens, std::vector<std::string>{"Oitavas de final: Brasil 1 x 1 México (5 x 6 nos pênaltis)"});
    EXPECT_EQ(dias[2].mensagens.back(), "Sua seleção passou da fase de grupos.");
}

TEST(MundialDoMundoEmbutido, SegundoInicioNaoFazNada) {
    Career c = carreira_com_mundial();
    // The whole career is compared afterwards, so a second start that redrew the groups or added a
    // message would be noticed.
    const Career antes = c;
    EXPECT_FALSE(iniciar_mundial(c));
    EXPECT_TRUE(c == antes);
}

TEST(MundialDoMundoEmbutido, UmEOitoThreadsDaoOsMesmosDias) {
#ifdef QV_SANITIZADO
    constexpr size_t ETAPAS = 2;  // the group's first two days: each stage costs a minute there
#else
    constexpr size_t ETAPAS = 7;
#endif
    auto jogar = [](int threads) {
        // A named object lives until the lambda returns, so the limit is in place for the copy and
        // for each stage played below.
        LimiteDeThreads limite(threads);
        Career c = carreira_com_mundial();
        std::vector<std::string> saves;
        std::vector<MundialDiaView> dias;
        while (c.mundial && mundial_jogavel(*c.mundial) && dias.size() < ETAPAS) {
            dias.push_back(std::get<MundialDiaView>(mundial_avancar(c, sem_fechamento)));
            // The saved text is kept after each stage because it also covers state that the day's
            // view does not show, such as the squads.
            saves.push_back(escrever_carreira(c));
        }
        return std::make_pair(dias, saves);
    };
    const auto um = jogar(1);
    const auto oito = jogar(8);
    // The loop above also stops when the tournament is no longer playable, so the count is checked
    // before the saves are compared one by one.
    ASSERT_EQ(um.second.size(), ETAPAS);
    EXPECT_TRUE(um.first == oito.first);
    for (size_t i = 0; i < ETAPAS; ++i) EXPECT_TRUE(um.second[i] == oito.second[i]) << "etapa " << i;
}

TEST(MundialDoMundoEmbutido, DesgasteDosTitularesEDescansoDosReservas) {
    Career c = carreira_com_mundial();
    for (Selecao& s : c.mundial->selecoes)
        for (Jogador& j : s.time.elenco) j.condicao = 40;
    std::vector<std::vector<uint64_t>> onzes;
    // The elevens are read after the condition is set to 40 and before the stage is played, so
    // they come from the same squads that the stage will use. Afterwards wear and rest have
    // changed the players.
    for (const Selecao& s : c.mundial->selecoes) onzes.push_back(titulares_de(s.time, 1));
    ASSERT_TRUE(std::holds_alternative<MundialDiaView>(mundial_avancar(c, sem_fechamento)));
    for (size_t k = 0; k < onzes.size(); ++k) {
        const auto& elenco = c.mundial->selecoes[k].time.elenco;
        for (size_t i = 0; i < elenco.size(); ++i) {
            // titulares_de gives squad indices, so the position i is looked up and not the
            // player's id.
            const bool titular = std::find(onzes[k].begin(), onzes[k].end(), i) != onzes[k].end();
            EXPECT_EQ(elenco[i].condicao, titular ? 35u : 52u);  // 40 - wear floors at 35; a reserve gains 12
            EXPECT_EQ(elenco[i].jogos, titular ? 1u : 0u);
        }
    }
}

// Until the season's close exists, this driver stands in for it: the next season's
// round 0 and its competitions.
std::vector<std::string> fechar_para_o_teste(Career& c) {
    // The season advances before montar_temporada runs, so the new competitions are built for
    // 2027. mundial_avancar calls this function after the final, and the returned line ends that
    // day's messages.
    ++c.temporada;
    c.rodada = 0;
    c.etapa = Etapa::MeioDeSemana;
    montar_temporada(c);
    return {"Temporada encerrada."};
}

TEST(MundialDoMundoEmbutido, UmaTemporadaComASelecaoAteOFechamento) {
    Career c = carreira_nova();
    c.convite_selecao = "BRA";
    ASSERT_TRUE(std::holds_alternative<FeitoNaSelecao>(responder_convite_selecao(c, true)));
    // The valid rounds run from 0 to one less than this count, so the career now stands just past
    // the last one.
    c.rodada = rodadas_da_temporada(c);  // the national rounds are over
    EXPECT_EQ(std::get<Recusa>(jogos_do_dia(c)).texto, "temporada encerrada");
    EXPECT_EQ(iniciar_mundial_no_fim_das_rodadas(c), Noticia{"A temporada acabou. Começa a Copa do Mundo de 2026."});
    EXPECT_TRUE(mundial_segura_a_temporada(c));

    // The coach registers the automatic list's first eighteen and swaps two players.
    const SelecaoView antes = selecao_nacional(c);
    std::vector<uint64_t> ids;
    // Takes the players already marked as called up, in the order of the view, and stops at
    // eighteen.
    for (const Convocavel& x : antes.convocaveis)
        if (x.convocado && ids.size() < 18) ids.push_back(x.id);
    ASSERT_TRUE(std::holds_alternative<FeitoNaSelecao>(mundial_convocar(c, ids)));
    // A reference into the career, not a copy, so it follows the squad just registered and names
    // the current holder of slot 10 for the swap below.
    const Clube& time = c.mundial->selecoes[*c.mundial->sua].time;
    ASSERT_EQ(time.elenco.size(), 18u);
    // The loop keeps overwriting this, so it ends as the last squad member outside the eleven.
    // Eighteen players leave seven reserves, so one is found.
    uint64_t reserva = 0;
    for (uint64_t i = 0; i < time.elenco.size(); ++i)
        if (std::find(time.titulares.begin(), time.titulares.end(), i) == time.titulares.end()) reserva = time.elenco[i].id;
    ASSERT_EQ(mundial_trocar(c, reserva, time.elenco[time.titulares[10]].id), std::nullopt);

    // The loop is driven by the same question the season asks, whether the World Cup still holds
    // it back, and must end after seven stages.
    std::vector<MundialDiaView> dias;
    while (mundial_segura_a_temporada(c)) dias.push_back(std::get<MundialDiaView>(mundial_avancar(c, fechar_para_o_teste)));
    ASSERT_EQ(dias.size(), 7u);
    EXPECT_EQ(dias.back().mensagens.back(), "Temporada encerrada.");
    EXPECT_EQ(c.temporada, 2027u);
    EXPECT_EQ(c.rodada, 0u);
    EXPECT_FALSE(c.ligas.empty());
    ASSERT_TRUE(c.mundial);
    EXPECT_FALSE(mundial_em_andamento(*c.mundial));
    // The closing line appears in the day's messages but is not copied to the history. The message
    // before it, written by the World Cup itself, is there.
    EXPECT_EQ(std::count(c.historico.begin(), c.historico.end(), "Temporada encerrada."), 0);
    EXPECT_NE(std::find(c.historico.begin(), c.historico.end(), dias.back().mensagens[dias.back().mensagens.size() - 2]),
              c.historico.end());
    // The user's lines name his team first, home or away.
    for (const auto& d : dias)
        for (const auto& m : d.mensagens)
            if (m.rfind(d.fase + ": ", 0) == 0) {
                // Lines that open with the stage's name report the user's own match, so each must
                // go on with his team, even when it is the away side.
                EXPECT_EQ(m.rfind(d.fase + ": Brasil ", 0), 0u) << m;
            }
    // The next tournament comes four years after the one just played: 2026 + 4.
    EXPECT_EQ(selecao_nacional(c).proximo_mundial, 2030u);
}

TEST(MundialDoMundoEmbutido, RegistroDanificadoNaoPrendeATemporada) {
    Career c = carreira_com_mundial();
    c.rodada = rodadas_da_temporada(c);
    EXPECT_TRUE(mundial_segura_a_temporada(c));
    // Teams are numbered 0 to 31, so 40 points at none of them. A record like this can no longer
    // be played, and it must release the season, refuse further stages and produce no messages.
    c.mundial->torneio.grupos[2].tabela.rodadas[1][0].visitante = 40;
    EXPECT_FALSE(mundial_segura_a_temporada(c));
    EXPECT_EQ(std::get<Recusa>(mundial_avancar(c, sem_fechamento)).texto, "não há Copa do Mundo em andamento");
    EXPECT_TRUE(jogar_o_resto_do_mundial(c).empty());
    // Having no World Cup at all must release the season as well.
    c.mundial.reset();
    EXPECT_FALSE(mundial_segura_a_temporada(c));
}

TEST(MundialDoMundoEmbutido, SemSuaSelecaoOFechamentoJogaTudo) {
    Career c = carreira_nova();
    // The tournament is created all the same, as the next line checks. With no team of the user's
    // in it, there is nothing to wait for and the season is not held back.
    ASSERT_FALSE(iniciar_mundial_no_fim_das_rodadas(c));  // no message: the season closes at once
    ASSERT_TRUE(c.mundial);
    EXPECT_FALSE(mundial_segura_a_temporada(c));
    // Plays the remaining stages in one call, from the first group round to the final.
    const auto mensagens = jogar_o_resto_do_mundial(c);
    // Reports of single matches belong to the user's team, so without one the whole tournament
    // leaves a single message.
    ASSERT_EQ(mensagens.size(), 1u);  // only the champion's line
    EXPECT_NE(mensagens[0].find(" é campeão do mundo de 2026, contra "), std::string::npos);
    EXPECT_FALSE(mundial_em_andamento(*c.mundial));
}

}  // namespace
