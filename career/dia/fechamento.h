#pragma once
// The season's close lives in the room above (career/virada), which plays the World Cup's
// days with this room's machinery; the day and the World Cup's final reach the close
// through this call, which career/virada/rodada_completa.h hands down to both.
#include <functional>
#include <string>
#include <vector>

struct Career;

// The season's close, which builds the next season; it gives its messages.
using EncerrarTemporada = std::function<std::vector<std::string>(Career&)>;
