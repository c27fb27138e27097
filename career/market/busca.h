#pragma once
// The market search over every other club of the world, finding a player by id, the
// sale listing of the user's own players and the text form names are searched in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "career/core/recusa.h"

struct Career;

// An absent field, or a false flag, filters nothing.
struct FiltroMercado {
    std::optional<std::string> texto;     // part of the name
    std::optional<std::string> posicao;   // "GOL", "ZAG", "MEI", "ATA"
    std::optional<std::string> pais;      // the club's country
    std::optional<uint8_t> divisao;
    std::optional<uint8_t> idade_max;
    std::optional<uint8_t> habilidade_min;
    std::optional<int64_t> valor_max;     // the highest asking price
    std::optional<uint64_t> clube;
    bool so_negociaveis = false;
    bool so_a_venda = false;
    bool so_emprestimo = false;
};

struct AlvoDoMercado {
    uint64_t id = 0;
    std::string nome;
    std::string clube;
    uint64_t clube_id = 0;
    std::string pais;
    uint8_t divisao = 0;
    std::string posicao;
    uint8_t idade = 0;
    uint8_t habilidade = 0;
    int64_t valor = 0;
    int64_t salario = 0;
    uint32_t contrato_ate = 0;
    std::string papel;
    bool a_venda = false;
    int64_t preco = 0;
    bool negociavel = false;
    bool emprestado = false;
    bool emprestavel = false;
    uint8_t participacao_minima = 0;

    bool operator==(const AlvoDoMercado&) const = default;
};

inline constexpr size_t LIMITE_DA_BUSCA = 300;

// The rows of every other club's players that pass the filter, best ability first, then
// lowest id; at most LIMITE_DA_BUSCA. Reads only.
std::vector<AlvoDoMercado> mercado_buscar(const Career& career, const FiltroMercado& filtro);

// Lower case and the accents folded away ("Müller" → "muller", "ß" → "ss"), so a plain
// ASCII query finds accented names.
std::string normalizar_busca(std::string_view texto);

struct LocalDoJogador {
    uint64_t clube = 0;   // the club's position in clubes
    uint64_t indice = 0;  // his position in its squad
};
// The first squad player of the first club with that id, or "jogador {id} não existe".
std::variant<LocalDoJogador, Recusa> localizar_jogador(const Career& career, uint64_t id);

// Puts one of the user's players up for sale at the price (at least 20,000), or takes
// him off the list when no price is given. Nothing, or the refusal.
std::optional<Recusa> mercado_listar(Career& career, uint64_t id, std::optional<int64_t> preco);
