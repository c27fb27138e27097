// The ranking box's commands, on the installation record.
#include "app/comandos_grupos.h"

namespace {

// The lambda keeps its own copy of the record, so producing the text later needs neither the lock
// nor the shared record.
Valor json_instalacao(Instalacao copia) {
    return [c = std::move(copia)] { return instalacao_para_json(c); };
}

}  // namespace

// Passing the Instalado picks the overload that locks and copies the record, not this command
// again.
Resultado estado_instalacao(Contexto& ctx) { return json_instalacao(estado_instalacao(*ctx.instalado)); }

Resultado definir_ranking(Contexto& ctx) {
    return json_instalacao(definir_ranking(*ctx.instalado, ctx.args.booleano("ligado")));
}

Resultado definir_apelido(Contexto& ctx) {
    return json_instalacao(definir_apelido(*ctx.instalado, ctx.args.texto("apelido")));
}
