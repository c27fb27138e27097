#pragma once
// The World Cup's start: who qualifies, the national teams' squads, the draw into eight
// groups, the stages' names, and the user's own list for his national team.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/lib.h"
#include "career/core/noticia.h"
#include "career/core/sais.h"
#include "career/national/nacoes.h"

// Places by confederation number: South America, Europe, Africa, Asia, North America.
inline constexpr std::array<uint64_t, 5> COTAS_POR_CONFEDERACAO = {5, 13, 5, 5, 4};
inline constexpr uint64_t SELECOES_NO_MUNDIAL = 32;
inline constexpr uint64_t TAMANHO_DA_LISTA = 23;

// A World Cup is played after the national rounds of 2026, 2030, ...
constexpr bool temporada_de_mundial(uint32_t temporada) { return temporada % 4 == 2; }

struct NacaoCandidata {
    std::string codigo;
    uint8_t forca = 0;
    uint64_t jogadores = 0;
};

// The qualified codes, strongest first: the confederations' quotas, then the strongest
// of the rest, at most 32. Nations with strength 0 or fewer than 14 players stay out.
std::vector<std::string> classificar_para_o_mundial(const std::vector<NacaoCandidata>& nacoes);

// The draw of exactly 32 national teams; absent otherwise.
std::optional<Mundial> sortear_grupos_do_mundial(uint32_t temporada, std::vector<Selecao> selecoes,
                                                 std::optional<std::string> minha_selecao, uint64_t semente);

// Group matchdays of the first group, then the knockout phases: 7 for a World Cup.
uint64_t rodadas_dos_grupos(const Mundial& m);
uint64_t etapas_do_mundial(const Mundial& m);
bool mundial_em_andamento(const Mundial& m);
// "{n}ª rodada dos grupos", a knockout phase's name, or "Encerrado".
std::string nome_da_etapa_do_mundial(const Mundial& m, uint64_t etapa);

// Creates this season's World Cup when the season is one and it does not exist yet and 32
// nations qualify; true when one was created.
bool iniciar_mundial(Career& career);

// Replaces the user's national team by the players with these ids, before the first stage.
RespostaDaSelecao mundial_convocar(Career& career, const std::vector<uint64_t>& ids);

// Every team index of the tournament and the user's index fall inside the team list: a
// damaged saved World Cup is left unplayed rather than read out of bounds.
bool mundial_integro(const Mundial& m);
// In progress and sound: a stage can be played.
bool mundial_jogavel(const Mundial& m);

// Whether this season's World Cup, with the user's national team in it and stages left,
// keeps the season open (the user plays it stage by stage). A missing or damaged record
// never holds the season.
bool mundial_segura_a_temporada(const Career& career);

// At the day that ends the season's national rounds: starts the World Cup; when it then
// holds the season open, the day's news line that says so.
std::optional<Noticia> iniciar_mundial_no_fim_das_rodadas(Career& career);
