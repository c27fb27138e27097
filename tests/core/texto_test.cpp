#include "career/core/texto.h"

#include <gtest/gtest.h>

#include "career/core/caixa_unicode.h"
#include "tests/saida_de_ferramenta.h"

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

// Unicode's full mappings beyond the Latin letters: known results of the standard's
// data (UnicodeData, SpecialCasing), one script or rule per row.
TEST(Texto, MapeamentosCompletosDoUnicode) {
    const struct {
        const char* texto;
        const char* maiusculas;
        const char* minusculas;
    } casos[] = {
        {"москва", "МОСКВА", "москва"},
        {"Ἀθῆναι", "ἈΘΗ͂ΝΑΙ", "ἀθῆναι"},
        {"\u0390", "\u0399\u0308\u0301", "\u0390"},    // one letter, three in capitals
        {"ᾳ", "ΑΙ", "ᾳ"},                          // the iota subscript becomes a capital
        {"ﬁnal", "FINAL", "ﬁnal"},                 // the ligature has no capital of its own
        {"ŉ", "ʼN", "ŉ"},
        {"İstanbul", "İSTANBUL", "i̇stanbul"},      // the dot stays, as a combining mark
        {"ıi", "II", "ıi"},
        {"ǅemal", "ǄEMAL", "ǆemal"},               // a title-case digraph
        {"ẞ", "ẞ", "ß"},
        {"ԵՒ և", "ԵՒ ԵՒ", "եւ և"},                   // Armenian ligature
        {"Ꭰꭰ", "ᎠᎠ", "ꭰꭰ"},                        // Cherokee: the capitals came first
        {"ა", "Ა", "ა"},                            // Georgian Mtavruli (Unicode 11)
        {"𐐨𐐀", "𐐀𐐀", "𐐨𐐨"},                      // four bytes in UTF-8 (Deseret)
        {"日本 123 ½", "日本 123 ½", "日本 123 ½"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(maiusculas(c.texto), c.maiusculas) << c.texto;
        EXPECT_EQ(minusculas(c.texto), c.minusculas) << c.texto;
    }
}

// A capital sigma is final after a cased letter when no cased letter follows,
// passing over case-ignorable characters (marks, apostrophes, full stops) both ways.
TEST(Texto, SigmaFinal) {
    const std::pair<const char*, const char*> casos[] = {
        {"ΟΔΟΣ", "οδος"},
        {"ΟΔΟΣ ΟΔΟΣ", "οδος οδος"},
        {"ΣΟΦΙΑ", "σοφια"},
        {"Σ", "σ"},
        {"ΑΣ.", "ας."},
        {"ΑΣ'Β", "ασ'β"},
        {"Α'Σ", "α'ς"},
        {"ΑΣ\u0301", "ας\u0301"},
        {"ΑΣΒ", "ασβ"},
        {"1Σ", "1σ"},
        {"ΑΣ1", "ας1"},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(minusculas(texto), esperado) << texto;
}

// The case table is the generator's output for the pinned Unicode version, byte for
// byte: a table edited by hand, or a generator run with another Unicode, fails here.
TEST(Texto, TabelaDeCaixaReproduzidaPeloGerador) {
    EXPECT_STREQ(caixa::VERSAO_UNICODE, "14.0.0");
    const auto gerado = saida_de_ferramenta("gerar_caixa_unicode.py");
    ASSERT_TRUE(gerado);
    EXPECT_TRUE(*gerado == conteudo_do_arquivo(std::filesystem::path(QV_FONTE) / "career" / "core" / "caixa_unicode.cpp"));
}
