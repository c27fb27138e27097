#pragma once
// A new career and the club rows of the start screen.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"

struct NewGameOptions {
    std::string tecnico;              // the coach's name as typed
    uint64_t clube = 0;               // id of the chosen club of clubes_iniciais
    std::optional<uint64_t> seed;     // absent: taken from the clock
};

// One row of a club list.
struct ClubeResumo {
    uint64_t id = 0;
    std::string nome;
    std::string sigla;
    std::string pais;
    uint8_t divisao = 0;
    uint8_t reputacao = 0;
    uint8_t forca = 0;
    uint32_t estadio = 0;
    int64_t caixa = 0;
    std::string formacao;
    bool operator==(const ClubeResumo&) const = default;
};

ClubeResumo resumir_clube(const Clube& clube);

// The start screen's clubs: those of the playable countries of the starting world, in
// world order, so that a row's position is its id.
std::vector<ClubeResumo> clubes_iniciais();

// A new career at the chosen club of the starting world (the world of the fixed seed), or
// the refusal.
std::variant<Career, Recusa> novo_jogo_no_mundo_inicial(const NewGameOptions& opcoes);

// Builds the career in a given starting world.
std::variant<Career, Recusa> novo_jogo_no_mundo(std::vector<Clube> mundo,
                                                const NewGameOptions& opcoes);

// The name as typed without the Unicode white space around it; "Técnico" when
// nothing is left.
std::string nome_do_tecnico(std::string_view digitado);

// The longest coach's name, in characters, once trimmed.
inline constexpr size_t LETRAS_DO_NOME_DO_TECNICO = 28;
