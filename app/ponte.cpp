#include "app/ponte.h"

#include <nlohmann/json.hpp>

using json = nlohmann::json;

namespace {

std::string envelope_de_erro(const std::string& texto) {
    return R"({"ok":false,"erro":)" + json(texto).dump(-1, ' ', false, json::error_handler_t::replace) + "}";
}

}  // namespace

std::string chamar_pela_ponte(App& app, std::string_view mensagem) {
    const json corpo = json::parse(mensagem, nullptr, false);
    if (corpo.is_discarded() || !corpo.is_object()) return envelope_de_erro("chamada malformada na ponte");
    const auto cmd = corpo.find("cmd");
    if (cmd == corpo.end() || !cmd->is_string()) return envelope_de_erro("chamada sem nome de comando");
    const std::string nome = cmd->get<std::string>();
    const auto args = corpo.find("args");
    const std::string texto_args =
        args == corpo.end() ? std::string() : args->dump(-1, ' ', false, json::error_handler_t::replace);
    const auto r = despachar_comando(app, nome, texto_args);
    if (!r) return envelope_de_erro(texto_de_comando_desconhecido(nome));
    if (!r->ok) return envelope_de_erro(r->texto);
    return R"({"ok":true,"valor":)" + r->texto + "}";
}

const char* const SCRIPT_DA_PONTE = R"JS(
(function (canal) {
  "use strict";
  if (!canal) return;
  function invoke(cmd, args) {
    var chamada = args === undefined ? { cmd: cmd } : { cmd: cmd, args: args };
    return Promise.resolve(canal.postMessage(JSON.stringify(chamada))).then(function (texto) {
      var envelope = JSON.parse(texto);
      if (envelope.ok) return envelope.valor;
      throw envelope.erro;
    });
  }
  Object.defineProperty(window, "ponte", {
    value: Object.freeze({ invoke: invoke }),
    writable: false,
    configurable: false,
    enumerable: true
  });
})
)JS";
