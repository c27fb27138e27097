#pragma once
// A player's rating for one match, 3.0 to 10.0 in steps of 0.1.
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "career/core/lib.h"
#include "engine/sim.h"

// The player's part of the rating's input.
struct EntradaDaNota {
    float forca = 0.0f;         // mean own-position ability of his rated side
    uint32_t gols = 0;
    uint32_t assistencias = 0;
    uint8_t habilidade = 0;     // his own-position ability
    uint8_t amarelos = 0;
    Posicao posicao = Posicao::Goleiro;
    bool expulso = false;
};

// One player's rating in one match, as the day's summary lists it.
struct NotaDaPartida {
    uint64_t id = 0;
    std::string nome;
    std::string sigla;
    std::string posicao;  // "GOL", "ZAG", "MEI", "ATA"
    bool casa = false;
    float nota = 0.0f;
    uint32_t gols = 0;
    uint32_t assistencias = 0;
    uint8_t amarelos = 0;
    bool vermelho = false;
    bool seu = false;

    bool operator==(const NotaDaPartida&) const = default;
};

// own is the player's side, opp the other; desvio is one standard normal deviate. Pure.
float nota_da_partida(const sim::TeamStats& own, const sim::TeamStats& opp, const EntradaDaNota& entrada, float desvio);

// The side's strength for its ratings: the mean own-position ability of the eleven that
// played (squad indices), summed as floats. Indices outside the squad are skipped.
float forca_do_onze(const std::vector<Jogador>& elenco, const std::vector<uint64_t>& onze);

// Ratings and averages ordered by the float total order, so that a NaN can never break a
// sort; -0 and +0 count as equal.
std::strong_ordering comparar_notas(float a, float b);
