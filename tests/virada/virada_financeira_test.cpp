#include "career/virada/virada_financeira.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/market/mercado_de_teste.h"

namespace {

Clube clube_rico(uint64_t id, int64_t caixa = 1'000'000'000) {
    Clube c = clube_do_mercado(id, 50, 0);
    c.estadio = 5'000;
    c.caixa = caixa;
    return c;
}

// The user's club first (rich: it must still build nothing), then the given clubs.
Career com_clubes(std::vector<Clube> outros) {
    std::vector<Clube> clubes{clube_rico(0)};
    for (Clube& c : outros) clubes.push_back(std::move(c));
    for (uint64_t i = 0; i < clubes.size(); ++i) clubes[i].id = i;
    return carreira_do_mercado(std::move(clubes));
}

// The one work each club built, or -1.
std::vector<int> obras_feitas(const Career& antes, const Career& depois) {
    std::vector<int> v;
    for (uint64_t i = 0; i < antes.clubes.size(); ++i) {
        const Estrutura& a = antes.clubes[i].estrutura;
        const Estrutura& d = depois.clubes[i].estrutura;
        const int feitas = (d.estadio - a.estadio) + (d.base - a.base) + (d.ct - a.ct);
        EXPECT_LE(feitas, 1) << i;
        v.push_back(feitas == 0 ? -1 : d.estadio != a.estadio ? 0 : d.base != a.base ? 1 : 2);
    }
    return v;
}

std::vector<int> rodar_obras(Career career) {
    const Career antes = career;
    obras_dos_clubes_do_computador(career);
    return obras_feitas(antes, career);
}

std::vector<Clube> ricos(uint64_t n) {
    std::vector<Clube> v;
    for (uint64_t i = 0; i < n; ++i) v.push_back(clube_rico(i));
    return v;
}

}  // namespace

TEST(ViradaFinanceira, PatrocinioEContas) {
    struct Caso {
        int64_t antigo;
        std::optional<std::string> mensagem;
    };
    // Alone in division 2, reputation 50, no last place: 0.975 × 4,500,000 = 4,387,500.
    const Caso casos[] = {
        {5'000'000, "Patrocínio caiu para R$ 4,4 mi na temporada que vem (era R$ 5,0 mi)."},
        {4'387'500, "Patrocínio subiu para R$ 4,4 mi na temporada que vem (era R$ 4,4 mi)."},
        {1'000, "Patrocínio subiu para R$ 4,4 mi na temporada que vem (era R$ 1 mil)."},
        {0, std::nullopt},
        {-10, std::nullopt},
    };
    for (const Caso& c : casos) {
        Career career = com_clubes({clube_rico(1)});
        Clube& meu = career.clubes[0];
        meu.divisao = 2;
        meu.pais = "BRA";
        meu.patrocinio = c.antigo;
        meu.balanco = Balanco{1, 2, 3, 4, 5, 6, 7, 8, 9};
        career.clubes[1].balanco.obras = 77;
        career.clubes[1].balanco_anterior.obras = 5;
        std::vector<std::string> mensagens{"antes"};
        virar_patrocinio_e_contas(career, mensagens);
        EXPECT_EQ(meu.patrocinio, 4'387'500);
        EXPECT_GT(career.clubes[1].patrocinio, 0);
        EXPECT_EQ(meu.balanco_anterior, (Balanco{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(meu.balanco, Balanco{});
        EXPECT_EQ(career.clubes[1].balanco_anterior.obras, 77);
        EXPECT_EQ(career.clubes[1].balanco, Balanco{});
        std::vector<std::string> esperadas{"antes"};
        if (c.mensagem) esperadas.push_back(*c.mensagem);
        EXPECT_EQ(mensagens, esperadas) << c.antigo;
    }
}

TEST(ViradaFinanceira, QuemNaoSorteiaNemConstroi) {
    const std::vector<int> so_ricos = rodar_obras(com_clubes(ricos(8)));
    EXPECT_EQ(so_ricos[0], -1);  // the user's club never builds here
    for (uint64_t i = 1; i < so_ricos.size(); ++i) EXPECT_NE(so_ricos[i], -1) << i;

    // In debt by one real: no draw, so the rich clubs after it build as if it were absent.
    std::vector<Clube> v = ricos(8);
    v.insert(v.begin(), clube_rico(99, -1));
    std::vector<int> com_devedor = rodar_obras(com_clubes(v));
    EXPECT_EQ(com_devedor[1], -1);
    com_devedor.erase(com_devedor.begin() + 1);
    EXPECT_EQ(com_devedor, so_ricos);

    // Zero cash, and every work at the top: both draw twice and build nothing, so the rich
    // clubs after them build the same as each other, and not as without them.
    v[0] = clube_rico(99, 0);
    const std::vector<int> com_zero = rodar_obras(com_clubes(v));
    v[0] = clube_rico(99);
    v[0].estrutura = Estrutura{5, 5, 5};
    const std::vector<int> com_completo = rodar_obras(com_clubes(v));
    EXPECT_EQ(com_zero[1], -1);
    EXPECT_EQ(com_completo[1], -1);
    EXPECT_EQ(com_zero, com_completo);
    std::vector<int> deslocado = com_zero;
    deslocado.erase(deslocado.begin() + 1);
    EXPECT_NE(deslocado, so_ricos);
}

TEST(ViradaFinanceira, ASegundaObraQuandoAPrimeiraNaoCabe) {
    // Each club builds the first work of its drawn order; block that work and the same
    // draw builds the second; block both and it builds the third.
    const Career base = com_clubes(ricos(24));
    const std::vector<int> primeira = rodar_obras(base);
    std::set<int> vistas(primeira.begin() + 1, primeira.end());
    EXPECT_EQ(vistas.size(), 3u);  // every work comes first for some club

    Career sem_primeira = base;
    for (uint64_t i = 1; i < base.clubes.size(); ++i) {
        Estrutura& e = sem_primeira.clubes[i].estrutura;
        if (primeira[i] == 0) sem_primeira.clubes[i].estadio = 2'000'000'000;  // costs 1.04 trillion: above the budget
        if (primeira[i] == 1) e.base = 5;
        if (primeira[i] == 2) e.ct = 5;
    }
    const std::vector<int> segunda = rodar_obras(sem_primeira);
    Career so_terceira = sem_primeira;
    for (uint64_t i = 1; i < base.clubes.size(); ++i) {
        EXPECT_NE(segunda[i], -1) << i;
        EXPECT_NE(segunda[i], primeira[i]) << i;
        Estrutura& e = so_terceira.clubes[i].estrutura;
        if (segunda[i] == 0) e.estadio = 5;
        if (segunda[i] == 1) e.base = 5;
        if (segunda[i] == 2) e.ct = 5;
    }
    const std::vector<int> terceira = rodar_obras(so_terceira);
    for (uint64_t i = 1; i < base.clubes.size(); ++i) EXPECT_EQ(terceira[i], 3 - primeira[i] - segunda[i]) << i;

    // Seed 0x5eed, season 2026: the first twelve clubs' draws (u1, u2) are (0.2185, 0.6451),
    // (0.9218, 0.5497), (0.3842, 0.5037), (0.5274, 0.9687), (0.0730, 0.6301), (0.8422, 0.5506),
    // (0.0706, 0.8897), (0.7978, 0.5468), (0.4988, 0.7901), (0.9418, 0.9068), (0.5567, 0.2895),
    // (0.5436, 0.7925); worked by hand through the two swaps (0 stadium, 1 academy, 2 centre):
    const std::vector<int> primeiras{2, 0, 0, 0, 2, 0, 2, 0, 0, 0, 2, 0};
    const std::vector<int> segundas{1, 1, 2, 2, 1, 1, 1, 1, 2, 1, 0, 2};
    EXPECT_EQ(std::vector<int>(primeira.begin() + 1, primeira.begin() + 13), primeiras);
    EXPECT_EQ(std::vector<int>(segunda.begin() + 1, segunda.begin() + 13), segundas);
}

TEST(ViradaFinanceira, UmQuintoDoCaixaPagaAObra) {
    struct Caso {
        int64_t caixa;
        bool constroi;
    };
    // Only the stadium of 5,000 seats (3,900,000) is open: academy and training centre
    // are at the top. The budget is the cash × 0.2 in single precision, truncated.
    const Caso casos[] = {
        {19'500'000, true},   // budget exactly the price
        {19'499'995, false},  // 19,499,996 as a float: budget 3,899,999
        {0, false},
        {1'000'000'000, true},
    };
    for (const Caso& c : casos) {
        Clube clube = clube_rico(1, c.caixa);
        clube.estrutura = Estrutura{5, 5, 0};
        clube.balanco.obras = 10;
        Career career = com_clubes({clube});
        obras_dos_clubes_do_computador(career);
        const Clube& depois = career.clubes[1];
        EXPECT_EQ(depois.estrutura.estadio, c.constroi ? 1 : 0) << c.caixa;
        EXPECT_EQ(depois.estadio, c.constroi ? 6'500u : 5'000u) << c.caixa;
        EXPECT_EQ(depois.caixa, c.constroi ? c.caixa - 3'900'000 : c.caixa) << c.caixa;
        EXPECT_EQ(depois.balanco.obras, c.constroi ? 3'900'010 : 10) << c.caixa;
    }
    // A 50,000-seat stadium costs 26,000,000 and grows to 60,000.
    Clube grande = clube_rico(1, 130'000'000);
    grande.estrutura = Estrutura{5, 5, 0};
    grande.estadio = 50'000;
    Career career = com_clubes({grande});
    obras_dos_clubes_do_computador(career);
    EXPECT_EQ(career.clubes[1].estadio, 60'000u);
    EXPECT_EQ(career.clubes[1].caixa, 104'000'000);
    EXPECT_EQ(career.clubes[0], com_clubes({}).clubes[0]);  // the user's club, untouched
}

TEST(ViradaFinanceira, ReputacaoDoTecnico) {
    struct Caso {
        const char* nome;
        uint8_t antes;
        SituacaoDoClube situacao;  // posicao, posicao_esperada, clubes, jogos
        uint8_t divisao;
        bool campeao, promovido, rebaixado;
        uint8_t depois;
        std::optional<std::string> mensagem;
    };
    const Caso casos[] = {
        {"campeão acima do esperado", 98, {1, 3, 20, 38}, 1, true, false, false, 100,
         "Sua reputação como técnico subiu para 100."},
        {"rebaixado no esperado", 3, {18, 18, 20, 38}, 2, false, false, true, 0,
         "Sua reputação como técnico caiu para 0."},
        {"cinco acima", 50, {5, 10, 20, 38}, 1, false, false, false, 53, "Sua reputação como técnico subiu para 53."},
        {"dezenove abaixo", 50, {20, 1, 20, 38}, 1, false, false, false, 36,
         "Sua reputação como técnico caiu para 36."},
        {"um acima trunca", 50, {9, 10, 20, 38}, 1, false, false, false, 50, std::nullopt},
        {"menos de seis jogos", 50, {1, 10, 20, 5}, 1, false, false, false, 50, std::nullopt},
        {"menos de seis jogos, título", 50, {1, 10, 20, 5}, 2, true, false, false, 60,
         "Sua reputação como técnico subiu para 60."},
        {"nenhum clube contado", 50, {1, 10, 0, 38}, 1, false, false, false, 50, std::nullopt},
        {"campeão e promovido", 50, {1, 1, 20, 38}, 2, true, true, false, 65,
         "Sua reputação como técnico subiu para 65."},
        {"título da terceira", 50, {1, 1, 20, 38}, 3, true, false, false, 58,
         "Sua reputação como técnico subiu para 58."},
        {"título da quarta", 50, {1, 1, 20, 38}, 4, true, false, false, 56,
         "Sua reputação como técnico subiu para 56."},
        {"divisão zero conta como primeira", 50, {1, 1, 20, 38}, 0, true, false, false, 62,
         "Sua reputação como técnico subiu para 62."},
        {"promovido", 10, {3, 3, 20, 38}, 2, false, true, false, 15, "Sua reputação como técnico subiu para 15."},
    };
    for (const Caso& c : casos) {
        Career career = com_clubes({});
        career.reputacao_tecnico = c.antes;
        std::vector<std::string> mensagens;
        reputacao_do_tecnico(career, CampanhaDoTecnico{c.situacao, c.divisao, c.campeao, c.promovido, c.rebaixado},
                             mensagens);
        EXPECT_EQ(career.reputacao_tecnico, c.depois) << c.nome;
        std::vector<std::string> esperadas;
        if (c.mensagem) esperadas.push_back(*c.mensagem);
        EXPECT_EQ(mensagens, esperadas) << c.nome;
    }
}
