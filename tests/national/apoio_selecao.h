#pragma once
// Small worlds for the national-team tests: players whose every attribute is one value, so
// that their ability at their own position is that value.
#include <string>

#include "career/core/lib.h"
#include "career/national/nacoes.h"
#include "tests/mundo_de_teste.h"

inline Jogador jogador_de(uint64_t id, Posicao p, float valor, std::string nacao) {
    Jogador j;
    j.id = id;
    j.nome = "Jogador " + std::to_string(id);
    j.posicao = p;
    j.atributos = A{valor, valor, valor, valor, valor, valor, valor, valor, valor, valor, valor, valor, valor};
    j.nacionalidade = std::move(nacao);
    j.condicao = 90;
    j.moral = 70;
    j.idade = 25;
    return j;
}

// A full squad of one nation: 3 goalkeepers, 8 defenders, 7 midfielders, 5 forwards.
inline void elenco_de(Clube& c, uint64_t& proximo_id, const std::string& nacao, float valor) {
    const Posicao ps[] = {Posicao::Goleiro, Posicao::Defensor, Posicao::Meia, Posicao::Atacante};
    const int quantos[] = {3, 8, 7, 5};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < quantos[k]; ++i) c.elenco.push_back(jogador_de(proximo_id++, ps[k], valor, nacao));
}

// One club per nation of the first n rows of the table, each a full squad of that nation
// with a strength that falls with the row.
inline Career mundo_de_nacoes(size_t n) {
    Career c = carreira_de_teste(n);
    c.seed = 0xC0FFEEull;
    c.temporada = 2026;
    uint64_t id = 1;
    for (size_t k = 0; k < n; ++k)
        elenco_de(c.clubes[k], id, std::string(TabelaDeNacoes[k].codigo), 90.0f - static_cast<float>(k));
    return c;
}

// The sentence of a national-team answer, what was done or the refusal.
inline const std::string& texto_da_resposta(const RespostaDaSelecao& r) {
    if (const auto* recusa = std::get_if<Recusa>(&r)) return recusa->texto;
    return std::get<FeitoNaSelecao>(r).mensagem;
}
