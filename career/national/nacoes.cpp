/*
 * Turns the clubs' squads into national pools, strengths and teams. jogadores_por_nacao records
 * where each player stands, not a copy of him, so a pool goes stale once a squad changes.
 * forca_da_nacao and convocar_selecao read a pool independently: one fills a 4-3-3 to measure it,
 * the other takes a quota per position. montar_time_da_selecao turns copied players into a
 * playable Clube and measures it with the same forca_da_nacao.
 */
#include "career/national/nacoes.h"

#include <algorithm>
#include <array>
#include <optional>

#include "career/core/modelo.h"

namespace {

// Must differ from every Posicao value, or that position would lose its filter in melhor_livre.
constexpr uint8_t QUALQUER = 255;
constexpr std::array<Posicao, 11> VAGAS_DO_433 = {
    Posicao::Goleiro,  Posicao::Defensor, Posicao::Defensor, Posicao::Defensor,
    Posicao::Defensor, Posicao::Meia,     Posicao::Meia,     Posicao::Meia,
    Posicao::Atacante, Posicao::Atacante, Posicao::Atacante,
};

// The best free candidate of the position (any, for QUALQUER); on equal quality the
// later one. Marks him taken.
std::optional<uint8_t> melhor_livre(const std::vector<CandidatoNacional>& c, std::vector<bool>& tomado,
                                    uint8_t posicao) {
    std::optional<size_t> escolha;
    for (size_t i = 0; i < c.size(); ++i) {
        if (tomado[i]) continue;
        if (posicao != QUALQUER && static_cast<uint8_t>(c[i].posicao) != posicao) continue;
        if (!escolha || c[i].qualidade >= c[*escolha].qualidade) escolha = i;
    }
    if (!escolha) return std::nullopt;
    tomado[*escolha] = true;
    return c[*escolha].qualidade;
}

}  // namespace

const char* nome_da_confederacao(Confederacao c) {
    switch (c) {
        case Confederacao::AmericaDoSul: return "América do Sul";
        case Confederacao::Europa: return "Europa";
        case Confederacao::Africa: return "África";
        case Confederacao::Asia: return "Ásia";
        case Confederacao::AmericaDoNorte: return "América do Norte";
    }
    // Reached only by a value outside the enumeration.
    return "";
}

PoolDeNacoes jogadores_por_nacao(const std::vector<Clube>& clubes) {
    PoolDeNacoes pool;
    // The club's position stands for its id (they are equal), so that a damaged id can
    // never send a caller outside the club list.
    for (uint64_t c = 0; c < clubes.size(); ++c) {
        const Clube& clube = clubes[c];
        for (uint64_t j = 0; j < clube.elenco.size(); ++j) {
            const Jogador& p = clube.elenco[j];
            if (p.nacionalidade.empty()) continue;
            pool[p.nacionalidade].push_back({c, j, p.habilidade_na_posicao(p.posicao), p.posicao});
        }
    }
    return pool;
}

const std::vector<CandidatoNacional>& pool_de(const PoolDeNacoes& pool, std::string_view codigo) {
    // The function returns a reference, so an unknown code needs an empty list that outlives the
    // call. A list that was found lives only as long as the pool.
    static const std::vector<CandidatoNacional> vazio;
    const auto it = pool.find(codigo);
    return it == pool.end() ? vazio : it->second;
}

uint8_t forca_da_nacao(const std::vector<CandidatoNacional>& candidatos) {
    if (candidatos.size() < 11) return 0;
    std::vector<bool> tomado(candidatos.size(), false);
    uint32_t soma = 0;
    uint32_t contados = 0;
    // All calls share tomado, so nobody is counted twice. A place without a player of its position
    // is skipped here and filled below.
    for (Posicao p : VAGAS_DO_433) {
        if (auto q = melhor_livre(candidatos, tomado, static_cast<uint8_t>(p))) {
            soma += *q;
            ++contados;
        }
    }
    // A nation without a goalkeeper has ten places filled so far; the eleventh goes to the best
    // player left of any position. With at least 11 candidates, the count reaches 11.
    while (contados < 11) {
        const auto q = melhor_livre(candidatos, tomado, QUALQUER);
        if (!q) break;
        soma += *q;
        ++contados;
    }
    // Ten players of 75 and one of 70 sum to 820, which gives 74.
    return static_cast<uint8_t>(soma / 11);
}

std::vector<std::pair<uint64_t, uint64_t>> convocar_selecao(const std::vector<CandidatoNacional>& candidatos) {
    constexpr std::array<std::pair<Posicao, size_t>, 4> COTAS = {{
        {Posicao::Goleiro, 3}, {Posicao::Defensor, 8}, {Posicao::Meia, 7}, {Posicao::Atacante, 5}}};
    std::vector<std::pair<uint64_t, uint64_t>> lista;
    // A short position is not made up from another: with only 2 goalkeepers the list has at most
    // 22 names. It comes out grouped by position, goalkeepers first.
    for (const auto& [posicao, cota] : COTAS) {
        std::vector<CandidatoNacional> da_posicao;
        for (const CandidatoNacional& c : candidatos)
            if (c.posicao == posicao) da_posicao.push_back(c);
        // The stable sort keeps pool order among equals, so the same squads give the same call-up.
        std::stable_sort(da_posicao.begin(), da_posicao.end(),
                         [](const CandidatoNacional& a, const CandidatoNacional& b) { return a.qualidade > b.qualidade; });
        for (size_t i = 0; i < std::min(cota, da_posicao.size()); ++i)
            lista.emplace_back(da_posicao[i].clube, da_posicao[i].jogador);
    }
    return lista;
}

Selecao montar_time_da_selecao(uint64_t id, const std::string& codigo,
                               std::vector<std::pair<uint64_t, Jogador>> jogadores) {
    Selecao s;
    s.nacao = codigo;
    Clube& t = s.time;
    for (auto& [origem, j] : jogadores) {
        j.lesionado_ate = 0;
        j.suspenso_ate = 0;
        j.jogos = 0;
        j.gols = 0;
        j.assistencias = 0;
        j.nota_soma = 0.0f;
        j.amarelos = 0;
        j.ultimas_notas.clear();
        j.ultimas_presencas.clear();
        j.promessa.reset();
        // origem and elenco grow in step: the same index gives a player and the club he came from.
        s.origem.push_back(origem);
        t.elenco.push_back(std::move(j));
    }
    std::vector<CandidatoNacional> da_nacao;
    for (uint64_t i = 0; i < t.elenco.size(); ++i) {
        const Jogador& j = t.elenco[i];
        // Only players who carry the code count towards the strength. The club is entered as 0
        // because forca_da_nacao does not read it.
        if (j.nacionalidade == codigo) da_nacao.push_back({0, i, j.habilidade_na_posicao(j.posicao), j.posicao});
    }
    s.forca = forca_da_nacao(da_nacao);

    t.id = id;
    t.nome = nome_da_nacao(codigo);
    t.sigla = codigo;
    t.pais = codigo;
    t.divisao = 0;
    t.reputacao = s.forca;
    t.estadio = 60000;
    t.caixa = 0;
    t.formacao = "4-3-3";
    // Needs the squad and the formation set above; the injuries and bans have been cleared by now.
    t.titulares = escolher_titulares(t.elenco, 0, t.formacao);
    return s;
}
