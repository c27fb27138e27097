#pragma once
// The commands' bodies, one file a group; app/comandos.cpp holds the one table.
#include "app/comandos.h"
#include "career/core/invariante.h"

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
// Before a day (or a World Cup day): the dashboard's figures as they stand, and the
// season's ranking event left for the frame, which runs it only after a success, once
// the career's lock is released.
void evento_apos_o_dia(Contexto& ctx);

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

// The coach's club and his decisions: training, finances and works, the dressing room,
// the career screen, offers, dismissal, invitation, releases and academy purchases
// (app/comandos_clube.cpp).
Resultado treino(Contexto&);
Resultado definir_treino(Contexto&);
Resultado financas(Contexto&);
Resultado investir(Contexto&);
Resultado vestiario(Contexto&);
Resultado responder(Contexto&);
Resultado carreira(Contexto&);
Resultado responder_proposta(Contexto&);
Resultado aceitar_recolocacao(Contexto&);
Resultado responder_convite_selecao(Contexto&);
Resultado dispensar_no_fim(Contexto&);
Resultado base_propor(Contexto&);

// The competition screens (app/comandos_competicoes.cpp).
Resultado campeonatos(Contexto&);
// `tabela`: the bare name is the command table's own.
Resultado tabela_da_divisao(Contexto&);
Resultado mata_mata(Contexto&);
Resultado estadual(Contexto&);
Resultado estadual_de(Contexto&);
// `copa`: the bare name is the cup phases' namespace.
Resultado copa_nacional(Contexto&);
Resultado copas_disponiveis(Contexto&);
Resultado continentais(Contexto&);
Resultado rankings(Contexto&);
Resultado estatisticas(Contexto&);
Resultado calendario(Contexto&);

// The line-up screen (app/comandos_escalacao.cpp).
Resultado escalacao(Contexto&);
Resultado definir_formacao(Contexto&);
Resultado trocar_escalacao(Contexto&);
Resultado mover_vaga(Contexto&);
Resultado desenho_padrao(Contexto&);
Resultado definir_tatica(Contexto&);
Resultado escalar(Contexto&);

// The market: renewals, free agents, the window, the search, the evaluation, the offers
// and the sale listing (app/comandos_mercado.cpp).
bool ler_filtro_mercado(json::Leitor& l);  // the search's filter, checked before the call
Resultado renovacoes(Contexto&);
Resultado renovar(Contexto&);
Resultado livres(Contexto&);
Resultado contratar_livre(Contexto&);
Resultado mercado_estado(Contexto&);
Resultado mercado_buscar(Contexto&);
Resultado mercado_avaliar(Contexto&);
Resultado mercado_propor(Contexto&);
Resultado mercado_emprestar(Contexto&);
Resultado mercado_listar(Contexto&);

// The squad and academy screens, the player card, the trophy room and a club's page
// (app/comandos_elenco.cpp).
Resultado elenco(Contexto&);
Resultado promover(Contexto&);
Resultado dispensar(Contexto&);
Resultado aposentar(Contexto&);
Resultado ficha(Contexto&);
Resultado trofeus(Contexto&);
Resultado perfil_clube(Contexto&);
Resultado base(Contexto&);

// The national team and the World Cup (app/comandos_selecao.cpp).
Resultado selecao_nacional(Contexto&);
Resultado mundial(Contexto&);
Resultado mundial_convocar(Contexto&);
Resultado mundial_trocar(Contexto&);
Resultado mundial_avancar(Contexto&);
