/*
 * Rates the coach from reputation and league place, and counts the titles whose year falls within
 * his spells at the current club.
 */
#include "career/tecnico/cartaz_do_tecnico.h"

#include <algorithm>
#include <string>

#include "career/club/passagem.h"
#include "career/competitions/liga.h"
#include "career/core/invariante.h"
#include "career/core/numeros.h"

uint8_t cartaz_do_tecnico(const Career& career) {
    const Clube& clube = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    float r = 0.4f * static_cast<float>(clube.reputacao) + 0.6f * static_cast<float>(career.reputacao_tecnico);
    const SituacaoDoClube s = situacao_do_clube(career, career.clube);
    // Reputations of 50 (club) and 60 (coach) give 56; standing 4th of 20 when 8th was expected
    // adds 45 × 4 / 20 = 9, making 65. The clubes test prevents a division by zero.
    if (s.jogos >= 6 && s.clubes != 0) {
        const int64_t diferenca = static_cast<int64_t>(s.posicao_esperada) - static_cast<int64_t>(s.posicao);
        r = r + 45.0f * static_cast<float>(diferenca) / static_cast<float>(s.clubes);
    }
    return static_cast<uint8_t>(trunca<int64_t>(std::clamp(r, 0.0f, 100.0f)));
}

uint32_t titulos_do_tecnico(const Career& career) {
    uint32_t n = 0;
    const Clube& clube = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    for (const std::string& titulo : clube.titulos) {
        const auto lido = ano_do_titulo(titulo);
        if (lido && sob_o_tecnico(career, career.clube, lido->ano)) ++n;
    }
    return n;
}
