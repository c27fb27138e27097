// The four continental cups built and played through a season by script.
#include "career/competitions/continental.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "career/core/lib.h"
#include "tests/mundo_de_teste.h"

namespace {
const char* const PAISES_SUL[] = {"BRA", "ARG"};
const char* const PAISES_EUR[] = {"ENG", "ESP", "ITA", "ALE", "FRA", "POR"};

// Keeps the entrants of each cup beside the career, so a test can build the cups again or leave
// one out.
struct Mundo {
    Career career;
    std::vector<InscritoContinental> lib, ucl, sul, uel;
};

// Clubs 0-15 LIB, 16-47 UCL, 48-55 SUL, 56-71 UEL; reputation falls with the index.
Mundo mundo_continental() {
    Mundo m;
    m.career = carreira_de_teste(72);
    m.career.seed = 0xc0c0ull;
    // Reputation is 99 minus the index, from 99 for club 0 down to 28 for club 71, so no two clubs
    // tie and a lower index is always the stronger one. Countries alternate by index, two in the
    // south and six in Europe.
    auto inscrever = [&](std::vector<InscritoContinental>& lista, uint64_t desde, uint64_t n, bool sul) {
        for (uint64_t i = desde; i < desde + n; ++i) {
            const std::string pais = sul ? PAISES_SUL[i % 2] : PAISES_EUR[i % 6];
            m.career.clubes[i].pais = pais;
            m.career.clubes[i].reputacao = static_cast<uint8_t>(99 - i);
            lista.push_back({pais, i, m.career.clubes[i].reputacao});
        }
        std::reverse(lista.begin(), lista.end());  // the builder orders them itself
    };
    inscrever(m.lib, 0, 16, true);
    inscrever(m.ucl, 16, 32, false);
    inscrever(m.sul, 48, 8, true);
    inscrever(m.uel, 56, 16, false);
    // A 20-club league makes a 38-round season with dates.
    std::vector<uint64_t> liga;
    for (uint64_t i = 0; i < 20; ++i) liga.push_back(i);
    m.career.ligas.push_back(montar_liga("BRA", 1, liga, 1, false));
    return m;
}

void montar(Mundo& m, bool com_lib = true) {
    // All the cups share one seed. montar_continental mixes the code into it, so their draws still
    // differ.
    const uint64_t semente = semente_de(m.career.seed, m.career.temporada, 0xc047);
    // The order matters: LIB stands before SUL and UCL before UEL. jogar_ate walks the cups in
    // this order, and on the last group round the lower cup asks for the third-placed clubs of the
    // upper one, whose scores must already be in. Tests also find the cups by these positions.
    const std::pair<const char*, std::vector<InscritoContinental>*> ordem[] = {
        {"LIB", &m.lib}, {"UCL", &m.ucl}, {"SUL", &m.sul}, {"UEL", &m.uel}};
    m.career.continentais.clear();
    for (auto& [codigo, inscritos] : ordem) {
        if (!com_lib && std::string(codigo) == "LIB") continue;
        // An unknown code or too few entrants gives no cup, and then none is added.
        if (auto t = montar_continental(codigo, m.career.temporada, *inscritos, semente)) {
            m.career.continentais.push_back(std::move(*t));
        }
    }
}

// Names the cup whose third-placed clubs drop into the given one, or null for the two cups at the
// top.
const char* de_cima(const std::string& codigo) {
    if (codigo == "SUL") return "LIB";
    if (codigo == "UEL") return "UCL";
    return nullptr;
}

// Plays national rounds 0 .. ultima of every continental cup: in a group the club listed
// earlier wins; a knockout tie goes to the user's club, else to the home side, level ties
// of odd rounds by penalties for the visitors.
void jogar_ate(Career& c, uint64_t ultima) {
    // Each call starts again from round 0. The scores depend only on the clubs and the round, so
    // playing to 19 and later to 40 writes the same group results again and then goes on.
    for (uint64_t r = 0; r <= ultima; ++r) {
        for (Torneio& t : c.continentais) {
            // datas holds the national rounds on which the cup plays. A round that is not there is
            // skipped for that cup.
            auto it = std::find(t.datas.begin(), t.datas.end(), r);
            if (it == t.datas.end()) continue;
            // k counts the cup's own dates, group rounds first and knockout phases after. In LIB,
            // national round 26 is date 6, and with six group rounds that is phase 0.
            const uint64_t k = static_cast<uint64_t>(it - t.datas.begin());
            const uint64_t g = t.grupos.empty() ? 0 : t.grupos[0].tabela.rodadas.size();
            if (k < g) {
                for (Grupo& grupo : t.grupos) {
                    const auto& ordem = grupo.tabela.clubes;
                    for (Partida& p : grupo.tabela.rodadas[k]) {
                        const auto pm = std::find(ordem.begin(), ordem.end(), p.mandante);
                        const auto pv = std::find(ordem.begin(), ordem.end(), p.visitante);
                        // The club listed earlier wins at home by 2-0 or away by 1-0, so the final
                        // table follows the order of the list and the third club listed ends
                        // third.
                        p.placar = pm < pv ? Placar{2, 0} : Placar{0, 1};
                    }
                }
                // The groups are closed right after their last round, because the knockout needs
                // its clubs before its first date.
                if (k + 1 == g) {
                    std::vector<uint64_t> terceiros;
                    if (const char* cima = de_cima(t.codigo)) {
                        for (const Torneio& outro : c.continentais) {
                            if (outro.codigo == cima) terceiros = terceiros_colocados(outro);
                        }
                    }
                    // The bracket was drawn for de_fora clubs from outside. If another number
                    // arrives, it must be rebuilt before the groups are closed: without LIB, SUL
                    // expects 4 and gets 0.
                    if (terceiros.size() != t.de_fora) recriar_eliminatorias(t, terceiros.size());
                    fechar_fase_de_grupos(t, terceiros);
                }
            } else if (k < g + t.eliminatorias.size()) {
                const uint64_t p = k - g;
                for (JogoCopa& j : t.eliminatorias[p].jogos) {
                    // The user's club is looked at first, so it wins each knockout tie it plays,
                    // at home or away.
                    if (j.visitante == c.clube) j.placar = Placar{0, 2};
                    else if (j.mandante == c.clube) j.placar = Placar{1, 0};
                    else if (r % 2 == 1) {
                        // Of the knockout rounds 22, 26, 30 and 35 only the last is odd, so
                        // penalties decide just the final, and then for the visitors.
                        j.placar = Placar{1, 1};
                        j.penaltis = Placar{3, 4};
                    } else j.placar = Placar{2, 1};
                }
                // The final has no phase after it to fill.
                if (p + 1 < t.eliminatorias.size()) avancar_eliminatoria(t, p);
            }
        }
    }
}

// Returns a reference into vs, so the list must outlive it. A code that is not found gives an
// empty view, which fails the expectations instead of crashing, and being static it stays valid
// after the return.
const ContinentalView& vista(const std::vector<ContinentalView>& vs, const std::string& codigo) {
    for (const auto& v : vs) {
        if (v.codigo == codigo) return v;
    }
    static ContinentalView nada;
    return nada;
}
}  // namespace

TEST(Continental, DatasDasFases) {
    // Six group dates come first. Three knockout phases add 26, 30 and 35, a fourth puts 22 before
    // them, and asking for more than four gives the same list as four.
    EXPECT_EQ(datas_continentais(0), (std::vector<uint64_t>{1, 5, 9, 12, 16, 19}));
    EXPECT_EQ(datas_continentais(3), (std::vector<uint64_t>{1, 5, 9, 12, 16, 19, 26, 30, 35}));
    EXPECT_EQ(datas_continentais(4), (std::vector<uint64_t>{1, 5, 9, 12, 16, 19, 22, 26, 30, 35}));
    EXPECT_EQ(datas_continentais(6), datas_continentais(4));
}

TEST(Continental, QuatroFormatos) {
    Mundo m = mundo_continental();
    montar(m);
    const auto& cs = m.career.continentais;
    ASSERT_EQ(cs.size(), 4u);
    struct Formato {
        const char* codigo;
        const char* nome;
        size_t grupos;
        uint64_t de_fora;
        std::vector<std::string> fases;
        std::vector<uint64_t> datas;
    };
    // The phases follow from the clubs that reach the knockout, two from each group plus those
    // from outside. SUL has 2 x 2 + 4 = 8 and starts at the quarter-finals, and UEL has 4 x 2 + 8
    // = 16 and starts one phase earlier.
    const Formato formatos[] = {
        {"LIB", "Libertadores", 4, 0, {"Quartas de final", "Semifinais", "Final"}, datas_continentais(3)},
        {"UCL", "Champions League", 8, 0, {"Oitavas de final", "Quartas de final", "Semifinais", "Final"}, datas_continentais(4)},
        {"SUL", "Sul-Americana", 2, 4, {"Quartas de final", "Semifinais", "Final"}, datas_continentais(3)},
        {"UEL", "Liga Europa", 4, 8, {"Oitavas de final", "Quartas de final", "Semifinais", "Final"}, datas_continentais(4)},
    };
    for (size_t i = 0; i < 4; ++i) {
        const Torneio& t = cs[i];
        const Formato& f = formatos[i];
        SCOPED_TRACE(f.codigo);
        EXPECT_EQ(t.codigo, f.codigo);
        EXPECT_EQ(t.nome, f.nome);
        EXPECT_EQ(t.grupos.size(), f.grupos);
        EXPECT_EQ(t.de_fora, f.de_fora);
        EXPECT_EQ(t.datas, f.datas);
        std::vector<std::string> fases;
        for (const auto& fase : t.eliminatorias) fases.push_back(fase.nome);
        EXPECT_EQ(fases, f.fases);
        // Groups have four clubs that meet twice, which makes six rounds.
        for (const auto& g : t.grupos) EXPECT_EQ(g.tabela.rodadas.size(), 6u);
    }
    // Seeding by reputation: pot 1 of "LIB" holds its four best clubs, 0 to 3.
    for (const auto& g : cs[0].grupos) EXPECT_LT(g.tabela.clubes[0], 4u);
    // Each code mixes its letters into the shared seed.
    const uint64_t semente = semente_de(m.career.seed, 2026, 0xc047);
    std::vector<InscritoContinental> mesmos = m.lib;
    // With the countries blank, the draw must still work and give the same groups for the same
    // seed.
    for (auto& i : mesmos) i.pais.clear();
    const auto a = montar_continental("LIB", 2026, mesmos, semente);
    EXPECT_EQ(a->grupos, montar_continental("LIB", 2026, mesmos, semente)->grupos);
    EXPECT_FALSE(montar_continental("XXX", 2026, m.lib, semente));
    // Fifteen entrants are one short of the four groups of four, so no cup is built.
    EXPECT_FALSE(montar_continental("LIB", 2026, std::vector<InscritoContinental>(m.lib.begin(), m.lib.begin() + 15), semente));
}

TEST(Continental, TemporadaCompleta) {
    Mundo m = mundo_continental();
    Career& c = m.career;
    // The user's club is the fourth-best Brazilian/Argentine club of the pot-3 clubs: third
    // in its "LIB" group, it drops into the "SUL" knockout and wins it.
    c.clube = 8;
    // LIB's pots are clubs 0-3, 4-7, 8-11 and 12-15, so club 8 is listed third in its group, and
    // the rule in jogar_ate leaves it third.
    montar(m);
    auto vs = continentais(c);
    ASSERT_EQ(vs.size(), 4u);
    const auto& lib0 = vista(vs, "LIB");
    EXPECT_TRUE(lib0.seu);
    EXPECT_TRUE(lib0.seu_status.starts_with("Grupo ")) << lib0.seu_status;
    // Before the groups end the club has not dropped down, so SUL still reports it as absent.
    EXPECT_EQ(vista(vs, "SUL").seu_status, "Seu clube não está na Sul-Americana desta temporada.");
    EXPECT_FALSE(vista(vs, "SUL").seu);

    // Each cup's prizes, its links up and down the ladder, and its dates.
    EXPECT_EQ(vista(vs, "LIB").premio_titulo, 25'000'000);
    // The two lower cups pay 40% of the upper ones: 10 million against 25 for the title and
    // 320,000 against 800,000 for a group match.
    EXPECT_EQ(vista(vs, "UCL").premio_por_jogo_de_grupo, 800'000);
    EXPECT_EQ(vista(vs, "SUL").premio_titulo, 10'000'000);
    EXPECT_EQ(vista(vs, "UEL").premio_por_jogo_de_grupo, 320'000);
    EXPECT_EQ(vista(vs, "SUL").vem_de, "Libertadores");
    EXPECT_EQ(vista(vs, "UEL").vem_de, "Champions League");
    EXPECT_EQ(vista(vs, "LIB").desce_para, "Sul-Americana");
    EXPECT_EQ(vista(vs, "UCL").desce_para, "Liga Europa");
    EXPECT_FALSE(vista(vs, "LIB").vem_de);
    EXPECT_FALSE(vista(vs, "SUL").desce_para);
    EXPECT_EQ(vista(vs, "SUL").de_fora, 4u);
    // Reads vs when it is called, so it follows whatever list vs holds at that time.
    auto premios = [&](const std::string& codigo) {
        std::vector<int64_t> p;
        for (const auto& f : vista(vs, codigo).fases) p.push_back(f.premio);
        return p;
    };
    // The entry of the final is 0, and the prize for the title stands apart in premio_titulo.
    // Counted back from the final, LIB and UCL pay the same for each phase.
    EXPECT_EQ(premios("LIB"), (std::vector<int64_t>{4'000'000, 8'000'000, 0}));
    EXPECT_EQ(premios("UCL"), (std::vector<int64_t>{2'000'000, 4'000'000, 8'000'000, 0}));
    EXPECT_EQ(premios("SUL"), (std::vector<int64_t>{1'600'000, 3'200'000, 0}));
    EXPECT_EQ(premios("UEL"), (std::vector<int64_t>{800'000, 1'600'000, 3'200'000, 0}));
    const auto& ucl = vista(vs, "UCL");
    EXPECT_EQ(ucl.fases[0].rodada, 22u);
    EXPECT_EQ(ucl.fases[3].rodada, 35u);
    EXPECT_EQ(ucl.fases[0].quando.semana, 3u);
    ASSERT_EQ(ucl.datas_dos_grupos.size(), 6u);
    // Round 0 is Saturday 11 April and round 1 Saturday 18 April, so the cup plays on the
    // Wednesday three days before round 1.
    EXPECT_EQ(ucl.datas_dos_grupos[0], (DataCalendario{2026, 4, 15, 3}));  // round 1's Wednesday
    ASSERT_EQ(ucl.grupos.size(), 8u);
    EXPECT_EQ(ucl.grupos[0].rodadas.size(), 6u);
    // Group matches carry no date of their own, since the dates are listed once for all groups in
    // datas_dos_grupos.
    EXPECT_FALSE(ucl.grupos[0].rodadas[0][0].data);
    EXPECT_FALSE(ucl.fases[0].definida);

    // Round 19 is the last group date, so this stops with the groups closed and no knockout tie
    // played.
    jogar_ate(c, 19);
    // Replacing the list ends the life of the views that lib0 and ucl refer to, so from here on
    // they must be looked up again.
    vs = continentais(c);
    EXPECT_TRUE(vista(vs, "LIB").seu_status.ends_with(" — 3º lugar.")) << vista(vs, "LIB").seu_status;
    EXPECT_EQ(vista(vs, "SUL").seu_status, "Disputa as quartas de final.");
    // "UEL" took the eight third-placed "UCL" clubs, after its own winners and runners-up.
    const Torneio& uel = c.continentais[3];
    const auto terceiros = terceiros_colocados(c.continentais[1]);
    ASSERT_EQ(terceiros.size(), 8u);
    ASSERT_EQ(uel.semente.size(), 16u);
    EXPECT_EQ(std::vector<uint64_t>(uel.semente.begin() + 8, uel.semente.end()), terceiros);
    EXPECT_EQ(uel.eliminatorias[0].jogos.size(), 8u);
    // Two from each of the two groups, plus the four third-placed clubs of LIB.
    EXPECT_EQ(c.continentais[2].semente.size(), 8u);

    jogar_ate(c, 40);
    vs = continentais(c);
    for (const auto& v : vs) EXPECT_TRUE(v.campeao.has_value()) << v.codigo;
    // Club 8 came in as a third-placed club and won each tie through the rule for the user's club.
    // The line for LIB below still tells where it finished there.
    EXPECT_EQ(vista(vs, "SUL").campeao, c.clubes[8].nome);
    EXPECT_EQ(vista(vs, "SUL").seu_status, "CAMPEÃO DA SUL-AMERICANA!");
    EXPECT_TRUE(vista(vs, "LIB").seu_status.ends_with("3º lugar."));
}

TEST(Continental, SemLibertadoresASulAmericanaSeEncurta) {
    Mundo m = mundo_continental();
    // SUL was drawn for four clubs from outside that will not come. Only the four from its own
    // groups are left, which is enough for semi-finals and a final.
    montar(m, false);
    ASSERT_EQ(m.career.continentais.size(), 3u);
    jogar_ate(m.career, 40);
    const auto vs = continentais(m.career);
    const auto& sul = vista(vs, "SUL");
    ASSERT_EQ(sul.fases.size(), 2u);
    EXPECT_EQ(sul.fases[0].nome, "Semifinais");
    // The shortened knockout takes the first dates of the ones it had, 26 and 30, and leaves 35
    // unused.
    EXPECT_EQ(sul.fases[0].rodada, 26u);
    EXPECT_EQ(sul.fases[1].rodada, 30u);
    EXPECT_EQ(sul.de_fora, 0u);
    EXPECT_TRUE(sul.campeao.has_value());
}

TEST(Continental, FinalDepoisDaUltimaRodadaFicaSemCampeao) {
    Mundo m = mundo_continental();
    // Leagues of 16 clubs: a 30-round season, so rounds 30 and 35 are never played.
    std::vector<uint64_t> liga;
    // Sixteen clubs meeting twice play 2 x 15 = 30 rounds, numbered 0 to 29.
    for (uint64_t i = 0; i < 16; ++i) liga.push_back(i);
    m.career.ligas = {montar_liga("BRA", 1, liga, 1, false)};
    montar(m);
    jogar_ate(m.career, 29);
    const auto vs = continentais(m.career);
    for (const auto& v : vs) {
        EXPECT_FALSE(v.campeao.has_value()) << v.codigo;
        EXPECT_EQ(v.fases.back().rodada, 35u);
        // Round 35 lies past the end of the season's calendar and has no date, so the view shows
        // day 0, 1 January 1970.
        EXPECT_EQ(v.fases.back().quando, (DataCalendario{1970, 1, 1, 4}));
    }
    EXPECT_TRUE(continentais(Career{}).empty());
}

TEST(Continental, SementeDoSorteioEOrdemDosInscritos) {
    // The draw's seed mixes the code's letters into the season's seed (known values for
    // 0x1234: "LIB", letters 215; "UEL", 230). Entrants are seeded by reputation, equal
    // reputations by the lower club index, whatever order they come in.
    std::vector<InscritoContinental> inscritos;
    std::vector<uint64_t> ordem;
    std::vector<std::string> paises;
    for (uint64_t k = 0; k < 16; ++k) {
        // Gives clubs 40, 38 and so on down to 10. The first two share reputation 90, and from k =
        // 2 it rises from 62 to 75, so the input order is nearly the reverse of the expected one.
        const uint64_t clube = 40 - 2 * k;  // listed worst first, highest index first
        const auto reputacao = static_cast<uint8_t>(k < 2 ? 90 : 60 + k);
        inscritos.push_back({k % 3 == 0 ? "BRA" : "ARG", clube, reputacao});
    }
    // 90, 90 (clubs 38 and 40, lower index first), then 75 down to 62.
    for (uint64_t k : {1u, 0u}) {
        ordem.push_back(inscritos[k].clube);
        paises.push_back(inscritos[k].pais);
    }
    // k is unsigned, and stopping at 2 also keeps it from wrapping below zero.
    for (uint64_t k = 15; k >= 2; --k) {
        ordem.push_back(inscritos[k].clube);
        paises.push_back(inscritos[k].pais);
    }
    const auto lib = montar_continental("LIB", 2026, inscritos, 0x1234);
    ASSERT_TRUE(lib);
    // sortear_torneio keeps the order it is given, so equality shows that montar_continental
    // sorted the entrants and derived the seed as expected.
    EXPECT_EQ(*lib, *sortear_torneio("LIB", "Libertadores", 2026, ordem, paises, 4, true, datas_continentais(3),
                                     0x786c920b547bf8eaull));
    auto uel = *sortear_torneio("UEL", "Liga Europa", 2026, ordem, paises, 4, true, datas_continentais(4),
                                0x1f077a3ec4a26345ull);
    // The plain draw makes a bracket for the eight clubs from the groups. Room for eight more
    // turns it into 16 clubs and four phases, which is what montar_continental gives for UEL.
    recriar_eliminatorias(uel, 8);
    EXPECT_EQ(montar_continental("UEL", 2026, inscritos, 0x1234), uel);
}

TEST(Continental, LinhaDeSituacaoDoUsuario) {
    // Two groups of four (the club listed earlier wins every match) and a knockout of three
    // phases; each case sets the knockout ties and the user's club.
    Career base = carreira_de_teste(10);
    Torneio t;
    t.codigo = "LIB";
    t.nome = "Libertadores";
    t.temporada = 2026;
    // Group A has clubs 0 to 3 and group B clubs 4 to 7. Clubs 8 and 9 are in the career but in no
    // group.
    for (uint64_t g = 0; g < 2; ++g) {
        Liga liga = montar_liga("LIB", 0, {4 * g, 4 * g + 1, 4 * g + 2, 4 * g + 3}, 1, false);
        const auto& ordem = liga.clubes;
        for (auto& rodada : liga.rodadas) {
            for (Partida& p : rodada) {
                const bool mandante_antes = std::find(ordem.begin(), ordem.end(), p.mandante) <
                                            std::find(ordem.begin(), ordem.end(), p.visitante);
                p.placar = mandante_antes ? Placar{1, 0} : Placar{0, 1};
            }
        }
        // liga is moved away here. ordem refers into it and must not be used after this line.
        t.grupos.push_back({g == 0 ? "A" : "B", std::move(liga)});
    }
    const Fase vazias[] = {{"Quartas de final", {}}, {"Semifinais", {}}, {"Final", {}}};
    t.eliminatorias.assign(std::begin(vazias), std::end(vazias));
    auto jogo = [](uint64_t m, uint64_t v, std::optional<Placar> placar = std::nullopt,
                   std::optional<Placar> penaltis = std::nullopt) { return JogoCopa{m, v, placar, penaltis}; };

    struct Caso {
        // fases gives the ties by phase from the first one on. Phases left out stay without ties,
        // which means not drawn yet.
        uint64_t clube;
        std::vector<std::vector<JogoCopa>> fases;
        const char* esperado;
    };
    // A club's last tie decides the line, and its group place is used only if it has no tie. Club
    // 5 winning 4-3 on penalties has no next tie yet and waits, while losing by the same count
    // puts it out.
    const Caso casos[] = {
        {9, {}, "Seu clube não está na Libertadores desta temporada."},
        {5, {}, "Grupo B — 2º lugar."},
        {3, {}, "Grupo A — 4º lugar."},
        // Drawn but not played; the club may come from outside the groups (club 8).
        {5, {{jogo(0, 5), jogo(8, 1)}}, "Disputa as quartas de final."},
        {8, {{jogo(0, 5), jogo(8, 1)}}, "Disputa as quartas de final."},
        {5, {{jogo(0, 5, Placar{2, 1})}}, "Eliminado nas quartas de final."},
        {5, {{jogo(0, 5, Placar{1, 1}, Placar{4, 3})}}, "Eliminado nas quartas de final."},
        {5, {{jogo(0, 5, Placar{1, 1}, Placar{3, 4})}}, "Classificado — aguardando a próxima fase."},
        // A third-placed club keeps its group line though others play the knockout.
        {2, {{jogo(0, 5, Placar{1, 1}, Placar{3, 4})}}, "Grupo A — 3º lugar."},
        // Its last tie names the phase: the next one once it is drawn.
        {5, {{jogo(0, 5, Placar{0, 1})}, {jogo(5, 4)}}, "Disputa as semifinais."},
        {5, {{jogo(0, 5, Placar{0, 1})}, {jogo(5, 4, Placar{0, 0}, Placar{5, 4})}, {jogo(1, 5)}},
         "Disputa as final."},
        {5, {{jogo(0, 5, Placar{0, 1})}, {jogo(5, 4, Placar{3, 0})}, {jogo(1, 5, Placar{2, 0})}},
         "Eliminado nas final."},
        {5, {{jogo(0, 5, Placar{0, 1})}, {jogo(5, 4, Placar{3, 0})}, {jogo(1, 5, Placar{0, 2})}},
         "CAMPEÃO DA LIBERTADORES!"},
    };
    for (const Caso& caso : casos) {
        // Career and cup are copied for each case, so the ties of one do not remain in the next.
        Career c = base;
        c.clube = caso.clube;
        Torneio torneio = t;
        for (size_t f = 0; f < caso.fases.size(); ++f) torneio.eliminatorias[f].jogos = caso.fases[f];
        c.continentais = {torneio};
        const auto vs = continentais(c);
        ASSERT_EQ(vs.size(), 1u);
        EXPECT_EQ(vs[0].seu_status, caso.esperado) << caso.clube;
    }
}
