/*
 * Ties each JSON key of the dashboard to the struct member that holds its value, by specialising
 * Registro once for each record type. Every specialisation has the same two parts: a name fixed at
 * compile time and a tuple of entries, each built from a key and a member pointer. No value is
 * read here; the tables only describe where values sit, so code that knows a record's type can
 * walk its tuple without naming any field.
 */
#pragma once
// Field tables of the dashboard's records, written to the page in this field order.
#include "career/core/json.h"
#include "career/tecnico/diretoria_json.h"
#include "career/telas/painel.h"
#include "career/world/consultas_json.h"

namespace json {

// A specialisation must be declared before the first use that would instantiate Registro for this
// type, so this header has to come ahead of such a use.
template <>
struct Registro<ProximoJogo> {
    static constexpr std::string_view nome = "ProximoJogo";
    // The compiler checks the member pointer but not the key: renaming a member stops the build
    // here, while a mistyped key compiles and changes the JSON.
    static inline const auto campos = std::tuple{
        obrigatorio("adversario", &ProximoJogo::adversario),
        obrigatorio("sigla", &ProximoJogo::sigla),
        obrigatorio("em_casa", &ProximoJogo::em_casa),
        obrigatorio("forca_adversario", &ProximoJogo::forca_adversario),
    };
};

// The three batedor_ entries and the three sugestao_ entries follow the same order: penalti,
// falta, escanteio.
template <>
struct Registro<TaticaAtual> {
    using R = TaticaAtual;
    static constexpr std::string_view nome = "TaticaAtual";
    static inline const auto campos = std::tuple{
        obrigatorio("linha", &R::linha),
        obrigatorio("largura", &R::largura),
        obrigatorio("pressao", &R::pressao),
        obrigatorio("batedor_penalti", &R::batedor_penalti),
        obrigatorio("batedor_falta", &R::batedor_falta),
        obrigatorio("batedor_escanteio", &R::batedor_escanteio),
        obrigatorio("sugestao_penalti", &R::sugestao_penalti),
        obrigatorio("sugestao_falta", &R::sugestao_falta),
        obrigatorio("sugestao_escanteio", &R::sugestao_escanteio),
    };
};

// A member added to PainelView stays out of this table until it gets its own entry, and nothing
// here fails to compile to show it.
template <>
struct Registro<PainelView> {
    using R = PainelView;
    static constexpr std::string_view nome = "PainelView";
    // Keys are matched as exact text: the digit closes vagas_continental_2 but sits in the middle
    // of continental_2_nome.
    static inline const auto campos = std::tuple{
        obrigatorio("tecnico", &R::tecnico),
        obrigatorio("clube", &R::clube),
        obrigatorio("clube_nome", &R::clube_nome),
        obrigatorio("clube_sigla", &R::clube_sigla),
        obrigatorio("pais", &R::pais),
        obrigatorio("pais_nome", &R::pais_nome),
        obrigatorio("divisoes_do_pais", &R::divisoes_do_pais),
        obrigatorio("copa_nome", &R::copa_nome),
        obrigatorio("divisao", &R::divisao),
        obrigatorio("caixa", &R::caixa),
        obrigatorio("temporada", &R::temporada),
        obrigatorio("rodada", &R::rodada),
        obrigatorio("total_rodadas", &R::total_rodadas),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("pontos", &R::pontos),
        obrigatorio("proximo", &R::proximo),
        obrigatorio("compromisso", &R::compromisso),
        obrigatorio("meio_de_semana", &R::meio_de_semana),
        obrigatorio("tatica", &R::tatica),
        obrigatorio("temporada_encerrada", &R::temporada_encerrada),
        obrigatorio("historico", &R::historico),
        obrigatorio("conversas_pendentes", &R::conversas_pendentes),
        obrigatorio("contratos_a_vencer", &R::contratos_a_vencer),
        obrigatorio("elenco_em_risco", &R::elenco_em_risco),
        obrigatorio("proposta", &R::proposta),
        obrigatorio("reputacao_tecnico", &R::reputacao_tecnico),
        obrigatorio("cartaz", &R::cartaz),
        obrigatorio("diretoria", &R::diretoria),
        obrigatorio("demissao", &R::demissao),
        obrigatorio("rodadas_da_divisao", &R::rodadas_da_divisao),
        obrigatorio("mundial_em_andamento", &R::mundial_em_andamento),
        obrigatorio("selecao_nome", &R::selecao_nome),
        obrigatorio("convite_selecao", &R::convite_selecao),
        obrigatorio("vagas_continental", &R::vagas_continental),
        obrigatorio("continental_nome", &R::continental_nome),
        obrigatorio("vagas_continental_2", &R::vagas_continental_2),
        obrigatorio("continental_2_nome", &R::continental_2_nome),
        obrigatorio("forca", &R::forca),
    };
};

}  // namespace json
