/*
 * Checks the list of competitions: the leagues of resumo_dos_paises come first, country by
 * country, and the career's state championships follow. The field seu marks those in which the
 * user's club plays.
 */
#include "career/competitions/campeonatos.h"

#include <gtest/gtest.h>

#include "career/world/consultas.h"
#include "career/competitions/estadual.h"
#include "tests/mundo_de_teste.h"

TEST(Campeonatos, LigasDoResumoDepoisEstaduais) {
    Career c = carreira_de_teste(8);
    const auto paises = resumo_dos_paises();
    ASSERT_FALSE(paises.empty());
    const PaisResumo& primeiro = paises.front();
    ASSERT_FALSE(primeiro.divisoes.empty());
    c.clubes[3].pais = primeiro.codigo;
    // The last division of the first country is used, so the club's league must sit at index
    // divisoes.size() - 1.
    c.clubes[3].divisao = primeiro.divisoes.back().nivel;
    c.clube = 3;
    c.estaduais.push_back(*montar_estadual("BRA", "SP", 2026, {{0, 50}, {1, 50}, {2, 50}, {3, 50}}, 1));
    c.estaduais.push_back(*montar_estadual("ZZZ", "QQ", 2026, {{4, 50}, {5, 50}, {6, 50}, {7, 50}}, 1));
    const auto lista = campeonatos(c);
    uint64_t ligas = 0;
    for (const auto& p : paises) ligas += p.divisoes.size();
    ASSERT_EQ(lista.size(), ligas + 2);
    int seus = 0;
    for (uint64_t k = 0; k < ligas; ++k) {
        EXPECT_EQ(lista[k].tipo, "liga");
        EXPECT_TRUE(lista[k].uf.empty());
        seus += lista[k].seu;
    }
    EXPECT_EQ(seus, 1);
    EXPECT_EQ(lista[primeiro.divisoes.size() - 1].seu, true);
    EXPECT_EQ(lista[0].pais, primeiro.codigo);
    EXPECT_EQ(lista[0].pais_nome, primeiro.nome);
    EXPECT_EQ(lista[0].nome, primeiro.divisoes[0].nome);
    // Club 3 is in this championship as well, so seu can be true in two rows.
    EXPECT_EQ(lista[ligas], (CampeonatoResumo{"estadual", "BRA", lista[ligas].pais_nome, 0, "SP", "Campeonato Paulista", true}));
    // An unknown country shows its code as its name, and an unknown state gets a generic title.
    EXPECT_EQ(lista[ligas + 1], (CampeonatoResumo{"estadual", "ZZZ", "ZZZ", 0, "QQ", "Estadual de QQ", false}));
}
