/*
 * Gives each record of the day summary its JSON keys, from single events and player ratings up to
 * RodadaView, the summary itself. Every record has its own Registro specialisation, with a name
 * and a tuple that binds keys to members. The tables share no entries, even where two records use
 * the same keys, so a key changed in one leaves the others as they were.
 */
#pragma once
// Field tables of the day summary's records, written to the page as compact JSON in
// this field order.
#include "career/competitions/vistas_json.h"
#include "career/core/json.h"
#include "career/dia/rodada_view.h"

namespace json {

// These eleven keys appear again, in the same order, at the end of the VagaDaSelecaoDaRodada
// table.
template <>
struct Registro<NotaDaPartida> {
    static constexpr std::string_view nome = "NotaDaPartida";
    // The tuple is an inline variable, so several sources can include this header and still share
    // one definition.
    static inline const auto campos = std::tuple{
        obrigatorio("id", &NotaDaPartida::id),
        obrigatorio("nome", &NotaDaPartida::nome),
        obrigatorio("sigla", &NotaDaPartida::sigla),
        obrigatorio("posicao", &NotaDaPartida::posicao),
        obrigatorio("casa", &NotaDaPartida::casa),
        obrigatorio("nota", &NotaDaPartida::nota),
        obrigatorio("gols", &NotaDaPartida::gols),
        obrigatorio("assistencias", &NotaDaPartida::assistencias),
        obrigatorio("amarelos", &NotaDaPartida::amarelos),
        obrigatorio("vermelho", &NotaDaPartida::vermelho),
        obrigatorio("seu", &NotaDaPartida::seu),
    };
};

// Four keys of its own, vaga, x, y and papel, come before the eleven it has in common with
// NotaDaPartida. The common part is written out again, so a new rating field meant for both needs
// an entry in both tables.
template <>
struct Registro<VagaDaSelecaoDaRodada> {
    static constexpr std::string_view nome = "VagaDaSelecaoDaRodada";
    static inline const auto campos = std::tuple{
        obrigatorio("vaga", &VagaDaSelecaoDaRodada::vaga),
        obrigatorio("x", &VagaDaSelecaoDaRodada::x),
        obrigatorio("y", &VagaDaSelecaoDaRodada::y),
        obrigatorio("papel", &VagaDaSelecaoDaRodada::papel),
        obrigatorio("id", &VagaDaSelecaoDaRodada::id),
        obrigatorio("nome", &VagaDaSelecaoDaRodada::nome),
        obrigatorio("sigla", &VagaDaSelecaoDaRodada::sigla),
        obrigatorio("posicao", &VagaDaSelecaoDaRodada::posicao),
        obrigatorio("casa", &VagaDaSelecaoDaRodada::casa),
        obrigatorio("nota", &VagaDaSelecaoDaRodada::nota),
        obrigatorio("gols", &VagaDaSelecaoDaRodada::gols),
        obrigatorio("assistencias", &VagaDaSelecaoDaRodada::assistencias),
        obrigatorio("amarelos", &VagaDaSelecaoDaRodada::amarelos),
        obrigatorio("vermelho", &VagaDaSelecaoDaRodada::vermelho),
        obrigatorio("seu", &VagaDaSelecaoDaRodada::seu),
    };
};

// The smallest record here; casa is also a key of NotaDaPartida and VagaDaSelecaoDaRodada, but
// each table points to the member of its own struct.
template <>
struct Registro<Lance> {
    static constexpr std::string_view nome = "Lance";
    static inline const auto campos = std::tuple{
        obrigatorio("minuto", &Lance::minuto),
        obrigatorio("casa", &Lance::casa),
        obrigatorio("tipo", &Lance::tipo),
        obrigatorio("jogador", &Lance::jogador),
    };
};

// The suffixes _m and _v of the sigla keys go with mandante and visitante, in that order.
// JogoAoVivo uses the same pair, so both kinds of match name their sides alike.
template <>
struct Registro<JogoContinental> {
    static constexpr std::string_view nome = "JogoContinental";
    static inline const auto campos = std::tuple{
        obrigatorio("torneio", &JogoContinental::torneio),
        obrigatorio("fase", &JogoContinental::fase),
        obrigatorio("mandante", &JogoContinental::mandante),
        obrigatorio("visitante", &JogoContinental::visitante),
        obrigatorio("sigla_m", &JogoContinental::sigla_m),
        obrigatorio("sigla_v", &JogoContinental::sigla_v),
        obrigatorio("placar", &JogoContinental::placar),
        obrigatorio("penaltis", &JogoContinental::penaltis),
        obrigatorio("vencedor", &JogoContinental::vencedor),
        obrigatorio("seu_jogo", &JogoContinental::seu_jogo),
    };
};

// This record has no sigla keys, unlike the two other match records. Its posse, chutes and no_gol
// also occur in EstatisticaDoMinuto, where posse comes first instead of third.
template <>
struct Registro<ResumoDoSeuJogo> {
    static constexpr std::string_view nome = "ResumoDoSeuJogo";
    static inline const auto campos = std::tuple{
        obrigatorio("mandante", &ResumoDoSeuJogo::mandante),
        obrigatorio("visitante", &ResumoDoSeuJogo::visitante),
        obrigatorio("placar", &ResumoDoSeuJogo::placar),
        obrigatorio("seed", &ResumoDoSeuJogo::seed),
        obrigatorio("chutes", &ResumoDoSeuJogo::chutes),
        obrigatorio("no_gol", &ResumoDoSeuJogo::no_gol),
        obrigatorio("posse", &ResumoDoSeuJogo::posse),
        obrigatorio("faltas", &ResumoDoSeuJogo::faltas),
        obrigatorio("artilheiros", &ResumoDoSeuJogo::artilheiros),
        obrigatorio("notas", &ResumoDoSeuJogo::notas),
        obrigatorio("craque", &ResumoDoSeuJogo::craque),
    };
};

// Shares eight keys with JogoContinental, among them placar, penaltis and seu_jogo, but in another
// order and without fase or vencedor. Code that reads by position cannot treat the two alike.
template <>
struct Registro<JogoAoVivo> {
    static constexpr std::string_view nome = "JogoAoVivo";
    static inline const auto campos = std::tuple{
        obrigatorio("divisao", &JogoAoVivo::divisao),
        obrigatorio("mandante", &JogoAoVivo::mandante),
        obrigatorio("visitante", &JogoAoVivo::visitante),
        obrigatorio("sigla_m", &JogoAoVivo::sigla_m),
        obrigatorio("sigla_v", &JogoAoVivo::sigla_v),
        obrigatorio("publico", &JogoAoVivo::publico),
        obrigatorio("placar", &JogoAoVivo::placar),
        obrigatorio("seu_jogo", &JogoAoVivo::seu_jogo),
        obrigatorio("lances", &JogoAoVivo::lances),
        obrigatorio("copa", &JogoAoVivo::copa),
        obrigatorio("torneio", &JogoAoVivo::torneio),
        obrigatorio("penaltis", &JogoAoVivo::penaltis),
        obrigatorio("craque", &JogoAoVivo::craque),
    };
};

// Its desarmes and erros_passe have no counterpart in ResumoDoSeuJogo, and faltas from there is
// absent here.
template <>
struct Registro<EstatisticaDoMinuto> {
    static constexpr std::string_view nome = "EstatisticaDoMinuto";
    static inline const auto campos = std::tuple{
        obrigatorio("posse", &EstatisticaDoMinuto::posse),
        obrigatorio("chutes", &EstatisticaDoMinuto::chutes),
        obrigatorio("no_gol", &EstatisticaDoMinuto::no_gol),
        obrigatorio("desarmes", &EstatisticaDoMinuto::desarmes),
        obrigatorio("erros_passe", &EstatisticaDoMinuto::erros_passe),
        obrigatorio("gols", &EstatisticaDoMinuto::gols),
    };
};

// The outermost record of the summary. Its copa and seu_jogo keys also exist inside JogoAoVivo, so
// what a key refers to depends on the object that encloses it.
template <>
struct Registro<RodadaView> {
    static constexpr std::string_view nome = "RodadaView";
    // Each entry names its member through RodadaView itself, so removing or renaming a member
    // there breaks the build at the matching line.
    static inline const auto campos = std::tuple{
        obrigatorio("rodada", &RodadaView::rodada),
        obrigatorio("meio_de_semana", &RodadaView::meio_de_semana),
        obrigatorio("fim_da_semana", &RodadaView::fim_da_semana),
        obrigatorio("jogos", &RodadaView::jogos),
        obrigatorio("copa", &RodadaView::copa),
        obrigatorio("continental", &RodadaView::continental),
        obrigatorio("seu_jogo", &RodadaView::seu_jogo),
        obrigatorio("temporada_encerrada", &RodadaView::temporada_encerrada),
        obrigatorio("mensagens", &RodadaView::mensagens),
        obrigatorio("ao_vivo", &RodadaView::ao_vivo),
        obrigatorio("por_minuto", &RodadaView::por_minuto),
        obrigatorio("tem_quadros", &RodadaView::tem_quadros),
        obrigatorio("selecao", &RodadaView::selecao),
    };
};

}  // namespace json
