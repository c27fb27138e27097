// The squads' turn of the close on a small world: whatever took its goalkeepers (ending
// contracts, a retirement, a fill by ability alone), every club starts the next season
// with one, and the user's club, when it has to sign, with two.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "career/core/dinheiro.h"
#include "career/core/gerador.h"
#include "career/virada/virada_do_elenco.h"
#include "career/world/geracao.h"
#include "tests/market/mercado_de_teste.h"

namespace {

constexpr uint32_t S = 2026;
constexpr uint64_t PRIMEIRO_GERADO = 10'000;
constexpr uint64_t GOLEIRO_DA_BASE = 600;
constexpr uint64_t PRIMEIRO_GOLEIRO_LIVRE = 700;

// How the club's squad stands when the close begins (besides its players in the field,
// all of ability 60 with long contracts).
enum class Antes {
    dois_no_fim_do_contrato,  // two goalkeepers whose contracts end at this close
    um_que_se_aposenta,       // one goalkeeper of 40 who retires for sure
    um_que_fica,              // one goalkeeper with a long contract
    nenhum,                   // no goalkeeper at all
};

Jogador goleiro(uint64_t id, float habilidade, uint8_t idade, uint32_t contrato_ate) {
    return jogador_de_teste(id, habilidade, Posicao::Goleiro, idade, contrato_ate);
}

// Three clubs, the user's at 0 and two computer clubs; club k of them is the one of the
// case. The others have two goalkeepers and want for nothing. Every academy is full, of
// boys of 40 in the field (so the intake draws nothing), but the case's, which may hold a
// goalkeeper of 40 among them. The pool holds four players in the field of 55 and the
// case's goalkeepers, all of a season there.
Career mundo(uint64_t k, Antes antes, std::size_t de_linha, std::size_t livres, float goleiro_livre, bool na_base) {
    Career c;
    c.seed = 0x601;
    c.temporada = S;
    c.clube = 0;
    c.proximo_id = PRIMEIRO_GERADO;
    for (uint64_t i = 0; i < 3; ++i) {
        Clube cl;
        cl.id = i;
        cl.nome = "Clube " + std::to_string(i);
        cl.sigla = "C" + std::to_string(i);
        cl.pais = "BRA";
        cl.divisao = 1;
        cl.reputacao = 50;
        cl.caixa = 50'000'000;
        const uint64_t id0 = (i + 1) * 1000;
        std::size_t em_campo = 20;
        if (i != k) {
            cl.elenco = {goleiro(id0, 60.0f, 25, S + 3), goleiro(id0 + 1, 60.0f, 25, S + 3)};
        } else {
            em_campo = de_linha;
            if (antes == Antes::dois_no_fim_do_contrato)
                cl.elenco = {goleiro(id0, 60.0f, 25, S + 1), goleiro(id0 + 1, 60.0f, 25, S)};
            if (antes == Antes::um_que_se_aposenta) cl.elenco = {goleiro(id0, 40.0f, 40, S + 3)};
            if (antes == Antes::um_que_fica) cl.elenco = {goleiro(id0, 60.0f, 25, S + 3)};
        }
        for (std::size_t n = 0; n < em_campo; ++n)
            cl.elenco.push_back(jogador_de_teste(id0 + 100 + n, 60.0f, Posicao::Meia, 25, S + 3));
        for (uint64_t n = 0; n < 12; ++n)
            cl.base.push_back(jogador_de_teste(id0 + 500 + n, 40.0f, Posicao::Atacante, 17));
        if (i == k && na_base) cl.base.back() = goleiro(GOLEIRO_DA_BASE, 40.0f, 17, 0);
        c.clubes.push_back(std::move(cl));
    }
    for (uint64_t n = 0; n < 4; ++n) {
        Jogador l = jogador_de_teste(500 + n, 55.0f, Posicao::Meia, 27);
        l.temporadas_livre = 1;
        c.livres.push_back(l);
    }
    for (uint64_t n = 0; n < livres; ++n) {
        Jogador l = goleiro(PRIMEIRO_GOLEIRO_LIVRE + n, goleiro_livre, 27, 0);
        l.temporadas_livre = 1;
        c.livres.push_back(l);
    }
    return c;
}

bool tem(const std::vector<std::string>& linhas, const std::string& linha) {
    return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
}

}  // namespace

TEST(GoleirosNaVirada, TodoClubeComecaComGoleiro) {
    struct Caso {
        const char* nome;
        uint64_t clube;  // 0: the user's
        Antes antes;
        std::size_t de_linha;  // players in the field
        std::size_t saem;      // of them, whose contracts end at this close
        std::size_t livres;    // goalkeepers in the pool
        float goleiro_livre;   // their ability
        bool na_base;          // a goalkeeper in the academy
        bool endividado;
        const char* chegam;    // the goalkeepers who join, in order: L pool, B academy, G generated
        std::size_t goleiros;  // the goalkeepers after the close
        std::size_t elenco;    // the squad after the close
    };
    const Caso casos[] = {
        {"usuário: os dois contratos acabam juntos", 0, Antes::dois_no_fim_do_contrato, 20, 0, 2, 50.0f, false, false, "LL", 2, 22},
        {"computador: os dois contratos renovam", 1, Antes::dois_no_fim_do_contrato, 20, 0, 2, 50.0f, false, false, "", 2, 22},
        // The fill to 22 takes the best of the pool, a player in the field; a goalkeeper
        // comes after it.
        {"usuário: o único goleiro se aposenta", 0, Antes::um_que_se_aposenta, 21, 0, 2, 50.0f, false, false, "LL", 2, 24},
        {"computador: o único goleiro se aposenta", 1, Antes::um_que_se_aposenta, 21, 0, 1, 50.0f, false, false, "L", 1, 23},
        {"usuário: goleiro só na base", 0, Antes::dois_no_fim_do_contrato, 20, 0, 0, 50.0f, true, false, "BG", 2, 22},
        {"computador: goleiro só na base", 2, Antes::nenhum, 22, 0, 0, 50.0f, true, false, "B", 1, 23},
        {"computador: o da base é melhor que o do balcão", 1, Antes::nenhum, 22, 0, 1, 35.0f, true, false, "B", 1, 23},
        {"usuário: nenhum em lugar nenhum", 0, Antes::dois_no_fim_do_contrato, 20, 0, 0, 50.0f, false, false, "GG", 2, 22},
        {"computador: nenhum em lugar nenhum", 1, Antes::nenhum, 22, 0, 0, 50.0f, false, false, "G", 1, 23},
        {"computador: endividado, nenhum do balcão", 2, Antes::nenhum, 22, 0, 2, 50.0f, false, true, "G", 1, 23},
        // One in the field leaves with the two goalkeepers: 19, enough by size alone.
        {"usuário: 19 sem goleiro", 0, Antes::dois_no_fim_do_contrato, 20, 1, 2, 50.0f, false, false, "LL", 2, 21},
        {"computador: 19 sem goleiro", 1, Antes::nenhum, 19, 0, 1, 50.0f, false, false, "L", 1, 23},
        // Short, with one goalkeeper: the second before the best in the field.
        {"usuário: 17 com um goleiro", 0, Antes::um_que_fica, 21, 5, 2, 50.0f, false, false, "L", 2, 18},
        // 18 or more with a goalkeeper: the coach's choice, nothing to sign.
        {"usuário: 22 com um goleiro", 0, Antes::um_que_fica, 21, 0, 2, 50.0f, false, false, "", 1, 22},
    };
    for (const Caso& k : casos) {
        Career c = mundo(k.clube, k.antes, k.de_linha, k.livres, k.goleiro_livre, k.na_base);
        Clube& dele = c.clubes[k.clube];
        const uint64_t primeiro_em_campo = (dele.id + 1) * 1000 + 100;
        for (Jogador& j : dele.elenco)
            if (j.id >= primeiro_em_campo && j.id < primeiro_em_campo + k.saem) j.contrato_ate = S + 1;
        if (k.endividado) dele.caixa = -1;
        std::vector<uint64_t> ids_antes;
        for (const Jogador& j : dele.elenco) ids_antes.push_back(j.id);
        std::vector<std::string> msgs;
        virada::virar_os_elencos(c, msgs);

        const auto goleiros_de = [](const Clube& cl) {
            return static_cast<std::size_t>(std::count_if(cl.elenco.begin(), cl.elenco.end(),
                                                          [](const Jogador& j) { return j.posicao == Posicao::Goleiro; }));
        };
        for (const Clube& cl : c.clubes) EXPECT_EQ(goleiros_de(cl), cl.id == k.clube ? k.goleiros : 2u) << k.nome << ", " << cl.nome;
        EXPECT_EQ(dele.elenco.size(), k.elenco) << k.nome;
        std::string chegaram;
        for (const Jogador& j : dele.elenco) {
            if (j.posicao != Posicao::Goleiro || std::count(ids_antes.begin(), ids_antes.end(), j.id) > 0) continue;
            chegaram += j.id >= PRIMEIRO_GERADO ? 'G' : j.id == GOLEIRO_DA_BASE ? 'B' : 'L';
            EXPECT_GT(j.contrato_ate, S + 1) << k.nome << ": he stays past the close";
            if (k.clube != c.clube) continue;
            // The user hears of each, in the top-up's words.
            const std::string linha =
                j.id >= PRIMEIRO_GERADO || j.id == GOLEIRO_DA_BASE
                    ? "Elenco curto: " + j.nome + " subiu da base para completar o grupo."
                    : "Elenco curto: " + j.nome + " estava sem clube e assinou até " + std::to_string(j.contrato_ate) +
                          " por " + reais(j.salario) + " ao ano.";
            EXPECT_TRUE(tem(msgs, linha)) << k.nome << ": " << linha;
        }
        EXPECT_EQ(chegaram, k.chegam) << k.nome;
        EXPECT_EQ(dele.titulares.size(), 11u) << k.nome;
        if (k.clube != c.clube) {
            for (const std::string& m : msgs) EXPECT_EQ(m.find("Elenco curto"), std::string::npos) << k.nome << ": " << m;
        }
    }
}

// A goalkeeper made for a club that has none comes from a stream of his own, keyed by
// his id with 0x601e: the pass's stream draws the same for every club after it, whose
// intake is the same boys (their ids one further on).
TEST(GoleirosNaVirada, GoleiroFeitoNaoMexeNoSorteioDosOutros) {
    // Club 1 with no goalkeeper anywhere, or with one of its own; club 2 with room in
    // its academy for its intake.
    Career sem = mundo(1, Antes::nenhum, 22, 0, 50.0f, false);
    Career com = mundo(1, Antes::nenhum, 21, 0, 50.0f, false);
    com.clubes[1].elenco.push_back(goleiro(2999, 60.0f, 25, S + 3));
    for (Career* c : {&sem, &com}) c->clubes[2].base.clear();
    std::vector<std::string> msgs;
    virada::virar_os_elencos(sem, msgs);
    virada::virar_os_elencos(com, msgs);

    const Jogador& feito = sem.clubes[1].elenco.back();
    ASSERT_EQ(feito.posicao, Posicao::Goleiro);
    ASSERT_EQ(feito.id, PRIMEIRO_GERADO);
    Gerador proprio = Gerador::novo(semente_de(0x601, PRIMEIRO_GERADO, 0x601e));
    const Jogador esperado = gerar_garoto_na_posicao(proprio, 50, Posicao::Goleiro, PRIMEIRO_GERADO, "BRA", 0x601);
    EXPECT_EQ(feito.nome, esperado.nome);
    EXPECT_EQ(feito.atributos, esperado.atributos);
    EXPECT_EQ(feito.idade, esperado.idade);

    const std::vector<Jogador>& a = sem.clubes[2].base;
    const std::vector<Jogador>& b = com.clubes[2].base;
    ASSERT_EQ(a.size(), 3u);  // reputation 50: 50 ÷ 34 + 2 boys
    ASSERT_EQ(b.size(), a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].id, b[i].id + 1);
        EXPECT_EQ(a[i].nome, b[i].nome);
        EXPECT_EQ(a[i].posicao, b[i].posicao);
        EXPECT_EQ(a[i].atributos, b[i].atributos);
        EXPECT_EQ(a[i].potencial, b[i].potencial);
    }
}
