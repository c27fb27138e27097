#pragma once
// Three steps of the season close, after promotion and relegation: the next season's
// sponsorship and the turn of every club's accounts, one work for each computer-run club
// that can afford it, and the coach's reputation after his season.
#include <cstdint>
#include <string>
#include <vector>

#include "career/competitions/liga.h"
#include "career/core/lib.h"

// What the close knows of the user's season: the board's reading, taken before any club
// changed division, and the outcome of the leagues.
struct CampanhaDoTecnico {
    SituacaoDoClube situacao;  // final place, expected place, clubs ranked, games played
    uint8_t divisao = 0;       // the user's club's division in the season that ends
    bool campeao = false;
    bool promovido = false;
    bool rebaixado = false;
};

// Every club's sponsorship for the coming season (from its new division and last place),
// `balanco` moved to `balanco_anterior` and started again at zero; the user's club's
// sponsorship line when its old sponsorship was above zero.
void virar_patrocinio_e_contas(Career& career, std::vector<std::string>& mensagens);

// One work, at most, for every computer-run club out of debt: the first of its three works,
// in a drawn order, that it may build for at most a fifth of its cash. No message.
void obras_dos_clubes_do_computador(Career& career);

// The coach's reputation after the season: his place against the expected one, a title,
// a promotion, a relegation; one line when it changed.
void reputacao_do_tecnico(Career& career, const CampanhaDoTecnico& campanha, std::vector<std::string>& mensagens);
