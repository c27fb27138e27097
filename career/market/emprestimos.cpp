/*
 * Carries out two deals for the coach's club, a loan and the purchase of an academy youngster,
 * each as a row of checks followed by the change itself. A request that cannot be considered comes
 * back as Recusa, while a no over squad room, terms or money comes back as RespostaDaNegociacao
 * with false. The checks work with indices into the club lists, which hold only until a player is
 * moved. Both deals end with a line in historico.
 */
#include "career/market/emprestimos.h"

#include <algorithm>

#include "career/core/dinheiro.h"
#include "career/core/lib.h"
#include "career/market/avaliacao.h"
#include "career/market/busca.h"
#include "career/market/janela.h"
#include "career/market/propostas.h"

std::variant<RespostaDaNegociacao, Recusa> mercado_emprestar(Career& career, uint64_t id, uint8_t participacao) {
    if (auto recusa = exigir_janela(career)) return std::move(*recusa);
    const auto local = localizar_jogador(career, id);
    if (const auto* erro = std::get_if<Recusa>(&local)) return *erro;
    const LocalDoJogador l = std::get<LocalDoJogador>(local);
    if (l.clube == career.clube) return Recusa{"ele já é seu"};
    if (career.clubes[career.clube].elenco.size() >= ELENCO_MAXIMO)
        return RespostaDaNegociacao{false, "o seu elenco já está no máximo", std::nullopt};
    // Capped before it is compared and stored: an offer of 130 is judged and recorded as 100.
    const uint8_t p = std::min<uint8_t>(participacao, 100);
    const Clube& dono = career.clubes[l.clube];
    const AvaliacaoDeEmprestimo a = avaliar_emprestimo(dono, l.indice, career.clubes[career.clube], p);
    // The owner's refusal goes before the player's, and either one goes before the wage-share
    // test, so a single reason is given.
    std::optional<std::string> nao = a.recusa ? a.recusa : a.recusa_jogador;
    if (!nao && p < a.participacao_minima)
        nao = "o " + dono.nome + " só libera " + dono.elenco[l.indice].nome + " se você bancar pelo menos " +
              std::to_string(a.participacao_minima) + "% do salário";
    if (nao) return RespostaDaNegociacao{false, *nao, std::nullopt};

    // Copied because dono refers into career.clubes, which the next call works on; l.indice no
    // longer points at him after it.
    const std::string nome_do_dono = dono.nome;
    Jogador j = tirar_do_elenco(career.clubes, l.clube, l.indice, career.momento());
    j.emprestimo = Emprestimo{career.clubes[l.clube].id, career.temporada, p};
    j.pedido.reset();
    // Lifts low morale only: 55 becomes 70, while 85 stays 85.
    j.moral = std::max<uint8_t>(j.moral, 70);
    std::string texto = j.nome + " chegou por empréstimo do " + nome_do_dono + " até o fim da temporada";
    career.clubes[career.clube].elenco.push_back(std::move(j));
    career.historico.push_back(texto);
    return RespostaDaNegociacao{true, std::move(texto), std::nullopt};
}

std::variant<RespostaDaNegociacao, Recusa> base_propor(Career& career, uint64_t id, int64_t valor) {
    if (auto recusa = exigir_janela(career)) return std::move(*recusa);
    if (auto recusa = acima_do_teto(valor)) return std::move(*recusa);
    std::optional<std::pair<uint64_t, uint64_t>> achado;
    // The break below leaves only the inner loop, so !achado in this condition is what stops the
    // search at the first match.
    for (uint64_t c = 0; c < career.clubes.size() && !achado; ++c)
        for (uint64_t i = 0; i < career.clubes[c].base.size(); ++i)
            if (career.clubes[c].base[i].id == id) {
                achado = {c, i};
                break;
            }
    if (!achado) return Recusa{"garoto " + std::to_string(id) + " não está em academia nenhuma"};
    const auto [v, i] = *achado;
    if (v == career.clube) return Recusa{"ele já é seu"};
    const Clube& vendedor = career.clubes[v];
    const Clube& meu = career.clubes[career.clube];
    const AvaliacaoDeGaroto a = avaliar_garoto(vendedor, i, meu);
    if (a.recusa) return RespostaDaNegociacao{false, *a.recusa, std::nullopt};
    // The price is a floor, not the fee: against a price of 400,000 an offer of 500,000 is
    // accepted and 500,000 is paid. A lower offer gets the price back as the third field.
    if (valor < a.preco)
        return RespostaDaNegociacao{false,
                                    "O " + vendedor.nome + " recusou: pela formação de " + vendedor.base[i].nome +
                                        " eles querem " + reais(a.preco) + ".",
                                    a.preco};
    if (auto falta = falta_dinheiro(career, valor)) return RespostaDaNegociacao{false, *falta, std::nullopt};
    // Built before the transfer, since erasing entry i puts another youngster, or none, at that
    // index.
    std::string texto = vendedor.base[i].nome + " deixou a base do " + vendedor.nome + " e assinou com o " + meu.nome +
                        " por " + reais(valor);
    transferir_garoto(career, v, i, career.clube, valor);
    career.historico.push_back(texto);
    return RespostaDaNegociacao{true, std::move(texto), std::nullopt};
}

// Books the fee twice on each side: 300,000 raises the seller's caixa and vendas, lowers the
// buyer's caixa and raises its compras. Later youngsters of v move down one index, so indices
// found earlier must be looked up again.
void transferir_garoto(Career& career, uint64_t v, uint64_t i, uint64_t c, int64_t preco) {
    Clube& vendedor = career.clubes[v];
    Jogador g = std::move(vendedor.base[i]);
    vendedor.base.erase(vendedor.base.begin() + static_cast<std::ptrdiff_t>(i));
    vendedor.caixa = somar_dinheiro(vendedor.caixa, preco);
    vendedor.balanco.vendas = somar_dinheiro(vendedor.balanco.vendas, preco);
    Clube& comprador = career.clubes[c];
    comprador.caixa = subtrair_dinheiro(comprador.caixa, preco);
    comprador.balanco.compras = somar_dinheiro(comprador.balanco.compras, preco);
    comprador.base.push_back(std::move(g));
}
