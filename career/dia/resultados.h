#pragma once
// A played day into the career: each score into its fixture (a level knockout tie into a
// shoot-out), then who scored, assisted and was booked, every starter's rating, and the
// wear of both squads (cards and bans, condition, injuries, morale).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/gerador.h"
#include "career/core/lib.h"
#include "career/core/sais.h"
#include "career/dia/partida_do_dia.h"
#include "career/dia/rodada_view.h"
#include "engine/sim.h"

// What one applied match hands to the day's summary.
struct PartidaAplicada {
    std::vector<Lance> lances;         // in minute order
    std::vector<NotaDaPartida> notas;  // home side first, each side in slot order
    std::optional<NotaDaPartida> craque;
    std::vector<std::string> artilheiros;  // "name (SIG)", home side's goals first
    std::optional<Placar> penaltis;
};

// A rating of the day with the rated player's league, for the round's best eleven.
struct NotaDoDia {
    std::string pais;
    uint8_t divisao = 0;
    NotaDaPartida nota;
};

struct DiaAplicado {
    std::vector<PartidaAplicada> partidas;  // one per pair applied, in list order
    std::vector<NotaDoDia> notas;
    std::vector<std::string> noticias;      // the user's club's card and injury lines
};

// Applies the common prefix of the two lists, in order, at the day's moment. Bans and
// injuries of the weekend day count from the next moment, so that they keep the same
// promise as on the midweek day.
DiaAplicado aplicar_resultados(Career& career, const std::vector<PartidaPreparada>& jogos,
                               const std::vector<sim::MatchResult>& resultados);

// The score, home first, each side's goals held at 255.
Placar placar_do_resultado(const sim::MatchResult& r);

// Squad index of a goal's scorer among the eleven (one draw).
uint64_t sortear_artilheiro(Gerador& gerador, const std::vector<uint64_t>& onze, const std::vector<Jogador>& elenco);
// Squad index of its assistant, or none (one draw, two when there is one to pick).
std::optional<uint64_t> sortear_assistencia(Gerador& gerador, const std::vector<uint64_t>& onze,
                                            const std::vector<Jogador>& elenco, uint64_t artilheiro);
// Minute order; equal minutes keep their order.
void ordenar_lances(std::vector<Lance>& lances);
// The best rating: higher nota, then more goals, more assists, the name first in byte
// order, and on equal names the later one. None without ratings.
std::optional<NotaDaPartida> melhor_da_partida(const std::vector<NotaDaPartida>& notas);
