#pragma once
#include <cstdint>

// The club's three works, each level 0 to 5.
struct Estrutura {
    uint8_t base = 0;     // youth academy
    uint8_t ct = 0;       // training centre
    uint8_t estadio = 0;  // stadium works done
    bool operator==(const Estrutura&) const = default;
};

// One season's accounts, in reais.
struct Balanco {
    int64_t bilheteria = 0;
    int64_t patrocinio = 0;
    int64_t premiacao = 0;
    int64_t vendas = 0;
    int64_t folha = 0;
    int64_t custeio = 0;
    int64_t juros = 0;
    int64_t compras = 0;
    int64_t obras = 0;
    bool operator==(const Balanco&) const = default;
};
