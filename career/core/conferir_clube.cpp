/*
 * Hands back a club number that indexes career.clubes, so a call can wrap an index where it is
 * used.
 */
#include "career/core/conferir_clube.h"

#include <string>

#include "career/core/invariante.h"
#include "career/core/lib.h"

uint64_t conferir_clube(const Career& career, uint64_t clube, const char* onde) {
    if (clube >= career.clubes.size())
        invariante_quebrada(std::string(onde) + ": clube " + std::to_string(clube) + " fora da lista");
    return clube;
}
