/*
 * Turns a request path into the bytes of one file embedded in the program. servir_pagina cleans
 * the path, then tries up to four keys in turn against the sorted table, each by binary search.
 * The entry that answers is decompressed anew on each request, since nothing is kept between
 * calls. A request that matches no file still gets the start page; a missing start page or a
 * stream that doesn't decompress goes to exigir instead of back to the caller.
 */
#include "app/paginas.h"

#include <brotli/decode.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "career/core/invariante.h"

namespace {

// lower_bound stops at the first key not less than `chave`, which may be just a neighbour, so the
// equality test decides. The table must be sorted by string_view's own order or existing entries
// are missed. The pointer leads into the table's storage, not into the local span.
const Pagina* procurar(std::string_view chave) {
    const auto tabela = tabela_de_paginas();
    const auto it = std::lower_bound(tabela.begin(), tabela.end(), chave,
                                     [](const Pagina& p, std::string_view k) { return p.caminho < k; });
    return it != tabela.end() && it->caminho == chave ? &*it : nullptr;
}

int valor_hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Makes one pass: "%41" becomes 4 * 16 + 1 = 65, an "A", while "%2541" becomes "%41" and isn't
// decoded again. An escape that is cut short or has a non-hex digit stays as it was written.
std::string decodificar(std::string_view s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size()) {
            const int a = valor_hex(s[i + 1]), b = valor_hex(s[i + 2]);
            if (a >= 0 && b >= 0) {
                r.push_back(static_cast<char>(a * 16 + b));
                i += 2;
                continue;
            }
        }
        r.push_back(s[i]);
    }
    return r;
}

}  // namespace

std::string_view tipo_de_conteudo(std::string_view caminho) {
    const auto ponto = caminho.rfind('.');
    const auto barra = caminho.rfind('/');
    // A dot before the last slash belongs to a folder: in "/v1.2/leia" the dot is at 3 and the
    // slash at 5, so there is no extension.
    if (ponto == std::string_view::npos || (barra != std::string_view::npos && ponto < barra))
        return "application/octet-stream";
    const auto ext = caminho.substr(ponto + 1);
    if (ext == "html" || ext == "htm") return "text/html; charset=utf-8";
    if (ext == "js") return "text/javascript; charset=utf-8";
    if (ext == "css") return "text/css; charset=utf-8";
    if (ext == "md") return "text/markdown; charset=utf-8";
    if (ext == "json") return "application/json";
    if (ext == "png") return "image/png";
    if (ext == "svg") return "image/svg+xml";
    if (ext == "ico") return "image/x-icon";
    return "application/octet-stream";
}

std::optional<std::string> descomprimir(const Pagina& p) {
    std::string plano(p.tamanho, '\0');
    // `tamanho` goes in as the room available and comes out as the bytes written. A stream that
    // needs more room fails to decode, and a shorter one is caught by the size comparison.
    size_t tamanho = plano.size();
    const auto r = BrotliDecoderDecompress(p.comprimido.size(), p.comprimido.data(), &tamanho,
                                           reinterpret_cast<uint8_t*>(plano.data()));
    if (r != BROTLI_DECODER_RESULT_SUCCESS || tamanho != p.tamanho) return std::nullopt;
    return plano;
}

PaginaServida servir_pagina(std::string_view pedido) {
    // The cut comes before decoding, so an escaped "%3F" stays part of the name and doesn't start
    // a query.
    pedido = pedido.substr(0, pedido.find_first_of("?#"));
    std::string caminho = decodificar(pedido);
    if (caminho.empty() || caminho.front() != '/') caminho.insert(caminho.begin(), '/');
    std::string base = caminho;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // "/guia/" tries "/guia/", "/guia.html", "/guia/index.html" and "/index.html", in that order.
    // For "/" the base is emptied before the third try, so that the key isn't "//index.html".
    const Pagina* p = procurar(caminho);
    if (!p) p = procurar(base + ".html");
    if (!p) p = procurar((base == "/" ? std::string() : base) + "/index.html");
    if (!p) p = procurar("/index.html");
    // The page document is part of every build: its absence is a broken build.
    exigir(p != nullptr, "a página inicial falta no build");
    auto plano = descomprimir(*p);
    exigir(plano.has_value(), "a página embutida não descomprime");
    return {p->caminho, tipo_de_conteudo(p->caminho), std::move(*plano)};
}
