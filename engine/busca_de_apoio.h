#pragma once
// The reach of a supporting attacker's search, kept here so that its tests read the very
// value that the search compares with.

namespace sim {

// The largest float whose square root is at most 18: sqrt(q) > 18 exactly when q > this.
inline constexpr float LIMITE_18M_AO_QUADRADO = 0x1.440002p+8f;

}  // namespace sim
