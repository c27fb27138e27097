// The academy's rules: the scout's estimate and verdict, promotion and release with
// their refusals in order, a veteran's retirement and what stops it, and the typed
// name's cleaning.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "career/club/academia.h"
#include "career/core/dinheiro.h"
#include "career/core/modelo.h"
#include "tests/mundo_de_teste.h"

namespace {

using academia::AcaoNoElenco;

// Attributes are left at their defaults, so players built here are equal in ability; the tests
// that pick an eleven rely on that. The id also goes into the name, which lets the expected
// messages be written out in full.
Jogador garoto(uint64_t id, uint8_t idade, uint8_t potencial) {
    Jogador j;
    j.id = id;
    j.nome = "Garoto " + std::to_string(id);
    j.idade = idade;
    j.potencial = potencial;
    j.posicao = Posicao::Meia;
    return j;
}

// Club 0 the coach's, with `elenco` squad players (ids from 1) and the given academy.
Career carreira(size_t elenco, std::vector<Jogador> base = {}) {
    // Two clubs, so a test can put a player in club 1 and check that he is out of the coach's
    // reach. The season is fixed at 2030 because the expected contract years are counted from it.
    Career c = carreira_de_teste(2);
    c.temporada = 2030;
    for (size_t i = 0; i < elenco; ++i) c.clubes[0].elenco.push_back(garoto(i + 1, 25, 60));
    c.clubes[0].base = std::move(base);
    return c;
}

// A success becomes a marker that matches no refusal text, so a single string comparison fails
// both when the action went through and when it was refused for another reason.
std::string recusa(const std::variant<AcaoNoElenco, Recusa>& r) {
    return std::holds_alternative<Recusa>(r) ? std::get<Recusa>(r).texto : "<feito>";
}

// Turns the refusal into plain optional text, so that "nothing stops it" can sit in the same table
// column as the expected messages.
std::optional<std::string> texto(const std::optional<Recusa>& r) {
    if (!r) return std::nullopt;
    return r->texto;
}

}  // namespace

// Potential 64 is near the middle of the 30 to 99 scale, so even the widest case can fit
// unclamped: 64 ± 25 is 39 to 89. The widths also fit a fall of 2.5 a year in the half-width and 6
// more for another club: at 21 that makes 4 + 6 = 10, a range of 20.
TEST(Olheiro, FaixaDependeDaIdadeEDeQuemOlha) {
    // Half-widths 6.5 (20 years, own), 19 (15, own) and 25 (15, another club): the range
    // spans twice that whenever neither end is clamped.
    struct Caso {
        uint8_t idade;
        bool seu;
        int largura;
    };
    for (const Caso k : {Caso{20, true, 13}, Caso{15, true, 38}, Caso{15, false, 50}, Caso{21, false, 20}}) {
        int vistos = 0;
        for (uint64_t id = 1; id <= 60; ++id) {
            const auto e = academia::estimativa(2026, garoto(id, k.idade, 64), k.seu);
            // An end on 30 or 99 may have been cut there, which would make the range narrower than
            // the formula says. Such ids are skipped, including the few that land on a limit by
            // themselves.
            if (e[0] == 30 || e[1] == 99) continue;
            EXPECT_EQ(e[1] - e[0], k.largura) << int(k.idade) << " " << k.seu << " id " << id;
            ++vistos;
        }
        // Without this floor the test would pass with nothing checked if every one of the 60
        // ranges were clamped.
        EXPECT_GE(vistos, 10) << int(k.idade);
    }
}

// The estimate must be a pure function of season, player and viewer: asking twice gives the same
// range, so repeated looks reveal nothing new. A new season shifts it, but two seasons may
// coincide for some ids, hence 15 of 20 and not all of them.
TEST(Olheiro, MesmaFaixaNaTemporadaOutraDepois) {
    int mudaram = 0;
    for (uint64_t id = 1000; id < 1020; ++id) {
        const Jogador g = garoto(id, 16, 70);
        const auto a = academia::estimativa(2026, g, true);
        EXPECT_EQ(a, academia::estimativa(2026, g, true));
        const auto b = academia::estimativa(2027, g, true);
        mudaram += a != b;
    }
    EXPECT_GE(mudaram, 15);
}

TEST(Olheiro, LimitesEPareceres) {
    for (uint64_t id = 1; id < 40; ++id) {
        // 0 and 255 lie outside the 30 to 99 scale on purpose: the range must stay inside it, with
        // its ends in order, whatever potential is stored.
        for (const uint8_t potencial : {uint8_t{0}, uint8_t{50}, uint8_t{99}, uint8_t{255}}) {
            for (const bool seu : {true, false}) {
                const auto e = academia::estimativa(2031, garoto(id, 14, potencial), seu);
                EXPECT_GE(e[0], 30);
                EXPECT_LE(e[1], 99);
                EXPECT_LE(e[0], e[1]);
            }
        }
        // With a potential far beyond the scale, both ends are clamped to the same limit and the
        // range collapses to one point, 30 or 99, instead of keeping its width.
        EXPECT_EQ(academia::estimativa(2026, garoto(id, 20, 0), true), (std::array<uint8_t, 2>{30, 30}));
        EXPECT_EQ(academia::estimativa(2026, garoto(id, 20, 255), false), (std::array<uint8_t, 2>{99, 99}));
    }
    // Each verdict is tested at both edges of its band. The middle of the range decides, and it
    // isn't rounded up: 59 and 60 give 59.5, still under the 60 where the next verdict starts.
    const std::pair<std::array<uint8_t, 2>, const char*> casos[] = {
        {{30, 30}, "dificilmente vinga"},   {{59, 60}, "dificilmente vinga"},
        {{60, 60}, "serve de reserva"},     {{69, 70}, "serve de reserva"},
        {{70, 70}, "pode dar liga"},        {{77, 78}, "pode dar liga"},
        {{78, 78}, "promessa de titular"},  {{85, 86}, "promessa de titular"},
        {{86, 86}, "joia rara, se for verdade"}, {{99, 99}, "joia rara, se for verdade"},
    };
    for (const auto& [faixa, texto] : casos) EXPECT_STREQ(academia::parecer(faixa), texto) << int(faixa[0]);
}

TEST(Olheiro, Ritmo) {
    // Middle 65, ability 50: 15 points short; the training centre adds 5 % a level.
    const auto r = academia::ritmo({60, 70}, 50, 0);
    // 15 points short × 0.12 = 1.8 a season in the academy, and half as much again, 2.7, once
    // promoted. At level 4 the centre multiplies both by 1.2, giving 2.16 and 3.24.
    EXPECT_FLOAT_EQ(r.base, 1.8f);
    EXPECT_FLOAT_EQ(r.promovido, 2.7f);
    const auto ct = academia::ritmo({60, 70}, 50, 4);
    EXPECT_FLOAT_EQ(ct.base, 2.16f);
    EXPECT_FLOAT_EQ(ct.promovido, 3.24f);
    // The half point must survive: a middle cut to a whole 65 would leave nothing to grow, while
    // 65.5 leaves 0.5 × 0.12 × 1.15 = 0.069.
    const auto meio = academia::ritmo({61, 70}, 65, 3);  // middle 65.5, ability 65
    EXPECT_FLOAT_EQ(meio.base, 0.5f * 0.12f * 1.15f);
    // Once ability reaches the middle of the range growth is exactly zero, and even a level 5
    // centre has nothing to multiply.
    const auto chegou = academia::ritmo({60, 70}, 65, 5);
    EXPECT_EQ(chegou.base, 0.0f);
    EXPECT_EQ(chegou.promovido, 0.0f);
}

TEST(Promover, ContratoSalarioEFrase) {
    // Age 17, id 1000: (17 − 1000) mod 4 = 1, so the contract runs to season + 2.
    Career c = carreira(29, {garoto(7, 18, 60), garoto(1000, 17, 70), garoto(9, 16, 60)});
    Jogador& g = c.clubes[0].base[1];
    g.atributos.pas = g.atributos.dri = g.atributos.vis = g.atributos.dec = 70.0f;
    // Read the ability before promoting: the call takes the player out of the academy vector,
    // after which this reference would stand for the next one, id 9. The salary and the message
    // are both checked against this value.
    const uint8_t h = g.habilidade_na_posicao(Posicao::Meia);
    const auto r = academia::promover(c, 1000);
    ASSERT_TRUE(std::holds_alternative<AcaoNoElenco>(r)) << recusa(r);
    const Jogador& p = c.clubes[0].elenco.back();
    EXPECT_EQ(p.id, 1000u);
    EXPECT_EQ(p.contrato_ate, 2032u);
    EXPECT_EQ(p.salario, salario_por_habilidade(h));
    EXPECT_EQ(std::get<AcaoNoElenco>(r).mensagem, "Garoto 1000 subiu para o profissional — habilidade " +
                                                      std::to_string(h) + ", " + reais(p.salario) + " por ano.");
    // 29 players plus the promoted one make exactly 30, so the limit itself is still allowed. The
    // two left in the academy keep their order.
    EXPECT_EQ(c.clubes[0].elenco.size(), 30u);
    ASSERT_EQ(c.clubes[0].base.size(), 2u);
    EXPECT_EQ(c.clubes[0].base[0].id, 7u);
    EXPECT_EQ(c.clubes[0].base[1].id, 9u);
    // Promotion only adds to the end of the squad; it doesn't pick an eleven.
    EXPECT_TRUE(c.clubes[0].titulares.empty());
    // Ages and ids across the four remainders: one to four seasons.
    const std::pair<std::pair<uint8_t, uint64_t>, uint32_t> termos[] = {
        {{17, 1001}, 2031}, {{17, 1002}, 2034}, {{17, 1003}, 2033}, {{20, 0}, 2031}};
    // The remainder is taken as non-negative even though age minus id is below zero: 17 − 1002 =
    // −985 leaves 3, so the contract lasts 3 + 1 = 4 seasons, to 2034. A signed remainder of −1
    // would give the wrong year.
    for (const auto& [par, ate] : termos) {
        Career d = carreira(20, {garoto(par.second, par.first, 60)});
        ASSERT_TRUE(std::holds_alternative<AcaoNoElenco>(academia::promover(d, par.second)));
        EXPECT_EQ(d.clubes[0].elenco.back().contrato_ate, ate) << par.second;
    }
}

// The squad limit is checked before the search, so with 30 players even an unknown id gets the
// "full" message. The search looks only in the coach's own academy, not in his squad or another
// club's academy.
TEST(Promover, RecusasNaOrdem) {
    const std::string cheio = "o elenco já está no limite de 30 jogadores — venda ou dispense alguém antes";
    struct Caso {
        const char* nome;
        size_t elenco;
        std::function<void(Career&)> preparar;
        uint64_t id;
        std::string texto;
    };
    const auto nada = [](Career&) {};
    const Caso casos[] = {
        {"limite antes da busca", 30, nada, 99, cheio},
        {"limite com garoto da base", 30, nada, 500, cheio},
        {"não é da base", 29, nada, 99, "esse garoto não está na sua base"},
        {"garoto de outro clube", 29, [](Career& c) { c.clubes[1].base.push_back(garoto(77, 16, 60)); }, 77,
         "esse garoto não está na sua base"},
        {"profissional não é da base", 29, nada, 1, "esse garoto não está na sua base"},
    };
    for (const Caso& k : casos) {
        Career c = carreira(k.elenco, {garoto(500, 16, 60)});
        // The setup has to run before the copy is taken, or its own changes would show up as a
        // difference. The comparison of whole careers then proves that a refusal leaves nothing
        // half done.
        k.preparar(c);
        const Career antes = c;
        EXPECT_EQ(recusa(academia::promover(c, k.id)), k.texto) << k.nome;
        EXPECT_TRUE(c == antes) << k.nome;
    }
}

TEST(Dispensar, SaiDaBase) {
    Career c = carreira(20, {garoto(500, 16, 60), garoto(501, 17, 60)});
    const auto r = academia::dispensar(c, 500);
    ASSERT_TRUE(std::holds_alternative<AcaoNoElenco>(r)) << recusa(r);
    EXPECT_EQ(std::get<AcaoNoElenco>(r).mensagem, "Garoto 500 foi dispensado da base.");
    ASSERT_EQ(c.clubes[0].base.size(), 1u);
    EXPECT_EQ(c.clubes[0].base[0].id, 501u);
    // The same id is refused the second time because he is already gone. Id 1 exists, but in the
    // squad, and release doesn't reach there.
    EXPECT_EQ(recusa(academia::dispensar(c, 500)), "esse garoto não está na sua base");
    EXPECT_EQ(recusa(academia::dispensar(c, 1)), "esse garoto não está na sua base");
    EXPECT_EQ(c.clubes[0].base.size(), 1u);
}

// The minimum of 18 must still hold after the player leaves, so 19 is the smallest squad that can
// lose one. Age is looked at before squad size: at 29 in a squad of 18 the message is about his
// age.
TEST(Aposentadoria, Impedimentos) {
    struct Caso {
        const char* nome;
        size_t elenco;
        uint8_t idade;
        bool emprestado;
        std::optional<std::string> texto;
    };
    const Caso casos[] = {
        {"30 anos, 19 no elenco", 19, 30, false, std::nullopt},
        {"29 anos", 19, 29, false, "Garoto 1 tem 29 anos — só dá para aposentar a partir dos 30"},
        {"29 anos com o elenco no mínimo", 18, 29, false, "Garoto 1 tem 29 anos — só dá para aposentar a partir dos 30"},
        {"emprestado", 19, 33, true, "Garoto 1 está aqui emprestado: a carreira dele é assunto do clube que o cedeu"},
        {"18 no elenco", 18, 30, false, "seu elenco tem 18 jogadores, o mínimo é 18 — contrate ou promova alguém antes"},
    };
    for (const Caso& k : casos) {
        Career c = carreira(k.elenco);
        Jogador& j = c.clubes[0].elenco[0];
        j.idade = k.idade;
        // At 33 and in a squad of 19 he passes the age and size rules, so the loan alone is what
        // stops him.
        if (k.emprestado) j.emprestimo = Emprestimo{1, 2031, 50};
        EXPECT_EQ(texto(academia::impedimento_de_aposentadoria(c.clubes[0], j)), k.texto) << k.nome;
    }
}

TEST(Aposentar, OGarotoNoLugarEOOnzeDeNovo) {
    struct Caso {
        size_t na_base;
        uint64_t proximo_id;
        std::optional<uint64_t> id_do_garoto;  // none: the academy is full
    };
    // Squad ids 1 to 19, academy ids from 100: the youth takes the first id above them
    // all, or the career's next id when that is higher.
    for (const Caso k : {Caso{11, 0, 111}, Caso{11, 500, 500}, Caso{12, 0, std::nullopt}}) {
        // With eleven youths the ids run from 100 to 110, so the newcomer gets 111 when the
        // career's next id is 0, and 500 when it is 500. Twelve youths fill the academy and no id
        // is used up.
        std::vector<Jogador> base;
        for (uint64_t i = 0; i < k.na_base; ++i) base.push_back(garoto(100 + i, 16, 60));
        Career c = carreira(19, std::move(base));
        c.proximo_id = k.proximo_id;
        Clube& meu = c.clubes[0];
        meu.elenco[3].idade = 30;
        // 1,250,000 appears in the message as "R$ 1,2 mi", with one decimal place.
        meu.elenco[3].salario = 1250000;
        const auto r = academia::aposentar(c, 4, std::string("  Zé   [da]  Silva "));
        ASSERT_TRUE(std::holds_alternative<AcaoNoElenco>(r)) << recusa(r);
        const std::string& frase = std::get<AcaoNoElenco>(r).mensagem;
        const std::string inicio =
            "Garoto 4 (30 anos) encerrou a carreira. A vaga e R$ 1,2 mi de folha por ano ficaram livres.";
        EXPECT_EQ(meu.elenco.size(), 18u);
        EXPECT_TRUE(std::none_of(meu.elenco.begin(), meu.elenco.end(), [](const Jogador& j) { return j.id == 4; }));
        // The eleven is picked again: in a squad of equals, the first eleven.
        EXPECT_EQ(meu.titulares, (std::vector<uint64_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        // The history receives the very sentence returned to the caller, once.
        EXPECT_EQ(c.historico, std::vector<std::string>{frase});
        // Twelve in both outcomes: eleven plus the newcomer, or already full and left alone.
        ASSERT_EQ(meu.base.size(), 12u);
        if (!k.id_do_garoto) {
            EXPECT_EQ(frase, inicio + " A academia está cheia (12 garotos), então ninguém entrou no lugar.");
            EXPECT_EQ(c.proximo_id, k.proximo_id);
            continue;
        }
        const Jogador& novo = meu.base.back();
        EXPECT_EQ(novo.id, *k.id_do_garoto);
        EXPECT_EQ(c.proximo_id, *k.id_do_garoto + 1);
        EXPECT_EQ(novo.nome, "Zé da Silva");
        EXPECT_EQ(frase, inicio + " Zé da Silva (" + std::to_string(novo.idade) + " anos) entrou na base no lugar dele.");
    }
}

TEST(Aposentar, NomeQueNaoServeFicaOSorteado) {
    std::string sorteado;
    for (const std::optional<std::string>& nome : {std::optional<std::string>{}, std::optional<std::string>{"J"},
                                                  std::optional<std::string>{" [|] "}}) {
        Career c = carreira(20, {garoto(100, 16, 60), garoto(101, 17, 60), garoto(102, 16, 60)});
        c.clubes[0].elenco[0].idade = 34;
        ASSERT_TRUE(std::holds_alternative<AcaoNoElenco>(academia::aposentar(c, 1, nome)));
        // The first pass gives no name, so it records the drawn one. The careers are otherwise
        // identical, so the draw repeats, and a name too short or emptied by the cleaning must end
        // in that same result.
        if (sorteado.empty()) sorteado = c.clubes[0].base.back().nome;
        EXPECT_EQ(c.clubes[0].base.back().nome, sorteado);
        // An empty drawn name would be recorded afresh on each pass and always equal itself; this
        // check rules that out.
        EXPECT_FALSE(sorteado.empty());
    }
}

// The player is searched for before squad size is considered: id 200 belongs to club 1 and gets
// the "not in your squad" message although the squad is also at its minimum. Neither refusal
// changes the career.
TEST(Aposentar, RecusasNaOrdem) {
    Career c = carreira(18);
    c.clubes[0].elenco[0].idade = 31;
    c.clubes[1].elenco.push_back(garoto(200, 33, 60));
    const Career antes = c;
    EXPECT_EQ(recusa(academia::aposentar(c, 1, std::nullopt)),
              "seu elenco tem 18 jogadores, o mínimo é 18 — contrate ou promova alguém antes");
    EXPECT_EQ(recusa(academia::aposentar(c, 200, std::nullopt)), "esse jogador não está no seu elenco");
    EXPECT_TRUE(c == antes);
}

TEST(NomeDigitado, Limpeza) {
    // The length rules, at least 2 and at most 30, count characters and apply after the cleaning:
    // "[Z]" is down to one letter and gives none. The cut comes last, after blanks are trimmed and
    // merged: 29 letters, one blank and "cd" are 32 characters, and the first 30 end in the blank.
    const std::pair<std::string, std::optional<std::string>> casos[] = {
        {"  Zé   da  [Silva]  ", "Zé da Silva"},
        {"Ana\u00a0\u2003Maria\u3000", "Ana Maria"},        // Unicode blanks split and trim too
        {"Jo\x01\x7f\u0085\u009fão", "João"},                // control characters vanish, joining the word
        {"a{b}c|d", "abcd"},
        {"J", std::nullopt},
        {"  [Z]  ", std::nullopt},
        {"[]{}||", std::nullopt},
        {"", std::nullopt},
        {"ÉÉ", "ÉÉ"},                                          // two characters, four bytes
        {std::string(40, 'a'), std::string(30, 'a')},
        {"Çãõéíúçãõéíúçãõéíúçãõéíúçãõéíúçãõé", "Çãõéíúçãõéíúçãõéíúçãõéíúçãõéíú"},  // 36 characters: cut to 30, not bytes
        {std::string(29, 'b') + "  cd", std::string(29, 'b') + " "},
    };
    for (const auto& [texto, esperado] : casos) EXPECT_EQ(academia::limpar_nome(texto), esperado) << texto;
}
