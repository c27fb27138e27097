// Damaged saves of a real career: one field of the written JSON changed, the load is
// refused with a sentence naming that field, and the running career stays as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <string>

#include "career/save/save.h"
#include "career/world/pasta.h"
#include "tests/app/dia_sintetico.h"
#include "tests/arquivo_de_teste.h"
#include "tests/app/motorista.h"

namespace {

using Json = nlohmann::ordered_json;

void gravar_arquivo(const std::filesystem::path& p, const std::string& dados) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << dados;
}

// A new career of seed 7 at club 0, running in the driver and saved in the test's folder.
struct CarreiraSalva {
    apoio::Motorista m;
    Json save;

    CarreiraSalva() {
        m.ok("novo_jogo", R"({"opts":{"tecnico":"Ana","clube":0,"seed":7}})");
        EXPECT_EQ(m.ok("salvar"), "null");
        save = Json::parse(apoio::ler_inteiro(pasta_de_dados() / "save.json"));
    }

    // Writes the edited document as save.json and loads it through the dispatcher: the
    // refusal's text, or "(carregou)"; neither the running career nor the file may change
    // on a refusal.
    std::string carregar(const Json& editado) {
        const Career antes = *m.app.carreira;
        const std::string escrito = editado.dump();
        gravar_arquivo(pasta_de_dados() / "save.json", escrito);
        const RespostaDoComando r = m.chamar("carregar");
        if (r.ok) return "(carregou)";
        EXPECT_TRUE(*m.app.carreira == antes) << "a carga recusada mudou a carreira: " << r.texto;
        EXPECT_TRUE(apoio::ler_inteiro(pasta_de_dados() / "save.json") == escrito)
            << "a carga recusada mudou o save: " << r.texto;
        return r.texto;
    }
};

std::string quem(const Json& jogador) {
    return jogador["nome"].get<std::string>() + " (id " + std::to_string(jogador["id"].get<uint64_t>()) + ")";
}

// The position in the career's clubs of the first club of (pais, divisao) after `depois`.
uint64_t clube_da_divisao(const Json& save, const std::string& pais, int divisao, uint64_t depois = 0) {
    const Json& clubes = save["clubes"];
    for (uint64_t i = depois; i < clubes.size(); ++i)
        if (clubes[i]["pais"] == pais && clubes[i]["divisao"] == divisao) return i;
    ADD_FAILURE() << "sem clube na divisão " << divisao << " de " << pais;
    return 0;
}

}  // namespace

// The close once stopped the program on a club whose division its league did not list
// ("uma divisão mudou de tamanho no acesso e no rebaixamento"); the load now refuses it.
TEST(SaveValores, ClubeForaDaDivisaoDaSuaLigaEhRecusado) {
    CarreiraSalva s;
    Json& clube = s.save["clubes"][19];
    ASSERT_EQ(clube["pais"], "BRA");
    ASSERT_EQ(clube["divisao"], 1);
    const std::string nome = clube["nome"];
    clube["divisao"] = 2;
    EXPECT_EQ(s.carregar(s.save),
              "save inválido: a liga BRA, divisão 1 lista o clube " + nome + ", mas ele está na divisão 2 de BRA");
}

TEST(SaveValores, CamposForaDaFaixaSaoRecusados) {
    CarreiraSalva s;
    const Json& base = s.save;
    ASSERT_FALSE(base["continentais"].empty());
    const std::string torneio = base["continentais"][0]["codigo"];
    const Json& jogador = base["clubes"][3]["elenco"][2];
    const std::string clube3 = base["clubes"][3]["nome"];
    const uint64_t da_serie_a = clube_da_divisao(base, "BRA", 1);
    const uint64_t da_serie_b = clube_da_divisao(base, "BRA", 2);
    const std::string serie_a = base["clubes"][da_serie_a]["nome"];
    const std::string serie_b = base["clubes"][da_serie_b]["nome"];
    const uint64_t elenco3 = base["clubes"][3]["elenco"].size();
    const auto liga_de = [&](const std::string& pais, int divisao) {
        uint64_t i = 0;
        while (!(base["ligas"][i]["pais"] == pais && base["ligas"][i]["divisao"] == divisao)) ++i;
        return i;
    };
    const uint64_t liga_a = liga_de("BRA", 1);
    const uint64_t liga_b = liga_de("BRA", 2);
    const uint64_t liga_c = liga_de("BRA", 3);
    const uint64_t primeira_inglesa = liga_de("ENG", 1);
    const uint64_t segunda_inglesa = liga_de("ENG", 2);
    const uint64_t primeira_espanhola = liga_de("ESP", 1);
    const uint64_t segunda_espanhola = liga_de("ESP", 2);
    const uint64_t liga_d = liga_de("BRA", 4);
    ASSERT_FALSE(base["ligas"][liga_d]["mata_mata"].empty());
    const Json& acesso = base["ligas"][liga_d];
    const std::string liga_do_acesso =
        "a liga " + acesso["pais"].get<std::string>() + ", divisão " + std::to_string(acesso["divisao"].get<int>());
    const uint64_t do_acesso = acesso["clubes"][0];
    const std::string nome_do_acesso = base["clubes"][do_acesso]["nome"];
    const std::string quartas = acesso["mata_mata"][0]["nome"];
    const uint64_t fases = base["copas"][0]["fases"].size();
    const std::string fase_final = base["copas"][0]["fases"][fases - 1]["nome"];

    const auto repetido = [](const Json& item, uint64_t n) {
        Json lista = Json::array();
        for (uint64_t i = 0; i < n; ++i) lista.push_back(item);
        return lista;
    };
    const auto conversa = [&](uint64_t variante) {
        return Json{{"id", 1},           {"jogador", jogador["id"]}, {"nome", jogador["nome"]}, {"posicao", "MEI"},
                    {"temporada", 2026}, {"rodada", 0},              {"assunto", "quer_jogar"}, {"variante", variante},
                    {"resposta", nullptr}};
    };

    struct Caso {
        std::function<void(Json&)> estragar;
        std::string erro;
    };
    const Caso casos[] = {
        {[](Json& j) { j["clubes"][3]["elenco"][2]["atributos"]["pac"] = 110; },
         "o atributo pac de " + quem(jogador) + " vale 110, mas os atributos vão de 0 a 100"},
        {[](Json& j) { j["clubes"][3]["elenco"][2]["atributos"]["ref_"] = -0.5; },
         "o atributo ref_ de " + quem(jogador) + " vale -0.5, mas os atributos vão de 0 a 100"},
        {[](Json& j) { j["clubes"][3]["elenco"][2]["moral"] = 101; },
         "a moral de " + quem(jogador) + " é 101, mas a moral vai de 0 a 100"},
        {[](Json& j) { j["clubes"][3]["elenco"][2]["condicao"] = 200; },
         "a condição de " + quem(jogador) + " é 200, mas a condição vai de 0 a 100"},
        {[](Json& j) { j["clubes"][3]["elenco"][2]["salario"] = -5; },
         "o salário de " + quem(jogador) + " é -5, mas um salário não é negativo"},
        {[](Json& j) { j["clubes"][3]["patrocinio"] = -1; },
         "o patrocínio do clube " + clube3 + " é -1, mas um patrocínio não é negativo"},
        {[&](Json& j) { j["copas"][0]["fases"][fases - 1]["premio"] = -1000; },
         "a copa BRA 2026, fase " + fase_final + ", paga o prêmio -1000, mas um prêmio não é negativo"},
        {[&](Json& j) {
             Json& t = j["continentais"][0];
             t["grupos"] = repetido(t["grupos"][0], 20000);
         },
         "o torneio " + torneio + " tem 20000 grupos, mas um torneio tem no máximo 8"},
        {[&](Json& j) {
             Json& g = j["continentais"][0]["grupos"][0]["tabela"]["clubes"];
             g.push_back(g[0]);
         },
         "o torneio " + torneio + ", grupo " + base["continentais"][0]["grupos"][0]["nome"].get<std::string>() +
             ", tem 5 clubes, mas um grupo tem no máximo 4"},
        {[&](Json& j) {
             Json& datas = j["continentais"][0]["datas"];
             Json longas = Json::array();
             for (int vez = 0; vez < 40; ++vez)
                 for (const Json& d : datas) longas.push_back(d);
             datas = longas;
         },
         "o torneio " + torneio + " tem " + std::to_string(40 * base["continentais"][0]["datas"].size()) +
             " datas, mas uma temporada tem no máximo 100 rodadas"},
        {[&](Json& j) { j["conversas"] = Json::array({conversa(255)}); },
         "a conversa 1 com " + jogador["nome"].get<std::string>() + " tem a variante 255, mas as variantes vão de 0 a 7"},
        {[&](Json& j) { j["clubes"][3]["titulares"][4] = elenco3; },
         "o titular " + std::to_string(elenco3) + " do clube " + clube3 + " está fora do elenco de " +
             std::to_string(elenco3) + " jogadores"},
        {[&](Json& j) { j["clubes"][3]["titulares"].push_back(0); },
         "o clube " + clube3 + " tem 12 titulares, mas uma escalação tem 11"},
        {[](Json& j) { j["reputacao_tecnico"] = 101; }, "a reputação do técnico é 101, mas a reputação vai de 0 a 100"},
        {[&](Json& j) { j["clubes"][da_serie_b]["divisao"] = 1; },
         "a liga BRA, divisão 2 lista o clube " + serie_b + ", mas ele está na divisão 1 de BRA"},
        {[&](Json& j) { j["clubes"][da_serie_a]["pais"] = "ARG"; },
         "a liga BRA, divisão 1 lista o clube " + serie_a + ", mas ele está na divisão 1 de ARG"},
        {[&](Json& j) {
             Json& clubes = j["ligas"][liga_a]["clubes"];
             clubes.erase(clubes.begin());
             clubes.push_back(da_serie_b);
         },
         "a liga BRA, divisão 1 lista o clube " + serie_b + ", mas ele está na divisão 2 de BRA"},
        {[&](Json& j) { j["ligas"][liga_a]["clubes"].push_back(j["ligas"][liga_a]["clubes"][0]); },
         "a liga BRA, divisão 1 lista o clube " +
             base["clubes"][base["ligas"][liga_a]["clubes"][0].get<uint64_t>()]["nome"].get<std::string>() +
             " duas vezes"},
        {[&](Json& j) {
             Json& a = j["ligas"][liga_a]["clubes"];
             a.erase(std::find(a.begin(), a.end(), Json(da_serie_a)));
         },
         "o clube " + serie_a + " está na divisão 1 de BRA, mas a liga BRA, divisão 1 não o lista"},
        {[&](Json& j) { j["ligas"].push_back(j["ligas"][liga_b]); }, "a liga BRA, divisão 2 aparece duas vezes"},
        {[&](Json& j) { j["ligas"][liga_d]["classificados"] = Json::array({do_acesso, do_acesso}); },
         liga_do_acesso + " tem o clube " + nome_do_acesso + " duas vezes nos classificados do acesso"},
        {[&](Json& j) { j["ligas"][liga_d]["classificados"] = Json::array({da_serie_a}); },
         liga_do_acesso + ", nos classificados do acesso, tem o clube " + serie_a + ", que não joga essa liga"},
        {[&](Json& j) {
             j["ligas"][liga_d]["mata_mata"][0]["jogos"] = Json::array({Json{{"mandante", do_acesso}, {"visitante", do_acesso}}});
         },
         liga_do_acesso + ", fase " + quartas + ", põe o clube " + nome_do_acesso + " contra ele mesmo"},
        {[&](Json& j) {
             j["ligas"][liga_d]["mata_mata"][0]["jogos"] = Json::array({Json{{"mandante", do_acesso}, {"visitante", da_serie_a}}});
         },
         liga_do_acesso + ", fase " + quartas + ", tem o clube " + serie_a + ", que não joga essa liga"},
        {[&](Json& j) {
             // A club leaves the second division and its list: 19 clubs, all of the division.
             Json& b = j["ligas"][liga_b]["clubes"];
             const uint64_t fora = b[0];
             b.erase(b.begin());
             j["clubes"][fora]["divisao"] = 9;
         },
         "a liga BRA, divisão 2 tem 19 clubes, mas uma liga tem um número par de clubes"},
        {[&](Json& j) { j["ligas"][liga_a]["movimentos"]["sobem"] = 1; },
         "a liga BRA, divisão 1 guarda que dela sobem 1, mas não há liga acima dela"},
        {[&](Json& j) { j["ligas"][liga_b]["movimentos"]["sobem"] = UINT64_MAX; },
         "a liga BRA, divisão 2 tem 20 clubes, mas guarda que dela sobem 18446744073709551615 e caem 4"},
        {[&](Json& j) { j["ligas"][liga_b]["movimentos"]["caem"] = UINT64_MAX; },
         "a liga BRA, divisão 2 tem 20 clubes, mas guarda que dela sobem 4 e caem 18446744073709551615"},
        {[&](Json& j) { j["ligas"][liga_b]["movimentos"]["caem"] = 17; },
         "a liga BRA, divisão 2 tem 20 clubes, mas guarda que dela sobem 4 e caem 17"},
        // Moves that no package the reader takes can give, which no other package would
        // mend: clubs sent down from the last division, two neighbours that disagree, a
        // play-off that sends up other than its two finalists, or one with no league above.
        {[&](Json& j) { j["ligas"][liga_d]["movimentos"]["caem"] = 4; },
         "a liga BRA, divisão 4 guarda que dela caem 4, mas não há liga abaixo dela"},
        {[&](Json& j) { j["ligas"][segunda_inglesa]["movimentos"]["caem"] = 3; },
         "a liga ENG, divisão 2 guarda que dela caem 3, mas não há liga abaixo dela"},
        {[&](Json& j) { j["ligas"][liga_a]["movimentos"]["caem"] = 3; },
         "a liga BRA, divisão 1 guarda que dela caem 3, mas a liga BRA, divisão 2 guarda que dela sobem 4"},
        {[&](Json& j) {
             j["ligas"][liga_d]["movimentos"]["sobem"] = 3;
             j["ligas"][liga_c]["movimentos"]["caem"] = 3;
         },
         liga_do_acesso + " tem mata-mata do acesso, mas guarda que dela sobem 3, não os 2 finalistas"},
        {[&](Json& j) { j["ligas"][liga_a]["mata_mata"] = j["ligas"][liga_d]["mata_mata"]; },
         "a liga BRA, divisão 1 tem mata-mata do acesso, mas não há liga acima dela"},
        // The country judged last, by country code.
        {[&](Json& j) { j["ligas"][segunda_espanhola]["movimentos"]["caem"] = 3; },
         "a liga ESP, divisão 2 guarda que dela caem 3, mas não há liga abaixo dela"},
        // Beside a league that lost its record, which only the package in use can judge,
        // the others' moves are still damage no package mends: each league's own, and
        // those of two neighbours that both kept theirs.
        {[&](Json& j) {
             j["ligas"][liga_d].erase("movimentos");
             j["ligas"][liga_a]["movimentos"]["sobem"] = 1;
         },
         "a liga BRA, divisão 1 guarda que dela sobem 1, mas não há liga acima dela"},
        {[&](Json& j) {
             j["ligas"][liga_d].erase("movimentos");
             j["ligas"][liga_b]["movimentos"]["sobem"] = UINT64_MAX;
         },
         "a liga BRA, divisão 2 tem 20 clubes, mas guarda que dela sobem 18446744073709551615 e caem 4"},
        {[&](Json& j) {
             j["ligas"][liga_d].erase("movimentos");
             j["ligas"][liga_b]["movimentos"] = {{"sobem", 11}, {"caem", 10}};
         },
         "a liga BRA, divisão 2 tem 20 clubes, mas guarda que dela sobem 11 e caem 10"},
        {[&](Json& j) {
             j["ligas"][primeira_inglesa].erase("movimentos");
             j["ligas"][segunda_inglesa]["movimentos"]["caem"] = 65536;
         },
         "a liga ENG, divisão 2 tem 20 clubes, mas guarda que dela sobem 3 e caem 65536"},
        {[&](Json& j) {
             j["ligas"][primeira_espanhola].erase("movimentos");
             j["ligas"][segunda_espanhola]["movimentos"]["caem"] = 3;
         },
         "a liga ESP, divisão 2 guarda que dela caem 3, mas não há liga abaixo dela"},
        {[&](Json& j) {
             j["ligas"][liga_d].erase("movimentos");
             j["ligas"][liga_a]["movimentos"]["caem"] = 3;
         },
         "a liga BRA, divisão 1 guarda que dela caem 3, mas a liga BRA, divisão 2 guarda que dela sobem 4"},
        // A league that lost its record but kept its play-off sends its two finalists up
        // under every package: the league above must send two down.
        {[&](Json& j) {
             j["ligas"][liga_d].erase("movimentos");
             j["ligas"][liga_c]["movimentos"]["caem"] = 3;
         },
         "a liga BRA, divisão 3 guarda que dela caem 3, mas " + liga_do_acesso +
             " tem mata-mata do acesso, do qual sobem os 2 finalistas"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.erro);
        Json save = base;
        caso.estragar(save);
        EXPECT_EQ(s.carregar(save), "save inválido: " + caso.erro);
    }

    // At the limits the save loads.
    Json save = base;
    Json& j = save["clubes"][3]["elenco"][2];
    j["atributos"]["pac"] = 100;
    j["atributos"]["ref_"] = 0;
    j["moral"] = 100;
    j["condicao"] = 0;
    j["salario"] = 0;
    save["clubes"][3]["patrocinio"] = 0;
    save["copas"][0]["fases"][0]["premio"] = 0;
    save["conversas"] = Json::array({conversa(7)});
    save["reputacao_tecnico"] = 100;
    Json& t = save["continentais"][0];
    while (t["grupos"].size() < 8) t["grupos"].push_back(t["grupos"][0]);
    while (t["datas"].size() < 100) t["datas"].push_back(99);
    EXPECT_EQ(s.carregar(save), "(carregou)");

    // A league that lost its record is left to the package in use, and so is the rule
    // between it and its neighbours: Série C's moves stand beside a Série D that kept none,
    // nor a play-off that would tell how many it sends up.
    save = base;
    save["ligas"][liga_d].erase("movimentos");
    save["ligas"][liga_d]["mata_mata"] = Json::array();
    save["ligas"][liga_c]["movimentos"]["caem"] = 3;
    EXPECT_EQ(s.carregar(save), "este save foi feito com outro pacote de dados: no pacote em uso, da Série C de BRA "
                                "sobem 4 e caem 2, mas este save foi feito com 4 e 3; volte o pacote anterior e abra o "
                                "jogo de novo para continuar, pois o pacote de dados só é lido quando o jogo abre");
    // Beside the play-off it kept, the two the league above sends down load.
    save = base;
    save["ligas"][liga_d].erase("movimentos");
    EXPECT_EQ(s.carregar(save), "(carregou)");

    // Moves of every club the league holds, that the neighbours agree on, fit every rule
    // of the close: only the package in use tells them apart.
    save = base;
    save["ligas"][liga_a]["movimentos"]["caem"] = 16;
    save["ligas"][liga_b]["movimentos"]["sobem"] = 16;
    EXPECT_EQ(s.carregar(save), "este save foi feito com outro pacote de dados: no pacote em uso, da Série A de BRA "
                                "sobem 0 e caem 4, mas este save foi feito com 0 e 16; volte o pacote anterior e abra o "
                                "jogo de novo para continuar, pois o pacote de dados só é lido quando o jogo abre");
}

// A career saved after each of three whole seasons played on made-up results loads
// again, equal to the one that was saved: the checks keep every value the game writes.
TEST(SaveValores, UmaTemporadaInteiraJogadaAindaCarrega) {
    apoio::Motorista m;
    m.ok("novo_jogo", R"({"opts":{"tecnico":"Ana","clube":0,"seed":7}})");
    for (uint32_t temporada = 2026; temporada < 2029; ++temporada) {
        SCOPED_TRACE(temporada);
        uint64_t dias = 0;
        while (m.app.carreira->temporada == temporada && dias < 200) {
            apoio::dia_sintetico(m.app);
            ++dias;
        }
        ASSERT_EQ(m.app.carreira->temporada, temporada + 1);
        // A few days into the new season too: conversations, injuries, a new eleven.
        for (int d = 0; d < 6; ++d) apoio::dia_sintetico(m.app);
        EXPECT_EQ(m.ok("salvar"), "null");
        const auto lida = ler_save();
        ASSERT_TRUE(std::holds_alternative<Career>(lida)) << std::get<std::string>(lida);
        EXPECT_EQ(escrever_carreira(std::get<Career>(lida)), escrever_carreira(*m.app.carreira));
    }
}

// The close moves clubs by the package's rules, which must fit the leagues: a play-off
// where two do not go up, a league smaller than its moves, a division of the package with
// no league. A save whose leagues they don't fit was made with another package (or
// changed by hand): refused at load with the way to go on, the running career untouched.
TEST(SaveValores, LigaQueOFechamentoNaoMoveEhRecusada) {
    const auto liga_de = [](Json& save, const std::string& pais, int divisao) -> Json& {
        for (Json& l : save["ligas"])
            if (l["pais"] == pais && l["divisao"] == divisao) return l;
        ADD_FAILURE() << "sem a liga " << pais << " " << divisao;
        return save["ligas"][0];
    };
    {
        // A save from before the leagues kept their moves, so only the package in use
        // tells that Série A sends none up (one that keeps its moves is damaged).
        CarreiraSalva s;
        for (Json& l : s.save["ligas"]) l.erase("movimentos");
        Json& serie_a = liga_de(s.save, "BRA", 1);
        serie_a["mata_mata"] = Json::array(
            {{{"nome", "Final"}, {"rodada", 39}, {"jogos", {{{"mandante", serie_a["clubes"][0]},
                                                              {"visitante", serie_a["clubes"][1]}}}}}});
        EXPECT_EQ(s.carregar(s.save),
                  "este save foi feito com outro pacote de dados: a Série A de BRA tem mata-mata do acesso, mas no "
                  "pacote em uso dela sobem 0, não os 2 finalistas; volte o pacote anterior e abra o jogo de novo para "
                  "continuar, pois o pacote de dados só é lido quando o jogo abre");
    }
    {
        CarreiraSalva s;
        Json& serie_c = liga_de(s.save, "BRA", 3);
        Json ficam = Json::array();
        for (uint64_t k = 0; k < serie_c["clubes"].size(); ++k) {
            const uint64_t i = serie_c["clubes"][k];
            if (k < 4) ficam.push_back(i);
            else s.save["clubes"][i]["divisao"] = 9;  // a level with no league of its own
        }
        serie_c["clubes"] = ficam;
        serie_c["rodadas"] = Json::array();
        // Made with a package whose Série C moves what 4 clubs can, Série B sending down
        // the 2 it takes up.
        serie_c["movimentos"] = {{"sobem", 2}, {"caem", 2}};
        liga_de(s.save, "BRA", 2)["movimentos"]["caem"] = 2;
        EXPECT_EQ(s.carregar(s.save),
                  "este save foi feito com outro pacote de dados: a Série C de BRA tem 4 clubes, mas no pacote em uso "
                  "dela sobem 4 e caem 2; volte o pacote anterior e abra o jogo de novo para continuar, pois o pacote "
                  "de dados só é lido quando o jogo abre");
    }
    {
        // The third level's league gone: the close would send four clubs down into it,
        // where they would play nothing. A save from before the leagues kept their moves,
        // which would have Série D send clubs up into no league.
        CarreiraSalva s;
        Json ligas = Json::array();
        for (Json l : s.save["ligas"]) {
            l.erase("movimentos");
            if (l["pais"] != "BRA" || l["divisao"] != 3) ligas.push_back(l);
        }
        s.save["ligas"] = ligas;
        EXPECT_EQ(s.carregar(s.save),
                  "este save foi feito com outro pacote de dados: o pacote em uso tem a Série C de BRA, que este "
                  "save não joga; volte o pacote anterior e abra o jogo de novo para continuar, pois o pacote de dados "
                  "só é lido quando o jogo abre");
    }
}
