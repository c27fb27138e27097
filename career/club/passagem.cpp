/*
 * Records the coach's spells, answers whether a season fell within one, and reads a title text
 * back into competition and season. A spell is opened without an end, and sob_o_tecnico puts the
 * current season in its place.
 */
#include "career/club/passagem.h"

#include <algorithm>
#include <cstdint>

#include "career/core/invariante.h"
#include "career/core/lib.h"

void abrir_passagem(Career& career) {
    career.passagens.push_back(
        Passagem{career.clube, elemento(career.clubes, career.clube, "clube do técnico fora da lista").nome, career.temporada, std::nullopt});
}

std::optional<TituloLido> ano_do_titulo(std::string_view titulo) {
    // Searched from the end, so the competition's own name may contain blanks.
    const auto espaco = titulo.rfind(' ');
    if (espaco == std::string_view::npos) return std::nullopt;
    std::string_view numero = titulo.substr(espaco + 1);
    if (!numero.empty() && numero.front() == '+') numero.remove_prefix(1);
    if (numero.empty()) return std::nullopt;
    uint64_t ano = 0;
    for (char ch : numero) {
        if (ch < '0' || ch > '9') return std::nullopt;
        ano = ano * 10u + static_cast<uint64_t>(ch - '0');
        if (ano > UINT32_MAX) return std::nullopt;  // checked each digit: never wraps
    }
    // "Copa 2031" gives "Copa" and 2031. The competition is a view into titulo, whose text must
    // outlive the result.
    return TituloLido{titulo.substr(0, espaco), static_cast<uint32_t>(ano)};
}

bool sob_o_tecnico(const Career& career, uint64_t clube, uint32_t ano) {
    return std::any_of(career.passagens.begin(), career.passagens.end(), [&](const Passagem& p) {
        // Both end seasons belong to the spell.
        return p.clube == clube && ano >= p.inicio && ano <= p.fim.value_or(career.temporada);
    });
}
