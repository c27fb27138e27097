#pragma once
// Simulating a day: every match of the day at once on the worker pool, each from its own
// prepared record and seed, results in fixture order whatever the thread count.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"
#include "career/dia/partida_do_dia.h"
#include "engine/sim.h"

struct DiaSimulado {
    std::vector<sim::MatchResult> resultados;
    // Filled only at the user's match.
    std::vector<std::optional<std::vector<sim::Frame>>> quadros;
};

// Every fixture; the user's match (if any) with frames.
DiaSimulado simular_dia(const std::vector<PartidaPreparada>& jogos, std::optional<uint64_t> seu_jogo,
                        const sim::Params& params);

// Every fixture but the user's, whose entry stays empty (the watched match plays it).
std::vector<std::optional<sim::MatchResult>> simular_dia_sem_o_seu_jogo(const std::vector<PartidaPreparada>& jogos,
                                                                        uint64_t seu_jogo, const sim::Params& params);

// A World Cup stage: both sides of each pair substitute automatically, the user's
// national team too.
struct LadosDoMundial {
    sim::TeamSheet mandante;
    sim::TeamSheet visitante;
    sim::Tactics tatica_mandante;
    sim::Tactics tatica_visitante;
};
std::vector<sim::MatchResult> simular_dia_do_mundial(const std::vector<uint64_t>& sementes,
                                                     const std::vector<LadosDoMundial>& lados,
                                                     const sim::Params& params);

// The first fixture, in list order, that the club plays.
std::optional<uint64_t> posicao_do_seu_jogo(const std::vector<PartidaPreparada>& jogos, uint64_t clube);

// A day played: its fixtures and their results, in the same order, for the day's
// processing.
struct DiaJogado {
    std::vector<PartidaPreparada> jogos;
    std::vector<sim::MatchResult> resultados;
};

// Opens the coming day and gathers its fixtures, or the day's refusal. A round without
// midweek fixtures goes straight to its weekend, so that the same call plays it; what
// the opening changes stays even when the day is refused.
std::variant<std::vector<PartidaPreparada>, Recusa> abrir_o_dia(Career& career);

// The day up to its processing: opens it, gathers its fixtures (or the refusal, passed
// on unchanged), simulates them all and keeps the replay of the user's match in
// ultimos_quadros (emptied when the club does not play).
std::variant<DiaJogado, Recusa> jogar_o_dia(Career& career);
