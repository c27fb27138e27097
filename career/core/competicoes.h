#pragma once
// The saved records of the competitions: leagues and their fixtures, national cups,
// tournaments (continental cups and the World Cup) and state championships. The
// operations on them live with the competitions (career/competitions/).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "career/core/origem.h"

// Goals or penalties, home side first.
using Placar = std::pair<uint8_t, uint8_t>;

// A single-leg tie.
struct JogoCopa {
    uint64_t mandante = 0;
    uint64_t visitante = 0;
    std::optional<Placar> placar;
    std::optional<Placar> penaltis;  // only for a level tie that went to penalties

    bool operator==(const JogoCopa&) const = default;
};

namespace copa {
struct Fase {
    std::string nome;
    uint64_t rodada = 0;  // national round whose midweek day plays it
    int64_t premio = 0;
    std::vector<JogoCopa> jogos;

    bool operator==(const Fase&) const = default;
};
}  // namespace copa

struct Copa {
    std::string pais = "BRA";
    uint32_t temporada = 0;
    std::vector<copa::Fase> fases;
    std::vector<uint64_t> entram_na_segunda;  // byes, best reputation first

    bool operator==(const Copa&) const = default;
};

struct Partida {
    uint64_t mandante = 0;
    uint64_t visitante = 0;
    std::optional<Placar> placar;  // absent until played

    bool operator==(const Partida&) const = default;
};

// One phase of a league's access play-off.
struct FaseAcesso {
    std::string nome;
    uint64_t rodada = 0;  // national round whose weekend day plays it
    std::vector<JogoCopa> jogos;

    bool operator==(const FaseAcesso&) const = default;
};

// How many clubs a division sends up and down at the season's close.
struct MovimentosDaDivisao {
    uint64_t sobem = 0;
    uint64_t caem = 0;

    bool operator==(const MovimentosDaDivisao&) const = default;
};

struct Liga {
    std::string pais;
    uint8_t divisao = 0;            // 0 for a state championship or a group
    std::vector<uint64_t> clubes;   // in the order the builder received them
    std::vector<std::vector<Partida>> rodadas;
    std::vector<FaseAcesso> mata_mata;
    std::vector<uint64_t> classificados;  // the eight seeded into the play-off
    // The moves of the package the league's season was built with, so that a save loaded
    // under a package that moves other numbers is told apart. None for a state table or a
    // group, and in saves older than the record.
    std::optional<MovimentosDaDivisao> movimentos;

    bool operator==(const Liga&) const = default;
};

struct Grupo {
    std::string nome;
    Liga tabela;

    bool operator==(const Grupo&) const = default;
};

// A tournament's knockout phase (the national cup's is copa::Fase).
struct Fase {
    std::string nome;
    std::vector<JogoCopa> jogos;

    bool operator==(const Fase&) const = default;
};

// One fixture of a tournament's stage; the caller fills in the tournament's index.
struct ConfrontoDaEtapa {
    OrigemDoJogo origem;
    uint64_t mandante = 0;
    uint64_t visitante = 0;

    bool operator==(const ConfrontoDaEtapa&) const = default;
};

struct Torneio {
    std::string codigo;
    std::string nome;
    uint32_t temporada = 0;
    std::vector<Grupo> grupos;
    std::vector<Fase> eliminatorias;
    std::vector<uint64_t> datas;    // national round of each group matchday, then of each phase
    std::vector<uint64_t> semente;  // knockout seeding, empty until the groups close
    uint64_t de_fora = 0;           // clubs joining the first knockout phase from outside

    bool operator==(const Torneio&) const = default;
};

struct Estadual {
    std::string uf;
    std::string pais;
    std::string nome;
    uint32_t temporada = 0;
    Liga tabela;  // level 0, 4 or 6 clubs, 3 or 5 rounds

    bool operator==(const Estadual&) const = default;
};
