// The competition screens through the dispatcher: each command's answer on a new career
// of the built-in world and a few made-up days in, and bad input that changes nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>

#include "tests/app/dia_sintetico.h"
#include "tests/app/motorista.h"
#include "tests/app/ambiente.h"

namespace {

using Json = nlohmann::ordered_json;  // keeps the keys in the order written

// Starts real careers with a fixed seed and puts the competition commands to them as JSON text,
// comparing the answers with literal strings, with each other and with state planted by the test.
// The constructor creates the career, so each later call has one to work on. ok() parses an answer
// for checks on single fields, while m.ok() keeps the raw text where an exact "[]", "null" or key
// order matters. mexer() goes round the commands and edits the running career in memory; the same
// commands then read the edit back. Each test builds its own careers, so no planted score reaches
// another test.
struct Carreira {
    apoio::Ambiente amb;
    apoio::Motorista m;

    // The installation data is filled in first, then the career is created by a command like the
    // rest. The seed stays at 7 because the literal names, states and dates below hold only for a
    // repeatable draw. clube is an index into the club list: 0 is Tamape FC, 56 the 57th club.
    explicit Carreira(uint64_t clube = 0) {
        m.instalado.instalacao = {"id", std::nullopt, false, 0};
        m.ok("novo_jogo", R"({"opts":{"tecnico":"Ana","clube":)" + std::to_string(clube) + R"(,"seed":7}})");
    }
    // Parsing throws on text that is not JSON, so a malformed answer stops the test here. Ordered
    // objects also compare their keys in sequence, so equality of two answers covers key order.
    Json ok(std::string_view nome, std::string_view args = "") { return Json::parse(m.ok(nome, args)); }
    // Made-up state: the test edits the running career as a played season would.
    template <class F>
    void mexer(F f) {
        // f gets the career itself, by reference and under the application's lock, so its edits
        // are there for the next command. The career pointer is dereferenced without a check and
        // must already be set, which the constructor sees to.
        std::lock_guard trava(m.app.trava);
        f(*m.app.carreira);
    }
};

// The names of one division's clubs in club index order.
std::vector<std::string> clubes_da_divisao(Carreira& c, const std::string& pais, int divisao) {
    std::vector<std::string> nomes;
    // The order in which `clubes` answers is kept, so comparing with a table tests the order of
    // the rows and not just which clubs are in it.
    for (const Json& k : c.ok("clubes"))
        if (k["pais"] == pais && k["divisao"] == divisao) nomes.push_back(k["nome"]);
    return nomes;
}

// Keeps the row order, so the result can be compared directly with clubes_da_divisao.
std::vector<std::string> nomes_da_tabela(const Json& linhas) {
    std::vector<std::string> nomes;
    for (const Json& l : linhas) nomes.push_back(l["clube"]);
    return nomes;
}

}  // namespace

TEST(CompeticoesPeloDespachante, TabelasDeUmaCarreiraNova) {
    Carreira c;
    // The selector: every division of the three playable countries, then the state
    // championships; the user's division and state championship marked.
    const Json lista = c.ok("campeonatos");
    // Eight league divisions at indices 0 to 7 and ten state championships at 8 to 17; the loop
    // below splits the list at 8. The assertion stops the test before a shorter list is indexed.
    ASSERT_EQ(lista.size(), 18u);
    // The whole entry is compared as text, so a renamed, moved or added key fails as well as a
    // wrong value.
    EXPECT_EQ(lista[0].dump(),
              R"({"tipo":"liga","pais":"BRA","pais_nome":"Brasil","divisao":1,"uf":"","nome":"Série A","seu":true})");
    for (size_t i = 0; i < lista.size(); ++i) EXPECT_EQ(lista[i]["tipo"], i < 8 ? "liga" : "estadual") << i;
    EXPECT_EQ(lista[7]["nome"], "Second Division");
    // The marked names are collected in list order, so this proves both that the league comes
    // before the state championship and that no third entry is marked.
    std::vector<std::string> seus;
    for (const Json& e : lista)
        if (e["seu"]) seus.push_back(e["nome"]);
    EXPECT_EQ(seus, (std::vector<std::string>{"Série A", "Campeonato Catarinense"}));

    // Before any match the table follows the clubs' index order, every counter zero.
    const Json tabela = c.ok("tabela");
    ASSERT_EQ(tabela.size(), 20u);
    EXPECT_EQ(nomes_da_tabela(tabela), clubes_da_divisao(c, "BRA", 1));
    EXPECT_EQ(tabela[0].dump(),
              R"({"posicao":1,"clube":"Tamape FC","sigla":"TAM","pontos":0,"jogos":0,"vitorias":0,"empates":0,)"
              R"("derrotas":0,"gols_pro":0,"gols_contra":0,"saldo":0,"voce":true})");
    EXPECT_EQ(tabela[19]["posicao"], 20);

    // A country alone is ignored; with a level it picks that country's division.
    for (const char* args : {R"({"pais":"ESP"})", R"({"pais":null,"divisao":null})", R"({"divisao":1,"pais":"BRA"})",
                             R"({"divisao":1})", R"({"outra":3})"})
        EXPECT_EQ(c.ok("tabela", args), tabela) << args;
    const Json espanha = c.ok("tabela", R"({"divisao":2,"pais":"ESP"})");
    // Spain's second level proves that both keys are used together: the names must come from that
    // country and that division, not from the user's own.
    EXPECT_EQ(nomes_da_tabela(espanha), clubes_da_divisao(c, "ESP", 2));
    for (const Json& l : espanha) EXPECT_FALSE(l["voce"]);
    // A division that does not exist is an empty answer, not an error.
    for (const char* args : {R"({"divisao":9})", R"({"divisao":0})", R"({"divisao":1,"pais":"esp"})",
                             R"({"divisao":1,"pais":"XXX"})"}) {
        // Raw text is compared because "[]" has to be told apart from "null". Level 0, level 9 and
        // the lower-case "esp" are well-formed arguments that match no division, unlike the values
        // refused in the bad input test.
        EXPECT_EQ(c.m.ok("tabela", args), "[]") << args;
        EXPECT_EQ(c.m.ok("mata_mata", args), "[]") << args;
    }

    // The play-off: only Série D has one; phases not yet drawn, each on its stored round + 1.
    for (const char* args : {"", R"({"divisao":2})", R"({"divisao":3})", R"({"divisao":1,"pais":"ENG"})"})
        EXPECT_EQ(c.m.ok("mata_mata", args), "[]") << args;
    // Stored rounds 38, 39 and 40 are shown as 39, 40 and 41. A phase that is not drawn is still
    // listed, with an empty list of matches, so the screen can name what is to come.
    EXPECT_EQ(c.m.ok("mata_mata", R"({"divisao":4})"),
              R"([{"nome":"Quartas do acesso","rodada":39,"jogos":[]},{"nome":"Semifinais do acesso","rodada":40,)"
              R"("jogos":[]},{"nome":"Final do acesso","rodada":41,"jogos":[]}])");
    EXPECT_EQ(c.ok("mata_mata", R"({"divisao":4,"pais":"BRA"})"), c.ok("mata_mata", R"({"divisao":4})"));
    EXPECT_EQ(c.m.ok("mata_mata", R"({"divisao":4,"pais":"ESP"})"), "[]");
}

TEST(CompeticoesPeloDespachante, EstaduaisECopasDeUmaCarreiraNova) {
    Carreira c;
    const Json estadual = c.ok("estadual");
    EXPECT_EQ(estadual["nome"], "Campeonato Catarinense");
    EXPECT_EQ(estadual["uf"], "SC");
    // Six clubs in five rounds is one meeting of each pair.
    EXPECT_EQ(estadual["tabela"].size(), 6u);
    EXPECT_EQ(estadual["rodadas_jogadas"], 0);
    EXPECT_EQ(estadual["total_rodadas"], 5);
    EXPECT_TRUE(estadual["campeao"].is_null());
    // The gaps are uneven: the first four rounds fall on every second national round, but the
    // fifth is on 10 and not on 8.
    EXPECT_EQ(estadual["rodadas"], Json::parse("[0,2,4,6,10]"));
    EXPECT_TRUE(estadual["seu"]);
    // Asking by country and state must give the same object as the user's default, including the
    // `seu` mark, so that mark follows the user's club and not the command used.
    EXPECT_EQ(c.ok("estadual_de", R"({"pais":"BRA","uf":"SC"})"), estadual);
    const Json paulista = c.ok("estadual_de", R"({"pais":"BRA","uf":"SP"})");
    EXPECT_EQ(paulista["nome"], "Campeonato Paulista");
    EXPECT_FALSE(paulista["seu"]);
    // Codes are compared exactly: a lower-case state or another country finds nothing.
    for (const char* args : {R"({"pais":"BRA","uf":"sc"})", R"({"pais":"ESP","uf":"SC"})", R"({"pais":"","uf":""})"})
        EXPECT_EQ(c.m.ok("estadual_de", args), "null") << args;

    // A championship of three rounds is played on national rounds 0, 2 and 4.
    c.mexer([](Career& k) { k.estaduais[8].tabela.rodadas.resize(3); });
    // Only the list of rounds was shortened, so the total and the national rounds must both be
    // worked out from its length at the time of the call: 3 rounds give a total of 3 and keep 0, 2
    // and 4.
    const Json curto = c.ok("estadual");
    EXPECT_EQ(curto["total_rodadas"], 3);
    EXPECT_EQ(curto["rodadas"], Json::parse("[0,2,4]"));

    // The national cup: the user's country by default; the user's club has a bye.
    const Json copa = c.ok("copa");
    // Leaving the country out, naming the user's own and sending null are three ways to ask the
    // same thing.
    EXPECT_EQ(c.ok("copa", R"({"pais":"BRA"})"), copa);
    EXPECT_EQ(c.ok("copa", R"({"pais":null})"), copa);
    EXPECT_EQ(copa["nome"], "Copa do Brasil");
    EXPECT_TRUE(copa["minha"]);
    EXPECT_EQ(copa["temporada"], 2026);
    EXPECT_TRUE(copa["campeao"].is_null());
    EXPECT_EQ(copa["seu_status"], "Você entra na segunda fase.");
    ASSERT_FALSE(copa["fases"].empty());
    const Json& primeira = copa["fases"][0];
    EXPECT_EQ(primeira["nome"], "Primeira fase");
    // In the date that follows, `semana` is the weekday counted from Sunday as 0: Wednesday 29
    // April is 3, and Saturday 11 April in the calendar test is 6.
    EXPECT_EQ(primeira["rodada"], 3);
    // Round 3's Saturday is 2 May 2026; the cup plays the Wednesday before.
    EXPECT_EQ(primeira["quando"].dump(), R"({"ano":2026,"mes":4,"dia":29,"semana":3})");
    EXPECT_TRUE(primeira["definida"]);
    EXPECT_TRUE(primeira["jogos"][0]["vencedor"].is_null());
    const Json espanha = c.ok("copa", R"({"pais":"ESP"})");
    EXPECT_EQ(espanha["nome"], "Copa da Espanha");
    EXPECT_FALSE(espanha["minha"]);
    // The status is still a sentence when the cup belongs to another country; only an unknown
    // country turns the whole answer into null.
    EXPECT_EQ(espanha["seu_status"], "Seu clube está fora da copa desta temporada.");
    EXPECT_EQ(c.m.ok("copa", R"({"pais":"XXX"})"), "null");
    // Each entry is code, cup name and whether it is the cup of the user's country.
    EXPECT_EQ(c.m.ok("copas_disponiveis"),
              R"([["BRA","Copa do Brasil",true],["ESP","Copa da Espanha",false],["ENG","Copa da Inglaterra",false]])");
}

TEST(CompeticoesPeloDespachante, SituacoesNaCopaComPlacaresInventados) {
    Carreira c;
    // Matches hold club indices while the answer shows short names, so the names are looked up
    // inside the edit and kept for the comparisons after it.
    std::string sigla_m, sigla_v, nome;
    c.mexer([&](Career& k) {
        JogoCopa& j = k.copas[0].fases[0].jogos[0];
        j.placar = Placar{1, 1};
        j.penaltis = Placar{4, 5};
        sigla_m = k.clubes[j.mandante].sigla;
        sigla_v = k.clubes[j.visitante].sigla;
        // Level at 2-2 with no penalties stored: the second way a level match is settled.
        k.copas[0].fases[0].jogos[1].placar = Placar{2, 2};
        nome = k.clubes[k.clube].nome;
    });
    // The list is copied out of the temporary answer, so it outlives this statement.
    const Json jogos = c.ok("copa")["fases"][0]["jogos"];
    EXPECT_EQ(jogos[0]["penaltis"], Json::parse("[4,5]"));
    EXPECT_EQ(jogos[0]["vencedor"], sigla_v);  // a level score and penalties [4, 5]: the visitor
    EXPECT_EQ(jogos[1]["vencedor"], jogos[1]["sigla_m"]);  // no shoot-out recorded: the home side

    // One situation of the user's club in the first phase. placar counts only when jogado is true;
    // otherwise the match is left without a score, which is not the same as 0-0.
    struct Caso {
        Placar placar;
        bool jogado;
        bool segunda_sorteada;
        const char* status;
    };
    // The user's club is at home in each case, so 0-1 is a defeat and 2-1 a win. The second and
    // third rows differ only in whether the next phase is drawn: a defeat must read the same
    // either way. The last row wins with nothing drawn, which leaves the club waiting.
    const Caso casos[] = {
        {{0, 0}, false, false, "Você disputa a primeira fase."},
        {{0, 1}, true, false, "Eliminado na primeira fase."},
        {{0, 1}, true, true, "Eliminado na primeira fase."},
        {{2, 1}, true, false, "Classificado — aguardando o sorteio da próxima fase."},
    };
    for (const Caso& caso : casos) {
        // A new career for each case, since the edits to the two phases would otherwise carry over
        // into the next one.
        Carreira d;
        d.mexer([&](Career& k) {
            copa::Fase& f = k.copas[0].fases[0];
            // The club has a bye in the real draw, so it has to be put into a first-phase match
            // for these statuses to be reachable.
            f.jogos[0].mandante = k.clube;
            if (caso.jogado) f.jogos[0].placar = caso.placar;
            // Emptying the second phase makes it count as not drawn. When a draw is wanted, the
            // single match is between clubs 1 and 2, which leaves out the user's club 0.
            k.copas[0].fases[1].jogos.clear();
            if (caso.segunda_sorteada) k.copas[0].fases[1].jogos.push_back({1, 2, std::nullopt, std::nullopt});
        });
        EXPECT_EQ(d.ok("copa")["seu_status"], caso.status) << caso.status;
        EXPECT_TRUE(d.ok("copa")["fases"][0]["jogos"][0]["seu_jogo"]);
    }
    // The final won by the user's club.
    c.mexer([](Career& k) {
        copa::Fase& final = k.copas[0].fases.back();
        // The final becomes a single home win, 2-0 over club 1. The phases before it have not been
        // played out, so the champion must be read from the last phase alone.
        final.jogos = {{k.clube, 1, Placar{2, 0}, std::nullopt}};
    });
    const Json campeao = c.ok("copa");
    EXPECT_EQ(campeao["seu_status"], "CAMPEÃO DA COPA DO BRASIL!");
    EXPECT_EQ(campeao["campeao"], nome);
}

TEST(CompeticoesPeloDespachante, ContinentaisRankingsEstatisticasECalendario) {
    Carreira c;
    const Json torneios = c.ok("continentais");
    ASSERT_EQ(torneios.size(), 4u);
    std::vector<std::string> codigos;
    for (const Json& t : torneios) codigos.push_back(t["codigo"]);
    // The checks below take tournaments by position, 0 for LIB and 2 for SUL, so the order is
    // fixed here first.
    EXPECT_EQ(codigos, (std::vector<std::string>{"LIB", "UCL", "SUL", "UEL"}));
    const Json& lib = torneios[0];
    EXPECT_TRUE(lib["seu"]);
    EXPECT_EQ(lib["seu_status"], "Grupo C — 1º lugar.");  // nobody has played: the lower index leads
    EXPECT_EQ(lib["premio_titulo"], 25'000'000);
    EXPECT_EQ(lib["premio_por_jogo_de_grupo"], 800'000);
    EXPECT_EQ(lib["desce_para"], "Sul-Americana");
    EXPECT_TRUE(lib["vem_de"].is_null());
    // The six group dates are listed for the tournament as a whole, while the first match itself
    // still answers null for its date.
    EXPECT_EQ(lib["datas_dos_grupos"].size(), 6u);
    EXPECT_TRUE(lib["grupos"][0]["rodadas"][0][0]["data"].is_null());
    const Json& sul = torneios[2];
    EXPECT_FALSE(sul["seu"]);
    EXPECT_EQ(sul["seu_status"], "Seu clube não está na Sul-Americana desta temporada.");
    EXPECT_EQ(sul["vem_de"], "Libertadores");
    EXPECT_EQ(sul["premio_titulo"], 10'000'000);
    // Both amounts are two fifths of the Libertadores ones: 25,000,000 gives 10,000,000 and
    // 800,000 gives 320,000.
    EXPECT_EQ(sul["premio_por_jogo_de_grupo"], 320'000);
    std::vector<int64_t> premios;
    for (const Json& f : sul["fases"]) premios.push_back(f["premio"]);
    // The last phase carries 0 because the winner's money is given separately, in premio_titulo.
    EXPECT_EQ(premios, (std::vector<int64_t>{1'600'000, 3'200'000, 0}));
    EXPECT_EQ(sul["fases"][1]["nome"], "Semifinais");
    EXPECT_FALSE(sul["fases"][1]["definida"]);

    // The first season: nothing closed, everyone at 0 and in index order.
    const Json rankings = c.ok("rankings");
    EXPECT_EQ(rankings["temporadas"], 5);
    EXPECT_EQ(rankings["fechadas"], 0);
    ASSERT_EQ(rankings["clubes"].size(), 20u);
    EXPECT_EQ(rankings["clubes"][0].dump(),
              R"({"posicao":1,"clube":"Tamape FC","sigla":"TAM","pais":"BRA","pais_nome":"Brasil",)"
              R"("divisao":"Série A","pontos":0,"pontos_ano":0,"voce":true})");
    EXPECT_EQ(rankings["tecnicos"].size(), 20u);
    EXPECT_EQ(c.ok("rankings", R"({"quantos":20})"), rankings);
    EXPECT_EQ(c.ok("rankings", R"({"quantos":null})"), rankings);
    // This is 2^64 − 1, the largest number the key takes. The list simply ends at the number of
    // clubs; one more, 2^64, is refused in the bad input test.
    EXPECT_EQ(c.ok("rankings", R"({"quantos":18446744073709551615})")["clubes"].size(), c.ok("clubes").size());

    // With no round played, a third and two thirds of the rounds are both 0, yet both minimums
    // show 1: they never go below one match.
    EXPECT_EQ(c.m.ok("estatisticas"),
              R"({"divisao":1,"artilheiros":[],"assistentes":[],"notas":[],"craques":[],"selecao":[],)"
              R"("minimo_jogos":1,"minimo_selecao":1,"rodadas_jogadas":0})");
    EXPECT_EQ(c.ok("estatisticas", R"({"pais":"ESP"})"), c.ok("estatisticas"));
    // A level that does not exist is repeated in the answer and not refused, as the tables do with
    // their empty list.
    EXPECT_EQ(c.ok("estatisticas", R"({"divisao":9})")["divisao"], 9);
    EXPECT_EQ(c.ok("estatisticas", R"({"divisao":2,"pais":"ENG"})")["divisao"], 2);

    // Série A: 20 clubs, no play-off: 38 rounds, each split 5 on its date, 5 the day after.
    const Json calendario = c.ok("calendario");
    ASSERT_EQ(calendario.size(), 38u);
    EXPECT_EQ(calendario[0]["data"].dump(), R"({"ano":2026,"mes":4,"dia":11,"semana":6})");
    for (size_t k = 0; k < calendario.size(); ++k) {
        const Json& r = calendario[k];
        // Numbers shown to the user start at 1, so index 0 is round 1 and index 37 is round 38.
        EXPECT_EQ(r["numero"], k + 1);
        ASSERT_EQ(r["jogos"].size(), 10u);
        // Counts the matches whose date equals the round's own date; of ten, five must share it.
        int no_dia = 0;
        for (const Json& j : r["jogos"]) no_dia += j["data"] == r["data"] ? 1 : 0;
        EXPECT_EQ(no_dia, 5) << k;
    }
}

TEST(CompeticoesPeloDespachante, RankingComOUsuarioForaDoTopo) {
    Carreira c(56);  // the 57th club in index order
    const Json r = c.ok("rankings", R"({"quantos":20})");
    // Twenty rows were asked for and the user is not among them, so his row is added at the end
    // with its real place: 20 + 1 = 21. With everyone on 0 the index decides, so club 56 stands
    // 57th.
    ASSERT_EQ(r["clubes"].size(), 21u);
    EXPECT_EQ(r["clubes"][19]["posicao"], 20);
    EXPECT_EQ(r["clubes"][20]["posicao"], 57);
    EXPECT_TRUE(r["clubes"][20]["voce"]);
    EXPECT_EQ(r["clubes"][20]["divisao"], "Série C");
    EXPECT_TRUE(r["tecnicos"].back()["voce"]);
    EXPECT_EQ(r["tecnicos"].back()["nome"], "Ana");
    // Asking for none leaves just the added row, for clubs and for coaches alike.
    const Json so = c.ok("rankings", R"({"quantos":0})");
    ASSERT_EQ(so["clubes"].size(), 1u);
    ASSERT_EQ(so["tecnicos"].size(), 1u);
    EXPECT_EQ(so["clubes"][0]["posicao"], 57);
    EXPECT_TRUE(so["tecnicos"][0]["voce"]);
}

TEST(CompeticoesPeloDespachante, DiasInventadosDepois) {
    Carreira c;
    // Named outright: a run of made-up defeats may cost the coach his job and club.
    const char* serie_a = R"({"divisao":1,"pais":"BRA"})";
    // The leaderboards' minimums at r rounds played: a third rounded up, two thirds down.
    struct Minimos {
        // The rounds to reach, then the two minimums expected there: matches for the ratings list
        // and matches for the best eleven.
        uint32_t rodadas, jogos, selecao;
    };
    // At 2 rounds, 2/3 rounds up to 1 and 4/3 down to 1; at 3 rounds the results are exactly 1 and
    // 2.
    std::vector<Minimos> esperados = {{2, 1, 1}, {3, 1, 2}};
#ifndef QV_SANITIZADO
    // At 10 rounds, 10/3 rounds up to 4 and 20/3 down to 6, so this row shows both directions of
    // rounding. The sanitizer build leaves out these extra days.
    esperados.push_back({10, 4, 6});
#endif
    // The targets must rise, because one career is played on from each to the next and cannot go
    // back.
    for (const Minimos& e : esperados) {
        // The loop watches rounds played and not days, so a day that does not advance the league
        // is allowed. The cap of 40 days for each target ends the test if the round count stops
        // moving.
        for (int dias = 0; c.ok("estatisticas", serie_a)["rodadas_jogadas"] < e.rodadas; ++dias) {
            ASSERT_LT(dias, 40);
            apoio::dia_sintetico(c.m.app);
        }
        const Json est = c.ok("estatisticas", serie_a);
        // Equality, where the loop only needs "not fewer", also shows that no day moved the league
        // on by more than one round.
        EXPECT_EQ(est["rodadas_jogadas"], e.rodadas);
        EXPECT_EQ(est["minimo_jogos"], e.jogos) << e.rodadas;
        EXPECT_EQ(est["minimo_selecao"], e.selecao) << e.rodadas;
        EXPECT_FALSE(est["artilheiros"].empty());
        EXPECT_LE(est["artilheiros"].size(), 10u);
        // Neighbours may be equal, since scorers can be level on goals.
        for (size_t i = 1; i < est["artilheiros"].size(); ++i)
            EXPECT_GE(est["artilheiros"][i - 1]["gols"], est["artilheiros"][i]["gols"]);
        for (const Json& l : est["notas"]) EXPECT_GE(l["jogos"], e.jogos);
        EXPECT_LE(est["selecao"].size(), 11u);
        EXPECT_EQ(est["selecao"][0]["papel"], "GOL");
    }

    // The table: ordered by points, every row's figures adding up.
    const Json tabela = c.ok("tabela", serie_a);
    ASSERT_EQ(tabela.size(), 20u);
    // Each goal is scored by one club of the division and conceded by another, so the two sums
    // over the full table must match.
    int gols_pro = 0, gols_contra = 0;
    for (size_t i = 0; i < tabela.size(); ++i) {
        const Json& l = tabela[i];
        EXPECT_EQ(l["posicao"], i + 1);
        EXPECT_EQ(l["pontos"], 3 * l["vitorias"].get<int>() + l["empates"].get<int>());
        EXPECT_EQ(l["jogos"], l["vitorias"].get<int>() + l["empates"].get<int>() + l["derrotas"].get<int>());
        EXPECT_EQ(l["saldo"], l["gols_pro"].get<int>() - l["gols_contra"].get<int>());
        // The first row has no row above it to compare with.
        if (i) {
            EXPECT_GE(tabela[i - 1]["pontos"], l["pontos"]);
        }
        gols_pro += l["gols_pro"].get<int>();
        gols_contra += l["gols_contra"].get<int>();
    }
    EXPECT_EQ(gols_pro, gols_contra);
    // Without this, a table with nothing played would pass the sum check as 0 = 0.
    EXPECT_GT(gols_pro, 0);

    // The calendar shows the scores of the rounds played, and no others.
    const uint32_t jogadas = c.ok("estatisticas", serie_a)["rodadas_jogadas"];
    // Each match is checked both ways: after 10 rounds, indices 0 to 9 must have a score and index
    // 10 onwards must have none.
    const Json calendario = c.ok("calendario");
    for (size_t k = 0; k < calendario.size(); ++k)
        for (const Json& j : calendario[k]["jogos"]) EXPECT_EQ(!j["placar"].is_null(), k < jogadas) << k;

    const Json estadual = c.ok("estadual_de", R"({"pais":"BRA","uf":"SC"})");
    // State rounds fall on national rounds 0, 2, 4, 6 and 10. The shortest run plays national
    // rounds 0 to 2, which covers two of them.
    EXPECT_GE(estadual["rodadas_jogadas"], 2);
    // Even the longest run ends with national round 9, before the fifth state round on 10, so
    // there can be no champion yet.
    EXPECT_TRUE(estadual["campeao"].is_null());
    EXPECT_EQ(c.ok("rankings")["clubes"][0]["pontos"], 0);  // points come only at a season's close
}

TEST(CompeticoesPeloDespachante, EntradaRuimNaoMudaNada) {
    apoio::Motorista sem;
    // Before any career every one of them answers the frame's refusal.
    for (const char* nome : {"estadual", "campeonatos", "tabela", "mata_mata", "copa", "copas_disponiveis",
                             "continentais", "rankings", "estatisticas", "calendario"})
        EXPECT_EQ(sem.recusa(nome), "nenhum jogo carregado") << nome;
    EXPECT_EQ(sem.recusa("estadual_de", R"({"pais":"BRA","uf":"SC"})"), "nenhum jogo carregado");

    Carreira c;
    // A snapshot of the panel, compared again at the end to show that neither the refusals nor the
    // views changed it.
    const std::string painel = c.m.ok("painel");
    // It goes into the arguments without added quotes, so it brings its own: a complete JSON
    // string. Numeric keys refuse it by type, while country and state keys take it as an unknown
    // code.
    const std::string enorme = apoio::texto_enorme();
    // The third text tells what the refusal must mention: the command when the arguments as a
    // whole are unreadable or of the wrong shape, the key when its value has the wrong type or
    // range. 256 is refused though 9 is only an empty answer, and 1e2 is refused though it equals
    // 100, because it is written as a floating-point number.
    const apoio::CasoRuim casos[] = {
        {"campeonatos", "[1]", "`campeonatos`"},
        {"estadual", "5", "`estadual`"},
        {"copas_disponiveis", "{", "`copas_disponiveis`"},
        {"continentais", R"({"a":1} x)", "`continentais`"},
        {"calendario", "\"x\"", "`calendario`"},
        {"estadual_de", "{}", "missing required key `pais`"},
        {"estadual_de", R"({"pais":"BRA"})", "missing required key `uf`"},
        {"estadual_de", R"({"pais":"BRA","uf":null})", "`uf`"},
        {"estadual_de", R"({"pais":5,"uf":"SC"})", "`pais`"},
        {"estadual_de", R"({"pais":"BRA","uf":["SC"]})", "`uf`"},
        {"estadual_de", R"({"pais":"BRA","pais":"ESP","uf":"SC"})", "duplicate field `pais`"},
        {"tabela", R"({"divisao":256})", "`divisao`"},
        {"tabela", R"({"divisao":-1})", "`divisao`"},
        {"tabela", R"({"divisao":1.5})", "`divisao`"},
        {"tabela", R"({"divisao":"1"})", "`divisao`"},
        {"tabela", R"({"divisao":)" + enorme + "}", "`divisao`"},
        {"tabela", R"({"divisao":1,"pais":5})", "`pais`"},
        {"mata_mata", R"({"divisao":1e2})", "`divisao`"},
        {"mata_mata", R"({"pais":true})", "`pais`"},
        {"estatisticas", R"({"divisao":300,"pais":"BRA"})", "`divisao`"},
        {"estatisticas", R"({"divisao":1,"pais":{}})", "`pais`"},
        {"copa", R"({"pais":1})", "`pais`"},
        {"copa", R"({"pais":["BRA"]})", "`pais`"},
        {"rankings", R"({"quantos":-1})", "`quantos`"},
        {"rankings", R"({"quantos":1.5})", "`quantos`"},
        {"rankings", R"({"quantos":"20"})", "`quantos`"},
        {"rankings", R"({"quantos":18446744073709551616})", "`quantos`"},
        {"rankings", R"({"quantos":)" + enorme + "}", "`quantos`"},
    };
    apoio::conferir_recusas(c.m, casos);
    // A huge code is just a country or state that does not exist.
    EXPECT_EQ(c.m.ok("tabela", R"({"divisao":1,"pais":)" + enorme + "}"), "[]");
    EXPECT_EQ(c.m.ok("copa", R"({"pais":)" + enorme + "}"), "null");
    EXPECT_EQ(c.m.ok("estadual_de", R"({"pais":)" + enorme + R"(,"uf":)" + enorme + "}"), "null");
    EXPECT_EQ(c.m.ok("painel"), painel);
    EXPECT_FALSE(c.amb.ler(c.amb.pasta() / "save.json"));  // views never save
}
