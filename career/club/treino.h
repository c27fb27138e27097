#pragma once
// The training plan of the coach's club: what its load does to the starters' wear (read
// by every match of the club) and the training screen.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "career/core/lib.h"
#include "career/core/recusa.h"

// What a load changes in a match of the coach's club; every other club plays as under
// the normal load.
struct EfeitoDaCarga {
    int32_t ajuste_da_perda = 0;  // added to a starter's condition loss
    uint8_t piso = 35;            // a starter's condition after a match is never below it
    uint8_t recuperacao = 12;     // condition regained by a player who did not start
    float fator_de_lesao = 1.0f;  // the injury chance is multiplied by it
};
EfeitoDaCarga efeito_da_carga(Carga carga);
// The club's own load when it is the coach's club; the neutral effect otherwise.
EfeitoDaCarga efeito_da_carga_do_clube(const Career& career, uint64_t clube);

const char* nome_da_carga(Carga carga);    // "leve", "normal", "forte"
const char* nome_da_enfase(Enfase enfase);  // "nenhuma", "fisico", "tecnico", "mental"
const char* leitura_da_carga(Carga carga);
const char* leitura_da_enfase(Enfase enfase);
std::optional<Carga> carga_por_nome(std::string_view nome);
std::optional<Enfase> enfase_por_nome(std::string_view nome);

struct TreinoView {
    std::string carga;
    std::string enfase;
    std::string leitura_carga;
    std::string leitura_enfase;
    uint8_t condicao_media = 0;
    uint64_t indisponiveis = 0;
    uint64_t em_risco = 0;

    bool operator==(const TreinoView&) const = default;
};

// The training screen of the coach's club at the career's moment. Read-only.
TreinoView treino(const Career& career);

// The answer of a plan that was set.
struct TreinoDefinido {
    std::string mensagem;  // "Treino da semana: " + the load's reading + "."
};

// Replaces both choices at once.
TreinoDefinido definir_treino(Career& career, Carga carga, Enfase enfase);
