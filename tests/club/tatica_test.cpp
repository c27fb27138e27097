/*
 * Checks how a free point on the pitch becomes a place on the tactical grid, how moved players are
 * kept as a drawing tied to one formation, and how the coach's choices become what the match
 * engine takes. Moves are snapped to the grid before they are stored, and stored points are
 * snapped again when read. Without a usable drawing the formation's own anchors stand in.
 */
#include "career/club/tatica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sim;

namespace {

using Ponto2 = std::pair<float, float>;

// Turns an anchor into a pair so that both coordinates are compared in one check and exactly, with
// no tolerance.
Ponto2 par(sim::Ancora a) { return {a.x, a.y}; }

Jogador com_id(uint64_t id) {
    Jogador j;
    j.id = id;
    return j;
}

}  // namespace

TEST(Grade, CasinhaELugarValido) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Caso {
        uint64_t vaga;
        float x, y;
        Ponto2 lugar;
    };
    // The nearest centre wins on each axis separately: for (0.2, -0.5) the corridor -0.75 is 0.25
    // away and -0.2 is 0.3 away. An infinite value lands on index 0 like one that is not a number,
    // since its distance to any centre is never smaller than another.
    const Caso casos[] = {
        // Both coordinates exactly between two centres: the lower index wins.
        {5, 0.4f, 0.1f, {0.36f, 0.0f}},
        {5, 0.4f, -0.1f, {0.36f, -0.2f}},
        {5, 0.5f, 0.0f, {0.44f, 0.0f}},
        {5, 0.62f, 0.0f, {0.56f, 0.0f}},
        {5, 0.9f, 0.0f, {0.68f, 0.0f}},
        {5, 0.1f, 0.9f, {0.04f, 0.75f}},
        {5, 0.2f, -0.5f, {0.2f, -0.75f}},
        // The goalkeeper stays in the goal's band and the three central corridors.
        {0, 0.5f, -0.9f, {0.04f, -0.2f}},
        {0, 0.3f, 0.9f, {0.04f, 0.2f}},
        {0, 0.04f, 0.0f, {0.04f, 0.0f}},
        // What is not a number never wins: band 0, corridor 0.
        {3, nan, nan, {0.04f, -0.75f}},
        {3, inf, -inf, {0.04f, -0.75f}},
        {0, nan, nan, {0.04f, -0.2f}},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(par(modelo::lugar_valido(c.vaga, c.x, c.y)), c.lugar) << c.vaga << " " << c.x << " " << c.y;
    }
    EXPECT_EQ(grade::casinha_de(0.4f, 0.1f), (grade::Casinha{2, 2}));
    EXPECT_EQ(grade::casas_da_grade().size(), 30u);
}

TEST(Grade, RegistroDaGrade) {
    const modelo::GradeTatica g = modelo::montar_grade_tatica();
    EXPECT_EQ(g.goleiro, (std::vector<std::pair<uint64_t, uint64_t>>{{0, 1}, {0, 2}, {0, 3}}));
    EXPECT_EQ(g.faixas, (std::vector<float>{0.04f, 0.2f, 0.36f, 0.44f, 0.56f, 0.68f}));
    EXPECT_EQ(g.corredores, (std::vector<float>{-0.75f, -0.2f, 0.0f, 0.2f, 0.75f}));
    EXPECT_EQ(g.nome_faixa.front(), "gol");
    EXPECT_EQ(g.nome_faixa.back(), "ataque");
    EXPECT_EQ(g.nome_corredor[1], "meia-esquerda");
}

// Anchors must survive the trip to a cell and back unchanged. If one lay off the grid, a player
// nobody moved would shift as soon as the drawing was read.
TEST(Grade, AncorasDasFormacoesEstaoNaGrade) {
    for (const sim::Formation& f : sim::FORMATIONS) {
        for (const sim::Ancora& a : f.ancoras) {
            EXPECT_EQ(par(grade::ponto_de(grade::casinha_de(a.x, a.y))), par(a)) << f.nome;
        }
    }
}

TEST(Tatica, DesenhoDaFormacao) {
    TaticaEscolhida t;
    const auto padrao = sim::formation("4-4-2").ancoras;
    EXPECT_EQ(ancoras_da_tatica(t, "4-4-2")[3].x, padrao[3].x);

    // The first move fills all eleven positions from the formation and then changes the one slot,
    // so the drawing is never partial.
    posicionar(t, "4-4-2", 5, 0.4f, 0.1f);
    ASSERT_EQ(t.posicoes.size(), 11u);
    EXPECT_EQ(t.posicoes_da_formacao, "4-4-2");
    for (size_t v = 0; v < 11; ++v) {
        const Ponto2 esperado = v == 5 ? Ponto2{0.36f, 0.0f} : par(padrao[v]);
        EXPECT_EQ(t.posicoes[v], esperado) << v;
    }
    EXPECT_EQ(par(ancoras_da_tatica(t, "4-4-2")[5]), (Ponto2{0.36f, 0.0f}));
    // A drawing for another sim::formation is ignored, and the next move replaces it.
    const auto do433 = sim::formation("4-3-3").ancoras;
    EXPECT_EQ(par(ancoras_da_tatica(t, "4-3-3")[5]), par(do433[5]));
    // The new drawing starts from the 4-3-3 anchors, so slot 5 loses the place it was given under
    // 4-4-2.
    posicionar(t, "4-3-3", 1, 0.2f, -0.75f);
    EXPECT_EQ(t.posicoes_da_formacao, "4-3-3");
    EXPECT_EQ(t.posicoes[5], par(do433[5]));

    // A stored goalkeeper off the grid is drawn at the goal's depth, nearest corridor.
    t.posicoes[0] = {0.5f, 0.8f};
    // Reading does not hold the goalkeeper to the central corridors as lugar_valido does: 0.8 goes
    // to 0.75 here, not to 0.2.
    EXPECT_EQ(par(ancoras_da_tatica(t, "4-3-3")[0]), (Ponto2{0.04f, 0.75f}));
    t.posicoes[7] = {0.61f, 0.05f};
    EXPECT_EQ(par(ancoras_da_tatica(t, "4-3-3")[7]), (Ponto2{0.56f, 0.0f}));

    // Ten positions are no drawing.
    t.posicoes.pop_back();
    EXPECT_EQ(par(ancoras_da_tatica(t, "4-3-3")[7]), par(do433[7]));
    t.esquecer_desenho();
    EXPECT_TRUE(t.posicoes.empty() && t.posicoes_da_formacao.empty());
    // Slots run from 0 to 10. The refusal must come before the positions are filled, or a bad slot
    // would still leave a drawing behind.
    posicionar(t, "4-4-2", 11, 0.5f, 0.5f);  // no such slot: nothing moves
    EXPECT_TRUE(t.posicoes.empty());
}

// The coach's choice holds a player id, the eleven holds squad indexes and the engine wants a
// slot, with 255 for no taker. Id 110 is squad index 10, found in slot 10; the goalkeeper in slot
// 0 is turned down.
TEST(Tatica, TaticaDoMotor) {
    std::vector<Jogador> elenco;
    for (uint64_t i = 0; i < 14; ++i) elenco.push_back(com_id(100 + i));
    std::vector<uint64_t> onze;
    for (uint64_t i = 0; i < 11; ++i) onze.push_back(i);

    struct Caso {
        const char* nome;
        std::optional<uint64_t> batedor;
        uint8_t vaga;
    };
    const Caso casos[] = {
        {"ninguém", std::nullopt, 255},
        {"goleiro", 100, 255},
        {"vaga 10", 110, 10},
        {"vaga 1", 101, 1},
        {"no banco", 112, 255},
        {"fora do elenco", 999, 255},
    };
    for (const Caso& c : casos) {
        TaticaEscolhida t;
        t.batedor_penalti = c.batedor;
        t.batedor_falta = c.batedor;
        t.batedor_escanteio = c.batedor;
        const sim::Tactics m = tatica_do_motor(t, onze, elenco, "4-4-2");
        EXPECT_EQ(m.penalty_taker, c.vaga) << c.nome;
        EXPECT_EQ(m.free_kick_taker, c.vaga) << c.nome;
        EXPECT_EQ(m.corner_taker, c.vaga) << c.nome;
    }

    TaticaEscolhida t;
    t.linha = 1.4f;
    t.largura = -0.2f;
    t.pressao = std::numeric_limits<float>::quiet_NaN();
    posicionar(t, "3-5-2", 9, 0.68f, 0.75f);
    // Id 104 stands at squad index 4, which no slot points to any more, so the penalty taker below
    // becomes 255.
    onze[4] = 40;  // an index beyond the squad is skipped
    t.batedor_penalti = 104;
    const sim::Tactics m = tatica_do_motor(t, onze, elenco, "3-5-2");
    // Sliders are held between 0 and 1 on the way to the engine, and one that is not a number
    // becomes 0.
    EXPECT_EQ(m.line, 1.0f);
    EXPECT_EQ(m.width, 0.0f);
    EXPECT_EQ(m.press, 0.0f);
    EXPECT_EQ(m.penalty_taker, 255);
    EXPECT_EQ(par(m.anchors[9]), (Ponto2{0.68f, 0.75f}));
    const sim::Formation& f = sim::formation("3-5-2");
    for (size_t v = 0; v < 11; ++v) EXPECT_EQ(m.roles[v], static_cast<uint8_t>(f.papeis[v]));
    EXPECT_EQ(m.roles[0], 0);
    // The stored sliders stay as sent.
    EXPECT_EQ(t.linha, 1.4f);
}
