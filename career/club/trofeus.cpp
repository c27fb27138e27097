/*
 * Groups one club's title strings by competition in a single pass, then orders each group's
 * seasons and lastly the groups themselves. The season read by ano_do_titulo drives both the
 * grouping and the count won under the coach, which sob_o_tecnico decides. The view is built
 * afresh at each call.
 */
#include "career/club/trofeus.h"

#include <algorithm>
#include <functional>

#include "career/club/passagem.h"
#include "career/core/invariante.h"

TrofeusView trofeus_do_clube(const Career& career, std::optional<uint64_t> indice) {
    const uint64_t i = indice.value_or(career.clube);
    const Clube& c = elemento(career.clubes, i, "clube fora da lista");
    TrofeusView v;
    v.clube = c.nome;
    v.antes = c.titulos_antes;
    for (const std::string& titulo : c.titulos) {
        // A title whose season can't be read stands under its whole text, season 0.
        const auto lido = ano_do_titulo(titulo);
        const std::string_view competicao = lido ? lido->competicao : std::string_view(titulo);
        const uint32_t ano = lido ? lido->ano : 0u;
        auto linha = std::find_if(v.trofeus.begin(), v.trofeus.end(),
                                  [&](const Trofeu& t) { return t.competicao == competicao; });
        if (linha == v.trofeus.end()) linha = v.trofeus.insert(v.trofeus.end(), Trofeu{std::string(competicao), 0, {}, 0});
        linha->anos.push_back(ano);
        linha->vezes = linha->anos.size();
        if (lido && sob_o_tecnico(career, i, ano)) ++linha->suas;
        ++v.total;
    }
    for (Trofeu& t : v.trofeus) std::sort(t.anos.begin(), t.anos.end(), std::greater<>());
    // Needs the seasons already sorted, since front() stands for the newest one; it exists because
    // a row is created only when a title is about to be added. Wins in 2031 and 2030 come before
    // wins in 2030 and 2028.
    std::stable_sort(v.trofeus.begin(), v.trofeus.end(), [](const Trofeu& a, const Trofeu& b) {
        if (a.vezes != b.vezes) return a.vezes > b.vezes;
        if (a.anos.front() != b.anos.front()) return a.anos.front() > b.anos.front();
        return a.competicao < b.competicao;  // byte order: std::string compares as unsigned char
    });
    for (const Trofeu& t : v.trofeus) v.suas += t.suas;
    return v;
}
