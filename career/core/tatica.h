#pragma once
// The user's tactic.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

    // The drawing counts only for the formation it was made for, and only whole.
    bool desenho_em_vigor(std::string_view formacao) const {
        return posicoes.size() == 11 && posicoes_da_formacao == formacao;
    }
    void esquecer_desenho() {
        posicoes.clear();
        posicoes_da_formacao.clear();
    }
    bool operator==(const TaticaEscolhida&) const = default;
};
