#pragma once
// The board's season objective for the coach's club (a place to reach or beat) and its
// card on the dashboard. Built on demand from the division and the clubs' reputations,
// never from results; also while a dismissal is pending (then for the sacking club).
#include <cstdint>
#include <string>
#include <string_view>

#include "career/core/lib.h"
#include "career/world/pacote.h"

enum class TipoDeMeta : uint8_t { titulo = 0, acesso = 1, metade = 2, permanencia = 3 };

// "titulo", "acesso", "metade", "permanencia".
const char* nome_do_tipo(TipoDeMeta tipo);

struct Meta {
    std::string texto;
    uint64_t alvo = 1;  // finishing here or better meets it; at least 1
    TipoDeMeta tipo = TipoDeMeta::metade;
    bool operator==(const Meta&) const = default;
};

// The rule: a club ranked `posto` by reputation among `clubes`, with `sobem` going up and
// `caem` going down, in the division named `divisao`.
Meta meta_para(std::string_view divisao, uint64_t posto, uint64_t clubes, uint64_t sobem, uint64_t caem);

// The objective of the career's club now, its division's places up and down from the
// package given (nullptr: the built-in table by level); the first form reads this run's.
Meta meta_da_diretoria(const Career& career);
Meta meta_da_diretoria(const Career& career, const Pacote* pacote);

// The dashboard's board card.
struct Diretoria {
    std::string meta;
    std::string tipo;
    uint64_t alvo = 0;
    uint64_t posicao = 0;   // league place once a game is played, else the reputation rank
    uint64_t atrasado = 0;  // places below alvo, 0 at or above it
    bool julgando = false;  // six league games played or more
    uint8_t clima = 0;
    std::string leitura;
    bool operator==(const Diretoria&) const = default;
};

Diretoria cartao_da_diretoria(const Career& career);
