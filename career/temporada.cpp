/*
 * Defines montar_temporada, which returns at once and leaves the career untouched.
 */
#include "career/temporada.h"

#include "career/lib.h"

void montar_temporada(Career&) {}
