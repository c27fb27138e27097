/*
 * Builds the state championships and prepares their screen. montar_estaduais derives a seed for
 * each state group and montar_estadual turns the group into a small league, or nothing if it is
 * too small. On the reading side, the lookups by user and by state both find a position in
 * career.estaduais and pass it to estadual_por_indice, which works out the table, progress and
 * champion from the stored matches.
 */
#include "career/competitions/estadual.h"

#include <algorithm>

#include "career/core/gerador.h"
#include "career/core/lib.h"
#include "career/core/sais.h"

namespace {
struct NomeDoEstadual {
    const char* uf;
    const char* nome;
};
constexpr NomeDoEstadual NOMES_DOS_ESTADUAIS[27] = {
    {"SP", "Campeonato Paulista"},     {"RJ", "Campeonato Carioca"},
    {"MG", "Campeonato Mineiro"},      {"RS", "Campeonato Gaúcho"},
    {"PR", "Campeonato Paranaense"},   {"SC", "Campeonato Catarinense"},
    {"BA", "Campeonato Baiano"},       {"PE", "Campeonato Pernambucano"},
    {"CE", "Campeonato Cearense"},     {"GO", "Campeonato Goiano"},
    {"MT", "Campeonato Mato-Grossense"}, {"MS", "Campeonato Sul-Mato-Grossense"},
    {"ES", "Campeonato Capixaba"},     {"PB", "Campeonato Paraibano"},
    {"RN", "Campeonato Potiguar"},     {"AL", "Campeonato Alagoano"},
    {"SE", "Campeonato Sergipano"},    {"PI", "Campeonato Piauiense"},
    {"MA", "Campeonato Maranhense"},   {"PA", "Campeonato Paraense"},
    {"AM", "Campeonato Amazonense"},   {"AC", "Campeonato Acreano"},
    {"RO", "Campeonato Rondoniense"},  {"AP", "Campeonato Amapaense"},
    {"RR", "Campeonato Roraimense"},   {"TO", "Campeonato Tocantinense"},
    {"DF", "Campeonato Brasiliense"},
};
}  // namespace

// A code missing from the table still gets a usable name: "XX" becomes "Estadual de XX".
std::string nome_do_estadual(const std::string& uf) {
    for (const auto& e : NOMES_DOS_ESTADUAIS) {
        if (uf == e.uf) return e.nome;
    }
    return "Estadual de " + uf;
}

std::optional<Estadual> montar_estadual(const std::string& pais, const std::string& uf, uint32_t temporada,
                                        std::vector<std::pair<uint64_t, uint8_t>> clubes, uint64_t semente) {
    if (clubes.size() < 4) return std::nullopt;
    // Best reputation first, with the lower id ahead on a tie, so the clubs cut off below do not
    // depend on input order.
    std::stable_sort(clubes.begin(), clubes.end(), [](const auto& a, const auto& b) {
        if (a.second != b.second) return a.second > b.second;
        return a.first < b.first;
    });
    // The field is either 6 or 4: a state with 5 clubs leaves out its last-ranked one, and one
    // with 9 leaves out three.
    const uint64_t n = clubes.size() >= 6 ? 6 : 4;
    std::vector<uint64_t> escolhidos;
    for (uint64_t k = 0; k < n; ++k) escolhidos.push_back(clubes[k].first);
    Estadual e;
    e.uf = uf;
    e.pais = pais;
    e.nome = nome_do_estadual(uf);
    e.temporada = temporada;
    e.tabela = montar_liga(pais, 0, escolhidos, semente, false);
    // Each club meets the others once in n - 1 rounds: 5 rounds for 6 clubs, 3 for 4. The longer
    // field therefore just fits the five entries of RODADAS_DO_ESTADUAL.
    e.tabela.rodadas.resize(n - 1);  // a single round robin
    return e;
}

std::vector<Estadual> montar_estaduais(const std::vector<GrupoEstadual>& grupos, const Career& career) {
    std::vector<Estadual> estaduais;
    for (const GrupoEstadual& g : grupos) {
        // State and season together form the key, so a state gets a different key each year.
        // Unsigned arithmetic wraps, so a large hash does no harm here.
        const uint64_t chave = fnv1a(g.uf) + static_cast<uint64_t>(career.temporada) * 1000u;
        const uint64_t semente = semente_de(career.seed, chave, SAL_DOS_ESTADUAIS);
        if (auto e = montar_estadual(g.pais, g.uf, career.temporada, g.clubes, semente)) {
            estaduais.push_back(std::move(*e));
        }
    }
    return estaduais;
}

std::optional<EstadualView> estadual_por_indice(const Career& career, uint64_t indice) {
    if (indice >= career.estaduais.size()) return std::nullopt;
    const Estadual& e = career.estaduais[indice];
    EstadualView v;
    v.nome = e.nome;
    v.uf = e.uf;
    v.tabela = linhas_da_tabela(career, e.tabela);
    bool tudo_jogado = true;
    for (const auto& rodada : e.tabela.rodadas) {
        // A round counts only when all its matches have a score; one pending match keeps it out of
        // the count and holds back the champion.
        const bool jogada = std::all_of(rodada.begin(), rodada.end(), [](const Partida& p) { return p.placar.has_value(); });
        if (jogada) ++v.rodadas_jogadas;
        else tudo_jogado = false;
    }
    v.total_rodadas = e.tabela.rodadas.size();
    // The leader becomes champion only after the last round; before that the first row is just the
    // current leader.
    if (tudo_jogado && !v.tabela.empty()) v.campeao = v.tabela.front().clube;
    // Four clubs play on national rounds 0, 2 and 4; six clubs add 6 and 10. The limit of 5 keeps
    // the index inside the array.
    for (uint64_t k = 0; k < v.total_rodadas && k < 5; ++k) v.rodadas.push_back(RODADAS_DO_ESTADUAL[k]);
    v.seu = joga_no_estadual(e, career.clube);
    return v;
}

bool joga_no_estadual(const Estadual& e, uint64_t clube) {
    return std::find(e.tabela.clubes.begin(), e.tabela.clubes.end(), clube) != e.tabela.clubes.end();
}

namespace {
// A template so that each caller can pass its own lambda. The iterator is turned back into an
// index because the view is built by position.
template <class Cond>
std::optional<EstadualView> primeiro_estadual(const Career& career, Cond cond) {
    const auto it = std::find_if(career.estaduais.begin(), career.estaduais.end(), cond);
    if (it == career.estaduais.end()) return std::nullopt;
    return estadual_por_indice(career, static_cast<uint64_t>(it - career.estaduais.begin()));
}
}  // namespace

std::optional<EstadualView> estadual_do_usuario(const Career& career) {
    return primeiro_estadual(career, [&](const Estadual& e) { return joga_no_estadual(e, career.clube); });
}

std::optional<EstadualView> estadual_de(const Career& career, const std::string& pais, const std::string& uf) {
    return primeiro_estadual(career, [&](const Estadual& e) { return e.pais == pais && e.uf == uf; });
}
