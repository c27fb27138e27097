#pragma once
// The user's purchase of another club's player: the negotiation card, the offer, and the
// two moves of a player between squads that loans and the computer clubs use too.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"
#include "career/market/negociacao.h"

struct AvaliacaoDoMercado {
    uint64_t id = 0;
    std::string nome;
    std::string clube;
    std::string posicao;
    uint8_t idade = 0;
    uint8_t habilidade = 0;
    int64_t valor = 0;
    int64_t preco = 0;
    int64_t salario_atual = 0;
    int64_t salario_pedido = 0;
    uint32_t contrato_ate = 0;
    std::string papel;
    std::optional<std::string> recusa;             // the club's, else the player's
    std::optional<std::string> recusa_emprestimo;  // the same for a loan at 100 %
    uint8_t participacao_minima = 0;
    int64_t salario_dele = 0;
    int64_t caixa = 0;
    uint64_t elenco = 0;

    bool operator==(const AvaliacaoDoMercado&) const = default;
};

// The card of another club's player, or the failure. Reads only.
std::variant<AvaliacaoDoMercado, Recusa> mercado_avaliar(const Career& career, uint64_t id);

// Offers a fee, a yearly wage and a contract of anos seasons (0 counts as 1, above 5 as 5).
std::variant<RespostaDaNegociacao, Recusa> mercado_propor(Career& career, uint64_t id, int64_t valor,
                                                          int64_t salario, uint32_t anos);

// Moves squad player i of club vendedor to the end of club comprador's squad for the fee,
// on the wage for anos seasons. No checks.
void executar_transferencia(Career& career, uint64_t vendedor, uint64_t i, uint64_t comprador, int64_t preco,
                            int64_t salario, uint32_t anos);

// Takes squad player i out of club c and returns him; the eleven's positions follow, and
// an eleven left short is picked again for the moment.
Jogador tirar_do_elenco(std::vector<Clube>& clubes, uint64_t c, uint64_t i, uint32_t momento);
