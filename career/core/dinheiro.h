#pragma once
// Money as the short text that news, messages and the finance screens show.
#include <cstdint>
#include <string>

// "R$ 999", "R$ 15 mil", "R$ 1,6 mi", "-R$ 2,5 mi"; no digit grouping.
std::string reais(int64_t valor);
