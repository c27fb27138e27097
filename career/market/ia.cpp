/*
 * Runs one round of trading for the clubs the coach does not manage, in a shuffled order drawn
 * from the career's seed. For each club a draw decides whether it looks for a senior player, then
 * another whether it looks for a youngster; the search returns the best-scoring candidate and the
 * move is made at once. Later clubs therefore see the squads and cash that earlier ones left
 * behind. Senior evaluations are cached in Elencos, which has to be told of every senior trade.
 * The order of random draws is part of the result, so adding or skipping one changes all later
 * moves.
 */
#include "career/market/ia.h"

#include <algorithm>
#include <numeric>

#include "career/core/dinheiro.h"
#include "career/core/gerador.h"
#include "career/core/lib.h"
#include "career/core/numeros.h"
#include "career/core/sais.h"
#include "career/market/avaliacao.h"
#include "career/market/emprestimos.h"
#include "career/market/janela.h"
#include "career/market/propostas.h"

namespace {

// Yearly change on reaching the given age. From 33 on the loss grows with each year: -3 at 33, -4
// at 34, -5 at 35.
float variacao_anual(int32_t idade) {
    if (idade <= 23) return 2.0f;
    if (idade <= 27) return 0.5f;
    if (idade <= 29) return 0.0f;
    if (idade <= 32) return -1.0f;
    return static_cast<float>(30 - idade);
}

constexpr int64_t NOTICIA_A_PARTIR_DE = 2'000'000;

// A candidate found by a search: clube and indice locate him in that club's elenco or base,
// depending on which search made it. They hold only until a player is moved.
struct Escolha {
    uint64_t clube = 0;
    uint64_t indice = 0;
    float pontos = 0.0f;
    int64_t preco = 0;
    int64_t salario = 0;
};

// Each club's abilities and roles, worked out again only for the clubs a trade changed.
class Elencos {
public:
    // The cache has one slot per club, filled on first use, so the number of clubs must not change
    // while this object lives.
    explicit Elencos(const Career& career) : career_(career), cache_(career.clubes.size()) {}
    // The reference stays valid while other clubs are looked up, because the vector never grows,
    // but not after mudou for the same club.
    const ElencoAvaliado& de(uint64_t c) {
        if (!cache_[c]) cache_[c] = avaliar_elenco(career_.clubes[c]);
        return *cache_[c];
    }
    void mudou(uint64_t c) { cache_[c].reset(); }

private:
    const Career& career_;
    std::vector<std::optional<ElencoAvaliado>> cache_;
};

// The best senior buy for club c, or none.
std::optional<Escolha> melhor_reforco(const Career& career, Elencos& elencos, uint64_t c) {
    const Clube& comprador = career.clubes[c];
    if (comprador.elenco.size() > ELENCO_MAXIMO - 1) return std::nullopt;
    // At most half the cash may go on one fee, and below 200,000 the search is not worth starting:
    // a club with 390,000 has a budget of 195,000 and buys nobody.
    const int64_t orcamento = trunca<int64_t>(0.5f * static_cast<float>(comprador.caixa));
    if (orcamento < 200'000) return std::nullopt;
    std::optional<uint64_t> pior;
    uint8_t w = 0;
    const ElencoAvaliado& meu = elencos.de(c);
    for (uint64_t t : comprador.titulares) {
        // An index past the end of the squad is skipped. On equal ability the earlier starter
        // stays the weakest, and with no valid starter there is no position to buy for.
        if (t >= comprador.elenco.size()) continue;
        const uint8_t h = meu.habilidades[t];
        if (!pior || h < w) {
            pior = t;
            w = h;
        }
    }
    if (!pior) return std::nullopt;
    const Posicao posicao = comprador.elenco[*pior].posicao;

    std::optional<Escolha> melhor;
    for (uint64_t d = 0; d < career.clubes.size(); ++d) {
        const Clube& vendedor = career.clubes[d];
        // The seller must be above ELENCO_MINIMO, so the sale cannot take it below that size.
        if (d == c || vendedor.elenco.size() < ELENCO_MINIMO + 1) continue;
        const ElencoAvaliado& elenco = elencos.de(d);
        for (uint64_t i = 0; i < vendedor.elenco.size(); ++i) {
            const Jogador& j = vendedor.elenco[i];
            // The coach's players can be bought only if they have a pedido; borrowed players are
            // never bought from anyone.
            if ((d == career.clube && !j.pedido) || j.posicao != posicao || j.emprestimo) continue;
            // The newcomer's three-season average is set against the starter's ability today, and
            // must beat it by at least 3.
            const float ganho = projecao_de_habilidade(elenco.habilidades[i], j.idade) - static_cast<float>(w);
            if (ganho < 3.0f) continue;
            const Avaliacao a = avaliar(vendedor, elenco, i, comprador, career.temporada);
            if (a.recusa || a.recusa_jogador || a.preco > orcamento) continue;
            const int64_t s = a.salario_pedido;
            // Cost is the fee plus three times the asked wage. A gain of 6 for a fee of 1,000,000
            // and a wage of 100,000 costs 1,300,000 and scores 6 / (0.5 + 1.3), about 3.33. The
            // 0.5 keeps very cheap players from getting boundless scores.
            const int64_t custo = somar_dinheiro(a.preco, somar_dinheiro(s, somar_dinheiro(s, s)));
            const float pontos = ganho / (0.5f + static_cast<float>(custo) / 1'000'000.0f);
            if (!melhor || pontos > melhor->pontos) melhor = Escolha{d, i, pontos, a.preco, a.salario_pedido};
        }
    }
    return melhor;
}

// The best youngster for club c's academy, or none.
std::optional<Escolha> melhor_garoto(const Career& career, uint64_t c) {
    const Clube& comprador = career.clubes[c];
    if (comprador.base.size() > BASE_MAXIMA - 1) return std::nullopt;
    const int64_t orcamento = trunca<int64_t>(0.1f * static_cast<float>(comprador.caixa));
    if (orcamento < 100'000) return std::nullopt;
    // A newcomer must project above this bar: 1 for an empty academy, otherwise one point over its
    // best youngster. With a best of 60, a projection of 61 is passed over and 61.3 is considered.
    float barra = 1.0f;
    if (!comprador.base.empty()) {
        float maior = 0.0f;
        bool primeiro = true;
        for (const Jogador& g : comprador.base) {
            const float p = projecao_de_habilidade(habilidade_de(g), g.idade);
            if (primeiro || p > maior) maior = p;
            primeiro = false;
        }
        barra = 1.0f + maior;
    }
    std::optional<Escolha> melhor;
    for (uint64_t d = 0; d < career.clubes.size(); ++d) {
        // The coach's academy is left out altogether, so he never loses a youngster here.
        if (d == c || d == career.clube) continue;
        const Clube& vendedor = career.clubes[d];
        for (uint64_t i = 0; i < vendedor.base.size(); ++i) {
            const Jogador& g = vendedor.base[i];
            const float projecao = projecao_de_habilidade(habilidade_de(g), g.idade);
            if (!(projecao > barra)) continue;
            const AvaliacaoDeGaroto a = avaliar_garoto(vendedor, i, comprador);
            if (a.recusa || a.preco > orcamento) continue;
            // Unlike the senior score, this divides the whole projection, not the gain, and counts
            // the fee without the wage.
            const float pontos = projecao / (0.5f + static_cast<float>(a.preco) / 1'000'000.0f);
            if (!melhor || pontos > melhor->pontos) melhor = Escolha{d, i, pontos, a.preco, a.salario};
        }
    }
    return melhor;
}

}  // namespace

// Each later season applies the change for the age reached then, kept within 20 to 97. Ability 70
// at age 22 gives 70, 72 and 72.5, so 71.5; ability 80 at 31 gives 80, 79 and 76, so about 78.3.
float projecao_de_habilidade(uint8_t habilidade, uint8_t idade) {
    const float h = static_cast<float>(habilidade);
    const float r1 = std::clamp(h + variacao_anual(idade + 1), 20.0f, 97.0f);
    const float r2 = std::clamp(r1 + variacao_anual(idade + 2), 20.0f, 97.0f);
    return (h + r1 + r2) / 3.0f;
}

std::vector<std::string> transferencias_da_ia(Career& career) {
    std::vector<std::string> noticias;
    const Janela janela = janela_atual(career);
    if (janela == Janela::fechada) return noticias;
    // The last digit tells the two windows of a season apart: 2026 gives 20260 before the season
    // and 20261 in the middle. The key is stored even if no club then buys.
    const uint32_t chave = career.temporada * 10u + (janela == Janela::meio_de_temporada ? 1u : 0u);
    if (chave == career.ultima_janela) return noticias;
    career.ultima_janela = chave;

    Elencos elencos(career);
    Gerador g = Gerador::novo(semente_de(career.seed, chave, SAL_DA_JANELA));
    std::vector<uint64_t> ordem(career.clubes.size());
    std::iota(ordem.begin(), ordem.end(), uint64_t{0});
    // Shuffles from the back, swapping each place with one picked by g.escolha(i + 1); lists of
    // zero or one club are left alone.
    for (uint64_t i = ordem.size(); i-- > 1;) std::swap(ordem[i], ordem[g.escolha(i + 1)]);

    for (uint64_t c : ordem) {
        if (c == career.clube) continue;
        const float u1 = g.uniforme();
        if (u1 < 0.55f) {
            if (const auto e = melhor_reforco(career, elencos, c)) {
                const Clube& vendedor = career.clubes[e->clube];
                // Text and news test are settled before the transfer, while the index still points
                // at the player. A sale by the coach's club is news at any fee.
                std::string texto = vendedor.elenco[e->indice].nome + " deixou o " + vendedor.nome +
                                    " e assinou com o " + career.clubes[c].nome + " por " + reais(e->preco);
                const bool noticia = e->preco >= NOTICIA_A_PARTIR_DE || e->clube == career.clube;
                executar_transferencia(career, e->clube, e->indice, c, e->preco, e->salario, 3);
                // Both squads changed, so both evaluations are dropped; otherwise the next club
                // would read abilities against the wrong indices.
                elencos.mudou(e->clube);
                elencos.mudou(c);
                if (noticia) {
                    career.historico.push_back(texto);
                    noticias.push_back(std::move(texto));
                }
            }
        }
        const float u2 = g.uniforme();
        if (u2 < 0.35f) {
            if (const auto e = melhor_garoto(career, c)) {
                // Drawn only when a youngster was found, unlike the two draws above, which every
                // computer club makes. The purchase itself is not reported.
                const float u3 = g.uniforme();
                if (u3 < 0.6f) {
                    transferir_garoto(career, e->clube, e->indice, c, e->preco);
                }
            }
        }
    }
    return noticias;
}
