/*
 * Derives the transfer window from the current round alone, so no open or closed flag is stored
 * that could fall out of step. The other functions build on janela_atual: the check for buyers,
 * the texts and the market summary. Rounds are counted from 0 inside and from 1 in the texts.
 */
#include "career/market/janela.h"

#include "career/competitions/calendario.h"
#include "career/core/invariante.h"
#include "career/core/lib.h"
#include "career/market/avaliacao.h"
#include "career/market/negociacao.h"

namespace {
// The mid-season window opens at round T/2 (counted from 0) and lasts three rounds.
uint64_t meio(const Career& career) { return rodadas_da_temporada(career) / 2; }
}  // namespace

Janela janela_atual(const Career& career) {
    if (career.rodada < 2) return Janela::pre_temporada;
    const uint64_t m = meio(career);
    // With 38 rounds m is 19, so the window covers rounds 19, 20 and 21.
    if (m <= career.rodada && career.rodada < m + 3) return Janela::meio_de_temporada;
    return Janela::fechada;
}

bool janela_aberta(const Career& career) { return janela_atual(career) != Janela::fechada; }

// The m + 3 below is the last open round counted from 1: with m at 19, inside round 21 is shown as
// 22.
std::string janela_de_transferencias(const Career& career) {
    const uint64_t m = meio(career);
    switch (janela_atual(career)) {
        case Janela::pre_temporada: return "aberta até o fim da rodada 2";
        case Janela::meio_de_temporada: return "aberta até o fim da rodada " + std::to_string(m + 3);
        case Janela::fechada: break;
    }
    // Before the middle the next window is this season's, shown as round 20 when m is 19; after
    // it, next year's pre-season.
    if (career.rodada < m) return "a próxima abre na rodada " + std::to_string(m + 1);
    return "a próxima abre na pré-temporada de " + std::to_string(static_cast<uint64_t>(career.temporada) + 1);
}

std::optional<Recusa> exigir_janela(const Career& career) {
    if (!janela_aberta(career)) return Recusa{"a janela de transferências está fechada — " + janela_de_transferencias(career)};
    return std::nullopt;
}

// A snapshot for display: elenco is the squad's size, and the limits come from the shared
// constants rather than the struct's defaults.
EstadoDoMercado mercado_estado(const Career& career) {
    const Clube& meu = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    EstadoDoMercado e;
    const Janela j = janela_atual(career);
    e.aberta = j != Janela::fechada;
    e.janela = j == Janela::pre_temporada       ? "janela de pré-temporada"
               : j == Janela::meio_de_temporada ? "janela do meio de temporada"
                                                : "janela fechada";
    e.proxima = janela_de_transferencias(career);
    e.caixa = meu.caixa;
    e.folha = folha_de(career.clubes, career.clube);
    e.elenco = meu.elenco.size();
    e.elenco_min = ELENCO_MINIMO;
    e.elenco_max = ELENCO_MAXIMO;
    return e;
}
