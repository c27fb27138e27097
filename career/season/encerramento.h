#pragma once
// The end of a season and what waits for it.
#include <string>
#include <vector>

#include "career/core/lib.h"

// Closes the season and builds the next one. For now it only moves the career into the
// next season at round 0 with its competitions built again; champions, promotion,
// money, the squads' turn and the verdicts come with the close's own rules.
std::vector<std::string> encerrar_temporada(Career& career);
