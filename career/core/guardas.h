#pragma once
// The state preconditions that many of the coach's actions share, each with its one
// sentence. The command table lists a command's guards and the dispatcher checks them
// before the command runs, so a rule behind a command does not ask them again. Only a
// rule also reached past the dispatcher asks its guard here itself, in the same words:
// taking the next club, which the day's opening does for a coach who left it unanswered.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "career/core/recusa.h"

struct Career;

enum class Guarda : uint8_t {
    clube_dirigido,         // the coach runs a club: no dismissal waiting for his next club
    partida_aberta,         // a watched match is open
    // No watched match open; one guard per sentence, each naming what has to wait.
    sem_partida_no_elenco,
    sem_partida_no_clube,
    sem_partida_na_negociacao,
    sem_partida_na_resposta,
    sem_partida_na_troca_de_clube,
    sem_partida_no_save,
    sem_partida_na_formacao,
    sem_partida_no_desenho,
    quantas,  // not a guard: how many there are
};
inline constexpr uint8_t QUANTAS_GUARDAS = static_cast<uint8_t>(Guarda::quantas);

// The refusal of what only a coach with a club may do, while a dismissal is pending.
inline const std::string SEM_CLUBE = "você não dirige nenhum clube: escolha o próximo antes";

// The sentence a guard refuses with.
const std::string& frase_da_guarda(Guarda g);

// Whether the guard refuses the career as it stands.
bool guarda_barra(const Career& career, Guarda g);

// A command's guards, checked in the enumeration's order.
class Guardas {
public:
    constexpr Guardas() = default;
    constexpr Guardas(std::initializer_list<Guarda> lista) {
        for (const Guarda g : lista) bits_ |= bit(g);
    }
    constexpr bool tem(Guarda g) const { return (bits_ & bit(g)) != 0; }
    constexpr bool vazio() const { return bits_ == 0; }
    constexpr Guardas sem(Guarda g) const {
        Guardas r = *this;
        r.bits_ &= static_cast<uint16_t>(~bit(g));
        return r;
    }

private:
    static constexpr uint16_t bit(Guarda g) { return static_cast<uint16_t>(1u << static_cast<unsigned>(g)); }
    uint16_t bits_ = 0;
};

// The refusal of the first guard that refuses the career, or none when all pass.
std::optional<Recusa> recusa_da_guarda(const Career& career, Guardas guardas);
