/*
 * Settles a cup phase once its ties have been played. resultados_da_copa finds the phase by its
 * national round, pays the prizes, builds the result rows and tells the user's own tie as news. It
 * then either draws the next phase or, after the final, hands the winner to coroar_campeao. Each
 * call pays again, so a round must be settled once only.
 */
#include "career/competitions/copa.h"

#include <algorithm>

#include "career/world/consultas.h"
#include "career/club/diretoria.h"
#include "career/club/financas.h"
#include "career/core/lib.h"
#include "career/competitions/tabela.h"

// The champion is used directly as an index into career.clubes, so the caller must pass a valid
// one.
void coroar_campeao(Career& career, uint64_t campeao, const std::string& competicao, bool na_noticia,
                    std::vector<std::string>& noticias) {
    career.clubes[campeao].titulos.push_back(competicao + " " + std::to_string(career.temporada));
    diretoria::comemorar_titulo(career, campeao);
    std::string historia = competicao + " de " + std::to_string(career.temporada) + ": " + career.clubes[campeao].nome;
    // The news takes a copy first, because the text is moved into the history just below.
    if (na_noticia) noticias.push_back(historia);
    career.historico.push_back(std::move(historia));
}

std::vector<JogoMataMata> resultados_da_copa(Career& career, uint64_t indice, uint64_t rodada,
                                             std::vector<std::string>& noticias) {
    std::vector<JogoMataMata> linhas;
    if (indice >= career.copas.size()) return linhas;
    Copa& c = career.copas[indice];
    uint64_t i = 0;
    while (i < c.fases.size() && c.fases[i].rodada != rodada) ++i;
    if (i == c.fases.size()) return linhas;
    const std::string nome = nome_da_copa(c.pais);
    const copa::Fase& fase = c.fases[i];
    // Index 5 is the last entry of FASES_DA_COPA; a change in the number of phases must change
    // this too.
    const bool final = i == 5;

    auto premiar = [&](uint64_t clube, int64_t valor) { receber_premio(career.clubes[clube], valor); };
    // Before the final both sides of a tie earn the phase prize, win or lose; the final pays its
    // two sides different amounts further down.
    if (!final) {
        for (const JogoCopa& j : fase.jogos) {
            premiar(j.mandante, fase.premio);
            premiar(j.visitante, fase.premio);
        }
    }
    for (const JogoCopa& j : fase.jogos) linhas.push_back(jogo_mata_mata(career, j));

    const uint64_t u = career.clube;
    for (const JogoCopa& j : fase.jogos) {
        if (j.mandante != u && j.visitante != u) continue;
        // Only a played tie has a line to tell; the day always plays its ties.
        if (!j.placar) break;
        const uint64_t outro = j.mandante == u ? j.visitante : j.mandante;
        std::string linha = nome + " — " + fase.nome + ": " + std::to_string(j.placar->first) + " x " +
                            std::to_string(j.placar->second) + " contra o " + career.clubes[outro].nome;
        if (j.penaltis) {
            linha += " (" + std::to_string(j.penaltis->first) + " x " + std::to_string(j.penaltis->second) +
                     " nos pênaltis)";
        }
        const bool venceu = vencedor_do_jogo(j) == u;
        linha += ". ";
        linha += venceu ? (final ? "É CAMPEÃO!" : "Classificado.") : "Eliminado.";
        noticias.push_back(std::move(linha));
        break;
    }

    if (final) {
        const copa::Fase& ultima = c.fases.back();
        if (!ultima.jogos.empty() && ultima.jogos.front().placar) {
            const JogoCopa& j = ultima.jogos.front();
            // The score was tested just above, so the winner is present and can be dereferenced.
            const uint64_t w = *vencedor_do_jogo(j);
            const uint64_t l = w == j.mandante ? j.visitante : j.mandante;
            premiar(w, ultima.premio);
            premiar(l, 8'000'000);
            // The title reaches the news only for the cup of the user's country; the bounds test
            // comes first because it guards the index.
            coroar_campeao(career, w, nome, u < career.clubes.size() && c.pais == career.clubes[u].pais, noticias);
        }
    } else {
        std::vector<uint8_t> reputacoes;
        reputacoes.reserve(career.clubes.size());
        for (const Clube& cl : career.clubes) reputacoes.push_back(cl.reputacao);
        // Multiplying by 256 leaves room for the phase index, so no two phases or seasons share a
        // key: season 2026 gives 518656 after the first phase and 518657 after the second.
        const uint64_t semente = semente_da_copa(career.seed, static_cast<uint64_t>(career.temporada) * 256u + i, c.pais);
        avancar_fase(c, i, reputacoes, semente);
    }
    return linhas;
}
