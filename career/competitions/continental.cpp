/*
 * Draws a continental tournament from its entrants and turns the stored ones into screen rows. The
 * competition table, looked up by code, supplies the group count, the prize percentage and the
 * links between competitions. montar_continental ranks the entrants, sizes the knockout and hands
 * both to the draw; vista later reads the resulting Torneio with the user's club in mind. Both
 * halves rely on the same date layout, group rounds first and knockout phases after.
 */
#include "career/competitions/continental.h"

#include <algorithm>

#include "career/world/continentais.h"
#include "career/core/gerador.h"
#include "career/core/lib.h"
#include "career/core/texto.h"

namespace {
// What a competition's row says; a code outside the table pays in full and links nowhere.
struct Regras {
    std::string nome;
    uint64_t grupos = 0;
    std::optional<std::string> de_cima;
    int64_t percentual = 100;
};

std::optional<Regras> regras_de(std::string_view codigo) {
    const CompeticaoContinental* c = competicao_continental(codigo);
    if (!c) return std::nullopt;
    Regras r{std::string(c->nome), c->grupos, std::nullopt, static_cast<int64_t>(c->percentual)};
    if (c->de_cima) r.de_cima = std::string(*c->de_cima);
    return r;
}

std::optional<Regras> de_baixo(std::string_view codigo) {
    if (auto baixo = competicao_de_baixo(codigo)) return regras_de(*baixo);
    return std::nullopt;
}
}  // namespace

// The first six rounds are for the groups. Knockout phases take the last dates of the four, so the
// final stays at 35 however many there are: k = 2 adds 30 and 35. Above 4, k counts as 4.
std::vector<uint64_t> datas_continentais(uint64_t k) {
    std::vector<uint64_t> datas = {1, 5, 9, 12, 16, 19};
    const uint64_t fases[4] = {22, 26, 30, 35};
    const uint64_t m = std::min<uint64_t>(k, 4);
    for (uint64_t i = 4 - m; i < 4; ++i) datas.push_back(fases[i]);
    return datas;
}

std::optional<Torneio> montar_continental(const std::string& codigo, uint32_t temporada,
                                          const std::vector<InscritoContinental>& inscritos, uint64_t semente) {
    const auto regras = regras_de(codigo);
    if (!regras) return std::nullopt;
    std::vector<InscritoContinental> ordem = inscritos;
    // Strongest first, with the club index breaking ties, so the order in which the entrants
    // arrive doesn't change the draw.
    std::stable_sort(ordem.begin(), ordem.end(), [](const InscritoContinental& a, const InscritoContinental& b) {
        if (a.reputacao != b.reputacao) return a.reputacao > b.reputacao;
        return a.clube < b.clube;
    });
    std::vector<uint64_t> clubes;
    std::vector<std::string> paises;
    for (const auto& i : ordem) {
        clubes.push_back(i.clube);
        paises.push_back(i.pais);
    }
    const uint64_t d = clubes_de_fora(codigo);
    // The knockout's size is two clubs per group plus those that join from outside; the number of
    // phase names for that size decides how many dates are needed.
    const uint64_t k = nome_da_fase(d + 2 * regras->grupos).size();
    uint64_t letras = 0;
    // Adds up the code's bytes so that competitions sharing a seed can draw differently: "AB"
    // gives 65 + 66 = 131. The cast keeps bytes above 127 from counting as negative.
    for (char c : codigo) letras += static_cast<uint8_t>(c);
    auto t = sortear_torneio(codigo, regras->nome, temporada, clubes, paises, regras->grupos, true,
                             datas_continentais(k), semente_de(semente, letras, 0));
    if (t && d > 0) recriar_eliminatorias(*t, d);
    return t;
}

namespace {
// A position past the end gives the default date, 1 January 1970, instead of reading outside the
// list.
DataCalendario data_na_posicao(const Career& career, const Torneio& t, uint64_t posicao) {
    if (posicao >= t.datas.size()) return DataCalendario{};
    return data_do_meio_de_semana(career, t.datas[posicao]);
}

std::string status_continental(const Career& career, const Torneio& t, bool seu) {
    const uint64_t u = career.clube;
    if (!seu) return "Seu clube não está na " + t.nome + " desta temporada.";
    // Later phases overwrite earlier ones, so after the loops this is the club's game in the
    // furthest phase it reached. Null means it has no knockout game, and the group table answers
    // instead.
    const JogoCopa* ultimo = nullptr;
    uint64_t fase = 0;
    for (uint64_t i = 0; i < t.eliminatorias.size(); ++i) {
        for (const JogoCopa& j : t.eliminatorias[i].jogos) {
            if (j.mandante == u || j.visitante == u) {
                ultimo = &j;
                fase = i;
            }
        }
    }
    if (!ultimo) {
        for (const Grupo& g : t.grupos) {
            const auto tabela = calcular_classificacao(g.tabela);
            for (uint64_t p = 0; p < tabela.size(); ++p) {
                if (tabela[p].clube == u) return "Grupo " + g.nome + " — " + std::to_string(p + 1) + "º lugar.";
            }
        }
        return "Seu clube não está na " + t.nome + " desta temporada.";
    }
    const std::string& nome_da_fase_ = t.eliminatorias[fase].nome;
    if (ultimo->placar && vencedor_do_jogo(*ultimo) != u) return "Eliminado nas " + minusculas(nome_da_fase_) + ".";
    const bool jogou_na_fase = std::any_of(t.eliminatorias[fase].jogos.begin(), t.eliminatorias[fase].jogos.end(),
                                           [&](const JogoCopa& j) { return (j.mandante == u || j.visitante == u) && j.placar; });
    if (!jogou_na_fase) return "Disputa as " + minusculas(nome_da_fase_) + ".";
    // Reached only after a win. If a further phase exists but holds no game of the club yet, it is
    // waiting for the pairing; a win in the last phase is the title.
    if (fase + 1 < t.eliminatorias.size()) return "Classificado — aguardando a próxima fase.";
    return "CAMPEÃO DA " + maiusculas(t.nome) + "!";
}

ContinentalView vista(const Career& career, const Torneio& t) {
    const auto regras = regras_de(t.codigo);
    const int64_t percentual = regras ? regras->percentual : 100;
    ContinentalView v;
    v.codigo = t.codigo;
    v.nome = t.nome;
    v.temporada = t.temporada;
    v.seu = tem_clube(t, career.clube);
    v.seu_status = status_continental(career, t, v.seu);
    // The first game of the last phase is taken as the final, and campeao stays unset until that
    // game has a winner.
    if (!t.eliminatorias.empty() && !t.eliminatorias.back().jogos.empty()) {
        if (auto w = vencedor_do_jogo(t.eliminatorias.back().jogos.front())) v.campeao = career.clubes[*w].nome;
    }
    for (const Grupo& g : t.grupos) {
        GrupoDaCopa grupo;
        grupo.nome = g.nome;
        grupo.tabela = linhas_da_tabela(career, g.tabela);
        for (const auto& rodada : g.tabela.rodadas) {
            std::vector<JogoDaRodada> jogos;
            for (const Partida& p : rodada) jogos.push_back(jogo_da_rodada(career, p));
            grupo.rodadas.push_back(std::move(jogos));
        }
        grupo.seu = std::find(g.tabela.clubes.begin(), g.tabela.clubes.end(), career.clube) != g.tabela.clubes.end();
        v.grupos.push_back(std::move(grupo));
    }
    const uint64_t rodadas_de_grupo = t.grupos.empty() ? 0 : t.grupos.front().tabela.rodadas.size();
    const uint64_t fases = t.eliminatorias.size();
    for (uint64_t i = 0; i < fases; ++i) {
        const Fase& f = t.eliminatorias[i];
        FaseDaCopa fase;
        fase.nome = f.nome;
        // Phase dates follow the group dates in t.datas: after 6 group rounds, phase 0 is at
        // position 6. The first group's round count stands for all groups.
        const uint64_t posicao = rodadas_de_grupo + i;
        fase.rodada = posicao < t.datas.size() ? t.datas[posicao] : 0;
        fase.quando = data_do_meio_de_semana(career, fase.rodada);
        // Counted back from the final, which is 0, so a prize depends on closeness to the title
        // and not on how many phases there are. Phases four or more steps away pay 0.
        const uint64_t distancia = fases - 1 - i;
        fase.premio = distancia < 4 ? PREMIOS_CONTINENTAIS[distancia] * percentual / 100 : 0;
        fase.definida = !f.jogos.empty();
        for (const JogoCopa& j : f.jogos) fase.jogos.push_back(jogo_mata_mata(career, j));
        v.fases.push_back(std::move(fase));
    }
    for (uint64_t l = 0; l < rodadas_de_grupo; ++l) v.datas_dos_grupos.push_back(data_na_posicao(career, t, l));
    // Multiplies before dividing, as percentual / 100 in integers would be 0 for anything under
    // 100: at 50 the title pays 12,500,000.
    v.premio_titulo = 25'000'000 * percentual / 100;
    v.premio_por_jogo_de_grupo = 800'000 * percentual / 100;
    v.de_fora = t.de_fora;
    if (regras && regras->de_cima) {
        if (auto cima = regras_de(*regras->de_cima)) v.vem_de = cima->nome;
    }
    // Looked up only for a competition with none above it, so a row fills vem_de or desce_para but
    // not both.
    if (regras && !regras->de_cima) {
        if (auto baixo = de_baixo(t.codigo)) v.desce_para = baixo->nome;
    }
    return v;
}
}  // namespace

std::vector<ContinentalView> continentais(const Career& career) {
    std::vector<ContinentalView> lista;
    for (const Torneio& t : career.continentais) lista.push_back(vista(career, t));
    return lista;
}
