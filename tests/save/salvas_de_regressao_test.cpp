// The saves of earlier builds kept in tests/save/salvas: every one of them loads, also past
// the built-in package's check of its leagues (`carregar`'s), and the first ones still say
// what they said when they were written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "career/save/save.h"
#include "career/virada/campeoes.h"
#include "career/world/consultas.h"

#ifndef QV_SALVAS
#error "QV_SALVAS names the folder of the regression saves (tests/CMakeLists.txt)"
#endif

namespace {

const std::filesystem::path PASTA = QV_SALVAS;

std::variant<Career, std::string> carregar(const std::filesystem::path& arquivo) {
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada) return "não abriu " + arquivo.string();
    const std::string texto((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    return ler_carreira(texto);
}

}  // namespace

TEST(SalvasDeRegressao, CadaUmaCarrega) {
    uint64_t salvas = 0;
    for (const auto& e : std::filesystem::directory_iterator(PASTA)) {
        if (e.path().extension() != ".json") continue;
        ++salvas;
        const auto r = carregar(e.path());
        ASSERT_TRUE(std::holds_alternative<Career>(r)) << e.path().filename() << ": " << std::get<std::string>(r);
        const auto recusa = ligas_prontas_para_o_fechamento(std::get<Career>(r), pacote_do_processo());
        EXPECT_FALSE(recusa) << e.path().filename() << ": " << recusa->texto;
    }
    EXPECT_GE(salvas, 2u);
}

TEST(SalvasDeRegressao, AsPrimeirasDizemOQueDiziam) {
    struct Caso {
        const char* arquivo;
        uint32_t temporada;
        uint64_t rodada;
    };
    const Caso casos[] = {
        {"2026-12-18_inicio.json", 2026, 0},
        {"2026-12-18_apos_uma_temporada.json", 2027, 0},
    };
    for (const Caso& caso : casos) {
        const auto r = carregar(PASTA / caso.arquivo);
        ASSERT_TRUE(std::holds_alternative<Career>(r)) << caso.arquivo << ": " << std::get<std::string>(r);
        const Career& c = std::get<Career>(r);
        EXPECT_EQ(c.tecnico, "Ana") << caso.arquivo;
        EXPECT_EQ(c.seed, 7u) << caso.arquivo;
        EXPECT_EQ(c.clube, 0u) << caso.arquivo;
        EXPECT_EQ(c.clubes.at(c.clube).nome, "Tamape FC") << caso.arquivo;
        EXPECT_EQ(c.temporada, caso.temporada) << caso.arquivo;
        EXPECT_EQ(c.rodada, caso.rodada) << caso.arquivo;
        EXPECT_FALSE(c.demissao) << caso.arquivo;
    }
}
