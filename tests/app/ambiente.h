#pragma once
// A test's own data folder and environment: a temporary PRANCHETA_BOLA_DADOS, with the
// ranking's address and the proxy variables cleared, all put back at the end.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/arquivo_de_teste.h"

namespace apoio {

inline void definir_variavel(const char* nome, const std::optional<std::string>& valor) {
    if (valor) setenv(nome, valor->c_str(), 1);
    else unsetenv(nome);
}

inline std::optional<std::string> variavel(const char* nome) {
    const char* v = std::getenv(nome);
    return v ? std::optional<std::string>(v) : std::nullopt;
}

// A fresh data folder in PRANCHETA_BOLA_DADOS, and QUINTAVERA_API and the proxy variables
// cleared; everything put back and the folder removed at the end.
class Ambiente {
public:
    Ambiente() {
        for (const char* v : VARIAVEIS) antes_.push_back(variavel(v));
        for (const char* v : VARIAVEIS) unsetenv(v);
        std::string modelo = (std::filesystem::temp_directory_path() / "qv-ranking-XXXXXX").string();
        raiz_ = mkdtemp(modelo.data());
        pasta_ = raiz_ / "dados";
        setenv("PRANCHETA_BOLA_DADOS", pasta_.c_str(), 1);
    }
    ~Ambiente() {
        for (size_t i = 0; i < antes_.size(); ++i) definir_variavel(VARIAVEIS[i], antes_[i]);
        std::error_code ignorado;
        std::filesystem::remove_all(raiz_, ignorado);
    }
    Ambiente(const Ambiente&) = delete;
    Ambiente& operator=(const Ambiente&) = delete;

    const std::filesystem::path& pasta() const { return pasta_; }
    std::filesystem::path fila() const { return pasta_ / "eventos.jsonl"; }
    std::filesystem::path instalacao() const { return pasta_ / "instalacao.json"; }

    void escrever(const std::filesystem::path& arquivo, const std::string& texto) const {
        std::filesystem::create_directories(arquivo.parent_path());
        std::ofstream(arquivo, std::ios::binary | std::ios::trunc) << texto;
    }
    // The file's text, or none when it doesn't exist.
    std::optional<std::string> ler(const std::filesystem::path& arquivo) const { return ler_se_existe(arquivo); }

private:
    static constexpr const char* VARIAVEIS[] = {"PRANCHETA_BOLA_DADOS", "QUINTAVERA_API", "http_proxy",
                                                "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY",
                                                "all_proxy"};
    std::vector<std::optional<std::string>> antes_;
    std::filesystem::path raiz_;
    std::filesystem::path pasta_;
};

}  // namespace apoio
