#pragma once
// State championships: a state's best-reputed clubs in a single round robin on the
// midweek days of the season's first national rounds.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "career/core/competicoes.h"
#include "career/competitions/liga.h"
#include "career/competitions/tabela.h"

struct Career;

// National rounds whose midweek day plays the championship's rounds 1 to 5.
inline constexpr uint64_t RODADAS_DO_ESTADUAL[5] = {0, 2, 4, 6, 10};

struct EstadualView {
    std::string nome;
    std::string uf;
    std::vector<LinhaTabela> tabela;
    uint64_t rodadas_jogadas = 0;
    uint64_t total_rodadas = 0;
    std::optional<std::string> campeao;
    std::vector<uint64_t> rodadas;
    bool seu = false;

    bool operator==(const EstadualView&) const = default;
};

// A state's clubs, as (id, reputation) in club-list order.
struct GrupoEstadual {
    std::string pais;
    std::string uf;
    std::vector<std::pair<uint64_t, uint8_t>> clubes;
};

std::string nome_do_estadual(const std::string& uf);
// Nothing for a state of fewer than 4 clubs.
std::optional<Estadual> montar_estadual(const std::string& pais, const std::string& uf, uint32_t temporada,
                                        std::vector<std::pair<uint64_t, uint8_t>> clubes, uint64_t semente);
// Each group with its own seed; the championships built, in group order.
std::vector<Estadual> montar_estaduais(const std::vector<GrupoEstadual>& grupos, const Career& career);
// Absent for an index beyond the season's championships.
std::optional<EstadualView> estadual_por_indice(const Career& career, uint64_t indice);
// Whether that club is among the championship's clubs.
bool joga_no_estadual(const Estadual& e, uint64_t clube);
// The first championship the user's club plays in; absent when it plays in none.
std::optional<EstadualView> estadual_do_usuario(const Career& career);
// The first championship of that country and state, codes compared exactly.
std::optional<EstadualView> estadual_de(const Career& career, const std::string& pais, const std::string& uf);
