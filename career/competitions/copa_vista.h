#pragma once
// The cup screen: one national cup with its phases, dates, prizes and ties.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/competitions/calendario.h"
#include "career/competitions/tabela.h"

struct Career;

// A knockout phase as the cup and continental screens show it.
struct FaseDaCopa {
    std::string nome;
    uint64_t rodada = 0;
    DataCalendario quando;
    int64_t premio = 0;
    bool definida = false;
    std::vector<JogoMataMata> jogos;

    bool operator==(const FaseDaCopa&) const = default;
};

struct CopaView {
    std::string nome;
    std::string pais;
    bool minha = false;
    uint32_t temporada = 0;
    std::optional<std::string> campeao;
    std::string seu_status;
    std::vector<FaseDaCopa> fases;

    bool operator==(const CopaView&) const = default;
};

struct CopaDisponivel {
    std::string pais;
    std::string nome;
    bool minha = false;

    bool operator==(const CopaDisponivel&) const = default;
};

// The midweek date of national round r of the current season; 1 January 1970 past its end.
DataCalendario data_do_meio_de_semana(const Career& career, uint64_t rodada);

std::optional<CopaView> copa_de(const Career& career, const std::string& pais);
// The cup of the user's country (the free name "copa" is the cup phases' namespace).
std::optional<CopaView> copa_do_usuario(const Career& career);
std::vector<CopaDisponivel> copas_disponiveis(const Career& career);
