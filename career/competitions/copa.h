#pragma once
// National knockout cups, and the single-leg tie that every knockout shares.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "career/core/competicoes.h"
#include "career/core/gerador.h"

struct Career;
struct DataCalendario;
struct JogoMataMata;

// The winner of a played tie; a level score goes to the visitors only when they won
// the shoot-out.
std::optional<uint64_t> vencedor_do_jogo(const JogoCopa& jogo);

// Names of the knockout phases that n teams need, first phase first.
std::vector<std::string> nome_da_fase(uint64_t n);

// A draw entrant: club index and reputation.
using Entrante = std::pair<uint64_t, uint8_t>;

struct FaseFixaDaCopa {
    const char* nome;
    uint64_t rodada;
    int64_t premio;
};
inline constexpr FaseFixaDaCopa FASES_DA_COPA[6] = {
    {"Primeira fase", 3, 500'000},     {"Segunda fase", 8, 1'000'000},
    {"Oitavas de final", 13, 2'000'000}, {"Quartas de final", 20, 4'000'000},
    {"Semifinais", 27, 8'000'000},     {"Final", 33, 20'000'000},
};

std::vector<JogoCopa> sortear_confrontos(std::vector<Entrante> entrantes, Gerador& gerador);
// After phase i was played, draws its winners (and after the first phase the byes) into
// phase i + 1. Reputations are indexed by club; missing ones count 50.
void avancar_fase(Copa& copa, uint64_t i, const std::vector<uint8_t>& reputacoes, uint64_t semente);
std::optional<Copa> montar_copa(const std::string& pais, uint32_t temporada,
                                const std::vector<Entrante>& entrantes, uint64_t semente);
// The seed of a cup draw; the country is mixed in for every country but "BRA".
uint64_t semente_da_copa(uint64_t seed, uint64_t chave, std::string_view pais);
std::vector<Copa> montar_copas(const Career& career, const std::vector<std::string>& paises);

// A title: "competition season" to the champion's titles, the board's reward when it is
// the coach's club, and "competition de season: club" to the history (and the news).
void coroar_campeao(Career& career, uint64_t campeao, const std::string& competicao, bool na_noticia,
                    std::vector<std::string>& noticias);

// Pays, reports and moves on the cup's phase of round r; returns the phase's rows.
std::vector<JogoMataMata> resultados_da_copa(Career& career, uint64_t indice, uint64_t rodada,
                                             std::vector<std::string>& noticias);
