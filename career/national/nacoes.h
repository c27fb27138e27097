#pragma once
// Nations as the game measures them: by the players of every club who carry the nation's
// code. Pools, strengths and call-ups are computed afresh from today's squads; nothing
// here is stored.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/nacao.h"

// The confederation's display name ("América do Sul", "Europa", ...).
const char* nome_da_confederacao(Confederacao c);

// One player of a nation's pool.
struct CandidatoNacional {
    uint64_t clube = 0;    // club id, equal to its position in the club list
    uint64_t jogador = 0;  // position in that club's squad
    uint8_t qualidade = 0; // ability at his own position
    Posicao posicao = Posicao::Goleiro;

    bool operator==(const CandidatoNacional&) const = default;
};

// Every nationality's squad players in world order (clubs in list order, each squad in
// order). Academies and empty nationalities stay out.
using PoolDeNacoes = std::map<std::string, std::vector<CandidatoNacional>, std::less<>>;
PoolDeNacoes jogadores_por_nacao(const std::vector<Clube>& clubes);
// The pool of one code, empty when nobody carries it.
const std::vector<CandidatoNacional>& pool_de(const PoolDeNacoes& pool, std::string_view codigo);

// The mean of the best 4-3-3 eleven that the pool can field, rounded down; 0 with fewer
// than 11 players.
uint8_t forca_da_nacao(const std::vector<CandidatoNacional>& candidatos);

// The automatic 23: up to 3 goalkeepers, 8 defenders, 7 midfielders and 5 forwards, best
// first, as (club, squad position) pairs.
std::vector<std::pair<uint64_t, uint64_t>> convocar_selecao(const std::vector<CandidatoNacional>& candidatos);

// A national team built from copies the caller made: (club of origin, copy) in squad
// order. The copies lose their club marks (injuries, bans, season figures).
Selecao montar_time_da_selecao(uint64_t id, const std::string& codigo,
                               std::vector<std::pair<uint64_t, Jogador>> jogadores);

// What an operation of the national team says once done.
struct FeitoNaSelecao {
    std::string mensagem;
    bool operator==(const FeitoNaSelecao&) const = default;
};
// Its answer: the sentence of what was done, or the refusal (nothing changed).
using RespostaDaSelecao = std::variant<FeitoNaSelecao, Recusa>;
