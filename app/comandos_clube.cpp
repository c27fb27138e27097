// The coach's club and his decisions: training, finances and works, the dressing room,
// the career screen, and the answers to offers, dismissal, invitation, releases and
// academy purchases.
#include "app/comandos_grupos.h"
#include "career/club/treino.h"
#include "career/club/treino_json.h"
#include "career/club/vestiario.h"
#include "career/club/vestiario_json.h"
#include "career/market/contratos.h"
#include "career/market/emprestimos.h"
#include "career/market/investimento.h"
#include "career/market/negociacao_json.h"
#include "career/national/vista_selecao.h"
#include "career/save/registros_carreira.h"
#include "career/telas/carreira_view.h"
#include "career/telas/carreira_view_json.h"
#include "career/tecnico/demissao.h"
#include "career/telas/financas_view.h"
#include "career/telas/financas_view_json.h"
#include "career/tecnico/propostas_de_emprego.h"

namespace {

// A name the argument reader has checked already against the enumeration's names.
template <class E>
E nome_lido(const Contexto& ctx, std::string_view chave) {
    // The parameter's row must carry ler_registro for this same E. The dispatcher has then already
    // accepted the name, and reading it again cannot fail on the page's input.
    auto r = json::ler_documento<E>(ctx.args.bruto(chave));
    exigir(static_cast<bool>(r), "nome já lido que não se lê de novo");
    return *r;
}

}  // namespace

// The inner call takes a Career and so picks the rule's overload, not this command. Its view is
// computed now, under the lock, and moved into the encoder, which must not reach back into the
// career.
Resultado treino(Contexto& ctx) { return json_de(treino(*ctx.carreira)); }

Resultado definir_treino(Contexto& ctx) {
    const auto carga = nome_lido<Carga>(ctx, "carga");
    const auto enfase = nome_lido<Enfase>(ctx, "enfase");
    // This rule has no refusal to pass on: the enumerations were checked on reading and the club
    // guard ran before the body, so its sentence is always a success.
    return json_frase(definir_treino(*ctx.carreira, carga, enfase).mensagem);
}

Resultado financas(Contexto& ctx) { return json_de(financas(*ctx.carreira)); }

Resultado investir(Contexto& ctx) {
    // The work's name is free text to the argument reader, so an unknown one is not stopped there
    // and reaches the rule.
    return frase_ou_recusa(investir(*ctx.carreira, ctx.args.texto("obra")), &Investimento::mensagem);
}

Resultado vestiario(Contexto& ctx) { return json_de(vestiario(*ctx.carreira)); }

Resultado responder(Contexto& ctx) {
    const auto resposta = nome_lido<Resposta>(ctx, "resposta");
    // The member pointer picks the one field sent to the page; the rest of the rule's result is
    // dropped.
    return frase_ou_recusa(responder(*ctx.carreira, ctx.args.inteiro("id"), resposta), &RespostaDada::mensagem);
}

Resultado carreira(Contexto& ctx) { return json_de(carreira(*ctx.carreira)); }

Resultado responder_proposta(Contexto& ctx) {
    return frase_ou_recusa(responder_proposta(*ctx.carreira, ctx.args.booleano("aceitar")), &PropostaRespondida::mensagem);
}

Resultado aceitar_recolocacao(Contexto& ctx) {
    return frase_ou_recusa(aceitar_recolocacao(*ctx.carreira, ctx.args.inteiro("clube")), &ClubeAssumido::mensagem);
}

Resultado responder_convite_selecao(Contexto& ctx) {
    return frase_ou_recusa(responder_convite_selecao(*ctx.carreira, ctx.args.booleano("aceitar")),
                           &FeitoNaSelecao::mensagem);
}

Resultado dispensar_no_fim(Contexto& ctx) {
    // The sentence is in `texto` here, not in `mensagem` as in the other results of this group.
    return frase_ou_recusa(dispensar_no_fim(*ctx.carreira, ctx.args.inteiro("id")), &Confirmacao::texto);
}

// Every answer of the academy's club, a declined offer too, is saved.
Resultado base_propor(Contexto& ctx) {
    // The offer is a signed parameter, hence com_sinal. The whole record is sent, and since
    // nothing clears `ctx.salvar`, any answer but a refusal is followed by the save.
    return valor_ou_recusa(base_propor(*ctx.carreira, ctx.args.inteiro("id"), ctx.args.com_sinal("valor")));
}
