// The national-team screen, the invitation's answer, the World Cup screen and its swap.
#include <gtest/gtest.h>

#include <algorithm>

#include "career/national/copa_do_mundo.h"
#include "career/national/vista_mundial.h"
#include "career/national/vista_selecao.h"
#include "tests/national/apoio_selecao.h"

namespace {

// A row's starting state is the invitation and the team already managed. Either answer to a real
// invitation uses it up, and answering with none on the table is refused. The last row checks that
// such a refusal leaves the team already held, URU, in place.
TEST(ResponderConvite, TabelaDeRespostas) {
    const struct {
        std::optional<std::string> convite;
        std::optional<std::string> minha;
        bool aceitar;
        bool ok;
        std::string texto;
        std::optional<std::string> minha_depois;
    } casos[] = {
        {"POR", std::nullopt, true, true, "Você é o novo técnico da seleção de Portugal.", "POR"},
        {"POR", std::nullopt, false, true, "Você recusou o convite da seleção de Portugal.", std::nullopt},
        {std::nullopt, std::nullopt, true, false, "não há convite de seleção na mesa", std::nullopt},
        {std::nullopt, "URU", false, false, "não há convite de seleção na mesa", "URU"},
    };
    for (const auto& caso : casos) {
        Career c = carreira_de_teste(1);
        c.convite_selecao = caso.convite;
        c.minha_selecao = caso.minha;
        const auto r = responder_convite_selecao(c, caso.aceitar);
        EXPECT_EQ(std::holds_alternative<FeitoNaSelecao>(r), caso.ok);
        EXPECT_EQ(texto_da_resposta(r), caso.texto);
        EXPECT_EQ(c.minha_selecao, caso.minha_depois);
        EXPECT_FALSE(c.convite_selecao);
        // The count shows that a refusal writes nothing to the history, while declining an
        // invitation does leave an entry, since declining is a successful answer.
        EXPECT_EQ(c.historico.size(), caso.ok ? 1u : 0u);
        if (caso.ok) {
            EXPECT_EQ(c.historico.back(), caso.texto);
        }
    }
}

TEST(SelecaoNacional, SemSelecaoEComConvite) {
    Career c = mundo_de_nacoes(3);
    c.temporada = 2027;
    SelecaoView v = selecao_nacional(c);
    EXPECT_FALSE(v.dirige);
    EXPECT_FALSE(v.nome);
    EXPECT_FALSE(v.convite);
    EXPECT_EQ(v.forca, 0u);
    EXPECT_TRUE(v.convocaveis.empty());
    // The 2026 cup is past in 2027, so the next one is four years on; in season 2026 itself the
    // view still gives 2026, as the next test checks.
    EXPECT_EQ(v.proximo_mundial, 2030u);
    EXPECT_EQ(v.reputacao_para_dirigir, 68u);
    ASSERT_EQ(v.ranking.size(), 47u);
    EXPECT_EQ(v.ranking[0].codigo, "BRA");
    EXPECT_EQ(v.ranking[0].continente, "América do Sul");
    // Only the three nations that mundo_de_nacoes(3) peoples have players, which is why the
    // alphabetical tail begins at index 3.
    EXPECT_EQ(v.ranking[0].jogadores, 23u);
    EXPECT_EQ(v.ranking[3].nome, "Alemanha");  // the rest at 0, by name
    EXPECT_EQ(v.ranking[46].nome, "Áustria");  // an accented capital sorts last
    EXPECT_TRUE(std::none_of(v.ranking.begin(), v.ranking.end(), [](const auto& r) { return r.sua; }));

    // Only the invitation changes here, and the view is built again because it is a result
    // returned by value. The career stores the code ENG; the view gives both the code and the
    // country's name.
    c.convite_selecao = "ENG";
    v = selecao_nacional(c);
    EXPECT_EQ(v.convite, "Inglaterra");
    EXPECT_EQ(v.convite_codigo, "ENG");
}

TEST(SelecaoNacional, PreviaDaConvocacaoEListaInscrita) {
    Career c = mundo_de_nacoes(32);
    // The assignment inside the call sets the career's next id to 5000 and passes that same number
    // on, so these players get ids 5000 to 5022. The registered list further down is built from
    // that range.
    elenco_de(c.clubes[5], c.proximo_id = 5000, "BRA", 50);  // 23 weaker Brazilians elsewhere
    // An absence is stored as the moment it ends, not as a length: the current moment plus 3 reads
    // as "3 rodadas" in the view.
    c.clubes[0].elenco[0].lesionado_ate = c.momento() + 3;
    c.minha_selecao = "BRA";
    SelecaoView v = selecao_nacional(c);
    EXPECT_EQ(v.dirige, "BRA");
    EXPECT_EQ(v.nome, "Brasil");
    EXPECT_EQ(v.proximo_mundial, 2026u);
    // 23 strong Brazilians from the base world plus the 23 weaker ones just added. Those the
    // criterion would call come first, so the flag must turn false exactly at index 23.
    ASSERT_EQ(v.convocaveis.size(), 46u);
    for (size_t i = 0; i < 46; ++i) EXPECT_EQ(v.convocaveis[i].convocado, i < 23) << i;
    EXPECT_EQ(v.convocaveis[0].habilidade, 90u);
    const auto lesionado = std::find_if(v.convocaveis.begin(), v.convocaveis.end(), [](const Convocavel& x) { return x.id == 1; });
    EXPECT_EQ(lesionado->situacao, "lesionado (3 rodadas)");
    EXPECT_TRUE(std::any_of(v.ranking.begin(), v.ranking.end(), [](const auto& r) { return r.sua && r.codigo == "BRA"; }));

    // The cup has to start before a list can be registered. From then on the flag in the view
    // follows the registered list and no longer the preview's criterion.
    ASSERT_TRUE(iniciar_mundial(c));
    // The registered list: eleven weaker players the criterion would leave out.
    std::vector<uint64_t> ids;
    for (uint64_t id = 5000; id < 5023; ++id) ids.push_back(id);
    // Cut from 23 ids to 11, leaving 5000 to 5010.
    ids.resize(11);
    ASSERT_TRUE(std::holds_alternative<FeitoNaSelecao>(mundial_convocar(c, ids)));
    v = selecao_nacional(c);
    for (const Convocavel& x : v.convocaveis)
        EXPECT_EQ(x.convocado, std::find(ids.begin(), ids.end(), x.id) != ids.end()) << x.id;
    // The 32 nations with players are the ones that took part, so having players and being in the
    // cup must agree on every row.
    EXPECT_TRUE(std::all_of(v.ranking.begin(), v.ranking.end(), [](const auto& r) { return r.no_mundial == (r.jogadores > 0); }));
}

// The managed team is set before the cup starts, because starting it is what ties the cup to the
// user's side. The check is EXPECT and not ASSERT, since gtest's ASSERT macros return without a
// value and can't be used in a function that returns a Career.
Career com_mundial(std::optional<std::string> minha) {
    Career c = mundo_de_nacoes(32);
    c.minha_selecao = std::move(minha);
    EXPECT_TRUE(iniciar_mundial(c));
    return c;
}

TEST(VistaDoMundial, SemMundialEAntesDoPrimeiroJogo) {
    EXPECT_FALSE(mundial(carreira_de_teste(1)));

    const Career c = com_mundial("BRA");
    const auto v = mundial(c);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->nome, "Copa do Mundo de 2026");
    EXPECT_TRUE(v->em_andamento);
    EXPECT_EQ(v->proxima_fase, "1ª rodada dos grupos");
    EXPECT_EQ(v->sua, "Brasil");
    EXPECT_FALSE(v->campeao);
    EXPECT_TRUE(v->artilheiros.empty());
    ASSERT_EQ(v->grupos.size(), 8u);
    for (const auto& f : v->fases) EXPECT_FALSE(f.definida);
    // Counts the groups marked as the user's. Without the count, the checks after the `continue`
    // below could pass by never running.
    int meus = 0;
    for (const auto& g : v->grupos) {
        meus += g.seu;
        for (const auto& r : g.rodadas)
            for (const auto& j : r) EXPECT_FALSE(j.placar);
        if (!g.seu) continue;
        // All level: the standings' last tie-break (the lower team index) puts Brazil, team 0, first.
        EXPECT_EQ(v->seu_status, "Grupo " + g.nome + " — 1º lugar.");
        EXPECT_TRUE(g.tabela[0].voce);
    }
    EXPECT_EQ(meus, 1);
    ASSERT_EQ(v->convocados.size(), 23u);
    EXPECT_EQ(std::count_if(v->convocados.begin(), v->convocados.end(), [](const auto& x) { return x.titular; }), 11);
    EXPECT_EQ(v->convocados[0].clube, "Clube 0");

    // Two ways to have no side in the cup, told apart by the status text: managing no team at all,
    // and managing one, PAN, that is not among the 32.
    const auto sem = mundial(com_mundial(std::nullopt));
    EXPECT_EQ(sem->seu_status, "Você não dirige seleção nenhuma.");
    EXPECT_FALSE(sem->sua);
    EXPECT_TRUE(sem->convocados.empty());
    for (const auto& g : sem->grupos) EXPECT_FALSE(g.seu);
    EXPECT_EQ(mundial(com_mundial("PAN"))->seu_status, "Sua seleção não se classificou para este Mundial.");
}

TEST(VistaDoMundial, SituacaoNoMataMata) {
    const Career base = com_mundial("BRA");  // Brazil is team 0
    // Team a's goals come first in both the score and the shoot-out. For example, jogo(5, 0, 1-1,
    // 4-3) means Brazil, team 0, lost on penalties, while jogo(3, 0, 1-1, 2-4) means it won.
    auto jogo = [](uint64_t a, uint64_t b, std::optional<Placar> p, std::optional<Placar> pen = std::nullopt) {
        return JogoCopa{a, b, p, pen};
    };
    const struct {
        const char* caso;
        // The outer index is the knock-out phase: 0 the round of 16, 1 the quarter-finals, 2 the
        // semi-finals, 3 the final. An empty inner list leaves that phase without games, so the
        // last two rows are decided by the final alone.
        std::vector<std::vector<JogoCopa>> fases;
        std::string status;
        std::optional<std::string> campeao;
    } casos[] = {
        {"caiu nas oitavas", {{jogo(5, 0, Placar{1, 1}, Placar{4, 3})}}, "Eliminado nas Oitavas de final.", std::nullopt},
        {"vivo nas quartas", {{jogo(0, 5, Placar{2, 0})}, {jogo(0, 7, std::nullopt)}}, "Vivo — disputa as Quartas de final.", std::nullopt},
        {"na final", {{jogo(0, 5, Placar{2, 0})}, {jogo(0, 7, Placar{1, 0})}, {jogo(0, 9, Placar{1, 0})}, {jogo(3, 0, std::nullopt)}},
         "Você disputa a final da Copa do Mundo.", std::nullopt},
        {"campeão", {{}, {}, {}, {jogo(3, 0, Placar{1, 1}, Placar{2, 4})}}, "CAMPEÃO DO MUNDO!", "Brasil"},
        {"vice", {{}, {}, {}, {jogo(0, 3, Placar{0, 2})}}, "Vice-campeão do mundo.", "Itália"},
    };
    for (const auto& caso : casos) {
        Career c = base;
        // Replaces only the phases the row lists; later ones stay as the draw left them. Each row
        // starts from a fresh copy of the base, so no result carries over to the next.
        for (size_t f = 0; f < caso.fases.size(); ++f) c.mundial->torneio.eliminatorias[f].jogos = caso.fases[f];
        const auto v = mundial(c);
        EXPECT_EQ(v->seu_status, caso.status) << caso.caso;
        EXPECT_EQ(v->campeao, caso.campeao) << caso.caso;
    }
    Career c = base;
    c.mundial->torneio.eliminatorias[3].jogos = {jogo(3, 0, Placar{1, 1}, Placar{2, 4})};
    const auto v = mundial(c);
    // The game's winner is given as a code, BRA, whereas the champion in the table above is given
    // as a name, Brasil.
    EXPECT_EQ(v->fases[3].jogos[0].vencedor, "BRA");
    EXPECT_TRUE(v->fases[3].definida);
}

TEST(MundialTrocar, RecusasETrocas) {
    const Career base = com_mundial("BRA");
    const Clube& time = base.mundial->selecoes[0].time;
    // The starters are stored as positions in the squad, not as player ids, so an id takes two
    // lookups: slot to squad position, then position to player.
    const uint64_t titular = time.elenco[time.titulares[5]].id;
    const uint64_t outro_titular = time.elenco[time.titulares[8]].id;
    std::vector<uint64_t> reservas;
    // Squad positions absent from the starting eleven are the reserves, kept as ids because
    // mundial_trocar takes ids.
    for (uint64_t i = 0; i < time.elenco.size(); ++i)
        if (std::find(time.titulares.begin(), time.titulares.end(), i) == time.titulares.end()) reservas.push_back(time.elenco[i].id);
    const struct {
        const char* caso;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*mexer)(Career&);
        uint64_t a, b;
        std::string recusa;
    } recusas[] = {
        {"sem mundial", [](Career& c) { c.mundial.reset(); }, titular, reservas[0], "não há Copa do Mundo"},
        {"fora", [](Career& c) { c.mundial->sua.reset(); }, titular, reservas[0], "sua seleção não está neste Mundial"},
        {"fora da lista", [](Career&) {}, titular, 99999, "jogador fora da convocação"},
        {"dois reservas", [](Career&) {}, reservas[0], reservas[1], "nenhum dos dois está no time"},
        {"reserva duas vezes", [](Career&) {}, reservas[0], reservas[0], "nenhum dos dois está no time"},
        {"onze vazio", [](Career& c) { c.mundial->selecoes[0].time.titulares.clear(); }, titular, titular,
         "nenhum dos dois está no time"},
    };
    for (const auto& caso : recusas) {
        Career c = base;
        caso.mexer(c);
        // Copied after the row's change, so the comparison below sees only what the refused swap
        // did, which must be nothing.
        const Career antes = c;
        const auto r = mundial_trocar(c, caso.a, caso.b);
        EXPECT_TRUE(r) << caso.caso;
        // The returned optional holds a refusal, and empty means the swap was done. value_or keeps
        // an unexpected success a failed check instead of a read of an empty optional.
        EXPECT_EQ(r.value_or(Recusa{}).texto, caso.recusa) << caso.caso;
        EXPECT_TRUE(c == antes) << caso.caso;
    }
    // Lists the starters' ids in slot order, so the checks can tell who plays and also in which
    // slot.
    auto ids = [](const Career& c) {
        std::vector<uint64_t> v;
        const Clube& t = c.mundial->selecoes[0].time;
        for (uint64_t i : t.titulares) v.push_back(t.elenco[i].id);
        return v;
    };
    Career c = base;
    // A starter swapped with himself is accepted and changes nothing, unlike a reserve with
    // himself, which is refused above.
    EXPECT_EQ(mundial_trocar(c, titular, titular), std::nullopt);
    EXPECT_EQ(ids(c), ids(base));
    EXPECT_EQ(mundial_trocar(c, reservas[2], titular), std::nullopt);  // the reserve takes the starter's slot
    EXPECT_EQ(ids(c)[5], reservas[2]);
    // reservas[2] counts as a starter only because of the swap before, which put him in slot 5.
    // Trading with the starter of slot 8 leaves that one in 5 and the former reserve in 8.
    EXPECT_EQ(mundial_trocar(c, reservas[2], outro_titular), std::nullopt);  // two starters swap slots
    EXPECT_EQ(ids(c)[5], outro_titular);
    EXPECT_EQ(ids(c)[8], reservas[2]);
}

}  // namespace
