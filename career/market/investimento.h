#pragma once
// The coach's works: one level of a stadium or training-ground work for his club, paid at
// once from its cash, which the wage bill may forbid.
#include <string>
#include <string_view>
#include <variant>

#include "career/core/lib.h"
#include "career/core/recusa.h"

// A work that was built.
struct Investimento {
    std::string mensagem;  // "<nome> agora no nível N — R$ ... saíram do caixa."
};

// Builds one level of the work of that code for the coach's club, paid at once from its
// cash; or the refusal, with nothing changed.
std::variant<Investimento, Recusa> investir(Career& career, std::string_view codigo);
