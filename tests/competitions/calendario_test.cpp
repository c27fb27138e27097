/*
 * Checks the dates given to the rounds of a season and the calendar screen built on them.
 * datas_das_rodadas gives day numbers counted from 1 January 1970, and data_do_dia turns one into
 * year, month, day and weekday, with 0 for Sunday and 6 for Saturday. calendario joins those dates
 * to the fixtures of the league of the user's club. The last test is apart from this and fixes the
 * bands of the board's mood.
 */
#include "career/competitions/calendario.h"

#include <gtest/gtest.h>

#include "career/club/diretoria.h"
#include "career/competitions/liga.h"
#include "tests/mundo_de_teste.h"

TEST(Calendario, DatasDasRodadasDe2026) {
    EXPECT_TRUE(datas_das_rodadas(2026, 0).empty());
    const auto nove = datas_das_rodadas(2026, 9);
    ASSERT_EQ(nove.size(), 9u);
    // Rounds are a week apart on Saturdays, except that round 7 falls on the Wednesday between
    // rounds 6 and 8 and takes no weekend. By round 40 there have been five such Wednesdays, so it
    // comes 35 weeks after 11 April, on 12 December.
    EXPECT_EQ(data_do_dia(nove[0]), (DataCalendario{2026, 4, 11, 6}));
    EXPECT_EQ(data_do_dia(nove[6]), (DataCalendario{2026, 5, 23, 6}));
    EXPECT_EQ(data_do_dia(nove[7]), (DataCalendario{2026, 5, 27, 3}));
    EXPECT_EQ(data_do_dia(nove[8]), (DataCalendario{2026, 5, 30, 6}));
    const auto todas = datas_das_rodadas(2026, 41);
    EXPECT_EQ(data_do_dia(todas[40]), (DataCalendario{2026, 12, 12, 6}));
    EXPECT_EQ(data_do_dia(todas[15]).semana, 3u);  // every eighth round a Wednesday
    EXPECT_EQ(data_do_dia(todas[16]).semana, 6u);
}

TEST(Calendario, DiasDoCalendario) {
    EXPECT_EQ(data_do_dia(0), (DataCalendario{1970, 1, 1, 4}));
    // Days before 1970 need division that rounds down: cutting towards zero would put day -1 in
    // the wrong place.
    EXPECT_EQ(data_do_dia(-1), (DataCalendario{1969, 12, 31, 3}));
    EXPECT_EQ(data_do_dia(11016), (DataCalendario{2000, 2, 29, 2}));
    // Round 0 is the second Saturday on or after 1 April, also when 1 April is a Saturday.
    EXPECT_EQ(data_do_dia(datas_das_rodadas(2023, 1)[0]), (DataCalendario{2023, 4, 8, 6}));
    // Here 1 April is itself the first Saturday, so the second is the 8th. In 1999 it is a
    // Thursday, the Saturdays are the 3rd and the 10th, and the 10th is taken.
    EXPECT_EQ(data_do_dia(datas_das_rodadas(2000, 1)[0]), (DataCalendario{2000, 4, 8, 6}));
    EXPECT_EQ(data_do_dia(datas_das_rodadas(1999, 1)[0]), (DataCalendario{1999, 4, 10, 6}));
}

TEST(Calendario, JogoDaRodada) {
    Career c = carreira_de_teste(4);
    c.clube = 2;
    const JogoDaRodada j = jogo_da_rodada(c, Partida{2, 3, Placar{1, 0}});
    // The last field, the date, stays empty here. The rows that calendario returns carry one.
    EXPECT_EQ(j, (JogoDaRodada{"Clube 2", "Clube 3", "C02", "C03", Placar{1, 0}, true, std::nullopt}));
    EXPECT_FALSE(jogo_da_rodada(c, Partida{0, 1, std::nullopt}).seu_jogo);
}

TEST(Calendario, RodadasDaTemporada) {
    Career c = carreira_de_teste(24);
    EXPECT_EQ(rodadas_da_temporada(c), 0u);
    std::vector<uint64_t> vinte(20), quatro = {20, 21, 22, 23};
    for (uint64_t i = 0; i < 20; ++i) vinte[i] = i;
    c.ligas.push_back(montar_liga("BRA", 2, quatro, 1, false));
    // Four clubs meeting twice play 2 x 3 = 6 rounds.
    EXPECT_EQ(rodadas_da_temporada(c), 6u);
    c.ligas.push_back(montar_liga("BRA", 4, vinte, 1, true));
    // The longest league decides, and the lengths are not added: 20 clubs give 38 rounds, and the
    // play-offs asked for with true add three more.
    EXPECT_EQ(rodadas_da_temporada(c), 41u);
}

TEST(Calendario, TelaDoCalendario) {
    Career c = carreira_de_teste(24);
    std::vector<uint64_t> vinte(20);
    for (uint64_t i = 0; i < 20; ++i) vinte[i] = i;
    c.ligas.push_back(montar_liga("BRA", 1, vinte, 1, true));
    c.clube = 3;
    // Outside every league: nothing to show.
    c.clubes[3].divisao = 2;
    // The career holds only the league of division 1, so a club in division 2 finds none of its
    // own.
    EXPECT_TRUE(calendario(c).empty());
    c.clubes[3].divisao = 1;

    // A play-off phase of four ties on round 38 (the 39th), none drawn on round 39.
    c.ligas[0].mata_mata[0].jogos = {JogoCopa{0, 7, {}, {}}, JogoCopa{1, 6, {}, {}}, JogoCopa{2, 5, {}, {}},
                                     JogoCopa{3, 4, Placar{2, 2}, Placar{4, 3}}};
    c.ligas[0].mata_mata[2].rodada = 38;  // a later phase of the same round is not shown
    c.ligas[0].mata_mata[2].jogos = {JogoCopa{9, 9, {}, {}}};
    const auto rodadas = calendario(c);
    ASSERT_EQ(rodadas.size(), 41u);
    EXPECT_EQ(rodadas[0].numero, 1u);
    EXPECT_EQ(rodadas[0].data, (DataCalendario{2026, 4, 11, 6}));
    // Ten fixtures, round 1: fixtures 4 to 8 on Sunday, 0 to 3 and 9 on Saturday.
    ASSERT_EQ(rodadas[0].jogos.size(), 10u);
    for (uint64_t n = 0; n < 10; ++n) {
        const bool domingo = n >= 4 && n <= 8;
        EXPECT_EQ(rodadas[0].jogos[n].data, (DataCalendario{2026, 4, domingo ? 12u : 11u, domingo ? 0u : 6u})) << n;
    }
    EXPECT_EQ(rodadas[7].data, (DataCalendario{2026, 5, 27, 3}));
    // Four ties: two of them the next day.
    const auto& acesso = rodadas[38];
    ASSERT_EQ(acesso.jogos.size(), 4u);
    // Comparing the day of the month is enough, as a fixture is at most one day after its round.
    uint64_t no_dia_seguinte = 0;
    for (const auto& j : acesso.jogos) no_dia_seguinte += j.data->dia != acesso.data.dia;
    EXPECT_EQ(no_dia_seguinte, 2u);
    EXPECT_TRUE(acesso.jogos[3].seu_jogo);
    // The score of play is shown, not the 4-3 of the penalties.
    EXPECT_EQ(acesso.jogos[3].placar, (Placar{2, 2}));
    // A phase with no ties drawn still keeps its round in the list.
    EXPECT_TRUE(rodadas[39].jogos.empty());

    // One fixture: on the round's date.
    c.ligas[0].mata_mata[1].jogos = {JogoCopa{0, 1, {}, {}}};
    const auto uma = calendario(c)[39];
    ASSERT_EQ(uma.jogos.size(), 1u);
    EXPECT_EQ(uma.jogos[0].data, uma.data);
}

TEST(Diretoria, FaixasDeClima) {
    EXPECT_EQ(diretoria::clima(100.0f), 0);
    EXPECT_EQ(diretoria::clima(70.0f), 0);
    EXPECT_EQ(diretoria::clima(69.99f), 1);
    EXPECT_EQ(diretoria::clima(40.0f), 1);
    EXPECT_EQ(diretoria::clima(18.0f), 2);
    EXPECT_EQ(diretoria::clima(17.99f), 3);
    EXPECT_EQ(diretoria::clima(0.0f), 3);
    // NaN compares false with each threshold, so it drops through to the last band.
    EXPECT_EQ(diretoria::clima(std::numeric_limits<float>::quiet_NaN()), 3);
}
