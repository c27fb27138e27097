/*
 * Follows the user's live match from opening to close and checks that watching it does not change
 * the day. assistir opens the match inside the Career, partida_rodar_ate moves its clock,
 * partida_substituir changes the side, and encerrar_partida closes it and returns the whole day's
 * results. Between these calls estado_da_partida gives the current view and partida_quadros hands
 * out the frames not yet taken. The last test checks how frames are flattened into 16-bit values.
 */
#include "career/dia/ao_vivo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "career/dia/quadros.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

PartidaView vista(const std::variant<PartidaView, Recusa>& r) {
    // The refusal's text is reported first, because the std::get below then throws and ends the
    // test without a view.
    if (auto* erro = std::get_if<Recusa>(&r)) ADD_FAILURE() << erro->texto;
    return std::get<PartidaView>(r);
}

std::vector<uint64_t> ids_em_campo(const PartidaView& v) {
    std::vector<uint64_t> ids;
    for (const JogadorEmCampo& j : v.em_campo) ids.push_back(j.id);
    return ids;
}

}  // namespace

// Round 0's midweek: the state championships, the user's club among them.
TEST(AoVivo, MinutoAMinutoEODiaIgualAoDeNaoAssistir) {
    Career c = carreira_nova();
    // A marker value: the live match must leave ultimos_quadros alone, which is checked after the
    // match is closed.
    c.ultimos_quadros = {7};
    const Career sem_assistir_antes = c;

    const PartidaView v0 = vista(assistir(c));
    EXPECT_TRUE(v0.em_andamento);
    EXPECT_EQ(v0.minuto, 0);
    EXPECT_FALSE(v0.terminou);
    EXPECT_EQ(v0.placar, (std::array<uint8_t, 2>{0, 0}));
    EXPECT_EQ(v0.subs_restantes, 5);
    ASSERT_EQ(v0.em_campo.size(), 11u);
    for (const JogadorEmCampo& j : v0.em_campo) {
        EXPECT_FALSE(j.entrou_do_banco);
        EXPECT_TRUE(j.em_campo);
        EXPECT_EQ(j.folego, 100);
    }
    const PartidaAoVivo& av = *c.partida_ao_vivo;
    const PartidaPreparada& jogo = av.jogos[av.indice];
    // The prepared match keeps the bench as squad indices while the view shows player ids, so the
    // comparison below goes through the club's squad.
    const std::vector<uint64_t>& banco = av.voce_manda ? jogo.banco_mandante : jogo.banco_visitante;
    ASSERT_EQ(v0.banco.size(), banco.size());
    for (size_t i = 0; i < banco.size(); ++i) {
        EXPECT_EQ(v0.banco[i].id, c.clubes[c.clube].elenco[banco[i]].id);
        EXPECT_FALSE(v0.banco[i].usado);
    }
    EXPECT_EQ(std::get<Recusa>(assistir(c)).texto, "já há uma partida em andamento");

    // A line-up change during the match counts from the next one.
    const std::vector<uint64_t> fielded = ids_em_campo(v0);
    Clube& meu = c.clubes[c.clube];
    const std::vector<uint64_t> onze = av.voce_manda ? jogo.titulares_mandante : jogo.titulares_visitante;
    meu.titulares = onze;
    // Two starters change slots in the club alone. The ids are compared in slot order, so a match
    // that reread the club's line-up would show the swap.
    std::swap(meu.titulares[1], meu.titulares[2]);

    const PartidaView v1 = partida_rodar_ate(c, 1);
    EXPECT_EQ(v1.minuto, 1);
    EXPECT_EQ(ids_em_campo(v1), fielded);
    const std::vector<int16_t> q1 = partida_quadros(c);
    EXPECT_EQ(q1.size() % VALORES_POR_QUADRO, 0u);
    // One minute is about 300 frames, with one frame of tolerance at either end. The call also
    // empties the queue, so asking again at once gives nothing.
    EXPECT_GE(q1.size(), 299 * VALORES_POR_QUADRO);
    EXPECT_LE(q1.size(), 301 * VALORES_POR_QUADRO);
    EXPECT_TRUE(partida_quadros(c).empty());

    EXPECT_EQ(partida_rodar_ate(c, 45).minuto, 45);
    // The match keeps its full list of frames, and the two portions handed out must add up to it
    // with no gap or repeat.
    EXPECT_EQ(partida_quadros(c).size() + q1.size(), c.partida_ao_vivo->partida.frames.size() * VALORES_POR_QUADRO);
    // Asking for minute 120 stops at 90.
    const PartidaView fim = partida_rodar_ate(c, 120);
    EXPECT_EQ(fim.minuto, 90);
    EXPECT_TRUE(fim.terminou);
    // The two shares are rounded separately, so they may add up to 99 or 101: 50.5 and 49.5 would
    // round to 51 and 50.
    EXPECT_EQ(fim.posse[0] + fim.posse[1] >= 99u && fim.posse[0] + fim.posse[1] <= 101u, true);

    const DiaJogado a = encerrar_partida(c);
    EXPECT_FALSE(c.partida_ao_vivo);
    EXPECT_EQ(estado_da_partida(c), PartidaView{});
    EXPECT_EQ(c.ultimos_quadros, std::vector<int16_t>{7});

    // Watching without substitutions gives the day of not watching.
    Career sem_assistir = sem_assistir_antes;
    const auto jogado = jogar_o_dia(sem_assistir);
    ASSERT_TRUE(std::holds_alternative<DiaJogado>(jogado));
    const DiaJogado& b = std::get<DiaJogado>(jogado);
    ASSERT_EQ(a.jogos.size(), b.jogos.size());
    for (size_t i = 0; i < a.jogos.size(); ++i) {
        EXPECT_EQ(a.jogos[i].semente, b.jogos[i].semente);
        EXPECT_EQ(a.jogos[i].titulares_mandante, b.jogos[i].titulares_mandante);
    }
    EXPECT_TRUE(a.resultados == b.resultados);
}

// Round 1's midweek: continental group matches, the user's club at home or away.
TEST(AoVivo, SubstituicoesExpulsoEOutrosJogos) {
    Career c = carreira_nova();
    c.rodada = 1;
    vista(assistir(c));
    PartidaAoVivo& av = *c.partida_ao_vivo;
    // The rows below use bench places 0 to 5, and the check of the used flags reads seven places.
    ASSERT_GE(av.partida.bench_len[static_cast<size_t>(av.lado())], 7);
    // The engine's slot 9 of the user's side sent off.
    av.partida.on_pitch[static_cast<size_t>(av.lado() * 11 + 9)] = false;
    partida_rodar_ate(c, 50);

    struct Caso {
        uint8_t vaga, banco;
        const char* recusa;  // nullptr: accepted
        uint8_t subs_restantes;
    };
    // The rows share one match, so their order matters: a refusal leaves the count alone and each
    // accepted change takes one. Slot 5 is changed twice and costs two of the five, 5 to 4 and
    // then 4 to 3. The last row names an unused reserve and a valid slot, so just the spent limit
    // can refuse it.
    const Caso casos[] = {
        {11, 0, "vaga ou time fora da escalação", 5},
        {3, 7, "esse jogador não está no banco", 5},
        {9, 0, "esse jogador foi expulso — a vaga fica aberta", 5},
        {5, 0, nullptr, 4},
        {6, 0, "esse reserva já entrou", 4},
        {5, 1, nullptr, 3},  // the same slot again: the second entrant shows
        {6, 2, nullptr, 2},
        {7, 3, nullptr, 1},
        {8, 4, nullptr, 0},
        {10, 5, "as 5 substituições já foram usadas", 0},
    };
    for (const Caso& k : casos) {
        const auto r = partida_substituir(c, k.vaga, k.banco);
        if (k.recusa) {
            ASSERT_TRUE(std::holds_alternative<Recusa>(r)) << int{k.vaga} << "/" << int{k.banco};
            EXPECT_EQ(std::get<Recusa>(r).texto, k.recusa);
        } else {
            ASSERT_TRUE(std::holds_alternative<PartidaView>(r)) << std::get<Recusa>(r).texto;
        }
        EXPECT_EQ(estado_da_partida(c).subs_restantes, k.subs_restantes) << int{k.vaga} << "/" << int{k.banco};
    }
    const PartidaView v = estado_da_partida(c);
    EXPECT_EQ(v.em_campo[5].id, v.banco[1].id);
    EXPECT_TRUE(v.em_campo[5].entrou_do_banco);
    for (size_t b = 0; b < 7; ++b) EXPECT_EQ(v.banco[b].usado, b <= 4) << b;
    // The player sent off keeps his slot in the view, with no stamina and off the pitch, so the
    // slots after him do not move.
    EXPECT_EQ(v.em_campo[9].folego, 0);
    EXPECT_FALSE(v.em_campo[9].em_campo);
    EXPECT_FALSE(v.em_campo[9].entrou_do_banco);
    for (const JogadorEmCampo& j : v.em_campo) EXPECT_EQ(j.fora_de_posicao, j.posicao != j.papel);

    // Sent off in the frames: his dot is −32768 from then on.
    const std::vector<int16_t> q = partida_quadros(c);
    ASSERT_FALSE(q.empty());
    const size_t k = static_cast<size_t>(av.lado() * 11 + 9);
    for (size_t f = 0; f < q.size(); f += VALORES_POR_QUADRO) {
        // A frame holds the ball's x and y and then a pair for each player, home side first. For
        // the user at home k is 9 and the pair sits at 20 and 21; away k is 20 and it sits at 42
        // and 43.
        EXPECT_EQ(q[f + 2 + 2 * k], FORA_DE_CAMPO);
        EXPECT_EQ(q[f + 3 + 2 * k], FORA_DE_CAMPO);
    }

    // Only matches whose home club is of the user's country, whatever the competition.
    const std::string& pais = c.clubes[c.clube].pais;
    uint64_t do_pais = 0, de_fora = 0;
    for (uint64_t i = 0; i < av.jogos.size(); ++i) {
        if (i == av.indice) continue;
        (c.clubes[av.jogos[i].clube_mandante].pais == pais ? do_pais : de_fora) += 1;
    }
    // Without a match hosted abroad the count below would pass even if the view did not filter by
    // country.
    EXPECT_GT(de_fora, 0u);
    EXPECT_EQ(v.outros.size(), do_pais);
    for (const OutroJogo& o : v.outros) {
        const auto clube = std::find_if(c.clubes.begin(), c.clubes.end(), [&](const Clube& x) { return x.nome == o.mandante; });
        ASSERT_NE(clube, c.clubes.end());
        EXPECT_EQ(clube->pais, pais);
    }
    encerrar_partida(c);
    EXPECT_TRUE(partida_quadros(c).empty());
}

// A midweek day the user's club does not play: refused, the day's opening kept.
TEST(AoVivo, SemJogoDoSeuClube) {
    Career c = carreira_nova();
    c.rodada = 3;
    EXPECT_EQ(std::get<Recusa>(assistir(c)).texto, "o seu clube não joga nesta rodada");
    EXPECT_FALSE(c.partida_ao_vivo);
}

TEST(Quadros, Achatar) {
    sim::Frame f;
    f.ball_x = 52.55f;
    f.ball_y = -52.55f;
    f.on_pitch.fill(true);
    f.x[0] = 5000.0f;
    f.y[0] = -5000.0f;
    f.x[1] = -0.09f;
    f.y[1] = 33.99f;
    f.on_pitch[21] = false;
    f.x[21] = 10.0f;
    const std::vector<sim::Frame> quadros(2, f);
    const std::vector<int16_t> v = achatar_quadros(quadros);
    ASSERT_EQ(v.size(), 2 * VALORES_POR_QUADRO);
    // Values are tenths, cut toward zero and held to the 16-bit range: 52.55 gives 525, -0.09
    // gives 0 and 5000 stops at 32767. Player 21 is off the pitch, so his pair at 44 and 45
    // carries the marker despite his x of 10. Index 46 is the second frame's ball.
    const int16_t esperado[] = {525, -525, 32767, -32768, 0, 339};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(v[i], esperado[i]) << i;
    EXPECT_EQ(v[44], FORA_DE_CAMPO);
    EXPECT_EQ(v[45], FORA_DE_CAMPO);
    EXPECT_EQ(v[46], 525);
    EXPECT_TRUE(achatar_quadros({}).empty());
}
