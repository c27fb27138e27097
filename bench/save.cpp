// Writing and reading the save of a new career: the document alone, and the file
// with its flush and rename.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "bench/carreira_de_bancada.h"
#include "career/world/pasta.h"
#include "career/save/save.h"

namespace {

const Career& carreira() { return carreira_de_bancada(); }

void contadores(benchmark::State& estado, size_t bytes) {
    estado.counters["bytes"] = static_cast<double>(bytes);
    estado.counters["clubes"] = static_cast<double>(carreira().clubes.size());
}

// The data folder of the run, in the system's temporary folder.
void usar_pasta_temporaria() {
    // The path is built once per process, so salvar and carregar work in the same folder, and the
    // process id keeps runs at the same time apart.
    static const std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / ("qv_bench_save_" + std::to_string(::getpid()));
    ::setenv("PRANCHETA_BOLA_DADOS", pasta.c_str(), 1);
}

void escrever_documento(benchmark::State& estado) {
    carreira();  // built before the clock starts
    size_t bytes = 0;
    for (auto _ : estado) {
        const std::string s = escrever_carreira(carreira());
        bytes = s.size();
        benchmark::DoNotOptimize(s.data());
    }
    contadores(estado, bytes);
}
BENCHMARK(escrever_documento)->Unit(benchmark::kMillisecond);

void ler_documento(benchmark::State& estado) {
    const std::string s = escrever_carreira(carreira());
    for (auto _ : estado) {
        auto r = ler_carreira(s);
        benchmark::DoNotOptimize(r);
    }
    contadores(estado, s.size());
}
BENCHMARK(ler_documento)->Unit(benchmark::kMillisecond);

// Each pass writes the same career over the save of the pass before, so only the first can meet an
// empty folder.
void salvar(benchmark::State& estado) {
    usar_pasta_temporaria();
    carreira();
    for (auto _ : estado) {
        auto erro = salvar_carreira(carreira());
        if (erro) estado.SkipWithError(erro->c_str());
    }
    // The size comes from a fresh serialisation after the timed loop, so the counter adds nothing
    // to the measured time.
    contadores(estado, escrever_carreira(carreira()).size());
}
BENCHMARK(salvar)->Unit(benchmark::kMillisecond);

void carregar(benchmark::State& estado) {
    usar_pasta_temporaria();
    // Writes its own save before the clock starts, so the benchmark also works when a filter
    // leaves salvar out.
    if (auto erro = salvar_carreira(carreira())) estado.SkipWithError(erro->c_str());
    for (auto _ : estado) {
        auto r = ler_save();
        benchmark::DoNotOptimize(r);
    }
    contadores(estado, escrever_carreira(carreira()).size());
    // Deletes whatever folder pasta_de_dados returns, so usar_pasta_temporaria has to come first
    // in this function. The sizes above come from the career in memory and don't need the file.
    std::filesystem::remove_all(pasta_de_dados());
}
BENCHMARK(carregar)->Unit(benchmark::kMillisecond);

}  // namespace
