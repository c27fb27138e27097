#pragma once
// Contracts of the user's squad: what a player asks for a new one, the lowest wage for
// each term, his leverage at the table, renewals, the list of contracts running out and
// letting a player leave for free. Free agents ask by the same table.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"
#include "career/market/negociacao.h"

struct PedidoDeContrato {
    int64_t salario = 0;  // yearly
    uint32_t anos = 0;

    bool operator==(const PedidoDeContrato&) const = default;
};

struct ContratoAVencer {
    uint64_t id = 0;
    std::string nome;
    std::string posicao;
    uint8_t idade = 0;
    uint8_t habilidade = 0;
    std::string papel;
    uint32_t jogos = 0;
    uint32_t gols = 0;
    float nota = 0.0f;
    int64_t salario = 0;
    uint32_t contrato_ate = 0;
    PedidoDeContrato pedido;
    std::vector<std::pair<uint32_t, int64_t>> minimos;
    bool dispensado = false;

    bool operator==(const ContratoAVencer&) const = default;
};

inline constexpr uint32_t PRAZO_MINIMO = 2;
inline constexpr uint32_t PRAZO_MAXIMO = 5;

// The demand of squad player i of the user's club.
PedidoDeContrato pedido_de(const Career& career, uint64_t i);

namespace contrato {
// The lowest yearly wage for n seasons of a player who asked s for a seasons.
int64_t minimo_para(int64_t s, uint32_t a, uint32_t n);
// The leverage of squad player i of the user's club, 0 to 1.
float exigencia(const Career& career, uint64_t i);
// The term a player asks by his age: 4 seasons under 24, 3 under 30, else 2.
uint32_t anos_pedidos(uint8_t idade);
}  // namespace contrato

// The minimum of each term from 2 to 5 for the demand (s, a).
std::vector<std::pair<uint32_t, int64_t>> tabela_de_prazos(int64_t s, uint32_t a);

// What squad player i of the user's club, who asked (s, a), demands for n seasons this
// season: the minimum, or more when he counters. The same every time within a season.
int64_t mesa_de(const Career& career, uint64_t i, int64_t s, uint32_t a, uint32_t n);

std::vector<ContratoAVencer> renovacoes(const Career& career);
std::variant<RespostaDaNegociacao, Recusa> renovar(Career& career, uint64_t id, int64_t salario, uint32_t anos);

// The confirmation of dispensar_no_fim.
struct Confirmacao {
    std::string texto;
    bool operator==(const Confirmacao&) const = default;
};
std::variant<Confirmacao, Recusa> dispensar_no_fim(Career& career, uint64_t id);

// "{nome} recusou: por {anos} anos ele não assina por menos de {valor}."
std::string recusou_por_menos(const std::string& nome, uint32_t anos, int64_t valor);
