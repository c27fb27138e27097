#pragma once
// The squad list of any club and the player card of any squad player or free agent.
// Read-only, served at any time (also while dismissed or during a live match).
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"
#include "career/telas/escalacao_view.h"

struct GrupoDeAtributos {
    std::string nome;
    std::vector<std::pair<std::string, uint8_t>> atributos;
    bool operator==(const GrupoDeAtributos&) const = default;
};

// Closed seasons plus the one in progress.
struct CarreiraDoJogador {
    uint64_t temporadas = 0;
    uint32_t jogos = 0;
    uint32_t gols = 0;
    uint32_t assistencias = 0;
    uint32_t melhor_partida = 0;
    float nota = 0.0f;
    bool operator==(const CarreiraDoJogador&) const = default;
};

struct FichaJogador {
    uint64_t id = 0;
    std::string nome;
    std::string clube;
    bool seu = false;
    uint8_t idade = 0;
    std::string posicao;
    bool titular = false;
    uint8_t habilidade = 0;
    std::vector<std::pair<std::string, uint8_t>> habilidade_por_posicao;
    uint8_t moral = 0;
    uint8_t condicao = 0;
    bool disponivel = true;
    std::string motivo;
    uint32_t jogos = 0;
    uint32_t gols = 0;
    uint32_t assistencias = 0;
    float nota = 0.0f;
    uint32_t melhor_partida = 0;
    uint32_t selecoes = 0;
    std::string nacionalidade;
    uint32_t convocacoes = 0;
    std::vector<GrupoDeAtributos> grupos;
    int64_t valor = 0;
    int64_t salario = 0;
    uint32_t contrato_ate = 0;
    std::optional<std::string> emprestado_de;
    std::optional<int64_t> pedido;
    std::optional<int64_t> preco;
    std::optional<int64_t> salario_pedido;
    std::optional<std::string> recusa;
    std::vector<TemporadaDoJogador> historico;
    CarreiraDoJogador carreira;
    bool pode_aposentar = false;
    bool operator==(const FichaJogador&) const = default;
};

// The squad rows of club `clube` (none: the coach's), or "clube N não existe".
std::variant<std::vector<JogadorDoElenco>, Recusa> elenco(const Career& career, std::optional<uint64_t> clube);

// The card of the first squad player with that id (clubs in order), else of the free
// agent; academy players have none: "jogador N não existe".
std::variant<FichaJogador, Recusa> ficha(const Career& career, uint64_t id);
