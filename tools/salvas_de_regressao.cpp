// Writes the regression saves kept under tests/save/salvas: a career of the built-in
// world at its start (seed 7, club 0) and the same career after one whole season with
// the coach idle, days advanced as the day command does.
//   salvas_de_regressao PASTA PREFIXO [--threads N]
// The files are PREFIXO_inicio.json and PREFIXO_apos_uma_temporada.json; the prefix (the
// day's date) keeps the saves of earlier builds beside them.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "career/save/save.h"
#include "career/virada/novo_jogo.h"
#include "career/dia/paralelo.h"
#include "tools/saude_do_mundo.h"

namespace {

bool gravar(const std::filesystem::path& arquivo, const Career& c) {
    std::ofstream saida(arquivo, std::ios::binary | std::ios::trunc);
    saida << escrever_carreira(c);
    saida.close();
    if (!saida) {
        std::fprintf(stderr, "não foi possível gravar %s\n", arquivo.c_str());
        return false;
    }
    std::printf("%s: %llu bytes, temporada %u, rodada %llu\n", arquivo.c_str(),
                static_cast<unsigned long long>(std::filesystem::file_size(arquivo)), c.temporada,
                static_cast<unsigned long long>(c.rodada));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: salvas_de_regressao PASTA PREFIXO [--threads N]\n");
        return 2;
    }
    const std::filesystem::path pasta = argv[1];
    const std::string prefixo = argv[2];
    int threads = 8;
    for (int i = 3; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--threads") threads = std::atoi(argv[++i]);
    const LimiteDeThreads limite(threads > 0 ? threads : 1);

    auto nova = novo_jogo_no_mundo_inicial({"Ana", 0, 7});
    if (auto* erro = std::get_if<Recusa>(&nova)) {
        std::fprintf(stderr, "%s\n", erro->texto.c_str());
        return 2;
    }
    Career c = std::get<Career>(std::move(nova));
    std::filesystem::create_directories(pasta);
    if (!gravar(pasta / (prefixo + "_inicio.json"), c)) return 1;

    const saude::Saude s = saude::jogar_uma_temporada(c);
    for (const std::string& f : s.falhas) std::fprintf(stderr, "FALHA: %s\n", f.c_str());
    if (!s.falhas.empty()) return 1;
    if (!gravar(pasta / (prefixo + "_apos_uma_temporada.json"), c)) return 1;
    return 0;
}
