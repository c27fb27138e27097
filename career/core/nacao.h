#pragma once
// The built-in table of the 47 nations, always walked in this order.
#include <array>
#include <cstdint>
#include <string_view>

enum class Confederacao : uint32_t {
    AmericaDoSul = 0,
    Europa = 1,
    Africa = 2,
    Asia = 3,
    AmericaDoNorte = 4,
};

struct Nacao {
    std::string_view codigo;  // the text players carry in nacionalidade
    std::string_view nome;
    float forca;              // weight of the nation in foreign-nationality draws
    Confederacao confederacao;
};

inline constexpr std::size_t NUMERO_DE_NACOES = 47;
extern const std::array<Nacao, NUMERO_DE_NACOES> TabelaDeNacoes;

// The table row of a code (exact bytes), or nullptr.
const Nacao* nacao_de(std::string_view codigo);
// The name of the nation with that code (exact bytes); empty when the table lacks it.
std::string_view nome_da_nacao(std::string_view codigo);
