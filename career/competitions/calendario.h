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

// One round of the user's league on the calendar screen; numero counts from 1.
struct RodadaDoCalendario {
    uint64_t numero = 0;
    DataCalendario data;
    std::vector<JogoDaRodada> jogos;

    bool operator==(const RodadaDoCalendario&) const = default;
};

// The season's round count: the most, over the career's leagues, of a league's rounds
// plus its access-play-off phases; 0 without a league. The season is over when the
// career's rodada reaches it.
uint64_t rodadas_da_temporada(const Career& career);

// Proleptic Gregorian date of a day number (days since 1 January 1970).
DataCalendario data_do_dia(int64_t dia);

// Day numbers of rounds 0 .. n-1 of the season played in that year.
std::vector<int64_t> datas_das_rodadas(int32_t ano, uint64_t n);

// A fixture as a row of a round; the date is left to the caller.
JogoDaRodada jogo_da_rodada(const Career& career, const Partida& partida);

// The calendar screen: every round of the user's league (its rounds, then its play-off
// phases) with the dates of its fixtures; empty when the user's division has no league.
std::vector<RodadaDoCalendario> calendario(const Career& career);
