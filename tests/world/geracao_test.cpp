/*
 * Checks the player generator by its results and by how many draws it takes, because an extra or
 * missing draw would change everything generated afterwards from the same generator. Many tests
 * copy the generator before a call, then compare its state with the copy advanced by the expected
 * count. The nationality tests add frequencies over many seeds and show that filling in a missing
 * nationality matches what a prospect gets when generated.
 */
#include "career/world/geracao.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The generator advanced by n plain draws.
Gerador apos(Gerador g, int n) {
    // The generator is taken by value, so the caller's copy stays where it was and can be used
    // again.
    for (int i = 0; i < n; ++i) g.proximo();
    return g;
}

bool mesmo_estado(const Gerador& a, const Gerador& b) { return a.s0 == b.s0 && a.s1 == b.s1; }

std::vector<float> atributos(const Jogador& j) {
    const A& a = j.atributos;
    return {a.pac, a.ace, a.agi, a.est, a.fis, a.pas, a.fin, a.dri, a.def, a.vis, a.pos, a.dec, a.ref_};
}

}  // namespace

TEST(Geracao, MediaDoNivel) {
    EXPECT_FLOAT_EQ(media_do_nivel(0), 33.52f);
    EXPECT_NEAR(media_do_nivel(50), 65.0f, 0.01f);
    EXPECT_NEAR(media_do_nivel(100), 79.61f, 0.01f);
}

TEST(Geracao, JogadorGasta28SorteiosEEhReprodutivel) {
    for (uint64_t semente = 0; semente < 50; ++semente) {
        Gerador g = Gerador::novo(semente);
        Gerador copia = g;
        const Jogador a = gerar_jogador_na_posicao(g, 60.0f, Posicao::Meia, 17);
        // 26 draws for the attributes and two for the name; age, morale, condition and potential
        // take none, which is why they are constants below.
        EXPECT_TRUE(mesmo_estado(g, apos(copia, 28)));
        const Jogador b = gerar_jogador_na_posicao(copia, 60.0f, Posicao::Meia, 17);
        EXPECT_EQ(a, b);
        EXPECT_EQ(a.id, 17u);
        EXPECT_EQ(a.posicao, Posicao::Meia);
        EXPECT_EQ(a.idade, 24);
        EXPECT_EQ(a.moral, 60);
        EXPECT_EQ(a.condicao, 100);
        EXPECT_EQ(a.potencial, 65);
        EXPECT_TRUE(a.nacionalidade.empty());
        for (float x : atributos(a)) {
            EXPECT_GE(x, 25.0f);
            EXPECT_LE(x, 96.0f);
        }
    }
}

TEST(Geracao, AtributosNosLimitesEPotencial) {
    Gerador g = Gerador::novo(3);
    for (float x : atributos(gerar_jogador_na_posicao(g, -10.0f, Posicao::Atacante, 0))) {
        EXPECT_EQ(x, 25.0f);
    }
    for (float x : atributos(gerar_jogador_na_posicao(g, 150.0f, Posicao::Goleiro, 0))) {
        EXPECT_EQ(x, 96.0f);
    }
    // The results fit the whole part of the mean plus 5, with a negative mean taken as 0: 57.3
    // gives 62, -40 gives 5, and 250.7 gives 255, the top of a byte.
    EXPECT_EQ(gerar_jogador_na_posicao(g, 250.7f, Posicao::Meia, 0).potencial, 255);
    EXPECT_EQ(gerar_jogador_na_posicao(g, 57.3f, Posicao::Meia, 0).potencial, 62);
    EXPECT_EQ(gerar_jogador_na_posicao(g, -40.0f, Posicao::Meia, 0).potencial, 5);
}

TEST(Geracao, PrimeiroJogadorDaSemente) {
    // The first draws of a known seed name the player: first name, then surname,
    // right after the 26 draws of the attributes.
    Gerador g = Gerador::novo(99);
    Gerador nomes = apos(g, 26);
    const std::string primeiro(PRIMEIROS_NOMES[nomes.escolha(64)]);
    const std::string esperado = primeiro + " " + std::string(SOBRENOMES[nomes.escolha(71)]);
    EXPECT_EQ(gerar_jogador_na_posicao(g, 60.0f, Posicao::Defensor, 1).nome, esperado);
}

TEST(Geracao, GarotoGasta31SorteiosQualquerNacionalidade) {
    std::set<std::string> vistas;
    for (uint64_t id = 0; id < 300; ++id) {
        Gerador g = Gerador::novo(id * 7919);
        Gerador copia = g;
        const Jogador a = gerar_garoto(g, 100, id, "BRA", 0xfeed);
        // Three draws more than a plain player. A nationality costs one draw or two, yet the count
        // stays at 31, because it comes from a separate generator that depends on the seed
        // argument and the id, not on g.
        EXPECT_TRUE(mesmo_estado(g, apos(copia, 31)));
        EXPECT_EQ(a, gerar_garoto(copia, 100, id, "BRA", 0xfeed));
        EXPECT_GE(a.idade, 17);
        EXPECT_LE(a.idade, 19);
        EXPECT_GE(a.potencial, 85);
        EXPECT_LE(a.potencial, 97);
        EXPECT_EQ(a.moral, 60);
        EXPECT_EQ(a.condicao, 100);
        vistas.insert(a.nacionalidade);
    }
    // Both home and foreign prospects were drawn, and the count held for both.
    EXPECT_TRUE(vistas.count("BRA"));
    EXPECT_GT(vistas.size(), 1u);
}

TEST(Geracao, GarotoDeNivelZero) {
    for (uint64_t s = 0; s < 200; ++s) {
        Gerador g = Gerador::novo(s);
        const Jogador j = gerar_garoto(g, 0, s, "BRA", 1);
        EXPECT_GE(j.potencial, 39);
        EXPECT_LE(j.potencial, 59);
    }
}

TEST(Nacionalidade, EstrangeiroNuncaEhDoProprioPais) {
    int estrangeiros = 0;
    int espanhois = 0;
    for (uint64_t s = 0; s < 20000; ++s) {
        Gerador g = Gerador::novo(s);
        Gerador copia = g;
        const std::string n = sortear_nacionalidade(g, "BRA", 100);
        if (n != "BRA") {
            ++estrangeiros;
            espanhois += n == "ESP";
            // A foreigner costs two draws, one to leave the home country and one to pick the
            // other; staying home costs only the first.
            EXPECT_TRUE(mesmo_estado(g, apos(copia, 2)));
        } else {
            EXPECT_TRUE(mesmo_estado(g, apos(copia, 1)));
        }
    }
    // Level 100: chance 0.45; "ESP" is 4.8 of 122.1 of the foreigners.
    EXPECT_NEAR(estrangeiros / 20000.0, 0.45, 0.02);
    EXPECT_NEAR(static_cast<double>(espanhois) / estrangeiros, 4.8 / 122.1, 0.01);
}

TEST(Nacionalidade, NivelZeroEPaisForaDaTabela) {
    int estrangeiros = 0;
    for (uint64_t s = 0; s < 20000; ++s) {
        Gerador g = Gerador::novo(s);
        estrangeiros += sortear_nacionalidade(g, "XYZ", 0) != "XYZ";
    }
    EXPECT_NEAR(estrangeiros / 20000.0, 0.10, 0.01);
    // A code that is not three letters long weighs every row; still never itself.
    for (uint64_t s = 0; s < 2000; ++s) {
        Gerador g = Gerador::novo(s);
        const std::string n = sortear_nacionalidade(g, "", 100);
        EXPECT_TRUE(n.empty() || n.size() == 3u);
    }
}

TEST(Nacionalidade, PreencherDependeSoDaSementeEDoId) {
    Jogador sem;
    sem.id = 7;
    Jogador com;
    com.id = 8;
    com.nacionalidade = "URU";
    std::vector<Jogador> a = {sem};
    // The player with id 7 stands first in one list and third in the other, so a draw that
    // depended on position or neighbours would give two different answers.
    std::vector<Jogador> b = {com, Jogador{}, sem};
    preencher_nacionalidades(a, "BRA", 80, 42);
    preencher_nacionalidades(b, "BRA", 80, 42);
    EXPECT_FALSE(a[0].nacionalidade.empty());
    EXPECT_EQ(a[0].nacionalidade, b[2].nacionalidade);
    EXPECT_EQ(b[0].nacionalidade, "URU");
    // The same as the prospect's own draw for that id.
    Gerador g = Gerador::novo(5);
    EXPECT_EQ(gerar_garoto(g, 80, 7, "BRA", 42).nacionalidade, a[0].nacionalidade);
    const auto antes = b;
    // A second pass changes nothing, since a nationality already filled in is kept.
    preencher_nacionalidades(b, "BRA", 80, 42);
    EXPECT_EQ(b, antes);
}

TEST(Geracao, ProximoId) {
    EXPECT_EQ(calcular_proximo_id({}), 0u);
    std::vector<Clube> clubes(3);
    EXPECT_EQ(calcular_proximo_id(clubes), 0u);
    Jogador j;
    j.id = 0;
    clubes[0].elenco.push_back(j);
    // Id 0 counts as used: the answer is 1 here, but 0 when there are no players.
    EXPECT_EQ(calcular_proximo_id(clubes), 1u);
    // The highest id sits in an academy and a lower one is added after it, so neither looking at
    // squads alone nor taking the last player added would give 2181.
    j.id = 2180;
    clubes[2].base.push_back(j);
    j.id = 40;
    clubes[1].elenco.push_back(j);
    EXPECT_EQ(calcular_proximo_id(clubes), 2181u);
}
