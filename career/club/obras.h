#pragma once
// The club's three works: what each costs at its level, what it gives, and building one.
// The coach starts them from the finance screen; computer-run clubs build them at the
// season close. Both pay the same prices.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "career/core/lib.h"
#include "career/core/recusa.h"

enum class Obra : uint8_t { estadio = 0, base = 1, ct = 2 };

struct DescricaoDaObra {
    Obra obra;
    std::string_view codigo;
    std::string_view nome;
    // The sentences name the work with its own article and verb: "o estádio já está",
    // "as categorias de base já estão".
    std::string_view artigo;
    std::string_view esta;
};

// Always shown and tried in this order.
inline constexpr std::array<DescricaoDaObra, 3> OBRAS{{
    {Obra::estadio, "estadio", "estádio", "o", "está"},
    {Obra::base, "base", "categorias de base", "as", "estão"},
    {Obra::ct, "ct", "centro de treinamento", "o", "está"},
}};

inline constexpr uint8_t NIVEL_MAXIMO_DA_OBRA = 5;

const DescricaoDaObra& descricao_da_obra(Obra obra);

// The work of an exact code ("estadio", "base", "ct"), or none.
std::optional<Obra> obra_do_codigo(std::string_view codigo);

uint8_t nivel_da_obra(const Estrutura& estrutura, Obra obra);

// Seats a stadium work adds: a fifth of the capacity (whole-number division), at least 1,500.
uint32_t lugares_da_obra(uint32_t capacidade);

// The price of the work's next level: seats × 2,600 for the stadium, 2,000,000 × 2^k for the
// academy and 3,000,000 × 2^k for the training centre at level k. None at the top level.
std::optional<int64_t> custo_da_obra(const Clube& clube, Obra obra);

// What the next level gives, as the finance screen words it (also at the top level).
std::string efeito_da_obra(const Clube& clube, Obra obra);

// Why the work cannot be paid without a sum running past its limit (the season's works
// total beyond 64 bits, the stadium's capacity beyond 32): the refusal text, or none.
std::optional<Recusa> estouro_da_obra(const Clube& clube, Obra obra);

// Whether the work has a next level and fits the limits above.
bool obra_possivel(const Clube& clube, Obra obra);

// Builds the next level at once: the cash pays the whole price, the season's `obras`
// books it, the level rises and a stadium work adds its seats. Only for a work that
// obra_possivel allows and the cash covers. Returns the price paid.
int64_t construir_obra(Clube& clube, Obra obra);
