/*
 * Settles what the closed season means for the coach: approve, warn or dismiss him, then perhaps a
 * job offer and a national-team invitation. The verdict uses the place and target recorded before
 * clubs changed division, while the club and season read from the career are already the new ones.
 * Approval and warning both restart the board's patience, so the verdict is taken on the old value
 * first.
 */
#include "career/virada/veredictos.h"

#include <algorithm>

#include "career/club/diretoria.h"
#include "career/core/gerador.h"
#include "career/core/invariante.h"
#include "career/core/nacao.h"
#include "career/core/sais.h"
#include "career/tecnico/cartaz_do_tecnico.h"
#include "career/tecnico/demissao.h"
#include "career/tecnico/meta_da_diretoria.h"
#include "career/tecnico/propostas_de_emprego.h"
#include "career/world/consultas.h"

namespace {

constexpr uint64_t TOLERANCIA_ABAIXO_DA_META = 2;
constexpr float PACIENCIA_QUE_SEGURA = 50.0f;
constexpr float FATOR_DA_ADVERTENCIA = 0.5f;

constexpr uint8_t REPUTACAO_PARA_SELECAO = 68;
constexpr float CHANCE_DO_CONVITE = 0.55f;

}  // namespace

// With a target of 4 and no title, promotion or relegation, places 1 to 4 are approved, 5 and 6
// warned, and from 7 on patience decides: below 50 dismisses, exactly 50 still warns. A relegated
// club gets no two-place tolerance.
Veredicto veredicto_da_temporada(bool campeao, bool promovido, bool rebaixado, uint64_t posicao, uint64_t alvo,
                                 float paciencia) {
    if (campeao || promovido || (!rebaixado && posicao <= alvo)) return Veredicto::aprovado;
    if (!rebaixado && posicao <= alvo + TOLERANCIA_ABAIXO_DA_META) return Veredicto::advertido;
    return paciencia < PACIENCIA_QUE_SEGURA ? Veredicto::demitido : Veredicto::advertido;
}

void veredicto_da_diretoria(Career& career, const Fechamento& f, const Pacote* pacote,
                            std::vector<std::string>& mensagens) {
    if (career.demissao) return;
    const uint64_t posicao = f.situacao.posicao;
    const uint64_t alvo = f.meta.alvo;
    const Veredicto v = veredicto_da_temporada(f.campeao, f.promovido, f.rebaixado, posicao, alvo, career.paciencia);
    const Clube& clube = elemento(career.clubes, career.clube, "clube do técnico fora da lista");

    if (v == Veredicto::demitido) {
        std::string motivo;
        if (f.rebaixado) {
            motivo.append("o rebaixamento para a ").append(nome_da_divisao(pacote, clube.pais, clube.divisao));
        } else {
            motivo.append(std::to_string(posicao)).append("º lugar num ano em que a diretoria cobrava o ");
            motivo.append(std::to_string(alvo)).append("º");
        }
        // The season number was raised before this step, so the season that cost him the job is
        // the previous one; the test for zero stops the unsigned subtraction from wrapping.
        const uint32_t fechada = career.temporada > 0 ? career.temporada - 1 : 0;
        demitir(career, motivo, fechada, mensagens);
        return;
    }

    career.paciencia = paciencia_inicial(career.reputacao_tecnico, clube.reputacao);
    career.clima_avisado = diretoria::clima(career.paciencia);
    std::string linha("A diretoria do ");
    linha.append(clube.nome);
    if (v == Veredicto::aprovado) {
        if (f.campeao) diretoria::comemorar_titulo(career, career.clube);
        linha.append(" aprovou a temporada. Para a próxima: ");
    } else {
        // Halves the fresh starting patience, not last season's: 60 becomes 30. The mood is then
        // read again so that clima_avisado matches the stored patience.
        career.paciencia = career.paciencia * FATOR_DA_ADVERTENCIA;
        career.clima_avisado = diretoria::clima(career.paciencia);
        linha.append(" manteve você, mas cobrou a temporada: ");
    }
    // The objective now is the one of the season that starts.
    linha.append(meta_da_diretoria(career, pacote).texto);
    mensagens.push_back(std::move(linha));
}

float chance_de_proposta_no_fim_da_temporada(uint8_t cartaz) {
    if (cartaz < tecnico::EXIGENCIA_MINIMA + 1) return 0.0f;
    // One point above the minimum gives about 0.157, and 62 points above gives 0.60.
    return static_cast<float>(cartaz - tecnico::EXIGENCIA_MINIMA) / 62.0f * 0.45f + 0.15f;
}

void proposta_do_fim_da_temporada(Career& career, std::vector<std::string>& mensagens) {
    const float chance = chance_de_proposta_no_fim_da_temporada(cartaz_do_tecnico(career));
    if (auto texto = gerar_proposta(career, chance, MARCA_DO_FIM_DA_TEMPORADA)) mensagens.push_back(std::move(texto->texto));
}

std::optional<uint32_t> copa_do_convite(uint32_t temporada) {
    // Years until the next season that leaves remainder 2 when divided by 4: 2026 gives 0, 2025
    // gives 1, 2027 gives 3 and so no invitation. The remainder is at most 3, so the subtraction
    // cannot go below zero.
    const uint32_t faltam = (6u - temporada % 4u) % 4u;
    if (faltam > 1) return std::nullopt;
    return temporada + faltam;
}

void convite_da_selecao(Career& career, std::vector<std::string>& mensagens) {
    if (career.minha_selecao || career.convite_selecao) return;
    if (career.reputacao_tecnico < REPUTACAO_PARA_SELECAO) return;
    const std::optional<uint32_t> copa = copa_do_convite(career.temporada);
    if (!copa) return;
    const std::string& pais = elemento(career.clubes, career.clube, "clube do técnico fora da lista").pais;
    if (!nacao_de(pais)) return;
    // The draw is keyed by career seed and season, so repeating it gives the same answer.
    Gerador g = Gerador::novo(semente_de(career.seed, career.temporada, SAL_DO_CONVITE));
    if (!(g.uniforme() < CHANCE_DO_CONVITE)) return;
    career.convite_selecao = pais;
    std::string linha("A seleção de ");
    linha.append(nome_da_nacao(pais)).append(" quer você como técnico para a Copa do Mundo de ");
    linha.append(std::to_string(*copa)).append(".");
    mensagens.push_back(std::move(linha));
}
