// The engine's work by instruction count, steadier than any clock on a shared machine:
// seeds 1 to 3 of every formation, each against itself, as bench_motor plays them. Run under
//   valgrind --tool=callgrind --toggle-collect='jogar_uma*' bench_motor_instrucoes
// and divide the total by the 21 matches.
#include <benchmark/benchmark.h>

#include "bench/lados.h"
#include "engine/partida.h"

using namespace sim;

// One whole match, by itself a function so that only it is counted.
__attribute__((noinline)) MatchResult jogar_uma(const MatchInput& entrada) {
    Match m(entrada, Params{}, false);
    m.run_until(90);
    return std::move(m).into_result();
}

namespace {
void partidas_contadas(benchmark::State& estado) {
    const Formation& f = FORMATIONS[static_cast<size_t>(estado.range(0))];
    const Tactics t = Tactics::de_formacao(f);
    const float forcas[3] = {55.0f, 70.0f, 85.0f};
    uint64_t semente = 1;
    for (auto _ : estado) {
        const float forca = forcas[semente % 3];
        const MatchInput entrada{lado_gerado(semente * 2 + 1, forca, t), lado_gerado(semente * 2 + 2, forca, t),
                                 t, t, semente, 5.0f, {true, true}};
        ++semente;
        MatchResult r = jogar_uma(entrada);
        benchmark::DoNotOptimize(r);
    }
    estado.SetLabel(std::string(f.nome));
}
}  // namespace

BENCHMARK(partidas_contadas)->DenseRange(0, NUMERO_DE_FORMACOES - 1)->Iterations(3);
