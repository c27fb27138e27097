// Build-time step: compresses every file of the page folder with Brotli into a
// C++ table (key, compressed bytes, plain size), sorted by key, with the SHA-256
// of each script in content-security-policy form.
//   gerar_paginas <page folder> <output .cpp>
#include <brotli/encode.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// SHA-256 (FIPS 180-4), small and self-contained so the build needs no crypto library.
std::array<uint8_t, 32> sha256(const std::string& dados) {
    static constexpr uint32_t k[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    uint32_t h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::string m = dados;
    const uint64_t bits = static_cast<uint64_t>(dados.size()) * 8u;
    m.push_back(static_cast<char>(0x80));
    while (m.size() % 64 != 56) m.push_back('\0');
    for (int i = 7; i >= 0; --i) m.push_back(static_cast<char>((bits >> (i * 8)) & 0xffu));
    auto rot = [](uint32_t x, int n) { return (x >> n) | (x << (32 - n)); };
    for (size_t bloco = 0; bloco < m.size(); bloco += 64) {
        uint32_t w[64];
        for (int i = 0; i < 16; ++i) {
            const auto* p = reinterpret_cast<const unsigned char*>(m.data() + bloco + static_cast<size_t>(i) * 4);
            w[i] = (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
        }
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = rot(w[i - 15], 7) ^ rot(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = rot(w[i - 2], 17) ^ rot(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 = hh + (rot(e, 6) ^ rot(e, 11) ^ rot(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const uint32_t t2 = (rot(a, 2) ^ rot(a, 13) ^ rot(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            hh = g; g = f; f = e; e = d + t1; d = c; c = b; b = a; a = t1 + t2;
        }
        h[0] += a; h[1] += b; h[2] += c; h[3] += d; h[4] += e; h[5] += f; h[6] += g; h[7] += hh;
    }
    std::array<uint8_t, 32> saida{};
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 4; ++j) saida[static_cast<size_t>(i * 4 + j)] = static_cast<uint8_t>(h[i] >> (24 - j * 8));
    return saida;
}

std::string base64(const uint8_t* p, size_t n) {
    static constexpr char alfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    for (size_t i = 0; i < n; i += 3) {
        uint32_t v = uint32_t{p[i]} << 16;
        if (i + 1 < n) v |= uint32_t{p[i + 1]} << 8;
        if (i + 2 < n) v |= uint32_t{p[i + 2]};
        s.push_back(alfabeto[(v >> 18) & 63]);
        s.push_back(alfabeto[(v >> 12) & 63]);
        s.push_back(i + 1 < n ? alfabeto[(v >> 6) & 63] : '=');
        s.push_back(i + 2 < n ? alfabeto[v & 63] : '=');
    }
    return s;
}

std::string literal(const std::string& s) {
    std::string r = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') { r.push_back('\\'); r.push_back(static_cast<char>(c)); }
        else if (c < 0x20 || c >= 0x7f) { char b[8]; std::snprintf(b, sizeof b, "\\%03o", c); r += b; }
        else r.push_back(static_cast<char>(c));
    }
    return r + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: gerar_paginas <pasta da página> <saída .cpp>\n");
        return 2;
    }
    const fs::path pasta = argv[1];
    struct Arquivo { std::string chave; std::string plano; std::string comprimido; };
    std::vector<Arquivo> arquivos;
    std::vector<std::string> hashes;
    for (const auto& entrada : fs::recursive_directory_iterator(pasta)) {
        if (!entrada.is_regular_file()) continue;
        std::ifstream f(entrada.path(), std::ios::binary);
        std::string plano((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (!f.good() && !f.eof()) {
            std::fprintf(stderr, "não foi possível ler %s\n", entrada.path().c_str());
            return 1;
        }
        std::string comprimido(BrotliEncoderMaxCompressedSize(plano.size()) + 16, '\0');
        size_t tamanho = comprimido.size();
        if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, plano.size(),
                                   reinterpret_cast<const uint8_t*>(plano.data()), &tamanho,
                                   reinterpret_cast<uint8_t*>(comprimido.data()))) {
            std::fprintf(stderr, "falha ao comprimir %s\n", entrada.path().c_str());
            return 1;
        }
        comprimido.resize(tamanho);
        std::string chave = "/" + fs::relative(entrada.path(), pasta).generic_string();
        if (entrada.path().extension() == ".js") {
            const auto d = sha256(plano);
            hashes.push_back("'sha256-" + base64(d.data(), d.size()) + "'");
        }
        arquivos.push_back({std::move(chave), std::move(plano), std::move(comprimido)});
    }
    std::sort(arquivos.begin(), arquivos.end(), [](const Arquivo& a, const Arquivo& b) { return a.chave < b.chave; });
    std::sort(hashes.begin(), hashes.end());

    std::ostringstream o;
    o << "// Generated by gerar_paginas from the page folder: do not edit.\n"
         "#include \"app/paginas.h\"\n\nnamespace {\n";
    for (size_t i = 0; i < arquivos.size(); ++i) {
        o << "const unsigned char dados_" << i << "[] = {";
        for (size_t j = 0; j < arquivos[i].comprimido.size(); ++j) {
            if (j % 24 == 0) o << "\n";
            o << static_cast<unsigned>(static_cast<unsigned char>(arquivos[i].comprimido[j])) << ",";
        }
        o << "};\n";
    }
    o << "constexpr Pagina paginas[] = {\n";
    for (size_t i = 0; i < arquivos.size(); ++i)
        o << "    {" << literal(arquivos[i].chave) << ", {dados_" << i << ", sizeof dados_" << i << "}, "
          << arquivos[i].plano.size() << "u},\n";
    o << "};\nconstexpr std::string_view hashes[] = {\n";
    for (const auto& h : hashes) o << "    " << literal(h) << ",\n";
    if (hashes.empty()) o << "    \"\",\n";
    o << "};\n}  // namespace\n\n"
         "std::span<const Pagina> tabela_de_paginas() { return paginas; }\n"
         "std::span<const std::string_view> hashes_de_script() { return std::span(hashes, "
      << hashes.size() << "u); }\n";

    // Write only when the text changed, so an unchanged page rebuilds nothing.
    const std::string texto = o.str();
    {
        std::ifstream antigo(argv[2], std::ios::binary);
        std::string velho((std::istreambuf_iterator<char>(antigo)), std::istreambuf_iterator<char>());
        if (antigo && velho == texto) return 0;
    }
    std::ofstream saida(argv[2], std::ios::binary | std::ios::trunc);
    saida << texto;
    return saida.good() ? 0 : 1;
}
