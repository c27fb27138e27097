// The coach's club through the dispatcher: training, finances and works, the dressing
// room, the career screen and the five decisions, with their refusals and saves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "career/core/dinheiro.h"
#include "career/market/avaliacao.h"
#include "tests/app/carreira_pelo_despachante.h"

namespace {

using Json = nlohmann::json;

// Drives the coach's commands through the dispatcher and checks three things: the reply, the
// career in memory and the save on disk. The tests set up a situation by writing straight into the
// career through `c()` and `meu()`, then send a command, where `json` expects a success and
// `m.recusa` a refusal. Starting a career leaves no save here, so `save()` gives "<nenhum>" until
// a command saves. That makes the order matter: readings and refusals that must save nothing come
// before the first successful change in a test.
struct Clube31 : apoio::CarreiraPeloDespachante {
    // One conversation of squad player i on the subject, unanswered.
    uint64_t conversa(uint64_t i, Assunto a, uint8_t moral) {
        Jogador& j = meu().elenco[i];
        j.moral = moral;
        // The id follows the list's length, so calls in a row give different ids: 900, 901, 902
        // from an empty list. The caller needs it to answer, since `responder` takes the
        // conversation's id and not the player's.
        const uint64_t id = 900 + c().conversas.size();
        c().conversas.push_back({id, j.id, j.nome, "MEI", c().temporada, c().rodada, a, 0, std::nullopt});
        return id;
    }
};

TEST_F(Clube31, TreinoLeCondicaoEMudaSoComPlanoValido) {
    // Conditions 70, 69 and 100, nobody injured: mean 79, one at risk.
    meu().elenco.resize(3);
    // The lineup goes too, so that it cannot name players just cut from the squad.
    meu().titulares.clear();
    // The sum is 239, and 239 / 3 = 79.67 must read as 79, so the mean is truncated, not rounded.
    // 70 and 69 sit on either side of the risk limit: only the 69 counts.
    const uint8_t cond[] = {70, 69, 100};
    for (int i = 0; i < 3; ++i) {
        meu().elenco[i].condicao = cond[i];
        meu().elenco[i].lesionado_ate = meu().elenco[i].suspenso_ate = 0;
    }
    const Json t = json("treino");
    EXPECT_EQ(t.at("condicao_media"), 79);
    EXPECT_EQ(t.at("em_risco"), 1);
    EXPECT_EQ(t.at("indisponiveis"), 0);
    EXPECT_EQ(save(), "<nenhum>");  // reading saves nothing

    // The whole answer is kept as text, so comparing it after the refusals shows a change in any
    // part of it.
    const std::string antes = m.ok("treino");
    // Each bad argument is refused by the reader, naming its key.
    for (const auto& [ruim, chave] : {std::pair{R"({"carga":"pesada","enfase":"mental"})", "`carga`"},
                                      std::pair{R"({"carga":"forte","enfase":"Mental"})", "`enfase`"},
                                      std::pair{R"({"carga":3,"enfase":"mental"})", "`carga`"},
                                      std::pair{R"({"enfase":"mental"})", "`carga`"}}) {
        // The four cases are an unknown name, a wrong capital, a number in place of a name and a
        // missing key.
        const std::string texto = m.recusa("definir_treino", ruim);
        EXPECT_NE(texto.find(chave), std::string::npos) << ruim << ": " << texto;
    }
    EXPECT_EQ(m.ok("treino"), antes);
    EXPECT_EQ(save(), "<nenhum>");

    EXPECT_EQ(json("definir_treino", R"({"carga":"forte","enfase":"mental"})"),
              "Treino da semana: aperta: o elenco evolui mais na virada, mas o titular joga com 30 de condição em vez "
              "de 35 e se machuca uma vez e meia mais.");
    const Json depois = json("treino");
    EXPECT_EQ(depois.at("carga"), "forte");
    EXPECT_EQ(depois.at("enfase"), "mental");
    EXPECT_NE(save(), "<nenhum>");  // a change is saved

    // The arguments below are valid, so the refusal can only come from the dismissal.
    c().demissao = Demissao{};
    EXPECT_EQ(m.recusa("definir_treino", R"({"carga":"leve","enfase":"nenhuma"})"),
              "você não dirige nenhum clube: escolha o próximo antes");
    EXPECT_EQ(json("treino").at("carga"), "forte");  // the reading still serves
}

TEST_F(Clube31, SaudeDoCaixaContraAFolha) {
    // One salary carries the whole payroll, which fixes it at 10,000,000 whatever squad the seed
    // produced.
    for (Jogador& j : meu().elenco) j.salario = 0;
    meu().elenco[0].salario = 10'000'000;
    struct Caso {
        int64_t caixa;
        const char* saude;
        bool alerta;
    };
    // The cases sit at the edges: zero cash is still positive, one unit below is already debt, and
    // a debt of half the payroll is already grave.
    for (const Caso& k : {Caso{0, "positivo", false}, Caso{-1, "devendo", true}, Caso{-5'000'000, "grave", true}}) {
        meu().caixa = k.caixa;
        const Json f = json("financas");
        EXPECT_EQ(f.at("folha"), 10'000'000);
        EXPECT_EQ(f.at("saude"), k.saude) << k.caixa;
        EXPECT_EQ(!f.at("alerta").is_null(), k.alerta) << k.caixa;
    }
}

TEST_F(Clube31, PrecoDoEstadioEObras) {
    meu().caixa = 1'000'000'000;
    // The price is not proportional to size: 20,000 seats cost 520 per existing seat, 5,000 cost
    // 780.
    for (const auto& [lugares, preco] : {std::pair{20'000u, 10'400'000}, std::pair{5'000u, 3'900'000}}) {
        meu().estadio = lugares;
        const Json e = json("financas").at("obras").at(0);
        EXPECT_EQ(e.at("codigo"), "estadio");
        EXPECT_EQ(e.at("custo"), preco) << lugares;
    }
    const std::string antes = m.ok("financas");
    // Codes are matched exactly; an unknown one changes nothing and writes no save.
    EXPECT_EQ(m.recusa("investir", R"({"obra":"Estadio"})"), "obra desconhecida: Estadio");
    EXPECT_EQ(m.ok("financas"), antes);
    EXPECT_EQ(save(), "<nenhum>");

    meu().estadio = 40'000;
    EXPECT_EQ(json("investir", R"({"obra":"estadio"})"),
              "estádio agora no nível 1 — " + reais(20'800'000) + " saíram do caixa.");
    // The work adds a fifth of the seats: 40,000 + 8,000.
    EXPECT_EQ(meu().estadio, 48'000u);
    EXPECT_NE(save(), "<nenhum>");

    // Grave debt is refused before the top level.
    meu().estrutura.ct = 5;
    for (Jogador& j : meu().elenco) j.salario = 0;
    meu().elenco[0].salario = 10'000'000;
    // Half the payroll in debt, the amount that `financas` reports as grave. The centre is also at
    // level 5, so both reasons to refuse hold at once and the message shows which is checked
    // first.
    meu().caixa = -5'000'000;
    EXPECT_EQ(m.recusa("investir", R"({"obra":"ct"})"),
              "o clube está endividado demais para obras — equilibre o caixa primeiro");
    // With the debt gone, the same call gets as far as the level and is refused for that.
    meu().caixa = 0;
    EXPECT_EQ(m.recusa("investir", R"({"obra":"ct"})"), "o centro de treinamento já está no nível máximo");
}

TEST_F(Clube31, UmaRespostaPorConversaEMoralLimitada) {
    // Morale starts at 40, 20 and 95, so that the answers below can be followed near both ends of
    // the scale.
    const uint64_t desanimado = conversa(0, Assunto::desanimado, 40);
    const uint64_t baixo = conversa(1, Assunto::quer_jogar, 20);
    const uint64_t alto = conversa(2, Assunto::quer_sair, 95);
    const Json lista = json("vestiario");
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista.at(0).at("id"), alto);  // newest first
    EXPECT_EQ(lista.at(2).at("opcoes").size(), 2u);

    // A valid answer name can still be wrong for the subject: this conversation offers two options
    // and `prometer` is not one of them. The refusal must leave it unanswered.
    EXPECT_EQ(m.recusa("responder", R"({"id":)" + std::to_string(desanimado) + R"(,"resposta":"prometer"})"),
              "essa resposta não cabe nessa conversa");
    EXPECT_FALSE(c().conversas[0].resposta);
    EXPECT_EQ(save(), "<nenhum>");
    EXPECT_NE(m.recusa("responder", R"({"id":1,"resposta":"calar"})").find("resposta"), std::string::npos);

    EXPECT_EQ(json("responder", R"({"id":)" + std::to_string(baixo) + R"(,"resposta":"cobrar"})"),
              "Anotado. Agora volte para o treino.");
    // Pressing the player costs him five points, from 20 to 15.
    EXPECT_EQ(meu().elenco[1].moral, 15);
    json("responder", R"({"id":)" + std::to_string(alto) + R"(,"resposta":"prometer"})");
    // From 95 the promise lifts him to the top of the scale, 100, and is also recorded on the
    // player.
    EXPECT_EQ(meu().elenco[2].moral, 100);
    ASSERT_TRUE(meu().elenco[2].promessa);
    EXPECT_EQ(m.recusa("responder", R"({"id":)" + std::to_string(alto) + R"(,"resposta":"apoiar"})"),
              "essa conversa já foi respondida");
    EXPECT_EQ(meu().elenco[2].moral, 100);
    const Json depois = json("vestiario");
    // An answered conversation stays in the list, with no options left and its outcome in
    // `retorno`.
    EXPECT_TRUE(depois.at(0).at("opcoes").empty());
    EXPECT_FALSE(depois.at(0).at("retorno").is_null());
    EXPECT_NE(save(), "<nenhum>");
}

TEST_F(Clube31, CarreiraMostraAsPassagens) {
    const Json v = json("carreira");
    EXPECT_EQ(v.at("tecnico"), "Ana");
    ASSERT_EQ(v.at("passagens").size(), 1u);
    EXPECT_EQ(v.at("passagens").at(0).at("sigla"), meu().sigla);
    // A null end marks the spell still running.
    EXPECT_TRUE(v.at("passagens").at(0).at("fim").is_null());
}

TEST_F(Clube31, DispensarNoFimBaixaAMoral) {
    // From 60 the player loses 10. From 12 he ends at 15, a floor that lifts whoever was already
    // below it.
    for (const auto& [antes, depois] : {std::pair{12, 15}, std::pair{60, 50}}) {
        Jogador& j = meu().elenco[0];
        j.moral = static_cast<uint8_t>(antes);
        // Both rounds use the same player, and the first one leaves this flag set, so it is
        // cleared before the second.
        j.sem_renovacao = false;
        j.contrato_ate = c().temporada + 1;
        EXPECT_EQ(json("dispensar_no_fim", R"({"id":)" + std::to_string(j.id) + "}"),
                  j.nome + " sai de graça no fim da temporada.");
        EXPECT_EQ(meu().elenco[0].moral, depois);
        EXPECT_TRUE(meu().elenco[0].sem_renovacao);
    }
    // A contract ending next season counts as expiring, as in the loop above; one season later
    // does not.
    meu().elenco[1].contrato_ate = c().temporada + 2;
    EXPECT_EQ(m.recusa("dispensar_no_fim", R"({"id":)" + std::to_string(meu().elenco[1].id) + "}"),
              "o contrato dele não está vencendo");
}

TEST_F(Clube31, GarotoAbaixoDoPrecoERecusaSalva) {
    EXPECT_EQ(m.recusa("base_propor", R"({"id":)" + std::to_string(meu().base.at(0).id) + R"(,"valor":1})"),
              "ele já é seu");
    EXPECT_EQ(m.recusa("base_propor", R"({"id":987654321,"valor":1})"),
              "garoto 987654321 não está em academia nenhuma");
    EXPECT_EQ(save(), "<nenhum>");
    // The first prospect of another club whose club would sell him.
    for (uint64_t v = 0; v < c().clubes.size(); ++v) {
        // The coach's own prospects are skipped because an offer for them is refused, as checked
        // above.
        if (v == c().clube) continue;
        for (uint64_t i = 0; i < c().clubes[v].base.size(); ++i) {
            const AvaliacaoDeGaroto a = avaliar_garoto(c().clubes[v], i, meu());
            if (a.recusa) continue;
            // The price comes from the valuation itself, so no figure is fixed here. One unit
            // below it is the highest offer that must still be declined.
            const Json r = json("base_propor", R"({"id":)" + std::to_string(c().clubes[v].base[i].id) +
                                                   R"(,"valor":)" + std::to_string(a.preco - 1) + "}");
            // A low offer is a successful command whose answer says no and names the price, unlike
            // the refusals above.
            EXPECT_FALSE(r.at("aceita"));
            EXPECT_EQ(r.at("contraproposta"), a.preco);
            EXPECT_NE(save(), "<nenhum>");  // a declined offer is saved too
            return;
        }
    }
    // Without this, a world with no prospect for sale would pass without testing anything.
    FAIL() << "nenhum garoto à venda";
}

TEST_F(Clube31, ConviteDuranteAPartidaEPropostas) {
    c().convite_selecao = "BRA";
    ao_vivo(true);
    // A live match does not hold back the answer to a national team, while the club's offer below
    // must wait for it to end. Answering uses up the invitation, so the second reply finds none.
    EXPECT_EQ(json("responder_convite_selecao", R"({"aceitar":false})"),
              "Você recusou o convite da seleção de Brasil.");
    EXPECT_EQ(m.recusa("responder_convite_selecao", R"({"aceitar":true})"), "não há convite de seleção na mesa");

    c().proposta = Proposta{};
    c().proposta->clube = 1;
    EXPECT_EQ(m.recusa("responder_proposta", R"({"aceitar":true})"), "termine a partida antes de responder");
    // The refusal keeps the offer on the table, so it can be answered once the match closes.
    EXPECT_TRUE(c().proposta);
    ao_vivo(false);
    const std::string nome_novo = c().clubes[1].nome;
    EXPECT_EQ(json("responder_proposta", R"({"aceitar":false})"),
              "Você recusou o convite do " + nome_novo + " e segue no comando.");
    EXPECT_EQ(m.recusa("responder_proposta", R"({"aceitar":false})"), "não há proposta na mesa");

    c().demissao = Demissao{};
    c().demissao->opcoes = {1};
    // Club 2 exists but is not among the options; the dismissal must survive the refusal so that
    // club 1 can still be chosen.
    EXPECT_EQ(m.recusa("aceitar_recolocacao", R"({"clube":2})"), "esse clube não está entre as portas abertas");
    EXPECT_TRUE(c().demissao);
    // `rfind` at position 0 checks only how the sentence begins.
    EXPECT_EQ(json("aceitar_recolocacao", R"({"clube":1})").get<std::string>().rfind("Você assumiu o " + nome_novo, 0),
              0u);
    EXPECT_EQ(c().clube, 1u);
    EXPECT_FALSE(c().demissao);
}

}  // namespace
