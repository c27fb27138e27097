#pragma once
// The commands' bodies, one file a group; app/comandos.cpp holds the one table.
#include "app/comandos.h"

// Start screen and save (app/comandos_inicio.cpp).
Resultado tem_save(Contexto&);
Resultado creditos_base(Contexto&);
Resultado listar_paises(Contexto&);
Resultado listar_paises_do_mundo(Contexto&);
Resultado listar_clubes(Contexto&);

// The ranking box (app/comandos_instalacao.cpp).
Resultado estado_instalacao(Contexto&);
Resultado definir_ranking(Contexto&);
Resultado definir_apelido(Contexto&);
