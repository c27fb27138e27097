/*
 * Decides level ties by simulated kicks and works out each side's chance of scoring.
 * chance_de_penalti_do_time collects finishing from one eleven and reflexes from the other's
 * goalkeeper, and chance_de_penalti turns them into a probability. disputa_de_penaltis then draws
 * against the two probabilities, consuming the generator in kick order, so the same seed and
 * chances give the same score.
 */
#include "career/competitions/penaltis.h"

#include <algorithm>
#include <compare>

#include "career/club/escalacao.h"

namespace {
// Bounds the sudden death, which would not end by itself if both chances were 0 or both 1.
constexpr int RODADAS_DE_MORTE_SUBITA = 40;
constexpr float SEM_DADO = 60.0f;  // a missing taker or goalkeeper counts as average
}  // namespace

std::pair<uint8_t, uint8_t> disputa_de_penaltis(Gerador& gerador, float chance_a, float chance_b) {
    uint8_t a = 0;
    uint8_t b = 0;
    // Every one of the ten kicks is taken, even once the result is settled, so the draws
    // stay in kick order.
    for (int rodada = 0; rodada < 5; ++rodada) {
        a += gerador.uniforme() < chance_a;
        b += gerador.uniforme() < chance_b;
    }
    if (a != b) return {a, b};
    for (int rodada = 0; rodada < RODADAS_DE_MORTE_SUBITA; ++rodada) {
        // Both kicks of a round are drawn before comparing, so B always answers A's kick.
        const bool gol_a = gerador.uniforme() < chance_a;
        const bool gol_b = gerador.uniforme() < chance_b;
        a += gol_a;
        b += gol_b;
        if (gol_a != gol_b) return {a, b};
    }
    // Forces a winner without another draw. Scores stay far below the uint8_t limit, as 5 + 40 + 1
    // is 46.
    return {static_cast<uint8_t>(a + 1), b};
}

float chance_de_penalti(float media_dos_batedores, float reflexos_do_goleiro) {
    // Average sides, 60 and 60, give 0.66 + 0.15 - 0.086, about 0.72.
    const float chance = 0.66f + media_dos_batedores / 400.0f - reflexos_do_goleiro / 700.0f;
    // Written as "not at least" so a chance that is not a number also lands on the floor.
    if (!(chance >= 0.5f)) return 0.5f;
    if (chance > 0.9f) return 0.9f;
    return chance;
}

float media_dos_batedores(std::vector<float> finalizacoes) {
    if (finalizacoes.empty()) return SEM_DADO;
    // Sorts best first. The total order keeps the comparison valid for std::sort even if a value
    // is not a number, where a plain > would not.
    std::sort(finalizacoes.begin(), finalizacoes.end(),
              [](float x, float y) { return std::strong_order(x, y) > 0; });
    const size_t n = std::min<size_t>(finalizacoes.size(), 5);
    float soma = 0.0f;
    for (size_t i = 0; i < n; ++i) soma += finalizacoes[i];
    return soma / static_cast<float>(n);
}

float chance_de_penalti_do_time(const Clube* proprio, const Clube* adversario, uint32_t momento) {
    std::vector<float> finalizacoes;
    if (proprio) {
        const std::vector<uint64_t> onze = titulares_de(*proprio, momento);
        // Slot 0 of the eleven is the goalkeeper, so the takers start at slot 1. Indices outside
        // the squad are skipped.
        for (size_t vaga = 1; vaga < onze.size(); ++vaga) {
            if (onze[vaga] < proprio->elenco.size()) finalizacoes.push_back(proprio->elenco[onze[vaga]].atributos.fin);
        }
    }
    float reflexos = SEM_DADO;
    if (adversario) {
        const std::vector<uint64_t> onze = titulares_de(*adversario, momento);
        // An empty eleven or an index outside the squad leaves the average reflexes in place.
        if (!onze.empty() && onze[0] < adversario->elenco.size()) reflexos = adversario->elenco[onze[0]].atributos.ref_;
    }
    return chance_de_penalti(media_dos_batedores(std::move(finalizacoes)), reflexos);
}

float chance_de_penalti_do_clube(const std::vector<Clube>& clubes, uint64_t proprio, uint64_t adversario,
                                 uint32_t momento) {
    // An index outside the list becomes a null side, which is then treated as average instead of
    // being read out of bounds.
    return chance_de_penalti_do_time(proprio < clubes.size() ? &clubes[proprio] : nullptr,
                                     adversario < clubes.size() ? &clubes[adversario] : nullptr, momento);
}
