/*
 * Specialises one template per record type, pairing each JSON key with a pointer to the member it
 * is read from. The tables hold no record data, only constants that describe where it lies.
 * Records nest, as the ranking view does with its club and coach rows, and the nested row types
 * have tables of their own here. A key is a plain string, so changing one alters what the page
 * receives without any compile error, whereas renaming a member stops the build until its pointer
 * is updated.
 */
#pragma once
// Field tables of the competition screens' records (tables, play-offs, state
// championships, cups, continental cups, rankings, statistics, the calendar), written
// to the page as compact JSON in this field order.
#include "career/competitions/calendario.h"
#include "career/competitions/campeonatos.h"
#include "career/competitions/continental.h"
#include "career/competitions/copa_vista.h"
#include "career/competitions/estadual.h"
#include "career/competitions/estatisticas.h"
#include "career/competitions/ranking.h"
#include "career/competitions/tabela.h"
#include "career/core/json.h"

namespace json {

// The date travels as four separate values, not as one formatted text, so whoever displays it has
// to put it together.
template <>
struct Registro<DataCalendario> {
    static constexpr std::string_view nome = "DataCalendario";
    // The tuple's type is deduced from its entries, so adding a field needs no other declaration.
    // Being inline, the table can sit in a header included by several sources.
    static inline const auto campos = std::tuple{
        obrigatorio("ano", &DataCalendario::ano),
        obrigatorio("mes", &DataCalendario::mes),
        obrigatorio("dia", &DataCalendario::dia),
        obrigatorio("semana", &DataCalendario::semana),
    };
};

// The first five keys are the same as in the knockout tie below. This record then has a date, but
// no penalties or winner.
template <>
struct Registro<JogoDaRodada> {
    static constexpr std::string_view nome = "JogoDaRodada";
    static inline const auto campos = std::tuple{
        obrigatorio("mandante", &JogoDaRodada::mandante),
        obrigatorio("visitante", &JogoDaRodada::visitante),
        obrigatorio("sigla_m", &JogoDaRodada::sigla_m),
        obrigatorio("sigla_v", &JogoDaRodada::sigla_v),
        obrigatorio("placar", &JogoDaRodada::placar),
        obrigatorio("seu_jogo", &JogoDaRodada::seu_jogo),
        obrigatorio("data", &JogoDaRodada::data),
    };
};

// Score, penalties and winner are optional members, so a reader must cope with their having no
// value before the tie is played. The winner is a sigla, to be compared with sigla_m and sigla_v,
// not with the club names.
template <>
struct Registro<JogoMataMata> {
    static constexpr std::string_view nome = "JogoMataMata";
    static inline const auto campos = std::tuple{
        obrigatorio("mandante", &JogoMataMata::mandante),
        obrigatorio("visitante", &JogoMataMata::visitante),
        obrigatorio("sigla_m", &JogoMataMata::sigla_m),
        obrigatorio("sigla_v", &JogoMataMata::sigla_v),
        obrigatorio("placar", &JogoMataMata::placar),
        obrigatorio("penaltis", &JogoMataMata::penaltis),
        obrigatorio("vencedor", &JogoMataMata::vencedor),
        obrigatorio("seu_jogo", &JogoMataMata::seu_jogo),
    };
};

// The goal difference is the one signed number in the row, so it can be negative while the goal
// counts cannot. Position already counts from 1.
template <>
struct Registro<LinhaTabela> {
    static constexpr std::string_view nome = "LinhaTabela";
    static inline const auto campos = std::tuple{
        obrigatorio("posicao", &LinhaTabela::posicao),
        obrigatorio("clube", &LinhaTabela::clube),
        obrigatorio("sigla", &LinhaTabela::sigla),
        obrigatorio("pontos", &LinhaTabela::pontos),
        obrigatorio("jogos", &LinhaTabela::jogos),
        obrigatorio("vitorias", &LinhaTabela::vitorias),
        obrigatorio("empates", &LinhaTabela::empates),
        obrigatorio("derrotas", &LinhaTabela::derrotas),
        obrigatorio("gols_pro", &LinhaTabela::gols_pro),
        obrigatorio("gols_contra", &LinhaTabela::gols_contra),
        obrigatorio("saldo", &LinhaTabela::saldo),
        obrigatorio("voce", &LinhaTabela::voce),
    };
};

// The round has already been raised by one in mata_mata_de, so a reader must not add one again.
template <>
struct Registro<FaseDoMataMata> {
    static constexpr std::string_view nome = "FaseDoMataMata";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &FaseDoMataMata::nome),
        obrigatorio("rodada", &FaseDoMataMata::rodada),
        obrigatorio("jogos", &FaseDoMataMata::jogos),
    };
};

// Rounds played and total rounds go out as two raw values; any progress figure has to be worked
// out by the reader.
template <>
struct Registro<EstadualView> {
    static constexpr std::string_view nome = "EstadualView";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &EstadualView::nome),
        obrigatorio("uf", &EstadualView::uf),
        obrigatorio("tabela", &EstadualView::tabela),
        obrigatorio("rodadas_jogadas", &EstadualView::rodadas_jogadas),
        obrigatorio("total_rodadas", &EstadualView::total_rodadas),
        obrigatorio("campeao", &EstadualView::campeao),
        obrigatorio("rodadas", &EstadualView::rodadas),
        obrigatorio("seu", &EstadualView::seu),
    };
};

// One flat table covers the different kinds: country, division and uf stand side by side, with
// tipo as the first key to tell the summaries apart.
template <>
struct Registro<CampeonatoResumo> {
    static constexpr std::string_view nome = "CampeonatoResumo";
    static inline const auto campos = std::tuple{
        obrigatorio("tipo", &CampeonatoResumo::tipo),
        obrigatorio("pais", &CampeonatoResumo::pais),
        obrigatorio("pais_nome", &CampeonatoResumo::pais_nome),
        obrigatorio("divisao", &CampeonatoResumo::divisao),
        obrigatorio("uf", &CampeonatoResumo::uf),
        obrigatorio("nome", &CampeonatoResumo::nome),
        obrigatorio("seu", &CampeonatoResumo::seu),
    };
};

// Shares nome, rodada and jogos with FaseDoMataMata but still needs its own table, because a
// member pointer belongs to one class.
template <>
struct Registro<FaseDaCopa> {
    static constexpr std::string_view nome = "FaseDaCopa";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &FaseDaCopa::nome),
        obrigatorio("rodada", &FaseDaCopa::rodada),
        obrigatorio("quando", &FaseDaCopa::quando),
        obrigatorio("premio", &FaseDaCopa::premio),
        obrigatorio("definida", &FaseDaCopa::definida),
        obrigatorio("jogos", &FaseDaCopa::jogos),
    };
};

// The single values come first and the phases close the object.
template <>
struct Registro<CopaView> {
    static constexpr std::string_view nome = "CopaView";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &CopaView::nome),
        obrigatorio("pais", &CopaView::pais),
        obrigatorio("minha", &CopaView::minha),
        obrigatorio("temporada", &CopaView::temporada),
        obrigatorio("campeao", &CopaView::campeao),
        obrigatorio("seu_status", &CopaView::seu_status),
        obrigatorio("fases", &CopaView::fases),
    };
};

// All four keys also occur in EstadualView, but not at the same places: tabela is second here and
// third there. Read them by key, not by position.
template <>
struct Registro<GrupoDaCopa> {
    static constexpr std::string_view nome = "GrupoDaCopa";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &GrupoDaCopa::nome),
        obrigatorio("tabela", &GrupoDaCopa::tabela),
        obrigatorio("rodadas", &GrupoDaCopa::rodadas),
        obrigatorio("seu", &GrupoDaCopa::seu),
    };
};

// Both stages travel in one record, with groups and phases as separate lists. The group dates
// stand beside the groups, not inside each one.
template <>
struct Registro<ContinentalView> {
    static constexpr std::string_view nome = "ContinentalView";
    static inline const auto campos = std::tuple{
        obrigatorio("codigo", &ContinentalView::codigo),
        obrigatorio("nome", &ContinentalView::nome),
        obrigatorio("temporada", &ContinentalView::temporada),
        obrigatorio("seu", &ContinentalView::seu),
        obrigatorio("seu_status", &ContinentalView::seu_status),
        obrigatorio("campeao", &ContinentalView::campeao),
        obrigatorio("grupos", &ContinentalView::grupos),
        obrigatorio("fases", &ContinentalView::fases),
        obrigatorio("datas_dos_grupos", &ContinentalView::datas_dos_grupos),
        obrigatorio("premio_titulo", &ContinentalView::premio_titulo),
        obrigatorio("premio_por_jogo_de_grupo", &ContinentalView::premio_por_jogo_de_grupo),
        obrigatorio("de_fora", &ContinentalView::de_fora),
        obrigatorio("vem_de", &ContinentalView::vem_de),
        obrigatorio("desce_para", &ContinentalView::desce_para),
    };
};

// Show posicao, not the row's place in the list. The user's own row may be added after the first
// ones: with 50 rows asked for and the user ranked 73rd, row 51 carries position 73.
template <>
struct Registro<ClubeNoRanking> {
    static constexpr std::string_view nome = "ClubeNoRanking";
    static inline const auto campos = std::tuple{
        obrigatorio("posicao", &ClubeNoRanking::posicao),
        obrigatorio("clube", &ClubeNoRanking::clube),
        obrigatorio("sigla", &ClubeNoRanking::sigla),
        obrigatorio("pais", &ClubeNoRanking::pais),
        obrigatorio("pais_nome", &ClubeNoRanking::pais_nome),
        obrigatorio("divisao", &ClubeNoRanking::divisao),
        obrigatorio("pontos", &ClubeNoRanking::pontos),
        obrigatorio("pontos_ano", &ClubeNoRanking::pontos_ano),
        obrigatorio("voce", &ClubeNoRanking::voce),
    };
};

// The last row can jump in position here too. Unlike the club row, this one has a nome beside
// clube and leaves out country and division.
template <>
struct Registro<TecnicoNoRanking> {
    static constexpr std::string_view nome = "TecnicoNoRanking";
    static inline const auto campos = std::tuple{
        obrigatorio("posicao", &TecnicoNoRanking::posicao),
        obrigatorio("nome", &TecnicoNoRanking::nome),
        obrigatorio("clube", &TecnicoNoRanking::clube),
        obrigatorio("sigla", &TecnicoNoRanking::sigla),
        obrigatorio("pontos", &TecnicoNoRanking::pontos),
        obrigatorio("pontos_ano", &TecnicoNoRanking::pontos_ano),
        obrigatorio("voce", &TecnicoNoRanking::voce),
    };
};

// A view left at its defaults still carries numbers: 5 for temporadas and 0 for fechadas, with
// both lists empty.
template <>
struct Registro<RankingsView> {
    static constexpr std::string_view nome = "RankingsView";
    static inline const auto campos = std::tuple{
        obrigatorio("clubes", &RankingsView::clubes),
        obrigatorio("tecnicos", &RankingsView::tecnicos),
        obrigatorio("temporadas", &RankingsView::temporadas),
        obrigatorio("fechadas", &RankingsView::fechadas),
    };
};

// The season's best eleven is built from this same record and copies its id, so a player can be
// matched between the lists and the eleven.
template <>
struct Registro<LinhaArtilharia> {
    static constexpr std::string_view nome = "LinhaArtilharia";
    static inline const auto campos = std::tuple{
        obrigatorio("id", &LinhaArtilharia::id),
        obrigatorio("nome", &LinhaArtilharia::nome),
        obrigatorio("clube", &LinhaArtilharia::clube),
        obrigatorio("sigla", &LinhaArtilharia::sigla),
        obrigatorio("posicao", &LinhaArtilharia::posicao),
        obrigatorio("jogos", &LinhaArtilharia::jogos),
        obrigatorio("gols", &LinhaArtilharia::gols),
        obrigatorio("assistencias", &LinhaArtilharia::assistencias),
        obrigatorio("nota", &LinhaArtilharia::nota),
        obrigatorio("melhor_partida", &LinhaArtilharia::melhor_partida),
        obrigatorio("selecoes", &LinhaArtilharia::selecoes),
        obrigatorio("seu", &LinhaArtilharia::seu),
    };
};

// Slots nobody could fill are absent, so vaga can skip numbers and must be used instead of the
// list index. The x and y values come from the formation's anchor for that slot. Both papel and
// posicao are filled from the player's position, so they hold the same text.
template <>
struct Registro<VagaDaSelecaoDaTemporada> {
    static constexpr std::string_view nome = "VagaDaSelecaoDaTemporada";
    static inline const auto campos = std::tuple{
        obrigatorio("vaga", &VagaDaSelecaoDaTemporada::vaga),
        obrigatorio("x", &VagaDaSelecaoDaTemporada::x),
        obrigatorio("y", &VagaDaSelecaoDaTemporada::y),
        obrigatorio("papel", &VagaDaSelecaoDaTemporada::papel),
        obrigatorio("id", &VagaDaSelecaoDaTemporada::id),
        obrigatorio("nome", &VagaDaSelecaoDaTemporada::nome),
        obrigatorio("clube", &VagaDaSelecaoDaTemporada::clube),
        obrigatorio("sigla", &VagaDaSelecaoDaTemporada::sigla),
        obrigatorio("posicao", &VagaDaSelecaoDaTemporada::posicao),
        obrigatorio("jogos", &VagaDaSelecaoDaTemporada::jogos),
        obrigatorio("gols", &VagaDaSelecaoDaTemporada::gols),
        obrigatorio("assistencias", &VagaDaSelecaoDaTemporada::assistencias),
        obrigatorio("nota", &VagaDaSelecaoDaTemporada::nota),
        obrigatorio("melhor_partida", &VagaDaSelecaoDaTemporada::melhor_partida),
        obrigatorio("selecoes", &VagaDaSelecaoDaTemporada::selecoes),
        obrigatorio("seu", &VagaDaSelecaoDaTemporada::seu),
    };
};

// The two minimums are separate values and should not be swapped. The one named minimo_selecao
// matches the argument of selecao_da_temporada, where it is a preference and not a cut: a player
// below it can still fill a slot left over.
template <>
struct Registro<EstatisticasView> {
    static constexpr std::string_view nome = "EstatisticasView";
    static inline const auto campos = std::tuple{
        obrigatorio("divisao", &EstatisticasView::divisao),
        obrigatorio("artilheiros", &EstatisticasView::artilheiros),
        obrigatorio("assistentes", &EstatisticasView::assistentes),
        obrigatorio("notas", &EstatisticasView::notas),
        obrigatorio("craques", &EstatisticasView::craques),
        obrigatorio("selecao", &EstatisticasView::selecao),
        obrigatorio("minimo_jogos", &EstatisticasView::minimo_jogos),
        obrigatorio("minimo_selecao", &EstatisticasView::minimo_selecao),
        obrigatorio("rodadas_jogadas", &EstatisticasView::rodadas_jogadas),
    };
};

// JogoDaRodada has a data key as well. The two are independent members, and nothing in these
// tables keeps them equal.
template <>
struct Registro<RodadaDoCalendario> {
    static constexpr std::string_view nome = "RodadaDoCalendario";
    static inline const auto campos = std::tuple{
        obrigatorio("numero", &RodadaDoCalendario::numero),
        obrigatorio("data", &RodadaDoCalendario::data),
        obrigatorio("jogos", &RodadaDoCalendario::jogos),
    };
};

}  // namespace json
