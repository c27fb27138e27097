// Test-only server for the browser tests: serves the built-in page table and
// carries the page's command calls to the same bridge and dispatcher as the window.
//   servidor_de_teste   → listens on 127.0.0.1 at a free port and prints it
// GET  <path>          answers like the window's asset scheme
// GET  /__ponte.js     the window's bridge script over fetch (injected by the test)
// GET  /__com_ponte.html  the page with that script already in it, for a browser driven
//                      over WebDriver, which has no script of its own to run before the page's
// POST /__ponte        body {"cmd": name, "args": object}; answers the envelope
// GET  /__reais?v=a,b   the core's money text of each amount, one a line (the page's
//                      `dinheiro` is checked against it)
#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "app/comandos.h"
#include "app/paginas.h"
#include "app/ponte.h"
#include "career/core/dinheiro.h"
#include "career/core/invariante.h"

namespace {

// The body as it stands, never compressed: cpp-httplib brotli-compresses every body a
// browser accepts "br" for, at its slowest quality, and the page's scripts and every
// command's answer took most of the server's time. A body of known size handed over by a
// content provider goes out as it is.
void responder(httplib::Response& resposta, std::string corpo, const std::string& tipo) {
    if (corpo.empty()) {
        resposta.set_content(corpo, tipo);
        return;
    }
    auto guardado = std::make_shared<std::string>(std::move(corpo));
    resposta.set_content_provider(guardado->size(), tipo,
                                  [guardado](size_t inicio, size_t tamanho, httplib::DataSink& saida) {
                                      return saida.write(guardado->data() + inicio, tamanho);
                                  });
}

}  // namespace

int main() {
    App app;
    Instalado instalado;  // a fresh identity, never written: the test touches no ranking file
    instalado.instalacao = nova_instalacao();
    std::mutex uma_de_cada_vez;  // the window runs commands one at a time on its thread
    httplib::Server servidor;

    servidor.Post("/__ponte", [&](const httplib::Request& pedido, httplib::Response& resposta) {
        std::string envelope;
        {
            std::lock_guard trava(uma_de_cada_vez);
            envelope = chamar_pela_ponte(app, instalado, pedido.body);
        }
        responder(resposta, std::move(envelope), "application/json");
    });
    servidor.Get("/__ponte.js", [](const httplib::Request&, httplib::Response& resposta) {
        std::string script = SCRIPT_DA_PONTE;
        script += "({ postMessage: function (t) { return fetch('/__ponte', { method: 'POST', body: t })"
                  ".then(function (r) { return r.text(); }); } });\n";
        responder(resposta, std::move(script), "text/javascript; charset=utf-8");
    });
    servidor.Get("/__com_ponte.html", [](const httplib::Request&, httplib::Response& resposta) {
        auto pagina = servir_pagina("/index.html");
        const auto antes = pagina.corpo.find("<script");
        exigir(antes != std::string::npos, "a página inicial não carrega script");
        pagina.corpo.insert(antes, "<script src=\"/__ponte.js\"></script>\n");
        responder(resposta, std::move(pagina.corpo), std::string(pagina.tipo));
    });
    servidor.Get("/__reais", [](const httplib::Request& pedido, httplib::Response& resposta) {
        const std::string lista = pedido.get_param_value("v");
        std::string textos;
        for (size_t i = 0; i <= lista.size();) {
            const size_t fim = std::min(lista.find(',', i), lista.size());
            int64_t v = 0;
            const auto [p, erro] = std::from_chars(lista.data() + i, lista.data() + fim, v);
            textos += (erro == std::errc() && p == lista.data() + fim) ? reais(v) : "?";
            textos += '\n';
            i = fim + 1;
        }
        responder(resposta, std::move(textos), "text/plain; charset=utf-8");
    });
    servidor.Get(".*", [](const httplib::Request& pedido, httplib::Response& resposta) {
        auto pagina = servir_pagina(pedido.path);
        responder(resposta, std::move(pagina.corpo), std::string(pagina.tipo));
    });

    const int porta = servidor.bind_to_any_port("127.0.0.1");
    if (porta <= 0) {
        std::fprintf(stderr, "não foi possível abrir uma porta em 127.0.0.1\n");
        return 1;
    }
    std::printf("%d\n", porta);
    std::fflush(stdout);
    return servidor.listen_after_bind() ? 0 : 1;
}
