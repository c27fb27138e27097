// A whole season of days of the built-in world on 8 threads: the wall time of the season
// and the share of it spent outside the engine (opening the days, preparing the matches,
// processing the results).
#include <benchmark/benchmark.h>

#include <chrono>

#include "career/season/dia.h"
#include "career/season/paralelo.h"
#include "career/season/rodada.h"
#include "career/season/simulacao.h"
#include "career/world/mundo.h"
#include "career/season/novo_jogo.h"

namespace {

using Relogio = std::chrono::steady_clock;

double segundos(Relogio::duration d) { return std::chrono::duration<double>(d).count(); }

void temporada_de_dias(benchmark::State& estado) {
    const Career inicio =
        std::get<Career>(novo_jogo_no_mundo(montar_clubes(SEMENTE_DO_MUNDO), {"Bancada", 0, 2026}));
    const LimiteDeThreads limite(static_cast<int>(estado.range(0)));
    double motor = 0.0, total = 0.0;
    uint64_t dias = 0, partidas = 0;
    for (auto _ : estado) {
        Career c = inicio;
        const auto t0 = Relogio::now();
        while (c.temporada == inicio.temporada) {
            auto aberto = abrir_o_dia(c);
            if (!std::holds_alternative<std::vector<PartidaPreparada>>(aberto)) break;
            const auto& jogos = std::get<std::vector<PartidaPreparada>>(aberto);
            const auto m0 = Relogio::now();
            DiaSimulado d = simular_dia(jogos, posicao_do_seu_jogo(jogos, c.clube), sim::Params{});
            motor += segundos(Relogio::now() - m0);
            const RodadaView v = processar_rodada(c, jogos, d.resultados);
            benchmark::DoNotOptimize(v.mensagens.data());
            ++dias;
            partidas += jogos.size();
        }
        total += segundos(Relogio::now() - t0);
    }
    estado.counters["dias"] = static_cast<double>(dias) / static_cast<double>(estado.iterations());
    estado.counters["partidas"] = static_cast<double>(partidas) / static_cast<double>(estado.iterations());
    estado.counters["fora_do_motor_pct"] = total > 0.0 ? 100.0 * (total - motor) / total : 0.0;
}
BENCHMARK(temporada_de_dias)->Arg(8)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
