// The line-up commands through the dispatcher: the view they answer, the tactic's
// argument and the save written only after a change.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/motorista.h"
#include "tests/app/ambiente.h"

namespace {
using J = nlohmann::json;
}

TEST(ComandosDeEscalacao, VistaTaticaESave) {
    apoio::Ambiente amb;
    apoio::Motorista m;
    m.instalado.instalacao = {"id", std::nullopt, false, 0};
    m.ok("novo_jogo", R"({"opts":{"tecnico":"Ana","clube":0,"seed":7}})");
    const auto save = [&] { return amb.ler(amb.pasta() / "save.json").value_or("<nenhum>"); };

    const J v = J::parse(m.ok("escalacao"));
    EXPECT_EQ(save(), "<nenhum>");  // looking saves nothing
    ASSERT_EQ(v["vagas"].size(), 11u);
    EXPECT_EQ(v["grade"]["goleiro"], J::parse("[[0,1],[0,2],[0,3]]"));
    EXPECT_EQ(v["grade"]["nome_faixa"][2], "meio recuado");

    // Refusals with their texts, and nothing written.
    EXPECT_EQ(m.recusa("mover_vaga", R"({"vaga":11,"x":0.5,"y":0})"), "vaga 11 não existe: são de 0 a 10");
    EXPECT_EQ(m.recusa("mover_vaga", R"({"vaga":2,"x":1e39,"y":0})"), "posição inválida");
    EXPECT_EQ(m.recusa("definir_formacao", R"({"nome":"4-4-2 "})"), "formação desconhecida: 4-4-2 ");
    EXPECT_EQ(m.recusa("escalar", R"({"titulares":[0,1,2,3,4,5,6,7,8,99999]})"), "a escalação precisa de 11 jogadores");
    EXPECT_NE(m.recusa("definir_tatica", R"({"t":{"largura":0.5,"pressao":0.5}})").find("`t`"), std::string::npos);
    EXPECT_NE(m.recusa("definir_tatica", R"({"t":{"linha":0.5,"largura":0.5,"pressao":0.5,"batedor_penalti":-1}})")
                  .find("`t`"),
              std::string::npos);
    EXPECT_EQ(save(), "<nenhum>");

    // A drag answers the view with the snapped slot and saves.
    const J movido = J::parse(m.ok("mover_vaga", R"({"vaga":5,"x":0.40,"y":0.1})"));
    EXPECT_EQ(movido["vagas"][5]["x"], J::parse("0.36"));
    EXPECT_EQ(movido["vagas"][5]["y"], J::parse("0.0"));
    EXPECT_FALSE(movido["desenho_padrao"].get<bool>());
    const J salvo = J::parse(save());
    EXPECT_EQ(salvo["tatica"]["posicoes_da_formacao"], "4-4-2");

    // The tactic keeps 1.7 as sent and the drawing whatever `t` carries.
    const uint64_t id = v["vagas"][9]["id"];
    EXPECT_EQ(m.ok("definir_tatica", R"({"t":{"linha":1.7,"largura":0.2,"pressao":0.9,"batedor_penalti":)" +
                                         std::to_string(id) + R"(,"posicoes":[],"posicoes_da_formacao":""}})"),
              "null");
    const J tatica = J::parse(save())["tatica"];
    EXPECT_EQ(tatica["linha"], J::parse("1.7"));
    EXPECT_EQ(tatica["batedor_penalti"], id);
    EXPECT_EQ(tatica["posicoes"].size(), 11u);
    EXPECT_EQ(J::parse(m.ok("escalacao"))["vagas"][5]["x"], J::parse("0.36"));
    const J painel = J::parse(m.ok("painel"));
    EXPECT_EQ(painel["tatica"]["batedor_penalti"], id);

    // Back to the formation's own drawing.
    EXPECT_TRUE(J::parse(m.ok("desenho_padrao"))["desenho_padrao"].get<bool>());
    EXPECT_EQ(J::parse(m.ok("definir_formacao", R"({"nome":"3-5-2"})"))["formacao"], "3-5-2");
    EXPECT_EQ(J::parse(save())["clubes"][0]["formacao"], "3-5-2");
    EXPECT_EQ(m.ok("escalar", R"({"titulares":)" + J::parse(save())["clubes"][0]["titulares"].dump() + "}"), "null");
}
