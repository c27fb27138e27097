#include "career/club/financas.h"

#include "career/core/dinheiro.h"

int64_t custeio_de(const Clube& clube) {
    int64_t total = static_cast<int64_t>(clube.estadio) * 58;
    total = somar_dinheiro(total, static_cast<int64_t>(clube.estrutura.base) * 850'000);
    return somar_dinheiro(total, static_cast<int64_t>(clube.estrutura.ct) * 1'150'000);
}

void receber_premio(Clube& clube, int64_t valor) {
    clube.caixa = somar_dinheiro(clube.caixa, valor);
    clube.balanco.premiacao = somar_dinheiro(clube.balanco.premiacao, valor);
}
