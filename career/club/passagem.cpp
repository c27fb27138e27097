#include "career/club/passagem.h"

#include "career/core/lib.h"

void abrir_passagem(Career& career) {
    career.passagens.push_back(
        Passagem{career.clube, career.clubes.at(career.clube).nome, career.temporada, std::nullopt});
}
