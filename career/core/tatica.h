#pragma once
// The user's tactic.
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <cstdint>

// The coach's tactic for the club he runs: sliders, set-piece takers (player ids,
// none for the automatic choice) and the slots he drew on the pitch.
struct TaticaEscolhida {
    float linha = 0.5f;     // defensive line, 0 to 1
    float largura = 0.5f;   // width, 0 to 1
    float pressao = 0.5f;   // pressing, 0 to 1
    std::optional<uint64_t> batedor_penalti;
    std::optional<uint64_t> batedor_falta;
    std::optional<uint64_t> batedor_escanteio;
    std::vector<std::pair<float, float>> posicoes;  // (x, y) per slot, slot 0 first
    std::string posicoes_da_formacao;               // the formation they were drawn for

    bool operator==(const TaticaEscolhida&) const = default;
};
