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

// Seeds and pairs the first knockout phase; only once, and only with exactly de_fora
// outside clubs.
void fechar_fase_de_grupos(Torneio& torneio, const std::vector<uint64_t>& de_fora_clubes);
// Pairs the winners of phase f, in tie order, into phase f + 1.
void avancar_eliminatoria(Torneio& torneio, uint64_t f);
// The groups' third-placed clubs, best first.
std::vector<uint64_t> terceiros_colocados(const Torneio& torneio);
// Empty knockout phases sized for d outside clubs plus two per group.
uint64_t recriar_eliminatorias(Torneio& torneio, uint64_t d);
bool tem_clube(const Torneio& torneio, uint64_t clube);
// The fixtures of knockout phase x, or of group matchday x.
std::vector<ConfrontoDaEtapa> confrontos_da_etapa(const Torneio& torneio, bool eliminatoria, uint64_t x);
std::vector<ConfrontoDaEtapa> jogos_dos_grupos_na_data(const Torneio& torneio, uint64_t x);
