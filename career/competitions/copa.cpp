/*
 * Builds a national knockout cup and moves it from phase to phase. montar_copa lays out the six
 * phases but draws only the first; after each phase avancar_fase collects the winners through
 * vencedor_do_jogo and draws the next. Both use sortear_confrontos with a generator newly started
 * from the caller's seed, so the same entrants in the same order with the same seed give the same
 * ties.
 */
#include "career/competitions/copa.h"

#include <algorithm>

#include "career/core/numeros.h"
#include "career/core/sais.h"

// The shoot-out counts only on a level score; a level tie without one goes to the home side.
std::optional<uint64_t> vencedor_do_jogo(const JogoCopa& jogo) {
    if (!jogo.placar) return std::nullopt;
    const auto [m, v] = *jogo.placar;
    if (m > v) return jogo.mandante;
    if (m < v) return jogo.visitante;
    if (jogo.penaltis && jogo.penaltis->second > jogo.penaltis->first) return jogo.visitante;
    return jogo.mandante;
}

// Counts between powers of two round down: 20 teams start at "Oitavas de final", and fewer than 2
// give an empty list.
std::vector<std::string> nome_da_fase(uint64_t n) {
    static const char* const nomes[] = {"Trinta e dois avos", "Dezesseis avos", "Oitavas de final",
                                        "Quartas de final", "Semifinais", "Final"};
    static const uint64_t minimos[] = {64, 32, 16, 8, 4, 2};
    std::vector<std::string> fases;
    for (int k = 0; k < 6; ++k) {
        if (n >= minimos[k]) fases.emplace_back(nomes[k]);
    }
    return fases;
}

std::vector<JogoCopa> sortear_confrontos(std::vector<Entrante> entrantes, Gerador& gerador) {
    const uint64_t k = entrantes.size();
    std::vector<JogoCopa> jogos;
    if (k < 2) return jogos;
    for (uint64_t i = k; i >= 2; --i) {
        const float u = gerador.uniforme();
        // The remainder keeps j below i even if the float product rounds up to i.
        const uint64_t j = trunca<uint64_t>(static_cast<float>(i) * u) % i;
        std::swap(entrantes[i - 1], entrantes[j]);
    }
    for (uint64_t p = 0; p + 1 < k; p += 2) {
        const Entrante& a = entrantes[p];
        const Entrante& b = entrantes[p + 1];
        // The lower reputation hosts; on equal reputation the first drawn.
        if (b.second < a.second) jogos.push_back({b.first, a.first, std::nullopt, std::nullopt});
        else jogos.push_back({a.first, b.first, std::nullopt, std::nullopt});
    }
    return jogos;
}

namespace {
// The club id breaks equal reputations, so the draw does not depend on the order in which the
// caller listed the clubs.
void por_reputacao(std::vector<Entrante>& entrantes) {
    std::stable_sort(entrantes.begin(), entrantes.end(), [](const Entrante& a, const Entrante& b) {
        if (a.second != b.second) return a.second > b.second;
        return a.first < b.first;
    });
}
}  // namespace

std::optional<Copa> montar_copa(const std::string& pais, uint32_t temporada,
                                const std::vector<Entrante>& entrantes, uint64_t semente) {
    const uint64_t n = entrantes.size();
    if (n < 34 || n > 64 || n % 2 != 0) return std::nullopt;
    std::vector<Entrante> ordem = entrantes;
    por_reputacao(ordem);
    Copa copa;
    copa.pais = pais;
    copa.temporada = temporada;
    // The byes bring the second phase to exactly 32 clubs: 48 entrants give 16 byes and 32 clubs
    // in 16 ties, and 16 + 16 = 32. Hence the even count from 34 to 64 required above.
    const uint64_t byes = 64 - n;
    for (uint64_t k = 0; k < byes; ++k) copa.entram_na_segunda.push_back(ordem[k].first);
    for (const auto& f : FASES_DA_COPA) copa.fases.push_back({f.nome, f.rodada, f.premio, {}});
    Gerador g = Gerador::novo(semente);
    copa.fases[0].jogos = sortear_confrontos(std::vector<Entrante>(ordem.begin() + static_cast<int64_t>(byes), ordem.end()), g);
    return copa;
}

void avancar_fase(Copa& copa, uint64_t i, const std::vector<uint8_t>& reputacoes, uint64_t semente) {
    if (i >= copa.fases.size()) return;
    std::vector<uint64_t> classificados;
    for (const JogoCopa& j : copa.fases[i].jogos) {
        // An unplayed tie sends nobody on, so the whole phase must be played before this call.
        if (auto v = vencedor_do_jogo(j)) classificados.push_back(*v);
    }
    if (i == 0) classificados.insert(classificados.end(), copa.entram_na_segunda.begin(), copa.entram_na_segunda.end());
    if (classificados.size() < 2) return;
    std::vector<Entrante> entrantes;
    for (uint64_t c : classificados) {
        entrantes.push_back({c, c < reputacoes.size() ? reputacoes[c] : uint8_t{50}});
    }
    if (i + 1 < copa.fases.size()) {
        Gerador g = Gerador::novo(semente);
        copa.fases[i + 1].jogos = sortear_confrontos(std::move(entrantes), g);
    }
}

uint64_t semente_da_copa(uint64_t seed, uint64_t chave, std::string_view pais) {
    const uint64_t s = semente_de(seed, chave, SAL_DO_SORTEIO_DA_COPA);
    if (pais == "BRA") return s;
    return semente_de(s, fnv1a(pais), 0);
}
