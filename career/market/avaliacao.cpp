/*
 * Works out what a transfer, a loan or an academy purchase would cost and who would refuse it.
 * avaliar_elenco first turns a squad into abilities and roles indexed like the squad itself, and
 * the avaliar and avaliar_emprestimo overloads read those instead of rating the squad again for
 * each player. A refusal does not stop the calculation: prices and wages are filled in either way,
 * so a caller has to look at the refusal fields before using the numbers. The functions change
 * none of their arguments and keep no state. folha_de and parte_de split a loaned player's wage
 * between the two clubs.
 */
#include "career/market/avaliacao.h"

#include <algorithm>

#include "career/core/dinheiro.h"
#include "career/core/invariante.h"
#include "career/core/modelo.h"
#include "career/core/numeros.h"
#include "career/world/consultas.h"

namespace {

// The first bound that holds wins and each bound is inclusive: 27 gives 1.0, 28 already 0.82.
float fator_de_idade(uint8_t idade) {
    if (idade <= 20) return 1.25f;
    if (idade <= 23) return 1.15f;
    if (idade <= 27) return 1.0f;
    if (idade <= 29) return 0.82f;
    if (idade <= 31) return 0.58f;
    if (idade <= 33) return 0.36f;
    if (idade <= 35) return 0.2f;
    return 0.08f;
}

// Seasons left on the contract, signed: a contract that ran out counts as one ending now.
float fator_de_contrato(uint32_t contrato_ate, uint32_t temporada) {
    // Widened before subtracting, because in uint32_t a contract that ended last season would wrap
    // to a huge number of years and get the full factor instead of 0.35.
    const int64_t anos = static_cast<int64_t>(contrato_ate) - static_cast<int64_t>(temporada);
    if (anos <= 0) return 0.35f;
    if (anos == 1) return 0.7f;
    if (anos == 2) return 0.9f;
    return 1.0f;
}

// The ability is passed in so that a squad already rated is not rated again. With a base value of
// 1,000,000, age 30 and one season left: 0.58 × 1,000,000 × 0.7, about 406,000.
int64_t valor_com_habilidade(const Jogador& j, uint8_t habilidade, uint32_t temporada) {
    return std::max<int64_t>(20000, trunca<int64_t>(fator_de_idade(j.idade) * static_cast<float>(valor_base(habilidade)) *
                                                    fator_de_contrato(j.contrato_ate, temporada)));
}

// How much bigger the seller is, never below 0, as the fraction the surcharges use.
int32_t diferenca(const Clube& vendedor, const Clube& comprador) {
    // Signed here: the refusals compare it with 15 and 30, while folga cuts a negative gap to 0,
    // so a bigger buyer gets no discount.
    return static_cast<int32_t>(vendedor.reputacao) - static_cast<int32_t>(comprador.reputacao);
}
float folga(int32_t gap) { return static_cast<float>(std::max(gap, 0)) / 100.0f; }

// The buyer plays in a lower division of the seller's country.
bool inferior(const Clube& vendedor, const Clube& comprador) {
    // A higher divisao number is a lower division. Clubs of different countries never count as
    // inferior, whatever their divisions.
    return vendedor.pais == comprador.pais && comprador.divisao > vendedor.divisao;
}

// The fee for a value: doubled surcharge for the seller's bigger size, plus S.
int64_t com_sobretaxa(float base, float g, float s) { return trunca<int64_t>(base * (((g + g) + 1.0f) + s)); }

}  // namespace

const char* texto_do_papel(Papel p) {
    switch (p) {
        case Papel::craque: return "craque";
        case Papel::titular: return "titular";
        case Papel::reserva: return "reserva";
    }
    // Reached only by a value outside the three enumerators.
    return "reserva";
}

// Both vectors are parallel to clube.elenco, so the result fits only until that squad's order,
// size or starters change.
ElencoAvaliado avaliar_elenco(const Clube& clube) {
    ElencoAvaliado e;
    const uint64_t n = clube.elenco.size();
    e.habilidades.reserve(n);
    for (const Jogador& j : clube.elenco) e.habilidades.push_back(habilidade_de(j));
    // Ability first, then the lower squad position: the first three are craques.
    std::vector<uint64_t> ordem(n);
    // Starting from squad order, the stable sort leaves equals with the lower index first:
    // abilities 70, 80, 80, 75 give the order 1, 2, 3, 0, so players 1, 2 and 3 are the craques.
    for (uint64_t i = 0; i < n; ++i) ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](uint64_t x, uint64_t y) { return e.habilidades[x] > e.habilidades[y]; });
    e.papeis.assign(n, Papel::reserva);
    for (uint64_t t : clube.titulares)
        if (t < n) e.papeis[t] = Papel::titular;
    // Written last so that craque overrides titular; one of the top three is a craque even when he
    // does not start. The test against n covers squads of fewer than three.
    for (uint64_t k = 0; k < n && k < 3; ++k) e.papeis[ordem[k]] = Papel::craque;
    return e;
}

// Rates and sorts the whole squad for a single answer; for many players, call avaliar_elenco once
// and read papeis.
Papel papel_no_elenco(const Clube& clube, uint64_t i) {
    const ElencoAvaliado avaliado = avaliar_elenco(clube);
    return elemento(avaliado.papeis, i, "jogador fora do elenco avaliado");
}

std::array<uint8_t, 4> melhores_titulares(const Clube& clube) {
    std::array<uint8_t, 4> melhor{};
    for (uint64_t t : clube.titulares) {
        if (t >= clube.elenco.size()) continue;
        const Jogador& j = clube.elenco[t];
        // The position's numeric value is the index, so it has to stay within 0 to 3.
        uint8_t& m = melhor[static_cast<size_t>(j.posicao)];
        m = std::max(m, habilidade_de(j));
    }
    return melhor;
}

int64_t valor_de_mercado(const Jogador& j, uint32_t temporada) {
    return valor_com_habilidade(j, habilidade_de(j), temporada);
}

// elenco must come from avaliar_elenco on this same seller, and i must be a valid squad index:
// neither is checked here.
Avaliacao avaliar(const Clube& vendedor, const ElencoAvaliado& elenco, uint64_t i, const Clube& comprador,
                  uint32_t temporada) {
    const Jogador& p = vendedor.elenco[i];
    const uint8_t h = elenco.habilidades[i];
    Avaliacao a;
    a.valor = valor_com_habilidade(p, h, temporada);
    const Papel papel = elenco.papeis[i];
    const int32_t gap = diferenca(vendedor, comprador);
    const bool inf = inferior(vendedor, comprador);

    // The first reason that applies is the one reported. A squad of 19 may still sell and drop to
    // 18; one of 18 may not. At a gap of 20 a craque is refused, while a titular passes that test
    // and is stopped only from 30, or by the division rule.
    if (vendedor.id == comprador.id) a.recusa = "ele já é seu";
    else if (vendedor.elenco.size() < 19)
        a.recusa = "o " + vendedor.nome + " está com o elenco no limite e não libera ninguém";
    else if (p.emprestimo) a.recusa = p.nome + " está emprestado e não pode ser negociado";
    else if (papel == Papel::craque && gap >= 15)
        a.recusa = "o " + vendedor.nome + " não vende " + p.nome + " — é craque da casa, e o " + comprador.nome +
                   " não tem o tamanho para levá-lo";
    else if (papel == Papel::craque && inf)
        a.recusa = "o " + vendedor.nome + " não manda um craque para a " +
                   nome_da_divisao(comprador.pais, comprador.divisao);
    else if (papel == Papel::titular && gap >= 30)
        a.recusa = "o " + vendedor.nome + " não negocia titulares com clubes do porte do " + comprador.nome;
    else if (papel != Papel::reserva && vendedor.reputacao >= 70 && inf)
        a.recusa = "o " + vendedor.nome + " não libera quem joga para um clube de divisão inferior";

    const float g = folga(gap);
    // A listed player costs his asking price with no role weight or surcharge, but the refusals
    // above still stand.
    if (p.pedido) {
        a.preco = std::max<int64_t>(*p.pedido, 20000);
    } else {
        const float w = papel == Papel::craque ? 2.2f : papel == Papel::titular ? 1.5f : 1.0f;
        // A titular worth 1,000,000 with a gap of 20 and a buyer in a lower division: 1.5 ×
        // 1,000,000 × (0.2 + 0.2 + 1 + 0.45), about 2,775,000.
        a.preco = com_sobretaxa(w * static_cast<float>(a.valor), g, inf ? 0.45f : 0.0f);
    }

    // Independent of the club's refusal, so both can be set at once.
    if (papel != Papel::reserva && gap >= 30)
        a.recusa_jogador = p.nome + " é titular do " + vendedor.nome + " e não trocaria isso pelo " + comprador.nome;

    const int64_t base = std::max(p.salario, salario_por_habilidade(h));
    // With a base wage of 100,000, a gap of 20 and a lower division, the factor is 0.5 + 1 + 0.3,
    // so he asks about 180,000.
    a.salario_pedido = trunca<int64_t>(static_cast<float>(base) * ((g * 2.5f + 1.0f) + (inf ? 0.3f : 0.0f)));
    return a;
}

Avaliacao avaliar(const Clube& vendedor, uint64_t i, const Clube& comprador, uint32_t temporada) {
    return avaliar(vendedor, avaliar_elenco(vendedor), i, comprador, temporada);
}

AvaliacaoDeEmprestimo avaliar_emprestimo(const Clube& dono, const ElencoAvaliado& elenco, uint64_t i,
                                         const Clube& tomador, const std::array<uint8_t, 4>& titulares_do_tomador,
                                         uint8_t participacao) {
    const Jogador& p = dono.elenco[i];
    const Papel papel = elenco.papeis[i];
    AvaliacaoDeEmprestimo a;
    // As in avaliar, the first reason wins. Being under 22 lifts the ban on lending craques and
    // titulares.
    if (dono.id == tomador.id) a.recusa = "ele já é seu";
    else if (dono.elenco.size() < 19) a.recusa = "o " + dono.nome + " está com o elenco no limite";
    else if (p.emprestimo) a.recusa = p.nome + " já está emprestado";
    else if (papel != Papel::reserva && p.idade >= 22)
        a.recusa = p.nome + " joga no " + dono.nome + " — clube nenhum empresta quem é titular";

    // The comparison is strict: against a best starter of 72, a player of 72 accepts and one of 71
    // refuses.
    if (papel == Papel::reserva || p.idade < 22) {
        // A starter at his position who is better (0: nobody there).
        if (titulares_do_tomador[static_cast<size_t>(p.posicao)] > elenco.habilidades[i])
            a.recusa_jogador =
                p.nome + " só sai emprestado para jogar, e no " + tomador.nome + " ele começaria no banco";
    }
    // Only reported: participacao is not compared with it here.
    a.participacao_minima = p.idade < 22 ? 0 : 50;
    a.salario_dele = parte_de(p.salario, std::min<uint32_t>(participacao, 100));
    return a;
}

AvaliacaoDeEmprestimo avaliar_emprestimo(const Clube& dono, uint64_t i, const Clube& tomador, uint8_t participacao) {
    return avaliar_emprestimo(dono, avaliar_elenco(dono), i, tomador, melhores_titulares(tomador), participacao);
}

AvaliacaoDeGaroto avaliar_garoto(const Clube& vendedor, uint64_t i, const Clube& comprador) {
    const Jogador& g = vendedor.base[i];
    AvaliacaoDeGaroto a;
    if (vendedor.id == comprador.id) a.recusa = "ele já é seu";
    else if (vendedor.base.size() < 2)
        a.recusa = g.nome + " é o único garoto da academia do " + vendedor.nome + " — eles não ficam sem base";
    else if (comprador.base.size() >= 12)
        a.recusa = "a sua academia está lotada (12 garotos): promova ou dispense alguém antes";
    const uint8_t h = habilidade_de(g);
    float x = fator_de_idade(g.idade) * static_cast<float>(valor_base(h));
    // The halving starts at 20, where the age factor is still 1.25: a base value of 1,000,000
    // gives 1,250,000 at 19 and 625,000 at 20. The contract plays no part.
    if (g.idade >= 20) x = x / 2.0f;
    a.valor = std::max<int64_t>(80000, trunca<int64_t>(x));
    const bool inf = inferior(vendedor, comprador);
    a.preco = com_sobretaxa(static_cast<float>(a.valor), folga(diferenca(vendedor, comprador)), inf ? 0.45f : 0.0f);
    a.salario = salario_por_habilidade(h);
    return a;
}

int64_t parte_de(int64_t valor, uint32_t porcento) {
    // valor = 100q + r, so valor × p / 100 = q × p + r × p / 100 with nothing overflowing
    // for p up to 100; both parts carry valor's sign, so the sum truncates toward zero.
    const int64_t p = porcento;
    // 50 percent of 12,345 is 123 × 50 + 45 × 50 / 100 = 6,150 + 22 = 6,172.
    return (valor / 100) * p + (valor % 100) * p / 100;
}

// clube is a club id, not a position in the vector. Every squad is walked because a lent player
// sits in the borrower's squad.
int64_t folha_de(const std::vector<Clube>& clubes, uint64_t clube) {
    int64_t total = 0;
    for (const Clube& c : clubes) {
        for (const Jogador& j : c.elenco) {
            if (c.id == clube) {
                const uint32_t parte = j.emprestimo ? std::min<uint32_t>(j.emprestimo->participacao, 100) : 100;
                total = somar_dinheiro(total, parte_de(j.salario, parte));
            } else if (j.emprestimo && j.emprestimo->dono == clube) {
                // The owner's side of the split: on a wage of 100,000 with a share of 60, the
                // borrower counts 60,000 and the owner 40,000. Capping the share at 100 keeps the
                // unsigned subtraction from wrapping.
                total = somar_dinheiro(total, parte_de(j.salario, 100 - std::min<uint32_t>(j.emprestimo->participacao, 100)));
            }
        }
    }
    return total;
}
