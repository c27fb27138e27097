#pragma once
// The four continental cups: building each season's tournaments and their screen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/competitions/calendario.h"
#include "career/competitions/copa_vista.h"
#include "career/competitions/tabela.h"
#include "career/competitions/torneio.h"

struct Career;

struct InscritoContinental {
    std::string pais;
    uint64_t clube = 0;
    uint8_t reputacao = 0;

    bool operator==(const InscritoContinental&) const = default;
};

// National rounds of the six group matchdays and of the last k (at most four) phases.
std::vector<uint64_t> datas_continentais(uint64_t k);

// Absent for an unknown code or when the entrants cannot fill its groups.
std::optional<Torneio> montar_continental(const std::string& codigo, uint32_t temporada,
                                          const std::vector<InscritoContinental>& inscritos, uint64_t semente);

// Base prize of a knockout phase by its distance from the final.
inline constexpr int64_t PREMIOS_CONTINENTAIS[4] = {0, 8'000'000, 4'000'000, 2'000'000};

struct GrupoDaCopa {
    std::string nome;
    std::vector<LinhaTabela> tabela;
    std::vector<std::vector<JogoDaRodada>> rodadas;
    bool seu = false;

    bool operator==(const GrupoDaCopa&) const = default;
};

struct ContinentalView {
    std::string codigo;
    std::string nome;
    uint32_t temporada = 0;
    bool seu = false;
    std::string seu_status;
    std::optional<std::string> campeao;
    std::vector<GrupoDaCopa> grupos;
    std::vector<FaseDaCopa> fases;
    std::vector<DataCalendario> datas_dos_grupos;
    int64_t premio_titulo = 0;
    int64_t premio_por_jogo_de_grupo = 0;
    uint64_t de_fora = 0;
    std::optional<std::string> vem_de;
    std::optional<std::string> desce_para;

    bool operator==(const ContinentalView&) const = default;
};

std::vector<ContinentalView> continentais(const Career& career);
