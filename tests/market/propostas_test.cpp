/*
 * Checks the transfer market from three sides: an offer by the user, the transfer that a closed
 * deal carries out, and the card that values a player. The tests start from the career of negocio
 * and bend single numbers, so that one value decides the outcome. An offer ends either in a Recusa
 * or in a RespostaDaNegociacao, whose aceita tells whether the deal closed. Unless it closed, the
 * career must equal what it was before the call.
 */
#include "career/market/propostas.h"

#include <gtest/gtest.h>

#include <functional>

#include "career/core/modelo.h"
#include "tests/market/mercado_de_teste.h"

namespace {

// The user at club 0 with 11 starters; club 1 sells. Player 115 is a reserve of ability
// 50: price 169,728, wage asked 100,000 (his own).
Career negocio() {
    Career c = carreira_do_mercado({clube_do_mercado(0, 50), clube_do_mercado(1, 50)});
    // Entries are positions in elenco, not player ids. Position 18 lies above the reserve at 15,
    // so selling player 115 forces a renumbering in the seller's eleven.
    for (Clube& cl : c.clubes) cl.titulares = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 18};
    return c;
}

}  // namespace

// Several rows break a later rule too, so the text that comes back shows which check ran first:
// the closed window is reported even though player 999 does not exist.
TEST(MercadoPropor, RecusasNaOrdem) {
    struct Caso {
        const char* nome;
        std::function<void(Career&)> preparar;
        uint64_t id;
        int64_t valor;
        int64_t salario;
        const char* falha;     // a refusal text, or nullptr for an answer
        const char* resposta;  // the answer's text
        // Filled only in the row that offers 169,727, one real under the price; where cash or wage
        // is what fails, it must be empty.
        std::optional<int64_t> contraproposta;
    };
    // The debt limit is half the payroll: 19 players at 100,000 make 1,900,000, so a balance of
    // -950,000 is refused as debt, while -949,999 gets past that check and fails on cash instead.
    // With no squad the payroll is 0 and a debt of one real is enough.
    const Caso casos[] = {
        {"janela fechada", [](Career& c) { c.rodada = 5; }, 999, 0, 0,
         "a janela de transferências está fechada — a próxima abre na rodada 20", nullptr, {}},
        {"acima do teto", [](Career&) {}, 115, 10'000'000'001, 0, "valor acima do teto do mercado, de R$ 10000,0 mi",
         nullptr, {}},
        {"desconhecido", [](Career&) {}, 999, 0, 0, "jogador 999 não existe", nullptr, {}},
        {"meu, antes do elenco cheio", [](Career& c) { c.clubes[0].elenco.resize(30); }, 3, 0, 0, "ele já é seu",
         nullptr, {}},
        {"elenco de 30", [](Career& c) { c.clubes[0].elenco.resize(30); }, 115, 0, 0, nullptr,
         "o seu elenco já tem 30 jogadores, o máximo permitido", {}},
        {"recusa do clube antes da do jogador", [](Career& c) { c.clubes[1].reputacao = 80; }, 103, 0, 0, nullptr,
         "o Clube 1 não negocia titulares com clubes do porte do Clube 0", {}},
        {"vendedor no limite", [](Career& c) { c.clubes[1].elenco.pop_back(); }, 115, 0, 0, nullptr,
         "o Clube 1 está com o elenco no limite e não libera ninguém", {}},
        {"um real abaixo do preço", [](Career&) {}, 115, 169727, 0, nullptr,
         "O Clube 1 recusou: por Jogador 115 eles querem R$ 169 mil.", int64_t{169728}},
        {"dívida com folha 0", [](Career& c) { c.clubes[0].elenco.clear(); c.clubes[0].caixa = -1; }, 115, 169728,
         0, nullptr, "o clube está endividado demais para contratar — equilibre o caixa primeiro", {}},
        {"dívida de metade da folha", [](Career& c) { c.clubes[0].caixa = -950000; }, 115, 169728, 0, nullptr,
         "o clube está endividado demais para contratar — equilibre o caixa primeiro", {}},
        {"dívida menor que metade da folha", [](Career& c) { c.clubes[0].caixa = -949999; }, 115, 169728, 0,
         nullptr, "o seu caixa é de -R$ 949 mil e a proposta é de R$ 169 mil", {}},
        {"caixa um real curto", [](Career& c) { c.clubes[0].caixa = 169727; }, 115, 169728, 0, nullptr,
         "o seu caixa é de R$ 169 mil e a proposta é de R$ 169 mil", {}},
        {"salário abaixo", [](Career& c) { c.clubes[0].caixa = 169728; }, 115, 169728, 99999, nullptr,
         "Jogador 115 recusou o salário: ele quer R$ 100 mil por ano para vestir a sua camisa.", {}},
    };
    for (const Caso& k : casos) {
        Career c = negocio();
        k.preparar(c);
        // Copied after preparar has run, so the final comparison sees the call's own changes and
        // not the row's setup.
        const Career antes = c;
        const auto r = mercado_propor(c, k.id, k.valor, k.salario, 3);
        if (k.falha) {
            ASSERT_TRUE(std::holds_alternative<Recusa>(r)) << k.nome;
            EXPECT_EQ(std::get<Recusa>(r).texto, k.falha) << k.nome;
        } else {
            ASSERT_TRUE(std::holds_alternative<RespostaDaNegociacao>(r)) << k.nome;
            const auto& resposta = std::get<RespostaDaNegociacao>(r);
            EXPECT_FALSE(resposta.aceita) << k.nome;
            EXPECT_EQ(resposta.texto, k.resposta) << k.nome;
            EXPECT_EQ(resposta.contraproposta, k.contraproposta) << k.nome;
        }
        EXPECT_TRUE(c == antes) << k.nome << ": a refused offer changes nothing";
    }
}

TEST(MercadoPropor, NegocioFechadoMoveTudo) {
    Career c = negocio();
    // Exactly the price: the purchase must go through and leave zero, the accepted side of the row
    // that is one real short.
    c.clubes[0].caixa = 169728;
    // Signing lifts this 40 to 75, whereas the player who starts at 90 in the next test keeps his
    // 90.
    c.clubes[1].elenco[15].moral = 40;
    const auto meus_titulares = c.clubes[0].titulares;
    // A reserve with a starter above him: the eleven stays, renumbered.
    const auto r = mercado_propor(c, 115, 169728, 100000, 0);
    ASSERT_TRUE(std::holds_alternative<RespostaDaNegociacao>(r));
    const auto& ok = std::get<RespostaDaNegociacao>(r);
    EXPECT_TRUE(ok.aceita);
    EXPECT_EQ(ok.texto, "Jogador 115 assinou com o Clube 0 por R$ 169 mil — vindo do Clube 1");
    EXPECT_EQ(c.historico.back(), ok.texto);
    EXPECT_EQ(c.clubes[0].caixa, 0);
    EXPECT_EQ(c.clubes[0].balanco.compras, 169728);
    EXPECT_EQ(c.clubes[1].caixa, 50'000'000 + 169728);
    EXPECT_EQ(c.clubes[1].balanco.vendas, 169728);
    ASSERT_EQ(c.clubes[0].elenco.size(), 20u);
    EXPECT_EQ(c.clubes[1].elenco.size(), 18u);
    const Jogador& novo = c.clubes[0].elenco.back();
    EXPECT_EQ(novo.id, 115u);
    EXPECT_EQ(novo.contrato_ate, 2027u);  // 0 seasons count as 1
    EXPECT_EQ(novo.salario, 100000);
    EXPECT_EQ(novo.moral, 75);
    EXPECT_EQ(c.clubes[0].titulares, meus_titulares);
    // Position 15 left, so 18 became 17 and the entries below 15 kept their numbers.
    EXPECT_EQ(c.clubes[1].titulares, (std::vector<uint64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 17}));
}

TEST(ExecutarTransferencia, TitularDeClubeDoComputador) {
    Career c = negocio();
    c.clubes.push_back(clube_do_mercado(2, 50));
    c.clubes[2].titulares = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    c.clubes[1].elenco[3].moral = 90;
    c.clubes[1].elenco[3].pedido = 5;
    c.clubes[1].elenco[3].emprestimo = Emprestimo{2, 2026, 10};
    // Players and clubs are given by position: club 1 sells the player at position 3 to club 2 for
    // 1000. The 9 seasons count from 2026, which gives the contract end of 2035.
    executar_transferencia(c, 1, 3, 2, 1000, 5000, 9);
    // The seller lost a starter: ten entries left, so its eleven is picked again.
    EXPECT_EQ(c.clubes[1].titulares, escolher_titulares(c.clubes[1].elenco, c.momento(), "4-4-2"));
    // The computer buyer picks its eleven again with the newcomer.
    EXPECT_EQ(c.clubes[2].titulares, escolher_titulares(c.clubes[2].elenco, c.momento(), "4-4-2"));
    const Jogador& j = c.clubes[2].elenco.back();
    EXPECT_EQ(j.moral, 90);
    EXPECT_EQ(j.contrato_ate, 2035u);
    EXPECT_FALSE(j.pedido);
    EXPECT_FALSE(j.emprestimo);
    EXPECT_EQ(c.clubes[2].caixa, 50'000'000 - 1000);
}

TEST(MercadoAvaliar, CartaoDoJogador) {
    Career c = negocio();
    // Reputation 80 against 50 makes club 1 refuse to sell a starter. The card still comes back as
    // an AvaliacaoDoMercado, with the refusal in one of its fields, rather than as a Recusa.
    c.clubes[1].reputacao = 80;
    EXPECT_EQ(std::get<Recusa>(mercado_avaliar(c, 3)).texto, "ele já é seu");
    EXPECT_EQ(std::get<Recusa>(mercado_avaliar(c, 5)).texto, "ele já é seu");
    EXPECT_EQ(std::get<Recusa>(mercado_avaliar(c, 999)).texto, "jogador 999 não existe");
    const auto m = std::get<AvaliacaoDoMercado>(mercado_avaliar(c, 103));
    EXPECT_EQ(m.recusa, "o Clube 1 não negocia titulares com clubes do porte do Clube 0");
    EXPECT_EQ(m.recusa_emprestimo, "Jogador 103 joga no Clube 1 — clube nenhum empresta quem é titular");
    EXPECT_EQ(m.papel, "titular");
    EXPECT_EQ(m.salario_dele, 100000);
    EXPECT_EQ(m.participacao_minima, 50);
    EXPECT_EQ(m.elenco, 19u);
}
