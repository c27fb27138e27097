// The dashboard and the day commands: a whole day at once, or the end of a watched one.
#include "app/comandos_grupos.h"
#include "app/nuvem.h"
#include "career/tecnico/cartaz_do_tecnico.h"
#include "career/telas/painel.h"
#include "career/telas/painel_json.h"
#include "career/virada/rodada_completa.h"
#include "career/telas/rodada_view_json.h"

namespace {

// Passed as a function to the season event, which is given no career by this file, only App.
TecnicoAposFechamento tecnico_apos_fechamento(const Career& career) {
    return {titulos_do_tecnico(career), cartaz_do_tecnico(career)};
}

}  // namespace

// Must be called before the day is played, because it records the table position, season, points
// and division as they stand now. The closure copies these figures and the two pointers, not the
// context.
void evento_apos_o_dia(Contexto& ctx) {
    const PainelView antes = painel(*ctx.carreira);
    const PainelAntes figuras{antes.posicao, antes.temporada, antes.pontos, antes.divisao};
    ctx.depois = [app = ctx.app, instalado = ctx.instalado, figuras] {
        evento_temporada_encerrada(*app, *instalado, figuras, tecnico_apos_fechamento);
    };
}

Resultado painel(Contexto& ctx) { return json_de(painel(*ctx.carreira)); }

Resultado avancar(Contexto& ctx) {
    // If the day is refused, the dispatcher drops the step prepared here.
    evento_apos_o_dia(ctx);
    return valor_ou_recusa(avancar(*ctx.carreira));
}

Resultado partida_encerrar(Contexto& ctx) {
    evento_apos_o_dia(ctx);
    return json_de(partida_encerrar(*ctx.carreira));
}
