#pragma once
// The competitions after a day's results: the weekend moves the access play-offs on and
// the calendar to the next round; the midweek day the national cups, the continental
// cups and the state championships, then hands over to the weekend. Prizes, titles, the
// history and the day's competition news go with them.
#include <cstdint>
#include <string>
#include <vector>

#include "career/core/lib.h"
#include "career/dia/rodada_view.h"

struct ProgressoDoDia {
    std::vector<JogoMataMata> copa;             // the cup phase of the user's country
    std::vector<JogoContinental> continental;  // every continental stage of the day
};

// The day and round as they stood at its start; lines appended to noticias.
ProgressoDoDia avancar_competicoes(Career& career, Etapa dia, uint64_t rodada, std::vector<std::string>& noticias);
