#pragma once
// Checks of the career's invariants: a broken one is a fault of the program, which stops
// with the place that found it.
#include <cstdint>

struct Career;

// A club number of a table, tie or tournament lies inside the career's clubs; anything
// else is a broken invariant and stops the program.
uint64_t conferir_clube(const Career& career, uint64_t clube, const char* onde);
