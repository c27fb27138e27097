#pragma once
// The page's files, built into the program Brotli-compressed (the table is
// generated from ui/ at build time) and served by path.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct Pagina {
    std::string_view caminho;                 // "/index.html": relative to ui/, leading "/"
    std::span<const unsigned char> comprimido;  // one Brotli stream
    std::size_t tamanho;                      // plain size
};

// The generated table, sorted by path.
std::span<const Pagina> tabela_de_paginas();
// The SHA-256 of every script, as "'sha256-<base64>'".
std::span<const std::string_view> hashes_de_script();

struct PaginaServida {
    std::string_view caminho;  // the table key that answered
    std::string_view tipo;     // content type
    std::string corpo;         // plain bytes
};

// Answers a request path: the path itself, then with ".html", then with
// "/index.html", at last the page document. A query or fragment is ignored and
// percent-escapes are decoded. Never reads a file.
PaginaServida servir_pagina(std::string_view caminho);

// The content type implied by a path's extension.
std::string_view tipo_de_conteudo(std::string_view caminho);

// Plain bytes of one entry; nullopt if its stream is broken.
std::optional<std::string> descomprimir(const Pagina& p);
