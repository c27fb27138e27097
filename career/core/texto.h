#pragma once
// Upper and lower case of UTF-8 texts shown in status lines ("Eliminado na oitavas de
// final.", "CAMPEÃO DA LIBERTADORES!"): Unicode's full case mappings, in which one
// character may become several ("ß" becomes "SS") and a capital sigma becomes final
// at the end of a word, from the generated table of caixa_unicode.h.
#include <cstdint>
#include <string>
#include <string_view>

std::string minusculas(std::string_view texto);
std::string maiusculas(std::string_view texto);

// A count and its noun: "1 clube", "2 clubes", "0 clubes".
std::string contagem(uint64_t n, std::string_view um, std::string_view varios);
