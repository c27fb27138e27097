#pragma once
// The coach's standing and titles: the offers, the board's week and verdict read them, and
// the dashboard shows them.
#include <cstdint>

#include "career/core/lib.h"

// The coach's market standing, 0 to 100: the club's and his own reputation, moved by how
// far the club stands above or below its expected place once it has played 6 games.
uint8_t cartaz_do_tecnico(const Career& career);

// Titles the coach's club won during his spells there.
uint32_t titulos_do_tecnico(const Career& career);
