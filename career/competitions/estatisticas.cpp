/*
 * Produces the statistics screen of one division from the squads of its clubs. estatisticas picks
 * the country and division, rodadas_jogadas_de measures how far the league has gone, and
 * estatisticas_da_divisao flattens the squads into one row per player. Those rows feed the team of
 * the season and four rankings, each made by lista with its own filter and order. The rounds
 * played set the minimum games for the averages ranking and the team.
 */
#include "career/competitions/estatisticas.h"

#include <algorithm>

#include "career/competitions/liga.h"

namespace {

constexpr size_t TAMANHO_DA_LISTA = 10;

// Filters first and cuts last, so the ten kept are the best of the rows that qualify. Rows equal
// under antes keep their club and squad order because the sort is stable.
template <typename Filtro, typename Antes>
std::vector<LinhaArtilharia> lista(const std::vector<LinhaArtilharia>& linhas, Filtro filtro, Antes antes) {
    std::vector<LinhaArtilharia> saida;
    for (const LinhaArtilharia& l : linhas) {
        if (filtro(l)) saida.push_back(l);
    }
    std::stable_sort(saida.begin(), saida.end(), antes);
    if (saida.size() > TAMANHO_DA_LISTA) saida.resize(TAMANHO_DA_LISTA);
    return saida;
}

}  // namespace

std::vector<LinhaArtilharia> linhas_de_estatistica(const Clube& clube, uint64_t clube_do_usuario) {
    std::vector<LinhaArtilharia> linhas;
    linhas.reserve(clube.elenco.size());
    for (const Jogador& j : clube.elenco) {
        // A player with no games gets 0 instead of a division by zero; a sum of 21.0 over 3 games
        // gives 7.0.
        const float nota = j.jogos > 0 ? j.nota_soma / static_cast<float>(j.jogos) : 0.0f;
        linhas.push_back({j.id, j.nome, clube.nome, clube.sigla, codigo_da_posicao(j.posicao), j.jogos, j.gols,
                          j.assistencias, nota, j.melhor_partida, j.selecoes, clube.id == clube_do_usuario});
    }
    return linhas;
}

// A third of the rounds, rounded up and at least 1: 10 rounds ask for 4 games, and 0 rounds still
// ask for 1.
uint32_t minimo_de_jogos(uint32_t rodadas_jogadas) {
    return std::max<uint32_t>(1, (rodadas_jogadas + 2) / 3);
}

// Two thirds of the rounds, rounded down and at least 1: 38 rounds ask for 25 games. The 64-bit
// factor keeps the doubling from overflowing.
uint32_t minimo_da_selecao(uint32_t rodadas_jogadas) {
    return std::max<uint32_t>(1, static_cast<uint32_t>(2ull * rodadas_jogadas / 3));
}

EstatisticasView estatisticas_da_divisao(const std::vector<Clube>& clubes, uint64_t clube_do_usuario,
                                         std::string_view pais, uint8_t divisao, uint32_t rodadas_jogadas) {
    std::vector<LinhaArtilharia> linhas;
    for (const Clube& c : clubes) {
        if (c.pais != pais || c.divisao != divisao) continue;
        std::vector<LinhaArtilharia> do_clube = linhas_de_estatistica(c, clube_do_usuario);
        // The rows of a club are a temporary list, so their strings are moved rather than copied.
        linhas.insert(linhas.end(), std::make_move_iterator(do_clube.begin()), std::make_move_iterator(do_clube.end()));
    }

    EstatisticasView v;
    v.divisao = divisao;
    v.rodadas_jogadas = rodadas_jogadas;
    v.minimo_jogos = minimo_de_jogos(rodadas_jogadas);
    v.minimo_selecao = minimo_da_selecao(rodadas_jogadas);
    v.selecao = selecao_da_temporada(linhas, v.minimo_selecao);

    using L = LinhaArtilharia;
    // Fewer games rank higher on a tie in the first three lists: the same output in fewer games.
    v.artilheiros = lista(linhas, [](const L& l) { return l.gols > 0; }, [](const L& a, const L& b) {
        if (a.gols != b.gols) return a.gols > b.gols;
        if (a.jogos != b.jogos) return a.jogos < b.jogos;
        if (a.assistencias != b.assistencias) return a.assistencias > b.assistencias;
        return a.nome < b.nome;
    });
    v.assistentes = lista(linhas, [](const L& l) { return l.assistencias > 0; }, [](const L& a, const L& b) {
        if (a.assistencias != b.assistencias) return a.assistencias > b.assistencias;
        if (a.jogos != b.jogos) return a.jogos < b.jogos;
        if (a.gols != b.gols) return a.gols > b.gols;
        return a.nome < b.nome;
    });
    v.craques = lista(linhas, [](const L& l) { return l.melhor_partida > 0; }, [](const L& a, const L& b) {
        if (a.melhor_partida != b.melhor_partida) return a.melhor_partida > b.melhor_partida;
        if (a.jogos != b.jogos) return a.jogos < b.jogos;
        // Averages go through comparar_notas instead of a plain comparison; a positive result puts
        // a first, and zero falls through to the name.
        if (const auto c = comparar_notas(a.nota, b.nota); c != 0) return c > 0;
        return a.nome < b.nome;
    });
    const uint32_t minimo = v.minimo_jogos;
    // Here more games rank higher on equal averages, the reverse of the other lists, since holding
    // an average for longer counts for more. The minimum keeps out players with too few games.
    v.notas = lista(linhas, [minimo](const L& l) { return l.jogos >= minimo; }, [](const L& a, const L& b) {
        if (const auto c = comparar_notas(a.nota, b.nota); c != 0) return c > 0;
        if (a.jogos != b.jogos) return a.jogos > b.jogos;
        return a.nome < b.nome;
    });
    return v;
}

// The club with the most games sets the number, so clubs with matches still to play do not lower
// it. A division without a league gives 0.
uint32_t rodadas_jogadas_de(const Career& career, std::string_view pais, uint8_t divisao) {
    for (const Liga& liga : career.ligas) {
        if (liga.pais != pais || liga.divisao != divisao) continue;
        uint32_t r = 0;
        for (const LinhaDaClassificacao& linha : calcular_classificacao(liga)) r = std::max(r, linha.jogos);
        return r;
    }
    return 0;
}

EstatisticasView estatisticas_de(const Career& career, std::string_view pais, uint8_t divisao) {
    return estatisticas_da_divisao(career.clubes, career.clube, pais, divisao,
                                   rodadas_jogadas_de(career, pais, divisao));
}

// With no division given, the one of the user's club is shown; the country is always that club's.
EstatisticasView estatisticas(const Career& career, std::optional<uint8_t> divisao) {
    // A career without its club (never built so) shows an empty view rather than failing.
    if (career.clube >= career.clubes.size()) return estatisticas_de(career, "", divisao.value_or(0));
    const Clube& meu = career.clubes[career.clube];
    return estatisticas_de(career, meu.pais, divisao.value_or(meu.divisao));
}
