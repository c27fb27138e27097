/*
 * Binds the records of the line-up screen to their JSON keys by specialising json::Registro once
 * for each type. A specialisation gives the record's name as text and a tuple that pairs each key
 * with a pointer to a member. The compiler checks the member pointers but not the key strings, so
 * a renamed member stops the build, while a changed key compiles and alters what the page
 * receives. The tables are static inline, so several sources can include this header and share one
 * definition.
 */
#pragma once
// Field tables of the line-up screen's records, written to the page in this field order.
#include "career/core/json.h"
#include "career/telas/escalacao_view.h"
#include "career/telas/painel_json.h"

namespace json {

// These rows are also what elenco() returns for a club's squad list, so a key changed here reaches
// that list as well as the line-up screen.
template <>
struct Registro<JogadorDoElenco> {
    using R = JogadorDoElenco;
    static constexpr std::string_view nome = "JogadorDoElenco";
    // The tuple's type is deduced from its entries, so a new field takes one more line here and no
    // change elsewhere in the table.
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("indice", &R::indice),
        obrigatorio("nome", &R::nome),
        obrigatorio("idade", &R::idade),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("habilidade", &R::habilidade),
        obrigatorio("moral", &R::moral),
        obrigatorio("condicao", &R::condicao),
        obrigatorio("titular", &R::titular),
        obrigatorio("disponivel", &R::disponivel),
        obrigatorio("motivo", &R::motivo),
        obrigatorio("jogos", &R::jogos),
        obrigatorio("gols", &R::gols),
        obrigatorio("assistencias", &R::assistencias),
        obrigatorio("nota", &R::nota),
        obrigatorio("valor", &R::valor),
        obrigatorio("salario", &R::salario),
        obrigatorio("contrato_ate", &R::contrato_ate),
        obrigatorio("pedido", &R::pedido),
        obrigatorio("emprestado_de", &R::emprestado_de),
    };
};

// Shares keys such as id, nome, condicao and motivo with JogadorDoElenco, but in another order:
// here id comes fifth, after vaga, x, y and papel.
template <>
struct Registro<VagaDaEscalacao> {
    using R = VagaDaEscalacao;
    static constexpr std::string_view nome = "VagaDaEscalacao";
    static inline const auto campos = std::tuple{
        obrigatorio("vaga", &R::vaga),
        obrigatorio("x", &R::x),
        obrigatorio("y", &R::y),
        obrigatorio("papel", &R::papel),
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("habilidade", &R::habilidade),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("fora_de_posicao", &R::fora_de_posicao),
        obrigatorio("condicao", &R::condicao),
        obrigatorio("moral", &R::moral),
        obrigatorio("disponivel", &R::disponivel),
        obrigatorio("motivo", &R::motivo),
    };
};

// The type lives in namespace modelo, yet nome carries the bare name without the namespace.
template <>
struct Registro<modelo::GradeTatica> {
    using R = modelo::GradeTatica;
    static constexpr std::string_view nome = "GradeTatica";
    static inline const auto campos = std::tuple{
        obrigatorio("faixas", &R::faixas),
        obrigatorio("corredores", &R::corredores),
        obrigatorio("nome_faixa", &R::nome_faixa),
        obrigatorio("nome_corredor", &R::nome_corredor),
        obrigatorio("goleiro", &R::goleiro),
    };
};

// Stands after the tables of the other records, because a specialisation has to be declared before
// anything instantiates it for that type.
template <>
struct Registro<EscalacaoView> {
    using R = EscalacaoView;
    static constexpr std::string_view nome = "EscalacaoView";
    static inline const auto campos = std::tuple{
        obrigatorio("formacao", &R::formacao),
        obrigatorio("formacoes", &R::formacoes),
        obrigatorio("vagas", &R::vagas),
        obrigatorio("reservas", &R::reservas),
        obrigatorio("banco", &R::banco),
        obrigatorio("adversario", &R::adversario),
        obrigatorio("desenho_padrao", &R::desenho_padrao),
        obrigatorio("grade", &R::grade),
    };
};

}  // namespace json
