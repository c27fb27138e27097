#pragma once
// Replay frames as the page draws them: 46 signed 16-bit values a frame (the ball, then
// the 22 players, x and y in decimetres), frames in recording order, 300 a minute.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/partida.h"

inline constexpr uint64_t VALORES_POR_QUADRO = 46;
inline constexpr uint64_t QUADROS_POR_MINUTO = 300;
inline constexpr uint64_t VALORES_POR_MINUTO = QUADROS_POR_MINUTO * VALORES_POR_QUADRO;
// A player off the pitch (sent off): never a real position, the page skips the dot.
inline constexpr int16_t FORA_DE_CAMPO = -32768;

// The frames flattened; an empty run gives an empty list.
std::vector<int16_t> achatar_quadros(std::span<const sim::Frame> quadros);

// The stored replay's slice of one minute: values from minuto × 13,800 on, at most
// 13,800, cut short at the replay's end (the clock decides how many frames the last
// minute has); empty past the end.
std::vector<int16_t> quadros_do_minuto(const std::vector<int16_t>& replay, uint16_t minuto);

// The frames the match recorded since the last call, flattened; each frame is handed
// over once.
std::vector<int16_t> drenar_quadros(sim::Match& partida);
