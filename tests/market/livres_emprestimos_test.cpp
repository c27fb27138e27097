/*
 * Follows the ways to bring in a player other than buying a senior one: signing a free player,
 * borrowing one for the season and bidding for an academy youngster. Each test first walks through
 * the refusals and compares the whole career before and after, then makes one deal at the exact
 * limit and checks what moved. Invalid requests come back as Recusa, while a club's or player's
 * answer comes as RespostaDaNegociacao. Wages, moral and cash are checked after the move, since
 * the deal has to update both sides.
 */
#include <gtest/gtest.h>

#include "career/market/avaliacao.h"
#include "career/market/emprestimos.h"
#include "career/market/livres.h"
#include "tests/market/mercado_de_teste.h"

namespace {

// The pool holds a player on the wage floor (ability 50, aged 25: asks 55,200 for 3
// seasons, every minimum 60,000) and a better one.
Career balcao() {
    Career c = carreira_do_mercado({clube_do_mercado(0, 50), clube_do_mercado(1, 50)});
    Jogador j = jogador_de_teste(500, 50.0f);
    // These worn values are here to be wiped: signing is expected to reset them, so a field left
    // over from his last club would show up.
    j.moral = 20;
    j.condicao = 40;
    j.jogos = 9;
    j.nota_soma = 60.0f;
    j.ultimas_notas = {6.0f};
    j.temporadas_livre = 2;
    j.sem_renovacao = true;
    c.livres = {j, jogador_de_teste(400, 70.0f, Posicao::Atacante, 31)};
    // A nationality code with no known country must give an empty name in the list.
    c.livres[1].nacionalidade = "XYZ";
    return c;
}

}  // namespace

TEST(Livres, ListaComPedidoEMinimos) {
    Career c = balcao();
    EXPECT_TRUE(livres(carreira_do_mercado({clube_do_mercado(0, 50)})).empty());
    auto linhas = livres(c);
    ASSERT_EQ(linhas.size(), 2u);
    // He was stored second but comes first, as the better of the two.
    EXPECT_EQ(linhas[0].id, 400u);
    EXPECT_EQ(linhas[0].nacionalidade, "");
    EXPECT_EQ(linhas[1].nacionalidade, "Brasil");
    // The request stays at 55,200 as calculated; the 60,000 floor applies only to the minimums.
    EXPECT_EQ(linhas[1].pedido, (PedidoDeContrato{55200, 3}));
    for (const auto& [anos, minimo] : linhas[1].minimos) EXPECT_EQ(minimo, 60000) << anos;
    EXPECT_FALSE(linhas[1].recusa);
    // A full squad does not empty the list; each row carries the refusal instead.
    c.clubes[0].elenco.resize(30);
    for (const auto& l : livres(c)) EXPECT_EQ(l.recusa, "o seu elenco está no limite de 30 jogadores");
}

TEST(Livres, ContratarNaOrdemENoMinimo) {
    struct Caso {
        const char* nome;
        uint64_t id;
        int64_t salario;
        uint32_t anos;
        uint64_t elenco;
        const char* falha;
    };
    // The wage offered meets the minimum in each row, so the refusal can only come from the
    // condition the row names.
    const Caso casos[] = {
        {"prazo 1", 500, 60000, 1, 19, "prazo de contrato fora da faixa"},
        {"prazo 6", 500, 60000, 6, 19, "prazo de contrato fora da faixa"},
        {"fora do balcão", 501, 60000, 3, 19, "esse jogador não está no balcão"},
        {"elenco de 30", 500, 60000, 3, 30, "o seu elenco está no limite de 30 jogadores"},
    };
    for (const Caso& k : casos) {
        Career c = balcao();
        c.clubes[0].elenco.resize(k.elenco);
        const Career antes = c;
        EXPECT_EQ(std::get<Recusa>(contratar_livre(c, k.id, k.salario, k.anos)).texto, k.falha) << k.nome;
        EXPECT_TRUE(c == antes) << k.nome;
    }
    Career c = balcao();
    // Five seasons against the three he asks would bring 55,200 down to 48,576, but the floor
    // lifts it to 60,000, so an offer one real short is refused.
    const auto nao = std::get<RespostaDaNegociacao>(contratar_livre(c, 500, 59999, 5));
    EXPECT_FALSE(nao.aceita);
    EXPECT_EQ(nao.contraproposta, 60000);
    EXPECT_EQ(nao.texto, "Jogador 500 recusou: por 5 anos ele não assina por menos de R$ 60 mil.");
    EXPECT_EQ(c.livres.size(), 2u);

    // With 29 players there is one place left, and reaching 30 exactly is allowed.
    c.clubes[0].elenco.resize(29);
    const auto sim = std::get<RespostaDaNegociacao>(contratar_livre(c, 500, 60000, 5));
    EXPECT_TRUE(sim.aceita);
    EXPECT_EQ(sim.texto, "Jogador 500 assinou até 2031 por R$ 60 mil.");
    EXPECT_EQ(c.historico.back(), sim.texto);
    ASSERT_EQ(c.clubes[0].elenco.size(), 30u);
    // The signed player leaves the pool, so nobody can sign him twice.
    ASSERT_EQ(c.livres.size(), 1u);
    EXPECT_EQ(c.livres[0].id, 400u);
    const Jogador& j = c.clubes[0].elenco.back();
    EXPECT_EQ(j.moral, 70);
    EXPECT_EQ(j.condicao, 100);
    EXPECT_EQ(j.jogos, 0u);
    EXPECT_EQ(j.nota_soma, 0.0f);
    EXPECT_TRUE(j.ultimas_notas.empty());
    EXPECT_EQ(j.temporadas_livre, 0u);
    EXPECT_FALSE(j.sem_renovacao);
    EXPECT_EQ(j.contrato_ate, 2031u);
    // The new arrival joins the squad without entering the lineup.
    EXPECT_EQ(c.clubes[0].titulares.size(), 11u);
}

TEST(Emprestimo, RecusasERespostas) {
    struct Caso {
        const char* nome;
        uint64_t id;
        uint8_t participacao;
        const char* falha;
        const char* resposta;
    };
    const Caso casos[] = {
        {"desconhecido", 999, 100, "jogador 999 não existe", nullptr},
        {"meu", 4, 100, "ele já é seu", nullptr},
        {"titular de 25 anos", 103, 100, nullptr, "Jogador 103 joga no Clube 1 — clube nenhum empresta quem é titular"},
        {"reserva abaixo de 50 %", 105, 49, nullptr, "o Clube 1 só libera Jogador 105 se você bancar pelo menos 50% do salário"},
    };
    for (const Caso& k : casos) {
        Career c = carreira_do_mercado({clube_do_mercado(0, 50), clube_do_mercado(1, 50)});
        // With defenders only, the user has no starter in the borrowed player's position, so the
        // player has no reason to refuse and the lender's answer is the one tested.
        for (Jogador& j : c.clubes[0].elenco) j.posicao = Posicao::Defensor;
        const Career antes = c;
        const auto r = mercado_emprestar(c, k.id, k.participacao);
        if (k.falha) EXPECT_EQ(std::get<Recusa>(r).texto, k.falha) << k.nome;
        else EXPECT_EQ(std::get<RespostaDaNegociacao>(r).texto, k.resposta) << k.nome;
        EXPECT_TRUE(c == antes) << k.nome;
    }
    Career c = carreira_do_mercado({clube_do_mercado(0, 50), clube_do_mercado(1, 50)});
    c.rodada = 5;
    EXPECT_EQ(std::get<Recusa>(mercado_emprestar(c, 105, 100)).texto,
              "a janela de transferências está fechada — a próxima abre na rodada 20");
    c.rodada = 0;
    // A full squad is reported here as RespostaDaNegociacao, whereas contratar_livre returns
    // Recusa for the same limit.
    c.clubes[0].elenco.resize(30);
    EXPECT_EQ(std::get<RespostaDaNegociacao>(mercado_emprestar(c, 105, 100)).texto, "o seu elenco já está no máximo");
}

TEST(Emprestimo, JogadorChegaComOContrato) {
    Career c = carreira_do_mercado({clube_do_mercado(0, 50), clube_do_mercado(1, 50)});
    for (Jogador& j : c.clubes[0].elenco) j.posicao = Posicao::Defensor;
    // The loan takes this player out of club 1's squad, so j must not be used after
    // mercado_emprestar; the checks read him through novo.
    Jogador& j = c.clubes[1].elenco[5];
    // At 21 the lender asks for no minimum share, which lets the loan go through at 0.
    j.idade = 21;
    j.moral = 40;
    j.pedido = 300000;
    const auto ok = std::get<RespostaDaNegociacao>(mercado_emprestar(c, 105, 0));
    EXPECT_TRUE(ok.aceita);
    EXPECT_EQ(ok.texto, "Jogador 105 chegou por empréstimo do Clube 1 até o fim da temporada");
    const Jogador& novo = c.clubes[0].elenco.back();
    // The loan records the owning club, the season and the borrower's share in percent.
    EXPECT_EQ(novo.emprestimo, (Emprestimo{1, 2026, 0}));
    EXPECT_EQ(novo.moral, 70);
    EXPECT_FALSE(novo.pedido);
    EXPECT_EQ(novo.salario, 100000);
    // A loan has no fee, so the cash stays where it was.
    EXPECT_EQ(c.clubes[0].caixa, 50'000'000);
    EXPECT_EQ(c.clubes[1].elenco.size(), 18u);
    // At share 0 the whole wage stays with the owner.
    EXPECT_EQ(folha_de(c.clubes, 1), 18 * 100000 + 100000);
    // The squad now has 20 players but pays for 19, as the borrowed one costs nothing at share 0.
    EXPECT_EQ(folha_de(c.clubes, 0), 19 * 100000);

    // Club 1 is down to 18 players, where it stops lending; this one brings it back to 19.
    c.clubes[1].elenco.push_back(jogador_de_teste(150, 50.0f));
    c.clubes[1].elenco.back().moral = 85;
    // std::get throws if the call returned a Recusa, so the line also checks that an answer came.
    std::get<RespostaDaNegociacao>(mercado_emprestar(c, 150, 250));
    // Arrival lifts moral to at least 70, as it did from 40, but leaves a higher one alone.
    EXPECT_EQ(c.clubes[0].elenco.back().moral, 85);
    EXPECT_EQ(c.clubes[0].elenco.back().emprestimo->participacao, 100);  // above 100 counts 100
}

TEST(BasePropor, PrecoDividaECaixa) {
    const auto montar = [] {
        Career c = carreira_do_mercado({clube_do_mercado(0, 50), clube_do_mercado(1, 60)});
        // Two youngsters are needed, because a club does not give up its only one.
        c.clubes[1].base = {jogador_de_teste(900, 50.0f, Posicao::Meia, 19), jogador_de_teste(901, 50.0f)};
        c.clubes[0].base = {jogador_de_teste(800, 50.0f)};
        return c;
    };
    // Price 254,592 (see the valuation); the user's payroll is 1,900,000.
    struct Caso {
        const char* nome;
        uint64_t id;
        int64_t valor;
        int64_t caixa;
        const char* falha;
        const char* resposta;
        std::optional<int64_t> contraproposta;
    };
    // Debt is checked before cash: at -950,000, half the payroll, the user is barred, and one real
    // less of debt gets the plain cash answer. Amounts in the texts are cut to thousands, so
    // 254,591 and 254,592 both read R$ 254 mil.
    const Caso casos[] = {
        {"fora das academias", 999, 1, 0, "garoto 999 não está em academia nenhuma", nullptr, {}},
        {"da minha academia", 800, 1, 0, "ele já é seu", nullptr, {}},
        {"abaixo do preço", 900, 254591, 10'000'000, nullptr,
         "O Clube 1 recusou: pela formação de Jogador 900 eles querem R$ 254 mil.", int64_t{254592}},
        {"dívida de metade da folha", 900, 254592, -950000, nullptr,
         "o clube está endividado demais para contratar — equilibre o caixa primeiro", {}},
        {"dívida menor", 900, 254592, -949999, nullptr, "o seu caixa é de -R$ 949 mil e a proposta é de R$ 254 mil", {}},
        {"caixa curto", 900, 254592, 254591, nullptr, "o seu caixa é de R$ 254 mil e a proposta é de R$ 254 mil", {}},
    };
    for (const Caso& k : casos) {
        Career c = montar();
        c.clubes[0].caixa = k.caixa;
        const Career antes = c;
        const auto r = base_propor(c, k.id, k.valor);
        if (k.falha) {
            EXPECT_EQ(std::get<Recusa>(r).texto, k.falha) << k.nome;
        } else {
            const auto& resposta = std::get<RespostaDaNegociacao>(r);
            EXPECT_EQ(resposta.texto, k.resposta) << k.nome;
            EXPECT_EQ(resposta.contraproposta, k.contraproposta) << k.nome;
        }
        EXPECT_TRUE(c == antes) << k.nome;
    }
    Career c = montar();
    // Cash equal to the price is enough and leaves exactly zero.
    c.clubes[0].caixa = 254592;
    const auto ok = std::get<RespostaDaNegociacao>(base_propor(c, 900, 254592));
    EXPECT_TRUE(ok.aceita);
    EXPECT_EQ(ok.texto, "Jogador 900 deixou a base do Clube 1 e assinou com o Clube 0 por R$ 254 mil");
    EXPECT_EQ(c.clubes[0].caixa, 0);
    // The same amount is booked as a purchase for the buyer and a sale for the seller.
    EXPECT_EQ(c.clubes[0].balanco.compras, 254592);
    EXPECT_EQ(c.clubes[1].balanco.vendas, 254592);
    EXPECT_EQ(c.clubes[0].base.back().id, 900u);
    EXPECT_EQ(c.clubes[1].base.size(), 1u);
}
