// The trophy cabinet: reading a title's season, grouping, order, and the titles won
// under the coach.
#include <gtest/gtest.h>

#include "career/club/passagem.h"
#include "career/club/trofeus.h"
#include "tests/mundo_de_teste.h"

namespace {

Career com_titulos(std::vector<std::string> titulos, uint32_t temporada = 2031) {
    Career c = carreira_de_teste(3);
    c.temporada = temporada;
    c.clubes[1].titulos = std::move(titulos);
    c.clubes[1].titulos_antes = 4;
    return c;
}

}  // namespace

TEST(AnoDoTitulo, SoMaisEDigitosEm32Bits) {
    struct Caso {
        std::string titulo;
        std::optional<std::pair<std::string, uint32_t>> lido;
    };
    const Caso casos[] = {
        {"Série A 2027", std::pair{std::string("Série A"), 2027u}},
        {"Copa +2029", std::pair{std::string("Copa"), 2029u}},
        {"Liga 0", std::pair{std::string("Liga"), 0u}},
        {"Liga 4294967295", std::pair{std::string("Liga"), 4294967295u}},
        {"Liga 00000000000000002027", std::pair{std::string("Liga"), 2027u}},
        {" 2026", std::pair{std::string(""), 2026u}},
        {"Liga 4294967296", std::nullopt},
        {"Liga 99999999999999999999", std::nullopt},
        {"Liga 2027a", std::nullopt},
        {"Liga -2027", std::nullopt},
        {"Liga +", std::nullopt},
        {"Liga ++2027", std::nullopt},
        {"Liga 2027 ", std::nullopt},  // only the last blank is tried
        {"Liga 20 27x", std::nullopt},
        {"Liga\t2027", std::nullopt},
        {"2027", std::nullopt},
        {"", std::nullopt},
    };
    for (const Caso& k : casos) {
        const auto r = ano_do_titulo(k.titulo);
        ASSERT_EQ(r.has_value(), k.lido.has_value()) << k.titulo;
        if (!r) continue;
        EXPECT_EQ(r->competicao, k.lido->first) << k.titulo;
        EXPECT_EQ(r->ano, k.lido->second) << k.titulo;
    }
}

TEST(Trofeus, AgrupaEOrdena) {
    // League 2027, cup 2027, league 2026: the league's row first with both seasons.
    {
        const TrofeusView v = trofeus_do_clube(com_titulos({"Série A 2027", "Copa 2027", "Série A 2026"}), 1);
        EXPECT_EQ(v.clube, "Clube 1");
        EXPECT_EQ(v.antes, 4u);
        EXPECT_EQ(v.total, 3u);
        ASSERT_EQ(v.trofeus.size(), 2u);
        EXPECT_EQ(v.trofeus[0], (Trofeu{"Série A", 2, {2027, 2026}, 0}));
        EXPECT_EQ(v.trofeus[1], (Trofeu{"Copa", 1, {2027}, 0}));
    }
    // Same count: the most recent first; same newest season: byte order, a prefix first;
    // an unreadable season stands under the whole text with season 0.
    {
        const TrofeusView v = trofeus_do_clube(
            com_titulos({"Copa 2027", "Liga 2028", "Copa 2029", "Liga 2026", "Taça 2030", "Tacinha 2030", "Taç 2030",
                         "Estadual", "Zeta 2025", "Zeta 2024", "Zeta 2023", "Estadual"}),
            1);
        std::vector<std::string> ordem;
        for (const Trofeu& t : v.trofeus) ordem.push_back(t.competicao);
        EXPECT_EQ(ordem, (std::vector<std::string>{"Zeta", "Copa", "Liga", "Estadual", "Tacinha", "Taç", "Taça"}));
        EXPECT_EQ(v.trofeus[1].anos, (std::vector<uint32_t>{2029, 2027}));
        EXPECT_EQ(v.trofeus[3].anos, (std::vector<uint32_t>{0, 0}));
        EXPECT_EQ(v.total, 12u);
    }
    // No titles: an empty cabinet with the count from before.
    const TrofeusView vazia = trofeus_do_clube(com_titulos({}), 1);
    EXPECT_TRUE(vazia.trofeus.empty());
    EXPECT_EQ(vazia.total, 0u);
    EXPECT_EQ(vazia.antes, 4u);
}

TEST(Trofeus, ConquistasSobOTecnico) {
    // At club 1 from 2026 to 2027 and again from 2030, open, in 2031.
    Career c = com_titulos({"Liga 2026", "Liga 2027", "Liga 2028", "Liga 2029", "Liga 2030", "Liga 2031", "Copa 2029",
                            "Copa +2030", "Supercopa", "Taça 2032"});
    c.passagens = {{1, "Clube 1", 2026, 2027}, {2, "Clube 2", 2028, 2029}, {1, "Clube 1", 2030, std::nullopt}};
    c.clube = 1;
    const TrofeusView v = trofeus_do_clube(c, std::nullopt);
    ASSERT_EQ(v.trofeus.size(), 4u);
    EXPECT_EQ(v.trofeus[0].competicao, "Liga");
    EXPECT_EQ(v.trofeus[0].suas, 4u);
    EXPECT_EQ(v.trofeus[1], (Trofeu{"Copa", 2, {2030, 2029}, 1}));
    EXPECT_EQ(v.trofeus[2].suas, 0u);  // a season beyond the open spell's end
    EXPECT_EQ(v.trofeus[3], (Trofeu{"Supercopa", 1, {0}, 0}));
    EXPECT_EQ(v.suas, 5u);
    // Seen at club 2, where the coach's spell held no title, and at club 0, never his.
    c.clubes[2].titulos = {"Liga 2027", "Liga 2028"};
    EXPECT_EQ(trofeus_do_clube(c, 2).suas, 1u);
    c.clubes[0].titulos = {"Liga 2026", "Liga 2030"};
    EXPECT_EQ(trofeus_do_clube(c, 0).suas, 0u);
}
