#pragma once
// The board's confidence bands of its patience with the coach.
#include <cstdint>

namespace diretoria {
// 0 from 70 up, 1 from 40 up, 2 from 18 up, else 3 (also for NaN).
uint8_t clima(float paciencia);
}  // namespace diretoria

struct Career;

namespace diretoria {
// A title of the coach's club: while no dismissal is pending the patience grows by 22
// (at most 100) and the band of the new value counts as announced.
void comemorar_titulo(Career& career, uint64_t campeao);
}  // namespace diretoria
