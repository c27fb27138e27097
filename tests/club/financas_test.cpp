/*
 * Checks a club's money rules and its building works at their exact boundaries. The cash tests
 * compare a debt with the payroll, first as a level and then as the text shown for it, and go on
 * to yearly interest and upkeep. The works tests price a work, describe its effect, build it and
 * read back what changed in the club. Amounts are whole numbers and fractions are cut, so many
 * expected values sit one unit from a limit, and the extremes of the integer types show that
 * nothing wraps around.
 */
#include "career/club/financas.h"

#include <gtest/gtest.h>

#include <limits>

#include "career/club/obras.h"

namespace {

// Leaves cash and the yearly accounts at their defaults, so a test that pays for a work or probes
// the accounts' limit sets them itself.
Clube clube_com(uint32_t estadio, uint8_t base = 0, uint8_t ct = 0, uint8_t reputacao = 50) {
    Clube c;
    c.estadio = estadio;
    c.estrutura.base = base;
    c.estrutura.ct = ct;
    c.reputacao = reputacao;
    return c;
}

}  // namespace

// The grave level starts when the debt reaches half the payroll, with the limit itself included:
// for 10,000,000 a debt of 4,999,999 is still devendo and 5,000,000 is grave.
TEST(SaudeDoCaixa, NiveisContraAFolha) {
    struct Caso {
        int64_t caixa;
        int64_t folha;
        Saude saude;
        const char* texto;
    };
    // With a payroll of 4 the half is 2, so a debt of 1 stays below it; with 3 the half is cut to
    // 1 and the same debt reaches it. The row with the smallest cash is there because its opposite
    // does not fit in 64 signed bits.
    const Caso casos[] = {
        {0, 10'000'000, Saude::positivo, "positivo"},
        {-1, 10'000'000, Saude::devendo, "devendo"},
        {-4'999'999, 10'000'000, Saude::devendo, "devendo"},
        {-5'000'000, 10'000'000, Saude::grave, "grave"},
        {-1, 4, Saude::devendo, "devendo"},
        {-1, 3, Saude::grave, "grave"},  // half of 3 truncates to 1
        {-1, 0, Saude::grave, "grave"},  // no payroll: any debt is grave
        {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), Saude::grave, "grave"},
        {std::numeric_limits<int64_t>::max(), 0, Saude::positivo, "positivo"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(saude_do_caixa(c.caixa, c.folha), c.saude) << c.caixa << " / " << c.folha;
        EXPECT_STREQ(texto_da_saude(saude_do_caixa(c.caixa, c.folha)), c.texto) << c.caixa << " / " << c.folha;
    }
}

TEST(SaudeDoCaixa, Alertas) {
    // A cash of exactly zero is not a debt, so there is no text at all rather than an empty one.
    EXPECT_EQ(alerta_do_caixa(0, 10'000'000), std::nullopt);
    // 0.16 is the single-precision rate widened: 1,000,000 × 0.1599999964… truncates to 159,999.
    EXPECT_EQ(alerta_do_caixa(-1'000'000, 10'000'000),
              "No vermelho: R$ 159 mil de juros por ano enquanto o caixa não virar.");
    // A debt of 1 earns 0.16 of interest, which is cut to 0, yet the warning still appears: it
    // depends on the level and not on the interest.
    EXPECT_EQ(alerta_do_caixa(-1, 10'000'000), "No vermelho: R$ 0 de juros por ano enquanto o caixa não virar.");
    EXPECT_EQ(alerta_do_caixa(-5'000'000, 10'000'000),
              "Dívida grave: R$ 5,0 mi devidos contra uma folha de R$ 10,0 mi. Sem contratar e sem obras até "
              "equilibrar.");
    // The deepest debt a save can hold: its opposite saturates instead of overflowing.
    EXPECT_EQ(alerta_do_caixa(std::numeric_limits<int64_t>::min(), 0),
              "Dívida grave: R$ 9223372036854,8 mi devidos contra uma folha de R$ 0. Sem contratar e sem obras até "
              "equilibrar.");
}

// The second argument divides the year's interest into parts, and the cut comes after the
// division. Positive cash earns nothing.
TEST(Financas, JurosDaDivida) {
    EXPECT_EQ(juros_de(0, 38), 0);
    EXPECT_EQ(juros_de(1'000'000, 1), 0);
    EXPECT_EQ(juros_de(-1'000'000, 1), 159'999);
    EXPECT_EQ(juros_de(-1'000'000, 38), 4'210);  // 159,999.996… ÷ 38
    EXPECT_EQ(juros_de(std::numeric_limits<int64_t>::min(), 1), 1'475'739'492'911'415'296);
}

// Upkeep is a plain sum: 58 per seat, 850,000 per level of base and 1,150,000 per level of ct. The
// last row passes 32 bits in the seats' product alone, so the multiplication must already be done
// in 64 bits.
TEST(Financas, CusteioDoAno) {
    struct Caso {
        uint32_t estadio;
        uint8_t base;
        uint8_t ct;
        int64_t custeio;
    };
    const Caso casos[] = {
        {0, 0, 0, 0},
        {6'000, 0, 0, 348'000},
        {0, 1, 0, 850'000},
        {0, 0, 1, 1'150'000},
        {40'000, 2, 3, 7'470'000},  // 2,320,000 + 1,700,000 + 3,450,000
        {std::numeric_limits<uint32_t>::max(), 255, 255, 249'108'103'110 + 216'750'000 + 293'250'000},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(custeio_de(clube_com(c.estadio, c.base, c.ct)), c.custeio) << c.estadio;
}

// Each level doubles the price, from 2,000,000 for base and 3,000,000 for ct. Level 5 is the top
// and has no price, and a level far beyond it, such as 200, must give the same answer instead of a
// huge doubling.
TEST(Obras, PrecoDeCadaNivel) {
    struct Caso {
        Obra obra;
        uint8_t nivel;
        std::optional<int64_t> custo;
    };
    const Caso casos[] = {
        {Obra::base, 0, 2'000'000},  {Obra::base, 1, 4'000'000},   {Obra::base, 2, 8'000'000},
        {Obra::base, 3, 16'000'000}, {Obra::base, 4, 32'000'000},  {Obra::base, 5, std::nullopt},
        {Obra::ct, 0, 3'000'000},    {Obra::ct, 1, 6'000'000},     {Obra::ct, 2, 12'000'000},
        {Obra::ct, 3, 24'000'000},   {Obra::ct, 4, 48'000'000},    {Obra::ct, 5, std::nullopt},
        {Obra::ct, 200, std::nullopt},
    };
    for (const Caso& c : casos) {
        Clube clube = clube_com(10'000);
        (c.obra == Obra::base ? clube.estrutura.base : clube.estrutura.ct) = c.nivel;
        EXPECT_EQ(custo_da_obra(clube, c.obra), c.custo) << descricao_da_obra(c.obra).codigo << " " << int{c.nivel};
    }
}

// A seat costs 2,600 and the growth is the larger of 1,500 and a fifth of the capacity, cut to a
// whole number. For 7,504 the fifth is 1,500.8, so 1,500 seats cost 3,900,000; for 40,000 it is
// 8,000 seats and 20,800,000.
TEST(Obras, EstadioCrescePorUmQuintoComMinimoDe1500) {
    struct Caso {
        uint32_t capacidade;
        int64_t custo;
        uint32_t depois;
        const char* efeito;
    };
    const Caso casos[] = {
        {0, 3'900'000, 1'500, "+1500 lugares (de 0 para 1500)"},
        {5'000, 3'900'000, 6'500, "+1500 lugares (de 5000 para 6500)"},
        {6'000, 3'900'000, 7'500, "+1500 lugares (de 6000 para 7500)"},
        {7'504, 3'900'000, 9'004, "+1500 lugares (de 7504 para 9004)"},
        {40'000, 20'800'000, 48'000, "+8000 lugares (de 40000 para 48000)"},
        {50'000, 26'000'000, 60'000, "+10000 lugares (de 50000 para 60000)"},
    };
    for (const Caso& c : casos) {
        Clube clube = clube_com(c.capacidade);
        // Covers the dearest row, 26,000,000, with room to spare.
        clube.caixa = 100'000'000;
        // Price and effect are read before the work is built, because both follow from the
        // capacity that building changes.
        EXPECT_EQ(custo_da_obra(clube, Obra::estadio), c.custo) << c.capacidade;
        EXPECT_EQ(efeito_da_obra(clube, Obra::estadio), c.efeito);
        ASSERT_TRUE(obra_possivel(clube, Obra::estadio));
        EXPECT_EQ(construir_obra(clube, Obra::estadio), c.custo);
        EXPECT_EQ(clube.estadio, c.depois);
        EXPECT_EQ(clube.estrutura.estadio, 1);
        EXPECT_EQ(clube.caixa, 100'000'000 - c.custo);
        EXPECT_EQ(clube.balanco.obras, c.custo);
    }
}

// Each level of base adds 3 to the reputation, up to 100: from 95, level 1 gives 98 and level 2
// would give 101, shown as 100. The text speaks of the next level even at level 5, where no price
// exists, so callers can't use it to tell whether a work is available.
TEST(Obras, EfeitosDaBaseEDoCt) {
    EXPECT_EQ(efeito_da_obra(clube_com(0, 1, 0, 95), Obra::base), "peneira como um clube de reputação 100 (hoje 98)");
    EXPECT_EQ(efeito_da_obra(clube_com(0, 0, 0, 40), Obra::base), "peneira como um clube de reputação 43 (hoje 40)");
    EXPECT_EQ(efeito_da_obra(clube_com(0, 5, 0, 40), Obra::base), "peneira como um clube de reputação 58 (hoje 55)");
    EXPECT_EQ(efeito_da_obra(clube_com(0), Obra::ct), "evolução 5% mais rápida (hoje 0%)");
    EXPECT_EQ(efeito_da_obra(clube_com(0, 0, 5), Obra::ct), "evolução 30% mais rápida (hoje 25%)");
}

TEST(Obras, CodigosExatosNaOrdemDaTela) {
    ASSERT_EQ(OBRAS.size(), 3u);
    EXPECT_EQ(OBRAS[0].codigo, "estadio");
    EXPECT_EQ(OBRAS[0].nome, "estádio");
    EXPECT_EQ(OBRAS[1].codigo, "base");
    EXPECT_EQ(OBRAS[1].nome, "categorias de base");
    EXPECT_EQ(OBRAS[2].codigo, "ct");
    EXPECT_EQ(OBRAS[2].nome, "centro de treinamento");
    for (const DescricaoDaObra& d : OBRAS) EXPECT_EQ(obra_do_codigo(d.codigo), d.obra);
    // The match is exact in case, accents and blanks, and the displayed name is not accepted in
    // place of the code.
    for (const char* c : {"Estadio", "estádio", "CT", "base ", "", "obras"}) EXPECT_EQ(obra_do_codigo(c), std::nullopt) << c;
}

TEST(Obras, SomasQuePassariamDoLimite) {
    // A fifth more seats would pass the 32-bit capacity. The refusal belongs to the stadium alone,
    // so base stays possible.
    Clube clube = clube_com(std::numeric_limits<uint32_t>::max() - 100);
    EXPECT_EQ(estouro_da_obra(clube, Obra::estadio), Recusa{"o estádio já não comporta mais lugares"});
    EXPECT_FALSE(obra_possivel(clube, Obra::estadio));
    EXPECT_TRUE(obra_possivel(clube, Obra::base));

    clube = clube_com(10'000);
    // Leaves room for exactly 2,000,000: the first level of base fits, while the first level of
    // ct, at 3,000,000, passes the limit.
    clube.balanco.obras = std::numeric_limits<int64_t>::max() - 2'000'000;
    EXPECT_EQ(estouro_da_obra(clube, Obra::base), std::nullopt);  // exactly reaches the limit
    EXPECT_EQ(estouro_da_obra(clube, Obra::ct), Recusa{"a obra estouraria as contas do clube"});
    EXPECT_FALSE(obra_possivel(clube, Obra::ct));

    clube.estrutura.ct = 5;  // nothing to pay at the top level
    EXPECT_EQ(estouro_da_obra(clube, Obra::ct), std::nullopt);
    EXPECT_FALSE(obra_possivel(clube, Obra::ct));
}
