#pragma once
// Dismissal of the coach, the clubs that still open their doors to him, and the one
// change of club that both a dismissal and an accepted offer go through.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"
#include "career/tecnico/propostas_de_emprego.h"

// The spell that a dismissal ended, as its card shows it.
struct ResumoDaPassagem {
    std::string clube;  // the sacking club's name now
    uint32_t inicio = 0;
    uint32_t fim = 0;
    uint32_t temporadas = 0;
    std::vector<std::string> titulos;  // the club's titles of those seasons
    bool operator==(const ResumoDaPassagem&) const = default;
};

struct AvisoDeDemissao {
    uint64_t clube = 0;
    std::string nome;
    std::string motivo;
    uint32_t temporada = 0;
    uint64_t rodada = 0;
    uint8_t reputacao_tecnico = 0;
    ResumoDaPassagem resumo;
    std::vector<OpcaoDeClube> opcoes;
    bool operator==(const AvisoDeDemissao&) const = default;
};

// Dismisses the coach from the career's club with the reason, closing his spell in
// `temporada`; appends exactly one line to `noticias`. Leaves up to three clubs to choose.
void demitir(Career& career, const std::string& motivo, uint32_t temporada, std::vector<std::string>& noticias);

// The dismissal card, or nothing without a pending dismissal.
std::optional<AvisoDeDemissao> aviso_de_demissao(const Career& career);

struct ClubeAssumido {
    std::string mensagem;
};

// Takes one of the clubs offered after a dismissal; refuses during a watched match,
// without a pending dismissal and for a club not offered, changing nothing.
std::variant<ClubeAssumido, Recusa> aceitar_recolocacao(Career& career, uint64_t clube);

// Before a day is played: a dismissal left unanswered takes its first option.
void resolver_demissao_pendente(Career& career);

// Changes the coach's club to i: the open spell ends, a new one opens, the clubs' coaches
// are named, and what the career keeps about the coach's club starts afresh. `saindo`:
// the coach leaves a club that he still runs (it gets a new coach).
void assumir_clube(Career& career, uint64_t i, bool saindo);
