#pragma once
// A club's yearly running cost and interest, and the health of its cash: what the finance
// screen shows, the weekly money charges and the market and the works refuse on.
#include <cstdint>
#include <optional>
#include <string>

#include "career/core/lib.h"

// Stadium seats × 58 + academy level × 850,000 + training-centre level × 1,150,000.
int64_t custeio_de(const Clube& clube);

// Prize money: into the club's cash and the season's prize total.
void receber_premio(Clube& clube, int64_t valor);

// The interest on a debt spread over `rodadas` rounds (1 for the yearly amount): 16 % a
// year, taken in double with the rate held in single precision, truncated, saturating.
// Nothing on a cash at or above zero.
int64_t juros_de(int64_t caixa, uint64_t rodadas);

// The three debt levels, from the cash and the yearly payroll (folha_de).
enum class Saude : uint8_t { positivo = 0, devendo = 1, grave = 2 };

// grave: in debt by at least half the payroll (half taken in single precision and
// truncated); devendo: any other debt; positivo: cash at or above zero.
Saude saude_do_caixa(int64_t caixa, int64_t folha);

// "positivo", "devendo", "grave".
const char* texto_da_saude(Saude saude);

// The warning the finance screen shows under a debt; none while the cash is positive.
std::optional<std::string> alerta_do_caixa(int64_t caixa, int64_t folha);
