/*
 * Builds a career in memory from the bottom up: players first, then clubs, then the competitions
 * and the coach's own records around them. One generator with a fixed seed and one running id
 * counter pass by reference through the helpers, so the order of the calls decides which id and
 * which generated attributes each player gets. Adding or moving a call shifts the players created
 * after it, and tests rely on the ids: with four clubs, squads and academies hold 0 to 19.
 */
#pragma once
// A small career that fills every saved record: squads and academies with loans,
// promises and history, a league with a play-off, a cup, a continental tournament,
// a state championship, a World Cup, the coach's records and free agents.
#include <cstdint>
#include <string>
#include <vector>

#include "career/competitions/estadual.h"
#include "career/world/geracao.h"
#include "career/core/lib.h"
#include "career/competitions/torneio.h"

// Nationality, wage and contract are set over whatever was generated. Blank or zero values would
// make the save's upgrade steps fill them in, and the career would no longer count as current.
inline Jogador jogador_de_save(Gerador& g, uint64_t id, Posicao p) {
    Jogador j = gerar_jogador_na_posicao(g, 55.0f, p, id);
    j.nacionalidade = "BRA";
    j.salario = 120000;
    j.contrato_ate = 2028;
    return j;
}

inline Clube clube_de_save(Gerador& g, uint64_t id, uint64_t& proximo) {
    Clube c;
    c.id = id;
    // The quotes and the accented letters make the writer escape and encode text in a name that
    // must read back unchanged.
    c.nome = "Clube \"" + std::to_string(id) + "\" São";
    c.sigla = "C" + std::to_string(id);
    c.divisao = 1;
    c.reputacao = static_cast<uint8_t>(40 + id);
    c.estadio = 20000 + static_cast<uint32_t>(id);
    c.caixa = -1000 * static_cast<int64_t>(id);
    c.uf = id % 2 ? "SP" : "RJ";
    c.tecnico = "Treinador " + std::to_string(id);
    c.patrocinio = 5'000'000;
    // Each club uses five ids, four for the squad and one for the academy. Club 2 of the career
    // thus has squad ids 10 to 13 and academy id 14.
    for (Posicao p : {Posicao::Goleiro, Posicao::Defensor, Posicao::Meia, Posicao::Atacante})
        c.elenco.push_back(jogador_de_save(g, proximo++, p));
    c.base.push_back(jogador_de_save(g, proximo++, Posicao::Meia));
    // Positions in the squad, not player ids; the four players just added fill them.
    c.titulares = {0, 1, 2, 3};
    c.titulos = {"Copa do Brasil 2025"};
    c.ranking = {10, 7};
    c.estrutura = {1, 2, 3};
    c.balanco.bilheteria = 99;
    c.balanco_anterior.obras = -3;
    return c;
}

// n_clubes is even, at least 4; with 8 there is a continental tournament too.
inline Career carreira_de_save(uint64_t n_clubes = 8) {
    Career c;
    c.seed = 0xfeedbeef12345678ull;
    c.tecnico = "Zé\tda \\Silva\x01";
    c.clube = 1;
    c.temporada = 2026;
    c.rodada = 3;
    Gerador g = Gerador::novo(7);
    uint64_t proximo = 0;
    for (uint64_t i = 0; i < n_clubes; ++i) c.clubes.push_back(clube_de_save(g, i, proximo));
    // The user's own club carries no coach name, the state that nomear_os_tecnicos leaves it in.
    c.clubes[c.clube].tecnico.clear();
    Jogador& j = c.clubes[0].elenco[2];
    j.promessa = Promessa{202604, 3};
    j.emprestimo = Emprestimo{2, 2026, 50};
    j.pedido = 750000;
    // 0.1 has no exact binary form, so the saved text needs enough digits to give back the same
    // float.
    j.ultimas_notas = {6.5f, 7.1f, 0.1f};
    j.ultimas_presencas = {true, false, true};
    j.historico.push_back(TemporadaDoJogador{2025, "C0", 1, 23, 30, 4, 2, 6.8f, 1, 61});
    j.nota_soma = 20.3f;
    c.proximo_id = proximo;

    std::vector<uint64_t> todos;
    for (uint64_t i = 0; i < n_clubes; ++i) todos.push_back(i);
    Liga liga = montar_liga("BRA", 1, todos, 11, true);
    liga.rodadas[0][0].placar = Placar{2, 1};
    liga.classificados = {0, 1};
    c.ligas.push_back(liga);
    // A league with one round and no games in it, so empty lists are saved too.
    Liga vazia;
    vazia.divisao = 2;
    vazia.rodadas.push_back({});
    c.ligas.push_back(vazia);

    Copa copa;
    copa.temporada = 2026;
    copa.fases.push_back(copa::Fase{"Primeira fase", 3, 500000, {JogoCopa{0, 1, Placar{1, 1}, Placar{4, 5}}}});
    copa.fases.push_back(copa::Fase{"Final", 8, 0, {}});
    copa.entram_na_segunda = {2, 3};
    c.copas.push_back(copa);

    std::vector<std::string> paises(n_clubes, "BRA");
    if (n_clubes == 8) {
        c.continentais.push_back(
            *sortear_torneio("LIB", "Libertadores", 2026, todos, paises, 2, true, {1, 2, 3, 4, 5, 6, 7, 8}, 5));
        // A played 0-0 must stay distinct from a game with no score yet.
        c.continentais[0].grupos[0].tabela.rodadas[0][0].placar = Placar{0, 0};
    }
    // Names clubs 0 to 3, as the cup's lists do, which is why at least four clubs are needed.
    c.estaduais.push_back(*montar_estadual("BRA", "SP", 2026, {{0, 50}, {1, 60}, {2, 70}, {3, 40}}, 9));

    Mundial m;
    m.temporada = 2026;
    std::vector<uint64_t> lados;
    std::vector<std::string> nacoes;
    for (uint64_t i = 0; i < 8; ++i) {
        Selecao s;
        s.nacao = "N" + std::to_string(i);
        s.forca = static_cast<uint8_t>(60 + i);
        s.time = clube_de_save(g, i, proximo);
        // Cut after the ids were taken, so ids are skipped: with eight clubs, side 0 takes 40 to
        // 44 and its squad keeps 40 and 41.
        s.time.elenco.resize(2);
        // Wraps round the club list: with four clubs, side 7 gets clubs 3 and 0.
        s.origem = {i % n_clubes, (i + 1) % n_clubes};
        m.selecoes.push_back(s);
        lados.push_back(i);
    }
    std::vector<uint64_t> datas;
    for (uint64_t d = 0; d < 16; ++d) datas.push_back(d);
    m.torneio = *sortear_torneio("MUN", "Copa do Mundo de 2026", 2026, lados, {}, 2, false, datas, 3);
    m.data = 1;
    m.sua = 3;
    c.mundial = m;
    c.minha_selecao = "BRA";

    c.tatica.linha = 0.7f;
    c.tatica.batedor_penalti = 8;  // the user's club 1 holds players 5 to 8
    c.tatica.posicoes = {{0.04f, 0.0f}, {0.25f, -0.6f}};
    c.tatica.posicoes_da_formacao = "4-3-3";
    c.historico = {"Começou a carreira.", "Linha com \"aspas\""};
    c.conversas.push_back(Conversa{1, 6, "Fulano", "MEI", 2026, 2, Assunto::quer_jogar, 5, std::nullopt});
    c.conversas.push_back(Conversa{2, 3, "Beltrano", "ATA", 2026, 3, Assunto::embalado, 0, Resposta::cobrar});
    c.proxima_conversa = 2;
    c.ultima_janela = 20260;
    c.reputacao_tecnico = 45;
    c.proposta = Proposta{n_clubes - 1, 2026, 3, 202606, "Fugir do rebaixamento"};
    // The open spell has no final season; the one after it is closed.
    c.passagens.push_back(Passagem{1, "Clube 1", 2026, std::nullopt});
    c.passagens.push_back(Passagem{0, "Clube 0", 2024, 2025});
    c.ranking_tecnico = {3, 1};
    c.sondagem_liberada_em = 202610;
    c.paciencia = 57.5f;
    c.clima_avisado = 1;
    c.treino = Plano{Carga::forte, Enfase::tecnico};
    c.etapa = Etapa::FimDeSemana;
    Jogador livre = jogador_de_save(g, proximo++, Posicao::Defensor);
    livre.temporadas_livre = 1;
    c.livres.push_back(livre);
    // Stored again because the World Cup sides and the free agent took ids since the first time.
    // With eight clubs the free agent is 80 and the next id 81.
    c.proximo_id = proximo;
    return c;
}
