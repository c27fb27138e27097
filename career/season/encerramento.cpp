/*
 * Sets season, round and stage before calling montar_temporada, then returns an empty list.
 */
#include "career/season/encerramento.h"

#include "career/season/temporada.h"

std::vector<std::string> encerrar_temporada(Career& career) {
    career.temporada += 1;
    career.rodada = 0;
    career.etapa = Etapa::MeioDeSemana;
    montar_temporada(career);
    return {};
}
