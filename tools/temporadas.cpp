// Plays a new career of the built-in world for many seasons on the engine and prints,
// season by season, the world's health and any broken invariant.
//   temporadas [seasons=20] [--semente N] [--threads N] [--divisoes] [--caixa]
// --caixa adds the world's money: the sum of every club's cash and, per division, the
// median and lowest cash, the clubs in debt and the mean of each line of the closed season's accounts.
// "sem gol" counts the clubs, the user's among them, that start the next season with no
// goalkeeper in the squad (a broken invariant as well).
// Exits 1 when an invariant breaks.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>
#include <algorithm>
#include <string>
#include <variant>

#include "career/virada/novo_jogo.h"
#include "career/dia/paralelo.h"
#include "career/world/mundo.h"
#include "tools/saude_do_mundo.h"

namespace {

double mi(double reais) { return reais / 1e6; }

// The world's money after a season's close; the accounts are those of the closed season.
void imprimir_caixa(const Career& c) {
    double mundo = 0.0;
    std::map<std::string, std::vector<const Clube*>> por;
    for (const Clube& clube : c.clubes) {
        mundo += static_cast<double>(clube.caixa);
        por[clube.pais + "-" + std::to_string(clube.divisao)].push_back(&clube);
    }
    std::printf("    caixa do mundo %.1f mi\n", mi(mundo));
    std::printf("    %-6s %9s %9s %6s | %7s %7s %7s %7s | %7s %7s %7s %7s %7s\n", "div", "mediana", "menor", "devem",
                "bilhet", "patroc", "premio", "vendas", "folha", "custeio", "juros", "compras", "obras");
    for (auto& [nome, clubes] : por) {
        std::vector<int64_t> caixas;
        double b[9] = {};
        size_t devem = 0;
        for (const Clube* clube : clubes) {
            caixas.push_back(clube->caixa);
            if (clube->caixa < 0) ++devem;
            const Balanco& a = clube->balanco_anterior;
            const int64_t v[9] = {a.bilheteria, a.patrocinio, a.premiacao, a.vendas, a.folha,
                                  a.custeio,    a.juros,      a.compras,   a.obras};
            for (int i = 0; i < 9; ++i) b[i] += static_cast<double>(v[i]);
        }
        std::sort(caixas.begin(), caixas.end());
        const size_t n = caixas.size();
        const double mediana = n % 2 == 1 ? static_cast<double>(caixas[n / 2])
                                          : (static_cast<double>(caixas[n / 2 - 1]) + static_cast<double>(caixas[n / 2])) / 2.0;
        const double k = static_cast<double>(n);
        std::printf("    %-6s %9.1f %9.1f %6zu | %7.1f %7.1f %7.1f %7.1f | %7.1f %7.1f %7.1f %7.1f %7.1f\n", nome.c_str(),
                    mi(mediana), mi(static_cast<double>(caixas.front())), devem, mi(b[0] / k), mi(b[1] / k),
                    mi(b[2] / k), mi(b[3] / k), mi(b[4] / k), mi(b[5] / k), mi(b[6] / k), mi(b[7] / k), mi(b[8] / k));
    }
}

}  // namespace

int main(int argc, char** argv) {
    int temporadas = 20;
    uint64_t semente = 2026;
    int threads = 8;
    bool por_divisao = false;
    bool por_caixa = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--semente" && i + 1 < argc) {
            semente = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--threads" && i + 1 < argc) {
            threads = std::atoi(argv[++i]);
        } else if (a == "--divisoes") {
            por_divisao = true;
        } else if (a == "--caixa") {
            por_caixa = true;
        } else if (!a.empty() && a[0] != '-') {
            temporadas = std::atoi(a.c_str());
        } else {
            std::fprintf(stderr, "uso: temporadas [temporadas] [--semente N] [--threads N] [--divisoes] [--caixa]\n");
            return 2;
        }
    }
    auto nova = novo_jogo_no_mundo(montar_clubes(SEMENTE_DO_MUNDO), {"Temporadas", 0, semente});
    if (auto* erro = std::get_if<Recusa>(&nova)) {
        std::fprintf(stderr, "%s\n", erro->texto.c_str());
        return 2;
    }
    Career c = std::get<Career>(std::move(nova));
    const LimiteDeThreads limite(threads > 0 ? threads : 1);

    std::printf("%-9s %8s %8s %6s %6s %7s %8s %7s %8s %6s %9s %9s\n", "temporada", "segundos", "jog/clube", "menor",
                "aposent", "revelados", "transf", "livres", "sem gol", "falhas", "idade BRA1", "hab BRA1");
    int falhas = 0;
    uint64_t sem_goleiro = 0;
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
        std::printf("%-9u %8.1f %8.1f %6llu %6llu %7llu %8llu %7llu %8llu %6zu %9.2f %9.2f\n", s.temporada, s.segundos,
                    s.jogadores_por_clube, static_cast<unsigned long long>(s.menor_elenco),
                    static_cast<unsigned long long>(s.aposentados), static_cast<unsigned long long>(s.revelados),
                    static_cast<unsigned long long>(s.transferencias), static_cast<unsigned long long>(s.livres),
                    static_cast<unsigned long long>(s.sem_goleiro), s.falhas.size(), idade, hab);
        if (por_divisao)
            for (const saude::Divisao& d : s.divisoes)
                std::printf("    %-7s %3llu clubes  idade %5.2f  habilidade %5.2f\n", d.nome.c_str(),
                            static_cast<unsigned long long>(d.clubes), d.idade, d.habilidade);
        if (por_caixa) imprimir_caixa(c);
        for (const std::string& f : s.falhas) std::printf("    FALHA: %s\n", f.c_str());
        std::fflush(stdout);
        falhas += static_cast<int>(s.falhas.size());
        sem_goleiro += s.sem_goleiro;
        if (s.temporada == c.temporada) break;  // the season did not end
    }
    std::printf("total %.1f s, %d falhas, %llu começos de temporada sem goleiro\n", total, falhas,
                static_cast<unsigned long long>(sem_goleiro));
    return falhas == 0 ? 0 : 1;
}
