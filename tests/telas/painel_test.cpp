// The dashboard's next fixture: what the coming day holds for the coach's club.
#include <gtest/gtest.h>

#include "career/competitions/calendario.h"
#include "career/tecnico/cartaz_do_tecnico.h"
#include "career/telas/painel.h"
#include "career/telas/painel_json.h"
#include "career/world/consultas.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

// A career at a chosen round and day, with the club's own fixtures made known.
struct Cenario {
    // This is a copy of the shared career, because carreira_nova returns a const reference to one
    // static object. What a case changes here never reaches another case or another test.
    Career c = carreira_nova();
    uint64_t eu() const { return c.clube; }
    uint64_t rival() const { return c.clube == 1 ? 2 : 1; }

    // It has to run before the helpers below. It takes the cup, continental and state fixtures off
    // the calendar, and each helper then puts back the one its case is about; called after them,
    // it would erase that fixture too.
    void no_dia(uint64_t rodada, Etapa etapa) {
        c.rodada = rodada;
        c.etapa = etapa;
        // The cup phases are moved out of reach instead of being removed, since copa_com_o_clube
        // and the test itself still need the first phase and its name. Round 999 lies far beyond a
        // season of 41 rounds.
        for (Copa& copa : c.copas)
            for (copa::Fase& f : copa.fases) f.rodada = 999;
        for (Torneio& t : c.continentais) t.datas.clear();
        for (Estadual& e : c.estaduais) e.tabela.rodadas.clear();
    }
    void copa_com_o_clube(uint64_t rodada) {
        copa::Fase& f = c.copas.at(0).fases.at(0);
        f.rodada = rodada;
        // The rival goes first, as the home side, so the user's club is the visitor and the case
        // expects em_casa to be false. The match is put ahead of whatever the phase already holds.
        f.jogos.insert(f.jogos.begin(), JogoCopa{rival(), eu(), std::nullopt, std::nullopt});
    }
    void continental_com_o_clube(uint64_t rodada) {
        Torneio& t = c.continentais.at(0);
        // With the groups gone, the single date left can only stand for the single knockout phase
        // set below.
        t.grupos.clear();
        t.datas = {rodada};
        t.eliminatorias = {::Fase{"Oitavas de final", {JogoCopa{eu(), rival(), std::nullopt, std::nullopt}}}};
    }
    void estadual_com_o_clube(uint64_t rodada_do_estadual) {
        Estadual& e = c.estaduais.at(0);
        e.nome = "Paulistão";
        // The argument is an index from 0, so one round more is needed: 2 makes three rounds, the
        // first two empty, and the text calls the last one "3ª rodada".
        e.tabela.rodadas.assign(rodada_do_estadual + 1, {});
        e.tabela.rodadas[rodada_do_estadual] = {Partida{eu(), rival(), std::nullopt}};
    }
    // The club's match is replaced, not erased, so the round stays full of matches and just has
    // none of his. With the user at club 0 the new pair is clubs 1 and 3.
    void folga_na_liga(uint64_t rodada) {
        for (Liga& l : c.ligas)
            for (Partida& p : l.rodadas.at(rodada))
                if (p.mandante == eu() || p.visitante == eu()) p = Partida{rival(), rival() + 2, std::nullopt};
    }
};

}  // namespace

TEST(Painel, ProximoCompromisso) {
    struct Caso {
        const char* nome;
        // A plain function pointer takes lambdas without captures, so a case can reach the career
        // through its argument alone.
        void (*montar)(Cenario&);
        std::string texto;  // "@" stands for the cup's name, "#" for the league's
        bool tem_jogo;
        bool em_casa;
        bool meio_de_semana;
    };
    const Caso casos[] = {
        {"copa antes do continental",
         [](Cenario& s) {
             s.no_dia(3, Etapa::MeioDeSemana);
             // Both competitions have a match of the club on round 3, and the opposite venues help
             // to tell them apart: away in the cup, at home in the continental.
             s.copa_com_o_clube(3);
             s.continental_com_o_clube(3);
         },
         "@", true, false, true},
        {"continental sozinho",
         [](Cenario& s) {
             s.no_dia(3, Etapa::MeioDeSemana);
             s.continental_com_o_clube(3);
         },
         "Oitavas de final", true, true, true},
        {"rodada 3 do estadual na rodada nacional 4",
         [](Cenario& s) {
             s.no_dia(4, Etapa::MeioDeSemana);
             s.estadual_com_o_clube(2);
         },
         "Paulistão · 3ª rodada", true, true, true},
        {"meio de semana sem jogo do clube",
         [](Cenario& s) {
             s.no_dia(4, Etapa::MeioDeSemana);
             s.estadual_com_o_clube(2);
             // The state round keeps a match between two other clubs. The midweek is therefore
             // still played, under a general label and with no fixture, unlike the next case,
             // where an empty midweek gives way to the weekend.
             s.c.estaduais.at(0).tabela.rodadas[2].clear();
             s.c.estaduais.at(0).tabela.rodadas[2].push_back(Partida{s.rival(), s.rival() + 2, std::nullopt});
         },
         "Meio de semana", false, false, true},
        {"meio de semana vazio vai ao fim de semana",
         [](Cenario& s) { s.no_dia(4, Etapa::MeioDeSemana); }, "# · 5ª rodada", true, false, false},
        {"folga na liga",
         [](Cenario& s) {
             s.no_dia(6, Etapa::FimDeSemana);
             s.folga_na_liga(6);
         },
         "# · 7ª rodada", false, false, false},
        {"fim da temporada",
         [](Cenario& s) { s.no_dia(rodadas_da_temporada(s.c), Etapa::FimDeSemana); }, "Mata-mata do acesso", false,
         false, false},
    };
    for (const Caso& caso : casos) {
        Cenario s;
        caso.montar(s);
        const Clube& eu = s.c.clubes.at(s.eu());
        std::string esperado = caso.texto;
        if (esperado == "@") esperado = nome_da_copa(eu.pais) + " · " + s.c.copas.at(0).fases.at(0).nome;
        if (esperado == "Oitavas de final") esperado = s.c.continentais.at(0).nome + " · Oitavas de final";
        // Just the first character is replaced: "# · 5ª rodada" becomes the division's name
        // followed by " · 5ª rodada".
        if (esperado[0] == '#') esperado = nome_da_divisao(eu.pais, eu.divisao) + esperado.substr(1);
        const Compromisso c = proximo_compromisso(s.c);
        EXPECT_EQ(c.texto, esperado) << caso.nome;
        EXPECT_EQ(c.meio_de_semana, caso.meio_de_semana) << caso.nome;
        // An ASSERT, because the checks below read through c.proximo. A mismatch ends the whole
        // test, so the later cases do not run.
        ASSERT_EQ(c.proximo.has_value(), caso.tem_jogo) << caso.nome;
        if (!caso.tem_jogo) continue;
        // Searching backwards from position 0 is a test for a prefix. The opponent here comes from
        // the generated league calendar, so neither the rival nor the venue is known beforehand.
        if (std::string(caso.nome).rfind("meio de semana vazio", 0) == 0) continue;  // the league's own fixture
        EXPECT_EQ(c.proximo->adversario, s.c.clubes.at(s.rival()).nome) << caso.nome;
        EXPECT_EQ(c.proximo->em_casa, caso.em_casa) << caso.nome;
    }
}

// A new career before its first day: round 0, no points, the season still to play.
TEST(Painel, CarreiraNova) {
    const Career& c = carreira_nova();
    const PainelView p = painel(c);
    EXPECT_EQ(p.tecnico, "Ana");
    EXPECT_EQ(p.rodada, 0u);
    EXPECT_EQ(p.total_rodadas, 41u);
    EXPECT_EQ(p.pontos, 0u);
    EXPECT_GE(p.posicao, 1u);
    EXPECT_FALSE(p.temporada_encerrada);
    EXPECT_EQ(p.clube_nome, c.clubes.at(c.clube).nome);
    EXPECT_FALSE(p.mundial_em_andamento);
    EXPECT_EQ(p.convite_selecao, std::nullopt);
}

// The coach's standing and titles read by the season event.
TEST(Painel, CartazETitulosDoTecnico) {
    Career c = carreira_nova();
    Clube& clube = c.clubes.at(c.clube);
    clube.reputacao = 80;
    c.reputacao_tecnico = 50;
    EXPECT_EQ(cartaz_do_tecnico(c), 62u);  // 0.4 × 80 + 0.6 × 50, before six games
    c.reputacao_tecnico = 255;
    clube.reputacao = 255;
    // By the same weights, 255 and 255 would give 255, so this shows the cap at 100.
    EXPECT_EQ(cartaz_do_tecnico(c), 100u);

    c.temporada = 2028;
    // The year is read from the title's own text. 2025 comes before his first spell, 2027 falls in
    // his spell at the other club and "sem ano" has no year to match, so three of the five drop
    // out.
    clube.titulos = {"Campeão da Série A 2025", "Copa do Brasil 2026", "Campeão da Série A 2027", "sem ano",
                     "Estadual 2028"};
    c.passagens = {Passagem{c.clube, "x", 2026, 2026}, Passagem{c.clube + 1, "y", 2027, 2027},
                   Passagem{c.clube, "x", 2028, std::nullopt}};
    EXPECT_EQ(titulos_do_tecnico(c), 2u);  // 2026 and the open spell's 2028
}

// The board's card, the offer and the dismissal on the dashboard, in the page's key order.
TEST(Painel, DiretoriaPropostaEDemissao) {
    Career c = carreira_nova();
    std::string json = json::escrever_documento(painel(c));
    // Both fragments must be present. Without the npos checks, a missing second fragment would
    // count as coming after the first.
    const auto antes = [&](std::string_view a, std::string_view b) {
        const auto i = json.find(a), j = json.find(b);
        return i != std::string::npos && j != std::string::npos && i < j;
    };
    EXPECT_TRUE(antes("\"elenco_em_risco\":", "\"proposta\":null,\"reputacao_tecnico\":"));
    EXPECT_TRUE(antes("\"cartaz\":", "\"diretoria\":{\"meta\":"));
    EXPECT_TRUE(antes("\"leitura\":", "},\"demissao\":null,\"rodadas_da_divisao\":"));
    EXPECT_NE(json.find("\"julgando\":false,\"clima\":"), std::string::npos);

    // The deadline is written as season × 100 + round, so 202603 is round 3 of 2026. Seen from
    // round 0, that leaves the 3 rounds to answer expected below.
    c.proposta = Proposta{1, 2026, 0, 202603, "Objetivo"};
    c.demissao = Demissao{c.clube, "Velho", "motivo", 2026, 0, {1}};
    json = json::escrever_documento(painel(c));
    EXPECT_NE(json.find("\"objetivo\":\"Objetivo\",\"rodadas_para_responder\":3,\"clube_atual\":"), std::string::npos);
    EXPECT_NE(json.find("\"demissao\":{\"clube\":"), std::string::npos);
    EXPECT_NE(json.find("\"resumo\":{\"clube\":"), std::string::npos);
    EXPECT_NE(json.find("\"opcoes\":[{\"clube\":1,\"nome\":"), std::string::npos);
}
