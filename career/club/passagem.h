#pragma once
// The coach's spells at his clubs.
struct Career;

// Opens a spell at the career's club, from the current season.
void abrir_passagem(Career& career);
