// The market through the dispatcher: renewals and free agents, the search with its
// filter record, offers to buy and to borrow, and the sale listing, with their
// refusals and which answers are saved.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "career/core/dinheiro.h"
#include "tests/app/carreira_pelo_despachante.h"

namespace {

using Json = nlohmann::json;

struct MercadoPeloDespachante : apoio::CarreiraPeloDespachante {
    // Removing a file that isn't there is no error, so this may be called before anything was
    // saved. A test clears the save and then reads save(): "<nenhum>" proves that the commands in
    // between wrote nothing.
    void apagar_save() { std::filesystem::remove(amb.pasta() / "save.json"); }
    // The filter text is spliced in unquoted, so a caller can pass an object or a positional
    // array, but it must already be valid JSON.
    Json buscar(const std::string& filtro) { return json("mercado_buscar", R"({"filtro":)" + filtro + "}"); }
    static std::string args(const Json& j) { return j.dump(); }
    // Fills the coach's squad up to n with copies of his first player under new ids.
    void encher_elenco(size_t n) {
        // Numbering restarts at 9,000,000 on each call, so a second call while earlier copies are
        // still in the squad would repeat ids. The copies go to the end, which lets a later resize
        // to the old size drop exactly them. Growing the vector may invalidate references into the
        // squad.
        uint64_t id = 9'000'000;
        while (meu().elenco.size() < n) {
            Jogador j = meu().elenco.front();
            j.id = id++;
            meu().elenco.push_back(j);
        }
    }
};

// Only an agreement may reach the disk. The test walks from refusals through a counter-offer to a
// signature, and looks at the save after each stage.
TEST_F(MercadoPeloDespachante, RenovarSoSalvaOAcordo) {
    // Every contract of the squad ends this season.
    for (Jogador& j : meu().elenco) j.contrato_ate = c().temporada;
    const Json lista = json("renovacoes");
    ASSERT_EQ(lista.size(), meu().elenco.size());
    const uint64_t id0 = lista.at(0).at("id");
    // One and six lie just outside the accepted range of two to five years. These come back as
    // command errors, while an offer that is too low comes back as an ordinary answer with
    // "aceita" false.
    for (const uint32_t anos : {1u, 6u})
        EXPECT_EQ(m.recusa("renovar", args({{"id", id0}, {"salario", 1'000'000}, {"anos", anos}})),
                  "contrato de " + std::to_string(anos) + " anos não existe: são de 2 a 5");

    // A player with leverage: his demand for two years lies above the minimum.
    const Json* alvo = nullptr;
    int64_t demanda = 0;
    // An offer of zero is turned down and reveals the player's demand. Each row of "minimos" is a
    // pair of years and wage, and row 0 is the two-year one, so a demand above that wage marks the
    // player wanted here. The pointer kept in alvo refers into lista, which must stay alive and
    // unchanged.
    for (const Json& r : lista) {
        const Json recusa = json("renovar", args({{"id", r.at("id")}, {"salario", 0}, {"anos", 2}}));
        EXPECT_FALSE(recusa.at("aceita"));
        if (recusa.at("contraproposta").get<int64_t>() > r.at("minimos").at(0).at(1).get<int64_t>()) {
            alvo = &r;
            demanda = recusa.at("contraproposta");
            EXPECT_NE(recusa.at("texto").get<std::string>().find(" ele não assina por menos de " + reais(demanda)),
                      std::string::npos);
            break;
        }
    }
    // With no such player the counter-offer below could not be told apart from the plain minimum,
    // so the test stops here.
    ASSERT_NE(alvo, nullptr);
    const uint64_t id = alvo->at("id");
    const std::string nome = alvo->at("nome");
    EXPECT_EQ(alvo->at("minimos").at(0).at(0), 2);

    // One unit under the demand is still refused and names the same demand; the exact demand is
    // accepted further down. Together they pin the threshold as inclusive.
    const Json contra = json("renovar", args({{"id", id}, {"salario", demanda - 1}, {"anos", 2}}));
    EXPECT_FALSE(contra.at("aceita"));
    EXPECT_EQ(contra.at("contraproposta"), demanda);
    EXPECT_EQ(contra.at("texto"), nome + " voltou com uma contraproposta: " + reais(demanda) + " ao ano por 2 anos.");
    EXPECT_EQ(save(), "<nenhum>");  // neither the refusals nor the counter-offer is saved

    const Json feito = json("renovar", args({{"id", id}, {"salario", demanda}, {"anos", 2}}));
    EXPECT_TRUE(feito.at("aceita"));
    EXPECT_TRUE(feito.at("contraproposta").is_null());
    // The new term counts from the current season, not from the old contract's end: two years
    // agreed in season 2026 would run until 2028.
    const std::string ate = std::to_string(c().temporada + 2);
    EXPECT_EQ(feito.at("texto"), nome + " renovou até " + ate + " por " + reais(demanda) + " ao ano.");
    const std::string salvo = save();
    EXPECT_NE(salvo.find("\"contrato_ate\":" + ate), std::string::npos);

    // Later failures leave that save as it stands.
    apagar_save();
    // This needs a player whose contract is still running out. If the renewed one is first on the
    // list the second is taken, otherwise the first. The wage of zero makes it a refusal by
    // answer, and the cleared save shows that it writes nothing.
    json("renovar", args({{"id", id0 == id ? lista.at(1).at("id") : Json(id0)}, {"salario", 0}, {"anos", 3}}));
    EXPECT_EQ(save(), "<nenhum>");
    EXPECT_EQ(m.recusa("renovar", args({{"id", id}, {"salario", demanda}, {"anos", 2}})),
              "o contrato dele não está vencendo");
}

// The same rule as for renewals: a full squad, a bad term and a low offer leave no save, and only
// the signature does.
TEST_F(MercadoPeloDespachante, LivreAssinaNoMinimoESoEntaoSalva) {
    // A new career has nobody on the counter: one player is put there.
    Jogador livre = c().clubes[c().clube == 0 ? 1 : 0].elenco[0];
    livre.id = 8'000'000;
    c().livres.push_back(livre);
    // At 30 players both the list and the signing command give the same refusal. The offered wage
    // is huge, so money cannot be the reason.
    encher_elenco(30);
    EXPECT_EQ(json("livres").at(0).at("recusa"), "o seu elenco está no limite de 30 jogadores");
    EXPECT_EQ(m.recusa("contratar_livre", R"({"id":8000000,"salario":100000000,"anos":3})"),
              "o seu elenco está no limite de 30 jogadores");
    // Dropping the last copy leaves exactly one free place, enough for the signing that follows.
    meu().elenco.resize(29);
    const Json lista = json("livres");
    ASSERT_EQ(lista.size(), 1u);
    const Json& l = lista.at(0);
    EXPECT_TRUE(l.at("recusa").is_null());
    const uint64_t id = l.at("id");
    // Row 1 is the three-year minimum, matching the three years offered below.
    const int64_t minimo3 = l.at("minimos").at(1).at(1);
    // The wage is the valid three-year minimum, so the term of six years is what gets refused.
    EXPECT_EQ(m.recusa("contratar_livre", args({{"id", id}, {"salario", minimo3}, {"anos", 6}})),
              "prazo de contrato fora da faixa");
    // One unit below the minimum brings the minimum back as counter-offer; the next call offers
    // exactly that and is accepted.
    const Json nao = json("contratar_livre", args({{"id", id}, {"salario", minimo3 - 1}, {"anos", 3}}));
    EXPECT_FALSE(nao.at("aceita"));
    EXPECT_EQ(nao.at("contraproposta"), minimo3);
    EXPECT_EQ(save(), "<nenhum>");
    const Json sim = json("contratar_livre", args({{"id", id}, {"salario", minimo3}, {"anos", 3}}));
    EXPECT_TRUE(sim.at("aceita"));
    // The signed player is appended at the end of the squad.
    EXPECT_EQ(meu().elenco.back().id, id);
    EXPECT_NE(save(), "<nenhum>");
}

// The search is checked for its limit of 300, its order, its text matching and its strict reading
// of the filter.
TEST_F(MercadoPeloDespachante, BuscaPeloRegistroDoFiltro) {
    const Json todos = buscar("{}");
    ASSERT_FALSE(todos.empty());
    EXPECT_LE(todos.size(), 300u);
    // The coach's own players must not show up. The order is by falling skill, with ties broken by
    // rising id. Because the comparison is strict, a player listed twice in a row would fail too.
    for (size_t k = 0; k < todos.size(); ++k) {
        EXPECT_NE(todos[k].at("clube_id"), c().clube);
        if (k == 0) continue;
        const Json &a = todos[k - 1], &b = todos[k];
        EXPECT_TRUE(a.at("habilidade") > b.at("habilidade") ||
                    (a.at("habilidade") == b.at("habilidade") && a.at("id") < b.at("id")))
            << k;
    }
    // An unknown position is a filter that matches nobody, not an error.
    EXPECT_TRUE(buscar(R"({"posicao":"ZA"})").empty());
    EXPECT_TRUE(buscar(R"({"posicao":"ZAGA"})").empty());

    // A plain lower-case query finds a name with capitals and accents.
    Jogador& outro = c().clubes[c().clube == 0 ? 1 : 0].elenco[4];
    // The name is set through a reference into the career, so the next search sees it without any
    // command in between.
    outro.nome = "Éder Müller";
    const Json achados = buscar(R"({"texto":"eder mull"})");
    // Exactly one hit is needed: the later equivalent filters are compared with this whole answer.
    ASSERT_EQ(achados.size(), 1u);
    EXPECT_EQ(achados[0].at("id"), outro.id);
    // A key that is no field is skipped; null is the same as absent.
    EXPECT_EQ(buscar(R"({"texto":"eder mull","cor":"azul","pais":null,"so_a_venda":null})"), achados);

    // The positional form needs all eleven.
    EXPECT_EQ(buscar(R"(["eder mull",null,null,null,null,null,null,null,null,null,null])"), achados);
    // Each call breaks one rule: ten positions instead of eleven, text where a number belongs, a
    // fraction, a negative number, 256 where a byte ends at 255, a repeated key, a plain string
    // instead of a record, and no filter at all.
    const apoio::CasoRuim ruins[] = {
        {"mercado_buscar", R"({"filtro":["eder",null,null,null,null,null,null,null,null,null]})", "`filtro`"},
        {"mercado_buscar", R"({"filtro":{"idade_max":"30"}})", "`filtro`"},
        {"mercado_buscar", R"({"filtro":{"valor_max":1.5}})", "`filtro`"},
        {"mercado_buscar", R"({"filtro":{"clube":-1}})", "`filtro`"},
        {"mercado_buscar", R"({"filtro":{"divisao":256}})", "`filtro`"},
        {"mercado_buscar", R"({"filtro":{"texto":"a","texto":"b"}})", "duplicate field"},
        {"mercado_buscar", R"({"filtro":"tudo"})", "`filtro`"},
        {"mercado_buscar", "{}", "`filtro`"},
    };
    apoio::conferir_recusas(m, ruins);
    // Neither successful nor refused searches write a save.
    EXPECT_EQ(save(), "<nenhum>");
}

TEST_F(MercadoPeloDespachante, ProporAvaliarEJanela) {
    // Enough cash that none of the refusals below can come from the club's money.
    meu().caixa = 2'000'000'000;
    const Json alvos = buscar(R"({"so_negociaveis":true})");
    ASSERT_FALSE(alvos.empty());
    const uint64_t id = alvos[0].at("id");
    const Json av = json("mercado_avaliar", args({{"id", id}}));
    EXPECT_TRUE(av.at("recusa").is_null());
    // The quoted price and wage are the base of every offer below; each attempt departs from them
    // in one respect.
    const int64_t preco = av.at("preco"), pede = av.at("salario_pedido");
    EXPECT_EQ(av.at("caixa"), 2'000'000'000);
    EXPECT_EQ(m.recusa("mercado_avaliar", args({{"id", meu().elenco[0].id}})), "ele já é seu");
    EXPECT_EQ(m.recusa("mercado_avaliar", R"({"id":123456789})"), "jogador 123456789 não existe");

    // A full squad is an answer, and saved.
    const size_t antes = meu().elenco.size();
    encher_elenco(30);
    // Price and wage are exactly what was asked, so only the squad limit can refuse.
    const Json cheio = json("mercado_propor", args({{"id", id}, {"valor", preco}, {"salario", pede}, {"anos", 3}}));
    EXPECT_FALSE(cheio.at("aceita"));
    EXPECT_EQ(cheio.at("texto"), "o seu elenco já tem 30 jogadores, o máximo permitido");
    EXPECT_NE(save(), "<nenhum>");
    // Back to the former size: the copies sit at the end, so the real players stay and there is
    // room to buy.
    meu().elenco.resize(antes);

    apagar_save();
    // One unit under the price is refused with the price as counter-offer. Unlike a refused
    // renewal, this answer is saved.
    const Json barato =
        json("mercado_propor", args({{"id", id}, {"valor", preco - 1}, {"salario", pede}, {"anos", 3}}));
    EXPECT_FALSE(barato.at("aceita"));
    EXPECT_EQ(barato.at("contraproposta"), preco);
    EXPECT_EQ(barato.at("texto"), "O " + av.at("clube").get<std::string>() + " recusou: por " +
                                      av.at("nome").get<std::string>() + " eles querem " + reais(preco) + ".");
    EXPECT_NE(save(), "<nenhum>");

    // Outside the windows buying is an error, and nothing is saved.
    const uint64_t rodada = c().rodada;
    // Round 5 lies outside the windows. The old round is put back afterwards, because the final
    // purchase needs an open window.
    c().rodada = 5;
    apagar_save();
    const std::string fechada =
        m.recusa("mercado_propor", args({{"id", id}, {"valor", preco}, {"salario", pede}, {"anos", 3}}));
    // Only the start of the message is compared, since the number of the next opening round
    // follows it.
    EXPECT_EQ(fechada.rfind("a janela de transferências está fechada — a próxima abre na rodada ", 0), 0u) << fechada;
    EXPECT_FALSE(json("mercado_estado").at("aberta"));
    EXPECT_EQ(save(), "<nenhum>");
    c().rodada = rodada;

    // At the price and the asked wage, with a term above 5 taken as 5, he signs.
    const Json feito = json("mercado_propor", args({{"id", id}, {"valor", preco}, {"salario", pede}, {"anos", 9}}));
    EXPECT_TRUE(feito.at("aceita")) << feito.at("texto");
    EXPECT_EQ(meu().elenco.back().id, id);
    EXPECT_EQ(meu().elenco.back().contrato_ate, c().temporada + 5);
    // One more than the size before the test filled the squad: the copies are gone and only the
    // purchase was added.
    EXPECT_EQ(json("mercado_estado").at("elenco"), antes + 1);
}

TEST_F(MercadoPeloDespachante, EmprestimoContaAte100) {
    const Json alvos = buscar(R"({"so_emprestimo":true})");
    // A loan that needs only half the wage paid, so that an offer above 100 is clearly more than
    // required and its capping can be seen.
    const auto it = std::find_if(alvos.begin(), alvos.end(),
                                 [](const Json& a) { return a.at("participacao_minima") == 50; });
    ASSERT_NE(it, alvos.end());
    const uint64_t id = it->at("id");
    // 256 doesn't fit the argument's type and is refused as malformed, whereas 200 in the next
    // call fits and is lowered to 100.
    EXPECT_NE(m.recusa("mercado_emprestar", args({{"id", id}, {"participacao", 256}})).find("`participacao`"),
              std::string::npos);
    const Json r = json("mercado_emprestar", args({{"id", id}, {"participacao", 200}}));
    EXPECT_TRUE(r.at("aceita")) << r.at("texto");
    ASSERT_EQ(meu().elenco.back().id, id);
    ASSERT_TRUE(meu().elenco.back().emprestimo);
    EXPECT_EQ(meu().elenco.back().emprestimo->participacao, 100);
    EXPECT_NE(save(), "<nenhum>");
    // A borrowed player is not the coach's to sell.
    EXPECT_EQ(m.recusa("mercado_listar", args({{"id", id}, {"preco", 1'000'000}})),
              "ele está emprestado: não é seu para vender");
}

TEST_F(MercadoPeloDespachante, ListarComPisoEGuardas) {
    // This reference stays good only while the squad vector isn't resized; no step of this test
    // adds or removes a player.
    Jogador& j = meu().elenco[3];
    const uint64_t id = j.id;
    // An asking price of 5,000 is raised to the floor of 20,000 instead of being refused.
    EXPECT_EQ(m.ok("mercado_listar", args({{"id", id}, {"preco", 5000}})), "null");
    EXPECT_EQ(j.pedido, 20'000);
    EXPECT_NE(save(), "<nenhum>");

    apagar_save();
    // While ao_vivo is on, listing and unlisting are both refused, the earlier price stays and
    // nothing is saved.
    ao_vivo(true);
    EXPECT_EQ(m.recusa("mercado_listar", args({{"id", id}, {"preco", nullptr}})), "termine a partida antes de negociar");
    EXPECT_EQ(m.recusa("mercado_listar", args({{"id", id}})), "termine a partida antes de negociar");
    EXPECT_EQ(j.pedido, 20'000);
    ao_vivo(false);
    EXPECT_EQ(save(), "<nenhum>");

    // A null price takes the player off the list, and a missing price means the same.
    EXPECT_EQ(m.ok("mercado_listar", args({{"id", id}, {"preco", nullptr}})), "null");
    EXPECT_FALSE(j.pedido);
    EXPECT_EQ(m.ok("mercado_listar", args({{"id", id}})), "null");  // not listed: nothing to do
    EXPECT_FALSE(j.pedido);

    const uint64_t alheio = c().clubes[c().clube == 0 ? 1 : 0].elenco[0].id;
    EXPECT_EQ(m.recusa("mercado_listar", args({{"id", alheio}, {"preco", 1'000'000}})),
              "só dá para anunciar jogador do seu elenco");
    // This id was listed without trouble above, so the dismissal alone explains the refusal. It
    // comes last because it would block the earlier steps as well.
    c().demissao = Demissao{};
    EXPECT_EQ(m.recusa("mercado_listar", args({{"id", id}, {"preco", 1'000'000}})),
              "você não dirige nenhum clube: escolha o próximo antes");
}

}  // namespace
