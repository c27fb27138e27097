/*
 * Turns a position group into its three-letter code or its Portuguese name; a value outside the
 * enum falls past the switch and reads as the goalkeeper.
 */
#include "career/core/lib.h"

const char* codigo_da_posicao(Posicao p) {
    switch (p) {
        case Posicao::Goleiro: return "GOL";
        case Posicao::Defensor: return "ZAG";
        case Posicao::Meia: return "MEI";
        case Posicao::Atacante: return "ATA";
    }
    return "GOL";
}

const char* nome_da_posicao(Posicao p) {
    switch (p) {
        case Posicao::Goleiro: return "Goleiro";
        case Posicao::Defensor: return "Defensor";
        case Posicao::Meia: return "Meia";
        case Posicao::Atacante: return "Atacante";
    }
    return "Goleiro";
}
