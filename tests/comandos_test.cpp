// The dispatcher and its frame: exact names, argument reading refused before
// anything runs, and "nenhum jogo carregado" before a career exists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/comandos.h"

namespace {

// Valid arguments for a command, built from its parameters.
std::string argumentos_validos(const Comando& c) {
    // Starting from an empty object makes a command without parameters give "{}". A default json
    // value would be written as "null", which is not an object.
    nlohmann::json o = nlohmann::json::object();
    for (const auto& p : c.parametros) {
        // There is no default branch: a Tipo without a case leaves its key out, and a command that
        // requires the key would then be refused for a missing argument.
        switch (p.tipo) {
            case Tipo::u8: case Tipo::u16: case Tipo::u32: case Tipo::u64: o[p.chave] = 1; break;
            // A negative value, to use the sign that the unsigned types above refuse.
            case Tipo::i64: o[p.chave] = -5; break;
            case Tipo::f32: o[p.chave] = 0.5; break;
            case Tipo::booleano: o[p.chave] = true; break;
            case Tipo::texto: case Tipo::nome: o[p.chave] = "x"; break;
            // Two plain numbers in braces become a JSON array here, not an object.
            case Tipo::lista_u64: o[p.chave] = {1, 2}; break;
            case Tipo::registro: o[p.chave] = nlohmann::json::object(); break;
        }
    }
    return o.dump();
}

TEST(Comandos, TabelaTemOs73NomesSemRepeticao) {
    std::set<std::string_view> nomes;
    // insert reports false in second when the name is already there, so a repeated name is printed
    // by itself before the total of 73 is compared.
    for (const auto& c : tabela_de_comandos()) EXPECT_TRUE(nomes.insert(c.nome).second) << c.nome;
    EXPECT_EQ(nomes.size(), 73u);
    size_t salvam = 0;
    for (const auto& c : tabela_de_comandos()) salvam += c.salva ? 1u : 0u;
    EXPECT_EQ(salvam, 27u);
}

TEST(Comandos, NomeDesconhecidoNaoEAtendido) {
    App app;
    // Wrong case, a space on either side, a bare prefix and the empty string must all miss, so
    // names are compared whole. An empty result means that no command has the name, unlike a
    // refusal, which is a result with ok false.
    for (const char* nome : {"", "nada", "Tem_save", "tem_save ", " tem_save", "tem", "TEM_SAVE"})
        EXPECT_FALSE(despachar_comando(app, nome, "{}")) << '"' << nome << '"';
    EXPECT_EQ(texto_de_comando_desconhecido("nada"), "comando `nada` não encontrado");
}

TEST(Comandos, ArgumentoRuimERecusadoAntesDaTrava) {
    App app;
    // The lock is held on this same thread, so each call in this test has to be refused before the
    // dispatcher asks for it.
    std::unique_lock trava(app.trava);  // a refused argument never waits for the career
    struct Caso {
        const char* args;
        const char* trecho;
    };
    // 3.0 and 1e2 are whole in value but are floating-point numbers in JSON, and
    // 18446744073709551616 is 2^64, one more than a u64 holds. A null counts as absent, not as
    // invalid, and an empty text behaves like an object without keys.
    const Caso casos[] = {
        {R"({"id":-1})", "argumento `id` inválido no comando `ficha`"},
        {R"({"id":1.5})", "argumento `id` inválido"},
        {R"({"id":"3"})", "argumento `id` inválido"},
        {R"({"id":3.0})", "argumento `id` inválido"},
        {R"({"id":1e2})", "argumento `id` inválido"},
        {R"({"id":18446744073709551616})", "argumento `id` inválido"},
        {R"({"id":null})", "argumento `id` ausente no comando `ficha`"},
        {R"({})", "argumento `id` ausente no comando `ficha`"},
        {"", "argumento `id` ausente"},
        {"[3]", "devem ser um objeto JSON"},
        {"{", "devem ser um objeto JSON"},
    };
    for (const auto& c : casos) {
        const auto r = despachar_comando(app, "ficha", c.args);
        ASSERT_TRUE(r) << c.args;
        EXPECT_FALSE(r->ok) << c.args;
        EXPECT_NE(r->texto.find(c.trecho), std::string::npos) << c.args << " → " << r->texto;
    }
    // Ranges of the narrower types.
    const auto u8 = despachar_comando(app, "partida_substituir", R"({"vaga":256,"banco":0})");
    // 256 is one past the largest u8 and 65536 below is one past the largest u16. banco is valid
    // here, so the message must name vaga.
    ASSERT_TRUE(u8);
    EXPECT_NE(u8->texto.find("`vaga`"), std::string::npos);
    const auto u16 = despachar_comando(app, "quadros", R"({"minuto":65536})");
    ASSERT_TRUE(u16);
    EXPECT_FALSE(u16->ok);
    const auto lista = despachar_comando(app, "escalar", R"({"titulares":[1,-2]})");
    ASSERT_TRUE(lista);
    // One bad element refuses the whole list, and the message names the key.
    EXPECT_NE(lista->texto.find("`titulares`"), std::string::npos);
}

TEST(Comandos, SemCarreiraTodoComandoDeCarreiraRespondeNenhumJogoCarregado) {
    App app;
    size_t vistos = 0;
    for (const auto& c : tabela_de_comandos()) {
        if (c.estado != Estado::carreira) continue;
        ++vistos;
        // The arguments must be valid, because a bad one is refused first and would hide the
        // missing career.
        const auto r = despachar_comando(app, c.nome, argumentos_validos(c));
        ASSERT_TRUE(r) << c.nome;
        EXPECT_FALSE(r->ok) << c.nome;
        EXPECT_EQ(r->texto, "nenhum jogo carregado") << c.nome;
    }
    EXPECT_EQ(vistos, 63u);
    // The same call with the number 3 passes the reading and reaches the frame.
    EXPECT_EQ(despachar_comando(app, "ficha", R"({"id":3})")->texto, "nenhum jogo carregado");
    // Keys the command does not name are ignored; an optional one may be absent.
    EXPECT_EQ(despachar_comando(app, "elenco", R"({"outra":1})")->texto, "nenhum jogo carregado");
    // For an optional key null is the same as leaving it out, whereas a null in the required `id`
    // is refused.
    EXPECT_EQ(despachar_comando(app, "elenco", R"({"clube":null})")->texto, "nenhum jogo carregado");
}

TEST(Comandos, TemSaveSegueOArquivoDaPastaDeDados) {
    // The process id in the name keeps test runs in parallel apart. Anything left under the same
    // name is removed first, since an old save.json would turn the first answer into true.
    const auto pasta = std::filesystem::temp_directory_path() / ("qv-tem-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    const char* antes = std::getenv("PRANCHETA_BOLA_DADOS");
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    const std::string guardado = antes ? antes : "";
    ::setenv("PRANCHETA_BOLA_DADOS", pasta.c_str(), 1);
    App app;
    auto r = despachar_comando(app, "tem_save", "");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok);
    EXPECT_EQ(r->texto, "false");
    // The stream is a temporary, closed at the end of the statement, so the file is on disk before
    // the next call looks for it.
    std::ofstream(pasta / "save.json") << "{}";
    EXPECT_EQ(despachar_comando(app, "tem_save", "{}")->texto, "true");
    // antes is only tested for null here. It tells a variable that was unset, which is removed
    // again, from one that was set but empty.
    if (antes) ::setenv("PRANCHETA_BOLA_DADOS", guardado.c_str(), 1);
    else ::unsetenv("PRANCHETA_BOLA_DADOS");
    std::filesystem::remove_all(pasta);
}

}  // namespace
