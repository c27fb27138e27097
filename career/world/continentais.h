#pragma once
// The four continental competitions and every country's places in them.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct CompeticaoContinental {
    std::string_view codigo;
    std::string_view nome;
    uint32_t grupos = 0;
    std::optional<std::string_view> de_cima;  // whose third-placed clubs come down into this one
    uint32_t percentual = 0;                  // share of the reference prizes
};

inline constexpr std::array<CompeticaoContinental, 4> COMPETICOES_CONTINENTAIS{{
    {"LIB", "Libertadores", 4, std::nullopt, 100},
    {"UCL", "Champions League", 8, std::nullopt, 100},
    {"SUL", "Sul-Americana", 2, "LIB", 40},
    {"UEL", "Liga Europa", 4, "UCL", 40},
}};

struct VagaContinental {
    std::string_view pais;
    std::string_view competicao;
    uint64_t vagas = 0;
};

// In hand-out order: countries in this order, upper competitions before lower ones.
inline constexpr std::array<VagaContinental, 16> VAGAS_CONTINENTAIS{{
    {"BRA", "LIB", 8}, {"ARG", "LIB", 8}, {"ENG", "UCL", 7}, {"ESP", "UCL", 6},
    {"ITA", "UCL", 6}, {"ALE", "UCL", 5}, {"FRA", "UCL", 5}, {"POR", "UCL", 3},
    {"BRA", "SUL", 4}, {"ARG", "SUL", 4}, {"ENG", "UEL", 3}, {"ESP", "UEL", 3},
    {"ITA", "UEL", 3}, {"ALE", "UEL", 3}, {"FRA", "UEL", 2}, {"POR", "UEL", 2},
}};

// The competition with this code, if any.
const CompeticaoContinental* competicao_continental(std::string_view codigo);

// The lower competition of an upper one ("LIB" → "SUL", "UCL" → "UEL").
std::optional<std::string_view> competicao_de_baixo(std::string_view codigo);

// Clubs that come down into a competition from its upper one (its groups): 4 for
// "SUL", 8 for "UEL", 0 otherwise.
uint32_t clubes_de_fora(std::string_view codigo);

// "LIB" for "BRA" and "ARG"; "UCL" for the six European countries; none otherwise.
std::optional<std::string_view> competicao_do_pais(std::string_view pais);

// The country's (competition, places) rows, in table order.
std::vector<std::pair<std::string, uint64_t>> vagas_do_pais(std::string_view pais);

struct ContinentaisDoPais {
    std::string continental_nome;
    uint64_t vagas_continental = 0;
    std::string continental_2_nome;
    uint64_t vagas_continental_2 = 0;
    bool operator==(const ContinentaisDoPais&) const = default;
};

// The names and places of the country's upper and lower competitions; empty and 0
// for a country without them.
ContinentaisDoPais continentais_do_pais(std::string_view pais);
