#pragma once
// Processing a played day: results into the competitions and the players, the
// competitions moved on, the weekend's money and the clubs' week, gate receipts, the
// user's match line, pending news, the history kept short, the season's end, and the
// day's summary for the page.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"
#include "career/dia/fechamento.h"
#include "career/dia/partida_do_dia.h"
#include "career/dia/rodada_view.h"
#include "engine/sim.h"

// The career's history keeps this many lines, the latest.
inline constexpr uint64_t LINHAS_DO_HISTORICO = 200;

// Applies the day to the career and answers its summary. Never refuses: the callers
// refuse a day that can't be played before simulating it. Only the common prefix of the
// two lists is applied to fixtures and players. The day that ends the season's rounds
// closes the season with encerrar (unless the World Cup waits for the user's national
// team). The calls without encerrar are career/virada/rodada_completa.h's.
RodadaView processar_rodada(Career& career, const std::vector<PartidaPreparada>& jogos,
                            const std::vector<sim::MatchResult>& resultados, const EncerrarTemporada& encerrar);

// (place, points) of the user's club in the first league of its country and division;
// (0, 0) when it has no row there.
std::pair<uint64_t, uint32_t> posicao_do_seu_clube(const Career& career);

// The whole advance: opens the day, simulates it and processes it; or the day's refusal.
std::variant<RodadaView, Recusa> avancar(Career& career, const EncerrarTemporada& encerrar);
// Ends the watched match (only while one is watched) and processes the day.
RodadaView partida_encerrar(Career& career, const EncerrarTemporada& encerrar);
