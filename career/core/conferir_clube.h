#pragma once
// The check that a club number held in a table, tie or tournament names one of the
// career's clubs; a broken one stops the program through invariante_quebrada.
#include <cstdint>

struct Career;

// A club number of a table, tie or tournament lies inside the career's clubs; anything
// else is a broken invariant and stops the program.
uint64_t conferir_clube(const Career& career, uint64_t clube, const char* onde);
