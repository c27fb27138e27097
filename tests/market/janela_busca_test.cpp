/*
 * Covers when the transfer window is open and what a user can find and list in the market. The
 * round and the length of the season decide the window, and mercado_estado and exigir_janela
 * report it in the same words. mercado_buscar folds names and query through normalizar_busca,
 * applies the filters and returns a sorted, capped list that leaves out the user's own club.
 * mercado_listar sets or clears the asking price that the search then shows.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "career/market/busca.h"
#include "career/market/janela.h"
#include "career/world/ficticio.h"
#include "tests/market/mercado_de_teste.h"

namespace {

Career mundo_de_busca() {
    Career c = carreira_do_mercado(gerar_mundo_ficticio(77));
    return c;
}

}  // namespace

TEST(Janela, RodadasETextos) {
    struct Caso {
        uint64_t rodadas;
        uint64_t mata_mata;
        uint64_t rodada;
        bool aberta;
        const char* janela;
        const char* proxima;
    };
    // c.rodada counts from 0 while the texts count from 1. The first window covers indices 0 and
    // 1. The second starts at half of all rounds and lasts three: with 38 rounds it covers 19 to
    // 21, shown as 20 to 22.
    const Caso casos[] = {
        {38, 0, 0, true, "janela de pré-temporada", "aberta até o fim da rodada 2"},
        {38, 0, 1, true, "janela de pré-temporada", "aberta até o fim da rodada 2"},
        {38, 0, 2, false, "janela fechada", "a próxima abre na rodada 20"},
        {38, 0, 5, false, "janela fechada", "a próxima abre na rodada 20"},
        {38, 0, 19, true, "janela do meio de temporada", "aberta até o fim da rodada 22"},
        {38, 0, 21, true, "janela do meio de temporada", "aberta até o fim da rodada 22"},
        {38, 0, 22, false, "janela fechada", "a próxima abre na pré-temporada de 2027"},
        {38, 2, 0, true, "janela de pré-temporada", "aberta até o fim da rodada 2"},
        {38, 2, 5, false, "janela fechada", "a próxima abre na rodada 21"},
        {38, 2, 19, false, "janela fechada", "a próxima abre na rodada 21"},
        {38, 2, 20, true, "janela do meio de temporada", "aberta até o fim da rodada 23"},
        {38, 2, 22, true, "janela do meio de temporada", "aberta até o fim da rodada 23"},
        {38, 2, 23, false, "janela fechada", "a próxima abre na pré-temporada de 2027"},
    };
    for (const Caso& k : casos) {
        Career c = carreira_do_mercado({clube_do_mercado(0, 50)}, k.rodadas);
        // Knockout rounds lengthen the season, so two of them make 40 rounds and move the middle
        // window to indices 20 to 22.
        c.ligas[0].mata_mata.resize(k.mata_mata);
        c.rodada = k.rodada;
        const EstadoDoMercado e = mercado_estado(c);
        const std::string nome = "T=" + std::to_string(k.rodadas + k.mata_mata) + " rodada " + std::to_string(k.rodada);
        EXPECT_EQ(janela_aberta(c), k.aberta) << nome;
        EXPECT_EQ(e.aberta, k.aberta) << nome;
        EXPECT_EQ(e.janela, k.janela) << nome;
        EXPECT_EQ(e.proxima, k.proxima) << nome;
        // The refusal reuses the proxima text, so the user learns when the window opens again.
        EXPECT_EQ(exigir_janela(c), k.aberta ? std::nullopt
                                             : std::optional<Recusa>(Recusa{std::string("a janela de transferências está fechada — ") + k.proxima}))
            << nome;
    }
}

TEST(Janela, EstadoDoMercado) {
    Career c = carreira_do_mercado({clube_do_mercado(0, 50), clube_do_mercado(1, 50)});
    // A negative balance is reported as it is, not raised to zero.
    c.clubes[0].caixa = -5;
    const EstadoDoMercado e = mercado_estado(c);
    EXPECT_EQ(e.caixa, -5);
    EXPECT_EQ(e.folha, 1900000);
    EXPECT_EQ(e.elenco, 19u);
    EXPECT_EQ(e.elenco_min, 18u);
    EXPECT_EQ(e.elenco_max, 30u);
}

// Both accents and case go, and one letter may become two, as with ß, Æ or Þ. Greek sigma is
// lowered without regard to its place in the word, so a final Σ gives σ and not ς.
TEST(NormalizarBusca, MinusculasSemAcentos) {
    EXPECT_EQ(normalizar_busca("JOSÉ Ñúñez"), "jose nunez");
    EXPECT_EQ(normalizar_busca("Müller Straße"), "muller strasse");
    EXPECT_EQ(normalizar_busca("ÆSIR Œuvre Þór Łukasz Đorđe"), "aesir oeuvre thor lukasz dorde");
    EXPECT_EQ(normalizar_busca("ÇÃO ĞÜŞ ı"), "cao gus i");
    EXPECT_EQ(normalizar_busca("x\xC2\xAA\xC2\xBA"), "x\xC2\xAA\xC2\xBA");  // 128..191 stay
    // The literal is split because a hex escape takes as many hex digits as follow, and the b
    // would be read as part of it.
    EXPECT_EQ(normalizar_busca("a\xFF" "b"), "a\xFF" "b");                  // a stray byte passes
    // Beyond Latin, Unicode's full lower case of each character; nothing folds there.
    EXPECT_EQ(normalizar_busca("ΑΘΗΝΑ ΣΟΦΟΣ"), "αθηνα σοφοσ");
    EXPECT_EQ(normalizar_busca("МОСКВА"), "москва");
    EXPECT_EQ(normalizar_busca("İSTANBUL"), "i\xCC\x87stanbul");  // several characters from one
    EXPECT_EQ(normalizar_busca("ǅ ẞ"), "ǆ ss");  // capital sharp s lowers to ß, then folds
}

TEST(MercadoBuscar, SementeFixaLimiteEOrdem) {
    const Career c = mundo_de_busca();
    const auto linhas = mercado_buscar(c, {});
    // The generated world has more players than this, so the result stops at the cap of 300 rows.
    ASSERT_EQ(linhas.size(), 300u);
    for (size_t k = 1; k < linhas.size(); ++k) {
        const auto& a = linhas[k - 1];
        const auto& b = linhas[k];
        // Ability runs downwards and equal abilities go by rising id. The strict comparison also
        // rules out the same player appearing twice.
        EXPECT_TRUE(a.habilidade > b.habilidade || (a.habilidade == b.habilidade && a.id < b.id)) << k;
    }
    // The 300 are the best: nobody left out is better than the last row.
    size_t melhores = 0;
    // Only players strictly better than the last row are counted, because others with equal
    // ability may rightly fall outside the cut.
    for (const Clube& cl : c.clubes)
        if (cl.id != c.clube)
            for (const Jogador& j : cl.elenco) melhores += j.habilidade_na_posicao(j.posicao) > linhas.back().habilidade;
    EXPECT_LE(melhores, 300u);
    for (const auto& l : linhas) EXPECT_NE(l.clube_id, c.clube);

    FiltroMercado f;
    f.clube = c.clube;
    EXPECT_TRUE(mercado_buscar(c, f).empty());  // the user's own players never show
    // Position codes must match exactly. An unknown code, lower case, a full name or a prefix
    // yields no rows instead of dropping the filter.
    for (const char* p : {"XYZ", "mei", "Meia", "ME"}) {
        f = {};
        f.posicao = p;
        EXPECT_TRUE(mercado_buscar(c, f).empty()) << p;
    }
    f = {};
    f.posicao = "GOL";
    for (const auto& l : mercado_buscar(c, f)) EXPECT_EQ(l.posicao, "GOL");
    f = {};
    // The text is trimmed first, so spaces alone mean no text filter.
    f.texto = "   ";
    EXPECT_EQ(mercado_buscar(c, f), linhas);
}

TEST(MercadoBuscar, TextoDobradoEFiltros) {
    Career c = mundo_de_busca();
    c.clubes[3].elenco[2].nome = "Ñúñez Müller";
    c.clubes[5].elenco[1].nome = "Hans Großmann";
    const uint64_t nunez = c.clubes[3].elenco[2].id;
    const uint64_t hans = c.clubes[5].elenco[1].id;
    // Name and query are folded alike, and the match is on part of the name: "nunez m" spans the
    // space between the two words.
    for (const char* t : {"NUNEZ", " muller ", "ÑÚÑEZ MÜ", "nunez m"}) {
        FiltroMercado f;
        f.texto = t;
        const auto r = mercado_buscar(c, f);
        ASSERT_EQ(r.size(), 1u) << t;
        EXPECT_EQ(r[0].id, nunez) << t;
        EXPECT_EQ(r[0].nome, "Ñúñez Müller");
    }
    FiltroMercado f;
    // The ß in Großmann folds to ss, so a plain spelling finds him.
    f.texto = "grossmann";
    ASSERT_EQ(mercado_buscar(c, f).size(), 1u);
    EXPECT_EQ(mercado_buscar(c, f)[0].id, hans);

    // Each filter holds in every row it lets through.
    f = {};
    f.idade_max = 22;
    f.habilidade_min = 55;
    f.divisao = 2;
    f.valor_max = 3'000'000;
    for (const auto& l : mercado_buscar(c, f)) {
        EXPECT_LE(l.idade, 22);
        EXPECT_GE(l.habilidade, 55);
        EXPECT_EQ(l.divisao, 2);
        EXPECT_LE(l.preco, 3'000'000);
    }
    f = {};
    // Flags add up: a row must satisfy both of them.
    f.so_negociaveis = true;
    f.so_emprestimo = true;
    for (const auto& l : mercado_buscar(c, f)) EXPECT_TRUE(l.negociavel && l.emprestavel);
    f = {};
    f.so_a_venda = true;
    // Nobody in the fresh world has an asking price. Once one player gets one, he is the only row,
    // and his price is the asking price rather than a valuation.
    EXPECT_TRUE(mercado_buscar(c, f).empty());
    c.clubes[4].elenco[0].pedido = 1'000'000;
    const auto r = mercado_buscar(c, f);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].a_venda);
    EXPECT_EQ(r[0].preco, 1'000'000);
}

TEST(MercadoListar, AnunciarERetirar) {
    Career c = carreira_do_mercado({clube_do_mercado(0, 50), clube_do_mercado(1, 50)});
    c.rodada = 5;  // window closed: listing needs none
    // Success is nullopt, and an asking price below 20,000 is raised to it. Passing nullopt as the
    // price withdraws the player.
    EXPECT_EQ(mercado_listar(c, 3, 5000), std::nullopt);
    EXPECT_EQ(c.clubes[0].elenco[3].pedido, 20000);
    EXPECT_EQ(mercado_listar(c, 3, 900000), std::nullopt);
    EXPECT_EQ(c.clubes[0].elenco[3].pedido, 900000);
    EXPECT_EQ(mercado_listar(c, 3, std::nullopt), std::nullopt);
    EXPECT_FALSE(c.clubes[0].elenco[3].pedido);
    EXPECT_EQ(mercado_listar(c, 999, 1), Recusa{"jogador 999 não existe"});
    // Player ids are 100 times the club plus the squad position, so 101 exists but belongs to club
    // 1.
    EXPECT_EQ(mercado_listar(c, 101, 1), Recusa{"só dá para anunciar jogador do seu elenco"});
    // A borrowed player sits in the user's squad yet still belongs to club 1, so being in the
    // squad is not enough to list him.
    c.clubes[0].elenco[4].emprestimo = Emprestimo{1, 2026, 50};
    EXPECT_EQ(mercado_listar(c, 4, 1), Recusa{"ele está emprestado: não é seu para vender"});
    EXPECT_FALSE(c.clubes[0].elenco[3].pedido);
}
