#pragma once
// The academy and the squad's size rules: the scout's estimate of a youth, promoting and
// releasing a youth, retiring a veteran (what stops it, and the name the coach types for
// the boy who comes in). Every refusal comes before any change.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "career/core/lib.h"
#include "career/core/recusa.h"

namespace academia {

inline constexpr uint64_t ELENCO_MAXIMO = 30;
inline constexpr uint64_t ELENCO_MINIMO = 18;  // a retirement needs more than this
inline constexpr uint64_t BASE_MAXIMA = 12;

// The scout's range [lower, upper] of a youth's potential, 30..99. The same all season
// for the same youth and viewer; wider for younger boys and for another club's academy.
std::array<uint8_t, 2> estimativa(uint32_t temporada, const Jogador& garoto, bool seu);

// The scout's words for a range.
const char* parecer(std::array<uint8_t, 2> estimativa);

// Expected ability gained per season in the academy and playing as a professional.
struct Ritmo {
    float base = 0.0f;
    float promovido = 0.0f;
};
Ritmo ritmo(std::array<uint8_t, 2> estimativa, uint8_t habilidade, uint8_t ct);

// The sentence for the status line that a squad action answers with.
struct AcaoNoElenco {
    std::string mensagem;
    bool operator==(const AcaoNoElenco&) const = default;
};

// Moves a youth of the coach's academy to the end of his squad.
std::variant<AcaoNoElenco, Recusa> promover(Career& career, uint64_t id);
// Releases a youth of the coach's academy for good.
std::variant<AcaoNoElenco, Recusa> dispensar(Career& career, uint64_t id);

// Why player j of club c's squad can't retire (age, loan, squad size), in that order.
std::optional<Recusa> impedimento_de_aposentadoria(const Clube& c, const Jogador& j);
// Ends the career of a squad player aged 30 or more; a new youth, named `nome` when that
// serves, takes his place in the academy unless it is full.
std::variant<AcaoNoElenco, Recusa> aposentar(Career& career, uint64_t id, const std::optional<std::string>& nome);

// The name the coach typed, cleaned: no control characters nor "[]{|}", words joined
// by single blanks, at most 30 characters. Nothing when under 2 characters remain.
std::optional<std::string> limpar_nome(std::string_view texto);

}  // namespace academia
