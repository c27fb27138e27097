/*
 * Turns a fixture into everything the match engine needs, without changing the career. Each side
 * is read from its club at the given moment into a sheet, starters, bench and tactics, then both
 * are joined with a seed drawn from the fixture itself. The last function repacks that prepared
 * match as engine input, so the two steps can happen at different times.
 */
#include "career/dia/partida_do_dia.h"

#include <algorithm>

#include "career/club/escalacao.h"
#include "career/club/tatica.h"
#include "career/core/gerador.h"

namespace {

// The same pair can meet in a league and in a cup in one round, with equal season, round and
// clubs; the salt keeps those two matches from sharing a seed.
uint64_t sal_da_origem(const OrigemDoJogo& origem) {
    const bool copa = std::holds_alternative<origem::Grupo>(origem) ||
                      std::holds_alternative<origem::Eliminatoria>(origem) ||
                      std::holds_alternative<origem::Copa>(origem);
    return copa ? SAL_DE_COPA : 0;
}

struct Lado {
    sim::TeamSheet time;
    std::vector<uint64_t> titulares;
    std::vector<uint64_t> banco;
    sim::Tactics tatica;
    bool computador = true;
};

// The starters and the computador flag must be set before the tactics: the flag chooses between
// tactics derived from the club and the user's own, and the user's are built on the chosen
// starters.
Lado lado_de(const Career& career, uint64_t clube, uint32_t momento) {
    const Clube& c = career.clubes[clube];
    Lado l;
    l.time = time_do_motor(c, momento);
    l.titulares = titulares_de(c, momento);
    l.banco = reservas_de(c, momento);
    l.computador = clube != career.clube;
    l.tatica = l.computador ? tatica_do_computador(c) : tatica_do_motor(career.tatica, l.titulares, c.elenco, c.formacao);
    return l;
}

}  // namespace

uint64_t semente_da_partida(const Career& career, const OrigemDoJogo& origem, uint64_t mandante, uint64_t visitante) {
    // Fields or-ed, not added: with more than 255 clubs the club bits overlap the round's.
    const uint64_t chave = visitante | (static_cast<uint64_t>(career.temporada) << 32) |
                           (static_cast<uint64_t>(career.rodada) << 16) | (mandante << 8);
    return semente_de(career.seed, chave, sal_da_origem(origem));
}

// A stronger reputation means a higher line, more width and more pressing: at 80 they are 0.66,
// 0.6 and 0.65, at 100 they are 0.75, 0.65 and 0.75.
sim::Tactics tatica_do_computador(const Clube& clube) {
    sim::Tactics t = sim::Tactics::de_formacao(sim::formation(clube.formacao));
    const float r = static_cast<float>(clube.reputacao) / 100.0f;
    t.line = std::min(1.0f, 0.45f * r + 0.3f);
    t.width = std::min(1.0f, 0.25f * r + 0.4f);
    t.press = std::min(1.0f, 0.5f * r + 0.25f);
    return t;
}

PartidaPreparada preparar_partida(const Career& career, const OrigemDoJogo& origem, uint64_t mandante,
                                  uint64_t visitante, uint32_t momento) {
    Lado casa = lado_de(career, mandante, momento);
    Lado fora = lado_de(career, visitante, momento);
    PartidaPreparada p;
    p.origem = origem;
    p.clube_mandante = mandante;
    p.clube_visitante = visitante;
    p.mandante = std::move(casa.time);
    p.visitante = std::move(fora.time);
    p.titulares_mandante = std::move(casa.titulares);
    p.titulares_visitante = std::move(fora.titulares);
    p.banco_mandante = std::move(casa.banco);
    p.banco_visitante = std::move(fora.banco);
    p.semente = semente_da_partida(career, origem, mandante, visitante);
    p.tatica_mandante = casa.tatica;
    p.tatica_visitante = fora.tatica;
    p.computador_mandante = casa.computador;
    p.computador_visitante = fora.computador;
    return p;
}

// The values are matched by position, home before away in each pair, so their order must follow
// the engine's type.
sim::MatchInput entrada_do_motor(const PartidaPreparada& p) {
    return sim::MatchInput{p.mandante,  p.visitante, p.tatica_mandante, p.tatica_visitante,
                           p.semente,   5.0f,        {p.computador_mandante, p.computador_visitante}};
}
