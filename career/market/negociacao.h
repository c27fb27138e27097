#pragma once
// What every negotiation of the market answers, and the limits shared by its operations.
#include <cstdint>
#include <optional>
#include <string>

#include "career/club/academia.h"
#include "career/core/recusa.h"

struct Career;

// A counterpart's answer: declining is an answer with aceita false, never a refusal text.
struct RespostaDaNegociacao {
    bool aceita = false;
    std::string texto;
    std::optional<int64_t> contraproposta;  // the figure that would close the deal

    bool operator==(const RespostaDaNegociacao&) const = default;
};

// The squad's and the academy's bounds are the club's: a club with fewer than 19 sells
// nobody, the user buys nobody from 30 on, an academy of 12 takes nobody more.
using academia::BASE_MAXIMA;
using academia::ELENCO_MAXIMO;
using academia::ELENCO_MINIMO;

// No offered fee or wage above this is taken: sums of many such figures still fit in
// 64 bits, and no price or demand of the market comes near it.
inline constexpr int64_t TETO_DO_MERCADO = 10'000'000'000;

// The refusal of an offered amount above the ceiling, or none.
std::optional<Recusa> acima_do_teto(int64_t valor);

// Why the user's club cannot pay the fee: too deep in debt (cash below 0 and not above
// minus half of its yearly payroll), or less cash than the fee. None when it can.
std::optional<std::string> falta_dinheiro(const Career& career, int64_t valor);
