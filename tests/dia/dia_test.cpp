/*
 * Checks which fixtures jogos_do_dia prepares for the round and stage a Career stands at, in what
 * order, and when it refuses. Each row of the main table changes a new career through preparar,
 * and conferir then judges the list or the refusal. The second test covers
 * tem_jogo_no_meio_de_semana, which asks whether a round has a midweek day at all, a different
 * question from whether its fixtures are already drawn.
 */
#include "career/dia/dia.h"

#include <gtest/gtest.h>

#include <functional>

#include "career/competitions/calendario.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

// The kind of a fixture in the day's order: leagues, play-offs, cups, state, continental.
int ordem_do_tipo(const OrigemDoJogo& o) {
    // Leagues and play-offs share rank 0. Whatever is not named here, group matches and knockouts
    // of the continental tournaments, falls through to 3.
    if (std::holds_alternative<origem::Liga>(o) || std::holds_alternative<origem::Acesso>(o)) return 0;
    if (std::holds_alternative<origem::Copa>(o)) return 1;
    if (std::holds_alternative<origem::Estadual>(o)) return 2;
    return 3;
}

// Where a fixture comes from and who plays it.
struct Jogo {
    OrigemDoJogo origem;
    uint64_t mandante = 0;
    uint64_t visitante = 0;
    bool operator==(const Jogo&) const = default;
};
// Keeps the origin and the two clubs and drops the rest of the prepared match, so expected
// fixtures can be written by hand.
Jogo jogo_de(const PartidaPreparada& p) { return {p.origem, p.clube_mandante, p.clube_visitante}; }

std::vector<PartidaPreparada> jogos(const Career& c) {
    auto r = jogos_do_dia(c);
    // A refusal is reported with its text before the std::get below throws.
    if (auto* erro = std::get_if<Recusa>(&r)) ADD_FAILURE() << erro->texto;
    return std::get<std::vector<PartidaPreparada>>(std::move(r));
}

}  // namespace

TEST(JogosDoDia, OrdemERecusas) {
    struct Caso {
        const char* nome;
        std::function<void(Career&)> preparar;
        std::function<void(const Career&, const std::variant<std::vector<PartidaPreparada>, Recusa>&)> conferir;
    };
    const auto recusa = [](std::string texto) {
        // The text is captured by copy because the parameter is gone by the time the returned
        // check runs.
        return [texto](const Career&, const std::variant<std::vector<PartidaPreparada>, Recusa>& r) {
            ASSERT_TRUE(std::holds_alternative<Recusa>(r));
            EXPECT_EQ(std::get<Recusa>(r).texto, texto);
        };
    };
    // The live match is opaque here: the day only asks whether the slot is filled.
    static int marca = 0;
    // This shared_ptr constructor takes an empty owner and a bare address: the pointer is not
    // null, yet it owns and deletes nothing. The address belongs to an int, so it may be tested
    // for null but must not be dereferenced. The int is static, so the address stays valid.
    const auto ao_vivo = [](Career& c) {
        c.partida_ao_vivo = std::shared_ptr<PartidaAoVivo>(std::shared_ptr<void>(), reinterpret_cast<PartidaAoVivo*>(&marca));
    };
    const Caso casos[] = {
        {"fim de semana: as oito ligas em ordem",
         [](Career& c) { c.etapa = Etapa::FimDeSemana; },
         [](const Career& c, const auto& r) {
             const auto& dia = std::get<std::vector<PartidaPreparada>>(r);
             ASSERT_EQ(dia.size(), 80u);
             for (uint64_t k = 0; k < dia.size(); ++k) {
                 const auto o = std::get<origem::Liga>(dia[k].origem);
                 // Eight leagues of ten matches, flattened: k = 37 is match 7 of league 3.
                 EXPECT_EQ(o, (origem::Liga{k / 10, k % 10}));
                 const Partida& p = c.ligas[o.liga].rodadas[0][o.jogo];
                 EXPECT_EQ(dia[k].clube_mandante, p.mandante);
                 EXPECT_EQ(dia[k].clube_visitante, p.visitante);
             }
         }},
        {"rodadas 38 a 40: só o acesso, só a primeira fase da rodada",
         [](Career& c) {
             c.etapa = Etapa::FimDeSemana;
             c.rodada = 39;
             auto& fases = c.ligas[3].mata_mata;
             // Phase 2 is moved to the same round as phase 1, so two phases claim round 39. Just
             // the earlier one is played, and the expected origins name league 3, phase 1, matches
             // 0 and 1.
             fases[1].jogos = {JogoCopa{60, 61, {}, {}}, JogoCopa{62, 63, {}, {}}};
             fases[2].rodada = 39;
             fases[2].jogos = {JogoCopa{60, 62, {}, {}}};
         },
         [](const Career&, const auto& r) {
             const auto& dia = std::get<std::vector<PartidaPreparada>>(r);
             ASSERT_EQ(dia.size(), 2u);
             EXPECT_EQ(jogo_de(dia[0]), (Jogo{origem::Acesso{3, 1, 0}, 60, 61}));
             EXPECT_EQ(jogo_de(dia[1]), (Jogo{origem::Acesso{3, 1, 1}, 62, 63}));
         }},
        {"meio de semana: copas, estaduais, continentais",
         [](Career& c) {
             // Moves the first cup phases and the first continental dates to round 0, where the
             // state championships already play, so that the three kinds meet on one day.
             for (Copa& copa : c.copas) copa.fases[0].rodada = 0;
             for (Torneio& t : c.continentais) t.datas[0] = 0;
         },
         [](const Career& c, const auto& r) {
             const auto& dia = std::get<std::vector<PartidaPreparada>>(r);
             uint64_t copas = 0, estaduais = 0, continentais = 0;
             for (const Copa& copa : c.copas) copas += copa.fases[0].jogos.size();
             for (const Estadual& e : c.estaduais) estaduais += e.tabela.rodadas[0].size();
             for (const Torneio& t : c.continentais)
                 for (const Grupo& g : t.grupos) continentais += g.tabela.rodadas[0].size();
             // The product is zero if one of the kinds is missing, and the order check below would
             // then prove less.
             ASSERT_GT(copas * estaduais * continentais, 0u);
             ASSERT_EQ(dia.size(), copas + estaduais + continentais);
             for (size_t k = 1; k < dia.size(); ++k) {
                 EXPECT_LE(ordem_do_tipo(dia[k - 1].origem), ordem_do_tipo(dia[k].origem)) << k;
             }
             const auto ultimo = std::get<origem::Grupo>(dia.back().origem);
             EXPECT_EQ(ultimo.torneio, 3u);
             EXPECT_EQ(ultimo.rodada, 0u);
             EXPECT_EQ(std::get<origem::Copa>(dia.front().origem), (origem::Copa{0, 0, 0}));
             EXPECT_EQ(std::get<origem::Estadual>(dia[copas].origem), (origem::Estadual{0, 0, 0}));
         }},
        {"mata-mata continental na sétima data; além da última fase, nada",
         [](Career& c) {
             c.rodada = 7;
             // The first six dates belong to the groups, so index 6 is the first knockout phase,
             // eliminatorias[0]. The other tournament gets a date past its last knockout phase,
             // which must add no fixture.
             c.continentais[0].datas[6] = 7;
             c.continentais[0].eliminatorias[0].jogos = {JogoCopa{1, 2, {}, {}}};
             c.continentais[1].datas.push_back(7);
         },
         [](const Career&, const auto& r) {
             const auto& dia = std::get<std::vector<PartidaPreparada>>(r);
             ASSERT_EQ(dia.size(), 1u);
             EXPECT_EQ(jogo_de(dia[0]), (Jogo{origem::Eliminatoria{0, 0, 0}, 1, 2}));
         }},
        {"rodada 10: só estaduais de cinco rodadas", [](Career& c) { c.rodada = 10; },
         [](const Career& c, const auto& r) {
             // Round 10 is the fifth state matchday, index 4. Championships with fewer rounds have
             // nothing to add and are left out of the count.
             uint64_t esperados = 0;
             for (const Estadual& e : c.estaduais)
                 if (e.tabela.rodadas.size() >= 5) esperados += e.tabela.rodadas[4].size();
             const auto& dia = std::get<std::vector<PartidaPreparada>>(r);
             EXPECT_EQ(dia.size(), esperados);
             for (const auto& p : dia) EXPECT_EQ(std::get<origem::Estadual>(p.origem).rodada, 4u);
         }},
        {"rodada sem competição no meio de semana", [](Career& c) { c.rodada = 7; },
         [](const Career& c, const auto& r) {
             EXPECT_FALSE(tem_jogo_no_meio_de_semana(c, 7));
             EXPECT_TRUE(std::get<std::vector<PartidaPreparada>>(r).empty());
         }},
        {"última rodada ainda joga", [](Career& c) { c.rodada = 40; c.etapa = Etapa::FimDeSemana; },
         [](const Career&, const auto& r) { EXPECT_TRUE(std::holds_alternative<std::vector<PartidaPreparada>>(r)); }},
        {"temporada encerrada", [](Career& c) { c.rodada = 41; }, recusa("temporada encerrada")},
        {"sem liga, mesmo com partida aberta",
         [&](Career& c) {
             // Both reasons to refuse hold here, and the expected text shows that the end of the
             // season is tested before the open match.
             c.ligas.clear();
             ao_vivo(c);
         },
         recusa("temporada encerrada")},
        {"partida em andamento", ao_vivo, recusa("já há uma partida em andamento")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A new career for each row keeps one row's changes out of the next. A failed ASSERT
        // inside conferir leaves that function alone, and the loop goes on.
        Career c = carreira_nova();
        caso.preparar(c);
        caso.conferir(c, jogos_do_dia(c));
    }
}

TEST(JogosDoDia, MeioDeSemanaDaRodada) {
    Career c = carreira_nova();
    EXPECT_EQ(rodadas_da_temporada(c), 41u);
    // Round 0: state championships; 1: a continental matchday; 3: the cups' first phase;
    // 8: the cups' second phase, not drawn yet, is still a day; 7 has nothing.
    for (uint64_t r : {0u, 1u, 3u, 8u, 10u}) EXPECT_TRUE(tem_jogo_no_meio_de_semana(c, r)) << r;
    for (uint64_t r : {7u, 11u, 38u}) EXPECT_FALSE(tem_jogo_no_meio_de_semana(c, r)) << r;
    c.rodada = 8;
    // The day exists by its date although the phase has no pairs yet, so the list is empty and not
    // a refusal.
    EXPECT_TRUE(c.copas[0].fases[1].jogos.empty());
    EXPECT_TRUE(jogos(c).empty());

    // Without state championships of five rounds round 10 has no midweek day.
    for (Estadual& e : c.estaduais) e.tabela.rodadas.resize(std::min<size_t>(e.tabela.rodadas.size(), 4));
    EXPECT_FALSE(tem_jogo_no_meio_de_semana(c, 10));
    // A continental date beyond the last knockout phase is no day either.
    c.continentais[0].datas.push_back(11);
    EXPECT_FALSE(tem_jogo_no_meio_de_semana(c, 11));
    // Index 8 less the six group dates is knockout phase 2, the third and last, so this date
    // counts where the one appended above did not.
    c.continentais[0].datas[8] = 11;  // the last of its three knockout phases
    EXPECT_TRUE(tem_jogo_no_meio_de_semana(c, 11));
}
