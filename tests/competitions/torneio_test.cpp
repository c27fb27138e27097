#include "career/competitions/torneio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "career/core/gerador.h"
#include "career/core/numeros.h"

namespace {
std::vector<uint64_t> clubes(uint64_t n, uint64_t desde = 100) {
    std::vector<uint64_t> v;
    for (uint64_t i = 0; i < n; ++i) v.push_back(desde + i);
    return v;
}

// Plays every group fixture: the club listed earlier in its group wins, by a margin
// that grows with the group's number so groups rank apart.
void jogar_grupos(Torneio& t) {
    for (uint64_t g = 0; g < t.grupos.size(); ++g) {
        auto& liga = t.grupos[g].tabela;
        auto lugar = [&](uint64_t c) { return std::find(liga.clubes.begin(), liga.clubes.end(), c) - liga.clubes.begin(); };
        const auto margem = static_cast<uint8_t>(1 + g);
        for (auto& r : liga.rodadas) {
            for (auto& p : r) {
                p.placar = lugar(p.mandante) < lugar(p.visitante) ? Placar{margem, 0} : Placar{0, margem};
            }
        }
    }
}

const std::vector<uint64_t>& membros(const Torneio& t, size_t g) { return t.grupos[g].tabela.clubes; }
}  // namespace

TEST(Torneio, SorteioEmPotes) {
    const auto inscritos = clubes(16);
    const auto t = sortear_torneio("LIB", "Libertadores", 2026, inscritos, {}, 4, true, {1, 5, 9, 12, 16, 19, 26, 30, 35}, 7);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->grupos.size(), 4u);
    std::multiset<uint64_t> todos;
    for (size_t g = 0; g < 4; ++g) {
        EXPECT_EQ(t->grupos[g].nome, std::string(1, static_cast<char>('A' + g)));
        const auto& m = membros(*t, g);
        ASSERT_EQ(m.size(), 4u);
        for (uint64_t pote = 0; pote < 4; ++pote) {
            // Group clubs in pot order: member k comes from pot k.
            EXPECT_GE(m[pote], 100 + 4 * pote);
            EXPECT_LT(m[pote], 100 + 4 * pote + 4);
        }
        todos.insert(m.begin(), m.end());
        EXPECT_EQ(t->grupos[g].tabela.rodadas.size(), 6u);
        EXPECT_EQ(t->grupos[g].tabela.pais, "LIB");
        EXPECT_EQ(t->grupos[g].tabela.divisao, 0);
    }
    EXPECT_EQ(todos, std::multiset<uint64_t>(inscritos.begin(), inscritos.end()));
    ASSERT_EQ(t->eliminatorias.size(), 3u);
    EXPECT_EQ(t->eliminatorias[0].nome, "Quartas de final");
    EXPECT_EQ(t->eliminatorias[2].nome, "Final");
    EXPECT_TRUE(t->semente.empty());
    EXPECT_EQ(t->de_fora, 0u);
    EXPECT_EQ(t->datas.size(), 9u);
    EXPECT_EQ(sortear_torneio("LIB", "Libertadores", 2026, inscritos, {}, 4, true, t->datas, 7), t);

    // Without countries, each pot's shuffled order fills groups A, B, C, D in turn
    // (known draws for seed 7).
    const std::vector<uint64_t> esperados[] = {
        {103, 106, 108, 113}, {100, 105, 110, 114}, {101, 107, 109, 115}, {102, 104, 111, 112}};
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(membros(*t, k), esperados[k]) << k;
}

TEST(Torneio, FormatosInvalidosEIdaSo) {
    EXPECT_FALSE(sortear_torneio("X", "X", 2026, clubes(12), {}, 3, true, {}, 1));
    EXPECT_FALSE(sortear_torneio("X", "X", 2026, clubes(4), {}, 1, true, {}, 1));
    EXPECT_FALSE(sortear_torneio("X", "X", 2026, clubes(15), {}, 4, true, {}, 1));
    const auto oito = sortear_torneio("MUN", "Copa", 2026, clubes(8), {}, 2, false, {}, 1);
    ASSERT_TRUE(oito);
    for (const auto& g : oito->grupos) {
        ASSERT_EQ(g.tabela.rodadas.size(), 3u);
        std::set<std::pair<uint64_t, uint64_t>> pares;
        for (const auto& r : g.tabela.rodadas) for (const auto& p : r) pares.insert(std::minmax(p.mandante, p.visitante));
        EXPECT_EQ(pares.size(), 6u);
    }
    EXPECT_EQ(oito->eliminatorias.size(), 2u);
    const auto muitos = sortear_torneio("MUN", "Copa", 2026, clubes(128), {}, 32, false, {}, 1);
    ASSERT_TRUE(muitos);
    EXPECT_EQ(muitos->grupos[25].nome, "Z");
    const char* finais[] = {"A2", "B2", "C2", "D2", "E2", "F2"};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(muitos->grupos[26 + k].nome, finais[k]);
}

TEST(Torneio, ProtecaoDePais) {
    // Pot 1: a Brazilian and an Argentine club; pot 2: a club without country and an
    // Argentine one. Whenever the club without country is placed first it takes group A,
    // forcing the Argentine into the Argentine group; the repair swaps them back.
    int reparos = 0;
    for (uint64_t semente = 0; semente < 40; ++semente) {
        const std::vector<std::string> paises = {"BRA", "ARG", "", "ARG", "", "", "", ""};
        const auto t = sortear_torneio("SUL", "Sul", 2026, clubes(8), paises, 2, true, {}, semente);
        ASSERT_TRUE(t);
        for (size_t g = 0; g < 2; ++g) {
            const auto& m = membros(*t, g);
            const bool dois_arg = (m[0] == 101 || m[0] == 103) && (m[1] == 101 || m[1] == 103);
            EXPECT_FALSE(dois_arg) << semente;
        }
        // Reconstruct the pot-2 order to count the draws that needed the repair.
        Gerador ger = Gerador::novo(semente);
        std::vector<uint64_t> p1 = {0, 1}, p2 = {2, 3};
        if (const uint64_t j = trunca<uint64_t>(2.0f * ger.uniforme()) % 2; j == 0) std::swap(p1[1], p1[0]);
        if (const uint64_t j = trunca<uint64_t>(2.0f * ger.uniforme()) % 2; j == 0) std::swap(p2[1], p2[0]);
        if (p2[0] == 2 && p1[0] == 0) ++reparos;  // A=BRA: "" takes A, ARG falls on ARG
    }
    EXPECT_GT(reparos, 0);

    // Unrepairable: both pot-1 clubs Brazilian, a Brazilian in pot 2: the clash stays.
    for (uint64_t semente = 0; semente < 10; ++semente) {
        const std::vector<std::string> paises = {"BRA", "BRA", "BRA", "ENG"};
        const auto t = sortear_torneio("SUL", "Sul", 2026, clubes(8), paises, 2, true, {}, semente);
        ASSERT_TRUE(t);
        int grupos_com_dois = 0;
        for (size_t g = 0; g < 2; ++g) grupos_com_dois += (membros(*t, g)[1] == 102);
        EXPECT_EQ(grupos_com_dois, 1);
    }
}

TEST(Torneio, ReparoDaProtecaoDePaisClausulaPorClausula) {
    // Four groups; each case's countries make the placement clash in a way that one clause
    // of the repair settles (known results; "" and entrants beyond the list have no country).
    struct Caso {
        const char* regra;
        std::vector<std::string> paises;
        uint64_t semente;
        std::vector<std::vector<uint64_t>> grupos;  // entrants of A to D, in pot order
    };
    const Caso casos[] = {
        {"the partner's group may not hold the clashing club's country; a partner without country will do",
         {"X", "X", "Y", "Z", "X", "", "", ""}, 8,
         {{0, 5, 10, 13}, {3, 4, 11, 12}, {2, 7, 9, 15}, {1, 6, 8, 14}}},
        {"no exchange that moves the clash onto the partner",
         {"X", "X", "Y", "Z", "X", "X", "", ""}, 8,
         {{0, 6, 10, 13}, {3, 5, 11, 12}, {2, 4, 9, 15}, {1, 7, 8, 14}}},
        {"the first fitting partner in drawn order",
         {"X", "X", "Y", "Z", "X", "Q", "R", "S"}, 8,
         {{0, 5, 10, 13}, {3, 4, 11, 12}, {2, 7, 9, 15}, {1, 6, 8, 14}}},
        {"a further pass after an exchange",
         {"", "Z", "", "Z", "", "Y", "X", "Z", "Y", "X", "Y", "Z"}, 1,
         {{0, 4, 11, 14}, {3, 6, 10, 13}, {1, 5, 9, 12}, {2, 7, 8, 15}}},
    };
    for (const Caso& c : casos) {
        const auto t = sortear_torneio("UCL", "Champions", 2026, clubes(16, 0), c.paises, 4, true, {}, c.semente);
        ASSERT_TRUE(t) << c.regra;
        for (size_t g = 0; g < 4; ++g) EXPECT_EQ(membros(*t, g), c.grupos[g]) << c.regra << ", group " << g;
    }

    // No clash possible: an empty country is no country (it neither avoids nor starts a
    // repair), and sixteen different countries never move anybody: the draw is the one
    // without countries.
    const std::vector<std::string> sem_clash[] = {
        {"", "X", "Y", "Z", "", "", "", ""},
        {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P"},
    };
    for (uint64_t semente = 0; semente < 40; ++semente) {
        const auto sem_paises = sortear_torneio("UCL", "Champions", 2026, clubes(16, 0), {}, 4, true, {}, semente);
        for (const auto& paises : sem_clash) {
            EXPECT_EQ(sortear_torneio("UCL", "Champions", 2026, clubes(16, 0), paises, 4, true, {}, semente), sem_paises)
                << semente << " " << paises.size();
        }
    }
}

TEST(Torneio, SementesDasLigasDosGrupos) {
    // Group i's league is seeded with the draw's seed mixed with key i + 1 (known values for 7).
    const auto t = sortear_torneio("LIB", "Libertadores", 2026, clubes(16), {}, 4, true, {}, 7);
    ASSERT_TRUE(t);
    const uint64_t sementes[] = {0xec779c3693f88501ull, 0x9cebe8a6d050dd01ull, 0x28ceb6e1eddad0c2ull,
                                 0xb4a0472e578069aeull};
    for (size_t g = 0; g < 4; ++g) {
        EXPECT_EQ(t->grupos[g].tabela, montar_liga("LIB", 0, membros(*t, g), sementes[g], false)) << g;
    }
}

TEST(Torneio, FechamentoSemClubesDeFora) {
    auto t = *sortear_torneio("LIB", "Libertadores", 2026, clubes(16), {}, 4, true, {}, 3);
    jogar_grupos(t);
    fechar_fase_de_grupos(t, {1, 2});  // wrong count: nothing happens
    EXPECT_TRUE(t.semente.empty());
    fechar_fase_de_grupos(t, {});
    auto primeiro = [&](size_t g) { return membros(t, g)[0]; };
    auto segundo = [&](size_t g) { return membros(t, g)[1]; };
    ASSERT_EQ(t.eliminatorias[0].jogos.size(), 4u);
    const std::vector<std::pair<uint64_t, uint64_t>> esperado = {
        {primeiro(0), segundo(1)}, {primeiro(2), segundo(3)}, {primeiro(1), segundo(0)}, {primeiro(3), segundo(2)}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(t.eliminatorias[0].jogos[k].mandante, esperado[k].first);
        EXPECT_EQ(t.eliminatorias[0].jogos[k].visitante, esperado[k].second);
    }
    // Winners: same points everywhere, bigger margins in later groups rank first.
    EXPECT_EQ(t.semente, (std::vector<uint64_t>{primeiro(3), primeiro(2), primeiro(1), primeiro(0), segundo(3),
                                                segundo(2), segundo(1), segundo(0)}));
    const Torneio fechado = t;
    fechar_fase_de_grupos(t, {});
    EXPECT_EQ(t, fechado);

    // A1 and B1 can meet only in the final: ties 1 and 2 feed one semi-final.
    for (auto& j : t.eliminatorias[0].jogos) j.placar = Placar{1, 0};
    avancar_eliminatoria(t, 0);
    ASSERT_EQ(t.eliminatorias[1].jogos.size(), 2u);
    // C1 is seeded above A1 and hosts.
    EXPECT_EQ(t.eliminatorias[1].jogos[0], (JogoCopa{primeiro(2), primeiro(0), std::nullopt, std::nullopt}));
    EXPECT_EQ(t.eliminatorias[1].jogos[1], (JogoCopa{primeiro(3), primeiro(1), std::nullopt, std::nullopt}));
}

TEST(Torneio, FechamentoComClubesDeForaETerceiros) {
    auto t = *sortear_torneio("SUL", "Sul-Americana", 2026, clubes(8), {}, 2, true, {}, 3);
    jogar_grupos(t);
    EXPECT_EQ(recriar_eliminatorias(t, 4), 4u);
    EXPECT_EQ(t.de_fora, 4u);
    ASSERT_EQ(t.eliminatorias.size(), 3u);
    EXPECT_EQ(t.eliminatorias[0].nome, "Quartas de final");
    fechar_fase_de_grupos(t, {1, 2, 3});  // not de_fora clubs
    EXPECT_TRUE(t.semente.empty());
    fechar_fase_de_grupos(t, {900, 901, 902, 903});
    ASSERT_EQ(t.semente.size(), 8u);
    EXPECT_EQ(t.semente[0], membros(t, 1)[0]);
    EXPECT_EQ(t.semente[1], membros(t, 0)[0]);
    EXPECT_EQ(t.semente[4], 900u);
    ASSERT_EQ(t.eliminatorias[0].jogos.size(), 4u);
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(t.eliminatorias[0].jogos[j].mandante, t.semente[j]);
        EXPECT_EQ(t.eliminatorias[0].jogos[j].visitante, t.semente[7 - j]);
    }
    EXPECT_TRUE(tem_clube(t, 902));
    EXPECT_TRUE(tem_clube(t, membros(t, 0)[3]));
    EXPECT_FALSE(tem_clube(t, 904));
    // Third-placed clubs, level on points: group A's third lost by smaller margins (−1 against −2).
    EXPECT_EQ(terceiros_colocados(t), (std::vector<uint64_t>{membros(t, 0)[2], membros(t, 1)[2]}));
}

TEST(Torneio, AvancoComVencedoresIncompletos) {
    Torneio t;
    t.eliminatorias = {{"Quartas de final", {}}, {"Semifinais", {}}, {"Final", {}}};
    t.semente = {5, 6, 7};
    t.eliminatorias[0].jogos = {{1, 2, Placar{2, 0}, std::nullopt}, {3, 4, std::nullopt, std::nullopt}};
    avancar_eliminatoria(t, 0);
    EXPECT_TRUE(t.eliminatorias[1].jogos.empty());  // a single winner
    t.eliminatorias[0].jogos = {{1, 2, Placar{2, 0}, std::nullopt},
                                {3, 6, Placar{1, 1}, Placar{3, 4}},
                                {7, 8, Placar{0, 0}, std::nullopt}};
    avancar_eliminatoria(t, 0);
    // Winners 1, 6, 7: 6 is in the seeding and hosts 1; 7 has no tie.
    ASSERT_EQ(t.eliminatorias[1].jogos.size(), 1u);
    EXPECT_EQ(t.eliminatorias[1].jogos[0], (JogoCopa{6, 1, std::nullopt, std::nullopt}));
    t.eliminatorias[1].jogos[0].placar = Placar{0, 1};
    t.eliminatorias[2].jogos = {{9, 9, std::nullopt, std::nullopt}};
    const Torneio antes = t;
    avancar_eliminatoria(t, 1);  // one winner: nothing
    avancar_eliminatoria(t, 2);
    avancar_eliminatoria(t, 9);
    EXPECT_EQ(t, antes);
}

TEST(Torneio, ConfrontosDaEtapa) {
    auto t = sortear_torneio("MUN", "Copa", 2026, clubes(8), {}, 2, false, {}, 3);
    ASSERT_TRUE(t);
    // Group matchday 0: every group's round 0, in group then match order.
    const auto dia0 = confrontos_da_etapa(*t, false, 0);
    ASSERT_EQ(dia0.size(), 4u);
    for (uint64_t i = 0; i < dia0.size(); ++i) {
        const uint64_t g = i / 2, m = i % 2;
        EXPECT_EQ(dia0[i].origem, OrigemDoJogo(origem::Grupo{g, 0, m, 0}));
        EXPECT_EQ(dia0[i].mandante, t->grupos[g].tabela.rodadas[0][m].mandante);
        EXPECT_EQ(dia0[i].visitante, t->grupos[g].tabela.rodadas[0][m].visitante);
    }
    EXPECT_EQ(confrontos_da_etapa(*t, false, 2), jogos_dos_grupos_na_data(*t, 2));
    EXPECT_TRUE(confrontos_da_etapa(*t, false, 3).empty());
    // A group with fewer rounds gives nothing on the later matchdays.
    t->grupos[1].tabela.rodadas.resize(1);
    EXPECT_EQ(confrontos_da_etapa(*t, false, 1).size(), 2u);

    t->eliminatorias[0].jogos = {JogoCopa{5, 6, {}, {}}, JogoCopa{7, 8, {}, {}}};
    const auto fase0 = confrontos_da_etapa(*t, true, 0);
    ASSERT_EQ(fase0.size(), 2u);
    EXPECT_EQ(fase0[1].origem, OrigemDoJogo(origem::Eliminatoria{0, 1, 0}));
    EXPECT_EQ(fase0[1].mandante, 7u);
    EXPECT_EQ(fase0[1].visitante, 8u);
    EXPECT_TRUE(confrontos_da_etapa(*t, true, t->eliminatorias.size()).empty());
}
