// The close's own rules on small hand-made worlds: champions, promotion and relegation,
// loans coming home, retirements, and the World Cup's players coming back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "career/core/gerador.h"
#include "career/virada/aposentadorias.h"
#include "career/virada/campeoes.h"
#include "career/virada/volta_do_mundial.h"
#include "tests/market/mercado_de_teste.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

// n clubs of Brazil at one level, the user at club 0; a league of them with no match, so
// its table is the club order.
Career mundo_de(uint64_t n, uint8_t nivel) {
    std::vector<Clube> clubes;
    for (uint64_t i = 0; i < n; ++i) {
        Clube c = clube_do_mercado(i, 50, 0, nivel, "BRA");
        // Starting from zero, the cash after the close is exactly the prize money, so the league
        // cases can compare it with an exact sum.
        c.caixa = 0;
        clubes.push_back(std::move(c));
    }
    Career c = carreira_do_mercado(std::move(clubes));
    c.ligas[0].pais = "BRA";
    c.ligas[0].divisao = nivel;
    c.ligas[0].rodadas.clear();
    for (uint64_t i = 0; i < n; ++i) c.ligas[0].clubes.push_back(i);
    return c;
}

// A single match decides. An empty placar means it was not played, and penaltis settles a draw:
// 1-1 with penalties 3-4 gives the title to the visitor.
FaseAcesso final_do_acesso(uint64_t casa, uint64_t fora, std::optional<Placar> placar, std::optional<Placar> penaltis) {
    FaseAcesso f;
    f.nome = "Final";
    f.jogos.push_back({casa, fora, placar, penaltis});
    return f;
}

// A package with Brazil and one division in it. The prize of 100 and the quota of 7 are far from
// the built-in amounts, so a case that pays them proves the package's numbers were used.
Pacote pacote_com(uint8_t nivel, uint64_t sobem, uint64_t caem, bool acesso) {
    Pacote p;
    PaisPacote bra;
    bra.codigo = "BRA";
    bra.nome = "Brasil";
    bra.jogavel = true;
    bra.divisoes.push_back({nivel, "Quarta", 8, sobem, caem, 100, 7, 0, acesso});
    p.paises.push_back(bra);
    return p;
}

using Lista = std::vector<std::pair<uint64_t, uint8_t>>;

// An empty final means a league without the promotion knockout, and an empty pacote means the
// built-in rules. In sobem and caem each pair is a club and the level it goes to, in the order the
// close must list them.
struct CasoDaLiga {
    const char* nome;
    uint8_t nivel;
    uint64_t clubes;
    std::optional<FaseAcesso> final;
    std::optional<Pacote> pacote;
    uint64_t seu;
    uint64_t campeao;
    bool seu_campeao;
    Lista sobem;
    Lista caem;
    int64_t premio;  // the champion's prize
    int64_t cota;    // every club's quota
};

TEST(FechamentoCampeoes, CasosDasLigas) {
    // With no match played, club 0 leads and the highest number is last. Six clubs in the first
    // division thus send down 5, 4, 3 and 2. In the league of two, the moves are cut to the
    // table's size, so both clubs appear in both lists.
    const std::vector<CasoDaLiga> casos = {
        {"o vencedor da final do acesso é o campeão", 4, 8, final_do_acesso(2, 5, Placar{1, 1}, Placar{3, 4}),
         std::nullopt, 5, 5, true, {{2, 3}, {5, 3}}, {}, 1'500'000, 500'000},
        {"o líder não é campeão quando perde a final", 4, 8, final_do_acesso(0, 5, Placar{0, 2}, std::nullopt),
         std::nullopt, 0, 5, false, {{0, 3}, {5, 3}}, {}, 1'500'000, 500'000},
        {"final não jogada: o líder é campeão e os finalistas sobem", 4, 8, final_do_acesso(2, 5, std::nullopt, std::nullopt),
         std::nullopt, 0, 0, true, {{2, 3}, {5, 3}}, {}, 1'500'000, 500'000},
        {"sobem 3 no pacote com mata-mata: só os dois finalistas", 4, 8, final_do_acesso(1, 3, Placar{2, 0}, std::nullopt),
         pacote_com(4, 3, 0, true), 0, 1, false, {{1, 3}, {3, 3}}, {}, 100, 7},
        {"sem mata-mata e sobem 0, caem 0: ninguém se mexe", 4, 8, std::nullopt, pacote_com(4, 0, 0, false), 0, 0, true,
         {}, {}, 100, 7},
        {"primeira divisão: os quatro últimos caem, do último para cima", 1, 6, std::nullopt, std::nullopt, 1, 0, false,
         {}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}, 45'000'000, 0},
        {"tabela menor que sobem e caem: cada clube sobe e cai", 2, 2, std::nullopt, std::nullopt, 0, 0, true,
         {{0, 1}, {1, 1}}, {{1, 3}, {0, 3}}, 12'000'000, 0},
        {"nível 5 fora do pacote: sem prêmio, sem movimento", 5, 4, std::nullopt, std::nullopt, 0, 0, true, {}, {}, 0, 0},
    };
    for (const CasoDaLiga& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Career c = mundo_de(caso.clubes, caso.nivel);
        c.clube = caso.seu;
        if (caso.final) c.ligas[0].mata_mata.push_back(*caso.final);
        // A null pointer selects the built-in rules. Otherwise it points into the case itself,
        // which outlives the call.
        const Pacote* pacote = caso.pacote ? &*caso.pacote : nullptr;
        std::vector<std::string> m;
        const DesfechoDasLigas d = decidir_as_ligas(c, pacote, m);
        EXPECT_EQ(d.seu_campeao, caso.seu_campeao);
        EXPECT_EQ(d.sobem, caso.sobem);
        EXPECT_EQ(d.caem, caso.caem);
        ASSERT_EQ(m.size(), 1u);
        // The package's name wins over the built-in one. Without a package, the case of level 5
        // expects "Série D" as well.
        const std::string divisao = caso.pacote ? "Quarta" : caso.nivel == 1 ? "Série A" : caso.nivel == 2 ? "Série B" : "Série D";
        EXPECT_EQ(m[0], divisao + " de 2026: Clube " + std::to_string(caso.campeao));
        EXPECT_EQ(c.clubes[caso.campeao].titulos, std::vector<std::string>{divisao + " 2026"});
        for (uint64_t i = 0; i < caso.clubes; ++i) {
            // The champion gets the quota on top of the prize: 500,000 + 1,500,000 = 2,000,000 in
            // the fourth level, or 7 + 100 = 107 under the package. The others get the quota
            // alone.
            const int64_t esperado = caso.cota + (i == caso.campeao ? caso.premio : 0);
            EXPECT_EQ(c.clubes[i].caixa, esperado) << i;
            EXPECT_EQ(c.clubes[i].balanco.premiacao, esperado) << i;
        }
    }
}

// Gives a reference into the package, so that a case can edit it in place. It stops being valid
// once countries are added to or removed from the list.
PaisPacote& pais_de(Pacote& p, const std::string& codigo) {
    const auto it =
        std::find_if(p.paises.begin(), p.paises.end(), [&](const PaisPacote& x) { return x.codigo == codigo; });
    EXPECT_NE(it, p.paises.end()) << codigo;
    return *it;
}

DivisaoPacote& divisao_de(Pacote& p, const std::string& codigo, uint8_t nivel) {
    PaisPacote& pais = pais_de(p, codigo);
    const auto it = std::find_if(pais.divisoes.begin(), pais.divisoes.end(),
                                 [&](const DivisaoPacote& d) { return d.nivel == nivel; });
    EXPECT_NE(it, pais.divisoes.end()) << codigo << int(nivel);
    return *it;
}

// The built-in world's new career under packages changed one way each: the close takes
// those whose rules still fit its leagues, and names what the others change.
TEST(FechamentoCampeoes, PacoteQueOFechamentoAceita) {
    // mudar edits a fresh copy of the built-in package. An empty motivo means the close accepts
    // the result; otherwise it is the exact text of the refusal.
    struct Caso {
        const char* nome;
        std::function<void(Pacote&)> mudar;
        std::optional<std::string> motivo;
    };
    const std::vector<Caso> casos = {
        {"o próprio pacote", [](Pacote&) {}, std::nullopt},
        {"outros nomes e prêmios",
         [](Pacote& p) {
             divisao_de(p, "BRA", 1).nome = "Brasileirão";
             divisao_de(p, "BRA", 1).campeao = 1;
             pais_de(p, "ESP").nome = "Reino";
         },
         std::nullopt},
        {"um país jogável sem clubes na carreira",
         [](Pacote& p) {
             // A copy and not a reference, because the push_back below may move the countries
             // elsewhere in memory.
             PaisPacote novo = pais_de(p, "ENG");
             novo.codigo = "XYZ";
             p.paises.push_back(novo);
         },
         std::nullopt},
        {"Série D sem mata-mata, sobem os mesmos 2",
         [](Pacote& p) { divisao_de(p, "BRA", 4).acesso_mata_mata = false; }, std::nullopt},
        {"sem a Série D",
         [](Pacote& p) {
             // The last division in the list is level 4. Level 3 then stops relegating, so the
             // moves still balance and the missing division is what the refusal has to name.
             pais_de(p, "BRA").divisoes.pop_back();
             divisao_de(p, "BRA", 3).caem = 0;
         },
         "o pacote em uso não tem a divisão 4 de BRA"},
        {"sem a Espanha",
         [](Pacote& p) { std::erase_if(p.paises, [](const PaisPacote& x) { return x.codigo == "ESP"; }); },
         "o pacote em uso não tem o país ESP"},
        {"a Espanha sem campeonato", [](Pacote& p) { pais_de(p, "ESP").jogavel = false; },
         "no pacote em uso, ESP não tem campeonato disputado"},
        {"a Itália com campeonato", [](Pacote& p) { pais_de(p, "ITA").jogavel = true; },
         "no pacote em uso, ITA tem um campeonato que este save não joga"},
        {"uma Série E",
         [](Pacote& p) { pais_de(p, "BRA").divisoes.push_back({5, "Série E", 20, 0, 0, 0, 0, 0, false}); },
         "o pacote em uso tem a Série E de BRA, que este save não joga"},
        {"Série D sem mata-mata, sobem 4",
         [](Pacote& p) {
             // Four up from D and four down from C balance each other. What does not fit is the
             // knockout already in the save, which yields 2 finalists and not 4.
             divisao_de(p, "BRA", 4).acesso_mata_mata = false;
             divisao_de(p, "BRA", 4).sobem = 4;
             divisao_de(p, "BRA", 3).caem = 4;
         },
         "a Série D de BRA tem mata-mata do acesso, mas no pacote em uso dela sobem 4, não os 2 finalistas"},
        {"Série B trocando mais clubes do que tem",
         [](Pacote& p) {
             // Both borders of Série B balance at 12, so the refusal comes from its size: 12 up
             // and 12 down need 24 clubs, and it has 20.
             divisao_de(p, "BRA", 1).caem = 12;
             divisao_de(p, "BRA", 2).sobem = 12;
             divisao_de(p, "BRA", 2).caem = 12;
             divisao_de(p, "BRA", 3).sobem = 12;
         },
         "a Série B de BRA tem 20 clubes, mas no pacote em uso dela sobem 12 e caem 12"},
        {"Série B e C trocando 3, equilibrado",
         [](Pacote& p) {
             // The numbers balance and fit the division's size, so they can be told from the right
             // ones just by the moves stored in the league when the season was built.
             divisao_de(p, "BRA", 2).caem = 3;
             divisao_de(p, "BRA", 3).sobem = 3;
         },
         "no pacote em uso, da Série B de BRA sobem 4 e caem 3, mas este save foi feito com 4 e 4"},
    };
    const Career& c = carreira_nova();
    const Pacote embutido = *ler_pacote(texto_do_pacote_embutido());
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Pacote p = embutido;
        caso.mudar(p);
        const auto recusa = ligas_prontas_para_o_fechamento(c, &p);
        EXPECT_EQ(recusa ? std::optional(recusa->texto) : std::nullopt, caso.motivo);
    }
    // Without a package, Brazil's four levels alone are played.
    EXPECT_EQ(ligas_prontas_para_o_fechamento(c, nullptr), Recusa{"o pacote em uso não tem o país ESP"});
}

// Each league of a season keeps the moves its division was built with, the built-in
// package's; a state table and a group have none.
TEST(FechamentoCampeoes, CadaLigaGuardaOsMovimentosDaSuaDivisao) {
    const Career& c = carreira_nova();
    // The pairs are clubs going up and clubs going down. Neighbouring levels agree: the 4 that
    // leave Série A match the 4 that rise from Série B, and the 2 that leave Série C match the 2
    // from Série D.
    const std::map<std::pair<std::string, uint8_t>, MovimentosDaDivisao> esperados = {
        {{"BRA", 1}, {0, 4}}, {{"BRA", 2}, {4, 4}}, {{"BRA", 3}, {4, 2}}, {{"BRA", 4}, {2, 0}},
        {{"ESP", 1}, {0, 3}}, {{"ESP", 2}, {3, 0}}, {{"ENG", 1}, {0, 3}}, {{"ENG", 2}, {3, 0}},
    };
    // The sizes are compared first, since the loop goes over the career's leagues and would not
    // notice a missing one. A league outside the map makes at() throw.
    ASSERT_EQ(c.ligas.size(), esperados.size());
    for (const Liga& l : c.ligas) EXPECT_EQ(l.movimentos, esperados.at({l.pais, l.divisao})) << l.pais << int(l.divisao);
    // Without this check, a career with no state championship would pass the loop below without
    // testing anything.
    ASSERT_FALSE(c.estaduais.empty());
    for (const Estadual& e : c.estaduais) EXPECT_FALSE(e.tabela.movimentos) << e.nome;
    for (const Torneio& t : c.continentais)
        for (const Grupo& g : t.grupos) EXPECT_FALSE(g.tabela.movimentos) << t.nome;
}

// A save older than the record of the moves: a package moving other, balanced numbers
// cannot be told apart, and the career goes on as before.
TEST(FechamentoCampeoes, SemOsMovimentosGuardadosOutrosEquilibradosPassam) {
    Pacote p = *ler_pacote(texto_do_pacote_embutido());
    divisao_de(p, "BRA", 2).caem = 3;
    divisao_de(p, "BRA", 3).sobem = 3;
    Career c = carreira_nova();
    // The same package is refused while the moves are stored. This shows that the reset below, and
    // nothing else, is what lets it through.
    ASSERT_TRUE(ligas_prontas_para_o_fechamento(c, &p));
    for (Liga& l : c.ligas) l.movimentos.reset();
    EXPECT_EQ(ligas_prontas_para_o_fechamento(c, &p), std::nullopt);
}

// Both clubs of a league of two are on both lists. Promotions are applied first and relegations
// last, each to the level written in the list, so club 0 goes from 2 to 1 and ends at 3, not one
// step below 1.
TEST(FechamentoCampeoes, MovimentosAplicadosERebaixamentoDecideOUltimo) {
    Career c = mundo_de(2, 2);
    c.clubes.push_back(clube_do_mercado(2, 50, 0, 3, "BRA"));  // in no league
    // This club has no table to take a place from, so its old position must survive the close, as
    // checked at the end.
    c.clubes[2].posicao_anterior = 7;
    std::vector<std::string> m;
    const DesfechoDasLigas d = decidir_as_ligas(c, nullptr, m);
    // Drops the champion's message from the step before, so that the list compared below holds
    // just the moves.
    m.clear();
    const Movimentos mov = aplicar_movimentos(c, d, nullptr, m);
    EXPECT_TRUE(mov.promovido);
    EXPECT_TRUE(mov.rebaixado);
    EXPECT_EQ(c.clubes[0].divisao, 3);
    EXPECT_EQ(c.clubes[1].divisao, 3);
    EXPECT_EQ(m, (std::vector<std::string>{"Clube 0 subiu para a Série A", "Clube 1 subiu para a Série A",
                                           "Clube 1 caiu para a Série C", "Clube 0 caiu para a Série C"}));
    EXPECT_EQ(c.clubes[0].posicao_anterior, 1u);
    EXPECT_EQ(c.clubes[1].posicao_anterior, 2u);
    EXPECT_EQ(c.clubes[2].posicao_anterior, 7u);
}

// The worked examples of the retirement chance.
TEST(FechamentoAposentadorias, ChancePorIdadeHabilidadeEJogos) {
    struct Caso {
        uint8_t idade;
        float habilidade;
        uint32_t jogos;
        float chance;
    };
    // Ability and matches weigh along with age: at 39 the chance is 1 for a weak player with 4
    // matches and 0.44 for one of 99 with 25. At ability 70, 37 years with 24 matches and 38 years
    // with 25 come out equal.
    const Caso casos[] = {
        {33, 20.0f, 0, 0.0f},        {34, 85.0f, 30, 0.084f},    {35, 70.0f, 5, 0.28f},
        {36, 70.0f, 10, 0.46f},      {36, 40.0f, 2, 0.900450f},  {37, 70.0f, 24, 0.68f},
        {38, 70.0f, 25, 0.68f},      {39, 40.0f, 4, 1.0f},       {39, 99.0f, 25, 0.44f},
        {45, 70.0f, 0, 1.0f},
    };
    for (const Caso& caso : casos) {
        Jogador j = jogador_de_teste(1, caso.habilidade, Posicao::Atacante, caso.idade);
        // Makes sure the test player really has the ability the case asks for at his position;
        // otherwise the expected chance would belong to a different player.
        ASSERT_EQ(j.habilidade_na_posicao(j.posicao), static_cast<uint8_t>(caso.habilidade));
        j.jogos = caso.jogos;
        EXPECT_NEAR(chance_de_aposentadoria(j), caso.chance, 1e-5f) << int(caso.idade) << " " << caso.habilidade;
    }
}

TEST(FechamentoAposentadorias, UmaMensagemDoSeuClubeEUmSorteioPorJogador) {
    Career c = mundo_de(2, 1);
    for (Clube& clube : c.clubes) {
        // The ages and abilities leave nothing to luck: the two of ability 40, aged 39 and 40, are
        // sure to go, and those of 25 and 30 are sure to stay. The result does not depend on the
        // seed.
        clube.elenco = {jogador_de_teste(clube.id * 100 + 1, 60.0f, Posicao::Meia, 25),
                        jogador_de_teste(clube.id * 100 + 2, 40.0f, Posicao::Meia, 39),
                        jogador_de_teste(clube.id * 100 + 3, 60.0f, Posicao::Meia, 30),
                        jogador_de_teste(clube.id * 100 + 4, 40.0f, Posicao::Meia, 40)};
        clube.titulares.clear();
    }
    Gerador g = Gerador::novo(99);
    // A copy of the generator advanced by hand: 2 clubs × 4 players = 8 draws. Comparing the
    // states afterwards shows that even players too young to retire use up one draw, so ages do
    // not shift the later draws.
    Gerador esperado = g;
    for (int i = 0; i < 8; ++i) esperado.uniforme();
    std::vector<std::string> m;
    aposentar_jogadores(c, 1, g, m);
    EXPECT_TRUE(m.empty());  // not the user's club
    aposentar_jogadores(c, 0, g, m);
    EXPECT_EQ(g.s0, esperado.s0);
    EXPECT_EQ(g.s1, esperado.s1);
    EXPECT_EQ(m, std::vector<std::string>{"Pendurou as botas: Jogador 2 (39 anos), Jogador 4 (40 anos)."});
    for (const Clube& clube : c.clubes) {
        ASSERT_EQ(clube.elenco.size(), 2u);
        EXPECT_EQ(clube.elenco[0].id, clube.id * 100 + 1);
        EXPECT_EQ(clube.elenco[1].id, clube.id * 100 + 3);
    }
    // Nobody old enough: no message, still one draw each.
    m.clear();
    aposentar_jogadores(c, 0, g, m);
    EXPECT_TRUE(m.empty());
    EXPECT_EQ(c.clubes[0].elenco.size(), 2u);
}

TEST(FechamentoEmprestimos, VoltamAoDonoComAMensagemDoSeuLado) {
    Career c = mundo_de(3, 1);
    auto emprestado = [](uint64_t id, uint64_t dono) {
        Jogador j = jogador_de_teste(id, 60.0f);
        j.emprestimo = Emprestimo{dono, 2026, 50};
        j.pedido = 1'000'000;
        return j;
    };
    // Player 2 goes from the user's club back to club 2, player 11 comes home to the user's club,
    // and player 13 moves between two computer clubs, which must give no message.
    c.clubes[0].elenco = {jogador_de_teste(1, 60.0f), emprestado(2, 2), jogador_de_teste(3, 60.0f)};
    c.clubes[1].elenco = {emprestado(11, 0), jogador_de_teste(12, 60.0f), emprestado(13, 2)};
    c.clubes[2].elenco = {jogador_de_teste(21, 60.0f)};
    for (Clube& clube : c.clubes) clube.titulares.clear();
    // A pending dismissal changes nothing: the club that dismissed him is still his.
    c.demissao = Demissao{0, "Clube 0", "motivo", 2026, 38, {1, 2}};
    std::vector<std::string> m;
    devolver_emprestimos(c, m);
    EXPECT_EQ(m, (std::vector<std::string>{"Jogador 2 voltou ao Clube 2: o empréstimo acabou",
                                           "Jogador 11 voltou do empréstimo ao Clube 1"}));
    // Besides listing the squad in order, it checks that no player keeps a loan or an asking mark
    // after the return.
    auto ids = [&](uint64_t k) {
        std::vector<uint64_t> r;
        for (const Jogador& j : c.clubes[k].elenco) {
            EXPECT_FALSE(j.emprestimo);
            EXPECT_FALSE(j.pedido);
            r.push_back(j.id);
        }
        return r;
    };
    // Those who return join the end of the squad, behind the players who never left. Club 2 gets 2
    // before 13 because the clubs are emptied of loans in their own order.
    EXPECT_EQ(ids(0), (std::vector<uint64_t>{1, 3, 11}));
    EXPECT_EQ(ids(1), (std::vector<uint64_t>{12}));
    EXPECT_EQ(ids(2), (std::vector<uint64_t>{21, 2, 13}));
}

// A World Cup of 2026 just played, seen from 2027's round 0.
TEST(FechamentoMundial, JogadoresVoltamEOCampeaoGanhaReputacao) {
    Career c = mundo_de(2, 1);
    c.clubes[0].elenco = {jogador_de_teste(1, 60.0f), jogador_de_teste(2, 60.0f)};
    c.clubes[1].elenco = {jogador_de_teste(3, 60.0f)};
    // Differs on purpose from the 70 he has in the national squad, so the test can tell which of
    // the two is kept.
    c.clubes[0].elenco[1].condicao = 100;
    c.temporada = 2027;
    c.rodada = 0;
    c.reputacao_tecnico = 97;
    c.minha_selecao = "BRA";
    Mundial m;
    m.temporada = 2026;
    m.data = 7;
    Selecao bra, arg;
    bra.nacao = "BRA";
    arg.nacao = "ARG";
    Jogador lesionado = jogador_de_teste(1, 60.0f);
    lesionado.jogos = 3;
    lesionado.condicao = 45;
    // The injury counts in World Cup days, and the last day was 7, so 3 remain. They become rounds
    // of the new season: 2027 × 100 + round 0 + 3 = 202703.
    lesionado.lesionado_ate = 10;  // three World Cup days after the last one
    // Called up without a match: his club condition of 100 stays, yet the call-up is counted.
    Jogador sem_jogar = jogador_de_teste(2, 60.0f);
    sem_jogar.condicao = 70;
    // No club has a player 99, so the return has to pass over him and leave him out of the
    // message's count.
    Jogador aposentado = jogador_de_teste(99, 60.0f);
    aposentado.jogos = 2;
    bra.time.elenco = {lesionado, sem_jogar, aposentado};
    Jogador outro = jogador_de_teste(3, 60.0f);
    outro.jogos = 1;
    outro.condicao = 80;
    arg.time.elenco = {outro};
    m.selecoes = {bra, arg};
    Fase final;
    // The first two numbers are places in m.selecoes, not club ids: Argentina at home and Brazil
    // away. The 0-1 makes Brazil, the coach's own side, the champion.
    final.jogos.push_back({1, 0, Placar{0, 1}, std::nullopt});
    m.torneio.eliminatorias.push_back(final);
    c.mundial = m;

    std::vector<std::string> msgs;
    voltar_do_mundial(c, msgs);
    const Jogador& a = c.clubes[0].elenco[0];
    // He left the World Cup with 45 and comes back with 60, while the player with 80 keeps his 80:
    // a tired player is raised, a fresher one is not.
    EXPECT_EQ(a.condicao, 60);
    EXPECT_EQ(a.lesionado_ate, 2027u * 100u + 3u);
    EXPECT_EQ(a.convocacoes, 1u);
    const Jogador& b = c.clubes[0].elenco[1];
    EXPECT_EQ(b.condicao, 100);
    EXPECT_EQ(b.convocacoes, 1u);
    EXPECT_EQ(c.clubes[1].elenco[0].condicao, 80);
    // The bonus takes him from 97 to 100, the value the champion's message must also show.
    EXPECT_EQ(c.reputacao_tecnico, 100);
    // The count takes in those called up, not those who played: player 2 never took the field and
    // is one of the two.
    EXPECT_EQ(msgs, (std::vector<std::string>{"2 jogador(es) do seu clube disputaram a Copa do Mundo e voltam desgastados.",
                                              "Voltaram lesionados da seleção: Jogador 1.",
                                              "Campeão do mundo com Brasil: sua reputação subiu para 100."}));

    // Without a played final there is no champion and no bonus.
    Career sem_final = c;
    // Set well below 100 so that a wrongly given bonus would show and not be hidden by the top of
    // the scale.
    sem_final.reputacao_tecnico = 50;
    // The final stays in the bracket and loses just its score, so the test is about a match not
    // yet played and not a missing one.
    sem_final.mundial->torneio.eliminatorias[0].jogos[0].placar.reset();
    msgs.clear();
    voltar_do_mundial(sem_final, msgs);
    EXPECT_EQ(sem_final.reputacao_tecnico, 50);
    // The messages about tired and injured players remain; the champion's is the one that goes.
    EXPECT_EQ(msgs.size(), 2u);
}

}  // namespace
