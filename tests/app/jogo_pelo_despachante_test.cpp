// The game's main loop driven headless through the dispatcher: a new career, a season of
// days, saving and loading, the watched match, and refusals that change nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "app/nuvem.h"
#include "career/competitions/calendario.h"
#include "career/market/ia.h"
#include "career/dia/dia.h"
#include "tests/app/dia_sintetico.h"
#include "tests/app/motorista.h"
#include "tests/app/ranking_apoio.h"

namespace {

using Json = nlohmann::json;

std::vector<std::string> fila(const apoio::Ambiente& amb) {
    EXPECT_TRUE(esperar_envios(std::chrono::seconds(20)));
    return linhas_nao_vazias(amb.ler(amb.fila()).value_or(""));
}

// Under the sanitizers the engine is too slow for a whole season in the test's time: the
// season's first days are then played on made-up results, the last ones through avancar.
#if defined(__SANITIZE_ADDRESS__)
constexpr uint64_t DIAS_PELO_DESPACHANTE = 6;
#else
constexpr uint64_t DIAS_PELO_DESPACHANTE = 1000;
#endif

uint64_t rodadas_que_faltam(App& app) {
    std::lock_guard trava(app.trava);
    return rodadas_da_temporada(*app.carreira) - app.carreira->rodada;
}

std::string save(const apoio::Ambiente& amb) { return amb.ler(amb.pasta() / "save.json").value_or("<nenhum>"); }

}  // namespace

TEST(JogoPeloDespachante, TemporadaSalvarECarregar) {
    apoio::Ambiente amb;
    apoio::Servidor servidor(500);  // refuses uploads, so the queue stays to be read
    setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
    apoio::Motorista m;
    m.instalado.instalacao = {"id", std::nullopt, true, 0};

    const std::string inicio = m.ok("novo_jogo", R"({"opts":{"tecnico":"  Ana ","clube":0,"seed":7}})");
    EXPECT_EQ(m.ok("painel"), inicio);
    const Json p = Json::parse(inicio);
    EXPECT_EQ(p.at("tecnico"), "Ana");
    EXPECT_EQ(p.at("rodada"), 0);
    auto linhas = fila(amb);
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_EQ(Json::parse(linhas[0]).at("tipo"), "carreira_iniciada");
    EXPECT_EQ(Json::parse(linhas[0]).at("dados").at("carreira"), "7");
    EXPECT_EQ(save(amb), "<nenhum>");  // a new career is saved by the next saving command

    // A failed new career leaves the running one in place.
    EXPECT_EQ(m.recusa("novo_jogo", R"({"opts":{"tecnico":"B","clube":99999999}})"), "clube inexistente");
    EXPECT_EQ(m.ok("painel"), inicio);

    EXPECT_EQ(m.ok("salvar"), "null");
    const std::string salvo = save(amb);
    // A refused command writes nothing and queues nothing.
    EXPECT_EQ(m.recusa("partida_encerrar"), "não há partida em andamento");
    EXPECT_EQ(m.recusa("partida_rodar_ate", R"({"minuto":3})"), "não há partida em andamento");
    EXPECT_EQ(save(amb), salvo);
    EXPECT_EQ(fila(amb).size(), 1u);

    // A whole season of days; the turnover queues exactly one season event.
    uint64_t dias = 0;
    std::string dia;
    while (Json::parse(m.ok("painel")).at("temporada") == 2026 && dias < 200) {
        if (dias > 0 && rodadas_que_faltam(m.app) * 2 > DIAS_PELO_DESPACHANTE) {
            apoio::dia_sintetico(m.app);
            ++dias;
            continue;
        }
        dia = m.ok("avancar");
        ++dias;
        if (dias == 1) {
            EXPECT_NE(save(amb), salvo);  // the automatic save
        }
    }
    ASSERT_LT(dias, 200u);
    EXPECT_FALSE(Json::parse(dia).at("temporada_encerrada"));
    linhas = fila(amb);
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(Json::parse(linhas[1]).at("tipo"), "temporada_encerrada");
    EXPECT_EQ(Json::parse(linhas[1]).at("dados").at("temporada"), 2026);
    m.ok("avancar");
    EXPECT_EQ(fila(amb).size(), 2u);  // a day that closes nothing queues nothing

    EXPECT_EQ(m.ok("salvar"), "null");
    const std::string antes = m.ok("painel");
    EXPECT_EQ(m.ok("carregar"), antes);
    EXPECT_EQ(m.ok("painel"), antes);
    EXPECT_EQ(fila(amb).size(), 2u);
}

TEST(JogoPeloDespachante, PartidaAssistida) {
    apoio::Ambiente amb;
    apoio::Motorista m;
    m.instalado.instalacao = {"id", std::nullopt, false, 0};
    m.ok("novo_jogo", R"({"opts":["Ana",0,7]})");
    // Days until the club plays: "o seu clube não joga nesta rodada" falls back to avancar.
    Json v;
    for (int i = 0; i < 10; ++i) {
        const RespostaDoComando r = m.chamar("assistir");
        if (r.ok) {
            v = Json::parse(r.texto);
            break;
        }
        EXPECT_EQ(r.texto, "o seu clube não joga nesta rodada");
        m.ok("avancar");
    }
    ASSERT_TRUE(v.is_object());
    EXPECT_EQ(v.at("minuto"), 0);
    EXPECT_EQ(v.at("subs_restantes"), 5);
    EXPECT_EQ(v.at("em_campo").size(), 11u);
    const std::string salvo = save(amb);  // the last whole day's, if any

    // During the match: no second match, no whole day, no save.
    EXPECT_EQ(m.recusa("assistir"), "já há uma partida em andamento");
    EXPECT_EQ(m.recusa("avancar"), "já há uma partida em andamento");
    EXPECT_EQ(m.recusa("salvar"), "termine a partida antes de salvar");

    v = Json::parse(m.ok("partida_rodar_ate", R"({"minuto":1})"));
    EXPECT_EQ(v.at("minuto"), 1);
    const Json frames = Json::parse(m.ok("partida_quadros"));
    EXPECT_EQ(frames.size() % 46, 0u);
    EXPECT_GE(frames.size() / 46, 299u);
    EXPECT_LE(frames.size() / 46, 301u);
    EXPECT_EQ(m.ok("partida_quadros"), "[]");

    // Substitutions: the refusals in the engine's order, then five accepted and a sixth refused.
    const uint64_t banco = Json::parse(m.ok("partida_rodar_ate", R"({"minuto":1})")).at("banco").size();
    ASSERT_GE(banco, 6u);
    EXPECT_EQ(m.recusa("partida_substituir", R"({"vaga":11,"banco":0})"), "vaga ou time fora da escalação");
    EXPECT_EQ(m.recusa("partida_substituir", R"({"vaga":3,"banco":200})"), "esse jogador não está no banco");
    v = Json::parse(m.ok("partida_substituir", R"({"vaga":3,"banco":0})"));
    EXPECT_EQ(v.at("subs_restantes"), 4);
    EXPECT_TRUE(v.at("em_campo").at(3).at("entrou_do_banco"));
    EXPECT_TRUE(v.at("banco").at(0).at("usado"));
    EXPECT_EQ(m.recusa("partida_substituir", R"({"vaga":4,"banco":0})"), "esse reserva já entrou");
    for (int b = 1; b < 5; ++b)
        m.ok("partida_substituir", R"({"vaga":)" + std::to_string(4 + b) + R"(,"banco":)" + std::to_string(b) + "}");
    EXPECT_EQ(m.recusa("partida_substituir", R"({"vaga":9,"banco":5})"), "as 5 substituições já foram usadas");

    v = Json::parse(m.ok("partida_rodar_ate", R"({"minuto":120})"));
    EXPECT_EQ(v.at("minuto"), 90);
    EXPECT_TRUE(v.at("terminou"));
    EXPECT_EQ(save(amb), salvo);  // nothing saved while the match was open

    const Json dia = Json::parse(m.ok("partida_encerrar"));
    EXPECT_FALSE(dia.at("seu_jogo").is_null());
    EXPECT_EQ(dia.at("seu_jogo").at("placar"), v.at("placar"));
    EXPECT_NE(save(amb), salvo);  // saved once the match is closed
    EXPECT_EQ(m.recusa("partida_encerrar"), "não há partida em andamento");
    EXPECT_EQ(m.ok("partida_quadros"), "[]");
}

TEST(JogoPeloDespachante, QuadrosDoUltimoDia) {
    apoio::Ambiente amb;
    apoio::Motorista m;
    m.instalado.instalacao = {"id", std::nullopt, false, 0};
    m.ok("novo_jogo", R"({"opts":{"tecnico":"Ana","clube":0,"seed":7}})");
    bool jogou = false;
    for (int i = 0; i < 10 && !jogou; ++i) jogou = Json::parse(m.ok("avancar")).at("tem_quadros");
    ASSERT_TRUE(jogou);
    EXPECT_EQ(Json::parse(m.ok("quadros", R"({"minuto":0})")).size(), 13800u);
    EXPECT_EQ(m.ok("quadros", R"({"minuto":65535})"), "[]");
    const size_t ultimo = Json::parse(m.ok("quadros", R"({"minuto":89})")).size();
    EXPECT_GT(ultimo, 0u);
    EXPECT_LE(ultimo, 13800u);
}

// The window's first day is a midweek day without the user's club: `assistir` opens it
// (the computer clubs trade then) and is refused, then `avancar` opens it again. The
// trades' news of the first opening reach the day's messages all the same.
TEST(JogoPeloDespachante, NoticiasDaJanelaDepoisDoAssistirRecusado) {
    apoio::Ambiente amb;
    apoio::Motorista m;
    m.instalado.instalacao = {"id", std::nullopt, false, 0};
    m.ok("novo_jogo", R"({"opts":{"tecnico":"Ana","clube":0,"seed":7}})");

    // A playable club with no match on the season's first midweek day, which has matches.
    uint64_t fora = 0;
    {
        std::lock_guard trava(m.app.trava);
        const Career& c = *m.app.carreira;
        ASSERT_EQ(c.etapa, Etapa::MeioDeSemana);
        ASSERT_TRUE(tem_jogo_no_meio_de_semana(c, 0));
        const auto jogos = std::get<std::vector<PartidaPreparada>>(jogos_do_dia(c));
        std::set<uint64_t> jogam;
        for (const PartidaPreparada& p : jogos) jogam.insert({p.clube_mandante, p.clube_visitante});
        const auto livre = std::find_if(c.clubes.begin(), c.clubes.end(), [&](const Clube& x) {
            return !jogam.contains(x.id) && x.pais == "BRA";
        });
        ASSERT_NE(livre, c.clubes.end());
        fora = livre->id;
    }
    m.ok("novo_jogo", R"({"opts":{"tecnico":"Ana","clube":)" + std::to_string(fora) + R"(,"seed":7}})");

    // The news the day's trading gives, on a copy.
    std::vector<std::string> noticias;
    {
        std::lock_guard trava(m.app.trava);
        Career copia = *m.app.carreira;
        noticias = transferencias_da_ia(copia);
    }
    ASSERT_FALSE(noticias.empty()) << "a window whose trading says nothing shows nothing";

    EXPECT_EQ(m.recusa("assistir"), "o seu clube não joga nesta rodada");
    const Json dia = Json::parse(m.ok("avancar"));
    EXPECT_TRUE(dia.at("meio_de_semana"));
    const std::vector<std::string> mensagens = dia.at("mensagens");
    for (const std::string& n : noticias)
        EXPECT_TRUE(std::find(mensagens.begin(), mensagens.end(), n) != mensagens.end()) << n;
}
