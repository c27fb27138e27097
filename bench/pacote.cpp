// Loading a data package and building the start screen's world from it, for packages
// of growing size. Peak memory is the process's high-water mark: run one size per
// process (--benchmark_filter) to read it for that size alone.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include "career/world/mundo.h"
#include "career/world/pacote.h"
#include "tests/world/pacote_grande.h"

namespace {

double pico_em_mb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return static_cast<double>(uso.ru_maxrss) / 1024.0;
}

// Reading the package, then the world the start lists are built from.
void carregar_e_montar(benchmark::State& estado) {
    const std::string texto =
        pacote_grande(static_cast<std::size_t>(estado.range(0)), static_cast<std::size_t>(estado.range(1)),
                      static_cast<std::size_t>(estado.range(2)));
    std::size_t clubes = 0;
    for (auto _ : estado) {
        auto pacote = ler_pacote(texto);
        clubes = pacote ? montar_clubes(&*pacote, 42u).size() : 0;
        benchmark::DoNotOptimize(clubes);
    }
    estado.counters["bytes"] = static_cast<double>(texto.size());
    estado.counters["clubes_no_mundo"] = static_cast<double>(clubes);
    estado.counters["pico_MB"] = pico_em_mb();
}
BENCHMARK(carregar_e_montar)
    ->Args({345, 7, 0})       // about the built-in copy's size
    ->Args({9992, 30, 0})     // the most clubs and players accepted
    ->Args({9992, 0, 6000})   // the most clubs, with long names up to the file's cap
    ->Args({200000, 0, 0})    // far past the bound: refused
    ->Unit(benchmark::kMillisecond);

// The slowest shape within the bounds for the division checks: 2,000 playable
// divisions of 4 clubs, eight countries of 250 levels, over a list of 8,000 clubs.
void muitas_divisoes(benchmark::State& estado) {
    std::string paises, clubes;
    for (int pais = 0; pais < 8; ++pais) {
        std::string codigo = "P";
        codigo += std::to_string(pais);
        if (pais > 0) paises += ',';
        paises += R"({"codigo":")";
        paises += codigo;
        paises += R"(","nome":"X","jogavel":true,"divisoes":[)";
        for (int nivel = 1; nivel <= 250; ++nivel) {
            const std::string n = std::to_string(nivel);
            if (nivel > 1) paises += ',';
            paises += '[';
            paises += n;
            paises += R"(,"A",4])";
            for (int i = 0; i < 4; ++i) {
                if (!clubes.empty()) clubes += ',';
                clubes += R"({"nome":"C","sigla":"S","pais":")";
                clubes += codigo;
                clubes += R"(","divisao":)";
                clubes += n;
                clubes += R"(,"capacidade":1,"reputacao":1})";
            }
        }
        paises += "]}";
    }
    std::string texto = R"({"versao":2,"nome":"P","temporada":1,"fonte":"F","paises":[)";
    texto += paises;
    texto += R"(],"clubes":[)";
    texto += clubes;
    texto += "]}";
    std::size_t clubes_no_mundo = 0;
    for (auto _ : estado) {
        auto pacote = ler_pacote(texto);
        clubes_no_mundo = pacote ? montar_clubes(&*pacote, 42u).size() : 0;
        benchmark::DoNotOptimize(clubes_no_mundo);
    }
    estado.counters["clubes_no_mundo"] = static_cast<double>(clubes_no_mundo);
    estado.counters["pico_MB"] = pico_em_mb();
}
BENCHMARK(muitas_divisoes)->Unit(benchmark::kMillisecond);

}  // namespace
