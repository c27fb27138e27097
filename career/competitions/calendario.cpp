/*
 * Derives the season's dates by arithmetic on day numbers and lays them over the user's league.
 * The year fixes a list of round days, calendario pairs each round or play-off phase with the day
 * at the same index, and data_do_dia turns that day into year, month, day and weekday. Nothing is
 * stored in the career, so the dates are worked out anew at each call.
 */
#include "career/competitions/calendario.h"

#include <algorithm>

#include "career/core/lib.h"

namespace {
// Division rounding down, where C++ rounds toward zero: -1 by 7 gives -1, not 0. Days and years
// before the origin need this to land in the right era.
int64_t piso_div(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
int64_t dia_da_semana(int64_t dia) {
    int64_t r = (dia + 4) % 7;
    return r < 0 ? r + 7 : r;
}
}  // namespace

DataCalendario data_do_dia(int64_t dia) {
    // Civil-from-days over 400-year eras.
    const int64_t z = dia + 719468;
    const int64_t era = piso_div(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March here, which puts the leap day at the end of the year. January and
    // February are therefore 10 and 11 and belong to the next civil year: day 0 gives mp 10, month
    // 1, and the year goes from 1969 to 1970.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    return DataCalendario{static_cast<int32_t>(y), static_cast<uint32_t>(m), static_cast<uint32_t>(d),
                          static_cast<uint32_t>(dia_da_semana(dia))};
}

std::vector<int64_t> datas_das_rodadas(int32_t ano, uint64_t n) {
    const int64_t y = ano;
    const int64_t e = piso_div(y, 400);
    const int64_t f = y - 400 * e;
    int64_t dia = 146097 * e + 365 * f + f / 4 - f / 100 - 719437;  // 1 April
    // Moves to the first Saturday on or after 1 April, and the next line adds a week. In 1970, 1
    // April is a Wednesday, so round 0 falls on 11 April.
    dia += (6 - dia_da_semana(dia) + 7) % 7;
    dia += 7;
    std::vector<int64_t> datas;
    datas.reserve(n);
    for (uint64_t l = 1; l <= n; ++l) {
        datas.push_back(dia);
        // Every eighth round is a midweek one: round 7 on Saturday, round 8 on Wednesday, round 9
        // on Saturday again. Eight rounds thus take seven weeks.
        if (l % 8 == 7) dia += 4;
        else if (l % 8 == 0) dia += 3;
        else dia += 7;
    }
    return datas;
}

JogoDaRodada jogo_da_rodada(const Career& career, const Partida& partida) {
    const Clube& m = career.clubes[partida.mandante];
    const Clube& v = career.clubes[partida.visitante];
    JogoDaRodada j;
    j.mandante = m.nome;
    j.visitante = v.nome;
    j.sigla_m = m.sigla;
    j.sigla_v = v.sigla;
    j.placar = partida.placar;
    j.seu_jogo = partida.mandante == career.clube || partida.visitante == career.clube;
    return j;
}

uint64_t rodadas_da_temporada(const Career& career) {
    uint64_t n = 0;
    for (const Liga& l : career.ligas) n = std::max<uint64_t>(n, l.rodadas.size() + l.mata_mata.size());
    return n;
}

std::vector<RodadaDoCalendario> calendario(const Career& career) {
    std::vector<RodadaDoCalendario> lista;
    if (career.clube >= career.clubes.size()) return lista;
    const Clube& meu = career.clubes[career.clube];
    const auto liga = std::find_if(career.ligas.begin(), career.ligas.end(), [&](const Liga& l) {
        return l.pais == meu.pais && l.divisao == meu.divisao;
    });
    if (liga == career.ligas.end()) return lista;
    // Sized by the longest league, this one included, so datas[k] below stays within the list.
    const std::vector<int64_t> datas =
        datas_das_rodadas(static_cast<int32_t>(career.temporada), rodadas_da_temporada(career));
    const uint64_t total = liga->rodadas.size() + liga->mata_mata.size();
    for (uint64_t k = 0; k < total; ++k) {
        std::vector<Partida> partidas;
        if (k < liga->rodadas.size()) {
            partidas = liga->rodadas[k];
        } else {
            // Phases are matched by their season round, counted from 0 and continuing after the
            // league's rounds; with no match the round is still listed, without fixtures.
            const auto fase = std::find_if(liga->mata_mata.begin(), liga->mata_mata.end(),
                                           [&](const FaseAcesso& f) { return f.rodada == k; });
            if (fase != liga->mata_mata.end()) {
                for (const JogoCopa& j : fase->jogos) partidas.push_back({j.mandante, j.visitante, j.placar});
            }
        }
        RodadaDoCalendario r{k + 1, data_do_dia(datas[k]), {}};
        // Half the fixtures, rotating from round to round, move to the next day.
        const uint64_t e = partidas.size();
        for (uint64_t n = 0; n < e; ++n) {
            JogoDaRodada j = jogo_da_rodada(career, partidas[n]);
            // With 5 fixtures the threshold is 3: round 1 moves the fixtures at 2 and 3 to the
            // next day, round 2 those at 1 and 2.
            const bool seguinte = (r.numero + n) % e >= e - e / 2;
            j.data = data_do_dia(datas[k] + (seguinte ? 1 : 0));
            r.jogos.push_back(std::move(j));
        }
        lista.push_back(std::move(r));
    }
    return lista;
}
