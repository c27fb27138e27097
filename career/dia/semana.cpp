/*
 * Charges and pays each club its weekly share of the yearly amounts, writes the user's match line
 * and runs the weekend cycle. processar_rodada calls the money first, then the line, then the
 * cycle, and takes the line's standings from the leagues as they are at that point.
 */
#include "career/dia/semana.h"

#include <algorithm>

#include "career/club/financas.h"
#include "career/competitions/calendario.h"
#include "career/core/dinheiro.h"
#include "career/dia/rodada.h"
#include "career/market/avaliacao.h"

void dinheiro_da_semana(Career& career) {
    // The floor of 1 avoids a division by zero. Integer division drops the remainder each round: a
    // yearly 1000000 over 38 rounds is 26315 a week, 999970 in the season.
    const uint64_t r = std::max<uint64_t>(rodadas_da_temporada(career), 1);
    const int64_t rr = static_cast<int64_t>(r);
    for (uint64_t i = 0; i < career.clubes.size(); ++i) {
        const int64_t folha = folha_de(career.clubes, i) / rr;
        Clube& c = career.clubes[i];
        // Interest is worked out and taken before wages, costs and sponsorship touch the cash;
        // moved lower, it would be charged on a different balance.
        const int64_t juros = juros_de(c.caixa, r);
        c.caixa = subtrair_dinheiro(c.caixa, juros);
        c.balanco.juros = somar_dinheiro(c.balanco.juros, juros);
        const int64_t custeio = custeio_de(c) / rr;
        const int64_t patrocinio = c.patrocinio / rr;
        c.balanco.folha = somar_dinheiro(c.balanco.folha, folha);
        c.balanco.custeio = somar_dinheiro(c.balanco.custeio, custeio);
        c.balanco.patrocinio = somar_dinheiro(c.balanco.patrocinio, patrocinio);
        c.caixa = somar_dinheiro(subtrair_dinheiro(subtrair_dinheiro(c.caixa, folha), custeio), patrocinio);
    }
}

std::string linha_do_seu_jogo(const Career& career, uint64_t rodada, bool fim_de_semana, uint64_t mandante,
                              uint64_t visitante, Placar placar) {
    // Appended piece by piece: GCC 12 at -O3 reports a false overlap in a chain of
    // "literal" + std::string.
    std::string linha("R");
    // The stored round counts from 0, so rodada 4 is written as R5.
    linha.append(std::to_string(rodada + 1)).append(" · ").append(career.clubes[mandante].nome).append(" ");
    linha.append(std::to_string(placar.first)).append(" x ").append(std::to_string(placar.second)).append(" ");
    linha.append(career.clubes[visitante].nome);
    if (fim_de_semana) {
        const auto [posicao, pontos] = posicao_do_seu_clube(career);
        linha.append(" · ").append(std::to_string(posicao)).append("º com ").append(std::to_string(pontos)).append(" pts");
    }
    return linha;
}

void ciclo_do_fim_de_semana(Career& career, std::vector<std::string>& noticias) {
    // Both calls append to the same list, so dressing-room news come ahead of the board's.
    vestiario_da_semana(career, noticias);
    diretoria_da_semana(career, noticias);
}
