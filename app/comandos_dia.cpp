// The dashboard and the day commands: a whole day at once, or the end of a watched one.
#include "app/comandos_grupos.h"
#include "app/nuvem.h"
#include "career/tecnico/cartaz_do_tecnico.h"
#include "career/telas/painel.h"
#include "career/telas/painel_json.h"
#include "career/virada/rodada_completa.h"
#include "career/telas/rodada_view_json.h"

namespace {

TecnicoAposFechamento tecnico_apos_fechamento(const Career& career) {
    return {titulos_do_tecnico(career), cartaz_do_tecnico(career)};
}

// The dashboard's figures before the day, for the season event queued after it.
using Dia = std::variant<RodadaView, Recusa> (*)(Career&);
Resultado jogar_dia(Contexto& ctx, Dia dia) {
    const PainelView antes = painel(*ctx.carreira);
    auto feito = dia(*ctx.carreira);
    if (auto* recusa = std::get_if<Recusa>(&feito)) return std::move(*recusa);
    evento_depois_do_dia(ctx, antes);
    return json_de(std::move(std::get<RodadaView>(feito)));
}

}  // namespace

void evento_depois_do_dia(Contexto& ctx, const PainelView& antes) {
    const PainelAntes figuras{antes.posicao, antes.temporada, antes.pontos, antes.divisao};
    ctx.depois = [app = ctx.app, instalado = ctx.instalado, figuras] {
        evento_temporada_encerrada(*app, *instalado, figuras, tecnico_apos_fechamento);
    };
}

Resultado painel(Contexto& ctx) { return json_de(painel(*ctx.carreira)); }

Resultado avancar(Contexto& ctx) { return jogar_dia(ctx, avancar); }

Resultado partida_encerrar(Contexto& ctx) { return jogar_dia(ctx, partida_encerrar); }
