#pragma once
// The commands' bodies, one file a group; app/comandos.cpp holds the one table.
#include "app/comandos.h"

// Start screen and save (app/comandos_inicio.cpp).
Resultado tem_save(Contexto&);
Resultado creditos_base(Contexto&);
Resultado listar_paises(Contexto&);
Resultado listar_paises_do_mundo(Contexto&);
Resultado listar_clubes(Contexto&);
Resultado novo_jogo(Contexto&);
Resultado carregar(Contexto&);
Resultado salvar(Contexto&);
Resultado clubes(Contexto&);

// The dashboard and the day (app/comandos_dia.cpp).
Resultado painel(Contexto&);
Resultado avancar(Contexto&);
Resultado partida_encerrar(Contexto&);

// The watched match and the replay frames (app/comandos_partida.cpp).
Resultado assistir(Contexto&);
Resultado partida_rodar_ate(Contexto&);
Resultado partida_substituir(Contexto&);
Resultado partida_quadros(Contexto&);
Resultado quadros(Contexto&);

// The ranking box (app/comandos_instalacao.cpp).
Resultado estado_instalacao(Contexto&);
Resultado definir_ranking(Contexto&);
Resultado definir_apelido(Contexto&);

// The line-up screen (app/comandos_escalacao.cpp).
Resultado escalacao(Contexto&);
Resultado definir_formacao(Contexto&);
Resultado trocar_escalacao(Contexto&);
Resultado mover_vaga(Contexto&);
Resultado desenho_padrao(Contexto&);
Resultado definir_tatica(Contexto&);
Resultado escalar(Contexto&);
