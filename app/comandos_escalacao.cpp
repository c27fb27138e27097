// The line-up screen's commands: the eleven, the formation, the drawing on the grid and
// the tactic's sliders and takers.
#include <charconv>
#include <cmath>
#include <limits>

#include "app/comandos_grupos.h"
#include "career/club/escalacao.h"
#include "career/club/mudancas_na_escalacao.h"
#include "career/save/registros_carreira.h"
#include "career/telas/escalacao_view.h"
#include "career/telas/escalacao_view_json.h"

namespace {

Resultado vista_apos(Contexto& ctx, std::optional<Recusa> recusa) {
    if (recusa) return std::move(*recusa);
    return json_de(escalacao(*ctx.carreira));
}

// A position as sent: any JSON number; one beyond float's range is not finite, which
// the operation refuses in its own turn (after the slot).
float posicao_enviada(const Contexto& ctx, std::string_view chave) {
    const std::string_view t = ctx.args.bruto(chave);
    double d = 0.0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), d);
    if (r.ec != std::errc() || !(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max())))
        return std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}

}  // namespace

Resultado escalacao(Contexto& ctx) { return json_de(escalacao(*ctx.carreira)); }

Resultado definir_formacao(Contexto& ctx) { return vista_apos(ctx, definir_formacao(*ctx.carreira, ctx.args.texto("nome"))); }

Resultado trocar_escalacao(Contexto& ctx) {
    return vista_apos(ctx, trocar_escalacao(*ctx.carreira, ctx.args.inteiro("a"), ctx.args.inteiro("b")));
}

Resultado mover_vaga(Contexto& ctx) {
    const float x = posicao_enviada(ctx, "x");
    const float y = posicao_enviada(ctx, "y");
    return vista_apos(ctx, mover_vaga(*ctx.carreira, ctx.args.inteiro("vaga"), x, y));
}

Resultado desenho_padrao(Contexto& ctx) {
    desenho_padrao(*ctx.carreira);
    return escalacao(ctx);
}

Resultado escalar(Contexto& ctx) {
    if (auto recusa = escalar(*ctx.carreira, ctx.args.lista("titulares"))) return std::move(*recusa);
    return json_nulo();
}

// Sliders and takers as sent (the engine holds the sliders within 0 to 1); the drawing
// stays whatever the argument carries. A taker from outside the squad refuses the whole.
Resultado definir_tatica(Contexto& ctx) {
    const auto t = json::ler_documento<TaticaEscolhida>(ctx.args.bruto("t"));
    exigir(static_cast<bool>(t), "tática já lida que não se lê de novo");  // read once when the call arrived
    if (auto recusa = recusa_de_batedores(*ctx.carreira, *t)) return std::move(*recusa);
    TaticaEscolhida& minha = ctx.carreira->tatica;
    minha.linha = t->linha;
    minha.largura = t->largura;
    minha.pressao = t->pressao;
    minha.batedor_penalti = t->batedor_penalti;
    minha.batedor_falta = t->batedor_falta;
    minha.batedor_escanteio = t->batedor_escanteio;
    return json_nulo();
}
