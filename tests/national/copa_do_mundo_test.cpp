// Who qualifies for the World Cup, its start, the stages' names and the user's own list.
#include <gtest/gtest.h>

#include "career/national/copa_do_mundo.h"
#include "tests/national/apoio_selecao.h"

namespace {

// Strength falls by one per row, from 100 in row 0 to 54 in row 46, so no two nations tie unless a
// test makes them. Twenty players are enough to count; the thirteen used below are not.
std::vector<NacaoCandidata> todas_as_nacoes() {
    std::vector<NacaoCandidata> n;
    for (size_t k = 0; k < TabelaDeNacoes.size(); ++k)
        n.push_back({std::string(TabelaDeNacoes[k].codigo), static_cast<uint8_t>(100 - k), 20});
    return n;
}

TEST(ClassificarParaOMundial, CotasDepoisOsMaisFortes) {
    auto nacoes = todas_as_nacoes();
    for (auto& n : nacoes) {
        const auto conf = nacao_de(n.codigo)->confederacao;
        if (conf == Confederacao::AmericaDoNorte) n.jogadores = 13;  // too few: none of them counts
    }
    nacoes[23].forca = 0;  // SUE: no strength
    const auto codigos = classificar_para_o_mundial(nacoes);
    const std::vector<std::string> esperado = {
        "BRA", "ESP", "ENG", "ITA", "ALE", "FRA", "POR", "ARG", "URU", "COL", "CHI", "EQU", "PAR", "PER", "VEN", "NED",
        "BEL", "CRO", "SER", "SUI", "DIN", "TUR", "MAR", "SEN", "NGA", "CIV", "EGI", "JAP", "COR", "IRA", "ARA", "AUS"};
    EXPECT_EQ(codigos, esperado);  // North America's four places go to South America's next four

    auto iguais = todas_as_nacoes();
    iguais[1].forca = iguais[2].forca = 99;  // ESP and ENG level: by code
    const auto r = classificar_para_o_mundial(iguais);
    EXPECT_EQ(r[1], "ENG");
    EXPECT_EQ(r[2], "ESP");
    // Quotas with everyone eligible: Asia's and North America's places are kept for them.
    EXPECT_NE(std::find(r.begin(), r.end(), "CAN"), r.end());
    EXPECT_EQ(std::find(r.begin(), r.end(), "PAN"), r.end());
    // VEN got into the first list through a place that North America could not fill; with that
    // confederation eligible again, none is left for it.
    EXPECT_EQ(std::find(r.begin(), r.end(), "VEN"), r.end());

    // All twenty come back: with fewer nations than places the list is short instead of padded, so
    // whoever needs 32 has to check its size.
    std::vector<NacaoCandidata> poucas(nacoes.begin(), nacoes.begin() + 20);
    EXPECT_EQ(classificar_para_o_mundial(poucas).size(), 20u);
}

TEST(IniciarMundial, TemporadasDeMundial) {
    // 2026 and 2030 start a tournament and the three seasons between do not. The season alone
    // decides, as 32 nations are available each time.
    const struct {
        uint32_t temporada;
        bool cria;
    } casos[] = {{2026, true}, {2027, false}, {2028, false}, {2029, false}, {2030, true}};
    for (const auto& caso : casos) {
        Career c = mundo_de_nacoes(32);
        c.temporada = caso.temporada;
        EXPECT_EQ(iniciar_mundial(c), caso.cria) << caso.temporada;
        EXPECT_EQ(c.mundial.has_value(), caso.cria);
    }
}

TEST(IniciarMundial, TrintaEDoisTimesEUmaSoVez) {
    Career c = mundo_de_nacoes(32);
    c.minha_selecao = "ARG";
    ASSERT_TRUE(iniciar_mundial(c));
    const Mundial& m = *c.mundial;
    EXPECT_EQ(m.data, 0u);
    ASSERT_EQ(m.selecoes.size(), 32u);
    EXPECT_EQ(m.selecoes[0].nacao, "BRA");  // strength order: row k has strength 90 - k
    EXPECT_EQ(m.selecoes[1].nacao, "ESP");
    EXPECT_EQ(m.selecoes[7].nacao, "ARG");
    EXPECT_EQ(m.sua, 7u);
    EXPECT_EQ(m.selecoes[7].forca, 83u);
    EXPECT_EQ(m.torneio.datas.size(), 16u);
    EXPECT_EQ(m.torneio.eliminatorias.size(), 4u);
    EXPECT_EQ(m.torneio.eliminatorias[0].nome, "Oitavas de final");
    // Each group draws one team of each pot of eight (seeded by the squads' strength).
    for (const Grupo& g : m.torneio.grupos) {
        // Teams are numbered in strength order, so t / 8 is the pot: 0 to 7 are pot 0, 8 to 15 pot
        // 1, and Argentina at 7 is the last of the top pot. The comparison adds 1 for each team of
        // the pot in the group.
        for (uint64_t pote = 0; pote < 4; ++pote) {
            int n = 0;
            for (uint64_t t : g.tabela.clubes) n += t / 8 == pote;
            EXPECT_EQ(n, 1) << g.nome;
        }
    }
    // This season's tournament already exists: a second call must return false and touch nothing,
    // or the groups could be drawn anew.
    const Career antes = c;
    EXPECT_FALSE(iniciar_mundial(c));
    EXPECT_TRUE(c == antes);
}

TEST(IniciarMundial, TrintaEUmCandidatosNaoFazemMundial) {
    Career c = mundo_de_nacoes(31);
    // The season is 2026, so the one missing nation is what stops the start. The old tournament
    // has to survive, which shows that a failed attempt does not clear mundial.
    Mundial velho;
    velho.temporada = 2022;
    c.mundial = velho;
    EXPECT_FALSE(iniciar_mundial(c));
    ASSERT_TRUE(c.mundial);
    EXPECT_EQ(c.mundial->temporada, 2022u);
}

TEST(NomeDaEtapa, GruposFasesEFim) {
    Career c = mundo_de_nacoes(32);
    ASSERT_TRUE(iniciar_mundial(c));
    // Stages 0 to 2 are the group rounds and 3 to 6 the knockout phases, 3 + 4 = 7 in all; stage
    // 7, one past the last, gives "Encerrado".
    const struct {
        uint64_t etapa;
        const char* nome;
    } casos[] = {{0, "1ª rodada dos grupos"}, {2, "3ª rodada dos grupos"}, {3, "Oitavas de final"},
                 {5, "Semifinais"},           {6, "Final"},                {7, "Encerrado"}};
    for (const auto& caso : casos) EXPECT_EQ(nome_da_etapa_do_mundial(*c.mundial, caso.etapa), caso.nome);
    EXPECT_EQ(etapas_do_mundial(*c.mundial), 7u);
}

// Brazil is club 0: goalkeepers 1-3, defenders 4-11, midfielders 12-18, forwards 19-23;
// Spain is club 1, ids 24 onward.
TEST(MundialConvocar, RecusasNaOrdem) {
    Career base = mundo_de_nacoes(32);
    base.minha_selecao = "BRA";
    ASSERT_TRUE(iniciar_mundial(base));
    std::vector<uint64_t> onze = {1, 4, 5, 6, 7, 12, 13, 14, 19, 20, 21};
    // Breaks several rules at once: one name too many, repeated, and unknown, since ids end at 32
    // × 23 = 736. The first four rows use it to show that their refusals come before any look at
    // the list.
    std::vector<uint64_t> vinte_e_quatro(24, 999);
    // Ten names without a goalkeeper: both minimums fail, and the goalkeeper refusal must win. The
    // next list has goalkeeper 1, so there the count is what fails.
    std::vector<uint64_t> sem_goleiro = {4, 5, 6, 7, 8, 12, 13, 14, 19, 20};
    std::vector<uint64_t> dez = {1, 4, 5, 6, 7, 12, 13, 14, 19, 20};
    std::vector<uint64_t> repetido = {1, 4, 5, 6, 7, 12, 13, 14, 19, 20, 4};
    // Spain's 24 stands before the unknown 99999, and the refusal names the 24.
    std::vector<uint64_t> espanhol = {1, 4, 24, 99999};
    const struct {
        const char* caso;
        void (*mexer)(Career&);
        std::vector<uint64_t> ids;
        std::string texto;
    } casos[] = {
        {"sem seleção", [](Career& c) { c.minha_selecao.reset(); }, vinte_e_quatro, "você não dirige seleção nenhuma"},
        {"sem mundial", [](Career& c) { c.mundial.reset(); }, vinte_e_quatro, "não há Copa do Mundo para convocar"},
        {"começou", [](Career& c) { c.mundial->data = 1; }, vinte_e_quatro, "a lista já está inscrita: o Mundial começou"},
        {"fora", [](Career& c) { c.mundial->sua.reset(); }, vinte_e_quatro, "sua seleção não está neste Mundial"},
        {"24 nomes", [](Career&) {}, vinte_e_quatro, "a lista tem no máximo 23 nomes"},
        {"outra nação", [](Career&) {}, espanhol, "Jogador 24 não é de Brasil"},
        {"não existe", [](Career&) {}, {1, 99999}, "jogador 99999 não existe"},
        {"repetido", [](Career&) {}, repetido, "jogador 4 está duas vezes na lista"},
        {"sem goleiro", [](Career&) {}, sem_goleiro, "a lista precisa de pelo menos um goleiro"},
        {"vazia", [](Career&) {}, {}, "a lista precisa de pelo menos um goleiro"},
        {"dez", [](Career&) {}, dez, "a lista precisa de onze nomes no mínimo"},
    };
    for (const auto& caso : casos) {
        Career c = base;
        caso.mexer(c);
        const Career antes = c;
        const RespostaDaSelecao r = mundial_convocar(c, caso.ids);
        EXPECT_TRUE(std::holds_alternative<Recusa>(r)) << caso.caso;
        EXPECT_EQ(texto_da_resposta(r), caso.texto) << caso.caso;
        EXPECT_TRUE(c == antes) << caso.caso;
    }
    Career c = base;
    const RespostaDaSelecao r = mundial_convocar(c, onze);
    EXPECT_TRUE(std::holds_alternative<FeitoNaSelecao>(r));
    EXPECT_EQ(texto_da_resposta(r), "Convocação de Brasil atualizada.");
    const Selecao& s = c.mundial->selecoes[*c.mundial->sua];
    ASSERT_EQ(s.time.elenco.size(), 11u);
    EXPECT_EQ(s.time.elenco[0].id, 1u);
    EXPECT_EQ(s.forca, 90u);
    // One source club per called-up player, in step with elenco: eleven entries of club 0,
    // Brazil's.
    EXPECT_EQ(s.origem, std::vector<uint64_t>(11, 0));
    // A team's id is its index in selecoes.
    EXPECT_EQ(s.time.id, *c.mundial->sua);
}

}  // namespace
