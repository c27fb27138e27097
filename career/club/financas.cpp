/*
 * Derives running costs, interest and a debt level from a club's works, cash and payroll.
 * alerta_do_caixa builds on two of the others: saude_do_caixa picks the case, and juros_de
 * supplies the figure shown for the milder debt. Only receber_premio changes the club.
 */
#include "career/club/financas.h"

#include <limits>

#include "career/core/dinheiro.h"
#include "career/core/numeros.h"

int64_t custeio_de(const Clube& clube) {
    // Widened before the product, so that a large capacity times 58 is not cut to 32 bits.
    int64_t total = static_cast<int64_t>(clube.estadio) * 58;
    total = somar_dinheiro(total, static_cast<int64_t>(clube.estrutura.base) * 850'000);
    return somar_dinheiro(total, static_cast<int64_t>(clube.estrutura.ct) * 1'150'000);
}

void receber_premio(Clube& clube, int64_t valor) {
    clube.caixa = somar_dinheiro(clube.caixa, valor);
    clube.balanco.premiacao = somar_dinheiro(clube.balanco.premiacao, valor);
}

int64_t juros_de(int64_t caixa, uint64_t rodadas) {
    if (caixa >= 0 || rodadas == 0) return 0;
    // Negated as a double, because the lowest int64_t has no positive counterpart.
    const double divida = -static_cast<double>(caixa);
    // The single-precision rate sits just under 0.16, so a debt of 1,000,000 over one round
    // truncates to 159,999.
    const double j = divida * static_cast<double>(0.16f) / static_cast<double>(rodadas);
    return j >= 9.2e18 ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(j);
}

Saude saude_do_caixa(int64_t caixa, int64_t folha) {
    if (caixa >= 0) return Saude::positivo;
    const int64_t metade = trunca<int64_t>(static_cast<float>(folha) * 0.5f);
    // With a payroll of 1,000,000, a cash of -500,000 is already grave and -499,999 is devendo.
    return caixa <= subtrair_dinheiro(0, metade) ? Saude::grave : Saude::devendo;
}

const char* texto_da_saude(Saude saude) {
    switch (saude) {
        case Saude::positivo: return "positivo";
        case Saude::devendo: return "devendo";
        case Saude::grave: return "grave";
    }
    return "positivo";
}

std::optional<std::string> alerta_do_caixa(int64_t caixa, int64_t folha) {
    switch (saude_do_caixa(caixa, folha)) {
        case Saude::positivo: return std::nullopt;
        case Saude::devendo:
            return "No vermelho: " + reais(juros_de(caixa, 1)) + " de juros por ano enquanto o caixa não virar.";
        case Saude::grave:
            return "Dívida grave: " + reais(subtrair_dinheiro(0, caixa)) + " devidos contra uma folha de " +
                   reais(folha) + ". Sem contratar e sem obras até equilibrar.";
    }
    return std::nullopt;
}
