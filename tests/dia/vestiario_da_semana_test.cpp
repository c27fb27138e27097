#include <gtest/gtest.h>

#include <algorithm>

#include "career/club/vestiario.h"
#include "career/dia/semana.h"
#include "career/dia/simulacao.h"
#include "career/virada/rodada_completa.h"
#include "tests/club/vestiario_de_teste.h"
#include "tests/dia/resultado_sintetico.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

// The weekend of round `rodada` (already advanced, as the cycle sees it): the day's news.
std::vector<std::string> fim_de_semana(Career& c, uint64_t rodada) {
    c.rodada = rodada;
    std::vector<std::string> noticias;
    vestiario_da_semana(c, noticias);
    return noticias;
}

// Rounds 1 to 20 in turn: for each conversation opened, its round and its player.
std::vector<std::pair<uint64_t, uint64_t>> temporada_de_conversas(Career& c) {
    std::vector<std::pair<uint64_t, uint64_t>> abertas;
    for (uint64_t r = 1; r <= 20; ++r) {
        const uint64_t antes = c.conversas.size();
        const std::vector<std::string> noticias = fim_de_semana(c, r);
        EXPECT_LE(c.conversas.size(), antes + 1) << "rodada " << r;
        EXPECT_EQ(noticias.size(), c.conversas.size() - antes) << "rodada " << r;
        if (c.conversas.size() > antes) abertas.emplace_back(r, c.conversas.back().jogador);
    }
    return abertas;
}

}  // namespace

// None before round 5, at most one a round, 3 rounds between two, and a player who
// talked waits 6 rounds.
TEST(VestiarioDaSemana, RitmoDasConversas) {
    using Abertas = std::vector<std::pair<uint64_t, uint64_t>>;
    Career dois = vestiario_de_teste(0, {quer_sair(1, 20), quer_sair(2, 20)});
    EXPECT_EQ(temporada_de_conversas(dois), (Abertas{{5, 1}, {8, 2}, {11, 1}, {14, 2}, {17, 1}, {20, 2}}));

    Career um = vestiario_de_teste(0, {quer_sair(1, 20)});
    EXPECT_EQ(temporada_de_conversas(um), (Abertas{{5, 1}, {11, 1}, {17, 1}}));
    EXPECT_EQ(um.conversas[1].variante, 1u);  // at 202611
    EXPECT_EQ(um.conversas[2].variante, 7u);  // at 202617

    // The conversation as opened in round 5 (moment 202605).
    Career c = vestiario_de_teste(0, {quer_sair(1, 20), quer_sair(2, 20)});
    c.proxima_conversa = 41;
    EXPECT_EQ(fim_de_semana(c, 5), std::vector<std::string>{"Jogador 1 quer falar com você no vestiário."});
    ASSERT_EQ(c.conversas.size(), 1u);
    const Conversa& cv = c.conversas[0];
    EXPECT_EQ(cv.id, 42u);
    EXPECT_EQ(c.proxima_conversa, 42u);
    EXPECT_EQ(cv.jogador, 1u);
    EXPECT_EQ(cv.nome, "Jogador 1");
    EXPECT_EQ(cv.posicao, "MEI");
    EXPECT_EQ(cv.temporada, 2026u);
    EXPECT_EQ(cv.rodada, 5u);
    EXPECT_EQ(cv.assunto, Assunto::quer_sair);
    // floor(8u) of the one draw keyed by the moment, worked out apart: 4 at 202605.
    EXPECT_EQ(cv.variante, 4u);
    EXPECT_EQ(cv.resposta, std::nullopt);
    EXPECT_EQ(c.clubes[0].elenco[0].calado_ate, 202611u);
    EXPECT_EQ(c.clubes[0].elenco[1].calado_ate, 0u);
}

// The spacing looks at the last conversation of the same season only; a round before
// it counts as no distance.
TEST(VestiarioDaSemana, Espacamento) {
    struct Caso {
        const char* nome;
        uint32_t temporada_da_ultima;
        uint64_t rodada_da_ultima, rodada;
        bool abre;
    };
    const Caso casos[] = {
        {"temporada anterior", 2025, 37, 5, true}, {"duas rodadas depois", 2026, 6, 8, false},
        {"três rodadas depois", 2026, 6, 9, true}, {"mesma rodada", 2026, 9, 9, false},
        {"última adiante", 2026, 12, 9, false},
    };
    for (const Caso& k : casos) {
        Career c = vestiario_de_teste(0, {quer_sair(1)});
        c.conversas.push_back(Conversa{1, 1, "Jogador 1", "MEI", k.temporada_da_ultima, k.rodada_da_ultima,
                                       Assunto::quer_sair, 0, Resposta::apoiar});
        c.proxima_conversa = 1;
        fim_de_semana(c, k.rodada);
        EXPECT_EQ(c.conversas.size(), k.abre ? 2u : 1u) << k.nome;
    }
}

// Due promises: kept ones end quietly, broken ones cost 22 morale, never below 15.
TEST(VestiarioDaSemana, PromessasVencidas) {
    struct Caso {
        uint8_t moral;
        uint32_t ate, jogos;  // the promise asked at 5 games
        uint8_t moral_depois;
        bool ainda_prometido;
    };
    const Caso casos[] = {
        {30, 202609, 5, 15, false}, {60, 202609, 5, 38, false}, {37, 202609, 5, 15, false},
        {38, 202608, 5, 16, false}, {60, 202609, 6, 60, false}, {60, 202610, 5, 60, true},
    };
    for (const Caso& k : casos) {
        Career c = vestiario_de_teste(0, {jogador_do_vestiario(4, k.moral)});
        Jogador& j = c.clubes[0].elenco[0];
        j.promessa = Promessa{k.ate, 5};
        j.jogos = k.jogos;
        fim_de_semana(c, 9);
        EXPECT_EQ(j.moral, k.moral_depois) << int(k.moral);
        EXPECT_EQ(j.promessa.has_value(), k.ainda_prometido) << int(k.moral);
    }
}

// A broken promise opens its conversation within the spacing, while injured and while
// silenced, ahead of any other subject.
TEST(VestiarioDaSemana, PromessaQuebradaAbreSempre) {
    Jogador prometido = jogador_do_vestiario(4, 30);
    prometido.promessa = Promessa{202609, 5};
    prometido.jogos = 5;
    prometido.lesionado_ate = 202620;
    prometido.calado_ate = 202612;
    Career c = vestiario_de_teste(0, {quer_sair(1, 10), prometido});
    c.conversas.push_back(Conversa{7, 1, "Jogador 1", "MEI", 2026, 8, Assunto::quer_sair, 0, std::nullopt});
    c.proxima_conversa = 7;

    EXPECT_EQ(fim_de_semana(c, 9),
              std::vector<std::string>{"Jogador 4 cobrou a vaga que você prometeu. Ele está no vestiário."});
    ASSERT_EQ(c.conversas.size(), 2u);
    EXPECT_EQ(c.conversas[1].jogador, 4u);
    EXPECT_EQ(c.conversas[1].assunto, Assunto::promessa_quebrada);
    EXPECT_EQ(c.clubes[0].elenco[1].moral, 15);
    EXPECT_EQ(c.clubes[0].elenco[1].promessa, std::nullopt);
    EXPECT_EQ(c.clubes[0].elenco[1].calado_ate, 202615u);
}

// The chosen candidate: lowest subject, then lowest morale, then lowest id; injured and
// silenced players are passed over until the moment reaches their mark.
TEST(VestiarioDaSemana, OrdemDosCandidatos) {
    Jogador em_alta = jogador_do_vestiario(6, 80);
    em_alta.ultimas_notas = {7.5f, 7.5f, 7.5f};
    Jogador lesionado = quer_sair(1, 10);
    lesionado.lesionado_ate = 202611;
    Jogador calado = quer_sair(1, 10);
    calado.calado_ate = 202611;
    Jogador volta = quer_sair(1, 10);
    volta.lesionado_ate = 202610;
    struct Caso {
        const char* nome;
        std::vector<Jogador> elenco;
        uint64_t jogador;
        Assunto assunto;
        const char* noticia;
    };
    const Caso casos[] = {
        {"quer sair a 30 antes de quer jogar a 40", {quer_jogar(2, 40), quer_sair(5, 30)}, 5, Assunto::quer_sair,
         "Jogador 5 quer falar com você no vestiário."},
        {"moral igual: o menor id", {quer_jogar(8, 40), quer_jogar(3, 40)}, 3, Assunto::quer_jogar,
         "Jogador 3 quer falar com você no vestiário."},
        {"moral menor antes do id menor", {quer_jogar(1, 45), quer_jogar(9, 40)}, 9, Assunto::quer_jogar,
         "Jogador 9 quer falar com você no vestiário."},
        {"embalado", {em_alta}, 6, Assunto::embalado, "Jogador 6 deixou um recado no vestiário."},
        {"lesionado fica de fora", {lesionado, em_alta}, 6, Assunto::embalado,
         "Jogador 6 deixou um recado no vestiário."},
        {"calado fica de fora", {calado, em_alta}, 6, Assunto::embalado, "Jogador 6 deixou um recado no vestiário."},
        {"recuperado nesta rodada fala", {volta, em_alta}, 1, Assunto::quer_sair,
         "Jogador 1 quer falar com você no vestiário."},
    };
    for (const Caso& k : casos) {
        Career c = vestiario_de_teste(0, k.elenco);
        EXPECT_EQ(fim_de_semana(c, 10), std::vector<std::string>{k.noticia}) << k.nome;
        ASSERT_EQ(c.conversas.size(), 1u) << k.nome;
        EXPECT_EQ(c.conversas[0].jogador, k.jogador) << k.nome;
        EXPECT_EQ(c.conversas[0].assunto, k.assunto) << k.nome;
    }
}

// The 40 newest conversations are kept.
TEST(VestiarioDaSemana, QuarentaConversas) {
    Career c = vestiario_de_teste(0, {quer_sair(1)});
    for (uint64_t i = 1; i <= 40; ++i)
        c.conversas.push_back(Conversa{i, 1, "Jogador 1", "MEI", 2025, i % 38, Assunto::quer_sair, 0, std::nullopt});
    c.proxima_conversa = 40;
    fim_de_semana(c, 5);
    ASSERT_EQ(c.conversas.size(), 40u);
    EXPECT_EQ(c.conversas.front().id, 2u);
    EXPECT_EQ(c.conversas.back().id, 41u);
}

// Through the day's processing on made-up results: the weekend that moves the round to 5
// opens the first conversation, dated by the advanced round; its line goes to the day's
// news and not to the history. No midweek day opens one.
TEST(VestiarioDaSemana, NoDiaDeJogo) {
    Career c = carreira_nova();
    const auto dia = [&c] {
        auto aberto = abrir_o_dia(c);
        EXPECT_TRUE(std::holds_alternative<std::vector<PartidaPreparada>>(aberto));
        const auto& jogos = std::get<std::vector<PartidaPreparada>>(aberto);
        return processar_rodada(c, jogos, resultados_sinteticos(jogos));
    };
    Jogador& ultimo = c.clubes[c.clube].elenco.back();
    const uint64_t id = ultimo.id;
    const std::string linha = ultimo.nome + " quer falar com você no vestiário.";
    while (c.rodada < 4 || c.etapa != Etapa::FimDeSemana) {
        c.clubes[c.clube].elenco.back().moral = 1;  // wants to leave, but too early
        dia();
        ASSERT_TRUE(c.conversas.empty()) << "rodada " << c.rodada;
    }
    c.clubes[c.clube].elenco.back().moral = 1;
    const RodadaView v = dia();
    ASSERT_EQ(c.rodada, 5u);
    ASSERT_EQ(c.conversas.size(), 1u);
    EXPECT_EQ(c.conversas[0].jogador, id);
    EXPECT_EQ(c.conversas[0].rodada, 5u);
    EXPECT_EQ(c.conversas[0].assunto, Assunto::quer_sair);
    EXPECT_EQ(c.clubes[c.clube].elenco.back().calado_ate, 202611u);
    EXPECT_EQ(std::count(v.mensagens.begin(), v.mensagens.end(), linha), 1);
    EXPECT_EQ(std::count(c.historico.begin(), c.historico.end(), linha), 0);

    // The next midweek day opens nothing, whoever wants to talk.
    for (Jogador& j : c.clubes[c.clube].elenco) j.moral = 1;
    dia();
    EXPECT_EQ(c.conversas.size(), 1u);
}
