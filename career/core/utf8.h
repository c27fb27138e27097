#pragma once
// The game's one UTF-8 decoder and encoder, and the Unicode facts its texts need.
#include <cstddef>
#include <string>
#include <string_view>

// Length and value of the well-formed sequence at byte i, or 0 when none starts there.
size_t sequencia_utf8(std::string_view texto, size_t i, char32_t& valor);

// Appends one code point (below U+110000) in UTF-8.
void anexar_utf8(std::string& saida, char32_t c);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool utf8_valido(std::string_view texto);

// What a text that breaks the rule above is called where one arrives (the data package,
// the save, the page's arguments): every text the game keeps is valid UTF-8.
inline constexpr std::string_view TEXTO_FORA_DO_UTF8 = "texto que não é UTF-8 válido";

// The Unicode White_Space property.
bool espaco_unicode(char32_t c);

// Decodes UTF-8; each byte that starts no valid sequence becomes U+FFFD.
std::u32string decodifica_utf8(std::string_view texto);
std::string codifica_utf8(std::u32string_view texto);

// True when the text is empty or made only of White_Space characters.
bool linha_em_branco(std::string_view linha);
