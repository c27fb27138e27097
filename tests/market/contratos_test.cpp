/*
 * Exercises contract renewal from the player's opening request to the signed deal. pedido_de gives
 * a wage and a length, minimo_para converts that wage to other lengths, and mesa_de sets the
 * figure he holds out for at the table, at or above that minimum. renovar then judges an offer
 * against those figures, while renovacoes lists whose contract is expiring and dispensar_no_fim
 * lets one go. Refused requests must leave the career untouched, so the tests compare it whole.
 */
#include "career/market/contratos.h"

#include <gtest/gtest.h>

#include "tests/market/mercado_de_teste.h"

namespace {

// The user's club 0 in round 0 of 2026; every player has played once and his contract
// runs until 2027, so all are expiring. Player 2 is a craque of 80 aged 25 with moral 60:
// he asks 2,899,947 for 3 seasons and has leverage 0.8.
Career mesa() {
    Career c = carreira_do_mercado({clube_do_mercado(0, 50), clube_do_mercado(1, 50)});
    for (Jogador& j : c.clubes[0].elenco) {
        j.contrato_ate = 2027;
        j.jogos = 1;
    }
    return c;
}

}  // namespace

TEST(Contrato, PedidoMinimosEExigencia) {
    Career c = mesa();
    EXPECT_EQ(pedido_de(c, 2), (PedidoDeContrato{2899947, 3}));
    EXPECT_EQ(pedido_de(c, 5), (PedidoDeContrato{61824, 3}));  // 60,000 × 0.92 × 1.12, in round 0
    // Without games and at 23 the 1.12 drops out, leaving 60,000 × 0.92 = 55,200. The length asked
    // for shrinks with age: 4 seasons at 23, 3 at 25, 2 at 30.
    c.clubes[0].elenco[5].jogos = 0;
    c.clubes[0].elenco[5].idade = 23;
    EXPECT_EQ(pedido_de(c, 5), (PedidoDeContrato{55200, 4}));
    c.clubes[0].elenco[5].idade = 30;
    EXPECT_EQ(pedido_de(c, 5).anos, 2u);

    // Arguments are the wage asked, the seasons asked and the seasons offered. Each season short
    // of the request adds 6% and each extra one takes 6% off, so 3 asked and 5 offered gives 88%.
    // The result is then lifted to at least 60,000.
    EXPECT_EQ(contrato::minimo_para(1'000'000, 3, 3), 1'000'000);
    EXPECT_EQ(contrato::minimo_para(1'000'000, 3, 2), 1'060'000);
    EXPECT_EQ(contrato::minimo_para(1'000'000, 3, 5), 880'000);
    EXPECT_EQ(contrato::minimo_para(1'000'000, 10, 2), 1'340'000);  // never above 134 %
    EXPECT_EQ(contrato::minimo_para(1'000'000, 0, 5), 820'000);     // never below 82 %
    EXPECT_EQ(contrato::minimo_para(59'000, 3, 3), 60'000);
    EXPECT_EQ(tabela_de_prazos(60'000, 2),
              (std::vector<std::pair<uint32_t, int64_t>>{{2, 60000}, {3, 60000}, {4, 60000}, {5, 60000}}));

    EXPECT_FLOAT_EQ(contrato::exigencia(c, 2), 0.8f);
    // Moral falling from 60 to 0 raises the leverage from 0.8 to 1, and at age 33 that is then
    // multiplied by 0.35.
    c.clubes[0].elenco[2].moral = 0;
    c.clubes[0].elenco[2].idade = 33;
    EXPECT_FLOAT_EQ(contrato::exigencia(c, 2), 1.0f * 0.35f);
    c.clubes[0].elenco[2].idade = 25;
    EXPECT_FLOAT_EQ(contrato::exigencia(c, 2), 1.0f);  // 0.18 + 0.62 + 0.2, held at 1
}

TEST(Contrato, MesaRepeteNaTemporadaEMudaDepois) {
    Career c = mesa();
    // Both players have the same minimum, but player 2 holds out for more and player 1 does not.
    // The figure depends on the player and the season, so asking again cannot improve it.
    EXPECT_EQ(mesa_de(c, 2, 2899947, 3, 3), 3242654);
    EXPECT_EQ(mesa_de(c, 1, 2899947, 3, 3), 2899947);
    // An offer in between changes nothing at the table.
    ASSERT_TRUE(std::holds_alternative<RespostaDaNegociacao>(renovar(c, 2, 1, 3)));
    EXPECT_EQ(mesa_de(c, 2, 2899947, 3, 3), 3242654);
    c.temporada = 2027;
    EXPECT_EQ(mesa_de(c, 2, 2899947, 3, 3), 2899947);
    EXPECT_EQ(mesa_de(c, 1, 2899947, 3, 3), 3422677);
}

TEST(Renovar, RecusasRespostasEAcordo) {
    // With falha set, the request itself is invalid and comes back as Recusa. Otherwise the player
    // answers with RespostaDaNegociacao, possibly naming a counteroffer.
    struct Caso {
        const char* nome;
        uint64_t id;
        int64_t salario;
        uint32_t anos;
        const char* texto;
        std::optional<int64_t> contraproposta;
        bool falha;
    };
    // The last two rows sit one real below the minimum (2,899,947) and one below the demand
    // (3,242,654). Both counter with the demand, never the minimum. The texts show only R$ 3,2 mi;
    // contraproposta carries the exact amount.
    const Caso casos[] = {
        {"prazo 1", 2, 1, 1, "contrato de 1 anos não existe: são de 2 a 5", {}, true},
        {"prazo 6", 2, 1, 6, "contrato de 6 anos não existe: são de 2 a 5", {}, true},
        {"acima do teto", 2, 10'000'000'001, 3, "valor acima do teto do mercado, de R$ 10000,0 mi", {}, true},
        {"de outro clube", 101, 1, 3, "esse jogador não é seu", {}, true},
        {"emprestado", 7, 1, 3, "ele está emprestado: o contrato é com o clube dele", {}, true},
        {"não vencendo", 8, 1, 3, "o contrato dele não está vencendo", {}, true},
        {"abaixo do mínimo cita a exigência", 2, 2899946, 3,
         "Jogador 2 recusou: por 3 anos ele não assina por menos de R$ 3,2 mi.", int64_t{3242654}, false},
        {"entre o mínimo e a exigência", 2, 3242653, 3,
         "Jogador 2 voltou com uma contraproposta: R$ 3,2 mi ao ano por 3 anos.", int64_t{3242654}, false},
    };
    for (const Caso& k : casos) {
        Career c = mesa();
        c.clubes[0].elenco[7].emprestimo = Emprestimo{1, 2026, 50};
        c.clubes[0].elenco[8].contrato_ate = 2028;
        const Career antes = c;
        const auto r = renovar(c, k.id, k.salario, k.anos);
        if (k.falha) {
            EXPECT_EQ(std::get<Recusa>(r).texto, k.texto) << k.nome;
        } else {
            const auto& resposta = std::get<RespostaDaNegociacao>(r);
            EXPECT_FALSE(resposta.aceita) << k.nome;
            EXPECT_EQ(resposta.texto, k.texto) << k.nome;
            EXPECT_EQ(resposta.contraproposta, k.contraproposta) << k.nome;
        }
        EXPECT_TRUE(c == antes) << k.nome;
    }
    Career c = mesa();
    c.clubes[0].elenco[2].moral = 97;
    c.clubes[0].elenco[2].sem_renovacao = true;
    // Offering exactly the demand is enough. The new term counts from the current season, 2026 + 3
    // = 2029, not from the old end in 2027.
    const auto ok = std::get<RespostaDaNegociacao>(renovar(c, 2, 3242654, 3));
    EXPECT_TRUE(ok.aceita);
    EXPECT_EQ(ok.texto, "Jogador 2 renovou até 2029 por R$ 3,2 mi ao ano.");
    EXPECT_EQ(c.historico, std::vector<std::string>{ok.texto});
    const Jogador& j = c.clubes[0].elenco[2];
    // Signing raises moral, capped at 100.
    EXPECT_EQ(j.moral, 100);
    EXPECT_EQ(j.salario, 3242654);
    EXPECT_EQ(j.contrato_ate, 2029u);
    EXPECT_FALSE(j.sem_renovacao);
}

TEST(Renovacoes, ListaEDispensa) {
    Career c = mesa();
    c.clubes[0].elenco[7].emprestimo = Emprestimo{1, 2026, 50};
    for (uint64_t k = 8; k < 19; ++k) c.clubes[0].elenco[k].contrato_ate = 2028;
    // With no games there is no average to take, so the row must show 0.
    c.clubes[0].elenco[6].jogos = 0;
    const auto linhas = renovacoes(c);
    std::vector<uint64_t> ids;
    for (const auto& l : linhas) ids.push_back(l.id);
    EXPECT_EQ(ids, (std::vector<uint64_t>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(linhas[0].papel, "craque");
    EXPECT_EQ(linhas[3].papel, "titular");
    EXPECT_EQ(linhas[6].nota, 0.0f);
    EXPECT_EQ(linhas[2].minimos, tabela_de_prazos(2899947, 3));

    // Twice lowers moral twice; a loaned player may be marked; the floor is 15.
    c.clubes[0].elenco[5].moral = 70;
    EXPECT_EQ(std::get<Confirmacao>(dispensar_no_fim(c, 5)).texto, "Jogador 5 sai de graça no fim da temporada.");
    dispensar_no_fim(c, 5);
    EXPECT_EQ(c.clubes[0].elenco[5].moral, 50);
    // Index 5 is player 5 only because the list keeps squad order and nobody before him is left
    // out.
    EXPECT_TRUE(renovacoes(c)[5].dispensado);
    c.clubes[0].elenco[7].moral = 12;
    EXPECT_TRUE(std::holds_alternative<Confirmacao>(dispensar_no_fim(c, 7)));
    // The floor also lifts: he starts at 12 and ends at 15.
    EXPECT_EQ(c.clubes[0].elenco[7].moral, 15);
    EXPECT_EQ(std::get<Recusa>(dispensar_no_fim(c, 9)).texto, "o contrato dele não está vencendo");
    EXPECT_EQ(std::get<Recusa>(dispensar_no_fim(c, 105)).texto, "esse jogador não é seu");
    EXPECT_TRUE(c.historico.empty());
}
