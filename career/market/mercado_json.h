/*
 * Ties the JSON keys of the market's screens to the members of the C++ structs, one Registro
 * specialization per struct. Each pairs a type name with a tuple of key and member pointer, and
 * the tuple's order is the field order. All but the last table describe market data with
 * obrigatorio entries; the search filter uses opcional ones and is read into a helper struct,
 * which filtro() then turns into the filter the market code takes.
 */
#pragma once
// Field tables of the market's screens (contracts, free agents, the search, the
// evaluation and the window), written to the page in this field order.
#include "career/core/json.h"
#include "career/market/busca.h"
#include "career/market/contratos.h"
#include "career/market/janela.h"
#include "career/market/livres.h"
#include "career/market/propostas.h"

namespace json {

// The wage and term a player asks for. JogadorLivre holds a value of this type in pedido, so
// changes to these keys show up inside its rows as well.
template <>
struct Registro<PedidoDeContrato> {
    using R = PedidoDeContrato;
    static constexpr std::string_view nome = "PedidoDeContrato";
    // Keys are plain text, so renaming a struct member means changing only the pointer, while
    // changing a key changes what the page sees. The inline keyword lets several source files
    // include this header without defining the table twice.
    static inline const auto campos = std::tuple{
        obrigatorio("salario", &R::salario),
        obrigatorio("anos", &R::anos),
    };
};

// The row keeps the player's present terms, salario and contrato_ate, apart from pedido and
// minimos, so the page must not take one for the other.
template <>
struct Registro<ContratoAVencer> {
    using R = ContratoAVencer;
    static constexpr std::string_view nome = "ContratoAVencer";
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("idade", &R::idade),
        obrigatorio("habilidade", &R::habilidade),
        obrigatorio("papel", &R::papel),
        obrigatorio("jogos", &R::jogos),
        obrigatorio("gols", &R::gols),
        obrigatorio("nota", &R::nota),
        obrigatorio("salario", &R::salario),
        obrigatorio("contrato_ate", &R::contrato_ate),
        obrigatorio("pedido", &R::pedido),
        obrigatorio("minimos", &R::minimos),
        obrigatorio("dispensado", &R::dispensado),
    };
};

// minimos is a list of pairs of a number of years and a wage. recusa is listed as obrigatorio
// although its member is an optional: it holds text only while the coach's squad is full, and then
// in every row.
template <>
struct Registro<JogadorLivre> {
    using R = JogadorLivre;
    static constexpr std::string_view nome = "JogadorLivre";
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("idade", &R::idade),
        obrigatorio("habilidade", &R::habilidade),
        obrigatorio("nacionalidade", &R::nacionalidade),
        obrigatorio("pedido", &R::pedido),
        obrigatorio("minimos", &R::minimos),
        obrigatorio("recusa", &R::recusa),
    };
};

// Covers all eight members of the struct, in their declared order. janela is the text shown to the
// coach, not the enum of that name, and elenco is a count, not a list of players.
template <>
struct Registro<EstadoDoMercado> {
    using R = EstadoDoMercado;
    static constexpr std::string_view nome = "EstadoDoMercado";
    static inline const auto campos = std::tuple{
        obrigatorio("aberta", &R::aberta),
        obrigatorio("janela", &R::janela),
        obrigatorio("proxima", &R::proxima),
        obrigatorio("caixa", &R::caixa),
        obrigatorio("folha", &R::folha),
        obrigatorio("elenco", &R::elenco),
        obrigatorio("elenco_min", &R::elenco_min),
        obrigatorio("elenco_max", &R::elenco_max),
    };
};

// The club appears twice, under clube and clube_id, and sale and loan have keys of their own, so a
// page can treat the two offers separately.
template <>
struct Registro<AlvoDoMercado> {
    using R = AlvoDoMercado;
    static constexpr std::string_view nome = "AlvoDoMercado";
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("clube", &R::clube),
        obrigatorio("clube_id", &R::clube_id),
        obrigatorio("pais", &R::pais),
        obrigatorio("divisao", &R::divisao),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("idade", &R::idade),
        obrigatorio("habilidade", &R::habilidade),
        obrigatorio("valor", &R::valor),
        obrigatorio("salario", &R::salario),
        obrigatorio("contrato_ate", &R::contrato_ate),
        obrigatorio("papel", &R::papel),
        obrigatorio("a_venda", &R::a_venda),
        obrigatorio("preco", &R::preco),
        obrigatorio("negociavel", &R::negociavel),
        obrigatorio("emprestado", &R::emprestado),
        obrigatorio("emprestavel", &R::emprestavel),
        obrigatorio("participacao_minima", &R::participacao_minima),
    };
};

// Uses salario_atual and salario_pedido where the search row has a single salario, so code reading
// one cannot be reused for the other unchanged. Purchase and loan refusals also have separate
// keys.
template <>
struct Registro<AvaliacaoDoMercado> {
    using R = AvaliacaoDoMercado;
    static constexpr std::string_view nome = "AvaliacaoDoMercado";
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("clube", &R::clube),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("idade", &R::idade),
        obrigatorio("habilidade", &R::habilidade),
        obrigatorio("valor", &R::valor),
        obrigatorio("preco", &R::preco),
        obrigatorio("salario_atual", &R::salario_atual),
        obrigatorio("salario_pedido", &R::salario_pedido),
        obrigatorio("contrato_ate", &R::contrato_ate),
        obrigatorio("papel", &R::papel),
        obrigatorio("recusa", &R::recusa),
        obrigatorio("recusa_emprestimo", &R::recusa_emprestimo),
        obrigatorio("participacao_minima", &R::participacao_minima),
        obrigatorio("salario_dele", &R::salario_dele),
        obrigatorio("caixa", &R::caixa),
        obrigatorio("elenco", &R::elenco),
    };
};

// The search's filter as the page sends it: every key may be missing or null, the
// three flags too (then false). The positional form needs all eleven.
struct FiltroMercadoLido {
    // Empty means that the page gave no value for this criterion, which differs from a given value
    // such as 0 or an empty text.
    std::optional<std::string> texto;
    std::optional<std::string> posicao;
    std::optional<uint8_t> idade_max;
    std::optional<uint8_t> habilidade_min;
    std::optional<int64_t> valor_max;
    std::optional<std::string> pais;
    std::optional<uint8_t> divisao;
    std::optional<uint64_t> clube;
    // Optional only for reading: a missing flag and an explicit false end up the same in filtro().
    std::optional<bool> so_negociaveis;
    std::optional<bool> so_a_venda;
    std::optional<bool> so_emprestimo;

    // Copies the criteria as they are and fills in the flags. A page that sends only idade_max 23
    // and so_a_venda true gets a filter with those two set, the other criteria empty and the other
    // two flags false. Designated initializers must follow the member order of FiltroMercado,
    // which is why pais and divisao come earlier here than in the table below.
    FiltroMercado filtro() const {
        return {.texto = texto,
                .posicao = posicao,
                .pais = pais,
                .divisao = divisao,
                .idade_max = idade_max,
                .habilidade_min = habilidade_min,
                .valor_max = valor_max,
                .clube = clube,
                .so_negociaveis = so_negociaveis.value_or(false),
                .so_a_venda = so_a_venda.value_or(false),
                .so_emprestimo = so_emprestimo.value_or(false)};
    }
};

template <>
struct Registro<FiltroMercadoLido> {
    using R = FiltroMercadoLido;
    // The name given is that of the filter itself, not of the helper struct that is registered.
    static constexpr std::string_view nome = "FiltroMercado";
    // In the positional form this order decides the meaning: the third value is idade_max. Moving
    // an entry would make such input land in another member.
    static inline const auto campos = std::tuple{
        opcional("texto", &R::texto),
        opcional("posicao", &R::posicao),
        opcional("idade_max", &R::idade_max),
        opcional("habilidade_min", &R::habilidade_min),
        opcional("valor_max", &R::valor_max),
        opcional("pais", &R::pais),
        opcional("divisao", &R::divisao),
        opcional("clube", &R::clube),
        opcional("so_negociaveis", &R::so_negociaveis),
        opcional("so_a_venda", &R::so_a_venda),
        opcional("so_emprestimo", &R::so_emprestimo),
    };
};

}  // namespace json
