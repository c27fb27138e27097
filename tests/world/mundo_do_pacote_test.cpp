/*
 * Follows the embedded package from its text to a playable world, then to the queries that
 * describe countries, divisions and cups. The shared package and world are built once and checked
 * as a whole, while small handmade packages isolate the rules for ranking clubs, choosing players
 * and handing out ids. Single clubs come from clube_do_pacote without starters or coach;
 * montar_clubes returns them with both. The continental tables are checked on their own, without a
 * package.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "career/world/consultas.h"
#include "career/world/continentais.h"
#include "career/world/montagem.h"
#include "career/world/mundo.h"
#include "career/world/pacote.h"

namespace {

const Pacote& embutido() {
    // Static, so the pointers into the package that the tests below pass around stay valid for the
    // whole run.
    static const Pacote p = *ler_pacote(texto_do_pacote_embutido());
    return p;
}

const std::vector<Clube>& mundo_embutido() {
    static const std::vector<Clube> m = montar_clubes(&embutido(), SEMENTE_DO_MUNDO);
    return m;
}

TEST(MundoDoPacote, MundoDaCopiaEmbutida) {
    const auto& m = mundo_embutido();
    ASSERT_EQ(m.size(), 264u);
    const std::pair<const char*, uint8_t> jogaveis[] = {{"BRA", 1}, {"BRA", 2}, {"BRA", 3}, {"BRA", 4},
                                                         {"ESP", 1}, {"ESP", 2}, {"ENG", 1}, {"ENG", 2}};
    for (size_t i = 0; i < m.size(); ++i) {
        const Clube& c = m[i];
        EXPECT_EQ(c.id, i);
        if (i < 160) {
            // The first 160 clubs are eight blocks of twenty in the order of the table: club 105
            // falls in block 5, the second division of "ESP".
            EXPECT_EQ(c.pais, jogaveis[i / 20].first) << i;
            EXPECT_EQ(c.divisao, jogaveis[i / 20].second) << i;
        } else {
            EXPECT_TRUE(c.pais != "BRA" && c.pais != "ESP" && c.pais != "ENG") << i;
        }
        ASSERT_EQ(c.elenco.size(), 26u);
        size_t por_posicao[4] = {};
        for (const Jogador& j : c.elenco) ++por_posicao[static_cast<size_t>(j.posicao)];
        EXPECT_EQ(por_posicao[0], 3u);
        EXPECT_EQ(por_posicao[1], 9u);
        EXPECT_EQ(por_posicao[2], 8u);
        EXPECT_EQ(por_posicao[3], 6u);
        EXPECT_TRUE(c.base.size() >= 4 && c.base.size() <= 7) << c.base.size();
        EXPECT_EQ(c.titulares.size(), 11u);
        EXPECT_FALSE(c.tecnico.empty());
    }
    // Foreign clubs fill places 160 to 263, 104 in all, and these are 30 of them.
    EXPECT_EQ(std::count_if(m.begin(), m.end(), [](const Clube& c) { return c.pais == "ARG"; }), 30);
    // Foreign clubs in package order.
    EXPECT_EQ(m[160].sigla, clubes_nao_jogaveis(embutido())[0]->sigla);
    EXPECT_EQ(montar_clubes(&embutido(), SEMENTE_DO_MUNDO), m);
    EXPECT_NE(montar_clubes(&embutido(), 1), m);
    // Without a package: the fictional world.
    EXPECT_EQ(montar_clubes(nullptr, SEMENTE_DO_MUNDO).size(), 80u);
}

ClubePacote clube(const char* sigla, uint8_t reputacao, uint32_t capacidade) {
    ClubePacote c;
    c.nome = sigla;
    c.sigla = sigla;
    c.pais = "XXX";
    c.divisao = 1;
    c.reputacao = reputacao;
    c.capacidade = capacidade;
    return c;
}

TEST(MundoDoPacote, CorteDaDivisao) {
    Pacote p;
    DivisaoPacote d;
    d.nivel = 1;
    d.clubes = 4;
    PaisPacote xis;
    xis.codigo = "XXX";
    xis.jogavel = true;
    xis.divisoes = {d};
    PaisPacote ipsilon;
    ipsilon.codigo = "YYY";
    p.paises = {xis, ipsilon};
    // Six clubs compete for four places. Reputation ranks first (FFF 90, BBB 60), then capacity
    // (DDD with 200). AAA, CCC and EEE tie on both, so the alphabet decides and AAA takes the last
    // place although it was added after the other two.
    p.clubes = {clube("EEE", 50, 100), clube("BBB", 60, 100), clube("DDD", 50, 200), clube("CCC", 50, 100),
                clube("AAA", 50, 100), clube("FFF", 90, 1)};
    p.clubes.push_back(clube("ZZZ", 99, 1));
    p.clubes.back().pais = "YYY";
    p.clubes.push_back(clube("WWW", 99, 1));
    p.clubes.back().pais = "QQQ";
    std::vector<std::string> siglas;
    for (const ClubePacote* c : clubes_da_divisao(p, "XXX", 1)) siglas.push_back(c->sigla);
    EXPECT_EQ(siglas, (std::vector<std::string>{"FFF", "BBB", "DDD", "AAA"}));
    // Unknown level or country: 20 places.
    p.clubes[0].divisao = 7;
    EXPECT_EQ(clubes_da_divisao(p, "XXX", 7).size(), 1u);
    siglas.clear();
    for (const ClubePacote* c : clubes_nao_jogaveis(p)) siglas.push_back(c->sigla);
    // YYY is listed but not marked playable, and QQQ is not listed at all; clubs of both count as
    // foreign and keep their package order. EEE, now at a level its country lacks, is still not
    // foreign, because XXX is playable.
    EXPECT_EQ(siglas, (std::vector<std::string>{"ZZZ", "WWW"}));
}

TEST(MundoDoPacote, ClubeDoPacote) {
    ClubePacote origem = clube("ORG", 70, 30000);
    origem.uf = "SP";
    origem.titulos = 7;
    auto jogador = [](const char* nome, const char* pos, uint8_t q, uint32_t numero, std::optional<uint8_t> idade) {
        // The helper's arguments are not in the order of the fields: q is passed third and stored
        // fifth.
        return JogadorPacote{nome, numero, pos, idade, q, ""};
    };
    origem.elenco = {jogador("G1", "GOL", 60, 5, 30), jogador("G2", "GOL", 70, 9, std::nullopt), jogador("G3", "GOL", 60, 1, 19),
                     jogador("G4", "GOL", 50, 2, 25), jogador("L1", "LAT", 80, 3, 25), jogador("Z1", "ZAG", 79, 4, 19), jogador("Z2", "ZAG", 96, 8, 17)};
    origem.elenco[0].nacao = "URU";
    Gerador g = Gerador::novo(9);
    uint64_t id = 0;
    const Clube c = clube_do_pacote(g, origem, id, 3, 42);
    // Only five players come from the package: three goalkeepers and the two "ZAG". The other 21
    // places are filled with generated players, since the squad size is fixed.
    ASSERT_EQ(c.elenco.size(), 26u);
    // The three best goalkeepers, the lower shirt number first on ties; "LAT" left out.
    EXPECT_EQ(c.elenco[0].nome, "G2");
    EXPECT_EQ(c.elenco[1].nome, "G3");
    EXPECT_EQ(c.elenco[2].nome, "G1");
    EXPECT_EQ(c.elenco[2].nacionalidade, "URU");
    EXPECT_EQ(c.elenco[1].idade, 19);
    // The room for growth shrinks with age: at 19 the potential may exceed q by up to 18, so 60
    // allows 78 and 79 allows 97, while at 30 it may exceed it by only 4.
    EXPECT_TRUE(c.elenco[1].potencial >= 60 && c.elenco[1].potencial <= 78) << int(c.elenco[1].potencial);
    EXPECT_TRUE(c.elenco[2].potencial >= 60 && c.elenco[2].potencial <= 64);
    // The package gives G2 no age, so one is drawn between 21 and 29.
    EXPECT_TRUE(c.elenco[0].idade >= 21 && c.elenco[0].idade <= 29);
    EXPECT_EQ(c.elenco[3].nome, "Z2");
    EXPECT_TRUE(c.elenco[3].potencial >= 96 && c.elenco[3].potencial <= 97);  // never above 97
    EXPECT_EQ(c.elenco[4].nome, "Z1");
    EXPECT_TRUE(c.elenco[4].potencial >= 79 && c.elenco[4].potencial <= 97);
    for (size_t i = 0; i < 26; ++i) {
        EXPECT_EQ(c.elenco[i].id, i);
        EXPECT_EQ(c.elenco[i].posicao, static_cast<Posicao>(i < 3 ? 0 : i < 12 ? 1 : i < 20 ? 2 : 3));
    }
    for (size_t i = 0; i < c.base.size(); ++i) EXPECT_EQ(c.base[i].id, 26 + i);
    // The id is passed by reference and left at the next free value: 26 for the squad plus the
    // size of the academy. Reusing the variable for the next club keeps ids unique.
    EXPECT_EQ(id, 26 + c.base.size());
    EXPECT_EQ(c.id, 3u);
    EXPECT_EQ(c.formacao, "3-5-2");
    EXPECT_EQ(c.uf, "SP");
    EXPECT_EQ(c.estadio, 30000u);
    EXPECT_EQ(c.titulos_antes, 7u);
    EXPECT_TRUE(c.caixa >= 70 * 180000 && c.caixa < 70 * 180000 + 4000000);
    // These stay empty at this stage. Clubs from montar_clubes have eleven starters and a coach,
    // so code that calls clube_do_pacote directly must not count on them.
    EXPECT_TRUE(c.titulares.empty() && c.tecnico.empty() && !c.posicao_anterior);
    // The next club starts right after this one's academy.
    const Clube d = clube_do_pacote(g, origem, id, 4, 42);
    EXPECT_EQ(d.elenco[0].id, 26 + c.base.size());
}

TEST(Continentais, Tabelas) {
    EXPECT_EQ(vagas_do_pais("POR"), (std::vector<std::pair<std::string, uint64_t>>{{"UCL", 3}, {"UEL", 2}}));
    EXPECT_TRUE(vagas_do_pais("XYZ").empty());
    EXPECT_EQ(continentais_do_pais("ENG"), (ContinentaisDoPais{"Champions League", 7, "Liga Europa", 3}));
    EXPECT_EQ(continentais_do_pais("BRA"), (ContinentaisDoPais{"Libertadores", 8, "Sul-Americana", 4}));
    EXPECT_EQ(continentais_do_pais("XYZ"), ContinentaisDoPais{});
    EXPECT_EQ(clubes_de_fora("SUL"), 4u);
    EXPECT_EQ(clubes_de_fora("UEL"), 8u);
    EXPECT_EQ(clubes_de_fora("LIB"), 0u);
    for (const auto& c : COMPETICOES_CONTINENTAIS) {
        uint64_t soma = 0;
        for (const auto& v : VAGAS_CONTINENTAIS)
            if (v.competicao == c.codigo) soma += v.vagas;
        // Four places per group: eight groups would need 32. Giving one country more places means
        // taking them from another or changing the number of groups.
        EXPECT_EQ(soma, 4u * c.grupos) << c.codigo;
    }
}

TEST(ConsultasComPacote, CopiaEmbutida) {
    const Pacote* p = &embutido();
    const auto jogaveis = resumo_dos_paises(p);
    ASSERT_EQ(jogaveis.size(), 3u);
    EXPECT_EQ(jogaveis[0].codigo, "BRA");
    EXPECT_EQ(jogaveis[0].divisoes.size(), 4u);
    EXPECT_EQ(jogaveis[1].codigo, "ESP");
    EXPECT_EQ(jogaveis[1].divisoes.size(), 2u);
    EXPECT_EQ(jogaveis[2].codigo, "ENG");
    EXPECT_EQ(jogaveis[2].continental_nome, "Champions League");
    EXPECT_EQ(jogaveis[2].vagas_continental_2, 3u);
    const auto todos = paises_do_mundo(p);
    ASSERT_EQ(todos.size(), 8u);
    EXPECT_EQ(todos[7].codigo, "ARG");
    EXPECT_EQ(todos[3].divisoes.size(), 1u);
    // Both lists start with the same summary, so a playable country reads alike in either.
    EXPECT_EQ(todos[0], jogaveis[0]);
    EXPECT_EQ(todos[0].divisoes[3], (DivisaoResumo{4, "Série D", 2, 0}));

    EXPECT_EQ(nome_da_divisao(p, "BRA", 2), "Série B");
    // "ESP" has only two divisions in the package, so level 3 falls back to the built-in name,
    // just as the unknown country does below.
    EXPECT_EQ(nome_da_divisao(p, "ESP", 3), "Série C");
    EXPECT_EQ(nome_da_divisao(p, "XYZ", 0), "Série D");
    EXPECT_EQ(nome_da_divisao(p, "BRA", 9), "Série D");
    EXPECT_EQ(nome_da_divisao(p, "ENG", 1), "First Division");
    EXPECT_EQ(nome_do_pais(p, "ITA"), "Itália");
    EXPECT_EQ(nome_do_pais(p, "XYZ"), "XYZ");
    using Vagas = std::vector<std::pair<uint8_t, uint64_t>>;
    // Pairs of division level and number of cup places, 48 in all for "BRA". Countries that are
    // not playable, such as "ITA", get an empty list.
    EXPECT_EQ(vagas_na_copa(p, "BRA"), (Vagas{{1, 20}, {2, 20}, {3, 6}, {4, 2}}));
    EXPECT_EQ(vagas_na_copa(p, "ESP"), (Vagas{{1, 20}, {2, 20}}));
    EXPECT_TRUE(vagas_na_copa(p, "ITA").empty());
    EXPECT_TRUE(vagas_na_copa(p, "XYZ").empty());
    EXPECT_TRUE(vagas_na_copa(nullptr, "BRA").empty());
    EXPECT_EQ(nome_da_copa(p, "BRA"), "Copa do Brasil");
    EXPECT_EQ(nome_da_copa(p, "ITA"), "Copa da Itália");
    EXPECT_EQ(nome_da_copa(p, "XYZ"), "Copa do Brasil");
    // Without a package the fallback country carries the continental fields of "BRA".
    EXPECT_EQ(resumo_dos_paises(nullptr)[0].continental_nome, "Libertadores");
}

TEST(ConsultasComPacote, CodigoRepetidoRespondePeloPrimeiro) {
    Pacote p = embutido();
    // Index 3 is "ITA". The copy keeps the code but changes both names and goes to the end, so a
    // lookup in which the last entry wins would answer "Outra Itália".
    PaisPacote outro = p.paises[3];
    outro.nome = "Outra Itália";
    outro.copa_nome = "Outra Copa";
    p.paises.push_back(outro);
    EXPECT_EQ(nome_do_pais(&p, "ITA"), "Itália");
    EXPECT_EQ(nome_da_copa(&p, "ITA"), "Copa da Itália");
}

}  // namespace
