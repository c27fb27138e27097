#pragma once
// Building a season's competitions.

struct Career;

// The leagues, national cups, continental cups and state championships of the
// career's current season.
void montar_temporada(Career& career);
