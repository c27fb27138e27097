#pragma once
// The few Unicode facts that the ranking client's files and the nickname need.
#include <string>
#include <string_view>

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool utf8_valido(std::string_view texto);

// The Unicode White_Space property.
bool espaco_unicode(char32_t c);

// Decodes UTF-8; each byte that starts no valid sequence becomes U+FFFD.
std::u32string decodifica_utf8(std::string_view texto);
std::string codifica_utf8(std::u32string_view texto);

// True when the text is empty or made only of White_Space characters.
bool linha_em_branco(std::string_view linha);
