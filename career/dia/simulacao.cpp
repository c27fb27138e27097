/*
 * Opens a day, runs its matches in parallel and returns results that line up by index with the
 * fixtures. jogar_o_dia chains the steps: abrir_o_dia changes the career and gathers the fixtures,
 * posicao_do_seu_jogo finds the user's match, and simular_dia plays them all. The simulation
 * functions don't touch the career; only the opening and the stored replay do. Variants for a
 * watched match and for the World Cup share the same parallel map.
 */
#include "career/dia/simulacao.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "career/core/invariante.h"
#include "career/dia/dia.h"
#include "career/dia/paralelo.h"
#include "career/dia/quadros.h"
#include "career/market/ia.h"
#include "career/tecnico/demissao.h"

namespace {

struct JogoSimulado {
    sim::MatchResult resultado;
    std::optional<std::vector<sim::Frame>> quadros;
};

}  // namespace

DiaSimulado simular_dia(const std::vector<PartidaPreparada>& jogos, std::optional<uint64_t> seu_jogo,
                        const sim::Params& params) {
    // Each task reads only its own fixture and the shared constant params, and returns its result
    // instead of writing to shared state, so the tasks need no locking.
    std::vector<JogoSimulado> feitos = mapa_paralelo<JogoSimulado>(jogos.size(), [&](uint64_t i) {
        const sim::MatchInput entrada = entrada_do_motor(jogos[i]);
        // An empty optional differs from every index, so a day without the user's match takes this
        // branch throughout and records no frames.
        if (seu_jogo != i) return JogoSimulado{sim::simulate(entrada, params), std::nullopt};
        auto [resultado, quadros] = sim::simulate_with_frames(entrada, params);
        return JogoSimulado{std::move(resultado), std::move(quadros)};
    });
    DiaSimulado dia;
    dia.resultados.reserve(feitos.size());
    dia.quadros.reserve(feitos.size());
    // Splits each pair into two lists of the same length as jogos, so one index serves fixture,
    // result and frames.
    for (JogoSimulado& j : feitos) {
        dia.resultados.push_back(std::move(j.resultado));
        dia.quadros.push_back(std::move(j.quadros));
    }
    return dia;
}

std::vector<std::optional<sim::MatchResult>> simular_dia_sem_o_seu_jogo(const std::vector<PartidaPreparada>& jogos,
                                                                        uint64_t seu_jogo, const sim::Params& params) {
    return mapa_paralelo<std::optional<sim::MatchResult>>(
        jogos.size(), [&](uint64_t i) -> std::optional<sim::MatchResult> {
            // The gap is kept as an empty entry rather than left out, so the other results stay at
            // their fixtures' indices.
            if (i == seu_jogo) return std::nullopt;
            return sim::simulate(entrada_do_motor(jogos[i]), params);
        });
}

std::vector<sim::MatchResult> simular_dia_do_mundial(const std::vector<uint64_t>& sementes,
                                                     const std::vector<LadosDoMundial>& lados,
                                                     const sim::Params& params) {
    // Checked before any match starts, because each task reads sementes[i] by the index of its
    // pair; too many seeds are rejected as well as too few.
    if (sementes.size() != lados.size())
        invariante_quebrada("simular_dia_do_mundial: " + std::to_string(sementes.size()) + " sementes para " +
                            std::to_string(lados.size()) + " jogos");
    return mapa_paralelo<sim::MatchResult>(lados.size(), [&](uint64_t i) {
        const LadosDoMundial& l = lados[i];
        const sim::MatchInput entrada{l.mandante, l.visitante, l.tatica_mandante, l.tatica_visitante,
                                      sementes[i], 5.0f,       {true, true}};
        return sim::simulate(entrada, params);
    });
}

std::optional<uint64_t> posicao_do_seu_jogo(const std::vector<PartidaPreparada>& jogos, uint64_t clube) {
    const auto it = std::find_if(jogos.begin(), jogos.end(), [&](const PartidaPreparada& p) {
        return p.clube_mandante == clube || p.clube_visitante == clube;
    });
    if (it == jogos.end()) return std::nullopt;
    return static_cast<uint64_t>(it - jogos.begin());
}

std::variant<std::vector<PartidaPreparada>, Recusa> abrir_o_dia(Career& career) {
    // The unanswered dismissal is settled first.
    resolver_demissao_pendente(career);
    // Remembered before the next line can change the stage. In a round without midweek games the
    // stage becomes the weekend, yet this stays true and the trading below still runs. In a round
    // with them, trading runs on the midweek day and the later weekend opening skips it.
    const bool primeiro_dia = career.etapa == Etapa::MeioDeSemana;
    if (primeiro_dia && !tem_jogo_no_meio_de_semana(career, career.rodada)) career.etapa = Etapa::FimDeSemana;
    // The first day played in a round: a midweek day with games, or a weekend entered
    // straight from the round's start. The computer clubs' trading news wait for the
    // day's news. A day opened and then refused (`assistir` on a day without the user's
    // club) is opened again: the window has traded already, and its news must stay.
    if (primeiro_dia) {
        std::vector<std::string> noticias = transferencias_da_ia(career);
        career.noticias_pendentes.insert(career.noticias_pendentes.end(), std::make_move_iterator(noticias.begin()),
                                         std::make_move_iterator(noticias.end()));
    }
    // Gathered last, so the fixtures come from the stage chosen above and from clubs that have
    // already traded.
    return jogos_do_dia(career);
}

std::variant<DiaJogado, Recusa> jogar_o_dia(Career& career) {
    auto dia = abrir_o_dia(career);
    if (auto* recusa = std::get_if<Recusa>(&dia)) return std::move(*recusa);
    DiaJogado jogado;
    jogado.jogos = std::get<std::vector<PartidaPreparada>>(std::move(dia));
    // Looked up after the opening, with career.clube as it stands once a pending dismissal has
    // been settled.
    const std::optional<uint64_t> seu = posicao_do_seu_jogo(jogado.jogos, career.clube);
    DiaSimulado simulado = simular_dia(jogado.jogos, seu, sim::Params{});
    // Dereferencing the frames relies on simular_dia having filled exactly the entry at seu. The
    // assignment replaces the previous replay on each day played, so an old one can't be taken for
    // this day's.
    career.ultimos_quadros = seu ? achatar_quadros(*simulado.quadros[*seu]) : std::vector<int16_t>{};
    jogado.resultados = std::move(simulado.resultados);
    return jogado;
}
