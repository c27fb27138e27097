#pragma once
// The academy screen of any club with the scout's estimates.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"

struct GarotoDaBase {
    uint64_t id = 0;
    std::string nome;
    uint8_t idade = 0;
    std::string posicao;
    uint8_t habilidade = 0;
    std::array<uint8_t, 2> estimativa{};
    std::string parecer;
    float ritmo_base = 0.0f;
    float ritmo_promovido = 0.0f;
    int64_t salario = 0;
    uint32_t temporadas_restantes = 0;
    bool cabe_no_elenco = false;
    bool seu = false;
    std::string clube;
    int64_t preco = 0;
    std::optional<std::string> recusa;
    bool operator==(const GarotoDaBase&) const = default;
};

// The academy of club `clube` (none: the coach's), or "clube N não existe".
std::variant<std::vector<GarotoDaBase>, Recusa> base(const Career& career, std::optional<uint64_t> clube);
