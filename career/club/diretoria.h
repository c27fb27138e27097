#pragma once
// The board's confidence bands of its patience with the coach.
#include <cstdint>

namespace diretoria {
// 0 from 70 up, 1 from 40 up, 2 from 18 up, else 3 (also for NaN).
uint8_t clima(float paciencia);
}  // namespace diretoria

// The words of a band: "respaldado pela diretoria", "sob observação", "pressionado",
// "por um fio" (any band past 3 reads as 3).
const char* leitura_do_clima(uint8_t clima);

// The patience a coach starts with at a club: 55 moved by 0.3 for each point of his
// reputation above the club's, held within 30 to 90.
float paciencia_inicial(uint8_t reputacao_tecnico, uint8_t reputacao_clube);

struct Career;

namespace diretoria {
// A title of the coach's club: while no dismissal is pending the patience grows by 22
// (at most 100) and the band of the new value counts as announced.
void comemorar_titulo(Career& career, uint64_t campeao);
}  // namespace diretoria
