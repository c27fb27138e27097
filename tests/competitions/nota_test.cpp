/*
 * Checks the match rating of a player and the ordering used to compare ratings. A rating combines
 * both teams' figures, the player's own entry and a random deviate, which the worked examples hold
 * at zero so that the results are exact. The tests then vary the deviate, run random inputs
 * against the range and the one-decimal grid, and finally check the order for zeros and NaN.
 */
#include "career/competitions/nota.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "career/core/gerador.h"

namespace {

// Sets just the two figures that most cases vary; the cases that need tackles, passes or
// possession add them to the returned value.
sim::TeamStats placar(uint32_t gols, uint32_t no_alvo = 0) {
    sim::TeamStats t;
    t.goals = gols;
    t.on_target = no_alvo;
    return t;
}

// Ability and strength are both 70, so their difference adds nothing unless a test changes one of
// them.
EntradaDaNota entrada(Posicao p, uint32_t gols = 0, uint32_t assistencias = 0) {
    EntradaDaNota e;
    e.posicao = p;
    e.gols = gols;
    e.assistencias = assistencias;
    e.habilidade = 70;
    e.forca = 70.0f;
    return e;
}

}  // namespace

TEST(Nota, ExemplosResolvidos) {
    struct Caso {
        const char* nome;
        sim::TeamStats own;
        sim::TeamStats opp;
        EntradaDaNota e;
        float esperado;
    };
    // Defender in a 0-6 defeat, opponents with six shots on target, his side 18 tackles:
    // 5.16 - 0.12 - 1.1 = 3.94, and sent off 2.54.
    sim::TeamStats derrota = placar(0);
    derrota.tackles = 18;
    EntradaDaNota expulso = entrada(Posicao::Defensor);
    // Being sent off costs 1.4, which takes 3.94 down to 2.54; the lower limit then lifts the
    // result to 3.0.
    expulso.expulso = true;
    // Midfielder scoring once in a 2-0 win, 450 of 500 passes, 60 % of the ball.
    sim::TeamStats vitoria = placar(2);
    vitoria.passes = 500;
    vitoria.passes_completed = 450;
    // Possession is an amount, not a percentage: 3240 out of 3240 + 2160 is 60 %.
    vitoria.possession = 3240.0f;
    sim::TeamStats perdeu_a_bola = placar(0);
    perdeu_a_bola.possession = 2160.0f;
    // Defender: 28 tackles, no shot on target against, clean sheet: 6 + 0.2 + 0.5 + 0.2.
    sim::TeamStats muralha = placar(0);
    muralha.tackles = 28;
    // Midfielder of a side that never passed, with half of the ball: 6 - 0.5.
    sim::TeamStats sem_passe = placar(0);
    sem_passe.possession = 2700.0f;
    sim::TeamStats metade = placar(0);
    metade.possession = 2700.0f;
    EntradaDaNota fraco = entrada(Posicao::Meia, 1);
    // An ability far below the strength of 72.5 lowers the same match from 8.4 to 7.9.
    fraco.habilidade = 50;
    fraco.forca = 72.5f;
    // The three forward cases differ in the goals of the team: 1-0 gives 5.9, while 3-0 and 7-0
    // both give 6.5, so a larger margin stops paying by three goals at the latest.
    const Caso casos[] = {
        {"zagueiro expulso 0-6", derrota, placar(6, 6), expulso, 3.0f},
        {"zagueiro 0-6", derrota, placar(6, 6), entrada(Posicao::Defensor), 3.9f},
        {"meia 2-0 com gol", vitoria, perdeu_a_bola, entrada(Posicao::Meia, 1), 8.4f},
        {"meia 2-0, habilidade abaixo da forca", vitoria, perdeu_a_bola, fraco, 7.9f},
        {"goleiro sem chute contra", placar(0), placar(0, 0), entrada(Posicao::Goleiro), 6.6f},
        {"zagueiro com desarmes e sem chute contra", muralha, placar(0, 0), entrada(Posicao::Defensor), 6.9f},
        {"meia sem passes", sem_passe, metade, entrada(Posicao::Meia), 5.5f},
        {"atacante com quatro no alvo", placar(1, 4), placar(0), entrada(Posicao::Atacante), 5.9f},
        {"atacante 7-0", placar(7, 4), placar(0), entrada(Posicao::Atacante), 6.5f},
        {"atacante 3-0", placar(3, 4), placar(0), entrada(Posicao::Atacante), 6.5f},
        // More goals than shots on target against (own goals): no saves, not a wrapped count.
        {"goleiro com mais gols que chutes no alvo", placar(0), placar(3, 2), entrada(Posicao::Goleiro), 4.3f},
    };
    for (const Caso& c : casos) {
        // Exact comparison of floats works because ratings are rounded to one decimal, so 3.94
        // becomes the same float as 3.9.
        EXPECT_EQ(nota_da_partida(c.own, c.opp, c.e, 0.0f), c.esperado) << c.nome;
    }
}

TEST(Nota, DesvioEntraComPeso) {
    const sim::TeamStats zero = placar(0);
    // 6.6 for the goalkeeper's clean sheet, +0.42 per deviate, clamped at 3 and 10.
    EXPECT_EQ(nota_da_partida(zero, zero, entrada(Posicao::Goleiro), 1.0f), 7.0f);
    // 6.6 - 8.4 is -1.8 and stops at the lower limit. The NaN case below also ends at 3.0, so a
    // broken deviate cannot spread into a player's sum of ratings.
    EXPECT_EQ(nota_da_partida(zero, zero, entrada(Posicao::Goleiro), -20.0f), 3.0f);
    EXPECT_EQ(nota_da_partida(zero, zero, entrada(Posicao::Goleiro, 3), 5.0f), 10.0f);
    EXPECT_EQ(nota_da_partida(zero, zero, entrada(Posicao::Goleiro), std::numeric_limits<float>::quiet_NaN()), 3.0f);
}

TEST(Nota, SempreNaGradeDeUmDecimo) {
    // The fixed seed makes the 2000 samples repeatable. Adding or reordering draws changes the
    // inputs that follow.
    Gerador g = Gerador::novo(7);
    for (int i = 0; i < 2000; ++i) {
        sim::TeamStats own;
        sim::TeamStats opp;
        own.goals = static_cast<uint32_t>(g.escolha(8));
        opp.goals = static_cast<uint32_t>(g.escolha(8));
        // Built on top of the goals, so shots on target are not fewer than goals in these samples.
        own.on_target = own.goals + static_cast<uint32_t>(g.escolha(10));
        opp.on_target = opp.goals + static_cast<uint32_t>(g.escolha(10));
        own.passes = static_cast<uint32_t>(g.escolha(600));
        // The + 1 allows a perfect passing record and keeps the argument above zero when no pass
        // was drawn.
        own.passes_completed = static_cast<uint32_t>(g.escolha(own.passes + 1));
        own.tackles = static_cast<uint32_t>(g.escolha(40));
        own.possession = g.uniforme() * 5400.0f;
        // The two amounts share a fixed total, so possession is consistent for both teams.
        opp.possession = 5400.0f - own.possession;
        EntradaDaNota e;
        e.posicao = static_cast<Posicao>(g.escolha(4));
        e.gols = static_cast<uint32_t>(g.escolha(3));
        e.assistencias = static_cast<uint32_t>(g.escolha(3));
        e.amarelos = static_cast<uint8_t>(g.escolha(3));
        e.expulso = g.uniforme() < 0.1f;
        e.habilidade = static_cast<uint8_t>(1 + g.escolha(99));
        e.forca = 40.0f + g.uniforme() * 50.0f;
        const float nota = nota_da_partida(own, opp, e, g.normal());
        ASSERT_GE(nota, 3.0f);
        ASSERT_LE(nota, 10.0f);
        const float decimos = nota * 10.0f;
        // Rounding to tenths must give back the identical float, which rules out a rating that is
        // merely close to one decimal.
        ASSERT_EQ(std::round(decimos) / 10.0f, nota) << nota;
    }
}

TEST(Nota, OrdemTotalAceitaNaN) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The two zeros count as equal although their bits differ.
    EXPECT_EQ(comparar_notas(-0.0f, 0.0f), std::strong_ordering::equal);
    EXPECT_EQ(comparar_notas(7.5f, 7.4f), std::strong_ordering::greater);
    // NaN must equal itself here, or a sort using this order would have no consistent result.
    EXPECT_EQ(comparar_notas(nan, nan), std::strong_ordering::equal);
    EXPECT_EQ(comparar_notas(nan, 10.0f), std::strong_ordering::greater);
    // Negating flips the sign bit: a positive NaN ranks above the numbers and a negative one below
    // them, so the sign decides which end of a list it reaches.
    EXPECT_EQ(comparar_notas(-nan, 3.0f), std::strong_ordering::less);
}
