#pragma once
// The day as the commands play it: the day's processing (career/dia/rodada.h) and the
// World Cup's stages (career/dia/mundial_dias.h), with this room's close of the season
// after the last round or the World Cup's final. The one place the close is handed down.
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"
#include "career/dia/mundial_dias.h"
#include "career/dia/partida_do_dia.h"
#include "career/dia/rodada.h"
#include "career/dia/rodada_view.h"
#include "engine/sim.h"

RodadaView processar_rodada(Career& career, const std::vector<PartidaPreparada>& jogos,
                            const std::vector<sim::MatchResult>& resultados);

// The whole advance: opens the day, simulates it and processes it; or the day's refusal.
std::variant<RodadaView, Recusa> avancar(Career& career);
// Ends the watched match (only while one is watched) and processes the day.
RodadaView partida_encerrar(Career& career);
// One stage of the World Cup that the user plays; or the refusal.
std::variant<MundialDiaView, Recusa> mundial_avancar(Career& career);
