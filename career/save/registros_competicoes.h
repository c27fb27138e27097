/*
 * Pairs each competition record's JSON keys with pointers to its members, so one tuple serves
 * reading, writing and the walk in save.cpp that looks for non-finite floats. The records nest: a
 * tournament holds groups, a group holds a league table, and that holds matches, each handled
 * through its own specialization. On load, parsing comes first, then the finite check, then
 * validar_indices, and only then the upgrade steps, which may therefore use stored indices without
 * checking them again.
 */
#pragma once
// Field tables of the competition records (leagues, cups, tournaments, state
// championships), read and written by career/core/json.h.
#include "career/save/registro.h"

namespace json {

// Sides are list positions, not ids of their own: they index the career's clubs, or the national
// teams when the match belongs to the World Cup.
template <>
struct Registro<Partida> {
    using R = Partida;
    static constexpr std::string_view nome = "Partida";
    static inline const auto campos = std::tuple{
        obrigatorio("mandante", &R::mandante),
        obrigatorio("visitante", &R::visitante),
        opcional("placar", &R::placar),
    };
};

template <>
struct Registro<JogoCopa> {
    using R = JogoCopa;
    static constexpr std::string_view nome = "JogoCopa";
    static inline const auto campos = std::tuple{
        obrigatorio("mandante", &R::mandante),
        obrigatorio("visitante", &R::visitante),
        opcional("placar", &R::placar),
        opcional("penaltis", &R::penaltis),
    };
};

// validar_indices wants rodada below the season's total, counted from 0: with 42 rounds, 41 is the
// last one accepted.
template <>
struct Registro<FaseAcesso> {
    using R = FaseAcesso;
    static constexpr std::string_view nome = "FaseAcesso";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &R::nome),
        obrigatorio("rodada", &R::rodada),
        obrigatorio("jogos", &R::jogos),
    };
};

// Neighbouring divisions must agree: if one keeps caem = 4, the division below it must keep sobem
// = 4, or the load is refused.
template <>
struct Registro<MovimentosDaDivisao> {
    using R = MovimentosDaDivisao;
    static constexpr std::string_view nome = "MovimentosDaDivisao";
    static inline const auto campos = std::tuple{
        obrigatorio("sobem", &R::sobem),
        obrigatorio("caem", &R::caem),
    };
};

template <>
struct Registro<Liga> {
    using R = Liga;
    static constexpr std::string_view nome = "Liga";
    // Among the career's leagues, pais and divisao together form a unique key, and clubes must be
    // even in number without repeats.
    static inline const auto campos = std::tuple{
        padrao("pais", &R::pais, "BRA"),
        obrigatorio("divisao", &R::divisao),
        obrigatorio("clubes", &R::clubes),
        obrigatorio("rodadas", &R::rodadas),
        padrao("mata_mata", &R::mata_mata),
        padrao("classificados", &R::classificados),
        // Absent from older saves: the moves were not recorded, and nothing is checked.
        padrao("movimentos", &R::movimentos),
    };
};

template <>
struct Registro<copa::Fase> {
    using R = copa::Fase;
    static constexpr std::string_view nome = "Fase";
    // rodada must stay below 100 because a moment is season × 100 + round: round 100 of 2025 would
    // give 202600, the same as round 0 of 2026. A negative premio is refused.
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &R::nome),
        obrigatorio("rodada", &R::rodada),
        obrigatorio("premio", &R::premio),
        obrigatorio("jogos", &R::jogos),
    };
};

template <>
struct Registro<Copa> {
    using R = Copa;
    static constexpr std::string_view nome = "Copa";
    // For the old single cup, trazer_a_copa_unica replaces pais with the country of the coach's
    // club when it moves the cup into the list.
    static inline const auto campos = std::tuple{
        padrao("pais", &R::pais, "BRA"),
        obrigatorio("temporada", &R::temporada),
        obrigatorio("fases", &R::fases),
        obrigatorio("entram_na_segunda", &R::entram_na_segunda),
    };
};

template <>
struct Registro<Grupo> {
    using R = Grupo;
    static constexpr std::string_view nome = "Grupo";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &R::nome),
        obrigatorio("tabela", &R::tabela),
    };
};

// The tournament's knockout phase; errors name it "Fase" like the cup's, told apart
// by its two fields.
template <>
struct Registro<Fase> {
    using R = Fase;
    static constexpr std::string_view nome = "Fase";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &R::nome),
        obrigatorio("jogos", &R::jogos),
    };
};

template <>
struct Registro<Torneio> {
    using R = Torneio;
    static constexpr std::string_view nome = "Torneio";
    // datas needs one entry per group matchday and knockout phase: 6 matchdays and 4 phases need
    // at least 10.
    static inline const auto campos = std::tuple{
        obrigatorio("codigo", &R::codigo),
        obrigatorio("nome", &R::nome),
        obrigatorio("temporada", &R::temporada),
        obrigatorio("grupos", &R::grupos),
        obrigatorio("eliminatorias", &R::eliminatorias),
        obrigatorio("datas", &R::datas),
        obrigatorio("semente", &R::semente),
        padrao("de_fora", &R::de_fora),
    };
};

template <>
struct Registro<Estadual> {
    using R = Estadual;
    static constexpr std::string_view nome = "Estadual";
    static inline const auto campos = std::tuple{
        obrigatorio("uf", &R::uf),
        obrigatorio("pais", &R::pais),
        obrigatorio("nome", &R::nome),
        obrigatorio("temporada", &R::temporada),
        obrigatorio("tabela", &R::tabela),
    };
};

}  // namespace json
