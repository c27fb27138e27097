#pragma once
// A tournament: groups of four played as small leagues, then single-match knockout
// phases. The one model of the continental cups and of the World Cup.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/copa.h"
#include "career/liga.h"
#include "career/origem.h"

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

// A group's row when group winners, runners-up or third-placed clubs are ranked across
// groups: no wins criterion.
struct LinhaDeGrupo {
    uint64_t clube = 0;
    uint32_t pontos = 0;
    int32_t saldo = 0;
    uint32_t gols_pro = 0;

    bool operator==(const LinhaDeGrupo&) const = default;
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

    // Seeds and pairs the first knockout phase; only once, and only with exactly
    // de_fora outside clubs.
    void fechar_fase_de_grupos(const std::vector<uint64_t>& de_fora_clubes);
    // Pairs the winners of phase f, in tie order, into phase f + 1.
    void avancar_eliminatoria(uint64_t f);
    // The groups' third-placed clubs, best first.
    std::vector<uint64_t> terceiros_colocados() const;
    // Empty knockout phases sized for d outside clubs plus two per group.
    uint64_t recriar_eliminatorias(uint64_t d);
    bool tem_clube(uint64_t clube) const;
    // The fixtures of knockout phase x, or of group matchday x.
    std::vector<ConfrontoDaEtapa> confrontos_da_etapa(bool eliminatoria, uint64_t x) const;
    std::vector<ConfrontoDaEtapa> jogos_dos_grupos_na_data(uint64_t x) const;

    bool operator==(const Torneio&) const = default;
};

// The draw into groups of four from four pots, keeping clubs of one country apart where
// it can. Absent unless the group count is a power of two of at least 2 and there are
// four clubs per group.
std::optional<Torneio> sortear_torneio(const std::string& codigo, const std::string& nome, uint32_t temporada,
                                       const std::vector<uint64_t>& clubes, const std::vector<std::string>& paises,
                                       uint64_t grupos, bool ida_e_volta, std::vector<uint64_t> datas,
                                       uint64_t semente);
