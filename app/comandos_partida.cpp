// The watched match's commands and the replay frames of the last day played whole.
#include <algorithm>

#include "app/comandos_grupos.h"
#include "career/season/ao_vivo.h"
#include "career/season/ao_vivo_json.h"

namespace {

Resultado vista(std::variant<PartidaView, std::string> r) {
    if (auto* recusa = std::get_if<std::string>(&r)) return Recusa{std::move(*recusa)};
    return json_de(std::move(std::get<PartidaView>(r)));
}

// One minute of replay: 300 frames of 46 values.
constexpr uint64_t VALORES_POR_MINUTO = 300 * 46;

}  // namespace

Resultado assistir(Contexto& ctx) { return vista(assistir(*ctx.carreira)); }

Resultado partida_rodar_ate(Contexto& ctx) {
    const auto minuto = static_cast<uint16_t>(ctx.args.inteiro("minuto"));
    return vista(partida_rodar_ate(*ctx.carreira, minuto));
}

Resultado partida_substituir(Contexto& ctx) {
    const auto vaga = static_cast<uint8_t>(ctx.args.inteiro("vaga"));
    const auto banco = static_cast<uint8_t>(ctx.args.inteiro("banco"));
    return vista(partida_substituir(*ctx.carreira, vaga, banco));
}

Resultado partida_quadros(Contexto& ctx) { return json_de(partida_quadros(*ctx.carreira)); }

Resultado quadros(Contexto& ctx) {
    const std::vector<int16_t>& todos = ctx.carreira->ultimos_quadros;
    const uint64_t inicio = ctx.args.inteiro("minuto") * VALORES_POR_MINUTO;
    if (inicio >= todos.size()) return json_de(std::vector<int16_t>{});
    const uint64_t fim = std::min<uint64_t>(todos.size(), inicio + VALORES_POR_MINUTO);
    return json_de(std::vector<int16_t>(todos.begin() + static_cast<std::ptrdiff_t>(inicio),
                                        todos.begin() + static_cast<std::ptrdiff_t>(fim)));
}
