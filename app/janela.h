#pragma once
// The game's window: GTK 3 with a WebKitGTK web view showing the built-in page.
#include <optional>
#include <string>

#include "app/comandos.h"

// Opens the window and runs the event loop on this thread until the window is
// closed. Returns the reason when the window could not be started.
std::optional<std::string> executar_janela(App& app, Instalado& instalado);
