// The squads' turn at a season's close: the year's growth and decline, the academy and
// its intake, the computer clubs' releases, the squad fill, contracts at S + 1 and the
// free-agent pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "career/core/dinheiro.h"
#include "career/core/modelo.h"
#include "career/virada/virada_do_elenco.h"
#include "career/world/geracao.h"
#include "tests/market/mercado_de_teste.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

constexpr uint32_t S = 2026;

// Two clubs, the user's at 0 and a computer club at 1, both empty, with cash.
Career dois_clubes() {
    Career c;
    c.seed = 0x7117;
    c.temporada = S;
    c.clube = 0;
    for (uint64_t i = 0; i < 2; ++i) {
        Clube cl;
        cl.id = i;
        cl.nome = "Clube " + std::to_string(i);
        cl.sigla = "C" + std::to_string(i);
        cl.divisao = 2;
        cl.reputacao = 50;
        cl.caixa = 50'000'000;
        c.clubes.push_back(cl);
    }
    c.proximo_id = 10'000;
    return c;
}

// n players of ability h, all of age idade, ids from id0, long contracts.
void encher(Clube& c, std::size_t n, float h, uint8_t idade, uint64_t id0) {
    for (std::size_t k = 0; k < n; ++k) c.elenco.push_back(jogador_de_teste(id0 + k, h, Posicao::Meia, idade, S + 3));
}

float primeiro(const Jogador& j) { return j.atributos.pac; }
float tecnico(const Jogador& j) { return j.atributos.pas; }

}  // namespace

TEST(VariacaoDoAno, PorIdade) {
    struct Caso {
        uint8_t idade;  // after the birthday
        uint8_t habilidade;
        uint8_t potencial;
        uint32_t jogos;
        float d;
    };
    const Caso casos[] = {
        {23, 60, 80, 30, 3.6f},   // full growth bonus
        {23, 60, 80, 45, 3.6f},   // no more than full
        {23, 60, 80, 0, 1.8f},    // no game: half the rate
        {23, 60, 80, 15, 2.7f},
        {24, 60, 80, 0, 1.4f},    // 0.07 from 24
        {29, 60, 80, 30, 1.4f},
        {23, 80, 80, 30, 0.0f},   // at his potential: nothing
        {27, 85, 80, 30, 0.0f},   // above it: nothing either
        {30, 60, 80, 30, -1.0f},
        {32, 60, 80, 30, -1.0f},
        {33, 60, 80, 30, -3.0f},
        {34, 60, 80, 30, -4.0f},
        {40, 60, 99, 30, -10.0f},
    };
    for (const Caso& k : casos)
        EXPECT_FLOAT_EQ(virada::variacao_do_ano(k.idade, k.habilidade, k.potencial, k.jogos), k.d)
            << int(k.idade) << " anos, h " << int(k.habilidade) << ", " << k.jogos << " jogos";
}

TEST(DesenvolvimentoDoElenco, CrescimentoEDeclinioNosAtributos) {
    struct Caso {
        uint8_t idade;  // during the season that closes
        uint8_t potencial;
        uint32_t jogos;
        float atributo;  // every attribute 60 before (ability 60)
    };
    const Caso casos[] = {
        {22, 80, 30, 63.6f},   // 60 × (1 + 3.6 ÷ 60)
        {22, 80, 0, 61.8f},    // half: 1.8
        {23, 80, 10, 61.4f},   // 24 now: 20 × 0.07 = 1.4
        {25, 50, 30, 60.0f},   // above his potential
        {29, 99, 30, 59.0f},   // 30 now: 1 − 1 ÷ 60
        {32, 99, 30, 57.0f},   // 33 now: 1 − 3 ÷ 60
        {33, 99, 30, 56.0f},   // 34 now: 1 − 4 ÷ 60
    };
    for (const Caso& k : casos) {
        Career c = dois_clubes();
        Jogador j = jogador_de_teste(1, 60.0f, Posicao::Meia, k.idade);
        ASSERT_EQ(j.habilidade_na_posicao(Posicao::Meia), 60);
        j.potencial = k.potencial;
        j.jogos = k.jogos;
        c.clubes[1].elenco.push_back(j);
        virada::desenvolver_elenco(c, 1);
        const Jogador& depois = c.clubes[1].elenco[0];
        EXPECT_EQ(depois.idade, k.idade + 1);
        EXPECT_NEAR(primeiro(depois), k.atributo, 1e-4f) << int(k.idade) << " anos";
        EXPECT_NEAR(depois.atributos.ref_, k.atributo, 1e-4f) << int(k.idade) << " anos";
    }
}

TEST(DesenvolvimentoDoElenco, CentroEPlanoSoNoCrescimentoEOPlanoSoNoMeuClube) {
    Career c = dois_clubes();
    c.treino = Plano{Carga::forte, Enfase::fisico};
    for (Clube& cl : c.clubes) {
        cl.estrutura.ct = 2;  // E = 1.1
        Jogador jovem = jogador_de_teste(cl.id * 10, 60.0f, Posicao::Meia, 22);
        jovem.potencial = 80;
        jovem.jogos = 30;
        Jogador velho = jogador_de_teste(cl.id * 10 + 1, 60.0f, Posicao::Meia, 29);
        velho.potencial = 99;
        cl.elenco = {jovem, velho};
        virada::desenvolver_elenco(c, cl.id);
    }
    // The user's club: 3.6 × 1.1 × 1.18 = 4.6728, times 1.5 on the physical group and
    // 0.6875 on the others.
    const Jogador& meu = c.clubes[0].elenco[0];
    EXPECT_NEAR(primeiro(meu), 67.0092f, 1e-3f);
    EXPECT_NEAR(meu.atributos.fis, 67.0092f, 1e-3f);
    EXPECT_NEAR(tecnico(meu), 63.21255f, 1e-3f);
    EXPECT_NEAR(meu.atributos.dec, 63.21255f, 1e-3f);
    // A computer club: the centre only, all groups alike: 60 × (1 + 3.96 ÷ 60).
    const Jogador& dele = c.clubes[1].elenco[0];
    EXPECT_NEAR(primeiro(dele), 63.96f, 1e-3f);
    EXPECT_NEAR(tecnico(dele), 63.96f, 1e-3f);
    // Declines ignore the centre and the plan.
    EXPECT_NEAR(primeiro(c.clubes[0].elenco[1]), 59.0f, 1e-4f);
    EXPECT_NEAR(primeiro(c.clubes[1].elenco[1]), 59.0f, 1e-4f);
}

TEST(DesenvolvimentoDoElenco, PesosDaEnfaseTecnicaEMental) {
    for (Enfase e : {Enfase::tecnico, Enfase::mental}) {
        Career c = dois_clubes();
        c.treino = Plano{Carga::leve, e};
        Jogador j = jogador_de_teste(1, 60.0f, Posicao::Meia, 22);
        j.potencial = 80;
        j.jogos = 30;
        c.clubes[0].elenco.push_back(j);
        virada::desenvolver_elenco(c, 0);
        const A& a = c.clubes[0].elenco[0].atributos;
        // 3.6 × 0.85 = 3.06; 1.5 on the emphasised group, 7 ÷ 9 on the others.
        const float forte = 60.0f * (1.0f + 3.06f * 1.5f / 60.0f);
        const float fraco = 60.0f * (1.0f + 3.06f * (7.0f / 9.0f) / 60.0f);
        EXPECT_NEAR(a.pac, fraco, 1e-3f);
        EXPECT_NEAR(a.pas, e == Enfase::tecnico ? forte : fraco, 1e-3f);
        EXPECT_NEAR(a.vis, e == Enfase::mental ? forte : fraco, 1e-3f);
    }
}

TEST(DesenvolvimentoDoElenco, LimitesHistoricoEContadores) {
    Career c = dois_clubes();
    c.clubes[1].sigla = "XYZ";
    Jogador j = jogador_de_teste(7, 60.0f, Posicao::Meia, 26);
    j.potencial = 50;
    j.atributos.pac = 99.0f;  // brought back into [20, 97] though nothing else changes
    j.atributos.ace = 10.0f;
    const uint8_t h = j.habilidade_na_posicao(Posicao::Meia);
    for (uint32_t t = 0; t < 25; ++t) {
        TemporadaDoJogador linha;
        linha.temporada = 2000 + t;
        j.historico.push_back(linha);
    }
    j.jogos = 20;
    j.gols = 5;
    j.assistencias = 3;
    j.melhor_partida = 2;
    j.nota_soma = 140.0f;
    j.lesionado_ate = S * 100 + 40;
    j.suspenso_ate = S * 100 + 39;
    j.calado_ate = S * 100 + 45;
    j.condicao = 40;
    j.amarelos = 2;
    j.ultimas_notas = {7.0f};
    j.ultimas_presencas = {true};
    j.promessa = Promessa{};
    j.moral = 33;
    j.selecoes = 2;
    Jogador parado = jogador_de_teste(8, 60.0f, Posicao::Meia, 26);
    c.clubes[1].elenco = {j, parado};
    virada::desenvolver_elenco(c, 1);

    const Jogador& d = c.clubes[1].elenco[0];
    EXPECT_EQ(d.atributos.pac, 97.0f);
    EXPECT_EQ(d.atributos.ace, 20.0f);
    ASSERT_EQ(d.historico.size(), 25u);
    EXPECT_EQ(d.historico.front().temporada, 2001u);
    const TemporadaDoJogador& ultima = d.historico.back();
    EXPECT_EQ(ultima.temporada, S);
    EXPECT_EQ(ultima.clube, "XYZ");
    EXPECT_EQ(ultima.divisao, 2);
    EXPECT_EQ(ultima.idade, 26);
    EXPECT_EQ(ultima.jogos, 20u);
    EXPECT_EQ(ultima.gols, 5u);
    EXPECT_EQ(ultima.assistencias, 3u);
    EXPECT_EQ(ultima.melhor_partida, 2u);
    EXPECT_FLOAT_EQ(ultima.nota, 7.0f);
    EXPECT_EQ(ultima.habilidade, h);
    EXPECT_EQ(d.jogos + d.gols + d.assistencias + d.melhor_partida, 0u);
    EXPECT_EQ(d.nota_soma, 0.0f);
    EXPECT_EQ(d.lesionado_ate + d.suspenso_ate + d.calado_ate, 0u);
    EXPECT_EQ(d.condicao, 100);
    EXPECT_EQ(d.amarelos, 0);
    EXPECT_TRUE(d.ultimas_notas.empty() && d.ultimas_presencas.empty());
    EXPECT_FALSE(d.promessa);
    EXPECT_EQ(d.moral, 33);
    EXPECT_EQ(d.selecoes, 2u);
    EXPECT_TRUE(c.clubes[1].elenco[1].historico.empty()) << "no game, no line";
}

TEST(BaseNaVirada, CresceSaiAos21EOMeuClubeOuve) {
    Career c = dois_clubes();
    for (Clube& cl : c.clubes) {
        Jogador menino = jogador_de_teste(cl.id * 10, 50.0f, Posicao::Meia, 18);
        menino.potencial = 70;
        Jogador velho = jogador_de_teste(cl.id * 10 + 1, 50.0f, Posicao::Meia, 20);
        velho.nome = "Velho";
        velho.potencial = 40;
        cl.base = {menino, velho};
    }
    c.clubes[1].estrutura.ct = 4;  // E = 1.2
    std::vector<std::string> msgs;
    for (uint64_t i = 0; i < 2; ++i) {
        virada::desenvolver_base(c, i);
        virada::saidas_da_base(c, i, msgs);
    }
    for (const Clube& cl : c.clubes) {
        ASSERT_EQ(cl.base.size(), 1u);
        EXPECT_EQ(cl.base[0].idade, 19);
    }
    EXPECT_NEAR(primeiro(c.clubes[0].base[0]), 52.4f, 1e-4f);   // 50 × (1 + 20 × 0.12 ÷ 50)
    EXPECT_NEAR(primeiro(c.clubes[1].base[0]), 52.88f, 1e-4f);  // with E = 1.2
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0], "Saíram da base por idade, sem serem promovidos: Velho (50)");
}

TEST(BaseNaVirada, PeneiraLimites) {
    struct Caso {
        uint8_t reputacao;
        std::size_t na_base;
        uint64_t chegam;
    };
    const Caso casos[] = {
        {100, 9, 3}, {70, 0, 4}, {20, 0, 2}, {33, 0, 2}, {34, 0, 3}, {67, 0, 3},
        {68, 0, 4},  {0, 11, 1}, {90, 12, 0}, {90, 13, 0}, {100, 10, 2},
    };
    for (const Caso& k : casos) {
        Career c = dois_clubes();
        Clube& cl = c.clubes[1];
        cl.reputacao = k.reputacao;
        for (std::size_t i = 0; i < k.na_base; ++i) cl.base.push_back(jogador_de_teste(i, 40.0f, Posicao::Meia, 17));
        Gerador g = virada::gerador_da_virada(c);
        std::vector<std::string> msgs;
        virada::peneira(c, 1, g, msgs);
        EXPECT_EQ(cl.base.size(), k.na_base + k.chegam) << "reputação " << int(k.reputacao);
        EXPECT_EQ(c.proximo_id, 10'000 + k.chegam);
        EXPECT_TRUE(msgs.empty()) << "a computer club hears nothing";
    }
}

TEST(BaseNaVirada, PeneiraNivelIdsENoticia) {
    Career c = dois_clubes();
    c.clubes[0].reputacao = 95;
    c.clubes[0].estrutura.base = 3;  // 95 + 9, held at 100
    c.clubes[0].pais = "ARG";
    Gerador g = virada::gerador_da_virada(c);
    std::vector<std::string> msgs;
    virada::peneira(c, 0, g, msgs);
    // The pass's stream: the seed, the season and 0xe0e0.
    Gerador esperado = Gerador::novo(semente_de(0x7117, S, 0xe0e0));
    ASSERT_EQ(c.clubes[0].base.size(), 4u);
    for (uint64_t k = 0; k < 4; ++k)
        EXPECT_EQ(c.clubes[0].base[k], gerar_garoto(esperado, 100, 10'000 + k, "ARG", 0x7117));
    EXPECT_EQ(g.s0, esperado.s0);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0], "Peneira: 4 garoto(s) chegaram às categorias de base.");
}

TEST(Veteranos, ClubeDoComputadorLiberaAteDoisVelhosFracos) {
    struct Caso {
        std::size_t tamanho;
        uint64_t clube;
        uint8_t idade_dos_outros;
        bool um_de_36;  // one of the others is 36 and strong
        std::vector<uint64_t> liberados;  // ids, in pool order
    };
    // The old ones: id 1 (33, ability 40) and id 2 (31, ability 40); a 35-year-old of
    // ability 70 (id 3) is above the median (45, the others' ability) and stays.
    const Caso casos[] = {
        {22, 1, 29, false, {1, 2}},  // mean 29.55; 29.38 after the first
        {22, 1, 28, true, {1}},      // mean 29.05; 28.86 after the first: stop
        {21, 1, 35, false, {}},      // 21 players: nobody
        {22, 0, 35, false, {}},      // the user's club: never
        {22, 1, 25, false, {}},      // mean 26.1
    };
    for (const Caso& k : casos) {
        Career c = dois_clubes();
        Clube& cl = c.clubes[k.clube];
        cl.elenco.push_back(jogador_de_teste(1, 40.0f, Posicao::Meia, 33));
        cl.elenco.push_back(jogador_de_teste(2, 40.0f, Posicao::Meia, 31));
        cl.elenco.push_back(jogador_de_teste(3, 70.0f, Posicao::Meia, 35));
        encher(cl, k.tamanho - 3, 45.0f, k.idade_dos_outros, 100);
        if (k.um_de_36) cl.elenco[3] = jogador_de_teste(100, 70.0f, Posicao::Meia, 36);
        for (Jogador& j : cl.elenco) {
            j.temporadas_livre = 1;
            j.sem_renovacao = true;
        }
        virada::liberar_veteranos(c, k.clube);
        std::vector<uint64_t> ids;
        for (const Jogador& j : c.livres) {
            ids.push_back(j.id);
            EXPECT_EQ(j.temporadas_livre, 0u);
            EXPECT_FALSE(j.sem_renovacao);
        }
        EXPECT_EQ(ids, k.liberados) << k.tamanho << " jogadores, clube " << k.clube << ", outros de "
                                    << int(k.idade_dos_outros);
        EXPECT_EQ(cl.elenco.size(), k.tamanho - k.liberados.size());
    }
}

TEST(Veteranos, MedianaTiradaUmaVezEIdadeIgualFicaOUltimo) {
    Career c = dois_clubes();
    Clube& cl = c.clubes[1];
    // 22 players: ten of ability 40, twelve of 60: the median (position 11) is 60.
    for (uint64_t i = 0; i < 10; ++i) cl.elenco.push_back(jogador_de_teste(i, 40.0f, Posicao::Meia, 31));
    for (uint64_t i = 10; i < 22; ++i) cl.elenco.push_back(jogador_de_teste(i, 60.0f, Posicao::Meia, 31));
    virada::liberar_veteranos(c, 1);
    // Everybody is 31 and at most the median: the later in squad order goes, twice.
    ASSERT_EQ(c.livres.size(), 2u);
    EXPECT_EQ(c.livres[0].id, 21u);
    EXPECT_EQ(c.livres[1].id, 20u);
}

TEST(Preenchimento, DoBalcaoDaBaseOuGerado) {
    EXPECT_EQ(salario_por_habilidade(51), 60'000);
    EXPECT_GT(salario_por_habilidade(53), 66'667);
    struct Caso {
        const char* nome;
        int64_t caixa;
        float livre;         // the free agent's ability (0: none)
        uint32_t temporadas;  // his seasons in the pool
        float garoto;        // the academy's one youngster (0: empty)
        char quem;           // 'L' free agent, 'B' the youngster, 'G' generated
    };
    const Caso casos[] = {
        {"barato cabe", 200'000, 51.0f, 1, 0.0f, 'L'},
        {"caro demais", 200'000, 53.0f, 1, 0.0f, 'G'},
        {"três salários iguais ao caixa", 180'000, 51.0f, 1, 0.0f, 'G'},
        {"clube endividado", -5'000'000, 51.0f, 1, 0.0f, 'G'},
        {"caixa zero", 0, 51.0f, 1, 0.0f, 'G'},
        {"chegou nesta virada", 50'000'000, 70.0f, 0, 0.0f, 'G'},
        {"livre melhor que o garoto", 50'000'000, 61.0f, 1, 60.0f, 'L'},
        {"livre igual ao garoto", 50'000'000, 60.0f, 1, 60.0f, 'B'},
        {"sem livre", 50'000'000, 0.0f, 1, 45.0f, 'B'},
    };
    for (const Caso& k : casos) {
        for (uint64_t clube : {0u, 1u}) {
            Career c = dois_clubes();
            Clube& cl = c.clubes[clube];
            cl.caixa = k.caixa;
            encher(cl, 21, 60.0f, 25, 100);
            if (k.livre > 0.0f) {
                Jogador l = jogador_de_teste(500, k.livre, Posicao::Meia, 29);
                l.temporadas_livre = k.temporadas;
                l.moral = 10;
                l.condicao = 50;
                c.livres.push_back(l);
            }
            if (k.garoto > 0.0f) cl.base.push_back(jogador_de_teste(600, k.garoto, Posicao::Meia, 18));
            Gerador g = virada::gerador_da_virada(c);
            std::vector<std::string> msgs;
            virada::completar_elenco(c, clube, g, msgs);
            ASSERT_EQ(cl.elenco.size(), 22u) << k.nome;
            const Jogador& novo = cl.elenco.back();
            const uint64_t id = k.quem == 'L' ? 500 : k.quem == 'B' ? 600 : 10'000;
            EXPECT_EQ(novo.id, id) << k.nome;
            EXPECT_EQ(c.proximo_id, k.quem == 'G' ? 10'001u : 10'000u) << k.nome;
            EXPECT_EQ(novo.salario, salario_por_habilidade(novo.habilidade_na_posicao(novo.posicao))) << k.nome;
            EXPECT_GE(novo.contrato_ate, S + 2) << k.nome;
            EXPECT_LE(novo.contrato_ate, S + 5) << k.nome;
            if (k.quem == 'L') {
                EXPECT_EQ(novo.moral, 70);
                EXPECT_EQ(novo.condicao, 100);
                EXPECT_EQ(novo.temporadas_livre, 0u);
                EXPECT_TRUE(c.livres.empty());
            }
            if (k.quem == 'B') {
                EXPECT_TRUE(cl.base.empty()) << k.nome;
            }
            // The user's club hears of a youngster only; a computer club of nothing.
            const bool noticia = clube == 0 && k.quem != 'L';
            ASSERT_EQ(msgs.size(), noticia ? 1u : 0u) << k.nome;
            if (noticia) {
                EXPECT_EQ(msgs[0], "Elenco curto: " + novo.nome + " subiu da base para completar o grupo.");
            }
        }
    }
}

TEST(Preenchimento, ContratoDeQuemSobeEVariosAte22) {
    // season + 2 + (age − id) mod 4, the difference in 32-bit two's complement.
    struct Caso {
        uint8_t idade;
        uint64_t id;
        uint32_t ate;
    };
    const Caso casos[] = {{20, 23, S + 3}, {20, 20, S + 2}, {18, 17, S + 3}, {19, 0, S + 5}, {17, 1'000'001, S + 2}};
    for (const Caso& k : casos) {
        Jogador j;
        j.idade = k.idade;
        j.id = k.id;
        EXPECT_EQ(virada::contrato_de_quem_sobe(S, j), k.ate) << int(k.idade) << " anos, id " << k.id;
    }
    // An empty squad of a club in debt: 22 generated youngsters with ids in order.
    Career c = dois_clubes();
    c.clubes[1].caixa = -1;
    Gerador g = virada::gerador_da_virada(c);
    std::vector<std::string> msgs;
    virada::completar_elenco(c, 1, g, msgs);
    ASSERT_EQ(c.clubes[1].elenco.size(), 22u);
    for (uint64_t k = 0; k < 22; ++k) EXPECT_EQ(c.clubes[1].elenco[k].id, 10'000 + k);
    EXPECT_EQ(c.proximo_id, 10'022u);
}

TEST(ContratosNaVirada, RegraDeSMais1) {
    struct Caso {
        uint32_t contrato_ate;
        bool emprestado;
        bool sai_do_meu;  // the user's club; a computer club always keeps him
    };
    const Caso casos[] = {
        {0, false, true}, {S, false, true}, {S + 1, false, true}, {S + 2, false, false},
        {S + 5, false, false}, {S + 1, true, false}, {S, true, false},
    };
    for (const Caso& k : casos) {
        Career c = dois_clubes();
        for (Clube& cl : c.clubes) {
            Jogador j = jogador_de_teste(5, 60.0f, Posicao::Meia, 30, k.contrato_ate);
            if (k.emprestado) j.emprestimo = Emprestimo{};
            cl.elenco = {jogador_de_teste(1, 60.0f), j, jogador_de_teste(2, 60.0f)};
        }
        std::vector<std::string> msgs;
        virada::encerrar_contratos(c, 0, msgs);
        virada::encerrar_contratos(c, 1, msgs);
        const std::vector<Jogador>& meu = c.clubes[0].elenco;
        EXPECT_EQ(meu.size(), k.sai_do_meu ? 2u : 3u) << "contrato até " << k.contrato_ate;
        EXPECT_EQ(c.livres.size(), k.sai_do_meu ? 1u : 0u);
        EXPECT_EQ(msgs.size(), k.sai_do_meu ? 1u : 0u);
        if (k.sai_do_meu) {
            EXPECT_EQ(meu[1].id, 2u) << "the others keep their order";
        }
        // The computer club keeps him; an ending contract is renewed at the ability's wage
        // until S + 2 + (5 × 7 + 30) mod 3 = S + 4.
        ASSERT_EQ(c.clubes[1].elenco.size(), 3u);
        const Jogador& dele = c.clubes[1].elenco[1];
        if (k.contrato_ate <= S + 1) {
            EXPECT_EQ(dele.contrato_ate, S + 4);
            EXPECT_EQ(dele.salario, salario_por_habilidade(60));
        } else {
            EXPECT_EQ(dele.contrato_ate, k.contrato_ate);
            EXPECT_EQ(dele.salario, 100'000);
        }
    }
}

TEST(ContratosNaVirada, NoticiaDoFimELivre) {
    Career c = dois_clubes();
    Jogador a = jogador_de_teste(1, 60.0f, Posicao::Meia, 30, S + 1);
    a.nome = "Abel";
    Jogador b = jogador_de_teste(2, 60.0f, Posicao::Meia, 30, S);
    b.nome = "Beto";
    b.sem_renovacao = true;
    b.temporadas_livre = 3;
    c.clubes[0].elenco = {a, b};
    std::vector<std::string> msgs;
    virada::encerrar_contratos(c, 0, msgs);
    EXPECT_TRUE(c.clubes[0].elenco.empty());
    ASSERT_EQ(msgs.size(), 2u);
    EXPECT_EQ(msgs[0], "Abel chegou ao fim do contrato e saiu de graça — ninguém renovou com ele.");
    EXPECT_EQ(msgs[1], "Beto chegou ao fim do contrato e saiu de graça.");
    ASSERT_EQ(c.livres.size(), 2u);
    EXPECT_EQ(c.livres[1].temporadas_livre, 0u);
    EXPECT_FALSE(c.livres[1].sem_renovacao);
    EXPECT_EQ(c.livres[1].salario, 100'000) << "wage and contract as they were";
    EXPECT_EQ(c.livres[1].contrato_ate, S);
}

// A youngster who comes up in the fill has played no season: the same close does not
// let him go at the end of a contract.
TEST(ContratosNaVirada, GarotoQueSobeNaViradaFica) {
    for (uint64_t id = 600; id < 604; ++id) {
        Career c = dois_clubes();
        Clube& meu = c.clubes[0];
        encher(meu, 21, 60.0f, 25, 100);
        meu.base.push_back(jogador_de_teste(id, 50.0f, Posicao::Meia, 19, 0));
        Gerador g = virada::gerador_da_virada(c);
        std::vector<std::string> msgs;
        virada::elenco_do_clube(c, 0, g, msgs);
        ASSERT_EQ(meu.elenco.size(), 22u);
        EXPECT_EQ(meu.elenco.back().id, id);
        EXPECT_TRUE(c.livres.empty());
    }
}

TEST(Arrumacao, PedidosMarcasEOnzeRefeito) {
    Career c = dois_clubes();
    Clube& cl = c.clubes[1];
    encher(cl, 22, 60.0f, 25, 100);
    cl.elenco[3].pedido = 1'000'000;
    cl.elenco[4].sem_renovacao = true;
    cl.formacao = "3-5-2";
    cl.titulares = {0, 0, 0};
    virada::arrumar_elenco(c, 1);
    EXPECT_FALSE(cl.elenco[3].pedido);
    EXPECT_FALSE(cl.elenco[4].sem_renovacao);
    EXPECT_EQ(cl.titulares, escolher_titulares(cl.elenco, 0, "3-5-2"));
    EXPECT_EQ(cl.titulares.size(), 11u);
}

TEST(BalcaoNaVirada, RenovacaoDoBalcao) {
    Career c = dois_clubes();
    Jogador antigo = jogador_de_teste(1, 60.0f, Posicao::Meia, 25);
    antigo.temporadas_livre = 1;  // a season in the pool: leaves the game
    Jogador trinta = jogador_de_teste(2, 60.0f, Posicao::Meia, 30);  // 31 now: 1 − 1 ÷ 60
    trinta.contrato_ate = S + 1;
    trinta.condicao = 40;
    trinta.amarelos = 2;
    trinta.lesionado_ate = S * 100 + 50;
    trinta.suspenso_ate = S * 100 + 51;
    Jogador moco = jogador_de_teste(3, 60.0f, Posicao::Meia, 28);  // 29: untouched
    moco.atributos.pac = 99.0f;
    Jogador trinta_e_dois = jogador_de_teste(4, 60.0f, Posicao::Meia, 32);  // 33: 1 − 3 ÷ 60
    c.livres = {antigo, trinta, moco, trinta_e_dois};
    std::vector<std::string> msgs;
    virada::renovar_livres(c, msgs);
    ASSERT_EQ(c.livres.size(), 3u);
    // Ability: 60 (moço), 59, 57.
    EXPECT_EQ(c.livres[0].id, 3u);
    EXPECT_EQ(c.livres[1].id, 2u);
    EXPECT_EQ(c.livres[2].id, 4u);
    EXPECT_EQ(c.livres[0].atributos.pac, 99.0f) << "below 30 nothing is touched";
    const Jogador& t = c.livres[1];
    EXPECT_EQ(t.idade, 31);
    EXPECT_NEAR(t.atributos.pas, 59.0f, 1e-4f);
    EXPECT_NEAR(c.livres[2].atributos.pas, 57.0f, 1e-4f);
    EXPECT_EQ(t.salario, salario_por_habilidade(59));
    EXPECT_EQ(t.contrato_ate, 0u);
    EXPECT_EQ(t.condicao, 100);
    EXPECT_EQ(t.amarelos, 0);
    EXPECT_EQ(t.lesionado_ate + t.suspenso_ate, 0u);
    for (const Jogador& j : c.livres) EXPECT_EQ(j.temporadas_livre, 1u);
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0], "3 jogadores estão sem clube e assinam de graça.");

    // Next close: all three leave; an empty pool says nothing.
    msgs.clear();
    virada::renovar_livres(c, msgs);
    EXPECT_TRUE(c.livres.empty());
    EXPECT_TRUE(msgs.empty());
    // A pool of one keeps the plural.
    c.livres = {jogador_de_teste(9, 50.0f)};
    virada::renovar_livres(c, msgs);
    EXPECT_EQ(msgs, std::vector<std::string>{"1 jogadores estão sem clube e assinam de graça."});
}

TEST(BalcaoNaVirada, OrdemDoBalcao) {
    struct Entrada {
        uint64_t id;
        float habilidade;
        uint8_t idade;  // before the turnover's birthday
    };
    // Ability descending, then age ascending, then id ascending.
    const Entrada entradas[] = {{50, 55.0f, 24}, {40, 70.0f, 27}, {30, 55.0f, 21}, {20, 55.0f, 21}, {10, 62.0f, 26}};
    Career c = dois_clubes();
    for (const Entrada& e : entradas) c.livres.push_back(jogador_de_teste(e.id, e.habilidade, Posicao::Meia, e.idade));
    std::vector<std::string> msgs;
    virada::renovar_livres(c, msgs);
    std::vector<uint64_t> ids;
    for (const Jogador& j : c.livres) ids.push_back(j.id);
    EXPECT_EQ(ids, (std::vector<uint64_t>{40, 10, 20, 30, 50}));
}

TEST(BalcaoNaVirada, ProximoIdAcimaDeTodos) {
    Career c = dois_clubes();
    c.proximo_id = 3;
    c.clubes[1].elenco.push_back(jogador_de_teste(41, 50.0f));
    c.clubes[1].base.push_back(jogador_de_teste(57, 50.0f));
    virada::preparar_virada(c);
    EXPECT_EQ(c.proximo_id, 58u);
    c.livres.push_back(jogador_de_teste(90, 50.0f));
    virada::preparar_virada(c);
    EXPECT_EQ(c.proximo_id, 91u);
}

namespace {

// The whole pass over the built-in world, minus the retirements: two closes in a row.
Career duas_viradas(uint64_t semente, std::vector<std::string>& msgs) {
    Career c = carreira_nova();
    c.seed = semente;
    for (int vez = 0; vez < 2; ++vez) {
        virada::preparar_virada(c);
        Gerador g = virada::gerador_da_virada(c);
        for (uint64_t i = 0; i < c.clubes.size(); ++i) {
            virada::juventude_do_clube(c, i, g, msgs);
            virada::elenco_do_clube(c, i, g, msgs);
        }
        virada::renovar_livres(c, msgs);
        c.temporada += 1;
    }
    return c;
}

}  // namespace

TEST(Virada, MundoInteiroElencosDe22EMesmaSementeMesmoBalcao) {
    std::vector<std::string> a_msgs;
    const Career a = duas_viradas(99, a_msgs);
    std::set<uint64_t> ids;
    std::size_t total = 0;
    for (const Clube& cl : a.clubes) {
        if (cl.id != a.clube) {
            EXPECT_GE(cl.elenco.size(), 22u) << cl.nome;
        }
        EXPECT_LE(cl.base.size(), 12u) << cl.nome;
        EXPECT_EQ(cl.titulares.size(), 11u) << cl.nome;
        for (const auto* lista : {&cl.elenco, &cl.base})
            for (const Jogador& j : *lista) {
                ids.insert(j.id);
                ++total;
                EXPECT_LT(j.id, a.proximo_id);
            }
    }
    for (const Jogador& j : a.livres) {
        ids.insert(j.id);
        ++total;
        EXPECT_EQ(j.temporadas_livre, 1u);
    }
    EXPECT_EQ(ids.size(), total) << "player ids stay unique";
    EXPECT_FALSE(a.livres.empty());

    std::vector<std::string> b_msgs;
    const Career b = duas_viradas(99, b_msgs);
    EXPECT_EQ(a.livres, b.livres);
    EXPECT_EQ(a.clubes, b.clubes);
    EXPECT_EQ(a_msgs, b_msgs);

    std::vector<std::string> c_msgs;
    const Career outra = duas_viradas(100, c_msgs);
    EXPECT_NE(a.clubes, outra.clubes) << "the intake follows the career's seed";
}

TEST(Preenchimento, EmpateFicaComOUltimo) {
    Career c = dois_clubes();
    Clube& cl = c.clubes[1];
    encher(cl, 20, 60.0f, 25, 100);
    for (uint64_t id : {500u, 501u, 502u}) {
        Jogador l = jogador_de_teste(id, id == 502u ? 50.0f : 55.0f, Posicao::Meia, 29);
        l.temporadas_livre = 1;
        c.livres.push_back(l);
    }
    Gerador g = virada::gerador_da_virada(c);
    std::vector<std::string> msgs;
    virada::completar_elenco(c, 1, g, msgs);
    // Equal ability: the later in the pool first, then the other.
    ASSERT_EQ(cl.elenco.size(), 22u);
    EXPECT_EQ(cl.elenco[20].id, 501u);
    EXPECT_EQ(cl.elenco[21].id, 500u);

    // Equal youngsters: the later in the academy.
    Career d = dois_clubes();
    encher(d.clubes[0], 21, 60.0f, 25, 100);
    for (uint64_t id : {600u, 601u, 602u}) d.clubes[0].base.push_back(jogador_de_teste(id, id == 602u ? 40.0f : 48.0f));
    virada::completar_elenco(d, 0, g, msgs);
    EXPECT_EQ(d.clubes[0].elenco.back().id, 601u);
    EXPECT_EQ(d.clubes[0].base.size(), 2u);
}

// The user's club that renewed nobody: every contract ends at this close, and the club is
// brought back to 18 from the pool, its two goalkeepers first and then the best, each on
// the counter's terms and with its line of news. The players who left it in this close
// are not on offer yet.
TEST(ElencoCurtoDoUsuario, SemRenovarNinguemVoltaA18PeloBalcao) {
    Career c = dois_clubes();
    Clube& meu = c.clubes[0];
    for (uint64_t k = 0; k < 22; ++k)
        meu.elenco.push_back(jogador_de_teste(100 + k, 75.0f, k < 2 ? Posicao::Goleiro : Posicao::Meia, 25, S + 1));
    // Twenty players of a season in the pool, abilities 41 to 60, ages 22 to 31; the two
    // weakest are goalkeepers.
    for (uint64_t k = 0; k < 20; ++k) {
        Jogador l = jogador_de_teste(500 + k, 41.0f + static_cast<float>(k), k < 2 ? Posicao::Goleiro : Posicao::Meia,
                                     static_cast<uint8_t>(22 + k / 2));
        l.temporadas_livre = 1;
        l.moral = 20;
        l.sem_renovacao = true;
        c.livres.push_back(l);
    }
    Gerador g = virada::gerador_da_virada(c);
    std::vector<std::string> msgs;
    virada::elenco_do_clube(c, 0, g, msgs);
    ASSERT_TRUE(meu.elenco.empty());
    ASSERT_EQ(msgs.size(), 22u);
    msgs.clear();

    virada::completar_o_elenco_do_usuario(c, g, msgs);
    ASSERT_EQ(meu.elenco.size(), 18u);
    ASSERT_EQ(msgs.size(), 18u);
    for (uint64_t k = 0; k < 18; ++k) {
        const Jogador& j = meu.elenco[k];
        EXPECT_EQ(j.id, k < 2 ? 501 - k : 521 - k) << "the goalkeepers, then the best ability";
        EXPECT_EQ(j.moral, 70);
        EXPECT_EQ(j.temporadas_livre, 0u);
        EXPECT_FALSE(j.sem_renovacao);
        EXPECT_EQ(msgs[k], "Elenco curto: " + j.nome + " estava sem clube e assinou até " +
                               std::to_string(j.contrato_ate) + " por " + reais(j.salario) + " ao ano.");
    }
    // Ability 60 at 31: he asks 2 seasons from 2027 at 0.92 of his ability's wage.
    EXPECT_EQ(meu.elenco[2].contrato_ate, S + 3);
    EXPECT_EQ(meu.elenco[2].salario, 159'018);
    // Ability 41 at 22 asks 4 seasons; his 0.92 is below the floor, so the floor.
    EXPECT_EQ(meu.elenco[1].contrato_ate, S + 5);
    EXPECT_EQ(meu.elenco[1].salario, 60'000);
    EXPECT_EQ(meu.titulares, escolher_titulares(meu.elenco, 0, meu.formacao));
    EXPECT_EQ(meu.titulares.size(), 11u);
    // Left in the pool: the two weakest players in the field and the 22 who have just left.
    EXPECT_EQ(c.livres.size(), 24u);
    EXPECT_EQ(c.proximo_id, 10'000u) << "no youngster was made";
}

// How the short club is brought to 18: only when it is short, from the pool while it has
// someone for it, then from the academy and with generated youngsters, as the squad fill.
// (Its two goalkeepers are already there: what it lacks first is another table's.)
TEST(ElencoCurtoDoUsuario, SoQuandoCurtoEDepoisDoBalcaoABase) {
    struct Caso {
        const char* nome;
        std::size_t elenco;
        std::size_t livres;    // of a season in the pool, ability 55
        uint32_t temporadas;   // theirs
        std::size_t garotos;   // in the academy, ability 50
        int64_t caixa;
        std::size_t do_balcao, da_base, gerados;
    };
    const Caso casos[] = {
        {"já tem 18", 18, 5, 1, 0, 50'000'000, 0, 0, 0},
        {"17: um do balcão", 17, 5, 1, 0, 50'000'000, 1, 0, 0},
        {"balcão curto, depois a base", 10, 3, 1, 2, 50'000'000, 3, 2, 3},
        {"quem chegou nesta virada não conta", 15, 5, 0, 1, 50'000'000, 0, 1, 2},
        {"endividado não contrata do balcão", 16, 5, 1, 0, -1, 0, 0, 2},
        {"elenco vazio", 0, 0, 1, 0, 50'000'000, 0, 0, 18},
    };
    for (const Caso& k : casos) {
        Career c = dois_clubes();
        Clube& meu = c.clubes[0];
        meu.caixa = k.caixa;
        encher(meu, k.elenco, 60.0f, 25, 100);
        for (std::size_t i = 0; i < std::min<std::size_t>(k.elenco, 2); ++i) meu.elenco[i].posicao = Posicao::Goleiro;
        for (std::size_t i = 0; i < k.livres; ++i) {
            Jogador l = jogador_de_teste(500 + i, 55.0f);
            l.temporadas_livre = k.temporadas;
            c.livres.push_back(l);
        }
        for (std::size_t i = 0; i < k.garotos; ++i) meu.base.push_back(jogador_de_teste(600 + i, 50.0f, Posicao::Meia, 18));
        Gerador g = virada::gerador_da_virada(c);
        std::vector<std::string> msgs;
        virada::completar_o_elenco_do_usuario(c, g, msgs);
        ASSERT_EQ(meu.elenco.size(), std::max<std::size_t>(k.elenco, 18)) << k.nome;
        std::size_t do_balcao = 0, da_base = 0, gerados = 0;
        for (std::size_t i = k.elenco; i < meu.elenco.size(); ++i) {
            const uint64_t id = meu.elenco[i].id;
            (id >= 10'000 ? gerados : id >= 600 ? da_base : do_balcao) += 1;
        }
        EXPECT_EQ(do_balcao, k.do_balcao) << k.nome;
        EXPECT_EQ(da_base, k.da_base) << k.nome;
        EXPECT_EQ(gerados, k.gerados) << k.nome;
        EXPECT_EQ(msgs.size(), meu.elenco.size() - k.elenco) << k.nome << ": a line for each";
        EXPECT_EQ(c.proximo_id, 10'000u + k.gerados) << k.nome;
    }
}
