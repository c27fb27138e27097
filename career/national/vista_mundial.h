#pragma once
// The World Cup screen: groups, knockout phases, scorers, the coach's squad with its
// eleven and one sentence on how his team stands; and the one change it allows, a swap
// between the eleven and the bench.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/competitions/continental.h"
#include "career/competitions/estatisticas.h"
#include "career/competitions/tabela.h"
#include "career/core/lib.h"
#include "career/national/vista_selecao.h"

struct FaseDoMundial {
    std::string nome;
    bool definida = false;
    std::vector<JogoMataMata> jogos;

    bool operator==(const FaseDoMundial&) const = default;
};

struct MundialView {
    std::string nome;
    uint32_t temporada = 0;
    bool em_andamento = false;
    std::optional<std::string> proxima_fase;
    std::optional<std::string> sua;
    std::string seu_status;
    std::optional<std::string> campeao;
    std::vector<GrupoDaCopa> grupos;
    std::vector<FaseDoMundial> fases;
    std::vector<LinhaArtilharia> artilheiros;
    std::vector<Convocavel> convocados;

    bool operator==(const MundialView&) const = default;
};

// No view without a World Cup in the career.
std::optional<MundialView> mundial(const Career& career);

// Swaps two players of the coach's national team between the eleven and the bench.
std::optional<Recusa> mundial_trocar(Career& career, uint64_t a, uint64_t b);
