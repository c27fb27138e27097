#pragma once
// The free-agent pool: its list with each player's demand, and signing one of them with
// no window, no fee and no money in the bank.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "career/market/contratos.h"

struct JogadorLivre {
    uint64_t id = 0;
    std::string nome;
    std::string posicao;
    uint8_t idade = 0;
    uint8_t habilidade = 0;
    std::string nacionalidade;  // the nation's name
    PedidoDeContrato pedido;
    std::vector<std::pair<uint32_t, int64_t>> minimos;
    std::optional<std::string> recusa;

    bool operator==(const JogadorLivre&) const = default;
};

// A free agent asks a reserve's wage (0.92 of his ability's wage) and the term of his age.
PedidoDeContrato pedido_do_livre(const Jogador& j);

// Best ability first, then lowest id.
std::vector<JogadorLivre> livres(const Career& career);
std::variant<RespostaDaNegociacao, Recusa> contratar_livre(Career& career, uint64_t id, int64_t salario,
                                                           uint32_t anos);
