#pragma once
// The leagues settled at a season's close: each champion's title and prize, the
// divisions' quotas, who goes up and down, and then every move at once with each club's
// final place remembered.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "career/core/recusa.h"
#include "career/world/pacote.h"

struct Career;

// How many clubs a division sends up and down, its champion's prize and every club's
// quota: the package's division, else the built-in rules of levels 1 to 4.
struct RegrasDaDivisao {
    uint64_t sobem = 0;
    uint64_t caem = 0;
    int64_t campeao = 0;
    int64_t cota = 0;

    bool operator==(const RegrasDaDivisao&) const = default;
};
RegrasDaDivisao regras_da_divisao(const Pacote* pacote, const std::string& pais, uint8_t nivel);

// What the close asks of the package against a career's leagues, so that every club moves
// into a league of its country and every division keeps its size: each country of the
// career plays in the package exactly the divisions it has leagues of, a play-off only
// where the division sends two up (its two finalists go up), no league smaller than the
// clubs it sends up and down, and each league moving the clubs it was built to move (when
// the save recorded them). A new career always meets it; the close requires it, and a
// loaded save that fails it was made with another package. The reason, if any.
std::optional<Recusa> ligas_prontas_para_o_fechamento(const Career& career, const Pacote* pacote);

// What settling the leagues decided, for the moves and for the close's later steps.
struct DesfechoDasLigas {
    std::vector<std::pair<uint64_t, uint64_t>> posicoes;  // (club, final place from 1)
    std::vector<std::pair<uint64_t, uint8_t>> sobem;      // (club, new level), in listing order
    std::vector<std::pair<uint64_t, uint8_t>> caem;
    bool seu_campeao = false;  // the user's club won its league
};

// Every league in career order: champion line, title, prize and quota; the clubs that
// move are listed, not moved.
DesfechoDasLigas decidir_as_ligas(Career& career, const Pacote* pacote, std::vector<std::string>& mensagens);

struct Movimentos {
    bool promovido = false;  // the user's club went up
    bool rebaixado = false;  // the user's club went down
};

// The listed moves, promotions first and relegations last (so a club listed both ends
// down), and every ranked club's final place.
Movimentos aplicar_movimentos(Career& career, const DesfechoDasLigas& desfecho, const Pacote* pacote,
                              std::vector<std::string>& mensagens);
