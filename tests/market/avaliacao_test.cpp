/*
 * Pins the figures the transfer market works from: what a player is worth and costs, who refuses a
 * sale or loan and in which words, and what a club pays in wages. Fixture clubs are adjusted and
 * passed to the valuation functions, which return amounts and refusals side by side. A player's
 * role in the squad feeds both, so a change to the craque, starter or reserve ranking moves prices
 * as well as refusals. Amounts are compared exactly and texts letter by letter.
 */
#include "career/market/avaliacao.h"

#include <gtest/gtest.h>

#include "tests/market/mercado_de_teste.h"

namespace {

// One sale from club 0 to club 1. A refusal does not cut the valuation short: rows that expect a
// refusal still expect valor and preco, so callers get a price even when the club will not sell.
struct CasoDePreco {
    const char* nome;
    uint8_t rep_vendedor;
    uint8_t rep_comprador;
    uint8_t divisao_comprador;
    uint64_t elenco;
    uint64_t indice;  // 0..2 craque (80), 3 titular (60), 4.. reserva (50)
    uint8_t idade;
    uint32_t contrato_ate;
    std::optional<int64_t> pedido;
    const char* recusa;          // nullptr: none
    const char* recusa_jogador;  // nullptr: none
    int64_t valor;
    int64_t preco;
};

}  // namespace

// Prices and refusals at the boundaries of squad size, reputation gap, contract and age.
TEST(Avaliar, TabelaDePrecosERecusas) {
    const char* cheio = "o Clube 0 está com o elenco no limite e não libera ninguém";
    const char* craque15 = "o Clube 0 não vende Jogador 0 — é craque da casa, e o Clube 1 não tem o tamanho para levá-lo";
    const char* titular30 = "o Clube 0 não negocia titulares com clubes do porte do Clube 1";
    const char* jogador30 = "Jogador 3 é titular do Clube 0 e não trocaria isso pelo Clube 1";
    // The value scales with contract and age. From 169,728 at three years left, two years give
    // 0.9, one year 0.7 and an ended contract 0.35 (59,404); age gives 1.25 at 20 and 0.82 at 28,
    // down to a floor of 20,000. The price multiplies the value by role (craque 2.2, starter 1.5,
    // reserve 1), by 1 plus 0.02 per point the seller's reputation exceeds the buyer's, and by
    // 1.45 for a lower division. A starter with gap 30 costs 576,154 × 1.5 × 1.6 = 1,382,769. A
    // listed player costs his asking price instead, and listing does not lift a refusal.
    const CasoDePreco casos[] = {
        {"elenco de 19 negocia", 50, 50, 1, 19, 4, 25, 2029, {}, nullptr, nullptr, 169728, 169728},
        {"elenco de 18 recusa", 50, 50, 1, 18, 4, 25, 2029, {}, cheio, nullptr, 169728, 169728},
        {"craque com diferença 14", 64, 50, 1, 19, 0, 25, 2029, {}, nullptr, nullptr, 6639074, 18695632},
        {"craque com diferença 15", 65, 50, 1, 19, 0, 25, 2029, {}, craque15, nullptr, 6639074, 18987752},
        {"titular com diferença 29", 79, 50, 1, 19, 3, 25, 2029, {}, nullptr, nullptr, 576154, 1365484},
        {"titular com diferença 30", 80, 50, 1, 19, 3, 25, 2029, {}, titular30, jogador30, 576154, 1382769},
        {"reserva com diferença 30", 80, 50, 1, 19, 4, 25, 2029, {}, nullptr, nullptr, 169728, 271564},
        {"comprador maior paga o valor", 40, 90, 1, 19, 4, 25, 2029, {}, nullptr, nullptr, 169728, 169728},
        {"contrato vencido há um ano", 50, 50, 1, 19, 4, 25, 2025, {}, nullptr, nullptr, 59404, 59404},
        {"contrato vencendo agora", 50, 50, 1, 19, 4, 25, 2026, {}, nullptr, nullptr, 59404, 59404},
        {"contrato de 1 ano", 50, 50, 1, 19, 4, 25, 2027, {}, nullptr, nullptr, 118809, 118809},
        {"contrato de 2 anos", 50, 50, 1, 19, 4, 25, 2028, {}, nullptr, nullptr, 152755, 152755},
        {"contrato de 3 anos", 50, 50, 1, 19, 4, 25, 2029, {}, nullptr, nullptr, 169728, 169728},
        {"idade 20", 50, 50, 1, 19, 4, 20, 2029, {}, nullptr, nullptr, 212160, 212160},
        {"idade 21", 50, 50, 1, 19, 4, 21, 2029, {}, nullptr, nullptr, 195187, 195187},
        {"idade 27", 50, 50, 1, 19, 4, 27, 2029, {}, nullptr, nullptr, 169728, 169728},
        {"idade 28", 50, 50, 1, 19, 4, 28, 2029, {}, nullptr, nullptr, 139176, 139176},
        {"idade 31", 50, 50, 1, 19, 4, 31, 2029, {}, nullptr, nullptr, 98442, 98442},
        {"idade 33", 50, 50, 1, 19, 4, 33, 2029, {}, nullptr, nullptr, 61102, 61102},
        {"idade 35", 50, 50, 1, 19, 4, 35, 2029, {}, nullptr, nullptr, 33945, 33945},
        {"idade 36 no piso", 50, 50, 1, 19, 4, 36, 2029, {}, nullptr, nullptr, 20000, 20000},
        {"reserva para divisão inferior", 50, 50, 2, 19, 4, 25, 2029, {}, nullptr, nullptr, 169728, 246105},
        {"craque para divisão inferior", 50, 50, 2, 19, 0, 25, 2029, {},
         "o Clube 0 não manda um craque para a Série B", nullptr, 6639074, 21178648},
        {"anunciado: o pedido, no mínimo 20 mil", 80, 50, 1, 19, 3, 25, 2029, int64_t{5000}, titular30, jogador30,
         576154, 20000},
        {"anunciado acima", 50, 50, 1, 19, 0, 25, 2029, int64_t{3'000'000}, nullptr, nullptr, 6639074, 3000000},
    };
    for (const CasoDePreco& c : casos) {
        Clube v = clube_do_mercado(0, c.rep_vendedor, c.elenco);
        Clube b = clube_do_mercado(1, c.rep_comprador, 19, c.divisao_comprador);
        // Age, contract and asking price are overwritten after the club is built, so the player
        // keeps the ability and the role that his index stands for.
        v.elenco[c.indice].idade = c.idade;
        v.elenco[c.indice].contrato_ate = c.contrato_ate;
        v.elenco[c.indice].pedido = c.pedido;
        const Avaliacao a = avaliar(v, c.indice, b, 2026);
        // A null text becomes nullopt, so a row without a refusal fails if one appears.
        EXPECT_EQ(a.recusa, c.recusa ? std::optional<std::string>(c.recusa) : std::nullopt) << c.nome;
        EXPECT_EQ(a.recusa_jogador, c.recusa_jogador ? std::optional<std::string>(c.recusa_jogador) : std::nullopt)
            << c.nome;
        EXPECT_EQ(a.valor, c.valor) << c.nome;
        EXPECT_EQ(a.preco, c.preco) << c.nome;
    }
}

TEST(Avaliar, RecusasNaOrdemESalarioPedido) {
    Clube v = clube_do_mercado(0, 80);
    const Clube b = clube_do_mercado(1, 50);
    // The same club on both sides is how the buyer's own player is recognised.
    EXPECT_EQ(avaliar(v, 4, v, 2026).recusa, "ele já é seu");
    v.elenco[4].emprestimo = Emprestimo{5, 2026, 50};
    EXPECT_EQ(avaliar(v, 4, b, 2026).recusa, "Jogador 4 está emprestado e não pode ser negociado");
    // A reserve asks at least 60,000 lifted by the gap: 60,000 × (0.3 × 2.5 + 1); his own
    // higher wage when he has one.
    v.elenco[5].salario = 0;
    EXPECT_EQ(avaliar(v, 5, b, 2026).salario_pedido, 105000);
    // Player 6 keeps the fixture wage of 100,000, which beats the 60,000 floor: 100,000 × 1.75 =
    // 175,000.
    EXPECT_EQ(avaliar(v, 6, b, 2026).salario_pedido, 175000);
    // A reputed seller keeps his starters from a lower division, craque or not.
    Clube grande = clube_do_mercado(0, 75);
    const Clube pequeno = clube_do_mercado(1, 75, 19, 2);
    // With no wage he falls back to the 60,000 floor, and equal reputations add nothing, so the
    // 1.3 below comes from the lower division alone.
    grande.elenco[4].salario = 0;
    EXPECT_EQ(avaliar(grande, 3, pequeno, 2026).recusa, "o Clube 0 não libera quem joga para um clube de divisão inferior");
    EXPECT_EQ(avaliar(grande, 4, pequeno, 2026).salario_pedido, 78000);  // 60,000 × 1.3
}

TEST(PapelNoElenco, OsTresMelhoresSaoCraques) {
    Clube c = clube_do_mercado(0, 50, 2);
    EXPECT_EQ(papel_no_elenco(c, 0), Papel::craque);
    EXPECT_EQ(papel_no_elenco(c, 1), Papel::craque);
    c = clube_do_mercado(0, 50, 3);
    // Rank decides, not a minimum ability: in a squad of three even a player of 30 is a craque.
    c.elenco[2] = jogador_de_teste(2, 30.0f);
    EXPECT_EQ(papel_no_elenco(c, 2), Papel::craque);
    // Equal ability at third and fourth: the lower squad position is the craque.
    c = clube_do_mercado(0, 50, 6);
    c.elenco[1] = jogador_de_teste(1, 70.0f);
    c.elenco[4] = jogador_de_teste(4, 70.0f);
    EXPECT_EQ(papel_no_elenco(c, 1), Papel::craque);
    // Outside the top three, the titulares list separates starter from reserve. Player 4 at 70 is
    // a reserve while player 3 at 60 is a starter, and putting 4 on the list is enough to change
    // his role.
    EXPECT_EQ(papel_no_elenco(c, 4), Papel::reserva);
    EXPECT_EQ(papel_no_elenco(c, 3), Papel::titular);
    c.titulares = {4};
    EXPECT_EQ(papel_no_elenco(c, 4), Papel::titular);
}

TEST(AvaliarEmprestimo, RecusasEParticipacao) {
    Clube dono = clube_do_mercado(0, 50);
    Clube tomador = clube_do_mercado(1, 50);
    // A reserve aged 25 whose position has no starter at the borrower.
    for (Jogador& j : tomador.elenco) j.posicao = Posicao::Defensor;
    AvaliacaoDeEmprestimo a = avaliar_emprestimo(dono, 4, tomador, 150);
    EXPECT_FALSE(a.recusa);
    EXPECT_FALSE(a.recusa_jogador);
    EXPECT_EQ(a.participacao_minima, 50);
    EXPECT_EQ(a.salario_dele, 100000);  // a share above 100 counts 100
    // A starter aged 21: no club refusal, minimum share 0.
    dono.elenco[3].idade = 21;
    a = avaliar_emprestimo(dono, 3, tomador, 40);
    EXPECT_FALSE(a.recusa);
    EXPECT_EQ(a.participacao_minima, 0);
    EXPECT_EQ(a.salario_dele, 40000);
    // A starter aged 22 is kept; a reserve behind a better starter refuses himself.
    dono.elenco[3].idade = 22;
    EXPECT_EQ(avaliar_emprestimo(dono, 3, tomador, 100).recusa, "Jogador 3 joga no Clube 0 — clube nenhum empresta quem é titular");
    // This borrower keeps the fixture's positions, so the reserve of 50 would find a better
    // starter ahead of him; the club agrees but the player does not.
    const Clube meias = clube_do_mercado(1, 50);
    EXPECT_EQ(avaliar_emprestimo(dono, 4, meias, 100).recusa_jogador,
              "Jogador 4 só sai emprestado para jogar, e no Clube 1 ele começaria no banco");
    // The lender drops from 19 players to 18. The limit in this message is the squad minimum, the
    // same boundary that stops a sale.
    dono.elenco.pop_back();
    EXPECT_EQ(avaliar_emprestimo(dono, 4, tomador, 100).recusa, "o Clube 0 está com o elenco no limite");
}

TEST(AvaliarGaroto, PrecoPorIdadeERecusas) {
    Clube v = clube_do_mercado(0, 60);
    Clube b = clube_do_mercado(1, 50);
    v.base = {jogador_de_teste(900, 50.0f, Posicao::Meia, 19), jogador_de_teste(901, 50.0f, Posicao::Meia, 20)};
    // 19: 1.25 × 169,728 = 212,160, × (1 + 0.1 + 0.1).
    AvaliacaoDeGaroto a = avaliar_garoto(v, 0, b);
    EXPECT_EQ(a.valor, 212160);
    EXPECT_EQ(a.preco, 254592);
    EXPECT_EQ(a.salario, 60000);
    // 20: halved to 106,080 before the 80,000 floor.
    EXPECT_EQ(avaliar_garoto(v, 1, b).valor, 106080);
    // At ability 30 the halved value falls under the floor, so 80,000 is returned.
    v.base[1] = jogador_de_teste(901, 30.0f, Posicao::Meia, 20);
    EXPECT_EQ(avaliar_garoto(v, 1, b).valor, 80000);
    // Only the count matters here; the added youngsters are default-constructed.
    b.base.resize(12);
    EXPECT_EQ(avaliar_garoto(v, 0, b).recusa, "a sua academia está lotada (12 garotos): promova ou dispense alguém antes");
    // The buyer's academy is still full at this point, yet the answer changes: the seller's last
    // youngster is checked before the buyer's room.
    v.base.pop_back();
    EXPECT_EQ(avaliar_garoto(v, 0, b).recusa, "Jogador 900 é o único garoto da academia do Clube 0 — eles não ficam sem base");
}

TEST(FolhaDe, EmprestimoDivideOSalario) {
    std::vector<Clube> clubes = {clube_do_mercado(0, 50, 2), clube_do_mercado(1, 50, 1)};
    clubes[1].elenco[0].salario = 1'000'000;
    clubes[1].elenco[0].emprestimo = Emprestimo{0, 2026, 60};
    clubes[0].base.push_back(jogador_de_teste(77, 50.0f));
    // Club 0 pays its own two players 100,000 each plus the 40% of 1,000,000 that the borrower
    // does not cover. The academy player adds nothing. The loaned player sits in club 1's squad,
    // which is why the function needs the whole list of clubs and not just one.
    EXPECT_EQ(folha_de(clubes, 0), 200000 + 400000);
    EXPECT_EQ(folha_de(clubes, 1), 600000);
    // Sums saturate instead of wrapping.
    clubes[0].elenco[0].salario = std::numeric_limits<int64_t>::max();
    EXPECT_EQ(folha_de(clubes, 0), std::numeric_limits<int64_t>::max());
}
