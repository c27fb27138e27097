// Quintavera: starts the shared state and the window, and runs until it closes.
#include <cstdio>

#include "app/comandos.h"
#include "app/janela.h"

int main() {
    App app;  // no career until the page starts or loads one
    if (auto erro = executar_janela(app)) {
        std::fprintf(stderr, "falha ao iniciar a janela: %s\n", erro->c_str());
        return 101;
    }
    return 0;
}
