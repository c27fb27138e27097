// Every test runs with a data folder of its own: a fresh temporary folder named by
// PRANCHETA_BOLA_DADOS, with HOME and XDG_DATA_HOME pointed inside it too, so that a test
// that clears the first variable still never reaches the user's real folder. Between
// tests (and for any thread a test leaves behind) the variables name a temporary folder
// of the whole run, removed at its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "career/world/pacote.h"
#include "career/world/pasta.h"

namespace {

std::filesystem::path pasta_temporaria(const std::filesystem::path& dentro_de, const char* prefixo) {
    std::string modelo = (dentro_de / (std::string(prefixo) + "XXXXXX")).string();
    if (::mkdtemp(modelo.data()) == nullptr) std::abort();
    return modelo;
}

void apontar_para(const std::filesystem::path& raiz) {
    ::setenv("PRANCHETA_BOLA_DADOS", (raiz / "dados").c_str(), 1);
    ::unsetenv("APPDATA");
    ::setenv("XDG_DATA_HOME", (raiz / "xdg").c_str(), 1);
    ::setenv("HOME", (raiz / "casa").c_str(), 1);
}

class PastaDeCadaTeste : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest&) override {
        execucao_ = pasta_temporaria(std::filesystem::temp_directory_path(), "qv-testes-");
        apontar_para(execucao_);
    }
    void OnTestStart(const testing::TestInfo&) override {
        teste_ = pasta_temporaria(execucao_, "qv-teste-");
        apontar_para(teste_);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        apontar_para(execucao_);
        std::error_code ignorado;
        std::filesystem::remove_all(teste_, ignorado);
    }
    void OnTestProgramEnd(const testing::UnitTest&) override {
        std::error_code ignorado;
        std::filesystem::remove_all(execucao_, ignorado);
    }

private:
    std::filesystem::path execucao_;
    std::filesystem::path teste_;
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
