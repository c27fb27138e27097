/*
 * Binds the player card, its attribute groups and its career totals to their JSON keys. The two
 * parts come before FichaJogador, which holds them in grupos and carreira, so their
 * specialisations are declared by the time the card's fields are used. A member added to one of
 * the structs without an entry here still compiles, but is absent from its table.
 */
#pragma once
// Field tables of the player card and its parts, written to the page in this field order.
#include "career/competitions/vistas_json.h"
#include "career/core/json.h"
#include "career/save/registro.h"
#include "career/telas/escalacao_view_json.h"
#include "career/telas/ficha.h"

namespace json {

// atributos is a vector of label and value pairs, not a map, so the order set in grupos_de is kept
// in the record.
template <>
struct Registro<GrupoDeAtributos> {
    using R = GrupoDeAtributos;
    static constexpr std::string_view nome = "GrupoDeAtributos";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &R::nome),
        obrigatorio("atributos", &R::atributos),
    };
};

// Uses the same keys jogos, gols, assistencias, melhor_partida and nota as the card itself. There
// they cover the season in progress; here, under carreira, they cover the closed seasons too.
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

// Follows the declaration order of the struct. emprestado_de, pedido, preco, salario_pedido and
// recusa are std::optional members, yet they are listed with obrigatorio like the rest.
template <>
struct Registro<FichaJogador> {
    using R = FichaJogador;
    static constexpr std::string_view nome = "FichaJogador";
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

}  // namespace json
