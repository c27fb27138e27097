#include "career/world/pasta.h"

#include <cstdlib>
#include <cstring>

namespace {
// A variable counts only when set and not empty; its value is used unchanged.
const char* variavel(const char* nome) {
    const char* valor = std::getenv(nome);
    return (valor != nullptr && valor[0] != '\0') ? valor : nullptr;
}
}  // namespace

std::filesystem::path pasta_de_dados() {
    if (const char* v = variavel("PRANCHETA_BOLA_DADOS")) return std::filesystem::path(v);
    if (const char* v = variavel("APPDATA")) return std::filesystem::path(v) / "prancheta-bola";
    if (const char* v = variavel("XDG_DATA_HOME")) return std::filesystem::path(v) / "prancheta-bola";
    if (const char* v = variavel("HOME")) return std::filesystem::path(v) / ".local/share/prancheta-bola";
    return std::filesystem::path("prancheta-bola");
}

std::string texto_de_erro_do_sistema(int codigo) {
    return std::string(std::strerror(codigo)) + " (os error " + std::to_string(codigo) + ")";
}
