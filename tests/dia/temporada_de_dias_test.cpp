// A new career of the built-in world advanced day after day.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "career/competitions/calendario.h"
#include "career/core/json.h"
#include "career/dia/paralelo.h"
#include "career/dia/simulacao.h"
#include "career/national/copa_do_mundo.h"
#include "career/telas/rodada_view_json.h"
#include "career/virada/rodada_completa.h"
#include "tests/dia/resultado_sintetico.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

std::variant<RodadaView, Recusa> avancar_com(Career& c, int threads) {
    const LimiteDeThreads limite(threads);
    return avancar(c);
}

bool tem_titulo(const Career& c, const std::string& titulo) {
    return std::any_of(c.clubes.begin(), c.clubes.end(), [&](const Clube& cl) {
        return std::find(cl.titulos.begin(), cl.titulos.end(), titulo) != cl.titulos.end();
    });
}

bool tem_linha(const std::vector<std::string>& linhas, const std::string& trecho) {
    return std::any_of(linhas.begin(), linhas.end(),
                       [&](const std::string& l) { return l.find(trecho) != std::string::npos; });
}

}  // namespace

// A whole season on made-up results (the engine's own part is the simulation tests'):
// every competition reaches its end on its day and the close opens the next season.
TEST(TemporadaDeDias, UmaTemporadaInteira) {
    Career c = carreira_nova();
    // The World Cup's matches are its own tests' business: drawn and marked over, the
    // close has none of them to play.
    ASSERT_TRUE(iniciar_mundial(c));
    c.mundial->data = etapas_do_mundial(*c.mundial);
    const uint64_t rodadas = rodadas_da_temporada(c);
    ASSERT_EQ(rodadas, 41u);
    const uint64_t liga_do_acesso = static_cast<uint64_t>(
        std::find_if(c.ligas.begin(), c.ligas.end(), [](const Liga& l) { return !l.mata_mata.empty(); }) -
        c.ligas.begin());
    ASSERT_LT(liga_do_acesso, c.ligas.size());
    const uint64_t regulares = c.ligas[liga_do_acesso].rodadas.size();
    uint64_t dias = 0;
    uint64_t semeado_em = 0, decidido_em = 0, copa_em = 0;
    while (c.temporada == 2026 && dias < 200) {
        const uint64_t r = c.rodada;
        auto aberto = abrir_o_dia(c);
        ASSERT_TRUE(std::holds_alternative<std::vector<PartidaPreparada>>(aberto)) << std::get<Recusa>(aberto).texto;
        const auto& jogos = std::get<std::vector<PartidaPreparada>>(aberto);
        const bool ultimo = r + 1 == rodadas && c.etapa == Etapa::FimDeSemana;
        const RodadaView v = processar_rodada(c, jogos, resultados_sinteticos(jogos));
        ++dias;
        EXPECT_EQ(v.rodada, r + 1);
        if (ultimo) {
            // The close has rebuilt the leagues: every fixture of the season was scored
            // before, as the summaries of each weekend show.
            EXPECT_FALSE(v.temporada_encerrada);
        } else {
            for (const Liga& l : c.ligas)
                for (uint64_t k = 0; k < std::min<uint64_t>(v.fim_da_semana ? r + 1 : r, l.rodadas.size()); ++k)
                    for (const Partida& p : l.rodadas[k]) ASSERT_TRUE(p.placar.has_value()) << l.pais << " " << k;
        }
        if (v.fim_da_semana && r < 38) {
            EXPECT_EQ(v.jogos.size(), 10u) << r;
            for (const JogoDaRodada& j : v.jogos) EXPECT_TRUE(j.placar.has_value()) << r;
        }
        if (tem_linha(v.mensagens, "Mata-mata do acesso da Série D: ")) semeado_em = r + 1;
        if (tem_linha(v.mensagens, " é o campeão da Série D")) decidido_em = r + 1;
        if (v.meio_de_semana && tem_titulo(c, "Copa do Brasil 2026") && copa_em == 0) copa_em = r + 1;
    }
    EXPECT_EQ(semeado_em, regulares);
    EXPECT_EQ(decidido_em, rodadas);
    EXPECT_EQ(copa_em, 34u);  // the final on national round 33
    for (const char* t : {"Libertadores 2026", "Champions League 2026", "Sul-Americana 2026", "Liga Europa 2026"})
        EXPECT_TRUE(tem_titulo(c, t)) << t;
    EXPECT_TRUE(tem_linha(c.historico, "Libertadores de 2026: "));
    EXPECT_TRUE(tem_linha(c.historico, "Paulista de 2026: ") || tem_linha(c.historico, "Carioca de 2026: "));
    // The user's match lines, league, cup, state or continental alike: "R<round> · " and
    // straight on the home club's name.
    size_t linhas_de_jogo = 0;
    for (const std::string& l : c.historico) {
        const std::string::size_type fim = l.find(" · ");
        if (l.size() < 2 || l[0] != 'R' || fim == std::string::npos || fim < 2 ||
            l.find_first_not_of("0123456789", 1) != fim)
            continue;
        const std::string resto = l.substr(fim + std::string(" · ").size());
        EXPECT_TRUE(std::any_of(c.clubes.begin(), c.clubes.end(),
                                [&](const Clube& cl) { return resto.rfind(cl.nome + " ", 0) == 0; }))
            << l;
        ++linhas_de_jogo;
    }
    EXPECT_GT(linhas_de_jogo, 38u);
    EXPECT_EQ(c.temporada, 2027u);
    EXPECT_EQ(c.rodada, 0u);
    EXPECT_EQ(c.etapa, Etapa::MeioDeSemana);
    EXPECT_FALSE(c.ligas.empty());
    // The new season goes on.
    auto seguinte = abrir_o_dia(c);
    EXPECT_TRUE(std::holds_alternative<std::vector<PartidaPreparada>>(seguinte));
}

// The engine on 1 and 8 threads through the season's first days (state
// and continental days, weekends): byte-identical summaries and careers.
TEST(TemporadaDeDias, MesmosResumosComUmEOitoThreads) {
#ifdef QV_SANITIZADO
    constexpr int DIAS = 1;  // the first weekend costs minutes under the sanitizers
#else
    constexpr int DIAS = 4;
#endif
    Career um = carreira_nova();
    Career oito = um;
    for (int dia = 0; dia < DIAS; ++dia) {
        const auto a = avancar_com(um, 1);
        const auto b = avancar_com(oito, 8);
        ASSERT_TRUE(std::holds_alternative<RodadaView>(a)) << std::get<Recusa>(a).texto;
        ASSERT_TRUE(std::holds_alternative<RodadaView>(b));
        EXPECT_EQ(json::escrever_documento(std::get<RodadaView>(a)), json::escrever_documento(std::get<RodadaView>(b)))
            << "dia " << dia;
    }
    EXPECT_TRUE(um == oito);
}

#ifndef QV_SANITIZADO
namespace {

// 64-bit FNV-1a over text, piece by piece.
struct Assinatura {
    uint64_t h = 0xcbf29ce484222325ull;
    void texto(std::string_view t) {
        for (const char c : t) {
            h ^= static_cast<uint8_t>(c);
            h *= 0x100000001b3ull;
        }
        h ^= 0xffu;  // a separator, so that pieces can't run into each other
        h *= 0x100000001b3ull;
    }
    void numero(int64_t v) { texto(std::to_string(v)); }
};

// What a season leaves in the world: every club's division and last place, titles, cash
// and squad (each player's id, position, age, ability and contract).
void assinar_o_mundo(Assinatura& a, const Career& c) {
    for (const Clube& cl : c.clubes) {
        a.numero(cl.divisao);
        a.numero(cl.posicao_anterior ? static_cast<int64_t>(*cl.posicao_anterior) : -1);
        for (const std::string& t : cl.titulos) a.texto(t);
        a.numero(cl.caixa);
        for (const Jogador& j : cl.elenco) {
            a.numero(static_cast<int64_t>(j.id));
            a.numero(static_cast<int64_t>(j.posicao));
            a.numero(j.idade);
            a.numero(j.habilidade_na_posicao(j.posicao));
            a.numero(j.contrato_ate);
        }
    }
}

}  // namespace

// The whole season on the engine, day by day on 1 and on 8 threads: every day's summary
// is the same to the byte, every league fixture is scored before the close, the titles
// are handed out and the next season opens. (A couple of minutes of matches: the
// unoptimised sanitizer build leaves it to the test above.)
TEST(TemporadaDeDias, TodaATemporadaNoMotorComUmEOitoThreads) {
    Career um = carreira_nova();
    Career oito = um;
    const uint64_t rodadas = rodadas_da_temporada(um);
    uint64_t dias = 0;
    Assinatura assinatura;
    while (um.temporada == 2026 && dias < 200) {
        const bool ultimo = um.rodada + 1 == rodadas && um.etapa == Etapa::FimDeSemana;
        if (ultimo) {
            for (const Liga& l : um.ligas)
                for (const auto& rodada : l.rodadas)
                    for (const Partida& p : rodada) ASSERT_TRUE(p.placar.has_value()) << l.pais << " " << int(l.divisao);
        }
        const auto a = avancar_com(um, 1);
        const auto b = avancar_com(oito, 8);
        ASSERT_TRUE(std::holds_alternative<RodadaView>(a)) << std::get<Recusa>(a).texto;
        ASSERT_TRUE(std::holds_alternative<RodadaView>(b));
        const std::string documento = json::escrever_documento(std::get<RodadaView>(a));
        ASSERT_EQ(documento, json::escrever_documento(std::get<RodadaView>(b))) << "dia " << dias;
        assinatura.texto(documento);
        ++dias;
    }
    EXPECT_TRUE(um == oito);
    // The season's signature: every day's summary and the world the close leaves. Pinned:
    // it changes only with a change of a rule that plays or closes the season.
    assinar_o_mundo(assinatura, um);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(assinatura.h));
    EXPECT_EQ(std::string(hex), "1dcd86f8e5b5591d");
    EXPECT_EQ(um.temporada, 2027u);
    EXPECT_EQ(um.rodada, 0u);
    for (const char* t : {"Copa do Brasil 2026", "Libertadores 2026", "Champions League 2026", "Sul-Americana 2026",
                          "Liga Europa 2026"})
        EXPECT_TRUE(tem_titulo(um, t)) << t;
}
#endif
