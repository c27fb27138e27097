/*
 * Answers lookups over the two constant tables of continental competitions and places. A country
 * leads to its upper competition, that one to the lower competition naming it in de_cima, and
 * continentais_do_pais joins both with their places. Unknown codes give null, an empty optional, 0
 * or an empty list.
 */
#include "career/world/continentais.h"

const CompeticaoContinental* competicao_continental(std::string_view codigo) {
    for (const auto& c : COMPETICOES_CONTINENTAIS)
        if (c.codigo == codigo) return &c;
    return nullptr;
}

std::optional<std::string_view> competicao_de_baixo(std::string_view codigo) {
    // An empty de_cima equals no code, so an upper competition is never returned here.
    for (const auto& c : COMPETICOES_CONTINENTAIS)
        if (c.de_cima == codigo) return c.codigo;
    return std::nullopt;
}

uint32_t clubes_de_fora(std::string_view codigo) {
    const CompeticaoContinental* c = competicao_continental(codigo);
    if (!c || !c->de_cima) return 0;
    const CompeticaoContinental* cima = competicao_continental(*c->de_cima);
    return cima ? cima->grupos : 0;
}

std::optional<std::string_view> competicao_do_pais(std::string_view pais) {
    if (pais == "BRA" || pais == "ARG") return "LIB";
    for (std::string_view europeu : {"ENG", "ESP", "ITA", "ALE", "FRA", "POR"})
        if (pais == europeu) return "UCL";
    return std::nullopt;
}

std::vector<std::pair<std::string, uint64_t>> vagas_do_pais(std::string_view pais) {
    std::vector<std::pair<std::string, uint64_t>> r;
    for (const auto& v : VAGAS_CONTINENTAIS)
        if (v.pais == pais) r.emplace_back(std::string(v.competicao), v.vagas);
    return r;
}

namespace {
uint64_t vagas_em(std::string_view pais, std::string_view competicao) {
    for (const auto& v : VAGAS_CONTINENTAIS)
        if (v.pais == pais && v.competicao == competicao) return v.vagas;
    return 0;
}
}  // namespace

ContinentaisDoPais continentais_do_pais(std::string_view pais) {
    ContinentaisDoPais r;
    const auto cima = competicao_do_pais(pais);
    if (!cima) return r;
    // No null test is needed because competicao_do_pais returns just "LIB" or "UCL", both rows of
    // the table. A new code there needs its row too.
    r.continental_nome = std::string(competicao_continental(*cima)->nome);
    r.vagas_continental = vagas_em(pais, *cima);
    if (const auto baixo = competicao_de_baixo(*cima)) {
        r.continental_2_nome = std::string(competicao_continental(*baixo)->nome);
        // "ESP" ends with 6 places in the Champions League and 3 in the Liga Europa.
        r.vagas_continental_2 = vagas_em(pais, *baixo);
    }
    return r;
}
