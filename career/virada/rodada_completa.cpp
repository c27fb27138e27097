/*
 * Each function forwards to the overload of the same name that takes the season's close as an
 * extra argument, handing it encerrar_temporada, so the day's code receives the close as a
 * parameter.
 */
#include "career/virada/rodada_completa.h"

#include "career/virada/encerramento.h"

RodadaView processar_rodada(Career& career, const std::vector<PartidaPreparada>& jogos,
                            const std::vector<sim::MatchResult>& resultados) {
    return processar_rodada(career, jogos, resultados, encerrar_temporada);
}

std::variant<RodadaView, Recusa> avancar(Career& career) { return avancar(career, encerrar_temporada); }

RodadaView partida_encerrar(Career& career) {
    return partida_encerrar(career, encerrar_temporada);
}

std::variant<MundialDiaView, Recusa> mundial_avancar(Career& career) {
    return mundial_avancar(career, encerrar_temporada);
}
