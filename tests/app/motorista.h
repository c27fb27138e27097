#pragma once
// The headless driver: calls the dispatcher by name with JSON arguments, as the page does.
#include <gtest/gtest.h>

#include <span>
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

// A JSON string of a megabyte, for arguments that must not be echoed whole.
inline std::string texto_enorme() { return "\"" + std::string(1 << 20, 'x') + "\""; }

// A call with bad arguments and a piece of the error that must name the fault.
struct CasoRuim {
    std::string comando;
    std::string args;
    std::string trecho;
};

// Each call is refused with an error naming its fault, short whatever the argument's size.
inline void conferir_recusas(Motorista& m, std::span<const CasoRuim> casos) {
    for (const CasoRuim& c : casos) {
        const std::string erro = m.recusa(c.comando, c.args);
        EXPECT_NE(erro.find(c.trecho), std::string::npos) << c.comando << " " << c.args.substr(0, 80) << ": " << erro;
        EXPECT_LT(erro.size(), 400u) << c.comando;
    }
}

}  // namespace apoio
