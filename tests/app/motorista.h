#pragma once
// The headless driver: calls the dispatcher by name with JSON arguments, as the page does.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/comandos.h"

namespace apoio {

struct Motorista {
    App app;
    Instalado instalado;

    RespostaDoComando chamar(std::string_view nome, std::string_view argumentos = "") {
        auto r = despachar_comando(app, instalado, nome, argumentos);
        if (!r) return {false, "sem comando " + std::string(nome)};
        return *r;
    }
    // The answer of a command that must succeed.
    std::string ok(std::string_view nome, std::string_view argumentos = "") {
        const RespostaDoComando r = chamar(nome, argumentos);
        EXPECT_TRUE(r.ok) << nome << " " << argumentos << ": " << r.texto;
        return r.texto;
    }
    // The refusal text of a command that must refuse.
    std::string recusa(std::string_view nome, std::string_view argumentos = "") {
        const RespostaDoComando r = chamar(nome, argumentos);
        EXPECT_FALSE(r.ok) << nome << " " << argumentos;
        return r.texto;
    }
};

}  // namespace apoio
