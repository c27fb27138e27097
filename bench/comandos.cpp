// `avancar` of a weekend day through the dispatcher, the automatic save included, on 1, 2,
// 4 and 8 threads with the built-in world. The save goes to a temporary data folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/comandos.h"
#include "bench/carreira_de_bancada.h"
#include "career/dia/paralelo.h"

namespace {

const Career& fim_de_semana() {
    static const Career c = [] {
        Career copia = carreira_de_bancada();
        copia.etapa = Etapa::FimDeSemana;
        return copia;
    }();
    return c;
}

void avancar_fim_de_semana(benchmark::State& estado) {
    const auto pasta = std::filesystem::temp_directory_path() / ("qv-bench-comandos-" + std::to_string(::getpid()));
    ::setenv("PRANCHETA_BOLA_DADOS", pasta.c_str(), 1);
    const LimiteDeThreads limite(static_cast<int>(estado.range(0)));
    App app;
    Instalado instalado;
    instalado.instalacao.ranking = false;
    for (auto _ : estado) {
        estado.PauseTiming();
        app.carreira = fim_de_semana();
        estado.ResumeTiming();
        const auto r = despachar_comando(app, instalado, "avancar", "");
        if (!r || !r->ok) {
            estado.SkipWithError(r ? r->texto.c_str() : "sem comando");
            break;
        }
        benchmark::DoNotOptimize(r->texto.data());
    }
    std::filesystem::remove_all(pasta);
}
BENCHMARK(avancar_fim_de_semana)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
