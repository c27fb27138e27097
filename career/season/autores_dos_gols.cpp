/*
 * Draws a goal's scorer and then its assistant by weighted pick: a slot's weight is a rating
 * factor times a position factor, and por_peso turns one uniform draw into a slot. Results are the
 * squad indices held in onze, not slot numbers.
 */
#include "career/season/autores_dos_gols.h"

namespace {

float fator_de_gol(Posicao p) {
    switch (p) {
        case Posicao::Goleiro: return 0.01f;
        case Posicao::Defensor: return 0.5f;
        case Posicao::Meia: return 2.0f;
        case Posicao::Atacante: return 5.0f;
    }
    return 0.0f;
}

float fator_de_passe(Posicao p) {
    switch (p) {
        case Posicao::Goleiro: return 0.05f;
        case Posicao::Defensor: return 1.0f;
        case Posicao::Meia: return 4.0f;
        case Posicao::Atacante: return 2.5f;
    }
    return 0.0f;
}

// Target = total × u; the weights come off in slot order and the first to bring it to
// zero or below is picked; rounding that leaves a rest picks the last.
uint64_t por_peso(const std::vector<uint64_t>& onze, const std::vector<float>& pesos, float u) {
    float total = 0.0f;
    for (float p : pesos) total += p;
    // With weights 1, 3 and 4 and u = 0.5 the target is 4; it falls to 3, then 0, so the second
    // slot is picked.
    float alvo = total * u;
    for (size_t i = 0; i < onze.size(); ++i) {
        alvo -= pesos[i];
        if (alvo <= 0.0f) return onze[i];
    }
    return onze.back();
}

}  // namespace

uint64_t sortear_artilheiro(Gerador& gerador, const std::vector<uint64_t>& onze, const std::vector<Jogador>& elenco) {
    std::vector<float> pesos;
    for (uint64_t i : onze) {
        const Jogador& j = elenco[i];
        // The added 0.5 leaves a weight even at fin 0. A forward with fin 80 weighs (0.8 + 0.5) ×
        // 5 = 6.5.
        pesos.push_back((j.atributos.fin / 100.0f + 0.5f) * fator_de_gol(j.posicao));
    }
    return por_peso(onze, pesos, gerador.uniforme());
}

std::optional<uint64_t> sortear_assistencia(Gerador& gerador, const std::vector<uint64_t>& onze,
                                            const std::vector<Jogador>& elenco, uint64_t artilheiro) {
    if (gerador.uniforme() < 0.28f) return std::nullopt;
    std::vector<float> pesos;
    float total = 0.0f;
    for (uint64_t i : onze) {
        const Jogador& j = elenco[i];
        // The scorer stays in the list at weight zero so that pesos keeps one entry per slot of
        // onze.
        const float w = i == artilheiro ? 0.0f : ((j.atributos.pas + j.atributos.vis) / 200.0f + 0.5f) * fator_de_passe(j.posicao);
        pesos.push_back(w);
        total += w;
    }
    if (!(total > 0.0f)) return std::nullopt;
    return por_peso(onze, pesos, gerador.uniforme());
}
