#pragma once
// A club's page: its summary, its row of its league table, its wage bill and its last
// and next league matches. Read-only.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "career/competitions/tabela.h"
#include "career/core/lib.h"
#include "career/core/recusa.h"
#include "career/virada/novo_jogo.h"

struct JogoDoClube {
    uint64_t rodada = 0;  // counted from 1
    std::string adversario;
    std::string sigla;
    bool em_casa = false;
    std::optional<std::pair<uint8_t, uint8_t>> placar;  // the profiled club's goals first
    bool contra_voce = false;
    bool operator==(const JogoDoClube&) const = default;
};

struct PerfilClubeView {
    ClubeResumo clube;
    std::optional<LinhaTabela> tabela;
    int64_t folha = 0;
    bool seu = false;
    std::vector<JogoDoClube> ultimos;  // at most 5 played, the latest first
    std::vector<JogoDoClube> proximos;  // at most 3 unplayed, the earliest first
    bool operator==(const PerfilClubeView&) const = default;
};

std::variant<PerfilClubeView, Recusa> perfil_clube(const Career& career, uint64_t clube);
