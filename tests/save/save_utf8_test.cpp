// Text enters the game from a save only as valid UTF-8: a save holding any other text
// is refused with its position, and nothing the game writes holds such text.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "career/save/save.h"
#include "tests/save/carreira_de_save.h"

namespace {

std::string erro_de(const std::variant<Career, std::string>& r) {
    return std::holds_alternative<std::string>(r) ? std::get<std::string>(r) : "(carregou)";
}

TEST(SaveUtf8, TextoForaDoUtf8ERecusado) {
    const std::string bom = escrever_carreira(carreira_de_save());
    const std::string alvo = "S\xC3\xA3o";  // the first club's "São"
    const size_t i = bom.find(alvo);
    ASSERT_NE(i, std::string::npos);
    const std::string coluna = std::to_string(i + 2);  // its second byte, counted from 1
    const struct {
        const char* nome;
        std::string troca;
        std::string erro;
    } casos[] = {
        {"sequência cortada", "S\xC3o", "save inválido: texto que não é UTF-8 válido at line 1 column " + coluna},
        {"byte solto", "S\xFFo", "save inválido: texto que não é UTF-8 válido at line 1 column " + coluna},
        {"surrogate sozinha", "S\\udc00o", "save inválido: texto que não é UTF-8 válido at line 1 column " + std::to_string(i + 8)},
    };
    for (const auto& c : casos) {
        std::string doc = bom;
        doc.replace(i, alvo.size(), c.troca);
        EXPECT_EQ(erro_de(ler_carreira(doc)), c.erro) << c.nome;
    }
    // The same text escaped as a pair of surrogates is a valid name.
    std::string escapado = bom;
    escapado.replace(i, alvo.size(), "S\\u00e3o \\ud83d\\ude00");
    const auto r = ler_carreira(escapado);
    ASSERT_TRUE(std::holds_alternative<Career>(r)) << erro_de(r);
    EXPECT_EQ(std::get<Career>(r).clubes[0].nome, "Clube \"0\" S\xC3\xA3o \xF0\x9F\x98\x80");
}

// Should a stray byte reach a career's text all the same, the save written still
// loads: the byte goes out as U+FFFD.
TEST(SaveUtf8, ByteSoltoNaCarreiraAindaCarrega) {
    Career c = carreira_de_save();
    c.tecnico = "Ana \xE9";
    const auto r = ler_carreira(escrever_carreira(c));
    ASSERT_TRUE(std::holds_alternative<Career>(r)) << erro_de(r);
    EXPECT_EQ(std::get<Career>(r).tecnico, "Ana \xEF\xBF\xBD");
}

}  // namespace
