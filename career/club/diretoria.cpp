/*
 * Keeps the arithmetic of the board's patience: its starting value, its rise after a title and the
 * band that leitura_do_clima puts into words.
 */
#include "career/club/diretoria.h"

#include <algorithm>

#include "career/core/lib.h"

namespace diretoria {
uint8_t clima(float paciencia) {
    if (paciencia >= 70.0f) return 0;
    if (paciencia >= 40.0f) return 1;
    if (paciencia >= 18.0f) return 2;
    return 3;
}

void comemorar_titulo(Career& career, uint64_t campeao) {
    if (campeao != career.clube || career.demissao) return;
    career.paciencia = std::clamp(career.paciencia + 22.0f, 0.0f, 100.0f);
    career.clima_avisado = clima(career.paciencia);
}
}  // namespace diretoria

const char* leitura_do_clima(uint8_t clima) {
    static const char* const leituras[] = {"respaldado pela diretoria", "sob observação", "pressionado", "por um fio"};
    return leituras[clima < 3 ? clima : 3];
}

// The reputations are subtracted as signed numbers, so a coach below his club starts under 55: 40
// against 70 gives 55 - 9 = 46.
float paciencia_inicial(uint8_t reputacao_tecnico, uint8_t reputacao_clube) {
    const float diferenca =
        static_cast<float>(static_cast<int32_t>(reputacao_tecnico) - static_cast<int32_t>(reputacao_clube));
    return std::clamp(diferenca * 0.3f + 55.0f, 30.0f, 90.0f);
}
