#pragma once
// The table screen's list of championships: every division of the playable countries,
// then the season's state championships.
#include <cstdint>
#include <string>
#include <vector>

struct Career;

struct CampeonatoResumo {
    std::string tipo;  // "liga" or "estadual"
    std::string pais;
    std::string pais_nome;
    uint8_t divisao = 0;
    std::string uf;
    std::string nome;
    bool seu = false;

    bool operator==(const CampeonatoResumo&) const = default;
};

std::vector<CampeonatoResumo> campeonatos(const Career& career);
