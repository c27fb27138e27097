// The national team and the World Cup through the dispatcher: the two screens, the squad
// list's refusals, and a World Cup season's end with the coach's nation in it and without.
// The season's days and the World Cup's group days run on made-up results: the engine
// plays only the stages that the test needs from it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/nuvem.h"
#include "career/competitions/calendario.h"
#include "career/competitions/torneio.h"
#include "career/national/copa_do_mundo.h"
#include "tests/app/dia_sintetico.h"
#include "tests/app/motorista.h"
#include "tests/app/ranking_apoio.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

using Json = nlohmann::json;

struct SelecaoPeloDespachante : ::testing::Test {
    apoio::Ambiente amb;
    apoio::Motorista m;

    void SetUp() override {
        m.instalado.instalacao = {"id", std::nullopt, false, 0};
        m.app.carreira = carreira_nova();
    }
    Career& c() { return *m.app.carreira; }
    std::string save() const { return amb.ler(amb.pasta() / "save.json").value_or("<nenhum>"); }
    Json json(std::string_view comando, std::string_view args = "") { return Json::parse(m.ok(comando, args)); }
    // The ids of the coach's nation in the automatic call-up: its goalkeepers, or the others.
    std::vector<uint64_t> convocados(bool goleiros) {
        std::vector<uint64_t> ids;
        const Json v = json("selecao_nacional");
        for (const Json& x : v.at("convocaveis")) {
            const bool goleiro = x.at("posicao").get<std::string>() == "GOL";
            if (x.at("convocado").get<bool>() && goleiro == goleiros) ids.push_back(x.at("id").get<uint64_t>());
        }
        return ids;
    }
};

std::string lista(const std::vector<uint64_t>& ids) { return Json{{"ids", ids}}.dump(); }

// The next stage of the career's World Cup on made-up scores, the home side winning 1-0:
// for the days that the test does not need the engine for.
void etapa_sintetica(App& app) {
    std::lock_guard trava(app.trava);
    Mundial& m = *app.carreira->mundial;
    const uint64_t grupos = rodadas_dos_grupos(m);
    const bool eliminatoria = m.data >= grupos;
    const uint64_t i = eliminatoria ? m.data - grupos : m.data;
    for (const ConfrontoDaEtapa& c : confrontos_da_etapa(m.torneio, eliminatoria, i)) {
        if (const auto* g = std::get_if<origem::Grupo>(&c.origem)) {
            m.torneio.grupos[g->grupo].tabela.rodadas[g->rodada][g->jogo].placar = Placar{1, 0};
        } else {
            const auto& e = std::get<origem::Eliminatoria>(c.origem);
            m.torneio.eliminatorias[e.fase].jogos[e.jogo].placar = Placar{1, 0};
        }
    }
    if (eliminatoria) avancar_eliminatoria(m.torneio, i);
    else if (i + 1 == grupos) fechar_fase_de_grupos(m.torneio, {});
    ++m.data;
}

// The season's national rounds done but the last day, which is a weekend.
void ate_o_ultimo_dia(App& app) {
    std::lock_guard trava(app.trava);
    Career& k = *app.carreira;
    k.rodada = rodadas_da_temporada(k) - 1;
    k.etapa = Etapa::FimDeSemana;
}

TEST_F(SelecaoPeloDespachante, AntesDoMundialNadaAMostrar) {
    EXPECT_EQ(m.ok("mundial"), "null");
    EXPECT_EQ(m.recusa("mundial_trocar", R"({"a":1,"b":2})"), "não há Copa do Mundo");
    EXPECT_EQ(m.recusa("mundial_avancar"), "não há Copa do Mundo em andamento");
    EXPECT_EQ(m.recusa("mundial_convocar", R"({"ids":[]})"), "você não dirige seleção nenhuma");

    const Json v = json("selecao_nacional");
    // The parsed object is ordered by key: the answer's own order is checked on its text.
    EXPECT_EQ(m.ok("selecao_nacional").rfind(R"({"dirige":null,"nome":null,"convite":null,"convite_codigo":null,"forca":0,"proximo_mundial":2026,"reputacao_para_dirigir":68,"ranking":[{"codigo":)", 0), 0u);
    EXPECT_EQ(v.at("ranking").size(), 47u);
    EXPECT_TRUE(v.at("convocaveis").empty());
    c().temporada = 2027;
    EXPECT_EQ(json("selecao_nacional").at("proximo_mundial"), 2030);
    c().temporada = 2030;
    EXPECT_EQ(json("selecao_nacional").at("proximo_mundial"), 2030);
    EXPECT_EQ(save(), "<nenhum>");  // nothing here writes the save
}

TEST_F(SelecaoPeloDespachante, ConvocacaoRecusaAntesDeMudar) {
    c().minha_selecao = "BRA";
    EXPECT_EQ(m.recusa("mundial_convocar", R"({"ids":[]})"), "não há Copa do Mundo para convocar");
    ASSERT_TRUE(iniciar_mundial(c()));
    const std::vector<uint64_t> goleiros = convocados(true);
    const std::vector<uint64_t> linha = convocados(false);
    ASSERT_EQ(goleiros.size(), 3u);
    ASSERT_EQ(linha.size(), 20u);
    const std::string antes = m.ok("mundial");

    // 24 ids that name nobody: the count comes before any look-up.
    std::vector<uint64_t> muitos(24);
    for (uint64_t i = 0; i < 24; ++i) muitos[i] = 900000000 + i;
    EXPECT_EQ(m.recusa("mundial_convocar", lista(muitos)), "a lista tem no máximo 23 nomes");
    // Twenty field players: the goalkeeper's text, not the count's.
    EXPECT_EQ(m.recusa("mundial_convocar", lista(linha)), "a lista precisa de pelo menos um goleiro");
    std::vector<uint64_t> curta(linha.begin(), linha.begin() + 9);
    curta.push_back(goleiros[0]);
    EXPECT_EQ(m.recusa("mundial_convocar", lista(curta)), "a lista precisa de onze nomes no mínimo");
    EXPECT_EQ(m.recusa("mundial_convocar", lista({muitos[0]})), "jogador 900000000 não existe");
    EXPECT_EQ(m.ok("mundial"), antes);
    EXPECT_EQ(save(), "<nenhum>");

    // Eighteen names: saved, and the World Cup's list is those eighteen.
    std::vector<uint64_t> dezoito(linha.begin(), linha.begin() + 17);
    dezoito.push_back(goleiros[1]);
    EXPECT_EQ(m.ok("mundial_convocar", lista(dezoito)), "\"Convocação de Brasil atualizada.\"");
    EXPECT_NE(save(), "<nenhum>");
    const Json mv = json("mundial");
    ASSERT_EQ(mv.at("convocados").size(), 18u);
    EXPECT_EQ(mv.at("sua"), "Brasil");
    EXPECT_TRUE(mv.at("em_andamento"));
    EXPECT_EQ(mv.at("proxima_fase"), "1ª rodada dos grupos");

    // A swap answers the screen with the two exchanged between eleven and bench.
    uint64_t titular = 0, reserva = 0;
    for (const Json& x : mv.at("convocados")) (x.at("titular") ? titular : reserva) = x.at("id");
    ASSERT_NE(titular, 0u);
    ASSERT_NE(reserva, 0u);
    const Json depois = json("mundial_trocar", Json{{"a", titular}, {"b", reserva}}.dump());
    for (const Json& x : depois.at("convocados")) {
        if (x.at("id") == titular || x.at("id") == reserva) {
            EXPECT_EQ(x.at("titular"), x.at("id") == reserva);
        }
    }
    EXPECT_EQ(m.recusa("mundial_trocar", Json{{"a", titular}, {"b", 900000000}}.dump()), "jogador fora da convocação");
}

TEST_F(SelecaoPeloDespachante, MundialComSuaSelecaoAteAFinal) {
    apoio::Servidor servidor(500);  // refuses uploads, so the queue stays to be read
    setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
    m.instalado.instalacao = {"id", std::nullopt, true, 0};
    auto fila = [&] {
        EXPECT_TRUE(esperar_envios(std::chrono::seconds(20)));
        return linhas_nao_vazias(amb.ler(amb.fila()).value_or(""));
    };
    c().minha_selecao = "BRA";
    ate_o_ultimo_dia(m.app);

    // The season's last day starts the World Cup and keeps the season open.
    const RodadaView dia = apoio::dia_sintetico(m.app, false);
    EXPECT_TRUE(dia.temporada_encerrada);
    EXPECT_NE(std::find(dia.mensagens.begin(), dia.mensagens.end(), "A temporada acabou. Começa a Copa do Mundo de 2026."),
              dia.mensagens.end());
    Json p = json("painel");
    EXPECT_TRUE(p.at("mundial_em_andamento"));
    EXPECT_TRUE(p.at("temporada_encerrada"));
    EXPECT_EQ(p.at("temporada"), 2026);
    EXPECT_EQ(m.recusa("avancar"), "temporada encerrada");
    EXPECT_TRUE(fila().empty());

    // The first days on made-up scores: the engine plays the semi-finals and the final
    // through the command (under the sanitizers the final only).
#ifdef QV_SANITIZADO
    constexpr uint64_t SINTETICAS = 6;
#else
    constexpr uint64_t SINTETICAS = 5;
#endif
    const char* fases[] = {"1ª rodada dos grupos", "2ª rodada dos grupos", "3ª rodada dos grupos", "Oitavas de final",
                           "Quartas de final", "Semifinais", "Final"};
    for (uint64_t i = 0; i < SINTETICAS; ++i) {
        EXPECT_EQ(json("mundial").at("proxima_fase"), fases[i]);
        etapa_sintetica(m.app);
    }
    for (uint64_t i = SINTETICAS; i < 7; ++i) {
        EXPECT_EQ(json("mundial").at("proxima_fase"), fases[i]);
        const std::string salvo = save();
        const Json d = json("mundial_avancar");
        EXPECT_NE(save(), salvo);  // each day is saved
        EXPECT_EQ(d.at("temporada"), 2026);
        EXPECT_EQ(d.at("fase"), fases[i]);
        for (const Json& j : d.at("jogos")) {
            ASSERT_TRUE(j.at("vencedor").is_string());
            EXPECT_TRUE(j.at("vencedor") == j.at("mandante") || j.at("vencedor") == j.at("visitante"));
        }
        if (i < 6) {
            EXPECT_FALSE(d.at("terminou"));
            EXPECT_TRUE(d.at("campeao").is_null());
            EXPECT_TRUE(fila().empty());
            EXPECT_EQ(json("painel").at("temporada"), 2026);
            continue;
        }
        // The final closes the season: the champion, the new season, one event for 2026.
        EXPECT_TRUE(d.at("terminou"));
        ASSERT_TRUE(d.at("campeao").is_string());
        EXPECT_EQ(d.at("jogos").size(), 1u);
        EXPECT_EQ(d.at("jogos")[0].at("vencedor"), d.at("campeao"));
        const auto linhas = fila();
        ASSERT_EQ(linhas.size(), 1u);
        EXPECT_EQ(Json::parse(linhas[0]).at("tipo"), "temporada_encerrada");
        EXPECT_EQ(Json::parse(linhas[0]).at("dados").at("temporada"), 2026);
    }
    p = json("painel");
    EXPECT_FALSE(p.at("mundial_em_andamento"));
    EXPECT_EQ(p.at("temporada"), 2027);
    EXPECT_EQ(p.at("rodada"), 0);
    EXPECT_EQ(m.recusa("mundial_avancar"), "não há Copa do Mundo em andamento");
    EXPECT_EQ(fila().size(), 1u);  // a refused day queues nothing
    // The finished World Cup stays on screen until the next one.
    const Json mv = json("mundial");
    EXPECT_FALSE(mv.at("em_andamento"));
    EXPECT_TRUE(mv.at("proxima_fase").is_null());
    EXPECT_TRUE(mv.at("campeao").is_string());
    EXPECT_EQ(json("selecao_nacional").at("proximo_mundial"), 2030);
}

TEST_F(SelecaoPeloDespachante, SemSuaSelecaoATemporadaFechaNoDia) {
    ate_o_ultimo_dia(m.app);
    const RodadaView dia = apoio::dia_sintetico(m.app);  // the World Cup on made-up results
    EXPECT_FALSE(dia.temporada_encerrada);
    const Json p = json("painel");
    EXPECT_EQ(p.at("temporada"), 2027);
    EXPECT_FALSE(p.at("mundial_em_andamento"));
    const Json mv = json("mundial");
    EXPECT_EQ(mv.at("temporada"), 2026);
    EXPECT_FALSE(mv.at("em_andamento"));
    EXPECT_EQ(mv.at("seu_status"), "Você não dirige seleção nenhuma.");
    EXPECT_EQ(m.recusa("mundial_avancar"), "não há Copa do Mundo em andamento");
}

}  // namespace
