#pragma once
// The coming match day: which fixtures it plays, in the order the whole day keeps
// (results, news), and whether a round has a midweek day at all.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"
#include "career/dia/partida_do_dia.h"

// The coming day's fixtures: on the weekend every league's round and then its
// play-off phase of the round; midweek the national cups, the state championships,
// then the continental cups. Refuses "temporada encerrada" once the season's rounds
// are used up (or without a league) and "já há uma partida em andamento" while the
// user's match is live. Changes nothing.
std::variant<std::vector<PartidaPreparada>, Recusa> jogos_do_dia(const Career& career);

// Whether national round r has a midweek day: a cup phase on it (drawn or not), a
// state-championship round or a continental stage.
bool tem_jogo_no_meio_de_semana(const Career& career, uint64_t rodada);

// The state-championship round (0 to 4) that national round r plays, if any.
std::optional<uint64_t> rodada_do_estadual(uint64_t r);

// A tournament's stage on a national round: the first position of the round in its
// dates is a group matchday, or past them a knockout phase.
struct EtapaDoTorneio {
    bool eliminatoria = false;
    uint64_t indice = 0;  // the matchday or the phase
};
std::optional<EtapaDoTorneio> etapa_do_torneio(const Torneio& t, uint64_t r);
