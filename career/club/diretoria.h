#pragma once
// The board's confidence bands of its patience with the coach.
#include <cstdint>

namespace diretoria {
// 0 from 70 up, 1 from 40 up, 2 from 18 up, else 3 (also for NaN).
uint8_t clima(float paciencia);
}  // namespace diretoria
