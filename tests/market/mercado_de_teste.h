#pragma once
// Small worlds for the market tests: players whose thirteen attributes all equal their
// ability (so the ability at their own position is exactly that), clubs of such players.
#include <string>

#include "career/core/lib.h"

inline Jogador jogador_de_teste(uint64_t id, float habilidade, Posicao posicao = Posicao::Meia, uint8_t idade = 25,
                                uint32_t contrato_ate = 2029) {
    Jogador j;
    j.id = id;
    j.nome = "Jogador " + std::to_string(id);
    j.idade = idade;
    j.posicao = posicao;
    const float x = habilidade;
    j.atributos = A{x, x, x, x, x, x, x, x, x, x, x, x, x};
    j.moral = 60;
    j.condicao = 100;
    j.salario = 100000;
    j.contrato_ate = contrato_ate;
    j.nacionalidade = "BRA";
    return j;
}

// Club id with n players: the first three of ability 80 (the craques), the fourth of 60
// and the rest of 50; the first four are its starters. Player ids are id × 100 + k. The
// country is one no data package has, so division names are the built-in ones.
inline Clube clube_do_mercado(uint64_t id, uint8_t reputacao, uint64_t n = 19, uint8_t divisao = 1,
                              std::string pais = "XYZ") {
    Clube c;
    c.id = id;
    c.nome = "Clube " + std::to_string(id);
    c.sigla = "C" + std::to_string(id);
    c.pais = std::move(pais);
    c.divisao = divisao;
    c.reputacao = reputacao;
    c.caixa = 50'000'000;
    for (uint64_t k = 0; k < n; ++k)
        c.elenco.push_back(jogador_de_teste(id * 100 + k, k < 3 ? 80.0f : k == 3 ? 60.0f : 50.0f));
    c.titulares = {0, 1, 2, 3};
    return c;
}

// A career of the given clubs, the user at club 0, season 2026, one league of rounds
// rounds (empty fixtures) for the season's length.
inline Career carreira_do_mercado(std::vector<Clube> clubes, uint64_t rodadas = 38) {
    Career c;
    c.seed = 0x5eed;
    c.temporada = 2026;
    c.clube = 0;
    c.clubes = std::move(clubes);
    Liga l;
    l.rodadas.resize(rodadas);
    c.ligas.push_back(l);
    return c;
}

// Marks a live match as open: only its presence is read.
inline void ao_vivo(Career& c) {
    static int marca = 0;
    c.partida_ao_vivo = std::shared_ptr<PartidaAoVivo>(std::shared_ptr<void>(), reinterpret_cast<PartidaAoVivo*>(&marca));
}
