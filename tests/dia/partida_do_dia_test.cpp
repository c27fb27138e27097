/*
 * Checks how a fixture becomes a match ready for the engine: its seed, the computer's tactics,
 * then the whole prepared match. The seed cases compare fixed numbers, so a change to the mixing
 * fails here instead of quietly giving other matches. The last test builds on the other two: it
 * takes semente_da_partida and tatica_do_computador as expected values while the user's club moves
 * between home and away. Elevens and benches are lists of squad positions, which have to be looked
 * up in elenco before they can be compared with the engine's sheets.
 */
#include "career/dia/partida_do_dia.h"

#include <gtest/gtest.h>

#include "career/club/escalacao.h"
#include "tests/mundo_de_teste.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

// The seed cases pass club ids 3, 7 and 300 to a career made with 2, so the seed has to be mixed
// from the ids as numbers and must not look the clubs up.
Career no_tempo(uint32_t temporada, uint64_t rodada) {
    Career c = carreira_de_teste(2);
    c.temporada = temporada;
    c.rodada = rodada;
    return c;
}

}  // namespace

// Seeds worked out by hand (SplitMix64 of key × golden ratio, xor base and salt) for the
// career seed 0x1234abcd, home club 3, away club 7.
TEST(PartidaDoDia, SementesFixas) {
    struct Caso {
        const char* nome;
        uint32_t temporada;
        uint64_t rodada;
        OrigemDoJogo origem;
        // The order of the pair counts: 3 at home to 7 and 7 at home to 3 in the same round must
        // give different seeds.
        uint64_t mandante, visitante;
        uint64_t semente;
    };
    const Caso casos[] = {
        {"liga", 2026, 5, origem::Liga{0, 1}, 3, 7, 0x414655c344ab43c3ull},
        {"acesso: sal da liga", 2026, 5, origem::Acesso{3, 0, 1}, 3, 7, 0x414655c344ab43c3ull},
        {"estadual: sal da liga", 2026, 5, origem::Estadual{0, 2, 1}, 3, 7, 0x414655c344ab43c3ull},
        {"copa: só o sal muda", 2026, 5, origem::Copa{0, 0, 4}, 3, 7, 0x71b20ab2deab623eull},
        {"grupo: sal da copa", 2026, 5, origem::Grupo{1, 0, 0, 2}, 3, 7, 0x71b20ab2deab623eull},
        {"eliminatória: sal da copa", 2026, 5, origem::Eliminatoria{0, 0, 2}, 3, 7, 0x71b20ab2deab623eull},
        {"mando invertido", 2026, 5, origem::Liga{0, 1}, 7, 3, 0xc0d693203f392a7eull},
        {"temporada acima do bit 32", 2027, 5, origem::Liga{0, 1}, 3, 7, 0x604e91de48b69319ull},
        {"mais de 255 clubes: ou, não soma", 2026, 5, origem::Liga{0, 1}, 300, 7, 0x131cdafbf5620089ull},
    };
    for (const Caso& k : casos) {
        const Career c = no_tempo(k.temporada, k.rodada);
        EXPECT_EQ(semente_da_partida(c, k.origem, k.mandante, k.visitante), k.semente) << k.nome;
        // Stable: a second call, or another career in the same state, gives the same.
        EXPECT_EQ(semente_da_partida(no_tempo(k.temporada, k.rodada), k.origem, k.mandante, k.visitante), k.semente)
            << k.nome;
    }
}

TEST(PartidaDoDia, TaticaDoComputador) {
    struct Caso {
        uint8_t reputacao;
        const char* formacao;
        float linha, largura, pressao;
        // Differs from formacao just where the name is unknown: "9-9-9" is played as 4-4-2 and
        // does not fail.
        const char* formacao_jogada;
    };
    const Caso casos[] = {
        {0, "4-3-3", 0.3f, 0.4f, 0.25f, "4-3-3"},
        {100, "3-5-2", 0.75f, 0.65f, 0.75f, "3-5-2"},
        {255, "4-4-2", 1.0f, 1.0f, 1.0f, "4-4-2"},
        {50, "9-9-9", 0.525f, 0.525f, 0.5f, "4-4-2"},
    };
    for (const Caso& k : casos) {
        Clube c = clube_de_teste(1, "BRA", 1, k.reputacao);
        c.formacao = k.formacao;
        const sim::Tactics t = tatica_do_computador(c);
        EXPECT_FLOAT_EQ(t.line, k.linha) << int{k.reputacao};
        EXPECT_FLOAT_EQ(t.width, k.largura) << int{k.reputacao};
        EXPECT_FLOAT_EQ(t.press, k.pressao) << int{k.reputacao};
        // The eleven slots run from 0 to 10, so 255 cannot be mistaken for a starter.
        EXPECT_EQ(t.penalty_taker, 255);
        EXPECT_EQ(t.free_kick_taker, 255);
        EXPECT_EQ(t.corner_taker, 255);
        const sim::Formation& f = sim::formation(k.formacao_jogada);
        for (size_t s = 0; s < 11; ++s) {
            EXPECT_EQ(t.roles[s], static_cast<uint8_t>(f.papeis[s])) << k.formacao;
            EXPECT_EQ(t.anchors[s].x, f.ancoras[s].x) << k.formacao;
            EXPECT_EQ(t.anchors[s].y, f.ancoras[s].y) << k.formacao;
        }
    }
}

TEST(PartidaDoDia, LadosDoUsuarioEDoComputador) {
    Career c = carreira_nova();
    c.tatica.linha = 0.9f;
    c.tatica.pressao = 1.7f;  // the user's sliders are clamped
    const uint32_t momento = c.momento();
    const std::vector<uint64_t> onze = titulares_de(c.clubes[c.clube], momento);
    // onze holds squad positions and the tactics store a player id. The prepared tactics must turn
    // that id into the slot within the eleven, which is why 4 is expected below.
    c.tatica.batedor_penalti = c.clubes[c.clube].elenco[onze[4]].id;
    const uint64_t outro = 7;
    for (const bool em_casa : {true, false}) {
        const uint64_t m = em_casa ? c.clube : outro;
        const uint64_t v = em_casa ? outro : c.clube;
        // The origin stays the same while the clubs swap, so the sides must come from the two club
        // arguments and not from the fixture the origin points to.
        const PartidaPreparada p = preparar_partida(c, origem::Liga{0, 0}, m, v, momento);
        EXPECT_EQ(p.computador_mandante, !em_casa);
        EXPECT_EQ(p.computador_visitante, em_casa);
        const sim::Tactics& sua = em_casa ? p.tatica_mandante : p.tatica_visitante;
        const sim::Tactics& dele = em_casa ? p.tatica_visitante : p.tatica_mandante;
        EXPECT_FLOAT_EQ(sua.line, 0.9f);
        EXPECT_FLOAT_EQ(sua.press, 1.0f);
        EXPECT_EQ(sua.penalty_taker, 4);
        EXPECT_FLOAT_EQ(dele.line, tatica_do_computador(c.clubes[outro]).line);
        EXPECT_EQ(p.semente, semente_da_partida(c, origem::Liga{0, 0}, m, v));
        // Sheets, elevens and benches are the same players, in form, in the same order.
        const std::pair<const sim::TeamSheet*, uint64_t> lados[] = {{&p.mandante, m}, {&p.visitante, v}};
        const std::vector<uint64_t>* titulares[] = {&p.titulares_mandante, &p.titulares_visitante};
        const std::vector<uint64_t>* bancos[] = {&p.banco_mandante, &p.banco_visitante};
        for (size_t l = 0; l < 2; ++l) {
            const Clube& clube = c.clubes[lados[l].second];
            EXPECT_EQ(*titulares[l], titulares_de(clube, momento));
            EXPECT_EQ(*bancos[l], reservas_de(clube, momento));
            // Sizes are asserted before the loops, because a shorter list would make the indexing
            // below read past its end.
            ASSERT_EQ(titulares[l]->size(), 11u);
            ASSERT_EQ(lados[l].first->bench.size(), bancos[l]->size());
            EXPECT_EQ(bancos[l]->size(), 7u);
            for (size_t s = 0; s < 11; ++s)
                EXPECT_EQ(lados[l].first->starters[s], atributos_em_forma(clube.elenco[(*titulares[l])[s]]));
            for (size_t b = 0; b < bancos[l]->size(); ++b)
                EXPECT_EQ(lados[l].first->bench[b], atributos_em_forma(clube.elenco[(*bancos[l])[b]]));
        }
    }
    // Neither 7 nor 8 is the user's club, so both sides get the computer's flag and the user's
    // tactics apply to neither.
    const PartidaPreparada dois_do_computador = preparar_partida(c, origem::Liga{0, 0}, 7, 8, momento);
    EXPECT_TRUE(dois_do_computador.computador_mandante);
    EXPECT_TRUE(dois_do_computador.computador_visitante);
}
