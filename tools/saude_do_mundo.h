#pragma once
// Seasons of a career played on the engine, and what they leave of the world: its health
// figures and the invariants that every season's close must keep. Used by the program
// tools/temporadas and by the season benchmark.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "career/national/copa_do_mundo.h"
#include "career/save/save.h"
#include "career/virada/rodada_completa.h"

namespace saude {

// Where each player of the world stands: his club's index, or -1 in the free-agent pool.
using Paradeiro = std::map<uint64_t, int64_t>;

inline Paradeiro paradeiro_de(const Career& c) {
    Paradeiro p;
    for (const Clube& clube : c.clubes) {
        for (const Jogador& j : clube.elenco) p[j.id] = static_cast<int64_t>(clube.id);
        for (const Jogador& j : clube.base) p[j.id] = static_cast<int64_t>(clube.id);
    }
    for (const Jogador& j : c.livres) p[j.id] = -1;
    return p;
}

struct Divisao {
    std::string nome;  // "BRA-1"
    uint64_t clubes = 0;
    double idade = 0.0;       // average over the squads
    double habilidade = 0.0;  // average ability at each player's own position
};

struct Saude {
    uint32_t temporada = 0;  // the season just closed
    double segundos = 0.0;
    double jogadores_por_clube = 0.0;
    uint64_t menor_elenco = 0;  // of the computer clubs (the user's is his business)
    uint64_t aposentados = 0;    // gone from the world
    uint64_t revelados = 0;      // new players in squads and academies
    uint64_t transferencias = 0;  // squad players who changed club between two computer clubs
    uint64_t livres = 0;
    uint64_t sem_goleiro = 0;  // clubs, the user's among them, that start the next season with no keeper
    std::vector<Divisao> divisoes;
    std::vector<std::string> falhas;  // broken invariants
};

inline std::map<std::pair<std::string, uint8_t>, uint64_t> tamanhos_das_divisoes(const Career& c) {
    std::map<std::pair<std::string, uint8_t>, uint64_t> t;
    for (const Clube& clube : c.clubes) t[{clube.pais, clube.divisao}] += 1;
    return t;
}

inline uint64_t clubes_sem_goleiro(const Career& c) {
    return static_cast<uint64_t>(std::count_if(c.clubes.begin(), c.clubes.end(), [](const Clube& clube) {
        return std::none_of(clube.elenco.begin(), clube.elenco.end(),
                            [](const Jogador& j) { return j.posicao == Posicao::Goleiro; });
    }));
}

// The invariants of a career between two seasons.
inline std::vector<std::string> invariantes(const Career& c,
                                            const std::map<std::pair<std::string, uint8_t>, uint64_t>& tamanhos) {
    std::vector<std::string> f;
    if (tamanhos_das_divisoes(c) != tamanhos) f.push_back("o tamanho de uma divisão mudou");
    std::set<uint64_t> ids;
    auto ver = [&](const Jogador& j, const std::string& onde) {
        if (!ids.insert(j.id).second) f.push_back("id repetido " + std::to_string(j.id) + " em " + onde);
        if (j.id >= c.proximo_id) f.push_back("id " + std::to_string(j.id) + " além do próximo em " + onde);
        if (j.idade < 14 || j.idade > 50) f.push_back("idade " + std::to_string(j.idade) + " em " + onde);
        if (j.moral > 100 || j.condicao > 100) f.push_back("moral ou condição acima de 100 em " + onde);
        if (j.salario < 0 || j.salario > 1'000'000'000'000) f.push_back("salário fora da faixa em " + onde);
        const uint32_t limite = (c.temporada + 3) * 100u;
        if (j.lesionado_ate > limite || j.suspenso_ate > limite || j.calado_ate > limite)
            f.push_back("momento além da temporada seguinte em " + onde);
        if (j.jogos > 100'000 || j.gols > 100'000 || j.selecoes > 100'000 || j.temporadas_livre > 100)
            f.push_back("contador estourado em " + onde);
    };
    for (uint64_t i = 0; i < c.clubes.size(); ++i) {
        const Clube& clube = c.clubes[i];
        if (clube.id != i) f.push_back("clube " + std::to_string(i) + " com id " + std::to_string(clube.id));
        if (clube.caixa == std::numeric_limits<int64_t>::max() || clube.caixa == std::numeric_limits<int64_t>::min())
            f.push_back("caixa saturado em " + clube.nome);
        if (clube.elenco.empty()) f.push_back("elenco vazio em " + clube.nome);
        for (const Jogador& j : clube.elenco) {
            ver(j, clube.nome);
            if (j.contrato_ate < c.temporada) f.push_back("contrato vencido no elenco do " + clube.nome);
        }
        for (const Jogador& j : clube.base) ver(j, clube.nome + " (base)");
        if (clube.ranking.size() > 5 || clube.ranking_tecnico.size() > 5) f.push_back("ranking longo em " + clube.nome);
    }
    for (const Jogador& j : c.livres) ver(j, "livres");
    if (c.ranking_tecnico.size() > 5) f.push_back("ranking do técnico longo");
    if (const uint64_t n = clubes_sem_goleiro(c); n > 0)
        f.push_back(std::to_string(n) + " clube(s) sem goleiro no elenco");
    if (c.rodada != 0) f.push_back("a temporada nova não começa na rodada 0");
    if (!(c.paciencia >= 0.0f && c.paciencia <= 100.0f)) f.push_back("paciência fora de 0 a 100");

    // The season's save reads back to the same career and the same bytes.
    const std::string texto = escrever_carreira(c);
    auto lida = ler_carreira(texto);
    if (auto* erro = std::get_if<std::string>(&lida)) {
        f.push_back("o save não carrega: " + *erro);
    } else if (const std::string de_novo = escrever_carreira(std::get<Career>(lida)); de_novo != texto) {
        size_t i = 0;
        while (i < texto.size() && i < de_novo.size() && texto[i] == de_novo[i]) ++i;
        const size_t de = i > 120 ? i - 120 : 0;
        f.push_back("o save carregado não se reescreve igual: …" + texto.substr(de, 160) + "… virou …" +
                    de_novo.substr(de, 160) + "…");
    }
    // One line per kind of failure, with its count.
    std::map<std::string, uint64_t> contagem;
    std::vector<std::string> ordem;
    for (const std::string& linha : f)
        if (contagem[linha]++ == 0) ordem.push_back(linha);
    for (std::string& linha : ordem)
        if (contagem[linha] > 1) linha += " (" + std::to_string(contagem[linha]) + " vezes)";
    return ordem;
}

inline std::vector<Divisao> divisoes_de(const Career& c) {
    std::map<std::pair<std::string, uint8_t>, std::vector<const Clube*>> por;
    for (const Clube& clube : c.clubes) por[{clube.pais, clube.divisao}].push_back(&clube);
    std::vector<Divisao> d;
    for (const auto& [chave, clubes] : por) {
        Divisao div;
        div.nome = chave.first + "-" + std::to_string(chave.second);
        div.clubes = clubes.size();
        double idades = 0.0, habilidades = 0.0;
        uint64_t n = 0;
        for (const Clube* clube : clubes)
            for (const Jogador& j : clube->elenco) {
                idades += j.idade;
                habilidades += j.habilidade_na_posicao(j.posicao);
                ++n;
            }
        if (n > 0) {
            div.idade = idades / static_cast<double>(n);
            div.habilidade = habilidades / static_cast<double>(n);
        }
        d.push_back(div);
    }
    return d;
}

// Plays the career's running season to its close (a World Cup the user coaches included)
// and measures the world it leaves. Stops early, with a failure, if a day is refused.
inline Saude jogar_uma_temporada(Career& c) {
    Saude s;
    s.temporada = c.temporada;
    const auto tamanhos = tamanhos_das_divisoes(c);
    const Paradeiro antes = paradeiro_de(c);
    const auto t0 = std::chrono::steady_clock::now();
    for (int dias = 0; c.temporada == s.temporada; ++dias) {
        if (dias > 400) {
            s.falhas.push_back("a temporada não acaba");
            return s;
        }
        if (c.mundial && mundial_jogavel(*c.mundial) && c.minha_selecao) {
            auto r = mundial_avancar(c);
            if (auto* erro = std::get_if<Recusa>(&r)) {
                s.falhas.push_back("mundial_avancar recusou: " + erro->texto);
                return s;
            }
            continue;
        }
        auto r = avancar(c);
        if (auto* erro = std::get_if<Recusa>(&r)) {
            s.falhas.push_back("avancar recusou: " + erro->texto);
            return s;
        }
    }
    s.segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();

    const Paradeiro depois = paradeiro_de(c);
    for (const auto& [id, clube] : antes) {
        auto it = depois.find(id);
        if (it == depois.end()) {
            ++s.aposentados;
        } else if (clube >= 0 && it->second >= 0 && clube != it->second &&
                   static_cast<uint64_t>(clube) != c.clube && static_cast<uint64_t>(it->second) != c.clube) {
            ++s.transferencias;
        }
    }
    for (const auto& [id, clube] : depois)
        if (clube >= 0 && antes.find(id) == antes.end()) ++s.revelados;
    uint64_t jogadores = 0;
    s.menor_elenco = std::numeric_limits<uint64_t>::max();
    for (const Clube& clube : c.clubes) {
        jogadores += clube.elenco.size();
        if (clube.id != c.clube) s.menor_elenco = std::min<uint64_t>(s.menor_elenco, clube.elenco.size());
    }
    s.jogadores_por_clube = c.clubes.empty() ? 0.0 : static_cast<double>(jogadores) / static_cast<double>(c.clubes.size());
    s.livres = c.livres.size();
    s.sem_goleiro = clubes_sem_goleiro(c);
    s.divisoes = divisoes_de(c);
    std::vector<std::string> f = invariantes(c, tamanhos);
    s.falhas.insert(s.falhas.end(), f.begin(), f.end());
    return s;
}

}  // namespace saude
