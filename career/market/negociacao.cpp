/*
 * Holds the two money checks shared by the market's deals; both return nothing when the deal may
 * go on.
 */
#include "career/market/negociacao.h"

#include "career/club/financas.h"
#include "career/core/dinheiro.h"
#include "career/core/invariante.h"
#include "career/core/lib.h"
#include "career/market/avaliacao.h"

// Serves fees and wages alike; a value equal to the ceiling passes.
std::optional<Recusa> acima_do_teto(int64_t valor) {
    if (valor <= TETO_DO_MERCADO) return std::nullopt;
    return Recusa{"valor acima do teto do mercado, de " + reais(TETO_DO_MERCADO)};
}

std::optional<std::string> falta_dinheiro(const Career& career, int64_t valor) {
    const int64_t caixa = elemento(career.clubes, career.clube, "clube do técnico fora da lista").caixa;
    // Tested before the amount, so grave debt blocks even an offer the cash would cover.
    if (saude_do_caixa(caixa, folha_de(career.clubes, career.clube)) == Saude::grave)
        return std::string("o clube está endividado demais para contratar — equilibre o caixa primeiro");
    if (caixa < valor) return "o seu caixa é de " + reais(caixa) + " e a proposta é de " + reais(valor);
    return std::nullopt;
}
