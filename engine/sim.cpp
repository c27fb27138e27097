/*
 * Copies a formation's points and roles, slot by slot, into a side's tactics.
 */
#include "engine/sim.h"

namespace sim {

Tactics Tactics::de_formacao(const Formation& f) {
    Tactics t;
    t.anchors = f.ancoras;
    // Narrowed to a byte here; papel() casts it back.
    for (size_t i = 0; i < 11; ++i) t.roles[i] = static_cast<uint8_t>(f.papeis[i]);
    return t;
}

Tactics Tactics::t442() { return de_formacao(formation("4-4-2")); }

}  // namespace sim
