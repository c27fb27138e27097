#pragma once
// The seven formations a club can play: each one's name and the position group each of
// its eleven slots asks for, slot 0 the goalkeeper. A rule of the game, not of the pitch:
// the automatic eleven and every line-up read it here, and the match engine, which
// includes it, adds where each slot stands (engine/formacao.h). Header only, so that the
// engine links nothing of the career.
#include <array>
#include <cstdint>
#include <string_view>

// A slot's position group, with the values of a player's Posicao.
enum class PapelDaVaga : uint8_t { Goleiro = 0, Defensor = 1, Meia = 2, Atacante = 3 };

struct VagasDaFormacao {
    std::string_view nome;
    std::array<PapelDaVaga, 11> papeis;
};

namespace vagas {
inline constexpr PapelDaVaga G = PapelDaVaga::Goleiro;
inline constexpr PapelDaVaga D = PapelDaVaga::Defensor;
inline constexpr PapelDaVaga M = PapelDaVaga::Meia;
inline constexpr PapelDaVaga F = PapelDaVaga::Atacante;

inline constexpr std::array<VagasDaFormacao, 7> TABELA = {{
    {"4-4-2", {{G, D, D, D, D, M, M, M, M, F, F}}},
    {"4-3-3", {{G, D, D, D, D, M, M, M, F, F, F}}},
    {"4-2-3-1", {{G, D, D, D, D, M, M, M, M, M, F}}},
    {"3-5-2", {{G, D, D, D, M, M, M, M, M, F, F}}},
    {"5-3-2", {{G, D, D, D, D, D, M, M, M, F, F}}},
    {"4-5-1", {{G, D, D, D, D, M, M, M, M, M, F}}},
    {"3-4-3", {{G, D, D, D, M, M, M, M, F, F, F}}},
}};
}  // namespace vagas

// In the order formacao_por_indice counts them; the first is the default.
inline constexpr const std::array<VagasDaFormacao, 7>& FORMACOES = vagas::TABELA;

// The formation with exactly this name; any other text gives "4-4-2".
constexpr const VagasDaFormacao& vagas_da_formacao(std::string_view nome) {
    for (const VagasDaFormacao& f : FORMACOES) {
        if (f.nome == nome) return f;
    }
    return FORMACOES[0];
}
