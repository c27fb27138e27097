// Dismissal: the coach's loss, the clubs that open their doors, the card, taking one of
// them (asked or not), and the change of club.
#include <gtest/gtest.h>

#include "career/save/save.h"
#include "career/tecnico/demissao.h"
#include "tests/market/mercado_de_teste.h"
#include "tests/tecnico/apoio_diretoria.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

Career demitido_de(Career c, uint64_t clube, uint8_t reputacao_tecnico) {
    c.clube = clube;
    c.reputacao_tecnico = reputacao_tecnico;
    c.passagens = {Passagem{clube, c.clubes[clube].nome, 2026, std::nullopt}};
    std::vector<std::string> noticias;
    demitir(c, "maus resultados", c.temporada, noticias);
    EXPECT_EQ(noticias, (std::vector<std::string>{"O " + c.clubes[clube].nome + " demitiu você: maus resultados."}));
    return c;
}

}  // namespace

TEST(Demissao, PortasAbertas) {
    // Reputation 65 dismissed by a club of 60 (55 afterwards).
    Career c;
    c.seed = 9;
    const auto clube = [&](uint8_t divisao, uint8_t reputacao) {
        c.clubes.push_back(clube_de_teste(c.clubes.size(), "BRA", divisao, reputacao));
    };
    clube(2, 60);  // 0: the sacking club
    clube(2, 55);  // 1: yes
    clube(2, 56);  // 2: no, above 55
    clube(3, 30);  // 3: a lower division: yes
    clube(1, 20);  // 4: a higher division: never
    clube(4, 10);  // 5: a lower division: yes
    clube(3, 30);  // 6: a lower division: yes, behind 3 on id
    Career d = demitido_de(c, 0, 65);
    EXPECT_EQ(d.reputacao_tecnico, 55u);
    ASSERT_TRUE(d.demissao);
    EXPECT_EQ(d.demissao->opcoes, (std::vector<uint64_t>{1, 3, 6}));
    EXPECT_EQ(d.demissao->nome, "Clube 0");
    EXPECT_EQ(d.demissao->temporada, 2026u);
    EXPECT_EQ(d.passagens.back().fim, 2026u);
    EXPECT_FLOAT_EQ(d.paciencia, 0.0f);
    EXPECT_EQ(d.clima_avisado, 3u);
    EXPECT_FALSE(d.clubes[0].tecnico.empty());
    // The same state names the same coach.
    EXPECT_EQ(demitido_de(c, 0, 65).clubes[0].tecnico, d.clubes[0].tecnico);

    // Reputation 7 falls to 0: nobody takes him but the weakest of the lowest division.
    Career w = mundo_da_copa();
    for (uint64_t i = 0; i < 3; ++i) w.clubes.push_back(clube_de_teste(w.clubes.size(), "BRA", 4, 41));
    Career e = demitido_de(w, 5, 7);
    EXPECT_EQ(e.reputacao_tecnico, 0u);
    EXPECT_EQ(e.demissao->opcoes, (std::vector<uint64_t>{49, 50, 51}));  // four at 41 and one at 42: the weakest, then by id

    // The first rule keeping five offers the three best-reputed.
    Career f = demitido_de(mundo_da_copa(), 0, 56);
    EXPECT_EQ(f.demissao->opcoes, (std::vector<uint64_t>{44, 45, 46}));
}

TEST(Demissao, FimDaTemporadaECartao) {
    Career c = mundo_da_copa();
    c.temporada = 2028;  // the close of 2027 already moved the calendar on
    c.clube = 0;
    c.reputacao_tecnico = 56;
    c.passagens = {Passagem{0, "Clube 0", 2026, std::nullopt}};
    c.clubes[0].titulos = {"Série A 2025", "Copa do Brasil 2026", "Série A 2027", "sem ano", "Série A 2028"};
    c.proposta = Proposta{3, 2027, 30, 202733, "x"};
    c.conversas.push_back(Conversa{});
    std::vector<std::string> noticias;
    demitir(c, "campanha fraca", 2027, noticias);
    EXPECT_EQ(c.passagens.back().fim, 2027u);
    EXPECT_FALSE(c.proposta);
    EXPECT_TRUE(c.conversas.empty());

    const auto aviso = aviso_de_demissao(c);
    ASSERT_TRUE(aviso);
    EXPECT_EQ(aviso->motivo, "campanha fraca");
    EXPECT_EQ(aviso->reputacao_tecnico, 46u);
    EXPECT_EQ(aviso->resumo.clube, "Clube 0");
    EXPECT_EQ(aviso->resumo.inicio, 2026u);
    EXPECT_EQ(aviso->resumo.fim, 2027u);
    EXPECT_EQ(aviso->resumo.temporadas, 2u);
    EXPECT_EQ(aviso->resumo.titulos, (std::vector<std::string>{"Copa do Brasil 2026", "Série A 2027"}));
    ASSERT_EQ(aviso->opcoes.size(), 3u);
    EXPECT_EQ(aviso->opcoes[0].clube, 44u);
    EXPECT_EQ(aviso->opcoes[0].nome_divisao, "Série C");
    EXPECT_EQ(aviso->opcoes[0].posicao, 5u);  // reputation 46: fifth of level 3
    EXPECT_EQ(aviso->opcoes[0].objetivo, "Buscar o acesso: a diretoria considera a Série C um lugar de passagem.");

    // Taking a club in 2028 leaves the 2027 end and opens a spell in 2028; the old club's
    // coach is not renamed again.
    const std::string tecnico = c.clubes[0].tecnico;
    ASSERT_TRUE(std::holds_alternative<ClubeAssumido>(aceitar_recolocacao(c, 45)));
    ASSERT_EQ(c.passagens.size(), 2u);
    EXPECT_EQ(c.passagens[0].fim, 2027u);
    EXPECT_EQ(c.passagens[1].inicio, 2028u);
    EXPECT_FALSE(c.passagens[1].fim);
    EXPECT_EQ(c.clubes[0].tecnico, tecnico);
    EXPECT_EQ(c.sondagem_liberada_em, 202808u);
    EXPECT_FALSE(aviso_de_demissao(c));

    // Without a spell: both ends the current season, one season.
    Career s = mundo_da_copa();
    s.demissao = Demissao{0, "Clube 0", "x", 2026, 3, {}};
    EXPECT_EQ(aviso_de_demissao(s)->resumo.temporadas, 1u);
    EXPECT_EQ(aviso_de_demissao(s)->resumo.inicio, 2026u);
}

TEST(Demissao, RecusasDeAceitarRecolocacao) {
    const Career base = demitido_de(mundo_da_copa(), 0, 56);
    struct Caso {
        const char* nome;
        void (*preparar)(Career&);
        uint64_t clube;
        const char* recusa;
    };
    const Caso casos[] = {
        {"ao vivo", [](Career& c) { ao_vivo(c); }, 44, "termine a partida antes de assumir outro clube"},
        {"sem demissão", [](Career& c) { c.demissao.reset(); }, 44, "você não está sem clube"},
        {"não oferecido", [](Career&) {}, 43, "esse clube não está entre as portas abertas"},
        {"fora da lista de clubes", [](Career&) {}, 99999, "esse clube não está entre as portas abertas"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        Career c = base;
        k.preparar(c);
        const Career antes = c;
        const auto r = aceitar_recolocacao(c, k.clube);
        ASSERT_TRUE(std::holds_alternative<Recusa>(r));
        EXPECT_EQ(std::get<Recusa>(r).texto, k.recusa);
        EXPECT_TRUE(c == antes);
    }
    // During a live match the unasked choice is dropped silently.
    Career c = base;
    ao_vivo(c);
    resolver_demissao_pendente(c);
    EXPECT_TRUE(c.demissao);
}

// A save made while the dismissal waits for the coach's answer loads as it was written:
// the sacking club keeps the coach it hired on the spot.
TEST(Demissao, PendenteVoltaDoSaveComoFoi) {
    Career c = carreira_nova();
    std::vector<std::string> noticias;
    demitir(c, "maus resultados", c.temporada, noticias);
    ASSERT_TRUE(c.demissao);
    ASSERT_FALSE(c.clubes[c.clube].tecnico.empty());
    auto lida = ler_carreira(escrever_carreira(c));
    ASSERT_TRUE(std::holds_alternative<Career>(lida)) << std::get<std::string>(lida);
    EXPECT_EQ(std::get<Career>(lida).clubes[c.clube].tecnico, c.clubes[c.clube].tecnico);
    EXPECT_TRUE(std::get<Career>(lida) == c);
}

// A coach whose standing fell to nothing is saved and loaded at 0, not at a new coach's 30.
TEST(Demissao, ReputacaoZeroVoltaDoSave) {
    Career c = carreira_nova();
    c.reputacao_tecnico = 0;
    auto lida = ler_carreira(escrever_carreira(c));
    ASSERT_TRUE(std::holds_alternative<Career>(lida)) << std::get<std::string>(lida);
    EXPECT_EQ(std::get<Career>(lida).reputacao_tecnico, 0u);
}
