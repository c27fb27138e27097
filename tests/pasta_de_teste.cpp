// Every test runs with a data folder of its own: a fresh temporary folder named by
// PRANCHETA_BOLA_DADOS, with HOME and XDG_DATA_HOME pointed inside it too, so that a test
// that clears the first variable still never reaches the user's real folder. The
// variables are put back and the folder removed when the test ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "career/world/pacote.h"
#include "career/world/pasta.h"

namespace {

constexpr const char* VARIAVEIS[] = {"PRANCHETA_BOLA_DADOS", "APPDATA", "XDG_DATA_HOME", "HOME"};

class PastaDeCadaTeste : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        antes_.clear();
        for (const char* v : VARIAVEIS) {
            const char* atual = std::getenv(v);
            antes_.push_back(atual ? std::optional<std::string>(atual) : std::nullopt);
        }
        std::string modelo = (std::filesystem::temp_directory_path() / "qv-teste-XXXXXX").string();
        if (::mkdtemp(modelo.data()) == nullptr) std::abort();
        raiz_ = modelo;
        ::setenv("PRANCHETA_BOLA_DADOS", (raiz_ / "dados").c_str(), 1);
        ::unsetenv("APPDATA");
        ::setenv("XDG_DATA_HOME", (raiz_ / "xdg").c_str(), 1);
        ::setenv("HOME", (raiz_ / "casa").c_str(), 1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        for (size_t i = 0; i < antes_.size(); ++i) {
            if (antes_[i]) ::setenv(VARIAVEIS[i], antes_[i]->c_str(), 1);
            else ::unsetenv(VARIAVEIS[i]);
        }
        std::error_code ignorado;
        std::filesystem::remove_all(raiz_, ignorado);
    }

private:
    std::vector<std::optional<std::string>> antes_;
    std::filesystem::path raiz_;
};

const bool registrada = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new PastaDeCadaTeste);
    return true;
}();

}  // namespace

TEST(PastaDeTeste, CadaTesteTemAPropriaPastaTemporaria) {
    const std::filesystem::path pasta = pasta_de_dados();
    const std::string temporaria = std::filesystem::temp_directory_path().string();
    EXPECT_EQ(pasta.string().rfind(temporaria, 0), 0u) << pasta;
    EXPECT_NE(pasta.string().find("qv-teste-"), std::string::npos) << pasta;
    EXPECT_FALSE(std::filesystem::exists(pasta / "base.json"));
    // The run's package is the built-in one, whatever the user keeps in the real folder.
    EXPECT_EQ(PACOTE(), ler_pacote(texto_do_pacote_embutido()));
}
