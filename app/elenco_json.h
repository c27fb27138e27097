/*
 * Describes records to the JSON code by specializing Registro for each: a name, and a tuple that
 * pairs a JSON key with a pointer to the member holding its value. The tables hold no data of
 * their own; the member pointers are applied to whichever record is being converted. A
 * specialization has to be visible before the code that converts its type is instantiated, so a
 * source that answers with one of these records needs this header. The keys are separate text from
 * the C++ names: renaming a member leaves the page's key alone, while editing a key changes the
 * answer.
 */
#pragma once
// Field tables of the squad, card, academy, trophy and club-page answers, written to the
// page in this field order.
#include "app/resumos.h"
#include "career/club/trofeus.h"
#include "career/competitions/vistas_json.h"
#include "career/core/json.h"
#include "career/save/registro.h"
#include "career/season/base_view.h"
#include "career/season/escalacao_view_json.h"
#include "career/season/ficha.h"
#include "career/season/perfil_clube.h"

namespace json {

template <>
struct Registro<GrupoDeAtributos> {
    using R = GrupoDeAtributos;
    // This constant is the record's own name, not the value behind the "nome" key below. Inside
    // the struct a bare nome means the constant, which is why the entry has to say &R::nome.
    static constexpr std::string_view nome = "GrupoDeAtributos";
    // inline allows the tuple to be defined inside the class in a header that several sources
    // include; they all share one object.
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &R::nome),
        obrigatorio("atributos", &R::atributos),
    };
};

// Apart from temporadas, these keys also stand in the player card's table, so the two records
// can't be flattened into one object without duplicate keys.
template <>
struct Registro<CarreiraDoJogador> {
    using R = CarreiraDoJogador;
    static constexpr std::string_view nome = "CarreiraDoJogador";
    static inline const auto campos = std::tuple{
        obrigatorio("temporadas", &R::temporadas),
        obrigatorio("jogos", &R::jogos),
        obrigatorio("gols", &R::gols),
        obrigatorio("assistencias", &R::assistencias),
        obrigatorio("melhor_partida", &R::melhor_partida),
        obrigatorio("nota", &R::nota),
    };
};

// A new member of FichaJogador is not picked up by itself: it needs its own entry here, placed
// where the page should receive it.
template <>
struct Registro<FichaJogador> {
    using R = FichaJogador;
    static constexpr std::string_view nome = "FichaJogador";
    // Only this pairing ties a key to its member. An entry with "salario_pedido" beside
    // &R::salario would still compile and send the wrong figure.
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("clube", &R::clube),
        obrigatorio("seu", &R::seu),
        obrigatorio("idade", &R::idade),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("titular", &R::titular),
        obrigatorio("habilidade", &R::habilidade),
        obrigatorio("habilidade_por_posicao", &R::habilidade_por_posicao),
        obrigatorio("moral", &R::moral),
        obrigatorio("condicao", &R::condicao),
        obrigatorio("disponivel", &R::disponivel),
        obrigatorio("motivo", &R::motivo),
        obrigatorio("jogos", &R::jogos),
        obrigatorio("gols", &R::gols),
        obrigatorio("assistencias", &R::assistencias),
        obrigatorio("nota", &R::nota),
        obrigatorio("melhor_partida", &R::melhor_partida),
        obrigatorio("selecoes", &R::selecoes),
        obrigatorio("nacionalidade", &R::nacionalidade),
        obrigatorio("convocacoes", &R::convocacoes),
        obrigatorio("grupos", &R::grupos),
        obrigatorio("valor", &R::valor),
        obrigatorio("salario", &R::salario),
        obrigatorio("contrato_ate", &R::contrato_ate),
        obrigatorio("emprestado_de", &R::emprestado_de),
        obrigatorio("pedido", &R::pedido),
        obrigatorio("preco", &R::preco),
        obrigatorio("salario_pedido", &R::salario_pedido),
        obrigatorio("recusa", &R::recusa),
        obrigatorio("historico", &R::historico),
        obrigatorio("carreira", &R::carreira),
        obrigatorio("pode_aposentar", &R::pode_aposentar),
    };
};

// Shares keys such as id, seu, clube, preco and recusa with the player card but keeps a table of
// its own, so a change to a shared key in one does not reach the other.
template <>
struct Registro<GarotoDaBase> {
    using R = GarotoDaBase;
    static constexpr std::string_view nome = "GarotoDaBase";
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("idade", &R::idade),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("habilidade", &R::habilidade),
        obrigatorio("estimativa", &R::estimativa),
        obrigatorio("parecer", &R::parecer),
        obrigatorio("ritmo_base", &R::ritmo_base),
        obrigatorio("ritmo_promovido", &R::ritmo_promovido),
        obrigatorio("salario", &R::salario),
        obrigatorio("temporadas_restantes", &R::temporadas_restantes),
        obrigatorio("cabe_no_elenco", &R::cabe_no_elenco),
        obrigatorio("seu", &R::seu),
        obrigatorio("clube", &R::clube),
        obrigatorio("preco", &R::preco),
        obrigatorio("recusa", &R::recusa),
    };
};

// The key suas exists at two levels, here and beside total in TrofeusView, so a reader has to take
// it from the right object.
template <>
struct Registro<Trofeu> {
    using R = Trofeu;
    static constexpr std::string_view nome = "Trofeu";
    static inline const auto campos = std::tuple{
        obrigatorio("competicao", &R::competicao),
        obrigatorio("vezes", &R::vezes),
        obrigatorio("anos", &R::anos),
        obrigatorio("suas", &R::suas),
    };
};

// total and suas are members like the rest, not sums made while writing. Whoever fills the view
// must keep them in agreement with the trofeus list.
template <>
struct Registro<TrofeusView> {
    using R = TrofeusView;
    static constexpr std::string_view nome = "TrofeusView";
    static inline const auto campos = std::tuple{
        obrigatorio("clube", &R::clube),
        obrigatorio("antes", &R::antes),
        obrigatorio("trofeus", &R::trofeus),
        obrigatorio("total", &R::total),
        obrigatorio("suas", &R::suas),
    };
};

// A game is told from one club's side, with an opponent and a home flag instead of a home and an
// away team.
template <>
struct Registro<JogoDoClube> {
    using R = JogoDoClube;
    static constexpr std::string_view nome = "JogoDoClube";
    static inline const auto campos = std::tuple{
        obrigatorio("rodada", &R::rodada),
        obrigatorio("adversario", &R::adversario),
        obrigatorio("sigla", &R::sigla),
        obrigatorio("em_casa", &R::em_casa),
        obrigatorio("placar", &R::placar),
        obrigatorio("contra_voce", &R::contra_voce),
    };
};

// ultimos and proximos stay under separate keys, so the page need not look at a game's placar to
// tell which list it belongs to.
template <>
struct Registro<PerfilClubeView> {
    using R = PerfilClubeView;
    static constexpr std::string_view nome = "PerfilClubeView";
    static inline const auto campos = std::tuple{
        obrigatorio("clube", &R::clube),
        obrigatorio("tabela", &R::tabela),
        obrigatorio("folha", &R::folha),
        obrigatorio("seu", &R::seu),
        obrigatorio("ultimos", &R::ultimos),
        obrigatorio("proximos", &R::proximos),
    };
};

}  // namespace json
