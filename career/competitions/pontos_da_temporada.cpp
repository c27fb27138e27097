/*
 * Scores a season for the world ranking and records the result. pontos_da_temporada lets leagues,
 * cups and continental tournaments add to one vector indexed by club, then scales each total by
 * its country's weight. lancar_pontos_da_temporada puts those totals at the front of the club and
 * coach lists. The points are read from the tables and ties the career still holds, so they must
 * be computed before a new season replaces them, and recorded once per season because each call
 * inserts another entry.
 */
#include "career/competitions/pontos_da_temporada.h"

#include <optional>

#include "career/competitions/copa.h"
#include "career/competitions/liga.h"
#include "career/core/conferir_clube.h"
#include "career/core/invariante.h"
#include "career/core/lib.h"
#include "career/core/numeros.h"
#include "career/world/continentais.h"

namespace {

constexpr uint64_t ENTRADAS_DO_RANKING = 5;

uint32_t peso_da_liga(uint8_t divisao) {
    switch (divisao) {
        case 1: return 6;
        case 2: return 3;
        case 3: return 2;
        default: return 1;
    }
}

// A knockout is decided once the first tie of its last phase has been played.
template <typename FaseQualquer>
const JogoCopa* final_jogada(const std::vector<FaseQualquer>& fases) {
    // Returns null for a bracket with no phases, a last phase without ties or a final still to be
    // played, so callers can test one pointer.
    if (fases.empty() || fases.back().jogos.empty() || !fases.back().jogos.front().placar) return nullptr;
    return &fases.back().jogos.front();
}

void pontos_das_ligas(const Career& career, std::vector<uint32_t>& pontos) {
    for (const Liga& liga : career.ligas) {
        const auto tabela = calcular_classificacao(liga);
        bool jogou = false;
        // A league in which nobody has played is skipped; its table would be in club index order
        // and hand out points for that.
        for (const LinhaDaClassificacao& l : tabela) jogou = jogou || l.jogos > 0;
        if (!jogou) continue;
        const uint64_t n = tabela.size();
        // Points fall by one place at a time before weighting, and the last club still gets one
        // share. In a first division of 20 the champion takes 20 * 6 = 120 and the last club 6.
        for (uint64_t p = 0; p < n; ++p)
            pontos[conferir_clube(career, tabela[p].clube, "ranking: tabela")] +=
                static_cast<uint32_t>(n - p) * peso_da_liga(liga.divisao);
    }
}

void pontos_das_copas(const Career& career, std::vector<uint32_t>& pontos) {
    for (const Copa& copa : career.copas) {
        const uint64_t n = copa.fases.size();
        if (n == 0) continue;
        const JogoCopa* final = final_jogada(copa.fases);
        const std::optional<uint64_t> campeao = final ? vencedor_do_jogo(*final) : std::nullopt;
        // Holds the latest phase each club appears in, empty for clubs outside this cup. Phases
        // are visited in ascending order, so a later one overwrites an earlier one.
        std::vector<std::optional<uint64_t>> mais_longe(career.clubes.size());
        for (uint64_t f = 0; f < n; ++f)
            for (const JogoCopa& j : copa.fases[f].jogos)
                for (uint64_t c : {j.mandante, j.visitante}) mais_longe[conferir_clube(career, c, "ranking: copa")] = f;
        for (uint64_t c = 0; c < mais_longe.size(); ++c) {
            if (!mais_longe[c]) continue;
            // Distance from the last phase, so the scale fits a cup of any length: 0 is the final,
            // 1 the semifinals, 2 the quarterfinals, and earlier exits earn nothing.
            const uint64_t d = (n - 1) - *mais_longe[c];
            // Until the final is played there is no champion, and both finalists get 20.
            if (d == 0) pontos[c] += final && campeao == c ? 35 : 20;
            else if (d == 1) pontos[c] += 12;
            else if (d == 2) pontos[c] += 6;
        }
    }
}

// Gives each participant a base from the furthest knockout phase reached, adds bonuses for the
// final and applies the competition's percentage. Clubs that entered only in the knockout have a
// share taken off.
void pontos_de_um_torneio(const Career& career, const Torneio& t, std::vector<uint32_t>& pontos) {
    const CompeticaoContinental* competicao = competicao_continental(t.codigo);
    // A code without a known competition counts in full, at 100 per cent.
    const uint32_t peso = competicao ? competicao->percentual : 100;
    const JogoCopa* final = final_jogada(t.eliminatorias);
    std::optional<uint64_t> campeao, vice;
    if (final) {
        campeao = vencedor_do_jogo(*final);
        vice = campeao == final->mandante ? final->visitante : final->mandante;
    }
    // Group-stage clubs first, then those that joined the knockout from outside.
    std::vector<std::pair<uint64_t, bool>> participantes;
    std::vector<bool> listado(career.clubes.size(), false);
    auto listar = [&](uint64_t c, bool dos_grupos) {
        // The first listing wins, so a group-stage club that also shows up in the knockout is
        // scored once and keeps its group flag.
        if (listado[conferir_clube(career, c, "ranking: torneio")]) return;
        listado[c] = true;
        participantes.emplace_back(c, dos_grupos);
    };
    for (const Grupo& g : t.grupos)
        for (uint64_t c : g.tabela.clubes) listar(c, true);
    for (const Fase& f : t.eliminatorias)
        for (const JogoCopa& j : f.jogos) {
            listar(j.mandante, false);
            listar(j.visitante, false);
        }
    for (const auto& [clube, dos_grupos] : participantes) {
        // Stays empty for a club that did not get past the groups, which gives it the base of 10.
        std::optional<uint32_t> alcancada;
        uint32_t resultado = 0;
        for (uint32_t r = 0; r < t.eliminatorias.size(); ++r)
            for (const JogoCopa& j : t.eliminatorias[r].jogos) {
                if (j.mandante != clube && j.visitante != clube) continue;
                // Later phases overwrite both values, so the outcome kept is that of the last
                // phase he appears in.
                alcancada = r;
                // An unplayed tie counts as won.
                resultado = !j.placar || vencedor_do_jogo(j) == clube ? 1 : 0;
            }
        // Losing in phase 0 gives 20 and winning there 30. In a four-phase bracket the beaten
        // finalist has 20 + 10 * 3 + 15 = 65 and the champion 20 + 10 * 4 + 30 = 90.
        uint32_t base = alcancada ? 20 + 10 * (*alcancada + resultado) : 10;
        if (final && vice == clube) base += 15;
        if (final && campeao == clube) base += 30;
        const uint32_t v = base * peso / 100;
        if (dos_grupos) {
            pontos[clube] += v;
        } else {
            // Takes off the weighted worth of the group stage's base 10, which these clubs did not
            // play. At 60 per cent, a first-phase loss is 12 - 6 = 6. The comparison below keeps
            // the unsigned subtraction from wrapping.
            const uint32_t desconto = peso * 10 / 100;
            pontos[clube] += v > desconto ? v - desconto : 0;
        }
    }
}

// The first entry with the country's code decides.
float peso_do_pais(const Pacote* pacote, const std::string& pais) {
    if (!pacote) return 1.0f;
    for (const PaisPacote& p : pacote->paises)
        if (p.codigo == pais) return p.peso;
    return 1.0f;
}

}  // namespace

std::vector<uint32_t> pontos_da_temporada(const Career& career, const Pacote* pacote) {
    std::vector<uint32_t> pontos(career.clubes.size(), 0);
    pontos_das_ligas(career, pontos);
    pontos_das_copas(career, pontos);
    for (const Torneio& t : career.continentais) pontos_de_um_torneio(career, t, pontos);
    // The country weight goes on last, over the sum of all competitions, so rounding happens once
    // per club.
    for (uint64_t c = 0; c < pontos.size(); ++c)
        pontos[c] = arredonda<uint32_t>(static_cast<float>(pontos[c]) * peso_do_pais(pacote, career.clubes[c].pais));
    return pontos;
}

void lancar_no_ranking(std::vector<uint32_t>& lista, uint32_t pontos) {
    // Newest first, so the resize drops the oldest season. Readers of the list rely on this order.
    lista.insert(lista.begin(), pontos);
    if (lista.size() > ENTRADAS_DO_RANKING) lista.resize(ENTRADAS_DO_RANKING);
}

void lancar_pontos_da_temporada(Career& career, const std::vector<uint32_t>& pontos) {
    // The user's club is checked before any list changes, since the loop uses it to choose the
    // coach's list.
    conferir_clube(career, career.clube, "ranking: clube do usuário");
    // Stops at the shorter of the two, so a vector of another length cannot be read past its end.
    for (uint64_t c = 0; c < career.clubes.size() && c < pontos.size(); ++c) {
        Clube& clube = career.clubes[c];
        lancar_no_ranking(clube.ranking, pontos[c]);
        // The coach list stored on the user's club gets no entry while he runs it.
        lancar_no_ranking(c == career.clube ? career.ranking_tecnico : clube.ranking_tecnico, pontos[c]);
    }
}
