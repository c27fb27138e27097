/*
 * Lists the fixtures of the half round the career stands at and maps a national round onto the
 * stage each competition plays then. The entry call first rules out a finished season or a live
 * match, then hands over to the weekend or the midweek builder according to the career's stage.
 * Both builders walk the competitions in a fixed order and append prepared matches, each tagged
 * with the indices that lead back to its place in the career. The midweek test uses the same round
 * lookups without preparing a match. The career is read and never changed.
 */
#include "career/dia/dia.h"

#include <algorithm>
#include <optional>

#include "career/competitions/calendario.h"
#include "career/competitions/estadual.h"
#include "career/competitions/torneio.h"

namespace {

// Gives the first phase dated on round r, or null. The pointer goes into the caller's vector, so
// it holds only while that vector is unchanged, and subtracting data() from it gives the phase's
// index.
template <class Fase>
const Fase* fase_da_rodada(const std::vector<Fase>& fases, uint64_t r) {
    const auto it = std::find_if(fases.begin(), fases.end(), [&](const Fase& f) { return f.rodada == r; });
    return it == fases.end() ? nullptr : &*it;
}

void fim_de_semana(const Career& career, uint32_t momento, std::vector<PartidaPreparada>& dia) {
    const uint64_t r = career.rodada;
    for (uint64_t i = 0; i < career.ligas.size(); ++i) {
        const Liga& liga = career.ligas[i];
        // Leagues may differ in length: one with 34 rounds adds nothing from r = 34 on.
        if (r < liga.rodadas.size()) {
            const auto& partidas = liga.rodadas[r];
            for (uint64_t j = 0; j < partidas.size(); ++j)
                dia.push_back(preparar_partida(career, origem::Liga{i, j}, partidas[j].mandante,
                                               partidas[j].visitante, momento));
        }
        // Only the first play-off phase of the round.
        if (const FaseAcesso* fase = fase_da_rodada(liga.mata_mata, r)) {
            const uint64_t f = static_cast<uint64_t>(fase - liga.mata_mata.data());
            for (uint64_t t = 0; t < fase->jogos.size(); ++t)
                dia.push_back(preparar_partida(career, origem::Acesso{i, f, t}, fase->jogos[t].mandante,
                                               fase->jogos[t].visitante, momento));
        }
    }
}

void meio_de_semana(const Career& career, uint32_t momento, std::vector<PartidaPreparada>& dia) {
    const uint64_t r = career.rodada;
    for (uint64_t c = 0; c < career.copas.size(); ++c) {
        const auto& fases = career.copas[c].fases;
        if (const copa::Fase* fase = fase_da_rodada(fases, r)) {
            const uint64_t f = static_cast<uint64_t>(fase - fases.data());
            for (uint64_t t = 0; t < fase->jogos.size(); ++t)
                dia.push_back(preparar_partida(career, origem::Copa{c, f, t}, fase->jogos[t].mandante,
                                               fase->jogos[t].visitante, momento));
        }
    }
    if (const auto k = rodada_do_estadual(r)) {
        for (uint64_t e = 0; e < career.estaduais.size(); ++e) {
            const auto& rodadas = career.estaduais[e].tabela.rodadas;
            // A championship whose table has no round k yet, or is shorter, is passed over;
            // indexing it would run off the end.
            if (rodadas.size() <= *k) continue;
            for (uint64_t j = 0; j < rodadas[*k].size(); ++j)
                dia.push_back(preparar_partida(career, origem::Estadual{e, *k, j}, rodadas[*k][j].mandante,
                                               rodadas[*k][j].visitante, momento));
        }
    }
    for (uint64_t x = 0; x < career.continentais.size(); ++x) {
        const Torneio& t = career.continentais[x];
        const auto etapa = etapa_do_torneio(t, r);
        if (!etapa) continue;
        // Taken by copy, because the origin is altered before use.
        for (ConfrontoDaEtapa jogo : confrontos_da_etapa(t, etapa->eliminatoria, etapa->indice)) {
            std::visit(
                [&](auto& o) {
                    // The stage's fixtures are built from the tournament alone, which does not
                    // tell its place in the career's list, so x is stamped here on the origins
                    // that have such a field.
                    if constexpr (requires { o.torneio; }) o.torneio = x;
                },
                jogo.origem);
            dia.push_back(preparar_partida(career, jogo.origem, jogo.mandante, jogo.visitante, momento));
        }
    }
}

}  // namespace

std::optional<uint64_t> rodada_do_estadual(uint64_t r) {
    const auto* fim = std::end(RODADAS_DO_ESTADUAL);
    const auto* it = std::find(std::begin(RODADAS_DO_ESTADUAL), fim, r);
    if (it == fim) return std::nullopt;
    return static_cast<uint64_t>(it - std::begin(RODADAS_DO_ESTADUAL));
}

std::optional<EtapaDoTorneio> etapa_do_torneio(const Torneio& t, uint64_t r) {
    const auto it = std::find(t.datas.begin(), t.datas.end(), r);
    if (it == t.datas.end()) return std::nullopt;
    const uint64_t p = static_cast<uint64_t>(it - t.datas.begin());
    // Positions before g are group matchdays, counted on the first group. With g = 6 and 3
    // knockout phases, position 5 is matchday 5, position 7 is phase 1 and position 9 is nothing.
    // Without groups g is 0 and the dates start at the knockout.
    const uint64_t g = t.grupos.empty() ? 0 : t.grupos.front().tabela.rodadas.size();
    if (p < g) return EtapaDoTorneio{false, p};
    if (p < g + t.eliminatorias.size()) return EtapaDoTorneio{true, p - g};
    return std::nullopt;
}

std::variant<std::vector<PartidaPreparada>, Recusa> jogos_do_dia(const Career& career) {
    if (career.ligas.empty() || career.rodada >= rodadas_da_temporada(career)) return Recusa{"temporada encerrada"};
    if (career.partida_ao_vivo) return Recusa{"já há uma partida em andamento"};
    std::vector<PartidaPreparada> dia;
    // An empty list is a valid answer here, distinct from a refusal.
    if (career.etapa == Etapa::FimDeSemana) fim_de_semana(career, career.momento(), dia);
    else meio_de_semana(career, career.momento(), dia);
    return dia;
}

// Depends on the round passed in, not on career.rodada, so it can be asked about rounds ahead.
bool tem_jogo_no_meio_de_semana(const Career& career, uint64_t rodada) {
    for (const Copa& c : career.copas)
        if (fase_da_rodada(c.fases, rodada)) return true;
    if (const auto k = rodada_do_estadual(rodada)) {
        for (const Estadual& e : career.estaduais)
            if (e.tabela.rodadas.size() > *k) return true;
    }
    for (const Torneio& t : career.continentais)
        if (etapa_do_torneio(t, rodada)) return true;
    return false;
}
