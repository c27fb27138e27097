/*
 * Pairs JSON keys with pointers to struct members, one Registro specialization per type. The
 * club's keys come from one function template used twice: as the whole table of OpcaoDeClube and
 * as the front part of PropostaDeClube's. The dismissal table reaches a nested summary and a list
 * of club cards, whose tables are here too. A specialization has to be visible before its type's
 * Registro is first used, so code that needs one includes this header.
 */
#pragma once
// Field tables of the dashboard's board card, offer card and dismissal card.
#include "career/core/json.h"
#include "career/tecnico/demissao.h"
#include "career/tecnico/meta_da_diretoria.h"
#include "career/tecnico/propostas_de_emprego.h"

namespace json {

template <>
struct Registro<Diretoria> {
    using R = Diretoria;
    static constexpr std::string_view nome = "Diretoria";
    static inline const auto campos = std::tuple{
        obrigatorio("meta", &R::meta),
        obrigatorio("tipo", &R::tipo),
        obrigatorio("alvo", &R::alvo),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("atrasado", &R::atrasado),
        obrigatorio("julgando", &R::julgando),
        obrigatorio("clima", &R::clima),
        obrigatorio("leitura", &R::leitura),
    };
};

// A key of the club card, for the card itself or for a record built on it.
template <class R, class M>
constexpr Campo<R, M> do_cartao(std::string_view chave, M OpcaoDeClube::*membro) {
    // R and M are given explicitly because a pointer to an inherited member has the base's type:
    // &PropostaDeClube::nome is a std::string OpcaoDeClube::*. It converts implicitly to a member
    // pointer of the derived R, so the field belongs to R's table.
    return obrigatorio<R, M>(chave, membro);
}

template <class R>
auto campos_do_cartao() {
    using O = OpcaoDeClube;
    // A key added here shows up in both the plain club card and the offer card.
    return std::tuple{
        do_cartao<R>("clube", &O::clube),
        do_cartao<R>("nome", &O::nome),
        do_cartao<R>("sigla", &O::sigla),
        do_cartao<R>("divisao", &O::divisao),
        do_cartao<R>("nome_divisao", &O::nome_divisao),
        do_cartao<R>("reputacao", &O::reputacao),
        do_cartao<R>("forca", &O::forca),
        do_cartao<R>("caixa", &O::caixa),
        do_cartao<R>("posicao", &O::posicao),
        do_cartao<R>("titulos", &O::titulos),
        do_cartao<R>("objetivo", &O::objetivo),
    };
}

template <>
struct Registro<OpcaoDeClube> {
    static constexpr std::string_view nome = "OpcaoDeClube";
    static inline const auto campos = campos_do_cartao<OpcaoDeClube>();
};

template <>
struct Registro<PropostaDeClube> {
    using R = PropostaDeClube;
    static constexpr std::string_view nome = "PropostaDeClube";
    // Calling the function again, instead of reading the table of OpcaoDeClube, gives fields typed
    // on PropostaDeClube and avoids depending on another static's initialization order. The eleven
    // card keys come first, then these four.
    static inline const auto campos = std::tuple_cat(campos_do_cartao<R>(), std::tuple{
        obrigatorio("rodadas_para_responder", &R::rodadas_para_responder),
        obrigatorio("clube_atual", &R::clube_atual),
        obrigatorio("divisao_atual", &R::divisao_atual),
        obrigatorio("reputacao_atual", &R::reputacao_atual),
    });
};

template <>
struct Registro<ResumoDaPassagem> {
    using R = ResumoDaPassagem;
    static constexpr std::string_view nome = "ResumoDaPassagem";
    static inline const auto campos = std::tuple{
        obrigatorio("clube", &R::clube),
        obrigatorio("inicio", &R::inicio),
        obrigatorio("fim", &R::fim),
        obrigatorio("temporadas", &R::temporadas),
        obrigatorio("titulos", &R::titulos),
    };
};

template <>
struct Registro<AvisoDeDemissao> {
    using R = AvisoDeDemissao;
    static constexpr std::string_view nome = "AvisoDeDemissao";
    // The key clube holds the club's number here, but its name inside resumo.
    static inline const auto campos = std::tuple{
        obrigatorio("clube", &R::clube),
        obrigatorio("nome", &R::nome),
        obrigatorio("motivo", &R::motivo),
        obrigatorio("temporada", &R::temporada),
        obrigatorio("rodada", &R::rodada),
        obrigatorio("reputacao_tecnico", &R::reputacao_tecnico),
        obrigatorio("resumo", &R::resumo),
        obrigatorio("opcoes", &R::opcoes),
    };
};

}  // namespace json
