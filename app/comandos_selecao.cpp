// The national team and the World Cup: the national-team screen, the World Cup screen,
// the squad list and the eleven of the coach's national team, and the World Cup's day.
#include "app/comandos_grupos.h"
#include "career/national/copa_do_mundo.h"
#include "career/national/vistas_json.h"
#include "career/virada/rodada_completa.h"
#include "career/telas/mundial_dias_json.h"

namespace {

// The World Cup screen, or null while the career has held none.
Resultado vista_do_mundial(const Career& career) {
    auto v = mundial(career);
    if (!v) return json_nulo();
    return json_de(std::move(*v));
}

}  // namespace

Resultado selecao_nacional(Contexto& ctx) { return json_de(selecao_nacional(*ctx.carreira)); }

Resultado mundial(Contexto& ctx) { return vista_do_mundial(*ctx.carreira); }

Resultado mundial_convocar(Contexto& ctx) {
    return frase_ou_recusa(mundial_convocar(*ctx.carreira, ctx.args.lista("ids")), &FeitoNaSelecao::mensagem);
}

Resultado mundial_trocar(Contexto& ctx) {
    if (auto recusa = mundial_trocar(*ctx.carreira, ctx.args.inteiro("a"), ctx.args.inteiro("b")))
        return std::move(*recusa);
    return vista_do_mundial(*ctx.carreira);
}

// After the final the same call closes the season, like the season's last day.
Resultado mundial_avancar(Contexto& ctx) {
    evento_apos_o_dia(ctx);
    return valor_ou_recusa(mundial_avancar(*ctx.carreira));
}
