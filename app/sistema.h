#pragma once
// Operating-system services of the ranking client: its files (regular files only),
// the cryptographic random source and the wall clock.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "career/world/pasta.h"  // gravar_no_lugar, gravar_atomico

// The whole file as text; none when it is missing, isn't a regular file (a folder, a
// FIFO, a device), is longer than `maximo` bytes, can't be read or isn't valid UTF-8.
// Never blocks on a FIFO and never throws.
std::optional<std::string> ler_texto_utf8(const std::filesystem::path& caminho, uint64_t maximo);

// Creates the folder with every missing folder above it; false when it can't.
bool criar_pasta(const std::filesystem::path& pasta);

// Bytes from the operating system's cryptographic source. Stops the program when the
// source gives nothing: no identifier is ever made from a weaker source.
void bytes_aleatorios(std::byte* destino, size_t quantos);

// Lower-case hexadecimal digits, two per byte.
std::string em_hexadecimal(const std::byte* bytes, size_t quantos);

// Whole seconds since 1970-01-01 00:00:00 UTC; 0 when the clock shows an earlier time.
uint64_t segundos_desde_1970();
