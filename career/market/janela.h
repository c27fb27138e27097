#pragma once
// The transfer windows, counted in national rounds: the pre-season one (rounds 0 and 1)
// and three rounds from the middle of the season. Purchases, loans, youth buys and the
// computer clubs' trades all obey them.
#include <cstdint>
#include <optional>
#include <string>

#include "career/core/recusa.h"

struct Career;

enum class Janela : uint8_t { fechada, pre_temporada, meio_de_temporada };

// Which window is open now.
Janela janela_atual(const Career& career);
bool janela_aberta(const Career& career);
// "aberta até o fim da rodada 2", "a próxima abre na rodada 20", ...
std::string janela_de_transferencias(const Career& career);
// The check of every buying or borrowing operation: a closed window.
std::optional<Recusa> exigir_janela(const Career& career);

struct EstadoDoMercado {
    bool aberta = false;
    std::string janela;
    std::string proxima;
    int64_t caixa = 0;
    int64_t folha = 0;
    uint64_t elenco = 0;
    uint64_t elenco_min = 18;
    uint64_t elenco_max = 30;

    bool operator==(const EstadoDoMercado&) const = default;
};

EstadoDoMercado mercado_estado(const Career& career);
