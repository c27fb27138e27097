#pragma once
// The one parallel map of the game: n independent jobs on oneTBB's worker pool, job i
// writing only slot i of a list sized beforehand. Nothing is shared between jobs, so the
// output is the same whatever the thread count and whatever order the jobs finish in.
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "career/core/invariante.h"

template <class T, class Trabalho>
std::vector<T> mapa_paralelo(uint64_t n, const Trabalho& trabalho) {
    std::vector<T> saida(n);
    std::vector<uint8_t> escritas(n, 0);  // one byte a slot: no two jobs share one
    // One job a task: a match is long enough that splitting finer buys nothing and
    // grouping would leave threads idle at the end of the day.
    oneapi::tbb::parallel_for(
        oneapi::tbb::blocked_range<uint64_t>(0, n, 1),
        [&](const oneapi::tbb::blocked_range<uint64_t>& r) {
            for (uint64_t i = r.begin(); i != r.end(); ++i) {
                saida[i] = trabalho(i);
                ++escritas[i];
            }
        },
        oneapi::tbb::simple_partitioner());
    for (uint64_t i = 0; i < n; ++i) {
        if (escritas[i] != 1)
            invariante_quebrada("mapa_paralelo: posição " + std::to_string(i) + " escrita " +
                                std::to_string(static_cast<unsigned>(escritas[i])) + " vezes");
    }
    return saida;
}

// At most this many worker threads (at least 1) while it lives.
class LimiteDeThreads {
public:
    explicit LimiteDeThreads(int threads)
        : controle_(oneapi::tbb::global_control::max_allowed_parallelism,
                    static_cast<size_t>(threads < 1 ? 1 : threads)) {}

private:
    oneapi::tbb::global_control controle_;
};
