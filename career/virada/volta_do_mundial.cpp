/*
 * Carries what happened at the World Cup back into the career once the season number has moved on
 * by one. The tournament holds copies of the players, so each copy is matched by id to a club
 * player, who receives the call-up, the condition and what is left of an injury. The champion is
 * read first, from the last knockout round, and used at the end for the coach's reward. Career
 * data is changed in place and news is appended to mensagens.
 */
#include "career/virada/volta_do_mundial.h"

#include <algorithm>
#include <optional>

#include "career/competitions/copa.h"
#include "career/core/lib.h"
#include "career/core/nacao.h"

namespace {

constexpr uint8_t CONDICAO_NA_VOLTA = 60;
constexpr uint32_t BONUS_DO_TITULO = 6;

// Looks through the squads, not the academies. When no squad holds the id it returns null and
// leaves clube untouched.
Jogador* jogador_de_clube(Career& career, uint64_t id, uint64_t& clube) {
    for (uint64_t c = 0; c < career.clubes.size(); ++c)
        for (Jogador& j : career.clubes[c].elenco)
            if (j.id == id) {
                clube = c;
                return &j;
            }
    return nullptr;
}

}  // namespace

void voltar_do_mundial(Career& career, std::vector<std::string>& mensagens) {
    if (!career.mundial || career.mundial->temporada + 1 != career.temporada) return;
    const Mundial& m = *career.mundial;
    std::optional<std::string> campeao;
    if (!m.torneio.eliminatorias.empty() && !m.torneio.eliminatorias.back().jogos.empty()) {
        const JogoCopa& final = m.torneio.eliminatorias.back().jogos.front();
        if (final.placar) {
            const auto w = vencedor_do_jogo(final);
            if (w && *w < m.selecoes.size()) campeao = m.selecoes[*w].nacao;
        }
    }
    // The rest of a World Cup injury runs on into the new season's rounds.
    const uint32_t k = career.temporada * 100u + static_cast<uint32_t>(career.rodada) - static_cast<uint32_t>(m.data);
    uint64_t seus = 0;
    std::vector<std::string> lesionados;
    for (const Selecao& s : m.selecoes)
        for (const Jogador& copia : s.time.elenco) {
            uint64_t clube = 0;
            Jogador* j = jogador_de_clube(career, copia.id, clube);
            if (!j) continue;
            ++j->convocacoes;
            if (clube == career.clube) ++seus;
            // A player who was called up but never played counts as a call-up, yet keeps the
            // condition and injury he has at his club.
            if (copia.jogos == 0) continue;
            // A copy at 45 comes back at 60, one at 72 stays at 72.
            j->condicao = std::max(copia.condicao, CONDICAO_NA_VOLTA);
            if (copia.lesionado_ate > m.data) {
                // In season 2, round 0, with m.data at 5, k is 195: an injury until 8 becomes 203,
                // still three ahead.
                j->lesionado_ate = copia.lesionado_ate + k;
                if (clube == career.clube) lesionados.push_back(j->nome);
            }
        }
    if (seus != 0)
        mensagens.push_back(std::to_string(seus) + " jogador(es) do seu clube disputaram a Copa do Mundo e voltam desgastados.");
    if (!lesionados.empty()) {
        std::string texto = "Voltaram lesionados da seleção: ";
        for (size_t i = 0; i < lesionados.size(); ++i) texto += (i ? ", " : "") + lesionados[i];
        mensagens.push_back(texto + ".");
    }
    // Testing campeao first keeps two empty values from passing as a title.
    if (campeao && career.minha_selecao == campeao) {
        career.reputacao_tecnico = static_cast<uint8_t>(std::min<uint32_t>(career.reputacao_tecnico + BONUS_DO_TITULO, 100));
        mensagens.push_back("Campeão do mundo com " + std::string(nome_da_nacao(*campeao)) + ": sua reputação subiu para " +
                            std::to_string(career.reputacao_tecnico) + ".");
    }
}
