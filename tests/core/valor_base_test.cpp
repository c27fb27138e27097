#include <gtest/gtest.h>

#include "career/core/modelo.h"

// The base value of an ability and the wage it earns, pinned from 1.13^(h − 40) worked
// out in 32-bit floats by repeated squaring: the floor, the first value above it, the
// pivot, the top of the scale and the ceiling that a save's out-of-range byte meets.
TEST(ValorBase, ValoresFixados) {
    struct Caso {
        uint8_t habilidade;
        int64_t valor;
        int64_t salario;
    };
    const Caso casos[] = {
        {0, 20000, 60000},        {1, 20000, 60000},         {32, 20000, 60000},
        {33, 21253, 60000},       {40, 50000, 60000},        {41, 56500, 60000},
        {52, 216726, 65017},      {99, 67701432, 20310430},  {200, 400000000, 120000008},
        {255, 400000000, 120000008},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(valor_base(c.habilidade), c.valor) << int(c.habilidade);
        EXPECT_EQ(salario_por_habilidade(c.habilidade), c.salario) << int(c.habilidade);
    }
}
