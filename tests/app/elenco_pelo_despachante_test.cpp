// The squad commands through the dispatcher: the rows, the card, the academy with the
// scout's estimate, the three squad actions with their limits and saves, the trophy room
// and a club's page.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "career/core/dinheiro.h"
#include "career/core/modelo.h"
#include "career/world/geracao.h"
#include "tests/app/carreira_pelo_despachante.h"

namespace {

using Json = nlohmann::json;

// Stages squads, academies and trophies directly in the running career, then checks what the squad
// commands answer, refuse and write to disk. The fixture's helpers set the sizes and ages that sit
// on each limit. json() gives a parsed answer, m.ok() the raw text and m.recusa() the text of a
// refusal. Because a save leaves a file behind, apagar_save() must follow a successful action
// before save() can show that later calls wrote nothing. References into a squad or academy go
// stale once its vector changes size, so ids and names are copied first where they are needed
// afterwards.
struct ElencoPeloDespachante : apoio::CarreiraPeloDespachante {
    void apagar_save() { std::filesystem::remove(amb.pasta() / "save.json"); }
    // The coach's squad cut or padded to n (copies renumbered above every id).
    void elenco_de(size_t n) {
        uint64_t id = calcular_proximo_id(c().clubes);
        while (meu().elenco.size() < n) {
            // The copies cycle through the first five players: at 27 players the next is a copy of
            // index 2, at 28 of index 3. The player is copied to a local first because push_back
            // may move the whole vector.
            Jogador j = meu().elenco[meu().elenco.size() % 5];
            j.id = id++;
            meu().elenco.push_back(std::move(j));
        }
        // Cuts from the end when the squad was too long and does nothing after padding.
        meu().elenco.resize(n);
        // The starters are chosen again because the old choice may include players who were just
        // cut.
        meu().titulares = escolher_titulares(meu().elenco, c().momento(), meu().formacao);
    }
    // A copy of the first academy player with a new identity, so the remaining fields hold
    // plausible values. at() throws if the academy is empty.
    Jogador garoto(uint64_t id, uint8_t idade) {
        Jogador g = meu().base.at(0);
        g.id = id;
        g.idade = idade;
        g.nome = "Garoto " + std::to_string(id);
        return g;
    }
    std::string args_id(uint64_t id) { return R"({"id":)" + std::to_string(id) + "}"; }
};

TEST_F(ElencoPeloDespachante, ElencoFichaEChavesNaOrdem) {
    const Json e = json("elenco");
    EXPECT_EQ(e, json("elenco", R"({"clube":null})"));
    EXPECT_EQ(e, json("elenco", R"({"clube":)" + std::to_string(c().clube) + "}"));
    ASSERT_EQ(e.size(), meu().elenco.size());
    EXPECT_EQ(e[0]["id"], meu().elenco[0].id);
    EXPECT_EQ(e[0]["indice"], 0);
    // The number of clubs is the first index past the end, so it is the smallest one that must be
    // refused.
    const std::string n = std::to_string(c().clubes.size());
    EXPECT_EQ(m.recusa("elenco", R"({"clube":)" + n + "}"), "clube " + n + " não existe");

    const std::string ficha = m.ok("ficha", args_id(meu().elenco[0].id));
    const std::string ordem[] = {"id", "nome", "clube", "seu", "idade", "posicao", "titular", "habilidade",
                                 "habilidade_por_posicao", "moral", "condicao", "disponivel", "motivo", "jogos", "gols",
                                 "assistencias", "nota", "melhor_partida", "selecoes", "nacionalidade", "convocacoes",
                                 "grupos", "valor", "salario", "contrato_ate", "emprestado_de", "pedido", "preco",
                                 "salario_pedido", "recusa", "historico", "carreira", "pode_aposentar"};
    // Each search starts where the previous key was found, so a key out of order is missed and
    // fails. This has to work on the raw text, since this file's Json type sorts its keys when
    // parsing.
    size_t onde = 0;
    for (const std::string& k : ordem) {
        const size_t achou = ficha.find("\"" + k + "\":", onde);
        ASSERT_NE(achou, std::string::npos) << k;
        onde = achou;
    }
    const Json f = Json::parse(ficha);
    // The list above has 33 names, so equality here rules out any extra key.
    EXPECT_EQ(f.size(), 33u);
    EXPECT_EQ(f["preco"], nullptr);
    EXPECT_EQ(f["habilidade_por_posicao"][1][0], "ZAG");
    EXPECT_EQ(f["carreira"].size(), 6u);
    const uint64_t garoto = meu().base.at(0).id;
    // The card is found for squad players only; an academy player's id counts as one that does not
    // exist.
    EXPECT_EQ(m.recusa("ficha", args_id(garoto)), "jogador " + std::to_string(garoto) + " não existe");
    EXPECT_EQ(save(), "<nenhum>");
}

TEST_F(ElencoPeloDespachante, PromoverLimiteDe30EContrato) {
    // An id-1000, age-17 prospect: (17 − 1000) mod 4 = 1, a contract to season + 2.
    elenco_de(29);
    meu().base.push_back(garoto(1000, 17));
    const Json b = json("base");
    // Read before the promotion, so the skill and salary in the final sentence are checked against
    // what the academy showed beforehand.
    const Json& linha = b.back();
    EXPECT_EQ(linha["id"], 1000);
    EXPECT_EQ(linha["cabe_no_elenco"], true);
    const std::string frase = m.ok("promover", args_id(1000));
    const Jogador& novo = meu().elenco.back();
    EXPECT_EQ(novo.id, 1000u);
    EXPECT_EQ(novo.contrato_ate, c().temporada + 2);
    EXPECT_EQ(Json::parse(frase), "Garoto 1000 subiu para o profissional — habilidade " +
                                      std::to_string(linha["habilidade"].get<int>()) + ", " +
                                      reais(linha["salario"].get<int64_t>()) + " por ano.");
    // 29 + 1 reaches the limit exactly: the thirtieth player is still allowed.
    EXPECT_EQ(meu().elenco.size(), 30u);
    EXPECT_NE(save(), "<nenhum>");
    apagar_save();
    // Thirty: the limit's text, before the academy is searched.
    meu().base.push_back(garoto(1001, 16));
    EXPECT_EQ(json("base").back()["cabe_no_elenco"], false);
    const std::string cheio = "o elenco já está no limite de 30 jogadores — venda ou dispense alguém antes";
    EXPECT_EQ(m.recusa("promover", args_id(1001)), cheio);
    // This id is in no academy, yet the answer is about the limit, which proves the order of the
    // two checks.
    EXPECT_EQ(m.recusa("promover", args_id(424242)), cheio);
    // With room again, the same unknown id now gets as far as the search.
    elenco_de(20);
    EXPECT_EQ(m.recusa("promover", args_id(424242)), "esse garoto não está na sua base");
    ao_vivo(true);
    // The prospect exists and the squad has room, so the match in progress is the one reason left
    // to refuse.
    EXPECT_EQ(m.recusa("promover", args_id(1001)), "termine a partida antes de mexer no elenco");
    ao_vivo(false);
    EXPECT_EQ(save(), "<nenhum>");
}

TEST_F(ElencoPeloDespachante, DispensarNaPartidaNaoSalva) {
    meu().base.push_back(garoto(2000, 16));
    ao_vivo(true);
    // Unlike promoting, releasing an academy player is allowed during a match; only the save is
    // held back.
    EXPECT_EQ(json("dispensar", args_id(2000)), "Garoto 2000 foi dispensado da base.");
    EXPECT_EQ(save(), "<nenhum>");  // the frame skips the save during a match
    ao_vivo(false);
    EXPECT_EQ(m.recusa("dispensar", args_id(2000)), "esse garoto não está na sua base");
    c().demissao = Demissao{};
    // The id belongs to a real academy player, so the refusal comes from the coach having no club.
    EXPECT_EQ(m.recusa("dispensar", args_id(meu().base.at(0).id)), SEM_CLUBE);
    EXPECT_EQ(save(), "<nenhum>");
}

TEST_F(ElencoPeloDespachante, AposentarLimitesDe18EDa12NaBase) {
    // The minimum: 18 refuses, 19 retires. Then an academy of 11 takes a twelfth, one of 12 nobody.
    elenco_de(18);
    Jogador& v = meu().elenco[4];
    v.idade = 30;
    // A loan is cleared so that it cannot be the reason for a refusal; age 30 is just old enough,
    // which leaves the squad size.
    v.emprestimo.reset();
    const uint64_t id = v.id;
    EXPECT_EQ(m.recusa("aposentar", args_id(id)),
              "seu elenco tem 18 jogadores, o mínimo é 18 — contrate ou promova alguém antes");
    meu().elenco[4].idade = 29;
    // The squad still has 18 players, but the answer is about age, so age is checked before the
    // minimum.
    EXPECT_EQ(m.recusa("aposentar", args_id(id)),
              meu().elenco[4].nome + " tem 29 anos — só dá para aposentar a partir dos 30");
    EXPECT_EQ(m.recusa("aposentar", args_id(c().clubes[c().clube + 1].elenco[0].id)), "esse jogador não está no seu elenco");
    EXPECT_EQ(save(), "<nenhum>");

    for (const size_t na_base : {size_t{11}, size_t{12}}) {
        // The previous pass ended with 18 players, so the squad is padded back to 19 before the
        // next one.
        elenco_de(19);
        Jogador& j = meu().elenco[4];
        j.idade = 33;
        j.emprestimo.reset();
        j.salario = 900000;
        // One player is kept because garoto() needs someone to copy; the loop then fills the
        // academy to 11 or 12.
        meu().base.resize(1);
        while (meu().base.size() < na_base) meu().base.push_back(garoto(calcular_proximo_id(c().clubes), 15));
        // Copied now, because after the command j no longer refers to the retired player.
        const std::string nome = j.nome;
        // The typed name is tidied before use: outer spaces and brackets go and runs of spaces
        // become one, giving "Rui Bola Sete".
        const Json r = json("aposentar", R"({"id":)" + std::to_string(j.id) + R"(,"nome":"  Rui   [Bola]  Sete "})");
        const std::string inicio = nome + " (33 anos) encerrou a carreira. A vaga e R$ 900 mil de folha por ano ficaram livres.";
        // Both passes end at 12: 11 plus the newcomer, or 12 with nobody added.
        EXPECT_EQ(meu().base.size(), 12u);
        EXPECT_EQ(meu().elenco.size(), 18u);
        if (na_base == 12)
            EXPECT_EQ(r, inicio + " A academia está cheia (12 garotos), então ninguém entrou no lugar.");
        else
            EXPECT_EQ(r, inicio + " Rui Bola Sete (" + std::to_string(meu().base.back().idade) +
                             " anos) entrou na base no lugar dele.");
        // The same sentence is also the newest entry in the career's history.
        EXPECT_EQ(c().historico.back(), r.get<std::string>());
        EXPECT_NE(save(), "<nenhum>");
        apagar_save();
    }
}

TEST_F(ElencoPeloDespachante, OlheiroEstavelNaTemporadaENovoDepois) {
    const Json a = json("base");
    ASSERT_FALSE(a.empty());
    // Asking twice must not draw the scout's estimate again, or a user could narrow it down by
    // reopening the screen.
    EXPECT_EQ(a, json("base"));
    for (const Json& g : a) {
        EXPECT_GE(g["estimativa"][0].get<int>(), 30);
        EXPECT_LE(g["estimativa"][1].get<int>(), 99);
        EXPECT_LE(g["estimativa"][0].get<int>(), g["estimativa"][1].get<int>());
        EXPECT_EQ(g["seu"], true);
        // The coach's own prospects have price 0 and no reason for refusal.
        EXPECT_EQ(g["preco"], 0);
        EXPECT_EQ(g["recusa"], nullptr);
    }
    // The next season draws afresh.
    ++c().temporada;
    const Json b = json("base");
    // Not every estimate has to differ, since a new draw may give the same range; one change is
    // enough. The rows pair up by index because only the season was altered.
    int mudaram = 0;
    for (size_t k = 0; k < a.size(); ++k) mudaram += a[k]["estimativa"] != b[k]["estimativa"];
    EXPECT_GT(mudaram, 0);
    const Json outro = json("base", R"({"clube":)" + std::to_string(c().clube + 1) + "}");
    for (const Json& g : outro) EXPECT_EQ(g["seu"], false);
    const std::string n = std::to_string(c().clubes.size());
    EXPECT_EQ(m.recusa("base", R"({"clube":)" + n + "}"), "clube " + n + " não existe");
}

TEST_F(ElencoPeloDespachante, TrofeusEPerfil) {
    meu().titulos = {"Série A 2026", "Copa 2026", "Série A 2025"};
    // The coach's spell starts in 2026, so the two titles of 2026 are his and the one of 2025 is
    // the club's alone: 2 of 3.
    c().passagens.front().inicio = 2026;
    const Json t = json("trofeus");
    EXPECT_EQ(t, json("trofeus", R"({"clube":null})"));
    EXPECT_EQ(t["total"], 3);
    EXPECT_EQ(t["suas"], 2);
    // The year is split off the title's text and the rest groups it: two Série A titles, years in
    // stored order, one of them his.
    EXPECT_EQ(t["trofeus"][0], Json::parse(R"({"competicao":"Série A","vezes":2,"anos":[2026,2025],"suas":1})"));
    // The first ten characters reach the opening quote of the value, so `clube` is the first key
    // and holds text.
    EXPECT_EQ(m.ok("trofeus").substr(0, 10), R"({"clube":")");
    const std::string n = std::to_string(c().clubes.size());
    EXPECT_EQ(m.recusa("trofeus", R"({"clube":)" + n + "}"), "clube " + n + " não existe");

    const Json p = json("perfil_clube", R"({"clube":)" + std::to_string(c().clube) + "}");
    std::vector<std::string> chaves;
    for (const std::string k : {"clube", "tabela", "folha", "seu", "ultimos", "proximos"}) chaves.push_back(k);
    const std::string texto = m.ok("perfil_clube", R"({"clube":)" + std::to_string(c().clube) + "}");
    // Key order is tested on the raw text as for the player card, each search going on from the
    // last find.
    size_t onde = 0;
    for (const std::string& k : chaves) {
        const size_t achou = texto.find("\"" + k + "\":", onde);
        ASSERT_NE(achou, std::string::npos) << k;
        onde = achou;
    }
    EXPECT_EQ(p["seu"], true);
    EXPECT_EQ(p["tabela"]["voce"], true);
    EXPECT_TRUE(p["ultimos"].empty());
    // No match has been played, so the past is empty and the next three fixtures start at round 1,
    // without a score.
    ASSERT_EQ(p["proximos"].size(), 3u);
    EXPECT_EQ(p["proximos"][0]["rodada"], 1);
    EXPECT_EQ(p["proximos"][0]["placar"], nullptr);
    EXPECT_EQ(m.recusa("perfil_clube", R"({"clube":)" + n + "}"), "clube " + n + " não existe");
    // The refusal may hold more text than this, so only the part naming the key is looked for.
    // Here the club has no default, unlike in `elenco` and `trofeus`.
    EXPECT_NE(m.recusa("perfil_clube", "{}").find("missing required key `clube`"), std::string::npos);
    EXPECT_EQ(save(), "<nenhum>");
}

}  // namespace
