/*
 * Moves players at the season's close: loans go back to their owners, and older players may
 * retire. Both movements take players out through tirar_do_elenco and scan a squad with an index
 * that advances only when the player stays. News is added to mensagens only when the user's club
 * is involved.
 */
#include "career/virada/aposentadorias.h"

#include <algorithm>
#include <tuple>

#include "career/core/conferir_clube.h"
#include "career/core/lib.h"
#include "career/market/propostas.h"

namespace {

// The base chance, before ability and matches scale it.
float fator_de_idade(uint8_t idade) {
    switch (idade) {
        case 34: return 0.14f;
        case 35: return 0.28f;
        case 36: return 0.46f;
        case 37: return 0.68f;
        case 38: return 0.85f;
        default: return idade >= 39 ? 1.0f : 0.0f;
    }
}

float fator_de_jogos(uint32_t jogos) {
    if (jogos <= 4) return 1.35f;
    if (jogos <= 24) return 1.0f;
    return 0.8f;
}

}  // namespace

// Works in two passes: all lent players are taken out first and handed over afterwards, so every
// squad is scanned before a returning player joins it.
void devolver_emprestimos(Career& career, std::vector<std::string>& mensagens) {
    // (owner, club that had him, player)
    std::vector<std::tuple<uint64_t, uint64_t, Jogador>> voltam;
    for (uint64_t c = 0; c < career.clubes.size(); ++c) {
        uint64_t i = 0;
        while (i < career.clubes[c].elenco.size()) {
            if (!career.clubes[c].elenco[i].emprestimo) {
                ++i;
                continue;
            }
            // i does not advance, because another player now takes this slot.
            Jogador j = tirar_do_elenco(career.clubes, c, i, career.momento());
            // The owner has to be read before the loan is reset below.
            const uint64_t dono = conferir_clube(career, j.emprestimo->dono, "fechamento: dono do emprestado");
            j.emprestimo.reset();
            j.pedido.reset();
            // The club's id is used later as an index into clubes, so ids must match positions.
            voltam.emplace_back(dono, career.clubes[c].id, std::move(j));
        }
    }
    for (auto& [dono, tinha, j] : voltam) {
        if (dono == career.clube)
            mensagens.push_back(j.nome + " voltou do empréstimo ao " + career.clubes[tinha].nome);
        else if (tinha == career.clube)
            mensagens.push_back(j.nome + " voltou ao " + career.clubes[dono].nome + ": o empréstimo acabou");
        career.clubes[dono].elenco.push_back(std::move(j));
    }
}

float chance_de_aposentadoria(const Jogador& j) {
    if (j.idade < 34) return 0.0f;
    const float h = static_cast<float>(j.habilidade_na_posicao(j.posicao));
    // Neutral at ability 70; the limits are reached at 43 (1.45) and 97 (0.55).
    const float habilidade = std::clamp(1.0f + (70.0f - h) / 60.0f, 0.55f, 1.45f);
    // At 36, with ability 70 and 10 matches: 0.46 * 1 * 1 = 0.46. From 39 on, the lowest result is
    // 1 * 0.55 * 0.8 = 0.44, so retirement is still not certain.
    return std::min(1.0f, fator_de_idade(j.idade) * habilidade * fator_de_jogos(j.jogos));
}

void aposentar_jogadores(Career& career, uint64_t c, Gerador& g, std::vector<std::string>& mensagens) {
    std::vector<std::string> saem;
    uint64_t i = 0;
    while (i < career.clubes[c].elenco.size()) {
        // Drawn before the age matters, so the number of draws depends only on the squad's size.
        const float u = g.uniforme();
        const Jogador& j = career.clubes[c].elenco[i];
        // The comparison is strict, so a chance of 0 does not win even against a draw of 0.
        if (chance_de_aposentadoria(j) > u) {
            // The text is built before the removal, since j refers to an element of the squad.
            saem.push_back(j.nome + " (" + std::to_string(j.idade) + " anos)");
            tirar_do_elenco(career.clubes, c, i, career.momento());
        } else {
            ++i;
        }
    }
    if (c != career.clube || saem.empty()) return;
    std::string texto = "Pendurou as botas: ";
    for (size_t k = 0; k < saem.size(); ++k) texto += (k ? ", " : "") + saem[k];
    mensagens.push_back(texto + ".");
}
