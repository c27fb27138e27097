#include "career/club/patrocinio.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "career/core/numeros.h"

namespace {

float base_da_divisao(uint8_t divisao) {
    switch (divisao) {
        case 1: return 15000000.0f;
        case 2: return 4500000.0f;
        case 3: return 1200000.0f;
        default: return 400000.0f;
    }
}

// 1.2 for the champion down to 0.8 for the last of a division of n. The place is held
// within the division: a club that finished below the size of the division it now
// plays in (divisions of different sizes) gets the last place's factor, never less.
float fator_de_posicao(std::optional<uint64_t> posicao, uint64_t n) {
    if (n < 2 || !posicao) return 1.0f;
    const uint64_t acima = std::min(*posicao == 0 ? 0 : *posicao - 1, n - 1);
    const float coeficiente = 0.8f - 1.2f;
    return 1.2f + coeficiente * static_cast<float>(acima) / static_cast<float>(n - 1);
}

}  // namespace

void calcular_patrocinios(std::vector<Clube>& clubes) {
    std::map<std::pair<std::string, uint8_t>, uint64_t> tamanho;
    for (const Clube& c : clubes) ++tamanho[{c.pais, c.divisao}];
    for (Clube& c : clubes) {
        const uint64_t n = tamanho[{c.pais, c.divisao}];
        const float reputacao = static_cast<float>(c.reputacao) / 100.0f * 1.05f + 0.45f;
        const float valor =
            reputacao * base_da_divisao(c.divisao) * fator_de_posicao(c.posicao_anterior, n);
        c.patrocinio = trunca<int64_t>(valor);
    }
}
