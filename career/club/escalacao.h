#pragma once
// Who starts, who sits on the bench and how strong a club is at a moment. All read-only:
// the automatic pick that stands in for an unusable saved eleven is never stored.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/lib.h"
#include "engine/sim.h"

// The eleven that the club fields at the moment: the saved one when it is exactly eleven
// valid, available players, else the automatic pick. Squad indices in slot order.
std::vector<uint64_t> titulares_de(const Clube& clube, uint32_t momento);

// Up to seven available non-starters, best at their own position first, the best
// goalkeeper among them leading.
std::vector<uint64_t> reservas_de(const Clube& clube, uint32_t momento);

// Mean of the eleven best own-position abilities of the squad, truncated; 0 when empty.
uint8_t forca_de(const Clube& clube);

// The player's attributes as they enter a match: moral and condition scale the nine
// attributes that tire or lift; agi, fis, vis and pos stay as they are.
A atributos_em_forma(const Jogador& jogador);

// What the engine receives for the club's side at the moment: the eleven and the bench
// in form.
sim::TeamSheet time_do_motor(const Clube& clube, uint32_t momento);

// The automatic set-piece takers of the day (player ids): penalty, free kick, corner.
struct Batedores {
    std::optional<uint64_t> penalti;
    std::optional<uint64_t> falta;
    std::optional<uint64_t> escanteio;

    bool operator==(const Batedores&) const = default;
};
Batedores sugerir_batedores(const Clube& clube, uint32_t momento);

// The user's three takers, penalty first, each with the name the refusals give it.
struct VagaDeBatedor {
    std::optional<uint64_t> TaticaEscolhida::*batedor;
    const char* papel;
};
inline constexpr VagaDeBatedor VAGAS_DE_BATEDOR[3] = {
    {&TaticaEscolhida::batedor_penalti, "o batedor de pênaltis"},
    {&TaticaEscolhida::batedor_falta, "o batedor de faltas"},
    {&TaticaEscolhida::batedor_escanteio, "o batedor de escanteios"},
};

// Why the tactic's takers may not stand for the user's club: the first one named who is
// not in its squad. A player who left is nobody's to pick.
std::optional<Recusa> recusa_de_batedores(const Career& career, const TaticaEscolhida& tatica);

// The one rule for players who leave the user's squad, whatever the road (sale, loan,
// release, retirement, end of contract, a purchase by another club, the coach's move):
// each taker slot naming someone outside it goes back to the automatic choice. Run after
// every change of the career and on every load, so no save keeps such a slot.
void soltar_batedores_de_fora(Career& career);
