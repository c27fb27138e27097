// Plays a new career of the built-in world for many seasons on the engine and prints,
// season by season, the world's health and any broken invariant.
//   temporadas [seasons=20] [--semente N] [--threads N] [--divisoes]
// Exits 1 when an invariant breaks.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "career/season/novo_jogo.h"
#include "career/season/paralelo.h"
#include "career/world/mundo.h"
#include "tools/saude_do_mundo.h"

int main(int argc, char** argv) {
    int temporadas = 20;
    uint64_t semente = 2026;
    int threads = 8;
    bool por_divisao = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--semente" && i + 1 < argc) {
            semente = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--threads" && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
        } else if (a == "--divisoes") {
            por_divisao = true;
        } else if (!a.empty() && a[0] != '-') {
            temporadas = std::atoi(a.c_str());
        } else {
            std::fprintf(stderr, "uso: temporadas [temporadas] [--semente N] [--threads N] [--divisoes]\n");
            return 2;
        }
    }
    auto nova = novo_jogo_no_mundo(montar_clubes(SEMENTE_DO_MUNDO), {"Temporadas", 0, semente});
    if (auto* erro = std::get_if<std::string>(&nova)) {
        std::fprintf(stderr, "%s\n", erro->c_str());
        return 2;
    }
    Career c = std::get<Career>(std::move(nova));
    const LimiteDeThreads limite(threads > 0 ? threads : 1);

    std::printf("%-9s %8s %8s %6s %6s %7s %8s %7s %6s %9s %9s\n", "temporada", "segundos", "jog/clube", "menor",
                "aposent", "revelados", "transf", "livres", "falhas", "idade BRA1", "hab BRA1");
    int falhas = 0;
    double total = 0.0;
    for (int t = 0; t < temporadas; ++t) {
        const saude::Saude s = saude::jogar_uma_temporada(c);
        total += s.segundos;
        double idade = 0.0, hab = 0.0;
        for (const saude::Divisao& d : s.divisoes)
            if (d.nome == "BRA-1") {
                idade = d.idade;
                hab = d.habilidade;
            }
        std::printf("%-9u %8.1f %8.1f %6llu %6llu %7llu %8llu %7llu %6zu %9.2f %9.2f\n", s.temporada, s.segundos,
                    s.jogadores_por_clube, static_cast<unsigned long long>(s.menor_elenco),
                    static_cast<unsigned long long>(s.aposentados), static_cast<unsigned long long>(s.revelados),
                    static_cast<unsigned long long>(s.transferencias), static_cast<unsigned long long>(s.livres),
                    s.falhas.size(), idade, hab);
        if (por_divisao)
            for (const saude::Divisao& d : s.divisoes)
                std::printf("    %-7s %3llu clubes  idade %5.2f  habilidade %5.2f\n", d.nome.c_str(),
                            static_cast<unsigned long long>(d.clubes), d.idade, d.habilidade);
        for (const std::string& f : s.falhas) std::printf("    FALHA: %s\n", f.c_str());
        std::fflush(stdout);
        falhas += static_cast<int>(s.falhas.size());
        if (s.temporada == c.temporada) break;  // the season did not end
    }
    std::printf("total %.1f s, %d falhas\n", total, falhas);
    return falhas == 0 ? 0 : 1;
}
