#pragma once
// The players of the closed season's World Cup back at their clubs, and the coach's
// reward when his national team won it.
#include <string>
#include <vector>

struct Career;

// Runs after the season switch, for a World Cup whose season is the one just closed:
// call-ups counted, the wear and the rest of an injury carried into the new season, the
// user's news, and the champion coach's reputation.
void voltar_do_mundial(Career& career, std::vector<std::string>& mensagens);
