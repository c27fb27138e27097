#include "career/club/diretoria.h"

namespace diretoria {
uint8_t clima(float paciencia) {
    if (paciencia >= 70.0f) return 0;
    if (paciencia >= 40.0f) return 1;
    if (paciencia >= 18.0f) return 2;
    return 3;
}
}  // namespace diretoria

#include <algorithm>

#include "career/core/lib.h"

namespace diretoria {
void comemorar_titulo(Career& career, uint64_t campeao) {
    if (campeao != career.clube || career.demissao) return;
    career.paciencia = std::clamp(career.paciencia + 22.0f, 0.0f, 100.0f);
    career.clima_avisado = clima(career.paciencia);
}
}  // namespace diretoria
