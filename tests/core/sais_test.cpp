#include "career/core/sais.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// The check the header runs at compile time, on tables that break it.
TEST(Sais, RepeticaoForaDaListaEhApontada) {
    const std::array sais = {SalNomeado{"SAL_A", 0x1}, SalNomeado{"SAL_B", 0x2}, SalNomeado{"SAL_C", 0x1}};
    const SaisQueSeRepetem r = repeticao_nao_listada(sais, std::array<SaisQueSeRepetem, 0>{});
    EXPECT_EQ(r.um, "SAL_A");
    EXPECT_EQ(r.outro, "SAL_C");
    // Listed either way round, the pair passes.
    EXPECT_TRUE(repeticao_nao_listada(sais, std::array{SaisQueSeRepetem{"SAL_A", "SAL_C"}}).um.empty());
    EXPECT_TRUE(repeticao_nao_listada(sais, std::array{SaisQueSeRepetem{"SAL_C", "SAL_A"}}).um.empty());
    // A listed pair does not excuse another name with the same value.
    const std::array tres = {SalNomeado{"SAL_A", 0x1}, SalNomeado{"SAL_B", 0x1}, SalNomeado{"SAL_C", 0x1}};
    const SaisQueSeRepetem t = repeticao_nao_listada(tres, std::array{SaisQueSeRepetem{"SAL_A", "SAL_B"}});
    EXPECT_EQ(t.um, "SAL_A");
    EXPECT_EQ(t.outro, "SAL_C");
}

// The game's own table: every repeat listed, every name once, and the listed pairs
// really share their value (a pair left in the list after one side moved would excuse
// nothing and hide that the value changed).
TEST(Sais, ATabelaDoJogo) {
    EXPECT_TRUE(repeticao_nao_listada(TODOS_OS_SAIS, SAIS_QUE_SE_REPETEM).um.empty());
    std::set<std::string_view> nomes;
    for (const SalNomeado& s : TODOS_OS_SAIS) EXPECT_TRUE(nomes.insert(s.nome).second) << s.nome;
    EXPECT_EQ(nomes.size(), 31u);
    const auto valor = [](std::string_view nome) {
        for (const SalNomeado& s : TODOS_OS_SAIS)
            if (s.nome == nome) return s.valor;
        ADD_FAILURE() << "sal desconhecido: " << nome;
        return uint64_t{0};
    };
    for (const SaisQueSeRepetem& p : SAIS_QUE_SE_REPETEM) EXPECT_EQ(valor(p.um), valor(p.outro)) << p.um;
    // The shared values, pinned.
    EXPECT_EQ(SAL_DA_PARTIDA, 0xa711u);
    EXPECT_EQ(SAL_PENALTIS_COPA, 0xbee5u);
    EXPECT_EQ(SAL_DE_COPA, 0xc07au);
    EXPECT_EQ(SAL_DA_SAIDA, 0x7ec0u);
}
