/*
 * Carries one call from the page to a command and its answer back. In the page, invoke turns the
 * call into text and posts it; chamar_pela_ponte picks the name and the arguments out of that
 * text, runs the command through the dispatcher and wraps what it gives. The page's responder then
 * unwraps the text, and its throw becomes the rejection of the promise. Reading errors, unknown
 * commands and failed commands all travel as the same error envelope.
 */
#include "app/ponte.h"

#include <optional>

#include "career/core/json.h"

namespace {

std::string envelope_de_erro(const std::string& texto) {
    std::string s = R"({"ok":false,"erro":)";
    json::escrever_texto(s, texto);
    return s + "}";
}

}  // namespace

std::string chamar_pela_ponte(App& app, Instalado& instalado, std::string_view mensagem) {
    // {"cmd": name, "args": object}; the arguments travel on as their own text, so
    // the command's reading sees them exactly as the page sent them.
    json::Leitor l(mensagem);
    // Stays empty until a "cmd" key is read, so a missing name is told apart from an empty one,
    // which still goes to the dispatcher.
    std::optional<std::string> nome;
    std::string_view args;
    bool tem = false;
    if (!l.abrir('{')) return envelope_de_erro("chamada malformada na ponte: " + l.erro());
    for (bool primeiro = true;; primeiro = false) {
        std::string_view chave;
        if (!l.proxima_chave(primeiro, tem, chave)) return envelope_de_erro("chamada malformada na ponte: " + l.erro());
        if (!tem) break;
        if (chave == "cmd") {
            std::string n;
            if (!l.ler_texto(n)) return envelope_de_erro("chamada malformada na ponte: " + l.erro());
            nome = std::move(n);
        } else if (chave == "args") {
            // The slice runs from the position after olhar to where pular_valor stops. It is a
            // view into `mensagem`, which must stay alive until the command has run; without an
            // "args" key it stays empty.
            l.olhar();
            const size_t inicio = l.posicao();
            if (!l.pular_valor()) return envelope_de_erro("chamada malformada na ponte: " + l.erro());
            args = mensagem.substr(inicio, l.posicao() - inicio);
        } else if (!l.pular_valor()) {
            return envelope_de_erro("chamada malformada na ponte: " + l.erro());
        }
    }
    if (!nome) return envelope_de_erro("chamada sem nome de comando");
    // Nothing runs before the whole object has been read, so the keys may come in either order. An
    // empty result means an unknown command. With ok set, `texto` is pasted in unquoted and must
    // already be JSON: [1,2] gives {"ok":true,"valor":[1,2]}.
    const auto r = despachar_comando(app, instalado, *nome, args);
    if (!r) return envelope_de_erro(texto_de_comando_desconhecido(*nome));
    if (!r->ok) return envelope_de_erro(r->texto);
    return R"({"ok":true,"valor":)" + r->texto + "}";
}

// The text ends as a function expression that isn't called: whoever runs it must append the
// channel in parentheses. With no channel, window.ponte isn't defined. Running it twice in one
// page throws, because the property can't be redefined. postMessage is called inside the promise's
// executor, so a throw there becomes a rejection too.
const char* const SCRIPT_DA_PONTE = R"JS(
(function (canal) {
  "use strict";
  if (!canal) return;
  function invoke(cmd, args) {
    var chamada = args === undefined ? { cmd: cmd } : { cmd: cmd, args: args };
    var texto;
    // Arguments that JSON can't carry (a cycle, a BigInt) fail like any other call:
    // a rejected promise with a text, never a synchronous throw.
    try {
      texto = JSON.stringify(chamada);
    } catch (erro) {
      return Promise.reject("argumentos que não cabem em JSON para o comando `" + cmd + "`: " +
        (erro && erro.message ? erro.message : String(erro)));
    }
    return new Promise(function (resolver) { resolver(canal.postMessage(texto)); }).then(responder);
  }
  function responder(texto) {
    var envelope = JSON.parse(texto);
    if (envelope.ok) return envelope.valor;
    throw envelope.erro;
  }
  Object.defineProperty(window, "ponte", {
    value: Object.freeze({ invoke: invoke }),
    writable: false,
    configurable: false,
    enumerable: true
  });
})
)JS";
