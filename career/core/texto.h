#pragma once
// Upper and lower case of UTF-8 texts shown in status lines ("Eliminado na oitavas de
// final.", "CAMPEÃO DA LIBERTADORES!"), covering Latin letters with their accents.
#include <string>
#include <string_view>

std::string minusculas(std::string_view texto);
std::string maiusculas(std::string_view texto);
