// A weekend day of the built-in world (every league's round, the user's match with
// frames) simulated on 1, 2, 4 and 8 threads: wall time and matches per second.
#include <benchmark/benchmark.h>

#include "career/virada/novo_jogo.h"
#include "career/dia/paralelo.h"
#include "career/dia/simulacao.h"
#include "career/world/mundo.h"

namespace {

// The prepared matches of one day and the place of the user's match among them, empty when there
// is none.
struct Fim {
    std::vector<PartidaPreparada> jogos;
    std::optional<uint64_t> seu;
};

// Prepares the day once for all thread counts, so they simulate the same matches and the setup
// stays out of the timing. The stage must be set before abrir_o_dia, which is handed the career.
// Should either step give its other alternative, std::get throws.
const Fim& fim_de_semana() {
    static const Fim f = [] {
        Career c = std::get<Career>(novo_jogo_no_mundo(montar_clubes(SEMENTE_DO_MUNDO), {"Bancada", 0, 2026}));
        c.etapa = Etapa::FimDeSemana;
        Fim fim;
        fim.jogos = std::get<std::vector<PartidaPreparada>>(abrir_o_dia(c));
        fim.seu = posicao_do_seu_jogo(fim.jogos, c.clube);
        return fim;
    }();
    return f;
}

void dia_de_fim_de_semana(benchmark::State& estado) {
    const Fim& f = fim_de_semana();
    // Must be made before the loop and live through it, as it does here until the function ends.
    const LimiteDeThreads limite(static_cast<int>(estado.range(0)));
    const sim::Params params{};
    for (auto _ : estado) {
        DiaSimulado d = simular_dia(f.jogos, f.seu, params);
        benchmark::DoNotOptimize(d.resultados.data());
    }
    estado.counters["partidas"] = static_cast<double>(f.jogos.size());
    // A rate is divided by the measured time: 100 matches over 20 iterations in 2 seconds would
    // show 1000 per second.
    estado.counters["partidas_por_s"] = benchmark::Counter(static_cast<double>(f.jogos.size()) *
                                                               static_cast<double>(estado.iterations()),
                                                           benchmark::Counter::kIsRate);
}
// Each Arg is a thread count, read through range(0). Real time is needed because the library
// otherwise goes by the main thread's processor time, which leaves out work done on other threads.
BENCHMARK(dia_de_fim_de_semana)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
