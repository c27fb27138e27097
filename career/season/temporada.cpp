/*
 * Defines montar_temporada with an empty body: the career comes back unchanged.
 */
#include "career/season/temporada.h"

#include "career/core/lib.h"

void montar_temporada(Career&) {}
