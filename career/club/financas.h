#pragma once
// A club's yearly running cost, as the finance screen shows it and the weekly money
// charges it.
#include <cstdint>

#include "career/core/lib.h"

// Stadium seats × 58 + academy level × 850,000 + training-centre level × 1,150,000.
int64_t custeio_de(const Clube& clube);

// Prize money: into the club's cash and the season's prize total.
void receber_premio(Clube& clube, int64_t valor);
