#include "career/core/texto.h"

#include <gtest/gtest.h>

TEST(Texto, CaixaAltaEBaixa) {
    EXPECT_EQ(maiusculas("Libertadores"), "LIBERTADORES");
    EXPECT_EQ(maiusculas("Copa da Itália"), "COPA DA ITÁLIA");
    EXPECT_EQ(maiusculas("Copa do Brasil 2026 — ç ã õ ê"), "COPA DO BRASIL 2026 — Ç Ã Õ Ê");
    EXPECT_EQ(maiusculas("Straße"), "STRASSE");
    EXPECT_EQ(maiusculas("Łódź"), "ŁÓDŹ");
    EXPECT_EQ(minusculas("Oitavas de Final"), "oitavas de final");
    EXPECT_EQ(minusculas("ÁÉÍÓÚ ÂÊÔ ÃÕ Ç × Ÿ"), "áéíóú âêô ãõ ç × ÿ");
    EXPECT_EQ(minusculas("ŁÓDŹ"), "łódź");
    EXPECT_EQ(minusculas(std::string("a\xff" "B")), std::string("a\xff" "b"));  // a stray byte passes
}
