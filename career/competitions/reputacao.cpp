/*
 * Sorts indices rather than clubs, looking each one up in the club vector, so each index must be
 * below its size.
 */
#include "career/competitions/reputacao.h"

#include <algorithm>

void ordenar_clubes_por_reputacao(std::vector<uint64_t>& indices, const std::vector<Clube>& clubes) {
    std::stable_sort(indices.begin(), indices.end(), [&](uint64_t a, uint64_t b) {
        const Clube& x = clubes[a];
        const Clube& y = clubes[b];
        if (x.reputacao != y.reputacao) return x.reputacao > y.reputacao;
        return x.id < y.id;
    });
}
