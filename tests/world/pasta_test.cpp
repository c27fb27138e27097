#include "career/world/pasta.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

#ifndef QV_SANITIZADO
namespace {
// In the child process: the address space in use now and 64 MiB more, room for the small
// things and none for the file's bytes; ends with the read's error, 101 when it kept data.
[[noreturn]] void ler_sem_memoria_para_o_arquivo(const std::filesystem::path& arquivo, uint64_t maximo) {
    long paginas = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &paginas) != 1) paginas = 0;
        std::fclose(statm);
    }
    const rlim_t em_uso = static_cast<rlim_t>(paginas) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
    const rlimit limite{em_uso + (rlim_t{64} << 20), em_uso + (rlim_t{64} << 20)};
    if (paginas <= 0 || ::setrlimit(RLIMIT_AS, &limite) != 0) std::_Exit(100);
    const ArquivoLido lido = ler_arquivo_comum(arquivo, maximo);
    std::_Exit(lido.dados.empty() ? lido.erro : 101);
}
}  // namespace
#endif

// Memory that runs out while a file is read is a refusal like any other, not an abort:
// a file just under the save's 256 MiB bound, read in a child process whose address
// space leaves no room for it.
TEST(PastaDeDadosDeathTest, MemoriaQueAcabaNaLeituraEhUmErro) {
#ifdef QV_SANITIZADO
    GTEST_SKIP() << "the sanitizer's allocator aborts when memory runs out instead of throwing, and its shadow "
                    "memory takes more address space than any limit can leave";
#else
    constexpr uint64_t LIMITE = 256u * 1024u * 1024u;
    const std::filesystem::path arquivo = pasta_de_dados() / "grande";
    std::filesystem::create_directories(arquivo.parent_path());
    std::ofstream(arquivo, std::ios::binary).close();
    std::filesystem::resize_file(arquivo, LIMITE - 1);  // sparse: takes no disk
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(ler_sem_memoria_para_o_arquivo(arquivo, LIMITE), testing::ExitedWithCode(ENOMEM), "");
#endif
}
