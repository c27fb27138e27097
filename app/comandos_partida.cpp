// The watched match's commands and the replay frames of the last day played whole.
#include "app/comandos_grupos.h"
#include "career/dia/ao_vivo.h"
#include "career/telas/ao_vivo_json.h"
#include "career/dia/quadros.h"

// A refusal from the career's function becomes the command's answer; so does one in
// partida_substituir.
Resultado assistir(Contexto& ctx) { return valor_ou_recusa(assistir(*ctx.carreira)); }

Resultado partida_rodar_ate(Contexto& ctx) {
    const auto minuto = static_cast<uint16_t>(ctx.args.inteiro("minuto"));
    // Answered with json_de: this path has no refusal to unpack.
    return json_de(partida_rodar_ate(*ctx.carreira, minuto));
}

Resultado partida_substituir(Contexto& ctx) {
    const auto vaga = static_cast<uint8_t>(ctx.args.inteiro("vaga"));
    const auto banco = static_cast<uint8_t>(ctx.args.inteiro("banco"));
    return valor_ou_recusa(partida_substituir(*ctx.carreira, vaga, banco));
}

Resultado partida_quadros(Contexto& ctx) { return json_de(partida_quadros(*ctx.carreira)); }

// Takes its frames from ultimos_quadros, which the career keeps, while partida_quadros hands the
// whole career to its own function. The minute picks which of the kept frames are answered.
Resultado quadros(Contexto& ctx) {
    const auto minuto = static_cast<uint16_t>(ctx.args.inteiro("minuto"));
    return json_de(quadros_do_minuto(ctx.carreira->ultimos_quadros, minuto));
}
