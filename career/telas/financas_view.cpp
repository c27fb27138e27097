/*
 * Computes the finance screen of the coach's club from the career. financas() reads cash and
 * wages, derives one health grade from them and passes that same grade to every stadium work, so
 * the texts and the works agree. balanco_out turns a season's accounts into the shown record with
 * its totals.
 */
#include "career/telas/financas_view.h"

#include "career/club/financas.h"
#include "career/club/obras.h"
#include "career/core/dinheiro.h"
#include "career/core/invariante.h"
#include "career/market/avaliacao.h"
#include "career/market/negociacao.h"

BalancoOut balanco_out(const Balanco& b) {
    // Filled by position, so the order must match the members of BalancoOut. The three totals are
    // left at 0, which the sums below start from.
    BalancoOut o{b.bilheteria, b.patrocinio, b.premiacao, b.vendas, b.folha, b.custeio, b.juros, b.compras, b.obras};
    for (int64_t v : {b.bilheteria, b.patrocinio, b.premiacao, b.vendas}) o.receitas = somar_dinheiro(o.receitas, v);
    for (int64_t v : {b.folha, b.custeio, b.juros, b.compras, b.obras}) o.despesas = somar_dinheiro(o.despesas, v);
    // Receipts of 1000 and expenses of 700 give 300; a loss comes out negative.
    o.resultado = subtrair_dinheiro(o.receitas, o.despesas);
    return o;
}

namespace {

ObraDoEstadio obra_do_estadio(const Clube& clube, const DescricaoDaObra& d, Saude saude) {
    ObraDoEstadio o;
    o.codigo = d.codigo;
    o.nome = d.nome;
    o.nivel = nivel_da_obra(clube.estrutura, d.obra);
    o.nivel_max = NIVEL_MAXIMO_DA_OBRA;
    o.custo = custo_da_obra(clube, d.obra);
    o.efeito = efeito_da_obra(clube, d.obra);
    // The first reason that applies wins. The missing cost is tested first because the cash test
    // reads *o.custo: a cost of 900 with 600 in cash reports 300 missing.
    if (!o.custo)
        o.impedimento = "já " + std::string(d.esta) + " no nível máximo";
    else if (saude == Saude::grave)
        o.impedimento = "o clube está endividado demais para obras";
    else if (clube.caixa < *o.custo)
        o.impedimento = "faltam " + reais(subtrair_dinheiro(*o.custo, clube.caixa)) + " no caixa";
    else if (auto estouro = estouro_da_obra(clube, d.obra))
        o.impedimento = std::move(estouro->texto);
    return o;
}

}  // namespace

FinancasView financas(const Career& career) {
    const Clube& clube = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    FinancasView v;
    v.caixa = clube.caixa;
    v.patrocinio = clube.patrocinio;
    v.folha = folha_de(career.clubes, career.clube);
    v.custeio = custeio_de(clube);
    v.estadio = clube.estadio;
    const Saude saude = saude_do_caixa(clube.caixa, v.folha);
    v.saude = texto_da_saude(saude);
    v.alerta = alerta_do_caixa(clube.caixa, v.folha);
    v.balanco = balanco_out(clube.balanco);
    v.balanco_anterior = balanco_out(clube.balanco_anterior);
    for (const DescricaoDaObra& d : OBRAS) v.obras.push_back(obra_do_estadio(clube, d, saude));
    return v;
}
