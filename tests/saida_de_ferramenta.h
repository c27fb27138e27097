#pragma once
// Generated files checked against their generator: a tool of tools/ run into a
// temporary folder of its own, and the text it wrote.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

inline std::string conteudo_do_arquivo(const std::filesystem::path& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs `python3 tools/<ferramenta> <output>`; none when it fails.
inline std::optional<std::string> saida_de_ferramenta(const std::string& ferramenta) {
    static int contador = 0;
    const auto pasta = std::filesystem::temp_directory_path() /
                       ("ferramenta_" + std::to_string(::getpid()) + "_" + std::to_string(contador++));
    std::filesystem::create_directories(pasta);
    const auto saida = pasta / "saida";
    // Appended piece by piece: GCC 12 misreads the chained sum's copy as out of bounds
    // for some lengths of the source folder's path.
    std::string comando = "python3 '";
    comando.append(QV_FONTE).append("/tools/").append(ferramenta).append("' '").append(saida.string()).append("'");
    std::optional<std::string> texto;
    if (std::system(comando.c_str()) == 0) texto = conteudo_do_arquivo(saida);
    std::filesystem::remove_all(pasta);
    return texto;
}
