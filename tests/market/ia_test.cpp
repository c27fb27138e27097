#include "career/market/ia.h"

#include <gtest/gtest.h>

#include "career/market/busca.h"
#include "career/world/ficticio.h"
#include "tests/market/mercado_de_teste.h"

namespace {

// The user at club 0 holds the cheapest good midfielder (72) and the academy's best buys
// (48 at 16); club 1 buys, its weakest starter a midfielder of 50; club 2 sells, its
// reserve 215 a midfielder of 70 (price 1,955,794 unlisted), its starters dearer or
// elsewhere on the pitch, and a youngster of 40. Nobody else can afford anything.
Career tres_clubes(uint64_t seed) {
    Career c = carreira_do_mercado({clube_do_mercado(0, 50), clube_do_mercado(1, 50), clube_do_mercado(2, 50)});
    c.seed = seed;
    c.clubes[0].elenco[5] = jogador_de_teste(5, 72.0f);
    c.clubes[0].base = {jogador_de_teste(800, 48.0f, Posicao::Meia, 16), jogador_de_teste(801, 48.0f, Posicao::Meia, 16)};
    c.clubes[0].caixa = 0;
    c.clubes[1].titulares = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    c.clubes[1].caixa = 10'000'000;
    c.clubes[2].elenco[15] = jogador_de_teste(215, 70.0f);
    c.clubes[2].elenco[3].posicao = Posicao::Defensor;
    c.clubes[2].caixa = 0;
    c.clubes[2].base = {jogador_de_teste(850, 40.0f, Posicao::Meia, 16), jogador_de_teste(851, 30.0f, Posicao::Meia, 16)};
    return c;
}

bool em(const Career& c, uint64_t clube, uint64_t id) {
    for (const Jogador& j : c.clubes[clube].elenco)
        if (j.id == id) return true;
    return false;
}

// A seed under which club 1 draws both its buys; the draws do not depend on the state.
uint64_t semente_que_compra() {
    for (uint64_t s = 1; s < 400; ++s) {
        Career c = tres_clubes(s);
        transferencias_da_ia(c);
        if (em(c, 1, 215) && c.clubes[1].base.size() == 1) return s;
    }
    return 0;
}

}  // namespace

TEST(ProjecaoDeHabilidade, PorIdade) {
    EXPECT_NEAR(projecao_de_habilidade(80, 33), 75.6667f, 1e-4f);  // 80, 76, 71
    EXPECT_FLOAT_EQ(projecao_de_habilidade(50, 20), (50.0f + 52.0f + 54.0f) / 3.0f);
    EXPECT_FLOAT_EQ(projecao_de_habilidade(96, 18), (96.0f + 97.0f + 97.0f) / 3.0f);
    EXPECT_FLOAT_EQ(projecao_de_habilidade(21, 40), (21.0f + 20.0f + 20.0f) / 3.0f);
    EXPECT_FLOAT_EQ(projecao_de_habilidade(60, 28), (60.0f + 60.0f + 59.0f) / 3.0f);
}

TEST(TransferenciasDaIa, NoticiasPorValorOuVendaDoUsuario) {
    const uint64_t s = semente_que_compra();
    ASSERT_NE(s, 0u);
    struct Caso {
        const char* nome;
        std::optional<int64_t> pedido_215;
        std::optional<int64_t> pedido_do_usuario;  // on his player 5, ability 72
        int64_t caixa_do_comprador;
        uint64_t comprado;  // 0: nobody
        std::vector<std::string> noticias;
    };
    const Caso casos[] = {
        {"sem anúncio, abaixo de 2 mi", {}, {}, 10'000'000, 215, {}},
        {"anunciado a 1.999.999", 1'999'999, {}, 10'000'000, 215, {}},
        {"anunciado a 2.000.000", 2'000'000, {}, 10'000'000, 215,
         {"Jogador 215 deixou o Clube 2 e assinou com o Clube 1 por R$ 2,0 mi"}},
        {"venda do usuário, qualquer valor", {}, 20'000, 10'000'000, 5,
         {"Jogador 5 deixou o Clube 0 e assinou com o Clube 1 por R$ 20 mil"}},
        {"caixa 400.000 ainda compra", {}, 20'000, 400'000, 5,
         {"Jogador 5 deixou o Clube 0 e assinou com o Clube 1 por R$ 20 mil"}},
        {"caixa 399.999 não compra", {}, 20'000, 399'999, 0, {}},
    };
    for (const Caso& k : casos) {
        Career c = tres_clubes(s);
        c.clubes[2].elenco[15].pedido = k.pedido_215;
        c.clubes[0].elenco[5].pedido = k.pedido_do_usuario;
        c.clubes[1].caixa = k.caixa_do_comprador;
        const auto noticias = transferencias_da_ia(c);
        EXPECT_EQ(noticias, k.noticias) << k.nome;
        EXPECT_EQ(c.historico, k.noticias) << k.nome;
        if (k.comprado) {
            EXPECT_TRUE(em(c, 1, k.comprado)) << k.nome;
        } else {
            EXPECT_EQ(c.clubes[1].elenco.size(), 19u) << k.nome;
        }
        EXPECT_EQ(c.clubes[0].base.size(), 2u) << k.nome;  // the user's academy is never raided
        EXPECT_EQ(c.ultima_janela, 20260u) << k.nome;
    }
}

TEST(TransferenciasDaIa, AcademiaDoUsuarioNuncaESaqueada) {
    Career c = tres_clubes(semente_que_compra());
    transferencias_da_ia(c);
    ASSERT_EQ(c.clubes[1].base.size(), 1u);
    EXPECT_EQ(c.clubes[1].base[0].id, 850u);  // the user's better buys stay home
    EXPECT_EQ(c.clubes[0].base.size(), 2u);
    EXPECT_EQ(c.clubes[2].base.size(), 1u);
}

TEST(TransferenciasDaIa, UmaVezPorJanela) {
    const uint64_t s = semente_que_compra();
    Career c = tres_clubes(s);
    c.rodada = 1;
    c.ultima_janela = 20260;
    Career antes = c;
    EXPECT_TRUE(transferencias_da_ia(c).empty());
    EXPECT_TRUE(c == antes);  // the key of this window is spent
    c.rodada = 5;
    c.ultima_janela = 0;
    antes = c;
    EXPECT_TRUE(transferencias_da_ia(c).empty());
    EXPECT_TRUE(c == antes);  // no window
    c.rodada = 19;
    transferencias_da_ia(c);
    EXPECT_EQ(c.ultima_janela, 20261u);
    EXPECT_TRUE(em(c, 1, 215));
    c.rodada = 20;
    antes = c;
    transferencias_da_ia(c);
    EXPECT_TRUE(c == antes);
}

TEST(TransferenciasDaIa, MundoInteiroDeterministaSemTocarOUsuario) {
    Career c = carreira_do_mercado(gerar_mundo_ficticio(31));
    c.clube = 7;
    Clube& meu = c.clubes[7];
    meu.elenco[2].pedido = 20'000;
    const uint64_t anunciado = meu.elenco[2].id;
    const Clube meu_antes = meu;
    Career outra = c;
    const auto noticias = transferencias_da_ia(c);
    EXPECT_EQ(transferencias_da_ia(outra), noticias);
    EXPECT_TRUE(c == outra);
    EXPECT_NE(c.clubes, carreira_do_mercado(gerar_mundo_ficticio(31)).clubes);  // something moved
    // The user's other players and academy stay; only the listed one may leave.
    const Clube& meu_depois = c.clubes[7];
    EXPECT_EQ(meu_depois.base, meu_antes.base);
    for (const Jogador& j : meu_antes.elenco)
        if (j.id != anunciado) {
            EXPECT_TRUE(em(c, 7, j.id)) << j.id;
        }
    EXPECT_EQ(meu_depois.titulares, meu_antes.titulares);
    EXPECT_GE(meu_depois.caixa, meu_antes.caixa);
    // Each club bought at most one senior player and one youngster this window.
    const Career mundo = carreira_do_mercado(gerar_mundo_ficticio(31));
    for (uint64_t k = 0; k < c.clubes.size(); ++k) {
        uint64_t chegaram = 0;
        for (const Jogador& j : c.clubes[k].elenco) chegaram += !em(mundo, k, j.id);
        EXPECT_LE(chegaram, 1u) << k;
        EXPECT_LE(c.clubes[k].base.size(), mundo.clubes[k].base.size() + 1) << k;
    }
    EXPECT_EQ(c.historico, noticias);
}
