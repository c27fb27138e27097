#pragma once
// The coming match day: which fixtures it plays, in the order the whole day keeps
// (results, news), and whether a round has a midweek day at all.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "career/core/lib.h"

// One fixture of the day, as the engine will receive it.
struct PartidaPreparada {
    OrigemDoJogo origem;
    uint64_t clube_mandante = 0;
    uint64_t clube_visitante = 0;

    bool operator==(const PartidaPreparada&) const = default;
};

// A fixture of the day at the given moment.
PartidaPreparada preparar_partida(const Career& career, const OrigemDoJogo& origem, uint64_t mandante,
                                  uint64_t visitante, uint32_t momento);

// The coming day's fixtures: on the weekend every league's round and then its
// play-off phase of the round; midweek the national cups, the state championships,
// then the continental cups. Refuses "temporada encerrada" once the season's rounds
// are used up (or without a league) and "já há uma partida em andamento" while the
// user's match is live. Changes nothing.
std::variant<std::vector<PartidaPreparada>, std::string> jogos_do_dia(const Career& career);

// Whether national round r has a midweek day: a cup phase on it (drawn or not), a
// state-championship round or a continental stage.
bool tem_jogo_no_meio_de_semana(const Career& career, uint64_t rodada);
