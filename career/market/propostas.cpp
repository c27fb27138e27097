/*
 * Prices another club's player for the user and carries an accepted offer through. mercado_avaliar
 * and mercado_propor find the player by id and call avaliar with the same arguments, so the card
 * and the offer rest on the same demands while the career is unchanged. A request that cannot be
 * handled returns a Recusa, while a no from the club or the player is a RespostaDaNegociacao with
 * aceita false. The move comes after every check: executar_transferencia takes the player out
 * through tirar_do_elenco, books the fee on both sides and appends him to the buyer.
 */
#include "career/market/propostas.h"

#include <algorithm>

#include "career/core/dinheiro.h"
#include "career/core/invariante.h"
#include "career/core/modelo.h"
#include "career/core/numeros.h"
#include "career/market/avaliacao.h"
#include "career/market/busca.h"
#include "career/market/janela.h"

namespace {
// Only the fee refusal passes a counter figure; the wage refusal names the wanted wage in its text
// alone.
RespostaDaNegociacao nao(std::string texto, std::optional<int64_t> contraproposta = std::nullopt) {
    return RespostaDaNegociacao{false, std::move(texto), contraproposta};
}
}  // namespace

std::variant<AvaliacaoDoMercado, Recusa> mercado_avaliar(const Career& career, uint64_t id) {
    const auto local = localizar_jogador(career, id);
    if (const auto* erro = std::get_if<Recusa>(&local)) return *erro;
    const LocalDoJogador l = std::get<LocalDoJogador>(local);
    if (l.clube == career.clube) return Recusa{"ele já é seu"};
    const Clube& c = career.clubes[l.clube];
    const Clube& meu = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    const Jogador& j = c.elenco[l.indice];
    const Avaliacao a = avaliar(c, l.indice, meu, career.temporada);
    const AvaliacaoDeEmprestimo e = avaliar_emprestimo(c, l.indice, meu, 100);
    AvaliacaoDoMercado m;
    m.id = id;
    m.nome = j.nome;
    m.clube = c.nome;
    m.posicao = codigo_da_posicao(j.posicao);
    m.idade = j.idade;
    m.habilidade = habilidade_de(j);
    m.valor = a.valor;
    m.preco = a.preco;
    m.salario_atual = j.salario;
    m.salario_pedido = a.salario_pedido;
    m.contrato_ate = j.contrato_ate;
    m.papel = texto_do_papel(papel_no_elenco(c, l.indice));
    // The club's refusal hides the player's, in the order in which mercado_propor tests them, so
    // card and offer give the same reason.
    m.recusa = a.recusa ? a.recusa : a.recusa_jogador;
    m.recusa_emprestimo = e.recusa ? e.recusa : e.recusa_jogador;
    m.participacao_minima = e.participacao_minima;
    m.salario_dele = e.salario_dele;
    m.caixa = meu.caixa;
    m.elenco = meu.elenco.size();
    return m;
}

std::variant<RespostaDaNegociacao, Recusa> mercado_propor(Career& career, uint64_t id, int64_t valor,
                                                          int64_t salario, uint32_t anos) {
    if (auto recusa = exigir_janela(career)) return std::move(*recusa);
    // Testing the larger of the two figures covers both with one call.
    if (auto recusa = acima_do_teto(std::max(valor, salario))) return std::move(*recusa);
    const auto local = localizar_jogador(career, id);
    if (const auto* erro = std::get_if<Recusa>(&local)) return *erro;
    const LocalDoJogador l = std::get<LocalDoJogador>(local);
    if (l.clube == career.clube) return Recusa{"ele já é seu"};
    const Clube& meu = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    if (meu.elenco.size() >= ELENCO_MAXIMO)
        return nao("o seu elenco já tem " + std::to_string(meu.elenco.size()) + " jogadores, o máximo permitido");
    anos = std::clamp<uint32_t>(anos, 1, 5);
    const Clube& vendedor = career.clubes[l.clube];
    const Jogador& j = vendedor.elenco[l.indice];
    const Avaliacao a = avaliar(vendedor, l.indice, meu, career.temporada);
    if (a.recusa) return nao(*a.recusa);
    if (a.recusa_jogador) return nao(*a.recusa_jogador);
    // The price is compared before the cash, so a low offer learns the asking price even when the
    // user could not pay it. An offer above the price is not lowered: the full valor is charged.
    if (valor < a.preco)
        return nao("O " + vendedor.nome + " recusou: por " + j.nome + " eles querem " + reais(a.preco) + ".", a.preco);
    if (auto falta = falta_dinheiro(career, valor)) return nao(*falta);
    if (salario < a.salario_pedido)
        return nao(j.nome + " recusou o salário: ele quer " + reais(a.salario_pedido) + " por ano para vestir a sua camisa.");
    // The sentence must be built before the transfer: j refers to a slot of the seller's squad,
    // which the transfer empties and erases.
    const std::string texto =
        j.nome + " assinou com o " + meu.nome + " por " + reais(valor) + " — vindo do " + vendedor.nome;
    executar_transferencia(career, l.clube, l.indice, career.clube, valor, salario, anos);
    career.historico.push_back(texto);
    return RespostaDaNegociacao{true, texto, std::nullopt};
}

void executar_transferencia(Career& career, uint64_t vendedor, uint64_t i, uint64_t comprador, int64_t preco,
                            int64_t salario, uint32_t anos) {
    const uint32_t momento = career.momento();
    // The player is held by value from here on, and i no longer points at him in the seller's
    // squad.
    Jogador j = tirar_do_elenco(career.clubes, vendedor, i, momento);
    Clube& v = career.clubes[vendedor];
    v.caixa = somar_dinheiro(v.caixa, preco);
    v.balanco.vendas = somar_dinheiro(v.balanco.vendas, preco);
    Clube& c = career.clubes[comprador];
    c.caixa = subtrair_dinheiro(c.caixa, preco);
    c.balanco.compras = somar_dinheiro(c.balanco.compras, preco);
    j.salario = salario;
    // A contract of 3 seasons signed in season 2026 runs until 2029.
    j.contrato_ate = career.temporada + anos;
    j.pedido.reset();
    j.emprestimo.reset();
    // The move lifts a low morale to 75 and never reduces a higher one: 60 becomes 75, 90 stays
    // 90.
    j.moral = std::max<uint8_t>(j.moral, 75);
    c.elenco.push_back(std::move(j));
    // The newcomer sits at the end of the squad, so the positions in the buyer's eleven still
    // hold. The user's own eleven is therefore left as he set it, and only another club picks
    // again.
    if (comprador != career.clube) c.titulares = escolher_titulares(c.elenco, momento, c.formacao);
}

Jogador tirar_do_elenco(std::vector<Clube>& clubes, uint64_t c, uint64_t i, uint32_t momento) {
    Clube& clube = clubes[c];
    Jogador j = std::move(clube.elenco[i]);
    clube.elenco.erase(clube.elenco.begin() + static_cast<std::ptrdiff_t>(i));
    std::erase(clube.titulares, i);
    // The eleven stores squad positions, so those behind the gap move down by one: with 3, 5 and 7
    // in it, removing player 5 leaves 3 and 6.
    for (uint64_t& t : clube.titulares)
        if (t > i) --t;
    // Selling a reserve leaves eleven names and keeps the line-up; selling a starter leaves ten
    // and forces a new pick, for the user's club too.
    if (clube.titulares.size() != 11) clube.titulares = escolher_titulares(clube.elenco, momento, clube.formacao);
    return j;
}
