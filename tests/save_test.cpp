/*
 * Takes one career through the save text by two routes, the plain JSON reader and the loader that
 * also upgrades saves, and expects an equal career from both.
 */
#include "career/save.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "career/json.h"
#include "career/novo_jogo.h"
#include "career/registros_carreira.h"
#include "tests/carreira_de_save.h"

namespace {

std::string texto(const std::variant<Career, std::string>& r) {
    return std::holds_alternative<std::string>(r) ? std::get<std::string>(r) : std::string("(carregou)");
}

}  // namespace

TEST(Save, IdaEVoltaByteABytePreservaTudo) {
    const Career c = carreira_de_save();
    const std::string s = escrever_carreira(c);
    const auto lido = json::ler_documento<Career>(s);
    ASSERT_TRUE(lido) << lido.erro();
    EXPECT_EQ(*lido, c);
    // Writing the reread career again must give the same text, which also catches a difference
    // that the equality above does not compare.
    EXPECT_EQ(escrever_carreira(*lido), s);
    // A current save passes the upgrade unchanged.
    const auto carregado = ler_carreira(s);
    ASSERT_TRUE(std::holds_alternative<Career>(carregado)) << texto(carregado);
    EXPECT_EQ(std::get<Career>(carregado), c);
}
