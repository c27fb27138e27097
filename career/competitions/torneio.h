#pragma once
// A tournament: groups of four played as small leagues, then single-match knockout
// phases. The one model of the continental cups and of the World Cup.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/competicoes.h"
#include "career/competitions/copa.h"
#include "career/competitions/liga.h"
#include "career/core/origem.h"

// A group's row when group winners, runners-up or third-placed clubs are ranked across
// groups: no wins criterion.
struct LinhaDeGrupo {
    uint64_t clube = 0;
    uint32_t pontos = 0;
    int32_t saldo = 0;
    uint32_t gols_pro = 0;

    bool operator==(const LinhaDeGrupo&) const = default;
};

// The draw into groups of four from four pots, keeping clubs of one country apart where
// it can. Absent unless the group count is a power of two of at least 2 and there are
// four clubs per group.
std::optional<Torneio> sortear_torneio(const std::string& codigo, const std::string& nome, uint32_t temporada,
                                       const std::vector<uint64_t>& clubes, const std::vector<std::string>& paises,
                                       uint64_t grupos, bool ida_e_volta, std::vector<uint64_t> datas,
                                       uint64_t semente);
