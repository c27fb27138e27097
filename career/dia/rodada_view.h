#pragma once
// The day's summary as the page receives it: the round's results, the cup and continental
// rows, the user's match, the day's news, the live list and the round's best eleven.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "career/competitions/calendario.h"
#include "career/competitions/nota.h"
#include "career/competitions/selecao.h"
#include "career/competitions/tabela.h"

// A goal or a card of a match.
struct Lance {
    uint16_t minuto = 0;
    bool casa = false;
    std::string tipo;     // "gol", "amarelo" or "vermelho"
    std::string jogador;  // the player's name

    bool operator==(const Lance&) const = default;
};

struct JogoContinental {
    std::string torneio;
    std::string fase;
    std::string mandante;
    std::string visitante;
    std::string sigla_m;
    std::string sigla_v;
    std::optional<Placar> placar;
    std::optional<Placar> penaltis;
    std::optional<std::string> vencedor;
    bool seu_jogo = false;

    bool operator==(const JogoContinental&) const = default;
};

using Par32 = std::pair<uint32_t, uint32_t>;
using Par16 = std::pair<uint16_t, uint16_t>;

struct ResumoDoSeuJogo {
    std::string mandante;
    std::string visitante;
    Placar placar;
    uint64_t seed = 0;
    Par32 chutes;
    Par32 no_gol;
    Par32 posse;
    Par32 faltas;
    std::vector<std::string> artilheiros;
    std::vector<NotaDaPartida> notas;
    std::optional<NotaDaPartida> craque;

    bool operator==(const ResumoDoSeuJogo&) const = default;
};

struct JogoAoVivo {
    uint8_t divisao = 0;
    std::string mandante;
    std::string visitante;
    std::string sigla_m;
    std::string sigla_v;
    uint32_t publico = 0;
    Placar placar;
    bool seu_jogo = false;
    std::vector<Lance> lances;
    bool copa = false;
    std::string torneio;
    std::optional<Placar> penaltis;
    std::optional<NotaDaPartida> craque;

    bool operator==(const JogoAoVivo&) const = default;
};

struct EstatisticaDoMinuto {
    Par32 posse;
    Par16 chutes;
    Par16 no_gol;
    Par16 desarmes;
    Par16 erros_passe;
    std::pair<uint8_t, uint8_t> gols;

    bool operator==(const EstatisticaDoMinuto&) const = default;
};

struct RodadaView {
    uint64_t rodada = 0;
    bool meio_de_semana = false;
    bool fim_da_semana = false;
    std::vector<JogoDaRodada> jogos;
    std::vector<JogoMataMata> copa;
    std::vector<JogoContinental> continental;
    std::optional<ResumoDoSeuJogo> seu_jogo;
    bool temporada_encerrada = false;
    std::vector<std::string> mensagens;
    std::vector<JogoAoVivo> ao_vivo;
    std::vector<EstatisticaDoMinuto> por_minuto;
    bool tem_quadros = false;
    std::vector<VagaDaSelecaoDaRodada> selecao;

    bool operator==(const RodadaView&) const = default;
};

// Each side's possession in whole percent of the larger of the two times' sum and 1,
// halves away from zero: 0 and 0 give [0, 0].
Par32 posse_em_porcento(float mandante, float visitante);
