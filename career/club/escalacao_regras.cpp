/*
 * Checks, re-seats and swaps elevens held as squad indices, where the position in the vector is
 * the slot. Only validar_escalacao writes to the club; the other two take the eleven by value and
 * return a new list, which still has to pass through validar_escalacao to be stored. reassentar
 * looks players up by those indices unchecked, so the eleven it gets must already lie inside the
 * squad.
 */
#include "career/club/escalacao_regras.h"

#include <algorithm>

#include "engine/formacao.h"

std::optional<Recusa> validar_escalacao(Clube& clube, const std::vector<uint64_t>& titulares) {
    if (titulares.size() != 11) return Recusa{"a escalação precisa de 11 jogadores"};
    for (const uint64_t i : titulares)
        if (i >= clube.elenco.size()) return Recusa{"jogador inexistente na escalação"};
    for (size_t a = 0; a < titulares.size(); ++a)
        if (std::find(titulares.begin() + static_cast<std::ptrdiff_t>(a) + 1, titulares.end(), titulares[a]) !=
            titulares.end())
            return Recusa{"jogador repetido na escalação"};
    // Reached after all three checks, so a refusal leaves the old eleven in place.
    clube.titulares = titulares;
    return std::nullopt;
}

std::vector<uint64_t> reassentar(const std::vector<Jogador>& elenco, std::vector<uint64_t> onze,
                                 std::string_view formacao) {
    const sim::Formation& f = sim::formation(formacao);
    std::vector<uint64_t> novo;
    for (const sim::Papel papel : f.papeis) {
        // Fewer players than slots gives a shorter list, which validar_escalacao refuses by its
        // count.
        if (onze.empty()) break;
        const auto pos = static_cast<Posicao>(static_cast<uint8_t>(papel));
        size_t melhor = 0;
        for (size_t k = 1; k < onze.size(); ++k)  // ">=": the later one wins a tie
            if (elenco[onze[k]].habilidade_na_posicao(pos) >= elenco[onze[melhor]].habilidade_na_posicao(pos))
                melhor = k;
        novo.push_back(onze[melhor]);
        onze.erase(onze.begin() + static_cast<std::ptrdiff_t>(melhor));
    }
    return novo;
}

std::optional<std::vector<uint64_t>> trocar_no_onze(std::vector<uint64_t> onze, uint64_t i, uint64_t j) {
    const auto pi = std::find(onze.begin(), onze.end(), i);
    const auto pj = std::find(onze.begin(), onze.end(), j);
    if (pj != onze.end()) {
        // Both positions were found before either write: with i = 4 and j = 9, {4, 7, 9} becomes
        // {9, 7, 4}.
        if (pi != onze.end()) *pi = j;
        *pj = i;
    } else if (pi != onze.end()) {
        *pi = j;
    } else {
        return std::nullopt;
    }
    return onze;
}
