#pragma once
// A file's whole text for a test, read in blocks: read a character at a time through
// istreambuf_iterator, a season's save took the sanitized tests half their time.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace apoio {

// The file's text, or none when it can't be opened.
inline std::optional<std::string> ler_se_existe(const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada) return std::nullopt;
    std::string texto;
    char bloco[1 << 16];
    while (entrada.read(bloco, sizeof bloco) || entrada.gcount() > 0)
        texto.append(bloco, static_cast<size_t>(entrada.gcount()));
    return texto;
}

// The file's text; empty when it can't be opened.
inline std::string ler_inteiro(const std::filesystem::path& arquivo) {
    return ler_se_existe(arquivo).value_or(std::string());
}

}  // namespace apoio
