#pragma once
// The close of a season: one call, a fixed order of steps, the next season built.
#include <cstdint>
#include <string>
#include <vector>

#include "career/competitions/liga.h"
#include "career/core/lib.h"
#include "career/tecnico/meta_da_diretoria.h"
#include "career/world/pacote.h"

// What the close keeps while it runs, for its later steps.
struct Fechamento {
    uint32_t temporada = 0;  // the season being closed
    std::vector<std::string> mensagens;
    // The board's reading of the user's club, taken before any club changes division.
    SituacaoDoClube situacao;
    Meta meta;
    uint8_t divisao = 0;
    // The user's club at this close.
    bool campeao = false;
    bool promovido = false;
    bool rebaixado = false;
    bool mundial_da_temporada = false;  // a World Cup of the closed season exists
};

// Closes the season that has been played to its end and builds the next one; the close's
// news lines, which the history also keeps. Never refuses. While a dismissal is pending
// the user's club is still the one that dismissed him.
std::vector<std::string> encerrar_temporada(Career& career);

// Step 1: each playable division's best eleven of the season; every named player counts
// one more selection, and the user's division gets its line.
void selecoes_da_temporada(Career& career, const Pacote* pacote, std::vector<std::string>& mensagens);
