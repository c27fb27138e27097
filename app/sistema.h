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

// The whole file as text; none when it is missing, isn't a regular file (a folder, a
// FIFO, a device), can't be read or isn't valid UTF-8. Never blocks on a FIFO and
// never throws.
std::optional<std::string> ler_texto_utf8(const std::filesystem::path& caminho);

// Creates the file or empties it, and writes the text (no temporary file). True only
// when every byte reached a regular file.
bool gravar_no_lugar(const std::filesystem::path& caminho, std::string_view texto);

// Replaces the file whole: the text goes to "<file>.tmp", is flushed to disk and renamed
// over the file, so a crash leaves the old file or the new one, never half of one.
// True when the new file is in place; on failure the temporary file is removed.
bool gravar_atomico(const std::filesystem::path& caminho, std::string_view texto);

// Creates the folder with every missing folder above it; false when it can't.
bool criar_pasta(const std::filesystem::path& pasta);

// Bytes from the operating system's cryptographic source. Stops the program when the
// source gives nothing: no identifier is ever made from a weaker source.
void bytes_aleatorios(std::byte* destino, size_t quantos);

// Lower-case hexadecimal digits, two per byte.
std::string em_hexadecimal(const std::byte* bytes, size_t quantos);

// Whole seconds since 1970-01-01 00:00:00 UTC; 0 when the clock shows an earlier time.
uint64_t segundos_desde_1970();
