/*
 * Defines vestiario_da_semana with an empty body: both arguments come back unchanged.
 */
#include "career/season/semana.h"

void vestiario_da_semana(Career&, std::vector<std::string>&) {}
