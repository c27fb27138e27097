#pragma once
// A new career driven through the dispatcher in a data folder of its own: the save on
// disk, a live match faked open or closed, and answers read as JSON.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "tests/app/motorista.h"
#include "tests/app/ambiente.h"

namespace apoio {

struct CarreiraPeloDespachante : ::testing::Test {
    using Json = nlohmann::json;

    Ambiente amb;
    Motorista m;
    int marca = 0;

    void SetUp() override {
        m.instalado.instalacao = {"id", std::nullopt, false, 0};
        m.ok("novo_jogo", R"({"opts":{"tecnico":"Ana","clube":0,"seed":7}})");
    }
    Career& c() { return *m.app.carreira; }
    Clube& meu() { return c().clubes[c().clube]; }
    std::string save() const { return amb.ler(amb.pasta() / "save.json").value_or("<nenhum>"); }
    // Only the pointer's presence counts: nothing reads the match behind it.
    void ao_vivo(bool sim) {
        c().partida_ao_vivo = sim ? std::shared_ptr<PartidaAoVivo>(std::shared_ptr<void>(),
                                                                   reinterpret_cast<PartidaAoVivo*>(&marca))
                                  : nullptr;
    }
    Json json(std::string_view comando, std::string_view args = "") { return Json::parse(m.ok(comando, args)); }
};

}  // namespace apoio
