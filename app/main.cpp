// Quintavera: starts the shared state and the window, and runs until it closes.
#include <cstdio>
#include <iostream>

#include "app/comandos.h"
#include "app/janela.h"
#include "app/nuvem.h"

int main() {
    // The ranking identity, the notice of events left queued and the first upload.
    Instalado instalado;
    instalado.instalacao = preparar_ranking(std::cerr);
    App app;  // no career until the page starts or loads one
    if (auto erro = executar_janela(app, instalado)) {
        std::fprintf(stderr, "falha ao iniciar a janela: %s\n", erro->c_str());
        return 101;
    }
    return 0;
}
