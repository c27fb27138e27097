#include "career/competitions/calendario.h"

#include <gtest/gtest.h>

#include "career/club/diretoria.h"
#include "career/competitions/liga.h"
#include "tests/mundo_de_teste.h"

TEST(Calendario, DatasDasRodadasDe2026) {
    EXPECT_TRUE(datas_das_rodadas(2026, 0).empty());
    const auto nove = datas_das_rodadas(2026, 9);
    ASSERT_EQ(nove.size(), 9u);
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
    EXPECT_EQ(data_do_dia(-1), (DataCalendario{1969, 12, 31, 3}));
    EXPECT_EQ(data_do_dia(11016), (DataCalendario{2000, 2, 29, 2}));
    // Round 0 is the second Saturday on or after 1 April, also when 1 April is a Saturday.
    EXPECT_EQ(data_do_dia(datas_das_rodadas(2023, 1)[0]), (DataCalendario{2023, 4, 8, 6}));
    EXPECT_EQ(data_do_dia(datas_das_rodadas(2000, 1)[0]), (DataCalendario{2000, 4, 8, 6}));
    EXPECT_EQ(data_do_dia(datas_das_rodadas(1999, 1)[0]), (DataCalendario{1999, 4, 10, 6}));
}

TEST(Calendario, JogoDaRodada) {
    Career c = carreira_de_teste(4);
    c.clube = 2;
    const JogoDaRodada j = jogo_da_rodada(c, Partida{2, 3, Placar{1, 0}});
    EXPECT_EQ(j, (JogoDaRodada{"Clube 2", "Clube 3", "C02", "C03", Placar{1, 0}, true, std::nullopt}));
    EXPECT_FALSE(jogo_da_rodada(c, Partida{0, 1, std::nullopt}).seu_jogo);
}

TEST(Diretoria, FaixasDeClima) {
    EXPECT_EQ(diretoria::clima(100.0f), 0);
    EXPECT_EQ(diretoria::clima(70.0f), 0);
    EXPECT_EQ(diretoria::clima(69.99f), 1);
    EXPECT_EQ(diretoria::clima(40.0f), 1);
    EXPECT_EQ(diretoria::clima(18.0f), 2);
    EXPECT_EQ(diretoria::clima(17.99f), 3);
    EXPECT_EQ(diretoria::clima(0.0f), 3);
    EXPECT_EQ(diretoria::clima(std::numeric_limits<float>::quiet_NaN()), 3);
}
