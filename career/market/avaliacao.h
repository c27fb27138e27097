#pragma once
// What a player is worth to another club: his price, the wage he asks, the refusals of
// his club and his own, his role in the squad and a club's yearly payroll. Pure.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/lib.h"

enum class Papel : uint8_t { craque = 0, titular = 1, reserva = 2 };

const char* texto_do_papel(Papel p);  // "craque", "titular", "reserva"

struct Avaliacao {
    std::optional<std::string> recusa;          // the selling club's
    std::optional<std::string> recusa_jogador;  // the player's own
    int64_t preco = 0;
    int64_t salario_pedido = 0;
    int64_t valor = 0;

    bool operator==(const Avaliacao&) const = default;
};

struct AvaliacaoDeEmprestimo {
    std::optional<std::string> recusa;
    std::optional<std::string> recusa_jogador;
    int64_t salario_dele = 0;          // the borrower's part of his yearly wage
    uint8_t participacao_minima = 0;   // percent: 0 or 50

    bool operator==(const AvaliacaoDeEmprestimo&) const = default;
};

struct AvaliacaoDeGaroto {
    std::optional<std::string> recusa;
    int64_t preco = 0;
    int64_t valor = 0;    // before the surcharges for the clubs' sizes
    int64_t salario = 0;

    bool operator==(const AvaliacaoDeGaroto&) const = default;
};

// A player's market value: age factor × base value of his own-position ability ×
// contract factor, truncated, at least 20,000; temporada is the current season.
int64_t valor_de_mercado(const Jogador& j, uint32_t temporada);

// Buying squad player i of the seller; temporada is the current season.
Avaliacao avaliar(const Clube& vendedor, uint64_t i, const Clube& comprador, uint32_t temporada);
// Borrowing squad player i of the owner, paying participacao percent of his wage.
AvaliacaoDeEmprestimo avaliar_emprestimo(const Clube& dono, uint64_t i, const Clube& tomador, uint8_t participacao);
// Buying youngster i of the seller's academy.
AvaliacaoDeGaroto avaliar_garoto(const Clube& vendedor, uint64_t i, const Clube& comprador);

// The three best of the squad at their own positions are craques (the lower squad
// position first on equal ability), other starters titulares, the rest reservas.
Papel papel_no_elenco(const Clube& clube, uint64_t i);

// A club's yearly wage bill: its squad's wages, a borrowed player's at the loan's share,
// and the rest of the wage of each player it lent out. Academy players are not counted.
int64_t folha_de(const std::vector<Clube>& clubes, uint64_t clube);

// The percent part of an amount, truncated toward zero, without overflow.
int64_t parte_de(int64_t valor, uint32_t porcento);

// The same rules with what they read of the two clubs worked out beforehand, once a club
// (the search asks thousands of players in a row).
struct ElencoAvaliado {
    std::vector<uint8_t> habilidades;  // each player's at his own position
    std::vector<Papel> papeis;
};
ElencoAvaliado avaliar_elenco(const Clube& clube);
// The best own-position ability among a club's starters at each position; 0 for none.
std::array<uint8_t, 4> melhores_titulares(const Clube& clube);
Avaliacao avaliar(const Clube& vendedor, const ElencoAvaliado& elenco, uint64_t i, const Clube& comprador,
                  uint32_t temporada);
AvaliacaoDeEmprestimo avaliar_emprestimo(const Clube& dono, const ElencoAvaliado& elenco, uint64_t i,
                                         const Clube& tomador, const std::array<uint8_t, 4>& titulares_do_tomador,
                                         uint8_t participacao);

// A player's ability at his own position.
inline uint8_t habilidade_de(const Jogador& j) { return j.habilidade_na_posicao(j.posicao); }
