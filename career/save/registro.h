/*
 * Describes how clubs and players are laid out in a save, from the smallest records up to Clube,
 * which nests the others through its squad and its own figures. Fields declared padrao are the
 * ones a save may lack; the rest make the read fail when absent. Some of those defaults are only a
 * first stage: after the read, the steps in career/save/passos_da_atualizacao.h find what older
 * saves lacked and fill it in. A changed default can therefore change what those steps see.
 */
#pragma once
// Field tables of the club and player records, read and written by career/core/json.h.
//
// Declaring a record: its name (as error messages give it after "struct ") and its
// fields in declaration order, each one of
//   obrigatorio("key", &R::campo)          absent: "missing field `key`"
//   padrao("key", &R::campo)               absent: keeps the initialiser of R
//   padrao("key", &R::campo, valor)        absent: takes `valor`
//   opcional("key", &R::campo)             optional without a default: absent from an
//                                          object reads as none, but the positional
//                                          form must give it (null allowed)
//   so_leitura(...)                        read, never written
// An enumeration of plain variants lists its names in order.
#include "career/core/json.h"
#include "career/core/lib.h"

namespace json {

template <>
struct Enumeracao<Posicao> {
    // The place in the array stands for the enumerator, so the order must follow Posicao. Too many
    // names fail to compile, but too few leave empty ones at the end without an error. The screens
    // use other codes, such as "GOL", which are not valid here.
    static constexpr std::array<std::string_view, 4> nomes{"Goleiro", "Defensor", "Meia", "Atacante"};
};

template <>
struct Enumeracao<Etapa> {
    static constexpr std::array<std::string_view, 2> nomes{"MeioDeSemana", "FimDeSemana"};
};

template <>
struct Registro<A> {
    // All 13 keys are required, so a record lacking one is refused rather than completed with a
    // default. The last key keeps its underscore, as the member does.
    static constexpr std::string_view nome = "A";
    static inline const auto campos = std::tuple{
        obrigatorio("pac", &A::pac), obrigatorio("ace", &A::ace), obrigatorio("agi", &A::agi),
        obrigatorio("est", &A::est), obrigatorio("fis", &A::fis), obrigatorio("pas", &A::pas),
        obrigatorio("fin", &A::fin), obrigatorio("dri", &A::dri), obrigatorio("def", &A::def),
        obrigatorio("vis", &A::vis), obrigatorio("pos", &A::pos), obrigatorio("dec", &A::dec),
        obrigatorio("ref_", &A::ref_),
    };
};

// Jogador may lack the whole promise, but a promise that is present needs both fields: one with
// ate alone fails the read.
template <>
struct Registro<Promessa> {
    static constexpr std::string_view nome = "Promessa";
    static inline const auto campos = std::tuple{
        obrigatorio("ate", &Promessa::ate),
        obrigatorio("jogos_no_pedido", &Promessa::jogos_no_pedido),
    };
};

// As with Promessa, a loan is absent as a whole or complete; no part of it has a default.
template <>
struct Registro<Emprestimo> {
    static constexpr std::string_view nome = "Emprestimo";
    static inline const auto campos = std::tuple{
        obrigatorio("dono", &Emprestimo::dono),
        obrigatorio("ate", &Emprestimo::ate),
        obrigatorio("participacao", &Emprestimo::participacao),
    };
};

// Each field falls back on its own: an object with only ct keeps that value and takes the
// initialisers of base and estadio.
template <>
struct Registro<Estrutura> {
    static constexpr std::string_view nome = "Estrutura";
    static inline const auto campos = std::tuple{
        padrao("base", &Estrutura::base),
        padrao("ct", &Estrutura::ct),
        padrao("estadio", &Estrutura::estadio),
    };
};

template <>
struct Registro<Balanco> {
    static constexpr std::string_view nome = "Balanco";
    // With every line defaulted, a balance written before a line existed still loads. A new line
    // should be padrao too, for the same reason.
    static inline const auto campos = std::tuple{
        padrao("bilheteria", &Balanco::bilheteria), padrao("patrocinio", &Balanco::patrocinio),
        padrao("premiacao", &Balanco::premiacao),   padrao("vendas", &Balanco::vendas),
        padrao("folha", &Balanco::folha),           padrao("custeio", &Balanco::custeio),
        padrao("juros", &Balanco::juros),           padrao("compras", &Balanco::compras),
        padrao("obras", &Balanco::obras),
    };
};

// Only the historico list around these records may be absent. Since every field here is required,
// a new one declared obrigatorio would make saves with past seasons fail to load.
template <>
struct Registro<TemporadaDoJogador> {
    using R = TemporadaDoJogador;
    static constexpr std::string_view nome = "TemporadaDoJogador";
    static inline const auto campos = std::tuple{
        obrigatorio("temporada", &R::temporada),
        obrigatorio("clube", &R::clube),
        obrigatorio("divisao", &R::divisao),
        obrigatorio("idade", &R::idade),
        obrigatorio("jogos", &R::jogos),
        obrigatorio("gols", &R::gols),
        obrigatorio("assistencias", &R::assistencias),
        obrigatorio("nota", &R::nota),
        obrigatorio("melhor_partida", &R::melhor_partida),
        obrigatorio("habilidade", &R::habilidade),
    };
};

template <>
struct Registro<Jogador> {
    using R = Jogador;
    static constexpr std::string_view nome = "Jogador";
    // The first 15 fields are required and the other 15 have defaults. Their order is also that of
    // the positional form, so a field inserted in the middle would shift the values after it in
    // records written that way. An absent salario or contrato_ate takes the initialiser here and
    // its real value later, in dar_salarios_e_contratos; an absent nacionalidade waits for
    // dar_nacionalidades.
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("idade", &R::idade),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("atributos", &R::atributos),
        obrigatorio("potencial", &R::potencial),
        obrigatorio("moral", &R::moral),
        obrigatorio("condicao", &R::condicao),
        obrigatorio("lesionado_ate", &R::lesionado_ate),
        obrigatorio("amarelos", &R::amarelos),
        obrigatorio("suspenso_ate", &R::suspenso_ate),
        obrigatorio("jogos", &R::jogos),
        obrigatorio("gols", &R::gols),
        obrigatorio("assistencias", &R::assistencias),
        obrigatorio("nota_soma", &R::nota_soma),
        padrao("melhor_partida", &R::melhor_partida),
        padrao("selecoes", &R::selecoes),
        padrao("nacionalidade", &R::nacionalidade),
        padrao("convocacoes", &R::convocacoes),
        padrao("ultimas_notas", &R::ultimas_notas),
        padrao("ultimas_presencas", &R::ultimas_presencas),
        padrao("promessa", &R::promessa),
        padrao("calado_ate", &R::calado_ate),
        padrao("salario", &R::salario),
        padrao("contrato_ate", &R::contrato_ate),
        padrao("emprestimo", &R::emprestimo),
        padrao("pedido", &R::pedido),
        padrao("sem_renovacao", &R::sem_renovacao),
        padrao("temporadas_livre", &R::temporadas_livre),
        padrao("historico", &R::historico),
    };
};

template <>
struct Registro<Clube> {
    using R = Clube;
    static constexpr std::string_view nome = "Clube";
    // pais and formacao name their defaults here, so these apply whatever the initialisers in
    // Clube say. The country matters beyond the club: a save with neither pais nor nationalities
    // reads its clubs as "BRA", and dar_nacionalidades then works from that country. An absent
    // patrocinio, base or tecnico is likewise only provisional, as later steps supply them. The
    // squad itself has no default, so a club without elenco is an error, while an empty list is a
    // value like another.
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("sigla", &R::sigla),
        padrao("pais", &R::pais, "BRA"),
        obrigatorio("divisao", &R::divisao),
        obrigatorio("reputacao", &R::reputacao),
        obrigatorio("estadio", &R::estadio),
        obrigatorio("caixa", &R::caixa),
        obrigatorio("elenco", &R::elenco),
        obrigatorio("titulares", &R::titulares),
        padrao("formacao", &R::formacao, "4-4-2"),
        obrigatorio("titulos", &R::titulos),
        padrao("uf", &R::uf),
        padrao("titulos_antes", &R::titulos_antes),
        padrao("base", &R::base),
        padrao("tecnico", &R::tecnico),
        padrao("ranking", &R::ranking),
        padrao("ranking_tecnico", &R::ranking_tecnico),
        padrao("estrutura", &R::estrutura),
        padrao("patrocinio", &R::patrocinio),
        padrao("posicao_anterior", &R::posicao_anterior),
        padrao("balanco", &R::balanco),
        padrao("balanco_anterior", &R::balanco_anterior),
    };
};

}  // namespace json
