/*
 * Pairs a training load with an emphasis, defaulting to normal load and no emphasis.
 */
#pragma once
// The training plan.
#include <cstdint>

enum class Carga : uint8_t { leve = 0, normal = 1, forte = 2 };
enum class Enfase : uint8_t { nenhuma = 0, fisico = 1, tecnico = 2, mental = 3 };

struct Plano {
    Carga carga = Carga::normal;
    Enfase enfase = Enfase::nenhuma;

    bool operator==(const Plano&) const = default;
};
