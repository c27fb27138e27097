// Text from the page enters the game only as valid UTF-8: a typed name or nickname
// with bytes that are not UTF-8, or with a lone surrogate escape, is refused with a
// Portuguese sentence before the command runs.
#include <gtest/gtest.h>

#include <string>

#include "app/comandos.h"

namespace {

TEST(Argumentos, TextoForaDoUtf8ERecusado) {
    App app;
    Instalado inst;
    std::unique_lock trava(app.trava);  // refused before any command runs
    const struct {
        const char* comando;
        std::string args;
        const char* texto;
    } casos[] = {
        {"definir_apelido", "{\"apelido\":\"Z\xE9\"}", "o argumento `apelido` traz texto que não é UTF-8 válido"},
        {"definir_apelido", R"({"apelido":"\ud800"})", "o argumento `apelido` traz texto que não é UTF-8 válido"},
        {"definir_apelido", R"({"apelido":"a\udc00b"})", "o argumento `apelido` traz texto que não é UTF-8 válido"},
        {"novo_jogo", "{\"opts\":{\"clube\":0,\"tecnico\":\"Jo\xC3\"}}", "o argumento `opts` traz texto que não é UTF-8 válido"},
        {"aposentar", "{\"id\":1,\"nome\":\"\xED\xA0\x80\"}", "o argumento `nome` traz texto que não é UTF-8 válido"},
        {"copa", "{\"pais\":\"BR\xFF\"}", "o argumento `pais` traz texto que não é UTF-8 válido"},
        {"ficha", "{\"outro\":\"\xC0\xAF\",\"id\":1}", "os argumentos trazem texto que não é UTF-8 válido"},
        {"ficha", "{\"\xFF\":1,\"id\":1}", "os argumentos trazem texto que não é UTF-8 válido"},
    };
    for (const auto& c : casos) {
        const auto r = despachar_comando(app, inst, c.comando, c.args);
        ASSERT_TRUE(r) << c.comando;
        EXPECT_FALSE(r->ok) << c.args;
        EXPECT_EQ(r->texto, c.texto) << c.args;
    }
    // Valid text, escaped or not, passes: without a career the command answers so.
    trava.unlock();
    const auto ok = despachar_comando(app, inst, "ficha", "{\"outro\":\"Jos\xC3\xA9 \\ud83d\\ude00\",\"id\":1}");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->texto, "nenhum jogo carregado");
}

}  // namespace
