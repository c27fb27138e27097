#pragma once
// The page's side of the bridge, shared by the window and the browser-test server:
// a call arrives as the text {"cmd": name, "args": object} and leaves as the
// envelope {"ok":true,"valor":answer} or {"ok":false,"erro":text}; the script of
// the bridge turns it into the answer or a rejection with the plain text.
#include <string>
#include <string_view>

#include "app/comandos.h"

std::string chamar_pela_ponte(App& app, Instalado& instalado, std::string_view mensagem);

// The script that defines window.ponte over a message channel `canal`, whose
// postMessage(text) returns a promise of the envelope's text.
extern const char* const SCRIPT_DA_PONTE;
