/*
 * Turns the stored cups into what the cup screen shows, without changing the career. copa_de finds
 * a country's cup, then gathers the champion, the status line of the user's club and each phase
 * with its date, prize and ties. copa_do_usuario is the same lookup for the country of the user's
 * club, and copas_disponiveis lists the cups that can be asked for.
 */
#include "career/competitions/copa_vista.h"

#include <algorithm>

#include "career/world/consultas.h"
#include "career/core/lib.h"
#include "career/core/texto.h"

DataCalendario data_do_meio_de_semana(const Career& career, uint64_t rodada) {
    const uint64_t n = rodadas_da_temporada(career);
    if (rodada >= n) return DataCalendario{};
    const auto datas = datas_das_rodadas(static_cast<int32_t>(career.temporada), n);
    // The cup day falls three days before the date of the national round with the same index.
    return data_do_dia(datas[rodada] - 3);
}

namespace {
// Phases are walked in order and later finds overwrite earlier ones, so the club's latest tie
// decides the text. A club with no tie yet may still hold a bye into the second phase.
std::string status_na_copa(const Career& career, const Copa& c, const std::string& nome) {
    const uint64_t u = career.clube;
    const JogoCopa* ultimo = nullptr;
    uint64_t fase = 0;
    for (uint64_t i = 0; i < c.fases.size(); ++i) {
        for (const JogoCopa& j : c.fases[i].jogos) {
            if (j.mandante == u || j.visitante == u) {
                ultimo = &j;
                fase = i;
            }
        }
    }
    if (!ultimo) {
        const bool bye = std::find(c.entram_na_segunda.begin(), c.entram_na_segunda.end(), u) != c.entram_na_segunda.end();
        return bye ? "Você entra na segunda fase." : "Seu clube está fora da copa desta temporada.";
    }
    const std::string& nome_da_fase_ = c.fases[fase].nome;
    // This must come before the winner test: an unplayed tie has no winner and would otherwise
    // read as an elimination.
    if (!ultimo->placar) return "Você disputa a " + minusculas(nome_da_fase_) + ".";
    if (vencedor_do_jogo(*ultimo) != u) return "Eliminado na " + minusculas(nome_da_fase_) + ".";
    if (fase + 1 == c.fases.size()) return "CAMPEÃO DA " + maiusculas(nome) + "!";
    return "Classificado — aguardando o sorteio da próxima fase.";
}

// Null when the user's club index is out of range. The pointer refers into career.clubes, so it
// lasts only while that list is unchanged.
const std::string* pais_do_usuario(const Career& career) {
    return career.clube < career.clubes.size() ? &career.clubes[career.clube].pais : nullptr;
}
}  // namespace

std::optional<CopaView> copa_de(const Career& career, const std::string& pais) {
    auto it = std::find_if(career.copas.begin(), career.copas.end(), [&](const Copa& c) { return c.pais == pais; });
    if (it == career.copas.end()) return std::nullopt;
    const Copa& c = *it;
    const std::string* meu = pais_do_usuario(career);
    CopaView v;
    v.nome = nome_da_copa(pais);
    v.pais = pais;
    v.minha = meu && *meu == pais;
    v.temporada = c.temporada;
    if (!c.fases.empty() && !c.fases.back().jogos.empty()) {
        // The champion stays absent until the final has a score.
        if (auto w = vencedor_do_jogo(c.fases.back().jogos.front())) v.campeao = career.clubes[*w].nome;
    }
    v.seu_status = status_na_copa(career, c, v.nome);
    for (const copa::Fase& f : c.fases) {
        // A phase counts as defined once its ties are drawn; until then it shows only its date and
        // prize.
        FaseDaCopa fase{f.nome, f.rodada, data_do_meio_de_semana(career, f.rodada), f.premio, !f.jogos.empty(), {}};
        for (const JogoCopa& j : f.jogos) fase.jogos.push_back(jogo_mata_mata(career, j));
        v.fases.push_back(std::move(fase));
    }
    return v;
}

std::optional<CopaView> copa_do_usuario(const Career& career) {
    const std::string* meu = pais_do_usuario(career);
    if (!meu) return std::nullopt;
    return copa_de(career, *meu);
}

std::vector<CopaDisponivel> copas_disponiveis(const Career& career) {
    const std::string* meu = pais_do_usuario(career);
    std::vector<CopaDisponivel> lista;
    for (const Copa& c : career.copas) lista.push_back({c.pais, nome_da_copa(c.pais), meu && *meu == c.pais});
    return lista;
}
