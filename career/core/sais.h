#pragma once
// Every salt the game mixes into a seed (semente_de(base, chave, sal)), in one place, so
// that a new stream can see which values are taken. The values are part of every saved
// career's future and of the pinned season signatures: never change one.
//
// A few values are shared. 0xa711 and 0xbee5 on purpose: a World Cup day draws its
// players and its shoot-outs as a club match day does, from other bases and keys. 0x7ec0
// and 0xC07A have been shared since they were written, by streams with other bases or
// keys; they stay so that no result moves. SAIS_QUE_SE_REPETEM lists them all, and the
// check at the end refuses any other repeat.
#include <array>
#include <cstdint>
#include <string_view>

#include "career/core/gerador.h"

// ---------------------------------------------------------------- the world

// The computer clubs' coaches' names, keyed by the number of clubs. Shares 0x7ec0.
inline constexpr uint64_t SAL_DOS_TECNICOS = 0x7ec0;
// A player's nationality, keyed by his id (new youngsters and older saves alike).
inline constexpr uint64_t SAL_DA_NACIONALIDADE = 0x4e415341;

// ---------------------------------------------------------------- the clubs

// The scout's estimate of a youngster in the coach's own academy, keyed by his id.
inline constexpr uint64_t SAL_PROPRIA = 0xB45E;
// The same estimate of another club's youngster.
inline constexpr uint64_t SAL_ALHEIA = 0x4444;
// The wording of a player's conversation with the coach, keyed by the moment.
inline constexpr uint64_t SAL_DA_VARIANTE = 0x5a17;
// The computer clubs' works at the close of the season.
inline constexpr uint64_t SAL_DAS_OBRAS = 0xb7a;
// The youngster who takes a retired player's place, keyed by the retired player's id.
inline constexpr uint64_t SAL_DO_SUBSTITUTO = 0xA705EA;

// ---------------------------------------------------------------- the competitions

// The league fixtures of a season and division (other countries mix in their name).
inline constexpr uint64_t SAL_DAS_LIGAS = 0xCA1E;
// The state championships' fixtures, keyed by state and season.
inline constexpr uint64_t SAL_DOS_ESTADUAIS = 0xE57A;
// The continental tournaments' draws of a season.
inline constexpr uint64_t SAL_DOS_CONTINENTAIS = 0xC047;
// A national cup's draws, keyed by the cup's round. Shares 0xC07A with SAL_DE_COPA.
inline constexpr uint64_t SAL_DO_SORTEIO_DA_COPA = 0xC07A;
// A knockout tie's shoot-out in a national cup, in the play-off and in a continental
// tournament, from the match's own seed. SAL_PENALTIS_COPA shares 0xbee5 on purpose.
inline constexpr uint64_t SAL_PENALTIS_COPA = 0xBEE5;
inline constexpr uint64_t SAL_PENALTIS_ACESSO = 0xACE5;
inline constexpr uint64_t SAL_PENALTIS_TORNEIO = 0xC0E5;

// ---------------------------------------------------------------- the match days

// The engine's seed of a cup or continental tie (league-like fixtures mix in 0).
// Shares 0xC07A with SAL_DO_SORTEIO_DA_COPA.
inline constexpr uint64_t SAL_DE_COPA = 0xC07A;
// A played match's scorers, bookings, ratings and injuries. Shares 0xa711 on purpose.
inline constexpr uint64_t SAL_DA_PARTIDA = 0xa711;

// ---------------------------------------------------------------- the World Cup

// The World Cup's draw, keyed by the season.
inline constexpr uint64_t SAL_DO_SORTEIO_DO_MUNDIAL = 0x4d57;
// A World Cup day's seed, and each of its matches' seeds from it.
inline constexpr uint64_t SAL_DO_DIA_DO_MUNDIAL = 0x4d55;
// A World Cup match's scorers, bookings and ratings: SAL_DA_PARTIDA's value on purpose.
inline constexpr uint64_t SAL_DOS_JOGADORES_DO_MUNDIAL = 0xa711;
// A World Cup shoot-out, keyed by the stage's date: SAL_PENALTIS_COPA's value on purpose.
inline constexpr uint64_t SAL_PENALTIS_DO_MUNDIAL = 0xbee5;

// ---------------------------------------------------------------- the coach's career

// The invitation to coach the national side, keyed by the season.
inline constexpr uint64_t SAL_DO_CONVITE = 0x5e1e;
// The coach who replaces the dismissed one, keyed by the moment.
inline constexpr uint64_t SAL_DA_DEMISSAO = 0xd15;
// The coach who replaces the one who leaves for another job, keyed by the moment.
// Shares 0x7ec0.
inline constexpr uint64_t SAL_DA_SAIDA = 0x7ec0;
// A job offer from another club, keyed by the moment and the offer's mark. Shares 0x7ec0.
inline constexpr uint64_t SAL_DA_PROPOSTA_DE_EMPREGO = 0x7ec0;

// ---------------------------------------------------------------- the season's close

// The one stream of the squads' turnover, club after club, keyed by the closed season.
inline constexpr uint64_t SAL_DA_VIRADA = 0xe0e0;
// The youngster made a goalkeeper for a club that has none, keyed by his id: a stream
// of his own, so that the pass's stream draws the same for every other club.
inline constexpr uint64_t SAL_DO_GOLEIRO_DA_VIRADA = 0x601e;

// ---------------------------------------------------------------- the market

// The computer clubs' dealings in a transfer window, keyed by season and window.
inline constexpr uint64_t SAL_DA_JANELA = 0x3ea1;
// How hard a player of the coach's squad bargains over a contract, keyed by his id.
inline constexpr uint64_t SAL_DA_MESA = 0xc01d;

// ---------------------------------------------------------------- older saves

// The academies given to saves from before them, keyed by the season.
inline constexpr uint64_t SAL_DAS_BASES_ANTIGAS = 0xba5e;
// The names that replace unreadable link markup of older data packages.
inline constexpr uint64_t SAL_DOS_NOMES_ANTIGOS = 0x4e0e;

// ---------------------------------------------------------------- tools

// The engine statistics tool's seeded matches.
inline constexpr uint64_t SAL_DAS_ESTATISTICAS_DO_MOTOR = fnv1a("estatisticas_motor");

// ---------------------------------------------------------------- the check

struct SalNomeado {
    std::string_view nome;
    uint64_t valor;
};

inline constexpr std::array TODOS_OS_SAIS = {
    SalNomeado{"SAL_DOS_TECNICOS", SAL_DOS_TECNICOS},
    SalNomeado{"SAL_DA_NACIONALIDADE", SAL_DA_NACIONALIDADE},
    SalNomeado{"SAL_PROPRIA", SAL_PROPRIA},
    SalNomeado{"SAL_ALHEIA", SAL_ALHEIA},
    SalNomeado{"SAL_DA_VARIANTE", SAL_DA_VARIANTE},
    SalNomeado{"SAL_DAS_OBRAS", SAL_DAS_OBRAS},
    SalNomeado{"SAL_DO_SUBSTITUTO", SAL_DO_SUBSTITUTO},
    SalNomeado{"SAL_DAS_LIGAS", SAL_DAS_LIGAS},
    SalNomeado{"SAL_DOS_ESTADUAIS", SAL_DOS_ESTADUAIS},
    SalNomeado{"SAL_DOS_CONTINENTAIS", SAL_DOS_CONTINENTAIS},
    SalNomeado{"SAL_DO_SORTEIO_DA_COPA", SAL_DO_SORTEIO_DA_COPA},
    SalNomeado{"SAL_PENALTIS_COPA", SAL_PENALTIS_COPA},
    SalNomeado{"SAL_PENALTIS_ACESSO", SAL_PENALTIS_ACESSO},
    SalNomeado{"SAL_PENALTIS_TORNEIO", SAL_PENALTIS_TORNEIO},
    SalNomeado{"SAL_DE_COPA", SAL_DE_COPA},
    SalNomeado{"SAL_DA_PARTIDA", SAL_DA_PARTIDA},
    SalNomeado{"SAL_DO_SORTEIO_DO_MUNDIAL", SAL_DO_SORTEIO_DO_MUNDIAL},
    SalNomeado{"SAL_DO_DIA_DO_MUNDIAL", SAL_DO_DIA_DO_MUNDIAL},
    SalNomeado{"SAL_DOS_JOGADORES_DO_MUNDIAL", SAL_DOS_JOGADORES_DO_MUNDIAL},
    SalNomeado{"SAL_PENALTIS_DO_MUNDIAL", SAL_PENALTIS_DO_MUNDIAL},
    SalNomeado{"SAL_DO_CONVITE", SAL_DO_CONVITE},
    SalNomeado{"SAL_DA_DEMISSAO", SAL_DA_DEMISSAO},
    SalNomeado{"SAL_DA_SAIDA", SAL_DA_SAIDA},
    SalNomeado{"SAL_DA_PROPOSTA_DE_EMPREGO", SAL_DA_PROPOSTA_DE_EMPREGO},
    SalNomeado{"SAL_DA_VIRADA", SAL_DA_VIRADA},
    SalNomeado{"SAL_DO_GOLEIRO_DA_VIRADA", SAL_DO_GOLEIRO_DA_VIRADA},
    SalNomeado{"SAL_DA_JANELA", SAL_DA_JANELA},
    SalNomeado{"SAL_DA_MESA", SAL_DA_MESA},
    SalNomeado{"SAL_DAS_BASES_ANTIGAS", SAL_DAS_BASES_ANTIGAS},
    SalNomeado{"SAL_DOS_NOMES_ANTIGOS", SAL_DOS_NOMES_ANTIGOS},
    SalNomeado{"SAL_DAS_ESTATISTICAS_DO_MOTOR", SAL_DAS_ESTATISTICAS_DO_MOTOR},
};

// The pairs of names allowed one value; every other pair must differ.
struct SaisQueSeRepetem {
    std::string_view um;
    std::string_view outro;
};

inline constexpr std::array SAIS_QUE_SE_REPETEM = {
    SaisQueSeRepetem{"SAL_DA_PARTIDA", "SAL_DOS_JOGADORES_DO_MUNDIAL"},
    SaisQueSeRepetem{"SAL_PENALTIS_COPA", "SAL_PENALTIS_DO_MUNDIAL"},
    SaisQueSeRepetem{"SAL_DE_COPA", "SAL_DO_SORTEIO_DA_COPA"},
    SaisQueSeRepetem{"SAL_DOS_TECNICOS", "SAL_DA_SAIDA"},
    SaisQueSeRepetem{"SAL_DOS_TECNICOS", "SAL_DA_PROPOSTA_DE_EMPREGO"},
    SaisQueSeRepetem{"SAL_DA_SAIDA", "SAL_DA_PROPOSTA_DE_EMPREGO"},
};

// The first two names of a table that share a value without being a listed pair, or
// nothing (empty names) when every repeat is listed.
template <class Sais, class Pares>
constexpr SaisQueSeRepetem repeticao_nao_listada(const Sais& sais, const Pares& pares) {
    for (std::size_t i = 0; i < sais.size(); ++i)
        for (std::size_t j = i + 1; j < sais.size(); ++j) {
            if (sais[i].valor != sais[j].valor) continue;
            bool listado = false;
            for (const SaisQueSeRepetem& p : pares)
                listado = listado || (p.um == sais[i].nome && p.outro == sais[j].nome) ||
                          (p.um == sais[j].nome && p.outro == sais[i].nome);
            if (!listado) return {sais[i].nome, sais[j].nome};
        }
    return {};
}

static_assert(repeticao_nao_listada(TODOS_OS_SAIS, SAIS_QUE_SE_REPETEM).um.empty(),
              "dois sais com o mesmo valor fora de SAIS_QUE_SE_REPETEM: um deles semearia a sequência do outro");
