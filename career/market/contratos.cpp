/*
 * Runs the renewal talks for the user's squad. pedido_de sets the opening demand from ability,
 * role and games played; minimo_para converts it to another term; and mesa_de may raise that
 * minimum with a draw fixed by career seed, player and season. renovar compares the user's offer
 * with the result and writes to the career only when the player signs, while dispensar_no_fim
 * marks him to leave. Functions taking an index i expect a valid position in the user's squad,
 * while those taking an id look it up first.
 */
#include "career/market/contratos.h"

#include <algorithm>

#include "career/core/dinheiro.h"
#include "career/core/gerador.h"
#include "career/core/invariante.h"
#include "career/core/modelo.h"
#include "career/core/numeros.h"
#include "career/core/sais.h"
#include "career/market/avaliacao.h"

namespace {

// Games played over the rounds gone, at most 1 (the first round counts as one).
float presenca(const Career& career, const Jogador& j) {
    // Round 0 counts as 1 to avoid dividing by zero. 15 games after 20 rounds give 0.75.
    const float r = static_cast<float>(j.jogos) / static_cast<float>(std::max<uint64_t>(career.rodada, 1));
    return std::min(r, 1.0f);
}

bool vencendo(const Career& career, const Jogador& j) {
    // True for contracts ending this season, next season or already past: in season 2025, 2026
    // counts and 2027 does not. Widened so that the + 1 cannot wrap.
    return static_cast<uint64_t>(j.contrato_ate) <= static_cast<uint64_t>(career.temporada) + 1;
}

std::optional<uint64_t> indice_no_meu_elenco(const Career& career, uint64_t id) {
    const auto& elenco = elemento(career.clubes, career.clube, "clube do técnico fora da lista").elenco;
    for (uint64_t i = 0; i < elenco.size(); ++i)
        if (elenco[i].id == id) return i;
    return std::nullopt;
}

std::string ano_s(uint32_t anos) { return std::to_string(anos) + (anos >= 2 ? " anos" : " ano"); }

constexpr int64_t PISO_DO_SALARIO = 60000;

}  // namespace

namespace contrato {

uint32_t anos_pedidos(uint8_t idade) { return idade < 24 ? 4 : idade < 30 ? 3 : 2; }

// Each season beyond the term he asked for takes 6 percent off, each one fewer adds 6. For
// 1,000,000 over 3 seasons: about 1,060,000 for 2 and 880,000 for 5. The difference is taken
// signed because n may be smaller than a.
int64_t minimo_para(int64_t s, uint32_t a, uint32_t n) {
    const float d = static_cast<float>(static_cast<int64_t>(n) - static_cast<int64_t>(a));
    const int64_t m = trunca<int64_t>(static_cast<float>(s) * std::clamp(1.0f - 0.06f * d, 0.82f, 1.34f));
    return m < PISO_DO_SALARIO + 1 ? PISO_DO_SALARIO : m;
}

// A titular of 25 with morale 40 who played every round: 0.18 + 0.34 + 0.04 = 0.56; at 31 the age
// factor 0.7 brings it to about 0.39. Morale of 50 or more adds nothing.
float exigencia(const Career& career, uint64_t i) {
    const Clube& meu = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    const Jogador& j = meu.elenco[i];
    const Papel papel = papel_no_elenco(meu, i);
    const float l = papel == Papel::craque ? 0.62f : papel == Papel::titular ? 0.34f : 0.10f;
    const float m = j.moral < 50 ? static_cast<float>(50 - j.moral) * 0.2f / 50.0f : 0.0f;
    const float a = j.idade < 30 ? 1.0f : j.idade <= 32 ? 0.7f : 0.35f;
    return std::clamp((0.18f * presenca(career, j) + l + m) * a, 0.0f, 1.0f);
}

}  // namespace contrato

PedidoDeContrato pedido_de(const Career& career, uint64_t i) {
    const Clube& meu = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    const Jogador& j = meu.elenco[i];
    const int64_t base = salario_por_habilidade(habilidade_de(j));
    const Papel papel = papel_no_elenco(meu, i);
    const float f = papel == Papel::craque ? 1.3f : papel == Papel::titular ? 1.12f : 0.92f;
    const float r = presenca(career, j);
    // His current wage plays no part. A titular with a base of 1,000,000 who played every round
    // asks 1,000,000 × 1.12 × 1.12, about 1,254,400.
    return PedidoDeContrato{trunca<int64_t>(static_cast<float>(base) * f * (1.0f + 0.12f * r)),
                            contrato::anos_pedidos(j.idade)};
}

// These are the plain minimums; a counter-offer from mesa_de can be higher.
std::vector<std::pair<uint32_t, int64_t>> tabela_de_prazos(int64_t s, uint32_t a) {
    std::vector<std::pair<uint32_t, int64_t>> t;
    for (uint32_t n = PRAZO_MINIMO; n <= PRAZO_MAXIMO; ++n) t.emplace_back(n, contrato::minimo_para(s, a, n));
    return t;
}

int64_t mesa_de(const Career& career, uint64_t i, int64_t s, uint32_t a, uint32_t n) {
    const int64_t minimo = contrato::minimo_para(s, a, n);
    const float g = contrato::exigencia(career, i);
    // Drawn anew each season, the same all season long.
    const uint64_t k = semente_de(career.seed, elemento(career.clubes, career.clube, "clube do técnico fora da lista").elenco[i].id, SAL_DA_MESA);
    // The generator is local and its seed leaves out the term and the offer, so asking again or
    // for another term does not reroll. Leverage is still read afresh, and it moves with games,
    // morale and role.
    Gerador ger = Gerador::novo(misturar((k ^ (static_cast<uint64_t>(career.temporada) * DOURADO)) + DOURADO));
    const float u1 = ger.uniforme();
    // Leverage sets how often he counters: at 0.56 he does so when u1 is below about 0.308.
    if (!(0.55f * g > u1)) return minimo;
    const float u2 = ger.uniforme();
    // A counter adds 6 percent plus up to 16 more by leverage and the second draw: a minimum of
    // 1,000,000 with g and u2 both 0.5 becomes about 1,100,000.
    const int64_t k_ = trunca<int64_t>(static_cast<float>(minimo) * (1.0f + 0.06f + 0.16f * g * u2));
    return std::max(k_, minimo);
}

std::vector<ContratoAVencer> renovacoes(const Career& career) {
    const Clube& meu = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    std::vector<ContratoAVencer> linhas;
    for (uint64_t i = 0; i < meu.elenco.size(); ++i) {
        const Jogador& j = meu.elenco[i];
        // A borrowed player's contract belongs to his owner. Players already marked to leave stay
        // listed, with the mark in their row.
        if (j.emprestimo || !vencendo(career, j)) continue;
        const PedidoDeContrato p = pedido_de(career, i);
        linhas.push_back(ContratoAVencer{
            j.id, j.nome, codigo_da_posicao(j.posicao), j.idade, habilidade_de(j),
            texto_do_papel(papel_no_elenco(meu, i)), j.jogos, j.gols,
            j.jogos == 0 ? 0.0f : j.nota_soma / static_cast<float>(j.jogos), j.salario, j.contrato_ate, p,
            tabela_de_prazos(p.salario, p.anos), j.sem_renovacao});
    }
    std::sort(linhas.begin(), linhas.end(), [](const ContratoAVencer& x, const ContratoAVencer& y) {
        return x.habilidade != y.habilidade ? x.habilidade > y.habilidade : x.id < y.id;
    });
    return linhas;
}

std::string recusou_por_menos(const std::string& nome, uint32_t anos, int64_t valor) {
    return nome + " recusou: por " + ano_s(anos) + " ele não assina por menos de " + reais(valor) + ".";
}

std::variant<RespostaDaNegociacao, Recusa> renovar(Career& career, uint64_t id, int64_t salario, uint32_t anos) {
    if (anos < PRAZO_MINIMO || anos > PRAZO_MAXIMO)
        return Recusa{"contrato de " + std::to_string(anos) + " anos não existe: são de " + std::to_string(PRAZO_MINIMO) +
                      " a " + std::to_string(PRAZO_MAXIMO)};
    // Checked before the player is looked up, so a wage over the cap is refused whatever the id.
    if (auto recusa = acima_do_teto(salario)) return std::move(*recusa);
    const auto i = indice_no_meu_elenco(career, id);
    if (!i) return Recusa{"esse jogador não é seu"};
    Jogador& j = career.clubes[career.clube].elenco[*i];
    if (j.emprestimo) return Recusa{"ele está emprestado: o contrato é com o clube dele"};
    if (!vencendo(career, j)) return Recusa{"o contrato dele não está vencendo"};

    const PedidoDeContrato p = pedido_de(career, *i);
    const int64_t l = mesa_de(career, *i, p.salario, p.anos, anos);
    if (salario < l) {
        // Both texts quote l. With a minimum of 1,000,000 and l at 1,100,000, an offer of 900,000
        // is refused, 1,050,000 draws the counter-offer and 1,100,000 signs.
        const std::string texto = salario < contrato::minimo_para(p.salario, p.anos, anos)
                                      ? recusou_por_menos(j.nome, anos, l)
                                      : j.nome + " voltou com uma contraproposta: " + reais(l) + " ao ano por " +
                                            ano_s(anos) + ".";
        return RespostaDaNegociacao{false, texto, l};
    }
    j.salario = salario;
    // Counted from the current season, not from the old end date. As the shortest term is 2, the
    // new contract is no longer running out and cannot be renewed again this season.
    j.contrato_ate = career.temporada + anos;
    // Signing cancels an earlier dispensar_no_fim.
    j.sem_renovacao = false;
    // The sum is an int, so it is capped at 100 before narrowing back to uint8_t.
    j.moral = static_cast<uint8_t>(std::min(j.moral + 6, 100));
    std::string texto =
        j.nome + " renovou até " + std::to_string(j.contrato_ate) + " por " + reais(salario) + " ao ano.";
    // Copied into the history first, because the reply below moves the string away.
    career.historico.push_back(texto);
    return RespostaDaNegociacao{true, std::move(texto), std::nullopt};
}

std::variant<Confirmacao, Recusa> dispensar_no_fim(Career& career, uint64_t id) {
    const auto i = indice_no_meu_elenco(career, id);
    if (!i) return Recusa{"esse jogador não é seu"};
    Jogador& j = career.clubes[career.clube].elenco[*i];
    if (!vencendo(career, j)) return Recusa{"o contrato dele não está vencendo"};
    // Only a mark: he stays in the squad and keeps his wage for now.
    j.sem_renovacao = true;
    // Computed as int, so a low morale cannot wrap; anyone at 25 or less ends at 15.
    j.moral = static_cast<uint8_t>(std::max(j.moral - 10, 15));
    return Confirmacao{j.nome + " sai de graça no fim da temporada."};
}
