/*
 * Pins the rules for a player's ability in a position, for choosing eleven starters, for formation
 * names by index and for wages. The starter tests feed a squad to escolher_titulares and read back
 * squad indices, one per slot with the goalkeeper first, so the expected lists depend on the order
 * in which elenco_basico adds its players. The second argument is the moment against which
 * injuries and suspensions are judged.
 */
#include "career/core/modelo.h"
#include "career/core/numeros.h"

#include <gtest/gtest.h>

namespace {

Jogador com_todos(Posicao posicao, float x) {
    Jogador j;
    j.posicao = posicao;
    // With equal attributes the weights cannot show: the ability in the player's own position is x
    // itself, and a difference in another position is the penalty alone.
    j.atributos = A{x, x, x, x, x, x, x, x, x, x, x, x, x};
    return j;
}

}  // namespace

TEST(Habilidade, CasosDeBorda) {
    struct Caso {
        const char* nome;
        Posicao propria;
        float atributo;
        Posicao pedida;
        uint8_t esperado;
    };
    // In these rows a move from defence to midfield or from midfield to attack costs 7 points (60
    // to 53), and one between goal and the outfield costs 22 (80 to 58). The result is rounded and
    // held between 1 and 99: the forward of 10 in goal would stand at -12 and shows 1.
    const Caso casos[] = {
        {"zagueiro 60 na propria", Posicao::Defensor, 60.0f, Posicao::Defensor, 60},
        {"zagueiro 60 como meia", Posicao::Defensor, 60.0f, Posicao::Meia, 53},
        {"zagueiro 60 no gol", Posicao::Defensor, 60.0f, Posicao::Goleiro, 38},
        {"goleiro 80 no ataque perde 22", Posicao::Goleiro, 80.0f, Posicao::Atacante, 58},
        {"meia 80 no ataque perde 7", Posicao::Meia, 80.0f, Posicao::Atacante, 73},
        {"soma 0,4 sobe para 1", Posicao::Defensor, 0.4f, Posicao::Defensor, 1},
        {"soma 120 fica em 99", Posicao::Defensor, 120.0f, Posicao::Defensor, 99},
        {"soma 70,5 arredonda para 71", Posicao::Defensor, 70.5f, Posicao::Defensor, 71},
        {"penalidade abaixo de 1 fica em 1", Posicao::Atacante, 10.0f, Posicao::Goleiro, 1},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(com_todos(c.propria, c.atributo).habilidade_na_posicao(c.pedida), c.esperado)
            << c.nome;
    }
}

TEST(Habilidade, PesosPorPosicao) {
    // Only one attribute set: its weight shows through.
    Jogador j;
    j.posicao = Posicao::Goleiro;
    j.atributos.ref_ = 100.0f;
    EXPECT_EQ(j.habilidade_na_posicao(Posicao::Goleiro), 42);
    j.posicao = Posicao::Atacante;
    j.atributos = A{};
    j.atributos.fin = 100.0f;
    EXPECT_EQ(j.habilidade_na_posicao(Posicao::Atacante), 30);
    j.posicao = Posicao::Meia;
    j.atributos = A{};
    j.atributos.pas = 50.0f;
    EXPECT_EQ(j.habilidade_na_posicao(Posicao::Meia), 13);
}

namespace {

// Eleven-plus squads in 4-4-2 order: 1 goalkeeper, 4 defenders, 4 midfielders, 2 forwards.
std::vector<Jogador> elenco_basico() {
    std::vector<Jogador> e;
    auto por = [&](Posicao p, float x) { e.push_back(com_todos(p, x)); };
    por(Posicao::Goleiro, 70.0f);
    for (int i = 0; i < 4; ++i) por(Posicao::Defensor, 60.0f + static_cast<float>(i));
    for (int i = 0; i < 4; ++i) por(Posicao::Meia, 60.0f + static_cast<float>(i));
    for (int i = 0; i < 2; ++i) por(Posicao::Atacante, 60.0f + static_cast<float>(i));
    return e;
}

}  // namespace

TEST(Titulares, MelhorDisponivelPorVaga) {
    const auto e = elenco_basico();
    const auto onze = escolher_titulares(e, 0, "4-4-2");
    // Indices 1 to 4 are the defenders, 5 to 8 the midfielders, 9 and 10 the forwards. Ability
    // rises with the index within each line, so the best first reads 4, 3, 2, 1.
    EXPECT_EQ(onze, (std::vector<uint64_t>{0, 4, 3, 2, 1, 8, 7, 6, 5, 10, 9}));
}

TEST(Titulares, EmpateVaiParaOPrimeiroDoElenco) {
    std::vector<Jogador> e(12, com_todos(Posicao::Defensor, 60.0f));
    const auto onze = escolher_titulares(e, 0, "4-4-2");
    // Twelve equal players for eleven slots: the lowest unused index wins each tie, and index 11
    // is left out.
    for (uint64_t i = 0; i < 11; ++i) EXPECT_EQ(onze[i], i);
}

TEST(Titulares, LesionadoNoMomentoJogaAcimaNao) {
    auto e = elenco_basico();
    e.push_back(com_todos(Posicao::Goleiro, 90.0f));  // index 11, the best keeper
    e[11].lesionado_ate = 202605;
    EXPECT_EQ(escolher_titulares(e, 202605, "4-4-2")[0], 11u);
    // A player is out while lesionado_ate is greater than the moment: 202605 plays at 202605 and
    // is still out at 202604.
    EXPECT_EQ(escolher_titulares(e, 202604, "4-4-2")[0], 0u);
    // Suspended counts the same way.
    e[11].lesionado_ate = 0;
    e[11].suspenso_ate = 202606;
    EXPECT_EQ(escolher_titulares(e, 202605, "4-4-2")[0], 0u);
}

TEST(Titulares, IndisponivelSoQuandoNinguemMaisResta) {
    auto e = elenco_basico();
    e[0].lesionado_ate = 999999;  // the only keeper, injured
    const auto onze = escolher_titulares(e, 0, "4-4-2");
    // The goalkeeper's slot takes the best available outfield player instead ...
    EXPECT_NE(onze[0], 0u);
    // ... and the injured keeper comes in last, when nobody available is left.
    EXPECT_EQ(onze[10], 0u);
}

TEST(Titulares, ElencoDeNoveRepeteOPrimeiro) {
    auto e = elenco_basico();
    e.resize(9);
    const auto onze = escolher_titulares(e, 0, "4-4-2");
    ASSERT_EQ(onze.size(), 11u);
    // Nine players fill slots 0 to 8, and the two forward slots fall back to index 0, so the list
    // keeps eleven entries. An empty squad has no index to repeat and gives an empty list.
    EXPECT_EQ(onze[9], 0u);
    EXPECT_EQ(onze[10], 0u);
    EXPECT_TRUE(escolher_titulares({}, 0, "4-4-2").empty());
}

TEST(Titulares, FormacaoDesconhecidaUsa442) {
    const auto e = elenco_basico();
    EXPECT_EQ(escolher_titulares(e, 0, "442"), escolher_titulares(e, 0, "4-4-2"));
    // 3-4-3 has three forward slots: the left-over defender beats the goalkeeper there.
    const auto onze = escolher_titulares(e, 0, "3-4-3");
    EXPECT_EQ(onze[8], 10u);
    EXPECT_EQ(onze[9], 9u);
    EXPECT_EQ(onze[10], 1u);
}

TEST(Formacoes, PorIndice) {
    EXPECT_EQ(formacao_por_indice(0), "4-4-2");
    EXPECT_EQ(formacao_por_indice(6), "3-4-3");
    EXPECT_EQ(formacao_por_indice(7), "4-4-2");
    EXPECT_EQ(formacao_por_indice(13), "3-4-3");
    EXPECT_EQ(formacao_por_indice(UINT64_MAX), "4-3-3");  // 2^64 - 1 leaves 1 divided by 7
}

TEST(Salario, PorHabilidade) {
    // The floor: three tenths of the base value at 51 is about 57,500, below 60,000, so the wage
    // first rises at 52.
    EXPECT_EQ(salario_por_habilidade(1), 60000);
    EXPECT_EQ(salario_por_habilidade(51), 60000);
    // Known values: about 65,000, 587,000 and 20,310,000. The power is the integer one;
    // powf would give 20,310,440 at 99.
    EXPECT_EQ(salario_por_habilidade(52), 65'017);
    EXPECT_EQ(salario_por_habilidade(70), 586'738);
    EXPECT_EQ(salario_por_habilidade(99), 20'310'430);
    for (int h = 1; h < 99; ++h) {
        EXPECT_LE(salario_por_habilidade(static_cast<uint8_t>(h)),
                  salario_por_habilidade(static_cast<uint8_t>(h + 1)));
    }
}
