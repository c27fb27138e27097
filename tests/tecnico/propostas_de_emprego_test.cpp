// Job offers: which clubs court the coach, the roll, its lapse and spacing, the offer
// card and the answer.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "career/tecnico/cartaz_do_tecnico.h"
#include "career/tecnico/demissao.h"
#include "career/tecnico/propostas_de_emprego.h"
#include "career/telas/painel.h"
#include "tests/market/mercado_de_teste.h"
#include "tests/tecnico/apoio_diretoria.h"

namespace {

// The coach at club 0 (level 2 of Brazil, reputation 60) with standing 70.
Career carreira_cortejada() {
    Career c;
    c.seed = 0x77ull;
    c.temporada = 2026;
    c.rodada = 5;
    // Each call passes the current size as the first argument, so it equals the club's index; the
    // tests then compare c.proposta->clube with these positions. The order of the calls is
    // therefore part of the fixture.
    const auto clube = [&](std::string pais, uint8_t divisao, uint8_t reputacao) {
        c.clubes.push_back(clube_de_teste(c.clubes.size(), std::move(pais), divisao, reputacao));
    };
    clube("BRA", 2, 60);  // 0: the coach's
    clube("ESP", 1, 68);  // 1: abroad, 8 above: yes
    clube("ESP", 2, 67);  // 2: abroad, 7 above: no
    clube("BRA", 1, 40);  // 3: a higher division of his country: yes
    clube("BRA", 2, 70);  // 4: his division, 70 ≤ standing: yes
    clube("BRA", 2, 71);  // 5: above his standing: no
    clube("BRA", 3, 90);  // 6: a lower division: never
    clube("ITA", 1, 69);  // 7: not a playable country
    c.clube = 0;
    // The fraction is dropped, not rounded: 70.2 gives a standing of 70, which is why club 4 at 70
    // qualifies and club 5 at 71 does not.
    c.reputacao_tecnico = 77;  // 0.4 × 60 + 0.6 × 77 = 70.2
    return c;
}

}  // namespace

TEST(PropostasDeEmprego, QuemCortejaOTecnico) {
    Career base = carreira_cortejada();
    ASSERT_EQ(cartaz_do_tecnico(base), 70u);
    std::set<uint64_t> vistos;
    // A chance of 1.0 takes luck out of whether an offer comes, and the round number varies which
    // club is drawn. Each pass works on a new copy because an offer already on the table would
    // block the next roll.
    for (uint64_t r = 0; r < 60; ++r) {
        Career c = base;
        c.rodada = r;
        ASSERT_TRUE(gerar_proposta(c, 1.0f, MARCA_DA_RODADA));
        vistos.insert(c.proposta->clube);
    }
    // Comparing whole sets checks both directions: each of the three suitors turns up at least
    // once in the 60 draws, and none of the other clubs ever does.
    EXPECT_EQ(vistos, (std::set<uint64_t>{1, 3, 4}));

    // Standing 37: nobody, since every club asks at least 38.
    Career c = base;
    c.reputacao_tecnico = 0;
    c.clubes[0].reputacao = 94;  // 37.6
    ASSERT_EQ(cartaz_do_tecnico(c), 37u);
    // Club 3 sits in a higher division and now has reputation 0, so it would be the easiest suitor
    // of all. The refusal shows that the floor of 38 holds even for it.
    c.clubes[3].reputacao = 0;
    EXPECT_FALSE(gerar_proposta(c, 1.0f, MARCA_DA_RODADA));
}

TEST(PropostasDeEmprego, CincoMaisFamososEDeterminismo) {
    Career base = carreira_de_teste(14);
    // The standing is 0.4 × 50 + 0.6 × 100 = 80, above every club's reputation here, so it rules
    // nobody out and only the cut to five decides.
    base.reputacao_tecnico = 100;
    base.clubes[0].reputacao = 50;
    for (uint64_t i = 1; i < 14; ++i) base.clubes[i].reputacao = static_cast<uint8_t>(60 + (i % 4));  // 60..63
    base.clubes[13].reputacao = 50;  // not 8 above
    std::set<uint64_t> vistos;
    for (uint64_t r = 0; r < 80; ++r) {
        Career c = base;
        c.rodada = r;
        const auto texto = gerar_proposta(c, 1.0f, MARCA_DA_RODADA);
        ASSERT_TRUE(texto);
        vistos.insert(c.proposta->clube);
        // A second copy with the same round must give the same text and the same offer, so the
        // draw may depend on the career's state alone and not on a generator that advances between
        // calls.
        Career d = base;
        d.rodada = r;
        EXPECT_EQ(gerar_proposta(d, 1.0f, MARCA_DA_RODADA), texto);
        EXPECT_EQ(d.proposta, c.proposta);
    }
    // Reputation 63: 3, 7, 11; 62: 2, 6 (then 10): the five best by reputation, then id.
    EXPECT_EQ(vistos, (std::set<uint64_t>{3, 7, 11, 2, 6}));
}

TEST(PropostasDeEmprego, OfertaNaMesaEResposta) {
    Career c = carreira_cortejada();
    // At 0 neither club outranks the coach's 60 any more. Club 3 stays a suitor at 40 because it
    // courts through its higher division, not its reputation.
    c.clubes[1].reputacao = 0;
    c.clubes[4].reputacao = 0;  // club 3 alone
    c.historico.clear();
    const auto texto = gerar_proposta(c, 1.0f, MARCA_DA_RODADA);
    ASSERT_TRUE(texto);
    EXPECT_EQ(texto->texto, "Clube 3 (Série A) procurou você. Há uma proposta na mesa — responda em até 3 rodadas.");
    // The fourth value is the deadline written as season × 100 + round: the offer is made in round
    // 5 and lasts 3 rounds, so 2026 × 100 + 8 = 202608.
    const Proposta esperada{3, 2026, 5, 202608, "Brigar por título e por vaga na Libertadores."};
    EXPECT_EQ(c.proposta, esperada);
    // One on the table: no other roll.
    EXPECT_FALSE(gerar_proposta(c, 1.0f, MARCA_DA_RODADA));

    auto card = vista_da_proposta(c);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->rodadas_para_responder, 3u);
    EXPECT_EQ(card->clube_atual, "Clube 0");
    EXPECT_EQ(card->divisao_atual, "Série B");
    EXPECT_EQ(card->reputacao_atual, 60u);
    EXPECT_EQ(card->objetivo, esperada.objetivo);
    // Round 8 is the deadline itself and leaves 0 rounds. Round 9 is past it and must stay at 0
    // instead of wrapping below zero. The round then returns to 5, because the answers below count
    // from it.
    c.rodada = 8;
    EXPECT_EQ(vista_da_proposta(c)->rodadas_para_responder, 0u);
    c.rodada = 9;
    EXPECT_EQ(vista_da_proposta(c)->rodadas_para_responder, 0u);
    c.rodada = 5;

    struct Caso {
        const char* nome;
        bool aceitar;
        void (*preparar)(Career&);
        std::string resposta;  // the message or the refusal
        bool muda;
    };
    const Caso casos[] = {
        {"aceita", true, [](Career&) {}, "Você deixou o Clube 0 e assumiu o Clube 3 (Série A).", true},
        {"recusa", false, [](Career&) {}, "Você recusou o convite do Clube 3 e segue no comando.", true},
        {"sem proposta", true, [](Career& k) { k.proposta.reset(); }, "não há proposta na mesa", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Career d = c;
        k.preparar(d);
        const Career antes = d;
        const auto r = responder_proposta(d, k.aceitar);
        if (!k.muda) {
            ASSERT_TRUE(std::holds_alternative<Recusa>(r));
            EXPECT_EQ(std::get<Recusa>(r).texto, k.resposta);
            // A refused answer must leave the whole career as it was, which is why the copy is
            // taken after the case's own preparation.
            EXPECT_TRUE(d == antes);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<PropostaRespondida>(r));
        EXPECT_EQ(std::get<PropostaRespondida>(r).mensagem, k.resposta);
        EXPECT_EQ(d.historico.back(), k.resposta);
        EXPECT_FALSE(d.proposta);
        // The next approach is allowed 8 rounds after the answer, 202605 + 8 = 202613, whether the
        // coach accepted or declined.
        EXPECT_EQ(d.sondagem_liberada_em, 202613u);
        EXPECT_EQ(d.clube, k.aceitar ? 3u : 0u);
        if (k.aceitar) {
            // An empty tecnico goes with the club the coach runs, so moving has to fill the name
            // at club 0 and clear it at club 3 together.
            EXPECT_FALSE(d.clubes[0].tecnico.empty());  // the old club gets a coach
            EXPECT_TRUE(d.clubes[3].tecnico.empty());
            ASSERT_EQ(d.passagens.size(), 1u);
            EXPECT_EQ(d.passagens[0].clube, 3u);
            EXPECT_FLOAT_EQ(d.paciencia, 66.1f);  // 55 + 0.3 × (77 − 40)
            EXPECT_EQ(d.clima_avisado, 1u);
        }
    }
}

TEST(PropostasDeEmprego, ChanceDaRodada) {
    // The values fit 0.04 × ((standing − 38) / 62)²: at 39 that is 0.04 / 3844 ≈ 1.0406e-5, and at
    // 100 it is 0.04. Below 38 the square would turn positive again, so 37 checks that the result
    // is held at zero.
    EXPECT_EQ(chance_de_proposta_na_rodada(37), 0.0f);
    EXPECT_EQ(chance_de_proposta_na_rodada(38), 0.0f);
    EXPECT_NEAR(chance_de_proposta_na_rodada(39), 1.0406e-5f, 1e-8f);
    EXPECT_NEAR(chance_de_proposta_na_rodada(100), 0.04f, 1e-7f);
}

TEST(PropostasDeEmprego, ObjetivoDaProposta) {
    struct Caso {
        uint8_t divisao;
        uint64_t posicao, posto;
        const char* texto;
    };
    // The rows sit on both sides of each boundary. In division 1 with posto 5, posicao 6 still
    // aims at the title, 7 and 9 fall in the middle, and 10 tips into rebuilding. In division 2
    // with posto 3, posicao 3 aims at promotion and 4 no longer does.
    const Caso casos[] = {
        {1, 10, 5, "Tirar o clube da situação em que está na Liga — a diretoria fala em reconstrução."},
        {2, 3, 3, "Buscar o acesso: a diretoria considera a Liga um lugar de passagem."},
        {2, 4, 3, "Colocar o clube na parte de cima da Liga."},
        {1, 6, 5, "Brigar por título e por vaga na Libertadores."},
        {1, 7, 5, "Colocar o clube na parte de cima da Liga."},
        {1, 9, 5, "Colocar o clube na parte de cima da Liga."},
    };
    for (const Caso& k : casos) EXPECT_EQ(objetivo_da_proposta(k.divisao, k.posicao, k.posto, "Liga"), k.texto);
}

// On the weekend: an offer lapses at its moment, no new one that round, none for 8 rounds.
TEST(PropostasDeEmprego, CaducaEEspera) {
    Career c = mundo_da_copa();
    c.clube = 30;  // level 2, reputation 60; standing 100 courts any level-1 club
    c.reputacao_tecnico = 255;
    // The current moment, 202608, equals the offer's deadline, so the weekly step must drop it on
    // that round and not one later.
    c.rodada = 8;
    c.proposta = Proposta{3, 2026, 5, 202608, "x"};
    std::vector<std::string> noticias;
    diretoria_da_semana(c, noticias);
    EXPECT_EQ(noticias, (std::vector<std::string>{"Clube 3 cansou de esperar e foi procurar outro técnico."}));
    EXPECT_FALSE(c.proposta);
    EXPECT_EQ(c.sondagem_liberada_em, 202616u);
    // With a chance of 1.0 and willing clubs, only the waiting period can stop these rolls. It
    // runs from 202608 to 202616, and round 16 itself is already free.
    for (uint64_t r = 8; r < 16; ++r) {
        c.rodada = r;
        EXPECT_FALSE(gerar_proposta(c, 1.0f, MARCA_DA_RODADA)) << r;
    }
    c.rodada = 16;
    EXPECT_TRUE(gerar_proposta(c, 1.0f, MARCA_DA_RODADA));

    // After a refusal in round 10, nothing before round 18.
    c.rodada = 10;
    ASSERT_TRUE(std::holds_alternative<PropostaRespondida>(responder_proposta(c, false)));
    c.rodada = 17;
    EXPECT_FALSE(gerar_proposta(c, 1.0f, MARCA_DA_RODADA));
    c.rodada = 18;
    EXPECT_TRUE(gerar_proposta(c, 1.0f, MARCA_DA_RODADA));
}

// A standing of 38 never brings an offer during a season; one of 100 does, at about 4 %.
TEST(PropostasDeEmprego, Cartaz38NuncaTrazProposta) {
    Career c = mundo_da_copa();
    c.clube = 30;
    c.clubes[30].reputacao = 95;  // 38.0 with reputation 0
    c.reputacao_tecnico = 0;
    // Top-division clubs at 30 lie within reach of a standing of 38, so suitors exist. It is the
    // chance of exactly zero at 38 that must keep offers away, not a lack of clubs.
    for (Clube& k : c.clubes) if (k.divisao == 1) k.reputacao = 30;
    ASSERT_EQ(cartaz_do_tecnico(c), 38u);
    c.paciencia = 100.0f;
    for (uint64_t r = 1; r <= 38; ++r) {
        c.rodada = r;
        std::vector<std::string> noticias;
        diretoria_da_semana(c, noticias);
        ASSERT_FALSE(c.proposta) << r;
    }
    c.reputacao_tecnico = 255;
    uint64_t ofertas = 0;
    for (uint64_t r = 1; r <= 200; ++r) {
        // Each trial starts from the same career, so an offer in one cannot block the next. Season
        // and round change to vary the roll: r = 200 becomes round 10 of 2031. At 4 % about 8
        // offers are expected, well inside the bounds.
        Career d = c;
        d.temporada = 2026 + static_cast<uint32_t>(r / 38);
        d.rodada = r % 38;
        std::vector<std::string> noticias;
        diretoria_da_semana(d, noticias);
        ofertas += d.proposta ? 1u : 0u;
    }
    EXPECT_GT(ofertas, 0u);
    EXPECT_LT(ofertas, 30u);
}
