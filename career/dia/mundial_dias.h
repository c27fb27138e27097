#pragma once
// The World Cup's days: one stage at a time, its matches simulated in parallel, then
// everything else (scores, players, the tournament's progress, messages) on the calling
// thread in fixture order, so that the outcome never depends on the thread count.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"
#include "career/dia/fechamento.h"
#include "engine/sim.h"

struct JogoDoMundial {
    std::string fase;
    std::string mandante;
    std::string visitante;
    std::string sigla_m;
    std::string sigla_v;
    Placar placar;
    std::optional<Placar> penaltis;
    std::optional<std::string> vencedor;  // the name of the side that goes through, knockout ties only
    std::vector<std::string> artilheiros; // "{nome} ({sigla})", home goals first
    bool sua = false;

    bool operator==(const JogoDoMundial&) const = default;
};

struct MundialDiaView {
    uint32_t temporada = 0;
    std::string fase;
    std::vector<JogoDoMundial> jogos;
    std::vector<std::string> mensagens;
    bool terminou = false;
    std::optional<std::string> campeao;

    bool operator==(const MundialDiaView&) const = default;
};

// The seed of the stage that the career's World Cup plays next.
uint64_t semente_do_dia_do_mundial(const Career& career);

// Plays stage data of a World Cup that is in progress and sound (mundial_jogavel).
MundialDiaView dia_do_mundial(Mundial& mundial, uint64_t semente_do_dia, const sim::Params& params = sim::Params{});

// One stage for the user (command mundial_avancar): the stage's messages go to the
// history; the call that plays the final closes the season with encerrar and adds the
// close's messages to its answer. Refuses "não há Copa do Mundo em andamento". The call
// without encerrar is career/virada/rodada_completa.h's.
std::variant<MundialDiaView, Recusa> mundial_avancar(Career& career, const EncerrarTemporada& encerrar);

// Every remaining stage of this season's World Cup in one go (the season's close without
// the user's team in it); the stages' messages in order.
std::vector<std::string> jogar_o_resto_do_mundial(Career& career);
