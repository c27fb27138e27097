/*
 * Turns one player's match into a rating by adding terms to a base of about 6: result, a team term
 * that depends on his position, goals and assists, cards, ability against his side's mean, and a
 * random deviate. forca_do_onze yields the mean that nota_da_partida expects in EntradaDaNota, and
 * comparar_notas orders finished ratings. Nothing here keeps state or draws random numbers itself.
 */
#include "career/competitions/nota.h"

#include <algorithm>
#include <cmath>

namespace {

// An x that is not a number passes through unchanged, so the final clamp in nota_da_partida has to
// deal with it.
float limita(float x, float menor, float maior) { return std::min(std::max(x, menor), maior); }

float f(uint32_t n) { return static_cast<float>(n); }

// Every difference of counters is taken in floats: the opponents may well have had more
// than four shots on target, and an unsigned 4 - 6 would wrap.
float termo_da_posicao(const sim::TeamStats& own, const sim::TeamStats& opp, Posicao posicao) {
    const float gc = f(opp.goals);
    // Goals beyond the fifth cost nothing more, which bounds the loss at 1.5 for a goalkeeper and
    // 1.1 for a defender.
    const float sofridos = std::min(gc, 5.0f);
    switch (posicao) {
        case Posicao::Goleiro: {
            // Saves are shots on target minus goals, held at zero because goals may exceed the
            // shots counted. Six on target and one goal give five saves, 0.40, less 0.30 for the
            // goal: 0.10 in all.
            const float defesas = std::min(0.08f * std::max(f(opp.on_target) - gc, 0.0f), 0.55f);
            return defesas + (-0.3f * sofridos + (opp.goals == 0 ? 0.6f : 0.0f));
        }
        case Posicao::Defensor: {
            // Four shots on target against and eighteen tackles are the neutral points; six shots
            // against cost 0.12.
            const float chutes_contra = limita(0.06f * (4.0f - f(opp.on_target)), -0.2f, 0.2f);
            const float desarmes = limita(0.02f * (f(own.tackles) - 18.0f), -0.2f, 0.2f);
            return chutes_contra + ((-0.22f * sofridos + (opp.goals == 0 ? 0.5f : 0.0f)) + desarmes);
        }
        case Posicao::Meia: {
            // The divisor is at least 1, so a side without passes gets an accuracy of 0 and the
            // full -0.5 rather than a division by zero.
            const float acerto = 100.0f * f(own.passes_completed) / f(std::max<uint32_t>(own.passes, 1));
            const float passe = limita(0.025f * (acerto - 78.0f), -0.5f, 0.5f);
            const float posse_pct = 100.0f * own.possession / std::max(own.possession + opp.possession, 1.0f);
            const float posse = limita(0.014f * (posse_pct - 50.0f), -0.4f, 0.4f);
            return posse + passe;
        }
        case Posicao::Atacante: {
            // The engine leaves spare at 0, which makes this first term -0.35.
            const float reserva = limita(0.28f * (own.spare - 1.25f), -0.5f, 0.5f);
            // Four shots on target are neutral and nine reach the upper cap.
            return reserva + limita(0.11f * (f(own.on_target) - 4.0f), -0.55f, 0.55f);
        }
    }
    return 0.0f;
}

// The further back a player stands, the more a goal of his is worth.
float peso_do_gol(Posicao posicao) {
    switch (posicao) {
        case Posicao::Goleiro: return 2.0f;
        case Posicao::Defensor: return 1.6f;
        case Posicao::Meia: return 1.4f;
        case Posicao::Atacante: return 1.3f;
    }
    return 0.0f;
}

}  // namespace

float nota_da_partida(const sim::TeamStats& own, const sim::TeamStats& opp, const EntradaDaNota& e, float desvio) {
    // The margin counts up to three goals, so the base runs from 5.16 to 6.84; a 2-0 win gives
    // 6.56.
    const float base = 6.0f + 0.28f * limita(f(own.goals) - f(opp.goals), -3.0f, 3.0f);
    float s = base + termo_da_posicao(own, opp, e.posicao);
    s = s + (peso_do_gol(e.posicao) * f(e.gols) + 0.75f * f(e.assistencias));
    s = s + ((e.expulso ? -1.4f : 0.0f) - 0.28f * static_cast<float>(e.amarelos));
    // A player better than his side's mean gains 0.022 per point, up to 0.5, and a weaker one
    // loses likewise.
    s = limita(0.022f * (static_cast<float>(e.habilidade) - e.forca), -0.5f, 0.5f) + s;
    s = 0.42f * desvio + s;
    // max(3, s) first: a sum that is not a number ends at the floor.
    const float limitada = std::min(10.0f, std::max(3.0f, s));
    // Rounds to one decimal after the clamp: 6.84 becomes 68.4, then 68, then 6.8.
    return std::round(10.0f * limitada) / 10.0f;
}

float forca_do_onze(const std::vector<Jogador>& elenco, const std::vector<uint64_t>& onze) {
    float soma = 0.0f;
    uint32_t n = 0;
    for (uint64_t i : onze) {
        if (i >= elenco.size()) continue;
        soma += static_cast<float>(elenco[i].habilidade_na_posicao(elenco[i].posicao));
        ++n;
    }
    // The divisor counts only the indices actually used, and its floor of 1 makes an empty eleven
    // give 0.
    return soma / static_cast<float>(std::max<uint32_t>(n, 1));
}

std::strong_ordering comparar_notas(float a, float b) {
    // The comparison is true for -0 too, so the assignment turns it into +0; strong_order would
    // otherwise put -0 below +0.
    if (a == 0.0f) a = 0.0f;
    if (b == 0.0f) b = 0.0f;
    return std::strong_order(a, b);
}
