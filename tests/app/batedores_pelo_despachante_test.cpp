// The set-piece takers through the dispatcher: a taker from outside the squad is refused,
// a taker who leaves the squad frees his slot for the automatic choice, and each road
// ends in a save that `carregar` reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "tests/app/carreira_pelo_despachante.h"

namespace {

using Json = nlohmann::json;

struct BatedoresPeloDespachante : apoio::CarreiraPeloDespachante {
    static std::string tatica(std::string_view vaga, uint64_t id) {
        return R"({"t":{"linha":0.5,"largura":0.5,"pressao":0.5,")" + std::string(vaga) + R"(":)" +
               std::to_string(id) + "}}";
    }
    static std::string args_id(uint64_t id) { return R"({"id":)" + std::to_string(id) + "}"; }
    bool no_elenco(uint64_t id) {
        return std::any_of(meu().elenco.begin(), meu().elenco.end(), [id](const Jogador& j) { return j.id == id; });
    }
    // The save on disk and `carregar` agree: the career loads and its takers are these.
    // The save is parsed once: a whole world, it takes seconds under the sanitizers.
    void salvar_e_carregar(const Json& batedores) {
        EXPECT_EQ(m.ok("salvar"), "null");
        const Json painel = json("carregar");
        const Json salvo = Json::parse(save());
        for (const char* vaga : {"batedor_penalti", "batedor_falta", "batedor_escanteio"}) {
            EXPECT_EQ(painel["tatica"][vaga], batedores[vaga]) << vaga;
            EXPECT_EQ(salvo["tatica"][vaga], batedores[vaga]) << vaga;
        }
    }
};

const Json NENHUM = {{"batedor_penalti", nullptr}, {"batedor_falta", nullptr}, {"batedor_escanteio", nullptr}};

// A taker who is nobody, or another club's player, is refused with the slot's name and
// changes nothing: no save is written and the tactic stays as it was.
TEST_F(BatedoresPeloDespachante, TaticaComBatedorDeForaERecusada) {
    const uint64_t alheio = c().clubes[1].elenco[0].id;
    const struct {
        std::string vaga;
        uint64_t id;
        std::string recusa;
    } casos[] = {
        {"batedor_penalti", 999999, "o batedor de pênaltis (id 999999) não está no seu elenco"},
        {"batedor_falta", alheio, "o batedor de faltas (id " + std::to_string(alheio) + ") não está no seu elenco"},
        {"batedor_escanteio", alheio,
         "o batedor de escanteios (id " + std::to_string(alheio) + ") não está no seu elenco"},
    };
    const TaticaEscolhida antes = c().tatica;
    for (const auto& caso : casos) {
        EXPECT_EQ(m.recusa("definir_tatica", tatica(caso.vaga, caso.id)), caso.recusa);
        EXPECT_EQ(c().tatica, antes) << caso.vaga;
        EXPECT_TRUE(save() == "<nenhum>") << caso.vaga;  // no save dumped whole on failure
    }
    salvar_e_carregar(NENHUM);
}

// The old goalkeeper named penalty taker retires: the slot goes back to the automatic
// choice, and the save that follows loads.
TEST_F(BatedoresPeloDespachante, AposentadoDeixaAVagaDeBatedor) {
    const auto goleiro = std::find_if(meu().elenco.begin(), meu().elenco.end(), [](const Jogador& j) {
        return j.posicao == Posicao::Goleiro && j.idade == 37;
    });
    ASSERT_NE(goleiro, meu().elenco.end());
    const uint64_t id = goleiro->id;
    const uint64_t falta = meu().elenco[5].id;
    EXPECT_EQ(m.ok("definir_tatica", R"({"t":{"linha":0.5,"largura":0.5,"pressao":0.5,"batedor_penalti":)" +
                                         std::to_string(id) + R"(,"batedor_falta":)" + std::to_string(falta) + "}}"),
              "null");
    EXPECT_EQ(Json::parse(save())["tatica"]["batedor_penalti"], id);
    json("aposentar", args_id(id));
    EXPECT_FALSE(no_elenco(id));
    EXPECT_FALSE(c().tatica.batedor_penalti);
    EXPECT_EQ(c().tatica.batedor_falta, falta);  // the others stay
    salvar_e_carregar({{"batedor_penalti", nullptr}, {"batedor_falta", falta}, {"batedor_escanteio", nullptr}});
}

// The corner taker listed for sale at the floor and bought by another club on the next day.
TEST_F(BatedoresPeloDespachante, VendidoAOutroClubeDeixaAVagaDeBatedor) {
    const uint64_t id = 5;  // a defender of 32
    ASSERT_TRUE(no_elenco(id));
    EXPECT_EQ(m.ok("definir_tatica", tatica("batedor_escanteio", id)), "null");
    EXPECT_EQ(m.ok("mercado_listar", R"({"id":)" + std::to_string(id) + R"(,"preco":20000})"), "null");
    int dias = 0;
    while (no_elenco(id) && dias < 30) {
        m.ok("avancar");
        ++dias;
    }
    ASSERT_FALSE(no_elenco(id)) << "ainda não vendido";
    EXPECT_EQ(dias, 1);  // the first day of the window
    EXPECT_FALSE(c().tatica.batedor_escanteio);
    EXPECT_EQ(Json::parse(save())["tatica"]["batedor_escanteio"], nullptr);  // the day's own save
    salvar_e_carregar(NENHUM);
}

// The coach takes another club's offer: his old squad's takers are nobody's there.
TEST_F(BatedoresPeloDespachante, TrocaDeClubeDeixaAsVagasDeBatedor) {
    const uint64_t id = meu().elenco[20].id;
    EXPECT_EQ(m.ok("definir_tatica", tatica("batedor_falta", id)), "null");
    c().proposta = Proposta{1, c().temporada, c().rodada, 999999, "x"};
    json("responder_proposta", R"({"aceitar":true})");
    ASSERT_EQ(c().clube, 1u);
    EXPECT_FALSE(c().tatica.batedor_falta);
    salvar_e_carregar(NENHUM);
}

// A save written before the slots were freed, with a taker who left and one from another
// club: `carregar` reads it with those slots on the automatic choice and keeps the rest.
TEST_F(BatedoresPeloDespachante, SaveComBatedorQueSaiuCarrega) {
    const uint64_t meu_batedor = meu().elenco[6].id;
    const uint64_t alheio = c().clubes[1].elenco[0].id;
    EXPECT_EQ(m.ok("definir_tatica", tatica("batedor_falta", meu_batedor)), "null");
    Json estragado = Json::parse(save());
    estragado["tatica"]["batedor_penalti"] = 999999;
    estragado["tatica"]["batedor_escanteio"] = alheio;
    amb.escrever(amb.pasta() / "save.json", estragado.dump());
    const Json painel = json("carregar");
    EXPECT_EQ(painel["tatica"]["batedor_penalti"], nullptr);
    EXPECT_EQ(painel["tatica"]["batedor_falta"], meu_batedor);
    EXPECT_EQ(painel["tatica"]["batedor_escanteio"], nullptr);
    salvar_e_carregar({{"batedor_penalti", nullptr}, {"batedor_falta", meu_batedor}, {"batedor_escanteio", nullptr}});
}

}  // namespace
