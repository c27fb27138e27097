/*
 * Prints the place and the number to stderr before aborting when the index reaches
 * career.clubes.size(), else returns it.
 */
#include "career/core/invariantes.h"

#include <cstdio>
#include <cstdlib>

#include "career/core/lib.h"

uint64_t conferir_clube(const Career& career, uint64_t clube, const char* onde) {
    if (clube >= career.clubes.size()) {
        std::fprintf(stderr, "%s: clube %llu fora da lista\n", onde, static_cast<unsigned long long>(clube));
        std::abort();
    }
    return clube;
}
