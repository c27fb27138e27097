#include "career/club/diretoria.h"

namespace diretoria {
uint8_t clima(float paciencia) {
    if (paciencia >= 70.0f) return 0;
    if (paciencia >= 40.0f) return 1;
    if (paciencia >= 18.0f) return 2;
    return 3;
}
}  // namespace diretoria
