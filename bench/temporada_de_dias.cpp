// A whole season of days of the built-in world on 8 threads: the wall time of the season
// and the share of it spent outside the engine (opening the days, preparing the matches,
// processing the results).
#include <benchmark/benchmark.h>

#include <chrono>

#include "career/dia/dia.h"
#include "career/dia/paralelo.h"
#include "career/virada/rodada_completa.h"
#include "career/dia/simulacao.h"
#include "career/world/mundo.h"
#include "career/virada/novo_jogo.h"
#include "tools/saude_do_mundo.h"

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

// Seasons one after the other with their closes on 8 threads, as tools/temporadas plays
// them (invariants checked after each close): the wall time a season.
void temporadas_com_fechamento(benchmark::State& estado) {
    const Career inicio =
        std::get<Career>(novo_jogo_no_mundo(montar_clubes(SEMENTE_DO_MUNDO), {"Bancada", 0, 2026}));
    const LimiteDeThreads limite(8);
    const int64_t temporadas = estado.range(0);
    uint64_t falhas = 0;
    for (auto _ : estado) {
        Career c = inicio;
        for (int64_t t = 0; t < temporadas; ++t) falhas += saude::jogar_uma_temporada(c).falhas.size();
    }
    estado.counters["falhas"] = static_cast<double>(falhas);
    estado.counters["s_por_temporada"] = benchmark::Counter(
        static_cast<double>(temporadas * static_cast<int64_t>(estado.iterations())),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(temporadas_com_fechamento)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
