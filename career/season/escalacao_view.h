#pragma once
// The line-up screen: its view and the career operations behind its commands. Every
// refusal comes before any change.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/club/tatica.h"
#include "career/core/lib.h"
#include "career/season/painel.h"

// One member of a club's squad as the squad screens show him.
struct JogadorDoElenco {
    uint64_t id = 0;
    uint64_t indice = 0;
    std::string nome;
    uint8_t idade = 0;
    std::string posicao;
    uint8_t habilidade = 0;
    uint8_t moral = 0;
    uint8_t condicao = 0;
    bool titular = false;
    bool disponivel = true;
    std::string motivo;
    uint32_t jogos = 0;
    uint32_t gols = 0;
    uint32_t assistencias = 0;
    float nota = 0.0f;
    int64_t valor = 0;
    int64_t salario = 0;
    uint32_t contrato_ate = 0;
    std::optional<int64_t> pedido;
    std::optional<std::string> emprestado_de;
    bool operator==(const JogadorDoElenco&) const = default;
};

// The season's mean match rating: 0 before the first game.
float nota_da_temporada(const Jogador& j);

// The squad rows of club `clube`, in squad order.
std::vector<JogadorDoElenco> linhas_do_elenco(const Career& career, uint64_t clube);

struct VagaDaEscalacao {
    uint8_t vaga = 0;
    float x = 0.0f;
    float y = 0.0f;
    std::string papel;
    uint64_t id = 0;
    std::string nome;
    uint8_t habilidade = 0;
    std::string posicao;
    bool fora_de_posicao = false;
    uint8_t condicao = 0;
    uint8_t moral = 0;
    bool disponivel = true;
    std::string motivo;
    bool operator==(const VagaDaEscalacao&) const = default;
};

struct EscalacaoView {
    std::string formacao;
    std::vector<std::string> formacoes;
    std::vector<VagaDaEscalacao> vagas;
    std::vector<JogadorDoElenco> reservas;
    std::vector<uint64_t> banco;
    std::optional<ProximoJogo> adversario;
    bool desenho_padrao = true;
    modelo::GradeTatica grade;
    bool operator==(const EscalacaoView&) const = default;
};

// The coach's club's eleven of the moment on the anchors it plays with.
EscalacaoView escalacao(const Career& career);

std::optional<Recusa> definir_formacao(Career& career, const std::string& nome);
std::optional<Recusa> trocar_escalacao(Career& career, uint64_t a, uint64_t b);
std::optional<Recusa> escalar(Career& career, const std::vector<uint64_t>& titulares);
std::optional<Recusa> mover_vaga(Career& career, uint64_t vaga, float x, float y);
std::optional<Recusa> desenho_padrao(Career& career);
