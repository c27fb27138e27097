#pragma once
// One day of the running career played on made-up results instead of the engine, for
// driver tests that need days quickly (the sanitizer build cannot afford the engine).
#include <gtest/gtest.h>

#include <mutex>
#include <variant>
#include <vector>

#include "app/comandos.h"
#include "career/national/copa_do_mundo.h"
#include "career/virada/rodada_completa.h"
#include "career/dia/simulacao.h"
#include "tests/dia/resultado_sintetico.h"

namespace apoio {

// `mundial_feito`: the close would play the season's World Cup on the engine, so it is
// drawn and marked played before the day; false leaves it to the day's own rules.
inline RodadaView dia_sintetico(App& app, bool mundial_feito = true) {
    std::lock_guard trava(app.trava);
    Career& c = *app.carreira;
    if (mundial_feito && iniciar_mundial(c)) c.mundial->data = etapas_do_mundial(*c.mundial);
    auto aberto = abrir_o_dia(c);
    EXPECT_TRUE(std::holds_alternative<std::vector<PartidaPreparada>>(aberto));
    if (!std::holds_alternative<std::vector<PartidaPreparada>>(aberto)) return {};
    const auto& jogos = std::get<std::vector<PartidaPreparada>>(aberto);
    return processar_rodada(c, jogos, resultados_sinteticos(jogos));
}

}  // namespace apoio
