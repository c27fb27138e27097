#pragma once
// The coach's tactic as the engine plays it, and the tactical grid on which every
// dragged slot lands: six depth bands by five corridors, each cell drawn to its point.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "career/core/lib.h"
#include "engine/formacao.h"
#include "engine/sim.h"

namespace grade {

// Band centres (depth from the own goal line) and corridor centres (left to right).
inline constexpr std::array<float, 6> FAIXAS{0.04f, 0.2f, 0.36f, 0.44f, 0.56f, 0.68f};
inline constexpr std::array<float, 5> CORREDORES{-0.75f, -0.2f, 0.0f, 0.2f, 0.75f};

struct Casinha {
    uint64_t faixa = 0;
    uint64_t corredor = 0;

    bool operator==(const Casinha&) const = default;
};

// The cell of the nearest band and corridor centres; on a tie the band nearer the own
// goal and the corridor further left; a coordinate that is not a number falls in 0.
Casinha casinha_de(float x, float y);

// The cell's point.
sim::Ancora ponto_de(Casinha c);

// The 30 cells band by band, band 0's corridors first.
std::vector<Casinha> casas_da_grade();

}  // namespace grade

namespace modelo {

// What the line-up view sends so the page draws the same grid and goalkeeper limit.
struct GradeTatica {
    std::vector<float> faixas;
    std::vector<float> corredores;
    std::vector<std::string> nome_faixa;
    std::vector<std::string> nome_corredor;
    std::vector<std::pair<uint64_t, uint64_t>> goleiro;  // [band, corridor]

    bool operator==(const GradeTatica&) const = default;
};

// Where a slot may stand: the goalkeeper (slot 0) in band "gol", central corridors
// only; any other slot at the point of its cell.
sim::Ancora lugar_valido(uint64_t vaga, float x, float y);

GradeTatica montar_grade_tatica();

}  // namespace modelo

// Moves one slot (0 to 10) to the place it may take on the grid, starting a drawing from
// the formation's anchors when none is in force.
void posicionar(TaticaEscolhida& tatica, std::string_view formacao, uint64_t vaga, float x, float y);

// The eleven anchors the side plays with: the drawing in force for the formation,
// snapped to the grid (the goalkeeper always at the goal's depth), else the
// formation's own.
std::array<sim::Ancora, 11> ancoras_da_tatica(const TaticaEscolhida& tatica, std::string_view formacao);

// The user's side for the engine. `onze` is the eleven of the day (squad indices); a
// named taker counts only from slots 1 to 10 of it, otherwise the engine chooses.
sim::Tactics tatica_do_motor(const TaticaEscolhida& tatica, const std::vector<uint64_t>& onze,
                        const std::vector<Jogador>& elenco, std::string_view formacao);
