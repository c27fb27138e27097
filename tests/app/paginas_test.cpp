// The built-in page table: lookup with its fallbacks, content types, and the
// script hash against OpenSSL's SHA-256.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/paginas.h"
#include "tests/arquivo_de_teste.h"

namespace {

std::string ler_fonte(const std::string& relativo) {
    // A path, not a string sum: GCC 12 at -O1 warns falsely (array-bounds) on the sum for
    // some lengths of the checkout's path, which failed the build in such a clone.
    return apoio::ler_inteiro(std::filesystem::path(QV_FONTE) / relativo);
}

std::string hash_csp(const std::string& dados) {
    unsigned char d[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(dados.data()), dados.size(), d);
    unsigned char b64[64] = {};
    EVP_EncodeBlock(b64, d, SHA256_DIGEST_LENGTH);
    return "'sha256-" + std::string(reinterpret_cast<char*>(b64)) + "'";
}

TEST(Paginas, TabelaTemCadaArquivoDeUiDescomprimindoNoOriginal) {
    const auto tabela = tabela_de_paginas();
    for (const char* chave : {"/index.html", "/app.js", "/estilo.css", "/escudos/LEIAME.md"}) {
        const auto it = std::find_if(tabela.begin(), tabela.end(), [&](const Pagina& p) { return p.caminho == chave; });
        ASSERT_NE(it, tabela.end()) << chave;
        const auto plano = descomprimir(*it);
        ASSERT_TRUE(plano) << chave;
        EXPECT_EQ(*plano, ler_fonte(std::string("ui") + chave)) << chave;
        EXPECT_LT(it->comprimido.size(), it->tamanho) << chave;
    }
    EXPECT_TRUE(std::is_sorted(tabela.begin(), tabela.end(),
                               [](const Pagina& a, const Pagina& b) { return a.caminho < b.caminho; }));
}

TEST(Paginas, ProcuraOCaminhoDepoisHtmlDepoisIndexDepoisODocumento) {
    struct Caso {
        const char* pedido;
        const char* resposta;
    };
    const Caso casos[] = {
        {"/app.js", "/app.js"},
        {"/estilo.css", "/estilo.css"},
        {"/index", "/index.html"},                // + ".html"
        {"/", "/index.html"},                     // + "index.html"
        {"", "/index.html"},
        {"index.html", "/index.html"},            // relative form
        {"/escudos/LEIAME.md", "/escudos/LEIAME.md"},
        {"/escudos/FLA.png", "/index.html"},      // a crest that was not built in
        {"/escudos/S%C3%83O.png", "/index.html"},
        {"/app.js?v=2#x", "/app.js"},             // query and fragment ignored
        {"/%61pp.js", "/app.js"},                 // percent-escapes decoded
        {"/../../etc/passwd", "/index.html"},     // nothing outside the table
        {"/nada/", "/index.html"},
    };
    for (const auto& c : casos) EXPECT_EQ(servir_pagina(c.pedido).caminho, c.resposta) << c.pedido;
    const auto crest = servir_pagina("/escudos/FLA.png");
    EXPECT_EQ(crest.tipo, "text/html; charset=utf-8");
    EXPECT_EQ(crest.corpo, ler_fonte("ui/index.html"));
}

TEST(Paginas, TipoDeConteudoPelaExtensao) {
    EXPECT_EQ(tipo_de_conteudo("/index.html"), "text/html; charset=utf-8");
    EXPECT_EQ(tipo_de_conteudo("/app.js"), "text/javascript; charset=utf-8");
    EXPECT_EQ(tipo_de_conteudo("/estilo.css"), "text/css; charset=utf-8");
    EXPECT_EQ(tipo_de_conteudo("/escudos/LEIAME.md"), "text/markdown; charset=utf-8");
    EXPECT_EQ(tipo_de_conteudo("/escudos/FLA.png"), "image/png");
    EXPECT_EQ(tipo_de_conteudo("/pasta.d/sem_extensao"), "application/octet-stream");
    EXPECT_EQ(servir_pagina("/app.js").tipo, "text/javascript; charset=utf-8");
    EXPECT_EQ(servir_pagina("/estilo.css").tipo, "text/css; charset=utf-8");
}

TEST(Paginas, HashDoScriptConfereComSha256Independente) {
    const std::string app = ler_fonte("ui/app.js");
    ASSERT_FALSE(app.empty());
    // One hash for each script file of the page, whatever their number.
    std::vector<std::string> esperados;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(QV_FONTE) / "ui"))
        if (e.path().extension() == ".js") esperados.push_back(hash_csp(ler_fonte("ui/" + e.path().filename().string())));
    std::sort(esperados.begin(), esperados.end());
    const auto hashes = hashes_de_script();
    ASSERT_EQ(std::vector<std::string>(hashes.begin(), hashes.end()), esperados);
    EXPECT_NE(std::find(esperados.begin(), esperados.end(), hash_csp(app)), esperados.end());
    EXPECT_EQ(hashes[0].size(), 53u);
    EXPECT_EQ(hash_csp(servir_pagina("/app.js").corpo), hash_csp(app));
    // Known vector, so the comparison is not two wrongs agreeing.
    EXPECT_EQ(hash_csp("abc"), "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='");
}

}  // namespace
