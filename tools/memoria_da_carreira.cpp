// Plays a new career through the command dispatcher, as the page does (`novo_jogo`, then
// `avancar` day after day with the automatic save, `mundial_avancar` while the user's
// World Cup runs), and prints, season by season, what the career holds in memory: the
// size of its save, the lists that may grow with the seasons, and the process's heap
// and resident size (the heap counts the bytes in use, mapped blocks included). Built as is, and linked with LeakSanitizer as
// memoria_da_carreira_lsan, whose exit reports anything the run leaked.
//   memoria_da_carreira [seasons=3] [--threads N]
// The save goes to a temporary data folder, removed at the end.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/comandos.h"
#include "career/national/copa_do_mundo.h"
#include "career/save/save.h"
#include "career/dia/paralelo.h"

namespace {

// Resident set size in MB, from /proc.
double residente_mb() {
    std::ifstream f("/proc/self/statm");
    long paginas = 0, residentes = 0;
    f >> paginas >> residentes;
    return static_cast<double>(residentes) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

struct Contagem {
    size_t save = 0;
    size_t jogadores = 0, temporadas_de_jogador = 0, titulos = 0, historico = 0, conversas = 0, livres = 0;
    size_t notas = 0, passagens = 0, quadros = 0;
};

Contagem contar(const Career& c) {
    Contagem n;
    n.save = escrever_carreira(c).size();
    auto jogador = [&](const Jogador& j) {
        ++n.jogadores;
        n.temporadas_de_jogador += j.historico.size();
        n.notas += j.ultimas_notas.size();
    };
    for (const Clube& clube : c.clubes) {
        for (const Jogador& j : clube.elenco) jogador(j);
        for (const Jogador& j : clube.base) jogador(j);
        n.titulos += clube.titulos.size();
    }
    for (const Jogador& j : c.livres) jogador(j);
    n.livres = c.livres.size();
    n.historico = c.historico.size();
    n.conversas = c.conversas.size();
    n.passagens = c.passagens.size();
    n.quadros = c.ultimos_quadros.size();
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    int temporadas = 3;
    int threads = 4;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--threads" && i + 1 < argc) threads = std::atoi(argv[++i]);
        else if (!a.empty() && a[0] != '-') temporadas = std::atoi(a.c_str());
        else {
            std::fprintf(stderr, "uso: memoria_da_carreira [temporadas] [--threads N]\n");
            return 2;
        }
    }
    const auto pasta = std::filesystem::temp_directory_path() / ("qv-memoria-" + std::to_string(::getpid()));
    ::setenv("PRANCHETA_BOLA_DADOS", pasta.c_str(), 1);
    const LimiteDeThreads limite(threads > 0 ? threads : 1);
    int falhas = 0;
    {
        App app;
        Instalado instalado;
        instalado.instalacao.ranking = false;
        auto r = despachar_comando(app, instalado, "novo_jogo", R"({"opts":{"tecnico":"Memória","clube":0,"seed":2026}})");
        if (!r || !r->ok) {
            std::fprintf(stderr, "novo_jogo recusou: %s\n", r ? r->texto.c_str() : "sem comando");
            return 2;
        }
        std::printf("%-9s %9s %8s %9s %7s %8s %6s %6s %7s %9s %9s\n", "temporada", "save KB", "jogad", "temp jog",
                    "titulos", "histor", "conv", "livres", "notas", "heap MB", "RSS MB");
        auto linha = [&](const char* rotulo) {
            const Contagem n = contar(*app.carreira);
            const struct mallinfo2 m = mallinfo2();
            std::printf("%-9s %9.0f %8zu %9zu %7zu %8zu %6zu %6zu %7zu %9.1f %9.1f\n", rotulo,
                        static_cast<double>(n.save) / 1024.0, n.jogadores, n.temporadas_de_jogador, n.titulos,
                        n.historico, n.conversas, n.livres, n.notas, static_cast<double>(m.uordblks + m.hblkhd) / 1e6,
                        residente_mb());
            std::fflush(stdout);
        };
        linha("inicio");
        for (int t = 0; t < temporadas && falhas == 0; ++t) {
            const uint32_t temporada = app.carreira->temporada;
            for (int dias = 0; app.carreira->temporada == temporada; ++dias) {
                const bool mundial = app.carreira->mundial && mundial_jogavel(*app.carreira->mundial) &&
                                     app.carreira->minha_selecao;
                r = despachar_comando(app, instalado, mundial ? "mundial_avancar" : "avancar", "");
                if (!r || !r->ok || dias > 400) {
                    std::fprintf(stderr, "a temporada %u parou: %s\n", temporada, r ? r->texto.c_str() : "sem comando");
                    ++falhas;
                    break;
                }
            }
            linha(std::to_string(temporada).c_str());
        }
    }
    malloc_trim(0);
    const struct mallinfo2 m = mallinfo2();
    std::printf("sem a carreira: heap %.1f MB, RSS %.1f MB\n", static_cast<double>(m.uordblks + m.hblkhd) / 1e6, residente_mb());
    std::error_code ignorado;
    std::filesystem::remove_all(pasta, ignorado);
    return falhas == 0 ? 0 : 1;
}
