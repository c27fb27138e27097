/*
 * Draws a tournament's groups, then feeds its knockout phases from the results. The draw creates
 * the group leagues and empty phases; closing the groups fills the first phase and the seed list;
 * each later phase is paired from the winners of the one before. That seed list is shared state:
 * it marks the groups as closed and later decides who plays at home. If outside clubs join, the
 * phases must be resized before the groups are closed, because closing compares their number with
 * de_fora.
 */
#include "career/competitions/torneio.h"

#include <algorithm>

#include "career/core/gerador.h"
#include "career/core/numeros.h"

namespace {
LinhaDeGrupo linha_de_grupo(const LinhaDaClassificacao& l) {
    return {l.clube, l.pontos, l.saldo(), l.gols_pro};
}

// The lower club index settles a full tie, so the result does not depend on the order of the
// groups.
void ordenar(std::vector<LinhaDeGrupo>& linhas) {
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaDeGrupo& a, const LinhaDeGrupo& b) {
        if (a.pontos != b.pontos) return a.pontos > b.pontos;
        if (a.saldo != b.saldo) return a.saldo > b.saldo;
        if (a.gols_pro != b.gols_pro) return a.gols_pro > b.gols_pro;
        return a.clube < b.clube;
    });
}

// Letters repeat with a number after Z: 0 is A, 25 is Z, 26 is A2 and 27 is B2.
std::string nome_do_grupo(uint64_t i) {
    std::string nome(1, static_cast<char>('A' + i % 26));
    if (i >= 26) nome += std::to_string(i / 26 + 1);
    return nome;
}

std::vector<Fase> fases_vazias(uint64_t clubes) {
    std::vector<Fase> fases;
    for (auto& nome : nome_da_fase(clubes)) fases.push_back({std::move(nome), {}});
    return fases;
}
}  // namespace

// The order of clubes sets the pots: the first g entrants form pot one, the next g pot two, and so
// on. The same inputs and seed repeat the same draw, as long as the random calls keep their order.
std::optional<Torneio> sortear_torneio(const std::string& codigo, const std::string& nome, uint32_t temporada,
                                       const std::vector<uint64_t>& clubes, const std::vector<std::string>& paises,
                                       uint64_t grupos, bool ida_e_volta, std::vector<uint64_t> datas,
                                       uint64_t semente) {
    const uint64_t g = grupos;
    // A power of two shares no bit with the number below it: 8 & 7 is 0 and passes, while 6 & 5 is
    // 4 and is refused.
    if (g < 2 || (g & (g - 1)) != 0 || clubes.size() != 4 * g) return std::nullopt;
    Gerador gerador = Gerador::novo(semente);

    // Countries run parallel to clubes. A missing or empty entry means no known country, and such
    // a club never clashes.
    auto pais_de = [&](uint64_t entrante) -> const std::string* {
        if (entrante < paises.size() && !paises[entrante].empty()) return &paises[entrante];
        return nullptr;
    };
    std::vector<std::vector<uint64_t>> membros(g);  // entrant numbers from earlier pots
    // Only earlier pots need checking, because a group receives exactly one club from each pot.
    auto tem_pais = [&](uint64_t grupo, const std::string& pais) {
        for (uint64_t e : membros[grupo]) {
            const std::string* p = pais_de(e);
            if (p && *p == pais) return true;
        }
        return false;
    };

    for (uint64_t pote = 0; pote < 4; ++pote) {
        std::vector<uint64_t> ordem;
        for (uint64_t k = 0; k < g; ++k) ordem.push_back(pote * g + k);
        // Shuffles the pot from its end. The remainder keeps j below i, so both swapped positions
        // stay inside the pot.
        for (uint64_t i = g; i >= 2; --i) {
            const uint64_t j = trunca<uint64_t>(static_cast<float>(i) * gerador.uniforme()) % i;
            std::swap(ordem[i - 1], ordem[j]);
        }

        std::vector<uint64_t> livres;
        for (uint64_t k = 0; k < g; ++k) livres.push_back(k);
        std::vector<uint64_t> grupo_de(g);  // by position in ordem
        for (uint64_t pos = 0; pos < g; ++pos) {
            // Takes the lowest free group without a clash, or simply the lowest free one when all
            // of them clash.
            auto escolhido = livres.begin();
            if (const std::string* p = pais_de(ordem[pos])) {
                auto sem_choque = std::find_if(livres.begin(), livres.end(), [&](uint64_t k) { return !tem_pais(k, *p); });
                if (sem_choque != livres.end()) escolhido = sem_choque;
            }
            grupo_de[pos] = *escolhido;
            livres.erase(escolhido);
        }

        // Repair: swap a clashing club with a partner of this pot when that clears the
        // clash and creates none for the partner.
        for (uint64_t passe = 0; passe < g; ++passe) {
            bool trocou = false;
            for (uint64_t a = 0; a < g; ++a) {
                const std::string* pa = pais_de(ordem[a]);
                if (!pa || !tem_pais(grupo_de[a], *pa)) continue;
                const uint64_t k = grupo_de[a];
                for (uint64_t b = 0; b < g; ++b) {
                    if (b == a) continue;
                    const uint64_t o = grupo_de[b];
                    if (tem_pais(o, *pa)) continue;
                    const std::string* pb = pais_de(ordem[b]);
                    if (pb && tem_pais(k, *pb)) continue;
                    std::swap(grupo_de[a], grupo_de[b]);
                    trocou = true;
                    break;
                }
            }
            if (!trocou) break;
        }
        // The pot joins the groups only now, so the checks above compared it with earlier pots
        // alone.
        for (uint64_t pos = 0; pos < g; ++pos) membros[grupo_de[pos]].push_back(ordem[pos]);
    }

    Torneio t;
    t.codigo = codigo;
    t.nome = nome;
    t.temporada = temporada;
    for (uint64_t i = 0; i < g; ++i) {
        std::vector<uint64_t> do_grupo;
        for (uint64_t e : membros[i]) do_grupo.push_back(clubes[e]);
        Liga liga = montar_liga(codigo, 0, do_grupo, semente_de(semente, i + 1, 0), false);
        // Four clubs need three rounds to meet once each, so a single-leg group keeps just the
        // first three.
        if (!ida_e_volta) liga.rodadas.resize(3);
        t.grupos.push_back({nome_do_grupo(i), std::move(liga)});
    }
    // Two clubs per group go through, so 8 groups give phases for 16.
    t.eliminatorias = fases_vazias(2 * g);
    t.datas = std::move(datas);
    return t;
}

// Nothing here checks that the group matches are over, so call it only once they are. Any early
// return leaves the tournament unchanged.
void fechar_fase_de_grupos(Torneio& torneio, const std::vector<uint64_t>& de_fora_clubes) {
    if (torneio.eliminatorias.empty() || !torneio.semente.empty() || de_fora_clubes.size() != torneio.de_fora) return;
    std::vector<LinhaDeGrupo> primeiros, segundos;
    for (const Grupo& grupo : torneio.grupos) {
        const auto tabela = calcular_classificacao(grupo.tabela);
        if (tabela.size() < 2) return;
        primeiros.push_back(linha_de_grupo(tabela[0]));
        segundos.push_back(linha_de_grupo(tabela[1]));
    }
    // Sorted copies rank the clubs across groups, while the originals stay in group order for the
    // neighbour pairing below.
    std::vector<LinhaDeGrupo> p_ord = primeiros, s_ord = segundos;
    ordenar(p_ord);
    ordenar(s_ord);
    std::vector<uint64_t> nova;
    for (const auto& l : p_ord) nova.push_back(l.clube);
    for (const auto& l : s_ord) nova.push_back(l.clube);
    auto& jogos = torneio.eliminatorias[0].jogos;
    jogos.clear();
    if (!de_fora_clubes.empty()) {
        nova.insert(nova.end(), de_fora_clubes.begin(), de_fora_clubes.end());
        const uint64_t n = nova.size();
        // First meets last: 8 groups and 8 outside clubs make 24, paired 0 with 23 down to 11 with
        // 12. Outside clubs stand last, so here they face the group winners.
        for (uint64_t j = 0; j < n / 2; ++j) jogos.push_back({nova[j], nova[n - 1 - j], std::nullopt, std::nullopt});
    } else {
        // Winner of one group against the runner-up of its neighbour, then the reverse.
        const uint64_t g = torneio.grupos.size();
        for (uint64_t k = 0; 2 * k + 1 < g; ++k) {
            jogos.push_back({primeiros[2 * k].clube, segundos[2 * k + 1].clube, std::nullopt, std::nullopt});
        }
        // Reversed ties go in the second half of the list. With 8 groups, A's winner is in tie 0
        // and its runner-up in tie 4, so they can meet again only in the final.
        for (uint64_t k = 0; 2 * k + 1 < g; ++k) {
            jogos.push_back({primeiros[2 * k + 1].clube, segundos[2 * k].clube, std::nullopt, std::nullopt});
        }
    }
    // Filling the seed list makes any later call return at once.
    torneio.semente = std::move(nova);
}

void avancar_eliminatoria(Torneio& torneio, uint64_t f) {
    if (f >= torneio.eliminatorias.size()) return;
    std::vector<uint64_t> vencedores;
    for (const JogoCopa& j : torneio.eliminatorias[f].jogos) {
        // An undecided tie adds nobody and shifts the pairs after it, so the whole phase should be
        // decided before this runs.
        if (auto v = vencedor_do_jogo(j)) vencedores.push_back(*v);
    }
    // A final yields a single winner and has no phase after it.
    if (vencedores.size() < 2 || f + 1 >= torneio.eliminatorias.size()) return;
    auto lugar = [&](uint64_t c) -> std::optional<uint64_t> {
        auto it = std::find(torneio.semente.begin(), torneio.semente.end(), c);
        if (it == torneio.semente.end()) return std::nullopt;
        return static_cast<uint64_t>(it - torneio.semente.begin());
    };
    std::vector<JogoCopa> jogos;
    for (uint64_t k = 0; k + 1 < vencedores.size(); k += 2) {
        const uint64_t a = vencedores[k];
        const uint64_t b = vencedores[k + 1];
        const auto la = lugar(a);
        const auto lb = lugar(b);
        // The better seed plays at home: with a at place 9 and b at 2, b hosts. A club outside the
        // list ranks behind a seeded one, and a keeps home when neither is listed.
        const bool b_em_casa = lb && (!la || *lb < *la);
        jogos.push_back(b_em_casa ? JogoCopa{b, a, std::nullopt, std::nullopt} : JogoCopa{a, b, std::nullopt, std::nullopt});
    }
    torneio.eliminatorias[f + 1].jogos = std::move(jogos);
}

// Groups with fewer than three rows contribute nobody.
std::vector<uint64_t> terceiros_colocados(const Torneio& torneio) {
    std::vector<LinhaDeGrupo> terceiros;
    for (const Grupo& grupo : torneio.grupos) {
        const auto tabela = calcular_classificacao(grupo.tabela);
        if (tabela.size() > 2) terceiros.push_back(linha_de_grupo(tabela[2]));
    }
    ordenar(terceiros);
    std::vector<uint64_t> clubes;
    for (const auto& l : terceiros) clubes.push_back(l.clube);
    return clubes;
}

// Discards any ties already in the phases and records d, the exact number of outside clubs that
// closing the groups will then demand.
uint64_t recriar_eliminatorias(Torneio& torneio, uint64_t d) {
    torneio.eliminatorias = fases_vazias(d + 2 * torneio.grupos.size());
    torneio.de_fora = d;
    return d;
}

// The knockout ties are searched too, because outside clubs appear in no group.
bool tem_clube(const Torneio& torneio, uint64_t clube) {
    for (const Grupo& grupo : torneio.grupos) {
        if (std::find(grupo.tabela.clubes.begin(), grupo.tabela.clubes.end(), clube) != grupo.tabela.clubes.end()) {
            return true;
        }
    }
    for (const Fase& f : torneio.eliminatorias) {
        for (const JogoCopa& j : f.jogos) {
            if (j.mandante == clube || j.visitante == clube) return true;
        }
    }
    return false;
}

// The meaning of x depends on the flag: a phase index for knockouts, a round index for groups. Out
// of range gives an empty list.
std::vector<ConfrontoDaEtapa> confrontos_da_etapa(const Torneio& torneio, bool eliminatoria, uint64_t x) {
    if (!eliminatoria) return jogos_dos_grupos_na_data(torneio, x);
    std::vector<ConfrontoDaEtapa> lista;
    if (x >= torneio.eliminatorias.size()) return lista;
    const std::vector<JogoCopa>& jogos = torneio.eliminatorias[x].jogos;
    for (uint64_t t = 0; t < jogos.size(); ++t)
        lista.push_back({origem::Eliminatoria{x, t, 0}, jogos[t].mandante, jogos[t].visitante});
    return lista;
}

// A group with fewer rounds is skipped without stopping the others. The origin keeps group, round
// and match indices, enough to find the fixture again.
std::vector<ConfrontoDaEtapa> jogos_dos_grupos_na_data(const Torneio& torneio, uint64_t x) {
    std::vector<ConfrontoDaEtapa> lista;
    for (uint64_t g = 0; g < torneio.grupos.size(); ++g) {
        const auto& rodadas = torneio.grupos[g].tabela.rodadas;
        if (x >= rodadas.size()) continue;
        for (uint64_t m = 0; m < rodadas[x].size(); ++m)
            lista.push_back({origem::Grupo{g, x, m, 0}, rodadas[x][m].mandante, rodadas[x][m].visitante});
    }
    return lista;
}
