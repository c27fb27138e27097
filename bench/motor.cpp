// Whole matches between generated sides, one formation per benchmark: the median and the
// 95th percentile of the milliseconds per match over 60 matches (strengths 55, 70 and 85 in
// turn), by the wall clock and by the thread's own processor time (the steadier figure on a
// busy machine), with the work counters of the engine. Pin it to one core: taskset -c N.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "bench/lados.h"
#include "engine/partida.h"

using namespace sim;

namespace {
constexpr int PARTIDAS = 60;

// Milliseconds of processor time used by this thread so far.
double ms_do_processador() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentil(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const size_t i = static_cast<size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void partida_inteira(benchmark::State& estado) {
    const Formation& f = FORMATIONS[static_cast<size_t>(estado.range(0))];
    const Tactics t = Tactics::de_formacao(f);
    const float forcas[3] = {55.0f, 70.0f, 85.0f};
    // One unmeasured match for the process's first formation: its first matches ran
    // half as slow again as the same matches later (caches and the core's clock warming up).
    static bool aquecido = false;
    if (!aquecido) {
        const MatchInput entrada{lado_gerado(1, 70.0f, t), lado_gerado(2, 70.0f, t), t, t, 1, 5.0f, {true, true}};
        Match m(entrada, Params{}, false);
        m.run_until(90);
        aquecido = true;
    }
    uint64_t semente = 1;
    double passos = 0, formas = 0, celulas = 0, decisoes = 0;
    std::vector<double> ms, ms_cpu;
    for (auto _ : estado) {
        estado.PauseTiming();
        const float forca = forcas[semente % 3];
        const TeamSheet casa = lado_gerado(semente * 2 + 1, forca, t);
        const TeamSheet fora = lado_gerado(semente * 2 + 2, forca, t);
        const MatchInput entrada{casa, fora, t, t, semente, 5.0f, {true, true}};
        ++semente;
        estado.ResumeTiming();
        const auto inicio = std::chrono::steady_clock::now();
        const double inicio_cpu = ms_do_processador();
        Match m(entrada, Params{}, false);
        m.run_until(90);
        MatchResult r = std::move(m).into_result();
        const double fim_cpu = ms_do_processador();
        const auto fim = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(r);
        ms.push_back(std::chrono::duration<double, std::milli>(fim - inicio).count());
        ms_cpu.push_back(fim_cpu - inicio_cpu);
        passos += static_cast<double>(m.steps);
        formas += static_cast<double>(m.shape_updates);
        celulas += static_cast<double>(m.support_cells);
        decisoes += static_cast<double>(m.decisions);
    }
    const auto media = benchmark::Counter::kAvgIterations;
    estado.counters["mediana_ms"] = percentil(ms, 0.5);
    estado.counters["p95_ms"] = percentil(ms, 0.95);
    estado.counters["mediana_cpu_ms"] = percentil(ms_cpu, 0.5);
    estado.counters["p95_cpu_ms"] = percentil(ms_cpu, 0.95);
    estado.counters["passos"] = benchmark::Counter(passos, media);
    estado.counters["formas"] = benchmark::Counter(formas, media);
    estado.counters["celulas"] = benchmark::Counter(celulas, media);
    estado.counters["decisoes"] = benchmark::Counter(decisoes, media);
    estado.SetLabel(std::string(f.nome));
}
}  // namespace

// Every formation, each against itself.
BENCHMARK(partida_inteira)->DenseRange(0, NUMERO_DE_FORMACOES - 1)->Unit(benchmark::kMillisecond)->Iterations(PARTIDAS);
