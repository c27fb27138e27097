/*
 * Turns the money side and the coach's standing over at a season's close. One function
 * recalculates sponsorships and archives each club's balance, another lets the other clubs build
 * from their cash, and the last moves the coach's reputation by his campaign. They share only the
 * career, and news about the user goes to the message list.
 */
#include "career/virada/virada_financeira.h"

#include <algorithm>
#include <array>
#include <utility>

#include "career/club/obras.h"
#include "career/club/patrocinio.h"
#include "career/core/dinheiro.h"
#include "career/core/gerador.h"
#include "career/core/invariante.h"
#include "career/core/numeros.h"
#include "career/core/sais.h"

void virar_patrocinio_e_contas(Career& career, std::vector<std::string>& mensagens) {
    // Read before the recalculation, so that the news can compare the old value with the new.
    const int64_t antigo = elemento(career.clubes, career.clube, "clube do técnico fora da lista").patrocinio;
    calcular_patrocinios(career.clubes);
    for (Clube& c : career.clubes) {
        c.balanco_anterior = c.balanco;
        c.balanco = Balanco{};
    }
    if (antigo <= 0) return;
    const int64_t novo = career.clubes[career.clube].patrocinio;
    mensagens.push_back("Patrocínio " + std::string(novo < antigo ? "caiu" : "subiu") + " para " + reais(novo) +
                        " na temporada que vem (era " + reais(antigo) + ").");
}

void obras_dos_clubes_do_computador(Career& career) {
    Gerador g = Gerador::novo(semente_de(career.seed, career.temporada, SAL_DAS_OBRAS));
    for (uint64_t i = 0; i < career.clubes.size(); ++i) {
        Clube& c = career.clubes[i];
        // A skipped club draws nothing, so the draws of later clubs depend on who was skipped
        // before them.
        if (i == career.clube || c.caixa < 0) continue;
        std::array<Obra, 3> ordem{Obra::estadio, Obra::base, Obra::ct};
        // A shuffle from the last slot down; the min keeps the index in range should the product
        // round up to 3.
        const auto j = std::min<uint32_t>(trunca<uint32_t>(3.0f * g.uniforme()), 2u);
        std::swap(ordem[2], ordem[j]);
        const auto k = std::min<uint32_t>(trunca<uint32_t>(2.0f * g.uniforme()), 1u);
        std::swap(ordem[1], ordem[k]);
        const int64_t verba = trunca<int64_t>(static_cast<float>(c.caixa) * 0.2f);
        for (Obra obra : ordem) {
            // The possibility test must come first, because the cost is dereferenced unchecked.
            if (!obra_possivel(c, obra) || *custo_da_obra(c, obra) > verba) continue;
            construir_obra(c, obra);
            break;
        }
    }
}

void reputacao_do_tecnico(Career& career, const CampanhaDoTecnico& campanha, std::vector<std::string>& mensagens) {
    const uint8_t antiga = career.reputacao_tecnico;
    float r = static_cast<float>(antiga);
    const SituacaoDoClube& s = campanha.situacao;
    if (s.jogos >= 6 && s.clubes != 0) {
        const int64_t acima = static_cast<int64_t>(s.posicao_esperada) - static_cast<int64_t>(s.posicao);
        // Third when eighth was expected, among 20 clubs, gives 5 / 20 × 14 = 3.5.
        r += static_cast<float>(acima) / static_cast<float>(s.clubes) * 14.0f;
    }
    if (campanha.campeao) {
        const int32_t divisao = std::max<int32_t>(campanha.divisao, 1);
        r += static_cast<float>(12 - 2 * (divisao - 1));
    }
    if (campanha.promovido) r += 5.0f;
    if (campanha.rebaixado) r -= 9.0f;
    // The fraction is dropped: 63.5 becomes 63, and 59.9 becomes 59.
    const uint8_t nova = trunca<uint8_t>(std::clamp(r, 0.0f, 100.0f));
    career.reputacao_tecnico = nova;
    if (nova == antiga) return;
    mensagens.push_back("Sua reputação como técnico " + std::string(nova > antiga ? "subiu" : "caiu") + " para " +
                        std::to_string(nova) + ".");
}
