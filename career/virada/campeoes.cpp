/*
 * Closes the leagues of a season in three steps. ligas_prontas_para_o_fechamento compares the
 * career with the package and refuses on the first mismatch, changing nothing. decidir_as_ligas
 * then reads each final table, awards titles and prize money, and records positions and moves in a
 * DesfechoDasLigas. aplicar_movimentos writes those moves and positions into the clubs. The steps
 * share regras_da_divisao, so the rules that are checked are the ones applied, provided the same
 * package is passed each time.
 */
#include "career/virada/campeoes.h"

#include <algorithm>
#include <set>

#include "career/club/financas.h"
#include "career/competitions/copa.h"
#include "career/competitions/liga.h"
#include "career/core/conferir_clube.h"
#include "career/core/lib.h"
#include "career/core/texto.h"
#include "career/virada/temporada.h"
#include "career/world/consultas.h"

namespace {

// Levels 1 to 4 when the package does not describe the division.
constexpr RegrasDaDivisao DIVISOES_PADRAO[] = {
    {0, 4, 45000000, 0},
    {4, 4, 12000000, 0},
    {4, 2, 4000000, 1500000},
    {2, 0, 1500000, 500000},
};

// The first tie of the access play-off's last phase, when that phase has one.
const JogoCopa* final_do_acesso(const Liga& liga) {
    // Both levels are tested because back() and front() are undefined on an empty vector.
    if (liga.mata_mata.empty() || liga.mata_mata.back().jogos.empty()) return nullptr;
    return &liga.mata_mata.back().jogos.front();
}

}  // namespace

// Looks in the package first and falls back to the defaults by level, also when the package lists
// the country but not this level.
RegrasDaDivisao regras_da_divisao(const Pacote* pacote, const std::string& pais, uint8_t nivel) {
    if (pacote) {
        for (const PaisPacote& p : pacote->paises) {
            if (p.codigo != pais) continue;
            for (const DivisaoPacote& d : p.divisoes)
                if (d.nivel == nivel) return {d.sobem, d.caem, d.campeao, d.cota};
            // Only the first entry with this country code is searched.
            break;
        }
    }
    // The range test keeps the index within the four rows: level 2 reads row 1, with 4 up, 4 down
    // and 12000000 for the champion. Other levels get an empty-initialised record.
    if (nivel >= 1 && nivel <= 4) return DIVISOES_PADRAO[nivel - 1];
    return {};
}

// Returns the first reason not to close the season, or nullopt when there is none. The checks go
// from whether divisions exist at all to how many clubs they move, so a refusal names the broader
// problem first.
std::optional<Recusa> ligas_prontas_para_o_fechamento(const Career& career, const Pacote* pacote) {
    const std::vector<DivisaoJogavel> jogaveis = divisoes_jogaveis(pacote);
    const auto joga = [&](const std::string& pais, uint8_t nivel) {
        return std::find(jogaveis.begin(), jogaveis.end(), DivisaoJogavel{pais, nivel}) != jogaveis.end();
    };
    const auto pais_joga = [&](const std::string& pais) {
        return std::any_of(jogaveis.begin(), jogaveis.end(), [&](const DivisaoJogavel& d) { return d.first == pais; });
    };
    // A level of nullopt matches a league of the country at any level.
    const auto tem_liga = [&](const std::string& pais, std::optional<uint8_t> nivel) {
        return std::any_of(career.ligas.begin(), career.ligas.end(),
                           [&](const Liga& l) { return l.pais == pais && (!nivel || l.divisao == *nivel); });
    };
    // Each league's division, played in the package.
    for (const Liga& liga : career.ligas) {
        if (joga(liga.pais, liga.divisao)) continue;
        // The country is played but this level is not; the cases below tell a country listed
        // without a league from one that is not listed.
        if (pais_joga(liga.pais))
            return Recusa{"o pacote em uso não tem a divisão " + std::to_string(liga.divisao) + " de " + liga.pais};
        const std::vector<PaisResumo> listados = paises_do_mundo(pacote);
        if (std::any_of(listados.begin(), listados.end(), [&](const PaisResumo& p) { return p.codigo == liga.pais; }))
            return Recusa{"no pacote em uso, " + liga.pais + " não tem campeonato disputado"};
        return Recusa{"o pacote em uso não tem o país " + liga.pais};
    }
    // Each division the package plays in a country of the career, a league of the career:
    // clubs moved into a division without one would play nothing.
    std::set<std::string> paises;
    // Countries are taken from the clubs rather than the leagues, so a country that has clubs but
    // no league in the career is checked as well.
    for (const Clube& c : career.clubes) paises.insert(c.pais);
    for (const auto& [pais, nivel] : jogaveis) {
        if (!paises.contains(pais) || tem_liga(pais, nivel)) continue;
        // Separates a career that lacks just this division from one that has no league in the
        // country.
        if (tem_liga(pais, std::nullopt))
            return Recusa{"o pacote em uso tem a " + nome_da_divisao(pacote, pais, nivel) + " de " + pais +
                          ", que este save não joga"};
        return Recusa{"no pacote em uso, " + pais + " tem um campeonato que este save não joga"};
    }
    // Each league's moves, within what it holds.
    for (const Liga& liga : career.ligas) {
        const RegrasDaDivisao regras = regras_da_divisao(pacote, liga.pais, liga.divisao);
        const std::string divisao = nome_da_divisao(pacote, liga.pais, liga.divisao) + " de " + liga.pais;
        // decidir_as_ligas sends up the two finalists whatever sobem says, so another number here
        // would contradict the moves made.
        if (!liga.mata_mata.empty() && regras.sobem != 2)
            return Recusa{"a " + divisao + " tem mata-mata do acesso, mas no pacote em uso dela sobem " +
                          std::to_string(regras.sobem) + ", não os 2 finalistas"};
        // Guarantees that no club is in both the promoted and the relegated part of the table: 4
        // up and 4 down need at least 8 clubs.
        if (liga.clubes.size() < regras.sobem + regras.caem)
            return Recusa{"a " + divisao + " tem " + contagem(liga.clubes.size(), "clube", "clubes") +
                          ", mas no pacote em uso dela sobem " + std::to_string(regras.sobem) + " e caem " +
                          std::to_string(regras.caem)};
    }
    // Each league's moves, those it was built with (saves older than the record have
    // none): the same counts may balance otherwise, but the season would close by rules
    // the career was not made with.
    for (const Liga& liga : career.ligas) {
        if (!liga.movimentos) continue;
        const RegrasDaDivisao regras = regras_da_divisao(pacote, liga.pais, liga.divisao);
        if (regras.sobem == liga.movimentos->sobem && regras.caem == liga.movimentos->caem) continue;
        return Recusa{"no pacote em uso, da " + nome_da_divisao(pacote, liga.pais, liga.divisao) + " de " + liga.pais +
                      " sobem " + std::to_string(regras.sobem) + " e caem " + std::to_string(regras.caem) +
                      ", mas este save foi feito com " + std::to_string(liga.movimentos->sobem) + " e " +
                      std::to_string(liga.movimentos->caem)};
    }
    return std::nullopt;
}

// Changes the career only through titles and prize money; divisions and previous positions wait in
// the result for aplicar_movimentos. Calling it twice would award both again.
DesfechoDasLigas decidir_as_ligas(Career& career, const Pacote* pacote, std::vector<std::string>& mensagens) {
    DesfechoDasLigas d;
    const std::string temporada = std::to_string(career.temporada);
    for (const Liga& liga : career.ligas) {
        const auto tabela = calcular_classificacao(liga);
        // An empty table has no champion, so the league gives no title, prize, position or move.
        if (tabela.empty()) continue;
        // Passes every club of the table through conferir_clube before the code below uses those
        // numbers as indexes. Positions count from 1.
        for (uint64_t p = 0; p < tabela.size(); ++p)
            d.posicoes.emplace_back(conferir_clube(career, tabela[p].clube, "fechamento: tabela"), p + 1);
        const std::string divisao = nome_da_divisao(pacote, liga.pais, liga.divisao);

        // A division with an access play-off is won by the winner of its final.
        uint64_t campeao = tabela.front().clube;
        const JogoCopa* final = final_do_acesso(liga);
        // Until the final has a score and a winner, the table leader remains champion.
        if (final && final->placar) {
            if (const auto w = vencedor_do_jogo(*final)) campeao = conferir_clube(career, *w, "fechamento: final do acesso");
        }
        if (campeao == career.clube) d.seu_campeao = true;
        Clube& c = career.clubes[campeao];
        mensagens.push_back(divisao + " de " + temporada + ": " + c.nome);
        c.titulos.push_back(divisao + " " + temporada);

        const RegrasDaDivisao regras = regras_da_divisao(pacote, liga.pais, liga.divisao);
        // The champion is paid twice when there is a quota: at default level 3, 4000000 here and
        // 1500000 with the rest of the table.
        receber_premio(c, regras.campeao);
        if (regras.cota > 0)
            for (const LinhaDaClassificacao& l : tabela) receber_premio(career.clubes[l.clube], regras.cota);

        // The play-off's two finalists go up whether or not the final was played.
        const uint8_t acima = static_cast<uint8_t>(liga.divisao - 1);
        if (final) {
            d.sobem.emplace_back(conferir_clube(career, final->mandante, "fechamento: final do acesso"), acima);
            d.sobem.emplace_back(conferir_clube(career, final->visitante, "fechamento: final do acesso"), acima);
        } else {
            // Capped by the table's size, so a short table cannot be read past its end.
            for (uint64_t p = 0; p < std::min<uint64_t>(regras.sobem, tabela.size()); ++p)
                d.sobem.emplace_back(tabela[p].clube, acima);
        }
        const uint8_t abaixo = static_cast<uint8_t>(liga.divisao + 1);
        // Counts up from the last place: with 20 clubs and caem 4, the indexes are 19, 18, 17 and
        // 16.
        for (uint64_t k = 0; k < std::min<uint64_t>(regras.caem, tabela.size()); ++k)
            d.caem.emplace_back(tabela[tabela.size() - 1 - k].clube, abaixo);
    }
    return d;
}

// Expects the outcome decided for this same career, because club numbers are used as indexes
// without another check. The returned flags concern only the user's club and both stay false if it
// keeps its division.
Movimentos aplicar_movimentos(Career& career, const DesfechoDasLigas& desfecho, const Pacote* pacote,
                              std::vector<std::string>& mensagens) {
    Movimentos m;
    for (const auto& [clube, nivel] : desfecho.sobem) {
        Clube& c = career.clubes[clube];
        // nivel is the target level, not a step, so applying it again leaves the same division.
        c.divisao = nivel;
        mensagens.push_back(c.nome + " subiu para a " + nome_da_divisao(pacote, c.pais, nivel));
        if (clube == career.clube) m.promovido = true;
    }
    for (const auto& [clube, nivel] : desfecho.caem) {
        Clube& c = career.clubes[clube];
        c.divisao = nivel;
        mensagens.push_back(c.nome + " caiu para a " + nome_da_divisao(pacote, c.pais, nivel));
        if (clube == career.clube) m.rebaixado = true;
    }
    // Clubs from a league with an empty table are not in posicoes and keep their earlier value.
    for (const auto& [clube, posicao] : desfecho.posicoes) career.clubes[clube].posicao_anterior = posicao;
    return m;
}
