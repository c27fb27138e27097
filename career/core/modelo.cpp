/*
 * Rates a player at a position, picks a line-up from those ratings and turns an ability into
 * money. escolher_titulares calls habilidade_na_posicao for each free player at each slot, and the
 * wage is derived from valor_base. The static_assert guards the cast from slot role to position
 * group that the line-up depends on.
 */
#include "career/core/modelo.h"

#include <algorithm>
#include <array>

#include "career/core/formacoes.h"
#include "career/core/numeros.h"

// A slot asks for the position group of the same value.
static_assert(static_cast<uint8_t>(PapelDaVaga::Goleiro) == static_cast<uint8_t>(Posicao::Goleiro) &&
              static_cast<uint8_t>(PapelDaVaga::Defensor) == static_cast<uint8_t>(Posicao::Defensor) &&
              static_cast<uint8_t>(PapelDaVaga::Meia) == static_cast<uint8_t>(Posicao::Meia) &&
              static_cast<uint8_t>(PapelDaVaga::Atacante) == static_cast<uint8_t>(Posicao::Atacante));

namespace {

// The weighted sums, associated left to right exactly as listed.
float soma_ponderada(const A& a, Posicao p) {
    // The weights of each position add up to 1, so a player with 70 in everything rates about 70
    // anywhere before the penalty. Reordering the terms can change the last bit of the sum and tip
    // a rounding.
    switch (p) {
        case Posicao::Goleiro:
            return a.ref_ * 0.42f + a.pos * 0.22f + a.dec * 0.14f + a.fis * 0.12f + a.agi * 0.10f;
        case Posicao::Defensor:
            return a.def * 0.32f + a.pos * 0.20f + a.fis * 0.16f + a.pac * 0.12f + a.pas * 0.10f +
                   a.dec * 0.10f;
        case Posicao::Meia:
            return a.pas * 0.26f + a.vis * 0.20f + a.est * 0.14f + a.dri * 0.12f + a.dec * 0.14f +
                   a.def * 0.08f + a.fin * 0.06f;
        case Posicao::Atacante:
            return a.fin * 0.30f + a.dri * 0.20f + a.pac * 0.18f + a.ace * 0.12f + a.dec * 0.10f +
                   a.pos * 0.10f;
    }
    return 0.0f;
}

// A defender whose weighted sum is 70 drops to 63 as a midfielder; any swap between goal and
// outfield costs 22.
float penalidade(Posicao propria, Posicao pedida) {
    if (propria == pedida) return 0.0f;
    if (propria == Posicao::Goleiro || pedida == Posicao::Goleiro) return 22.0f;
    return 7.0f;
}

}  // namespace

uint8_t Jogador::habilidade_na_posicao(Posicao p) const {
    const float bruta = soma_ponderada(atributos, p) - penalidade(posicao, p);
    // The clamp comes before the conversion so that a negative result, such as 15 - 22, becomes 1
    // and not an invalid byte.
    return arredonda<uint8_t>(std::clamp(bruta, 1.0f, 99.0f));
}

std::vector<uint64_t> escolher_titulares(const std::vector<Jogador>& elenco, uint32_t momento,
                                         std::string_view formacao) {
    std::vector<uint64_t> onze;
    if (elenco.empty()) return onze;
    std::vector<bool> escolhido(elenco.size(), false);
    // Slots are filled greedily in formation order: an early slot may take a player who would suit
    // a later one better, and no pick is revisited.
    for (const PapelDaVaga papel : vagas_da_formacao(formacao).papeis) {
        const Posicao p = static_cast<Posicao>(papel);
        std::optional<uint64_t> melhor;
        uint8_t melhor_habilidade = 0;
        for (uint64_t i = 0; i < elenco.size(); ++i) {
            if (escolhido[i] || !elenco[i].disponivel_em(momento)) continue;
            const uint8_t h = elenco[i].habilidade_na_posicao(p);
            if (!melhor || h > melhor_habilidade) {
                melhor = i;
                melhor_habilidade = h;
            }
        }
        if (!melhor) {
            // This pass ignores injury and suspension, so a short squad still fills its slots.
            for (uint64_t i = 0; i < elenco.size(); ++i) {
                if (!escolhido[i]) {
                    melhor = i;
                    break;
                }
            }
        }
        // Once the squad runs out, index 0 repeats, so the entries are not always distinct. The
        // empty check above is what makes index 0 valid.
        const uint64_t escolha = melhor.value_or(0);
        escolhido[escolha] = true;
        onze.push_back(escolha);
    }
    return onze;
}

std::string_view formacao_por_indice(uint64_t n) {
    return FORMACOES[n % FORMACOES.size()].nome;
}

namespace {
// 1.13^(h − 40) for every ability byte, worked out once at compile time by repeated
// squaring: a runtime powf may differ by an ulp between C libraries, and one ulp moves
// a truncated price.
constexpr std::array<float, 256> POTENCIAS_DE_113 = [] {
    std::array<float, 256> t{};
    // The counter is wider than a byte because a uint8_t would wrap before reaching 256. Below 40
    // the exponent is negative and the factor less than 1.
    for (int32_t h = 0; h < 256; ++h) t[static_cast<size_t>(h)] = potencia_inteira(1.13f, h - 40);
    return t;
}();
static_assert(POTENCIAS_DE_113[40] == 1.0f);
}  // namespace

int64_t valor_base(uint8_t habilidade) {
    // Ability 50 gives 50,000 × 1.13^10, about 169,700. Abilities up to 32 land on the floor, and
    // those from 114 up on the ceiling.
    const float x = 50000.0f * POTENCIAS_DE_113[habilidade];
    return trunca<int64_t>(std::clamp(x, 20000.0f, 400000000.0f));
}

int64_t salario_por_habilidade(uint8_t habilidade) {
    const int64_t salario = trunca<int64_t>(0.3f * static_cast<float>(valor_base(habilidade)));
    // The minimum covers abilities up to 51; 52 is the first to earn more, about 65,000.
    return std::max<int64_t>(salario, 60000);
}
