// One match applied to a small career: bans by day, condition by load, morale, shoot-outs,
// the order of events; the best player's tie rule; the weekly money; the live filter.
#include "career/dia/resultados.h"

#include <gtest/gtest.h>

#include <limits>

#include "career/competitions/liga.h"
#include "career/dia/semana.h"
#include "career/market/avaliacao.h"
#include "career/virada/rodada_completa.h"
#include "tests/mundo_de_teste.h"

namespace {

// Two clubs of 14 players (goalkeeper, four defenders, four midfielders, two forwards,
// three reserves), club 0 the user's, and a league of the two.
Career dois_clubes() {
    // The first eleven have 70 in each attribute and the three reserves 40, which sets the two
    // groups well apart. Both clubs are equal, so differences after a match come from its result
    // and from the user's settings.
    Career c = carreira_de_teste(2);
    const Posicao posicoes[14] = {Posicao::Goleiro, Posicao::Defensor, Posicao::Defensor, Posicao::Defensor,
                                  Posicao::Defensor, Posicao::Meia,     Posicao::Meia,     Posicao::Meia,
                                  Posicao::Meia,     Posicao::Atacante, Posicao::Atacante, Posicao::Goleiro,
                                  Posicao::Meia,     Posicao::Atacante};
    for (Clube& cl : c.clubes) {
        for (uint64_t i = 0; i < 14; ++i) {
            Jogador j;
            // With 14 players a club, id × 100 + i cannot collide between clubs. The names are
            // built from it, so por_nome finds exactly one player.
            j.id = cl.id * 100 + i;
            j.nome = std::string("J").append(std::to_string(j.id));
            j.posicao = posicoes[i];
            for (float* a : {&j.atributos.pac, &j.atributos.ace, &j.atributos.agi, &j.atributos.est, &j.atributos.fis,
                             &j.atributos.pas, &j.atributos.fin, &j.atributos.dri, &j.atributos.def, &j.atributos.vis,
                             &j.atributos.pos, &j.atributos.dec, &j.atributos.ref_})
                *a = i < 11 ? 70.0f : 40.0f;
            j.moral = 50;
            j.condicao = 100;
            cl.elenco.push_back(j);
        }
    }
    c.ligas.push_back(montar_liga("BRA", 1, {0, 1}, 1, false));
    c.clube = 0;
    return c;
}

// Home goals fall from minute 10 and away goals from minute 50, one a minute. The counters in the
// statistics are set to the same totals as the goal list; a test that replaces the list has to
// update them itself.
sim::MatchResult resultado(uint32_t gols_casa, uint32_t gols_fora) {
    sim::MatchResult r;
    for (uint32_t i = 0; i < gols_casa; ++i) r.goals.push_back({0, static_cast<uint16_t>(10 + i)});
    for (uint32_t i = 0; i < gols_fora; ++i) r.goals.push_back({1, static_cast<uint16_t>(50 + i)});
    r.home_stats.goals = gols_casa;
    r.away_stats.goals = gols_fora;
    r.minutes.resize(90);
    return r;
}

// The league match of round 0 with club 0 at home, whatever the draw made of it.
PartidaPreparada partida_da_liga(Career& c) {
    // The stored fixture is rewritten, not just the arguments, because the score is later written
    // back to this entry and has to belong to the same home and away clubs.
    Partida& p = c.ligas[0].rodadas[0][0];
    p.mandante = 0;
    p.visitante = 1;
    return preparar_partida(c, origem::Liga{0, 0}, 0, 1, c.momento());
}

// Returns a reference into the squad, so it is valid only while that squad does not grow. An
// unknown name throws, which ends the test at the cause.
Jogador& por_nome(Career& c, const std::string& nome) {
    for (Clube& cl : c.clubes)
        for (Jogador& j : cl.elenco)
            if (j.nome == nome) return j;
    throw std::runtime_error("sem jogador " + nome);
}

}  // namespace

TEST(AplicarResultados, SuspensoesPorDia) {
    struct Caso {
        const char* nome;
        // The stage decides where the ban starts counting. A third yellow in midweek gives K + 1
        // and at the weekend K + 2; a red gives K + 2 and K + 3. K is the moment at which the
        // match is played.
        Etapa etapa;
        uint8_t vermelho;
        uint32_t ja_suspenso;  // offset from K held before, 0 for none
        uint32_t ate;          // expected offset from K
        const char* noticia;
    };
    const Caso casos[] = {
        {"terceiro amarelo no meio de semana", Etapa::MeioDeSemana, 0, 0, 1, " levou o terceiro amarelo: fora da próxima."},
        {"vermelho no meio de semana", Etapa::MeioDeSemana, 1, 0, 2, " foi expulso: fora das duas próximas."},
        {"terceiro amarelo no fim de semana conta do momento seguinte", Etapa::FimDeSemana, 0, 0, 2,
         " levou o terceiro amarelo: fora da próxima."},
        {"vermelho no fim de semana", Etapa::FimDeSemana, 1, 0, 3, " foi expulso: fora das duas próximas."},
        {"terceiro amarelo não encurta uma suspensão maior", Etapa::MeioDeSemana, 0, 5, 5,
         " levou o terceiro amarelo: fora da próxima."},
    };
    for (const Caso& k : casos) {
        Career c = dois_clubes();
        c.etapa = k.etapa;
        const uint32_t momento = c.momento();
        for (Jogador& j : c.clubes[0].elenco) {
            // The card below names a side and no player. Everyone starts on two yellows, so
            // whoever is picked reaches the third.
            j.amarelos = 2;
            if (k.ja_suspenso) j.suspenso_ate = momento + k.ja_suspenso;
        }
        const PartidaPreparada p = partida_da_liga(c);
        // Set again for the whole squad once the match is prepared, so the ban held before the
        // card is exactly K + 5 or none, whichever player gets it.
        for (Jogador& j : c.clubes[0].elenco) j.suspenso_ate = k.ja_suspenso ? momento + k.ja_suspenso : 0;
        sim::MatchResult r = resultado(0, 0);
        r.cards.push_back({30, 0, k.vermelho});
        const DiaAplicado d = aplicar_resultados(c, {p}, {r});
        ASSERT_EQ(d.partidas.size(), 1u);
        ASSERT_EQ(d.partidas[0].lances.size(), 1u) << k.nome;
        const Lance& l = d.partidas[0].lances[0];
        EXPECT_EQ(l.tipo, k.vermelho ? "vermelho" : "amarelo") << k.nome;
        // The booked player is known only from the event, so the career is searched by that name.
        const Jogador& j = por_nome(c, l.jogador);
        EXPECT_EQ(j.suspenso_ate, momento + k.ate) << k.nome;
        // A third yellow clears the count, while a straight red leaves the two earlier yellows
        // standing.
        EXPECT_EQ(j.amarelos, k.vermelho ? 2 : 0) << k.nome;
        ASSERT_FALSE(d.noticias.empty()) << k.nome;
        EXPECT_EQ(d.noticias[0], j.nome + k.noticia) << k.nome;
    }
}

TEST(AplicarResultados, CondicaoPelaCargaEMoral) {
    struct Caso {
        const char* nome;
        // Starters lose 6 under leve, 8 to 15 under normal and 11 to 18 under forte. Players left
        // out recover instead: from 50 they reach 66 under leve but only 58 under forte.
        Carga carga;
        uint8_t condicao;         // of every player before
        uint8_t moral;            // of every player before
        uint32_t gols_casa, gols_fora;
        uint8_t titular_min, titular_max;  // the user's starters after
        uint8_t reserva;                   // the user's non-starters after
        // A defeat takes 4 and a win adds 4, then the limits apply: 16 - 4 = 12 is raised to 15,
        // and 98 + 4 = 102 is cut to 100.
        uint8_t moral_depois;
    };
    const Caso casos[] = {
        {"leve: quem começou em 50 termina em 44", Carga::leve, 50, 16, 0, 1, 44, 44, 66, 15},
        {"normal", Carga::normal, 100, 50, 1, 1, 85, 92, 100, 50},
        {"forte: de 50 para 32 a 39", Carga::forte, 50, 98, 2, 0, 32, 39, 58, 100},
    };
    for (const Caso& k : casos) {
        Career c = dois_clubes();
        c.treino.carga = k.carga;
        for (Clube& cl : c.clubes)
            for (Jogador& j : cl.elenco) {
                j.condicao = k.condicao;
                j.moral = k.moral;
            }
        const PartidaPreparada p = partida_da_liga(c);
        aplicar_resultados(c, {p}, {resultado(k.gols_casa, k.gols_fora)});
        const std::vector<Jogador>& elenco = c.clubes[0].elenco;
        for (uint64_t i = 0; i < elenco.size(); ++i) {
            // The eleven is read from the prepared match and not picked again, since conditions
            // have changed by now and a new pick could differ. The list holds squad positions, so
            // the index i itself is searched for.
            const bool titular = std::find(p.titulares_mandante.begin(), p.titulares_mandante.end(), i) !=
                                 p.titulares_mandante.end();
            if (titular) {
                EXPECT_GE(elenco[i].condicao, k.titular_min) << k.nome << " " << i;
                EXPECT_LE(elenco[i].condicao, k.titular_max) << k.nome << " " << i;
                EXPECT_EQ(elenco[i].ultimas_presencas, std::vector<bool>{true});
                EXPECT_EQ(elenco[i].ultimas_notas.size(), 1u);
            } else {
                EXPECT_EQ(elenco[i].condicao, k.reserva) << k.nome << " " << i;
                // Players who did not start get an entry too, so the presence list grows by one
                // for the whole squad at each match.
                EXPECT_EQ(elenco[i].ultimas_presencas, std::vector<bool>{false});
            }
            EXPECT_EQ(elenco[i].moral, k.moral_depois) << k.nome;
        }
        // The computer club plays as under the normal load and keeps no presences.
        for (const Jogador& j : c.clubes[1].elenco) EXPECT_TRUE(j.ultimas_presencas.empty());
    }
}

// Win, draw or defeat, the whole squad's morale ends within 15..100, also when it came
// from a save outside it.
TEST(AplicarResultados, MoralDepoisDeCadaResultadoEntre15E100) {
    struct Caso {
        const char* nome;
        uint32_t gols_casa, gols_fora;
        // Values such as 0 or 140 lie outside the range on purpose: even a draw, which adds
        // nothing, has to bring them back to 15 or 100.
        uint8_t moral;  // every player of both clubs before
        uint8_t mandante, visitante;
    };
    const Caso casos[] = {
        {"vitória, moral baixa", 2, 0, 5, 15, 15},
        {"vitória, moral alta", 2, 0, 99, 100, 95},
        {"vitória, acima de 100", 1, 0, 140, 100, 100},
        {"empate, moral baixa", 1, 1, 11, 15, 15},
        {"empate, zero", 0, 0, 0, 15, 15},
        {"empate, no meio", 0, 0, 50, 50, 50},
        {"empate, acima de 100", 0, 0, 120, 100, 100},
        {"derrota, moral baixa", 0, 3, 16, 15, 20},
        {"derrota, acima de 100", 0, 1, 150, 100, 100},
    };
    for (const Caso& k : casos) {
        Career c = dois_clubes();
        for (Clube& cl : c.clubes)
            for (Jogador& j : cl.elenco) j.moral = k.moral;
        const PartidaPreparada p = partida_da_liga(c);
        aplicar_resultados(c, {p}, {resultado(k.gols_casa, k.gols_fora)});
        for (const Jogador& j : c.clubes[0].elenco) EXPECT_EQ(j.moral, k.mandante) << k.nome;
        // The visitors get the opposite result from the same match: at 0 x 3, starting from 16,
        // the home side drops to 15 and the visitors rise to 20.
        for (const Jogador& j : c.clubes[1].elenco) EXPECT_EQ(j.moral, k.visitante) << k.nome;
    }
}

TEST(AplicarResultados, PenaltisSoNoMataMataEmpatado) {
    struct Caso {
        const char* nome;
        bool copa;
        uint32_t gols_casa, gols_fora;
        bool penaltis;
    };
    const Caso casos[] = {
        {"liga empatada: sem pênaltis", false, 1, 1, false},
        {"copa empatada: pênaltis", true, 2, 2, true},
        {"copa decidida no tempo normal limpa pênaltis antigos", true, 2, 1, false},
    };
    for (const Caso& k : casos) {
        Career c = dois_clubes();
        Copa copa;
        // The tie has no score yet but already carries a 4 x 3 shoot-out. A match won in normal
        // time must erase it, or the old shoot-out would still be attached to the new score.
        copa.fases.push_back({"Final", 0, 0, {JogoCopa{0, 1, std::nullopt, Placar{4, 3}}}});
        c.copas.push_back(copa);
        // The origin decides whether a draw needs a winner. Both branches send club 0 at home to
        // club 1, so only the competition differs.
        const PartidaPreparada p = k.copa ? preparar_partida(c, origem::Copa{0, 0, 0}, 0, 1, c.momento())
                                          : partida_da_liga(c);
        const DiaAplicado d = aplicar_resultados(c, {p}, {resultado(k.gols_casa, k.gols_fora)});
        EXPECT_EQ(d.partidas[0].penaltis.has_value(), k.penaltis) << k.nome;
        if (k.copa) {
            const JogoCopa& j = c.copas[0].fases[0].jogos[0];
            EXPECT_EQ(j.placar, (Placar{static_cast<uint8_t>(k.gols_casa), static_cast<uint8_t>(k.gols_fora)}));
            EXPECT_EQ(j.penaltis.has_value(), k.penaltis) << k.nome;
            if (j.penaltis) {
                // A shoot-out has to separate the sides, so its two numbers can never be equal.
                EXPECT_NE(j.penaltis->first, j.penaltis->second);
            }
        } else {
            // The one league case in the table is 1 x 1, hence the fixed score; another league
            // case would need it taken from k.
            EXPECT_EQ(c.ligas[0].rodadas[0][0].placar, (Placar{1, 1}));
        }
    }
}

TEST(AplicarResultados, LancesNoMesmoMinutoEListasCurtas) {
    Career c = dois_clubes();
    // Five ratings are already there, so the one from this match makes a sixth and forces the list
    // to drop one.
    for (Jogador& j : c.clubes[0].elenco) j.ultimas_notas = {5.0f, 6.0f, 7.0f, 8.0f, 9.0f};
    const PartidaPreparada p = partida_da_liga(c);
    sim::MatchResult r = resultado(0, 0);
    // Goals and cards are given out of order, with the away goal first, so the expected order can
    // come only from sorting: by minute, then home before away, then goal before card.
    r.goals = {{1, 10}, {0, 10}};
    r.cards = {{10, 1, 0}, {5, 0, 0}, {10, 0, 0}};
    // The goal list was replaced by hand, so the counters that resultado left at zero have to
    // follow it.
    r.home_stats.goals = 1;
    r.away_stats.goals = 1;
    const DiaAplicado d = aplicar_resultados(c, {p}, {r});
    std::vector<std::pair<uint16_t, std::string>> vistos;
    for (const Lance& l : d.partidas[0].lances) vistos.push_back({l.minuto, std::string(l.casa ? "c:" : "f:") + l.tipo});
    const std::vector<std::pair<uint16_t, std::string>> esperado = {
        {5, "c:amarelo"}, {10, "c:gol"}, {10, "c:amarelo"}, {10, "f:gol"}, {10, "f:amarelo"}};
    EXPECT_EQ(vistos, esperado);
    // Eleven starters a side are rated, in the match's own list and in the day's list; with one
    // match played, both hold 22.
    EXPECT_EQ(d.partidas[0].notas.size(), 22u);
    EXPECT_EQ(d.notas.size(), 22u);
    for (uint64_t i : p.titulares_mandante) {
        const Jogador& j = c.clubes[0].elenco[i];
        ASSERT_EQ(j.ultimas_notas.size(), 5u);
        EXPECT_EQ(j.ultimas_notas[0], 6.0f);  // the oldest went
    }
}

TEST(MelhorDaPartida, Desempates) {
    // Sets just the id and the fields that the comparison of players depends on; the rest keeps
    // its defaults.
    auto n = [](const char* nome, float nota, uint32_t gols, uint32_t assistencias, uint64_t id) {
        NotaDaPartida r;
        r.id = id;
        r.nome = nome;
        r.nota = nota;
        r.gols = gols;
        r.assistencias = assistencias;
        return r;
    };
    struct Caso {
        const char* nome;
        std::vector<NotaDaPartida> notas;
        // The winner is second in each list, so returning the first entry would fail every case.
        // In the second case the player with a goal beats one with two assists and an earlier
        // name, which shows that goals come before both.
        uint64_t melhor;  // id
    };
    const Caso casos[] = {
        {"maior nota", {n("B", 7.1f, 0, 0, 1), n("A", 7.4f, 0, 0, 2)}, 2},
        {"mesma nota: mais gols", {n("A", 7.4f, 0, 2, 1), n("B", 7.4f, 1, 0, 2)}, 2},
        {"mesma nota e gols: mais assistências", {n("A", 7.4f, 1, 0, 1), n("B", 7.4f, 1, 1, 2)}, 2},
        {"tudo igual: o nome que vem primeiro", {n("Bruno", 7.4f, 1, 1, 1), n("Alex", 7.4f, 1, 1, 2)}, 2},
        {"nomes iguais: o último da lista", {n("Alex", 7.4f, 1, 1, 1), n("Alex", 7.4f, 1, 1, 2)}, 2},
    };
    for (const Caso& k : casos) {
        const auto m = melhor_da_partida(k.notas);
        ASSERT_TRUE(m.has_value()) << k.nome;
        EXPECT_EQ(m->id, k.melhor) << k.nome;
    }
    // With no ratings there is no best player, and the result is empty instead of a default entry.
    EXPECT_FALSE(melhor_da_partida({}).has_value());
}

TEST(DinheiroDaSemana, CreditoDividaEZero) {
    struct Caso {
        const char* nome;
        int64_t caixa;
        int64_t depois;
        // Interest is charged on a negative balance only. The 159,999 fits 0.16 held as a float,
        // which is slightly below 0.16: 6,000,000 × 0.1599999964 / 6 is about 159,999.996, and the
        // fraction is cut. A double or another rounding would change these figures.
        int64_t juros;
    };
    // R = 6 (four clubs, six rounds); per round: wages 600,000 / 6 = 100,000, running
    // costs (10,000 × 58 + 850,000 + 1,150,000) / 6 = 430,000, sponsorship 1,000,000.
    const Caso casos[] = {
        {"no azul", 1'000'000, 1'470'000, 0},
        {"devendo: 6 mi × 0,16 / 6 de juros antes do resto", -6'000'000, -5'689'999, 159'999},
        {"zerado", 0, 470'000, 0},
        {"no limite: não dá a volta", std::numeric_limits<int64_t>::min(),
         std::numeric_limits<int64_t>::min() + 1'000'000, 245'956'582'151'902'560},
    };
    // Club i takes case i, so the four cases are settled together. The number of clubs also fixes
    // the six rounds used as divisor; adding a case means working out all the amounts again.
    Career c = carreira_de_teste(4);
    c.ligas.push_back(montar_liga("BRA", 1, {0, 1, 2, 3}, 1, false));
    for (uint64_t i = 0; i < 4; ++i) {
        Clube& cl = c.clubes[i];
        cl.caixa = casos[i].caixa;
        cl.estadio = 10'000;
        cl.estrutura.base = 1;
        cl.estrutura.ct = 1;
        cl.patrocinio = 6'000'000;
        Jogador j;
        j.salario = 600'000;
        cl.elenco.push_back(j);
    }
    // The lowest balance shows the order. Interest, wages and running costs are taken first and
    // stop at the minimum, then 1,000,000 of sponsorship is added. With sponsorship ahead of wages
    // and costs, the result would be the minimum + 470,000. For an ordinary balance the order
    // makes no difference: 1,000,000 - 100,000 - 430,000 + 1,000,000 = 1,470,000.
    dinheiro_da_semana(c);
    for (uint64_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c.clubes[i].caixa, casos[i].depois) << casos[i].nome;
        EXPECT_EQ(c.clubes[i].balanco.juros, casos[i].juros) << casos[i].nome;
        EXPECT_EQ(c.clubes[i].balanco.folha, 100'000);
        EXPECT_EQ(c.clubes[i].balanco.custeio, 430'000);
        EXPECT_EQ(c.clubes[i].balanco.patrocinio, 1'000'000);
    }
}

TEST(DinheiroDaSemana, FolhaComEmprestimo) {
    Career c = carreira_de_teste(2);
    Jogador j;
    j.salario = 600'000;
    // The player is in club 0's squad and the loan names club 1. The 40 is the percentage paid by
    // the club he is in: 240,000 of 600,000.
    j.emprestimo = Emprestimo{1, 2027, 40};
    c.clubes[0].elenco.push_back(j);
    EXPECT_EQ(folha_de(c.clubes, 0), 240'000);
    // Club 1 has no such player in its own squad, so its wage bill has to be found by going
    // through the loans in the other squads.
    EXPECT_EQ(folha_de(c.clubes, 1), 360'000);
}

TEST(ResumoDoDia, PosseEmPorcento) {
    struct Caso {
        float casa, fora;
        Par32 esperado;
    };
    // Shares are rounded to the nearest whole: 1 of 3 gives 33 and 2 of 3 gives 67. The divisor is
    // at least 1, so 0 and 0 give zeros without a division by zero, and 0.5 against 0 gives 50,
    // not 100.
    const Caso casos[] = {{0.0f, 0.0f, {0, 0}}, {30.0f, 70.0f, {30, 70}}, {1.0f, 2.0f, {33, 67}}, {0.5f, 0.0f, {50, 0}}};
    for (const Caso& k : casos) EXPECT_EQ(posse_em_porcento(k.casa, k.fora), k.esperado) << k.casa << " " << k.fora;
}

// A midweek of continental group matches: the user's match always stays, a foreign
// home club against a club of the user's country stays, a match of two foreign clubs goes.
TEST(ResumoDoDia, FiltroDoAoVivo) {
    Career c = carreira_de_teste(4);
    // Clubs 1 and 2 become foreign while 0 and 3 stay in the user's country, which is enough to
    // form the three kinds of match.
    c.clubes[1].pais = c.clubes[2].pais = "ARG";
    c.ligas.push_back(montar_liga("BRA", 1, {0, 3}, 1, false));
    Torneio t;
    t.codigo = "LIB";
    t.nome = "Libertadores";
    Grupo g;
    g.nome = "A";
    g.tabela.clubes = {0, 1, 2, 3};
    // Clubs 1 and 2 play twice in this round, which no real table would have; it lets a single
    // call settle all three kinds of match.
    g.tabela.rodadas = {{{1, 3, std::nullopt}, {2, 0, std::nullopt}, {1, 2, std::nullopt}}};
    t.grupos.push_back(g);
    t.datas = {30};
    c.continentais.push_back(t);
    for (Clube& cl : c.clubes) {
        // Exactly eleven players leave nobody for the bench, so the match must also work without
        // reserves.
        for (uint64_t i = 0; i < 11; ++i) {
            Jogador j;
            j.id = cl.id * 100 + i;
            j.nome = std::string("J").append(std::to_string(j.id));
            j.posicao = i == 0 ? Posicao::Goleiro : Posicao::Meia;
            cl.elenco.push_back(j);
        }
    }
    std::vector<PartidaPreparada> jogos;
    for (uint64_t k = 0; k < 3; ++k) {
        const Partida& p = c.continentais[0].grupos[0].tabela.rodadas[0][k];
        jogos.push_back(preparar_partida(c, origem::Grupo{0, 0, k, 0}, p.mandante, p.visitante, c.momento()));
    }
    // Results are matched to the prepared matches by position, so both lists must have the same
    // length and order.
    const RodadaView v = processar_rodada(c, jogos, {resultado(1, 0), resultado(0, 0), resultado(2, 2)});
    // Two of the three matches remain, in the order they were given: 1 x 3 and the user's 2 x 0.
    // The 2 x 2 between clubs 1 and 2 is dropped.
    ASSERT_EQ(v.ao_vivo.size(), 2u);
    EXPECT_EQ(v.ao_vivo[0].mandante, "Clube 1");
    EXPECT_EQ(v.ao_vivo[0].visitante, "Clube 3");
    EXPECT_EQ(v.ao_vivo[0].torneio, "Libertadores");
    EXPECT_TRUE(v.ao_vivo[0].copa);
    EXPECT_TRUE(v.ao_vivo[1].seu_jogo);
    // The user's match ended 0 x 0 but belongs to a group, so it stays a draw and gets no
    // shoot-out.
    EXPECT_FALSE(v.ao_vivo[1].penaltis.has_value());
    EXPECT_TRUE(v.meio_de_semana);
    EXPECT_EQ(v.rodada, 1u);
    EXPECT_TRUE(v.jogos.empty());
    ASSERT_TRUE(v.seu_jogo.has_value());
    EXPECT_EQ(v.seu_jogo->notas.size(), 22u);
    EXPECT_EQ(v.por_minuto.size(), 90u);
    // Processing the midweek moves the career on to the weekend, so a second call with the same
    // matches would start from another stage.
    EXPECT_EQ(c.etapa, Etapa::FimDeSemana);
    // The history line carries the round still being played, R1, as the midweek does not close it.
    EXPECT_EQ(c.historico.back(), "R1 · Clube 2 0 x 0 Clube 0");
}
