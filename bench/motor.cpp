// One whole match between generated sides, by formation and strength: milliseconds per
// match, with the work counters of the engine.
#include <benchmark/benchmark.h>

#include "bench/lados.h"
#include "engine/partida.h"

using namespace sim;

namespace {
void partida_inteira(benchmark::State& estado) {
    const Formation& f = FORMATIONS[static_cast<size_t>(estado.range(0))];
    const float forca = static_cast<float>(estado.range(1));
    const Tactics t = Tactics::de_formacao(f);
    uint64_t semente = 1;
    double passos = 0, formas = 0, celulas = 0, decisoes = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        const TeamSheet casa = lado_gerado(semente * 2 + 1, forca, t);
        const TeamSheet fora = lado_gerado(semente * 2 + 2, forca, t);
        const MatchInput entrada{casa, fora, t, t, semente, 5.0f, {true, true}};
        ++semente;
        estado.ResumeTiming();
        Match m(entrada, Params{}, false);
        m.run_until(90);
        passos += static_cast<double>(m.steps);
        formas += static_cast<double>(m.shape_updates);
        celulas += static_cast<double>(m.support_cells);
        decisoes += static_cast<double>(m.decisions);
        benchmark::DoNotOptimize(std::move(m).into_result());
    }
    const auto media = benchmark::Counter::kAvgIterations;
    estado.counters["passos"] = benchmark::Counter(passos, media);
    estado.counters["formas"] = benchmark::Counter(formas, media);
    estado.counters["celulas"] = benchmark::Counter(celulas, media);
    estado.counters["decisoes"] = benchmark::Counter(decisoes, media);
    estado.SetLabel(std::string(f.nome));
}
}  // namespace

// Formations 0 ("4-4-2"), 1 ("4-3-3") and 6 ("3-4-3", the most support-search work), at
// three strengths.
BENCHMARK(partida_inteira)
    ->ArgsProduct({{0, 1, 6}, {55, 70, 85}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
