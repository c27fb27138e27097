// Long walks of random commands through the dispatcher, each in a data folder of its
// own: every save written loads again and writes the same bytes. Prints the figures and
// each failure with the seed and the step that reproduce it.
//   passeio_de_comandos [--sementes A-B | --semente S ...] [--comandos N] [--atalho P]
//                       [--batedores nenhum|elenco|todos] [--minutos M] [--seguir] [--mostrar]
// --atalho P: past P % of the walk the career jumps to its season's last day with a
// national team's invitation (100: never). --batedores: who the walk names as set-piece
// takers (nobody, the squad's players, or outsiders too; todos by default). --seguir: go
// on after a failure. --minutos M: no new seed after M minutes. --mostrar: every command and the start of its answer. Exits 1 when
// anything failed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/passeio_de_comandos.h"

namespace {

// A fresh data folder for one walk, removed after it.
class PastaDoPasseio {
public:
    // The folder name comes from `mkdtemp`, which writes over the six X's in place, so it needs
    // the string's own writable buffer. A walk without a folder of its own would write its saves
    // elsewhere, so failing here aborts the process. The environment variable is process-wide,
    // which means one such object at a time.
    PastaDoPasseio() {
        std::string modelo = (std::filesystem::temp_directory_path() / "qv-passeio-XXXXXX").string();
        if (::mkdtemp(modelo.data()) == nullptr) std::abort();
        raiz_ = modelo;
        ::setenv("PRANCHETA_BOLA_DADOS", (raiz_ / "dados").c_str(), 1);
        ::unsetenv("QUINTAVERA_API");
    }
    // The `error_code` form is used because the other one throws, and an exception leaving a
    // destructor ends the program. A folder that cannot be removed is left behind silently.
    ~PastaDoPasseio() {
        std::error_code ignorado;
        std::filesystem::remove_all(raiz_, ignorado);
    }
    // A copy would hold the same path, and the first of the two to be destroyed would remove the
    // folder under the other.
    PastaDoPasseio(const PastaDoPasseio&) = delete;
    PastaDoPasseio& operator=(const PastaDoPasseio&) = delete;

private:
    std::filesystem::path raiz_;
};

// Milliseconds as "12.3 s", without floating point.
std::string segundos(std::chrono::milliseconds ms) {
    // Tenths come from the remainder and are cut, not rounded: 12345 ms gives 12 and 345 / 100 =
    // 3, so "12.3 s", and 59999 ms gives "59.9 s".
    const long long n = ms.count();
    return std::to_string(n / 1000) + "." + std::to_string((n % 1000) / 100) + " s";
}

// The reverse of the words `main` accepts after `--batedores`. The two must stay equal, because
// the name returned here is printed in the command line that reproduces a failure.
const char* nome_dos_batedores(passeio::Batedores b) {
    switch (b) {
        case passeio::Batedores::nenhum: return "nenhum";
        case passeio::Batedores::elenco: return "elenco";
        case passeio::Batedores::todos: return "todos";
    }
    return "todos";
}

// Returns 2 so that `main` can end with `return uso()`, and a bad call is told apart from the 1 of
// a walk that failed.
int uso() {
    std::fprintf(stderr,
                 "uso: passeio_de_comandos [--sementes A-B | --semente S ...] [--comandos N] [--atalho P]\n"
                 "                         [--batedores nenhum|elenco|todos] [--minutos M] [--seguir] [--mostrar]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<uint64_t> sementes;
    uint64_t comandos = 2000;
    uint64_t atalho = 30;
    passeio::Batedores batedores = passeio::Batedores::todos;
    bool seguir = false;
    uint64_t minutos = 0;
    bool mostrar = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The options with a value also ask for a following argument; one left last on the line
        // falls through to the final branch and prints the usage. Seeds add up across repeated
        // options, and a repeated seed is walked again.
        if (a == "--semente" && i + 1 < argc) {
            sementes.push_back(std::strtoull(argv[++i], nullptr, 10));
        } else if (a == "--sementes" && i + 1 < argc) {
            const std::string faixa = argv[++i];
            const size_t traco = faixa.find('-');
            if (traco == std::string::npos) return uso();
            const uint64_t de = std::strtoull(faixa.substr(0, traco).c_str(), nullptr, 10);
            const uint64_t ate = std::strtoull(faixa.substr(traco + 1).c_str(), nullptr, 10);
            // Both ends are included: "5-8" splits at position 1 and adds 5, 6, 7 and 8. A range
            // whose end is below its start adds nothing, and if no other seed is given the
            // defaults below are used.
            for (uint64_t s = de; s <= ate; ++s) sementes.push_back(s);
        } else if (a == "--minutos" && i + 1 < argc) {
            minutos = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--comandos" && i + 1 < argc) {
            comandos = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--atalho" && i + 1 < argc) {
            atalho = std::strtoull(argv[++i], nullptr, 10);
        } else if (a == "--batedores" && i + 1 < argc) {
            const std::string b = argv[++i];
            if (b == "nenhum") batedores = passeio::Batedores::nenhum;
            else if (b == "elenco") batedores = passeio::Batedores::elenco;
            else if (b == "todos") batedores = passeio::Batedores::todos;
            else return uso();
        } else if (a == "--seguir") {
            seguir = true;
        } else if (a == "--mostrar") {
            mostrar = true;
        } else {
            return uso();
        }
    }
    if (sementes.empty()) sementes = {1, 2, 3};

    passeio::Figuras total;
    const auto inicio = std::chrono::steady_clock::now();
    uint64_t feitas = 0;
    for (uint64_t semente : sementes) {
        // The limit is looked at only between seeds, so a walk already begun runs to its end and
        // the total time may pass the limit. Zero means no limit.
        if (minutos > 0 && std::chrono::steady_clock::now() - inicio >= std::chrono::minutes(minutos)) break;
        // Counted here because the time limit may leave seeds unwalked, and the total line must
        // give those really begun.
        ++feitas;
        // Declared before the walk: the variable must point at the new folder before any command
        // runs, and since locals are destroyed in reverse order, the walk and its `App` are gone
        // before the folder is removed.
        PastaDoPasseio pasta;
        passeio::Opcoes op;
        op.semente = semente;
        op.comandos = comandos;
        op.atalho_em = atalho;
        op.parar_na_falha = !seguir;
        op.batedores = batedores;
        // Left empty otherwise, which the walk tests before calling it.
        if (mostrar)
            op.registro = [](uint64_t passo, const std::string& c, const std::string& a, bool ok, const std::string& r) {
                std::printf("  %6llu %s %s %s -> %s\n", static_cast<unsigned long long>(passo), ok ? "ok " : "não",
                            c.c_str(), a.substr(0, 160).c_str(), r.substr(0, 120).c_str());
                // Flushed at each command, so that if the process dies the last line shown is the
                // last command that returned.
                std::fflush(stdout);
            };
        passeio::Passeio p(op);
        const auto t0 = std::chrono::steady_clock::now();
        const passeio::Figuras f = p.rodar();
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
        std::printf("semente %llu: %llu comandos (%llu aceitos, %llu recusados, %llu hostis), %llu saves conferidos, "
                    "%llu carregamentos, %llu dias, %llu partidas assistidas, %llu etapas da Copa, %llu temporadas "
                    "viradas, %llu novos jogos, %llu falhas, %s\n",
                    static_cast<unsigned long long>(semente), static_cast<unsigned long long>(f.comandos),
                    static_cast<unsigned long long>(f.aceitos), static_cast<unsigned long long>(f.recusados),
                    static_cast<unsigned long long>(f.hostis), static_cast<unsigned long long>(f.saves_conferidos),
                    static_cast<unsigned long long>(f.carregamentos), static_cast<unsigned long long>(f.dias),
                    static_cast<unsigned long long>(f.partidas_assistidas),
                    static_cast<unsigned long long>(f.etapas_do_mundial),
                    static_cast<unsigned long long>(f.temporadas_viradas),
                    static_cast<unsigned long long>(f.novos_jogos), static_cast<unsigned long long>(f.falhas.size()),
                    segundos(ms).c_str());
        std::printf("  conferindo os saves: %s; o último tem %llu bytes\n", segundos(f.conferindo).c_str(),
                    static_cast<unsigned long long>(f.bytes_do_ultimo_save));
        // The printed command repeats `--comandos` and `--atalho` because the jump's place depends
        // on both: 30 % of 2000 commands is 600, and another length would move the jump and change
        // all the draws after it.
        for (const passeio::Falha& x : f.falhas)
            std::printf("  FALHA semente %llu passo %llu: %s %s\n    %s\n    reproduzir: passeio_de_comandos --semente "
                        "%llu --comandos %llu --atalho %llu --batedores %s --mostrar\n",
                        static_cast<unsigned long long>(x.semente), static_cast<unsigned long long>(x.passo),
                        x.comando.c_str(), x.argumentos.c_str(), x.texto.c_str(),
                        static_cast<unsigned long long>(x.semente), static_cast<unsigned long long>(comandos),
                        static_cast<unsigned long long>(atalho), nome_dos_batedores(batedores));
        std::fflush(stdout);
        total.somar(f);
    }
    const auto s = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio);
    std::printf("total: %zu sementes, %llu comandos, %llu saves conferidos, %llu carregamentos, %llu dias, %llu "
                "partidas assistidas, %llu etapas da Copa, %llu temporadas viradas, %zu falhas, %s\n",
                static_cast<size_t>(feitas), static_cast<unsigned long long>(total.comandos),
                static_cast<unsigned long long>(total.saves_conferidos),
                static_cast<unsigned long long>(total.carregamentos), static_cast<unsigned long long>(total.dias),
                static_cast<unsigned long long>(total.partidas_assistidas),
                static_cast<unsigned long long>(total.etapas_do_mundial),
                static_cast<unsigned long long>(total.temporadas_viradas), total.falhas.size(),
                segundos(s).c_str());
    // Failures of every seed were gathered into the total, so one failed walk is enough for 1,
    // with or without `--seguir`.
    return total.falhas.empty() ? 0 : 1;
}
