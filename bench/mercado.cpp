// The market search over the whole built-in world: every other club's players, with and
// without filters (the aim is 5 ms for the whole world).
#include <benchmark/benchmark.h>

#include "career/market/busca.h"
#include "career/market/ia.h"
#include "bench/carreira_de_bancada.h"

namespace {

const Career& carreira() { return carreira_de_bancada(); }

void busca(benchmark::State& estado, const FiltroMercado& filtro) {
    const Career& c = carreira();
    uint64_t jogadores = 0;
    for (const Clube& cl : c.clubes) jogadores += cl.elenco.size();
    for (auto _ : estado) benchmark::DoNotOptimize(mercado_buscar(c, filtro));
    estado.counters["jogadores"] = static_cast<double>(jogadores);
}

void busca_sem_filtro(benchmark::State& estado) { busca(estado, {}); }
void busca_por_nome(benchmark::State& estado) {
    FiltroMercado f;
    f.texto = "silva";
    busca(estado, f);
}
void busca_negociaveis(benchmark::State& estado) {
    FiltroMercado f;
    f.so_negociaveis = true;
    f.so_emprestimo = true;
    busca(estado, f);
}

// One window of the computer clubs' trades over the whole world.
void transferencias(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        Career c = carreira();
        estado.ResumeTiming();
        benchmark::DoNotOptimize(transferencias_da_ia(c));
    }
}

}  // namespace

BENCHMARK(busca_sem_filtro)->Unit(benchmark::kMillisecond);
BENCHMARK(busca_por_nome)->Unit(benchmark::kMillisecond);
BENCHMARK(busca_negociaveis)->Unit(benchmark::kMillisecond);
BENCHMARK(transferencias)->Unit(benchmark::kMillisecond);
