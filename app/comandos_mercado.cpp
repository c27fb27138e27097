// The market: renewals and free agents, the window, the search, the evaluation, the
// offers to buy and to borrow, and the sale listing of the coach's own players.
#include "app/comandos_grupos.h"
#include "career/market/emprestimos.h"
#include "career/market/mercado_json.h"
#include "career/market/negociacao_json.h"

namespace {

// A negotiation's outcome: its guard's refusal, or the answer. A deal saves; a
// declined answer saves only where `salva_sem_acordo` says so.
Resultado negociacao(Contexto& ctx, std::variant<RespostaDaNegociacao, Recusa> r, bool salva_sem_acordo) {
    if (auto* recusa = std::get_if<Recusa>(&r)) return std::move(*recusa);
    auto resposta = std::move(std::get<RespostaDaNegociacao>(r));
    if (!resposta.aceita && !salva_sem_acordo) ctx.salvar = false;
    return json_de(std::move(resposta));
}

}  // namespace

bool ler_filtro_mercado(json::Leitor& l) { return ler_registro<json::FiltroMercadoLido>(l); }

Resultado renovacoes(Contexto& ctx) { return json_de(renovacoes(*ctx.carreira)); }

// A counter-offer or a refusal changes nothing: only a deal is saved.
Resultado renovar(Contexto& ctx) {
    return negociacao(ctx,
                      renovar(*ctx.carreira, ctx.args.inteiro("id"), ctx.args.com_sinal("salario"),
                              static_cast<uint32_t>(ctx.args.inteiro("anos"))),
                      false);
}

Resultado livres(Contexto& ctx) { return json_de(livres(*ctx.carreira)); }

Resultado contratar_livre(Contexto& ctx) {
    return negociacao(ctx,
                      contratar_livre(*ctx.carreira, ctx.args.inteiro("id"), ctx.args.com_sinal("salario"),
                                      static_cast<uint32_t>(ctx.args.inteiro("anos"))),
                      false);
}

Resultado mercado_estado(Contexto& ctx) { return json_de(mercado_estado(*ctx.carreira)); }

Resultado mercado_buscar(Contexto& ctx) {
    auto lido = json::ler_documento<json::FiltroMercadoLido>(ctx.args.bruto("filtro"));
    exigir(static_cast<bool>(lido), "filtro já lido que não se lê de novo");  // the argument reader checked it
    return json_de(mercado_buscar(*ctx.carreira, lido->filtro()));
}

Resultado mercado_avaliar(Contexto& ctx) {
    return valor_ou_recusa(mercado_avaliar(*ctx.carreira, ctx.args.inteiro("id")));
}

// Every answer of the other club, a declined offer too, is saved.
Resultado mercado_propor(Contexto& ctx) {
    return negociacao(ctx,
                      mercado_propor(*ctx.carreira, ctx.args.inteiro("id"), ctx.args.com_sinal("valor"),
                                     ctx.args.com_sinal("salario"), static_cast<uint32_t>(ctx.args.inteiro("anos"))),
                      true);
}

Resultado mercado_emprestar(Contexto& ctx) {
    return negociacao(ctx,
                      mercado_emprestar(*ctx.carreira, ctx.args.inteiro("id"),
                                        static_cast<uint8_t>(ctx.args.inteiro("participacao"))),
                      true);
}

Resultado mercado_listar(Contexto& ctx) {
    std::optional<int64_t> preco;
    if (ctx.args.presente("preco")) preco = ctx.args.com_sinal("preco");
    if (auto recusa = mercado_listar(*ctx.carreira, ctx.args.inteiro("id"), preco)) return std::move(*recusa);
    return json_nulo();
}
