// Building the first season of a new career: the world without competitions, then
// montar_temporada alone, and the whole new career with it.
#include <benchmark/benchmark.h>

#include "bench/carreira_de_bancada.h"
#include "career/virada/temporada.h"
#include "career/world/mundo.h"

namespace {

// A new career with its competitions taken away: the state montar_temporada meets.
const Career& sem_competicoes() {
    static const Career c = [] {
        Career k = std::get<Career>(novo_jogo_no_mundo_inicial(opcoes_de_bancada()));
        k.ligas.clear();
        k.copas.clear();
        k.continentais.clear();
        k.estaduais.clear();
        return k;
    }();
    return c;
}

void montar_temporada_nova(benchmark::State& estado) {
    const Career base = sem_competicoes();
    for (auto _ : estado) {
        estado.PauseTiming();
        Career c = base;
        estado.ResumeTiming();
        montar_temporada(c);
        benchmark::DoNotOptimize(c.ligas.data());
    }
    estado.counters["clubes"] = static_cast<double>(base.clubes.size());
}
BENCHMARK(montar_temporada_nova)->Unit(benchmark::kMillisecond);

void nova_carreira(benchmark::State& estado) {
    const std::vector<Clube> mundo = montar_clubes(SEMENTE_DO_MUNDO);
    for (auto _ : estado) {
        auto r = novo_jogo_no_mundo(mundo, opcoes_de_bancada());
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(nova_carreira)->Unit(benchmark::kMillisecond);

}  // namespace
