#pragma once
// Calendar dates of the season's rounds, for display only: nothing is scheduled by date.
#include <cstdint>
#include <optional>
#include <vector>

#include "career/competitions/copa.h"

struct Career;
struct Partida;

struct DataCalendario {
    int32_t ano = 1970;
    uint32_t mes = 1;
    uint32_t dia = 1;
    uint32_t semana = 4;  // 0 = Sunday

    bool operator==(const DataCalendario&) const = default;
};

struct JogoDaRodada {
    std::string mandante;
    std::string visitante;
    std::string sigla_m;
    std::string sigla_v;
    std::optional<Placar> placar;
    bool seu_jogo = false;
    std::optional<DataCalendario> data;

    bool operator==(const JogoDaRodada&) const = default;
};

// Proleptic Gregorian date of a day number (days since 1 January 1970).
DataCalendario data_do_dia(int64_t dia);

// Day numbers of rounds 0 .. n-1 of the season played in that year.
std::vector<int64_t> datas_das_rodadas(int32_t ano, uint64_t n);

// A fixture as a row of a round; the date is left to the caller.
JogoDaRodada jogo_da_rodada(const Career& career, const Partida& partida);
