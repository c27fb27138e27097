/*
 * Checks how the coach's club pays for building works and how its finance screen reports them. A
 * career with a single club is set up, investir either refuses or takes the price from the cash,
 * raises one level and books the cost, and financas then reads the same club. The tests often run
 * the two in turn, because the price, the top level and the debt limit must agree between the
 * action and the screen. The remaining tests cover the saturating totals of balanco_out and the
 * field order of the JSON output.
 */
#include "career/telas/financas_view.h"

#include <gtest/gtest.h>

#include <limits>

#include "career/club/obras.h"
#include "career/market/investimento.h"
#include "career/telas/financas_view_json.h"
#include "tests/market/mercado_de_teste.h"

namespace {

// The coach's club alone, with one player whose wage is the whole payroll, a stadium of
// 6,000 seats and the given cash.
Career carreira_com(int64_t caixa, int64_t folha = 10'000'000) {
    Clube c = clube_do_mercado(0, 60, 1);
    // The payroll matters because debt is measured against it: with the default 10,000,000 the
    // tests find serious debt starting at exactly −5,000,000, half of it.
    c.elenco[0].salario = folha;
    c.estadio = 6'000;
    c.caixa = caixa;
    return carreira_do_mercado({c});
}

std::string recusa(const std::variant<Investimento, Recusa>& r) {
    // A completed work gets a "(feito) " prefix, so a work wrongly accepted shows up in the
    // comparison as a readable mismatch, and the same helper also serves the tests that expect
    // success.
    return std::holds_alternative<Recusa>(r) ? std::get<Recusa>(r).texto : "(feito) " + std::get<Investimento>(r).mensagem;
}

}  // namespace

TEST(Investir, RecusasSemMudarNada) {
    struct Caso {
        const char* nome;
        int64_t caixa;
        uint8_t base;
        const char* codigo;
        const char* texto;
        int64_t obras = 0;
    };
    // Several rows sit one unit from a limit. −4,999,999 prints as 5.0 million but still counts as
    // ordinary debt, and 3,999,999 falls one short of a price that prints the same. In the last
    // row, adding 2,000,000 to max − 1,999,999 would overflow by one. Serious debt is reported
    // before the top level.
    const Caso casos[] = {
        {"maiúscula", 100'000'000, 0, "Estadio", "obra desconhecida: Estadio"},
        {"acento", 100'000'000, 0, "estádio", "obra desconhecida: estádio"},
        {"vazio", 100'000'000, 0, "", "obra desconhecida: "},
        {"dívida grave", -5'000'000, 0, "estadio",
         "o clube está endividado demais para obras — equilibre o caixa primeiro"},
        {"grave antes do máximo", -5'000'000, 5, "base",
         "o clube está endividado demais para obras — equilibre o caixa primeiro"},
        {"devendo", -4'999'999, 0, "estadio", "a obra custa R$ 3,9 mi e o seu caixa é de -R$ 5,0 mi"},
        {"nível máximo", 100'000'000, 5, "base", "as categorias de base já estão no nível máximo"},
        {"falta um real", 3'999'999, 1, "base", "a obra custa R$ 4,0 mi e o seu caixa é de R$ 4,0 mi"},
        {"obras no limite", 100'000'000, 0, "base", "a obra estouraria as contas do clube",
         std::numeric_limits<int64_t>::max() - 1'999'999},
    };
    for (const Caso& c : casos) {
        Career career = carreira_com(c.caixa);
        career.clubes[0].estrutura.base = c.base;
        career.clubes[0].balanco.obras = c.obras;
        // The whole career is compared, so a refusal may not touch cash, levels or the booked
        // cost.
        const Career antes = career;
        EXPECT_EQ(recusa(investir(career, c.codigo)), c.texto) << c.nome;
        EXPECT_EQ(career, antes) << c.nome;
    }
}

// Each work at the top level is refused in a sentence that agrees with its own name, and
// the finance screen's note agrees with it too.
TEST(Investir, NivelMaximoConcordaComCadaObra) {
    struct Caso {
        const char* codigo;
        std::size_t indice;
        // A pointer to member lets a single loop raise a different level in each row. The index
        // beside it relies on the screen listing the works as stadium, academy, training centre.
        uint8_t Estrutura::*nivel;
        const char* recusa;
        const char* impedimento;
    };
    const Caso casos[] = {
        {"estadio", 0, &Estrutura::estadio, "o estádio já está no nível máximo", "já está no nível máximo"},
        {"base", 1, &Estrutura::base, "as categorias de base já estão no nível máximo", "já estão no nível máximo"},
        {"ct", 2, &Estrutura::ct, "o centro de treinamento já está no nível máximo", "já está no nível máximo"},
    };
    for (const Caso& k : casos) {
        Career career = carreira_com(100'000'000);
        career.clubes[0].estrutura.*k.nivel = NIVEL_MAXIMO_DA_OBRA;
        EXPECT_EQ(financas(career).obras.at(k.indice).impedimento, k.impedimento) << k.codigo;
        const Career antes = career;
        EXPECT_EQ(recusa(investir(career, k.codigo)), k.recusa) << k.codigo;
        EXPECT_EQ(career, antes) << k.codigo;
    }
}

TEST(Investir, PrecoDeCadaObraSaiDoCaixa) {
    struct Caso {
        const char* codigo;
        uint8_t nivel;
        int64_t custo;
        const char* mensagem;
    };
    // Academy and training centre prices double with each level: 2,000,000 × 2⁴ = 32,000,000 from
    // level 4, and 3,000,000 × 2³ = 24,000,000 from level 3. The message names the level reached,
    // not the one paid from.
    const Caso casos[] = {
        {"estadio", 0, 3'900'000, "estádio agora no nível 1 — R$ 3,9 mi saíram do caixa."},
        {"base", 0, 2'000'000, "categorias de base agora no nível 1 — R$ 2,0 mi saíram do caixa."},
        {"base", 4, 32'000'000, "categorias de base agora no nível 5 — R$ 32,0 mi saíram do caixa."},
        {"ct", 0, 3'000'000, "centro de treinamento agora no nível 1 — R$ 3,0 mi saíram do caixa."},
        {"ct", 3, 24'000'000, "centro de treinamento agora no nível 4 — R$ 24,0 mi saíram do caixa."},
        {"ct", 4, 48'000'000, "centro de treinamento agora no nível 5 — R$ 48,0 mi saíram do caixa."},
    };
    for (const Caso& c : casos) {
        // Cash exactly the price: enough, and the club ends at zero, "positivo".
        Career career = carreira_com(c.custo);
        Clube& clube = career.clubes[0];
        // All three works start at the same level, so the checks below can tell that only the
        // chosen one went up.
        clube.estrutura = Estrutura{c.nivel, c.nivel, c.nivel};
        // A starting amount other than zero shows that the cost is added to earlier works of the
        // season and does not replace them.
        clube.balanco.obras = 1'000;
        EXPECT_EQ(recusa(investir(career, c.codigo)), std::string("(feito) ") + c.mensagem);
        EXPECT_EQ(clube.caixa, 0) << c.codigo;
        EXPECT_EQ(clube.balanco.obras, 1'000 + c.custo) << c.codigo;
        const std::string codigo = c.codigo;
        // The comparison counts as 1 when this row's work is the one bought and as 0 otherwise, so
        // one line covers both outcomes.
        EXPECT_EQ(clube.estrutura.estadio, c.nivel + (codigo == "estadio")) << c.codigo;
        EXPECT_EQ(clube.estrutura.base, c.nivel + (codigo == "base")) << c.codigo;
        EXPECT_EQ(clube.estrutura.ct, c.nivel + (codigo == "ct")) << c.codigo;
        EXPECT_EQ(clube.estadio, codigo == "estadio" ? 7'500u : 6'000u) << c.codigo;
        EXPECT_EQ(financas(career).saude, "positivo");
    }
}

TEST(Financas, TelaDoClube) {
    Career career = carreira_com(4'000'000);
    Clube& clube = career.clubes[0];
    clube.patrocinio = 9'000'000;
    // At academy level 1 the intake works like a reputation of 98, three above 95. One more step
    // of that size would give 101, so the text below also checks the cap at 100.
    clube.reputacao = 95;
    // The order of the values is academy, training centre, stadium. Upkeep is then 348,000 + 1 ×
    // 850,000 + 5 × 1,150,000.
    clube.estrutura = Estrutura{1, 5, 0};
    // The first four amounts are income, 1,000 in total, and the other five are expenses, 15,000
    // in total, which gives the result of −14,000.
    clube.balanco = Balanco{100, 200, 300, 400, 1'000, 2'000, 3'000, 4'000, 5'000};
    clube.balanco_anterior.obras = 7;
    const FinancasView v = financas(career);
    EXPECT_EQ(v.caixa, 4'000'000);
    EXPECT_EQ(v.patrocinio, 9'000'000);
    EXPECT_EQ(v.folha, 10'000'000);
    EXPECT_EQ(v.custeio, 348'000 + 850'000 + 5 * 1'150'000);
    EXPECT_EQ(v.estadio, 6'000u);
    EXPECT_EQ(v.saude, "positivo");
    EXPECT_EQ(v.alerta, std::nullopt);
    EXPECT_EQ(v.balanco.receitas, 1'000);
    EXPECT_EQ(v.balanco.despesas, 15'000);
    EXPECT_EQ(v.balanco.resultado, -14'000);
    EXPECT_EQ(v.balanco.juros, 3'000);
    EXPECT_EQ(v.balanco_anterior.despesas, 7);
    EXPECT_EQ(v.balanco_anterior.resultado, -7);

    ASSERT_EQ(v.obras.size(), 3u);
    EXPECT_EQ(v.obras[0], (ObraDoEstadio{"estadio", "estádio", 0, 5, 3'900'000, "+1500 lugares (de 6000 para 7500)",
                                         std::nullopt}));
    // The price equals the cash exactly, so there is no obstacle: it takes less than the price to
    // produce one.
    EXPECT_EQ(v.obras[1], (ObraDoEstadio{"base", "categorias de base", 1, 5, 4'000'000,
                                         "peneira como um clube de reputação 100 (hoje 98)", std::nullopt}));
    // At the top level there is no price, yet the effect text still describes a further step: 25%
    // at level 5 is 5 points a level, so the next would be 30%.
    EXPECT_EQ(v.obras[2], (ObraDoEstadio{"ct", "centro de treinamento", 5, 5, std::nullopt,
                                         "evolução 30% mais rápida (hoje 25%)", "já está no nível máximo"}));

    clube.caixa = 3'800'000;
    EXPECT_EQ(financas(career).obras[0].impedimento, "faltam R$ 100 mil no caixa");
    EXPECT_EQ(financas(career).obras[1].impedimento, "faltam R$ 200 mil no caixa");

    clube.caixa = -4'999'999;
    EXPECT_EQ(financas(career).saude, "devendo");
    // The shortfall includes the debt: 4,000,000 + 4,999,999 = 8,999,999, shown as 9.0 million.
    EXPECT_EQ(financas(career).obras[1].impedimento, "faltam R$ 9,0 mi no caixa");

    clube.caixa = -5'000'000;
    const FinancasView grave = financas(career);
    EXPECT_EQ(grave.saude, "grave");
    EXPECT_EQ(grave.alerta, "Dívida grave: R$ 5,0 mi devidos contra uma folha de R$ 10,0 mi. Sem contratar e sem "
                            "obras até equilibrar.");
    EXPECT_EQ(grave.obras[0].impedimento, "o clube está endividado demais para obras");
    // On the screen the top level outranks serious debt as the reason shown. investir answers in
    // the opposite order, so the two must not be merged without care.
    EXPECT_EQ(grave.obras[2].impedimento, "já está no nível máximo");
}

TEST(Financas, AcademiaNoNivelMaximoDepoisDaObra) {
    Career career = carreira_com(40'000'000);
    career.clubes[0].estrutura.base = 4;
    EXPECT_EQ(financas(career).obras[1].custo, 32'000'000);
    ASSERT_TRUE(std::holds_alternative<Investimento>(investir(career, "base")));
    // The work is copied out because the view returned by financas is a temporary and is gone
    // after this statement.
    const ObraDoEstadio base = financas(career).obras[1];
    EXPECT_EQ(base.nivel, 5);
    EXPECT_EQ(base.custo, std::nullopt);
    EXPECT_EQ(base.impedimento, "já estão no nível máximo");
    EXPECT_EQ(financas(career).caixa, 8'000'000);
}

TEST(Financas, TotaisSaturam) {
    const int64_t max = std::numeric_limits<int64_t>::max();
    const BalancoOut o = balanco_out(Balanco{max, max, 0, 0, max, 0, 0, 0, 1});
    EXPECT_EQ(o.receitas, max);
    EXPECT_EQ(o.despesas, max);
    // The result is taken from the totals after they were capped, so max − max gives 0, although
    // the uncapped sums would leave max − 1.
    EXPECT_EQ(o.resultado, 0);
    // Expenses stop at max, so the lowest result is −max, which is one above the smallest int64_t
    // and cannot overflow.
    EXPECT_EQ(balanco_out(Balanco{0, 0, 0, 0, max, max, 0, 0, 0}).resultado, std::numeric_limits<int64_t>::min() + 1);
}

TEST(Financas, JsonNaOrdemDosCampos) {
    Career career = carreira_com(0, 0);
    // Level 5 is chosen to get a work without a price. It also explains the upkeep in the text:
    // 348,000 + 5 × 1,150,000 = 6,098,000.
    career.clubes[0].estrutura.ct = 5;
    const std::string j = json::escrever_documento(financas(career));
    // Calling rfind with position 0 finds the text only at the very start, so this checks the
    // opening fields and their order without fixing the rest of the document.
    EXPECT_EQ(j.rfind("{\"caixa\":0,\"patrocinio\":0,\"folha\":0,\"custeio\":6098000,\"estadio\":6000,"
                      "\"saude\":\"positivo\",\"alerta\":null,\"balanco\":{\"bilheteria\":0,",
                      0),
              0u)
        << j;
    // A missing price must be written as null with its key kept, not left out of the object.
    EXPECT_NE(j.find("{\"codigo\":\"ct\",\"nome\":\"centro de treinamento\",\"nivel\":5,\"nivel_max\":5,\"custo\":null,"),
              std::string::npos)
        << j;
}
