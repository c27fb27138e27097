/*
 * Places the slots on a grid of bands and corridors and turns the coach's tactic into the engine's
 * form. A point goes through casinha_de to its nearest cell and through ponto_de to that cell's
 * centre, both when posicionar stores a slot and when ancoras_da_tatica reads a drawing. A drawing
 * counts only while desenho_em_vigor accepts it for the formation; otherwise the formation's own
 * anchors are used, without snapping. tatica_do_motor gathers anchors, roles, sliders and takers
 * into one sim::Tactics.
 */
#include "career/club/tatica.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The first index whose centre is strictly nearer than every earlier one.
template <size_t N>
uint64_t mais_perto(const std::array<float, N>& centros, float v) {
    uint64_t melhor = 0;
    float menor = std::numeric_limits<float>::infinity();
    for (uint64_t i = 0; i < N; ++i) {
        const float d = std::fabs(centros[i] - v);
        // A NaN distance fails this comparison and an infinite one is not below infinity, so in
        // both cases the result stays at index 0.
        if (d < menor) {
            menor = d;
            melhor = i;
        }
    }
    return melhor;
}

// These names run parallel to grade::FAIXAS and CORREDORES: a centre added or moved there needs
// its name at the same index here.
constexpr const char* NOMES_DAS_FAIXAS[6] = {"gol", "defesa", "meio recuado", "meio", "entrelinhas", "ataque"};
constexpr const char* NOMES_DOS_CORREDORES[5] = {"esquerda", "meia-esquerda", "centro", "meia-direita", "direita"};

// A slider as the engine takes it: within 0 to 1, a value that is not a number as 0.
float dentro_de_0_a_1(float v) {
    // Written as a negation because NaN fails every ordered comparison; a plain v <= 0 would let
    // it through.
    if (!(v > 0.0f)) return 0.0f;
    return std::min(v, 1.0f);
}

uint8_t vaga_do_batedor(const std::optional<uint64_t>& id, const std::vector<uint64_t>& onze,
                        const std::vector<Jogador>& elenco) {
    constexpr uint8_t NENHUM = 255;
    if (!id) return NENHUM;
    for (size_t vaga = 0; vaga < onze.size(); ++vaga) {
        // An index outside the squad is skipped before it is used to read a player.
        if (onze[vaga] >= elenco.size() || elenco[onze[vaga]].id != *id) continue;
        // The goalkeeper never takes set pieces for the engine.
        return vaga >= 1 && vaga <= 10 ? static_cast<uint8_t>(vaga) : NENHUM;
    }
    return NENHUM;
}

}  // namespace

namespace grade {

// For example, x = 0.41 and y = -0.5 fall in band 3 and corridor 0, whose point is (0.44, -0.75).
Casinha casinha_de(float x, float y) { return {mais_perto(FAIXAS, x), mais_perto(CORREDORES, y)}; }

sim::Ancora ponto_de(Casinha c) { return {FAIXAS[c.faixa], CORREDORES[c.corredor]}; }

std::vector<Casinha> casas_da_grade() {
    std::vector<Casinha> casas;
    for (uint64_t f = 0; f < FAIXAS.size(); ++f)
        for (uint64_t c = 0; c < CORREDORES.size(); ++c) casas.push_back({f, c});
    return casas;
}

}  // namespace grade

namespace modelo {

sim::Ancora lugar_valido(uint64_t vaga, float x, float y) {
    grade::Casinha c = grade::casinha_de(x, y);
    // The clamp acts on the cell, not the coordinate: a goalkeeper dragged to y = 0.75 lands in
    // corridor 4, is held to 3 and stands at 0.2.
    if (vaga == 0) c = {0, std::clamp<uint64_t>(c.corredor, 1, 3)};
    return grade::ponto_de(c);
}

GradeTatica montar_grade_tatica() {
    GradeTatica g;
    g.faixas.assign(grade::FAIXAS.begin(), grade::FAIXAS.end());
    g.corredores.assign(grade::CORREDORES.begin(), grade::CORREDORES.end());
    g.nome_faixa.assign(std::begin(NOMES_DAS_FAIXAS), std::end(NOMES_DAS_FAIXAS));
    g.nome_corredor.assign(std::begin(NOMES_DOS_CORREDORES), std::end(NOMES_DOS_CORREDORES));
    // Derived from the goalkeeper's rule, so the page's limit is the career's.
    for (const grade::Casinha& c : grade::casas_da_grade()) {
        const sim::Ancora p = grade::ponto_de(c);
        const sim::Ancora lugar = lugar_valido(0, p.x, p.y);
        // A cell belongs to the goalkeeper when lugar_valido leaves it where it is, which keeps
        // corridors 1 to 3 of band 0.
        if (grade::casinha_de(lugar.x, lugar.y) == c) g.goleiro.push_back({c.faixa, c.corredor});
    }
    return g;
}

}  // namespace modelo

void posicionar(TaticaEscolhida& tatica, std::string_view formacao, uint64_t vaga, float x, float y) {
    if (vaga > 10) return;
    // The first move under a formation copies all its anchors, so the other ten slots keep their
    // places. The old points are cleared first, since emplace_back would add the new ones after
    // them.
    if (!tatica.desenho_em_vigor(formacao)) {
        tatica.posicoes.clear();
        for (const sim::Ancora& a : sim::formation(formacao).ancoras) tatica.posicoes.emplace_back(a.x, a.y);
        tatica.posicoes_da_formacao = std::string(formacao);
    }
    const sim::Ancora lugar = modelo::lugar_valido(vaga, x, y);
    tatica.posicoes[vaga] = {lugar.x, lugar.y};
}

std::array<sim::Ancora, 11> ancoras_da_tatica(const TaticaEscolhida& tatica, std::string_view formacao) {
    std::array<sim::Ancora, 11> ancoras = sim::formation(formacao).ancoras;
    if (!tatica.desenho_em_vigor(formacao)) return ancoras;
    for (size_t vaga = 0; vaga < ancoras.size(); ++vaga) {
        const auto [x, y] = tatica.posicoes[vaga];
        // Snapped again on reading, so a stored point that is off the centres still plays from a
        // cell's point.
        grade::Casinha c = grade::casinha_de(x, y);
        if (vaga == 0) c.faixa = 0;
        ancoras[vaga] = grade::ponto_de(c);
    }
    return ancoras;
}

sim::Tactics tatica_do_motor(const TaticaEscolhida& tatica, const std::vector<uint64_t>& onze,
                        const std::vector<Jogador>& elenco, std::string_view formacao) {
    sim::Tactics t;
    t.anchors = ancoras_da_tatica(tatica, formacao);
    const sim::Formation& f = sim::formation(formacao);
    // Roles come from the formation even when the anchors come from a drawing: dragging a slot
    // moves it without changing its role.
    for (size_t vaga = 0; vaga < t.roles.size(); ++vaga) t.roles[vaga] = static_cast<uint8_t>(f.papeis[vaga]);
    t.line = dentro_de_0_a_1(tatica.linha);
    t.width = dentro_de_0_a_1(tatica.largura);
    t.press = dentro_de_0_a_1(tatica.pressao);
    t.penalty_taker = vaga_do_batedor(tatica.batedor_penalti, onze, elenco);
    t.free_kick_taker = vaga_do_batedor(tatica.batedor_falta, onze, elenco);
    t.corner_taker = vaga_do_batedor(tatica.batedor_escanteio, onze, elenco);
    return t;
}
