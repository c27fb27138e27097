// What the ranking's commands cost on a full queue (100 events): the file work each does
// under the queue's lock, the whole of a command's wait while an upload runs, since the
// upload never holds that lock across its request. The commands should answer well
// inside 50 ms.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "app/instalacao.h"
#include "app/nuvem.h"
#include "tests/app/ambiente.h"

namespace {

// A data folder of its own with a full queue, and the ranking off so that no upload runs.
struct FilaCheia {
    apoio::Ambiente ambiente;
    Instalado instalado;
    FilaCheia() {
        instalado.instalacao = {"bancada", std::nullopt, false, 0};
        for (int n = 0; n < 100; ++n) (void)anexar_a_fila(linha_do_evento("teste", nlohmann::json{{"n", n}}));
    }
};

void contar_pendentes(benchmark::State& estado) {
    FilaCheia fila;
    for (auto _ : estado) benchmark::DoNotOptimize(contar_eventos_pendentes());
}
BENCHMARK(contar_pendentes)->Unit(benchmark::kMicrosecond);

// An event appended to a full queue: read, the oldest line dropped, written back.
void anexar_evento(benchmark::State& estado) {
    FilaCheia fila;
    const std::string linha = linha_do_evento("teste", nlohmann::json{{"n", 100}});
    for (auto _ : estado) benchmark::DoNotOptimize(anexar_a_fila(linha));
}
BENCHMARK(anexar_evento)->Unit(benchmark::kMicrosecond);

// The nickname's command: the identity written whole (the ranking off, no upload).
void definir_o_apelido(benchmark::State& estado) {
    FilaCheia fila;
    for (auto _ : estado) benchmark::DoNotOptimize(definir_apelido(fila.instalado, "Zé"));
}
BENCHMARK(definir_o_apelido)->Unit(benchmark::kMicrosecond);

}  // namespace
