#pragma once
// The clamp of the engine's scalar arithmetic, one definition for every part of it.

namespace sim {

// v held within [lo, hi]; a NaN stays NaN (neither comparison holds).
inline float limita(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace sim
