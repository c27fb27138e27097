#include "career/world/pasta.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>

namespace {
const char* const VARIAVEIS[] = {"PRANCHETA_BOLA_DADOS", "APPDATA", "XDG_DATA_HOME", "HOME"};

// Sets the four variables for one case and puts the previous values back afterwards.
class Ambiente {
public:
    Ambiente() {
        for (const char* v : VARIAVEIS) {
            const char* atual = std::getenv(v);
            antes_.push_back(atual ? std::optional<std::string>(atual) : std::nullopt);
            unsetenv(v);
        }
    }
    ~Ambiente() {
        for (size_t i = 0; i < antes_.size(); ++i) {
            if (antes_[i]) setenv(VARIAVEIS[i], antes_[i]->c_str(), 1);
            else unsetenv(VARIAVEIS[i]);
        }
    }

private:
    std::vector<std::optional<std::string>> antes_;
};
}  // namespace

TEST(PastaDeDados, OrdemDasVariaveis) {
    struct Caso {
        const char* dados;
        const char* appdata;
        const char* xdg;
        const char* home;
        const char* esperado;
    };
    const Caso casos[] = {
        {"/d", "/a", "/x", "/h", "/d"},
        {"", "/a", "/x", "/h", "/a/prancheta-bola"},
        {nullptr, nullptr, "/x/", "/h", "/x/prancheta-bola"},
        {nullptr, "", "", "/h", "/h/.local/share/prancheta-bola"},
        {nullptr, nullptr, nullptr, "", "prancheta-bola"},
        {" /com espaço ", nullptr, nullptr, nullptr, " /com espaço "},
    };
    for (const Caso& c : casos) {
        Ambiente ambiente;
        const char* valores[] = {c.dados, c.appdata, c.xdg, c.home};
        for (int i = 0; i < 4; ++i)
            if (valores[i]) setenv(VARIAVEIS[i], valores[i], 1);
        EXPECT_EQ(pasta_de_dados().string(), c.esperado);
    }
}

TEST(PastaDeDados, TextoDeErroDoSistema) {
    const std::string texto = texto_de_erro_do_sistema(EACCES);
    EXPECT_NE(texto.find(" (os error 13)"), std::string::npos) << texto;
    EXPECT_EQ(texto.rfind(" (os error 13)"), texto.size() - std::string(" (os error 13)").size());
}
