/*
 * Starts careers on a world of clubs and checks either the career that comes back or the text of
 * the refusal. Tests that need a known world go through two helpers, which copy one shared world
 * for each call, so a test can alter its own copy and pass it in. The others start on the run's
 * own world, which has more clubs, and compare whole careers or the start screen's list with it.
 * Both ways return a variant, so the held alternative is checked before a career is read.
 */
#include "career/virada/novo_jogo.h"

#include <gtest/gtest.h>

#include "career/world/geracao.h"
#include "career/world/mundo.h"

namespace {

// Built once, on first use, and handed out by const reference: a test that wants a different club
// has to copy it first.
const std::vector<Clube>& mundo() {
    static const std::vector<Clube> m = montar_clubes(nullptr, SEMENTE_DO_MUNDO);
    return m;
}

// On a refusal the failure records its text, then std::get throws, so the calling test ends there
// instead of going on with an empty career.
Career carreira(const NewGameOptions& o, std::vector<Clube> m = mundo()) {
    auto r = novo_jogo_no_mundo(std::move(m), o);
    if (auto* erro = std::get_if<Recusa>(&r)) ADD_FAILURE() << erro->texto;
    return std::get<Career>(std::move(r));
}

// An accepted career comes back as "(aceito)", so one string comparison can check either outcome.
std::string recusa(const NewGameOptions& o, std::vector<Clube> m = mundo()) {
    auto r = novo_jogo_no_mundo(std::move(m), o);
    return std::holds_alternative<Recusa>(r) ? std::get<Recusa>(r).texto : "(aceito)";
}

}  // namespace

TEST(NovoJogo, ValoresIniciais) {
    const Career c = carreira({"Ana", 5, 77});
    EXPECT_EQ(c.seed, 77u);
    EXPECT_EQ(c.tecnico, "Ana");
    EXPECT_EQ(c.clube, 5u);
    EXPECT_EQ(c.temporada, 2026u);
    EXPECT_EQ(c.rodada, 0u);
    EXPECT_EQ(c.etapa, Etapa::MeioDeSemana);
    EXPECT_EQ(c.reputacao_tecnico, 30);
    EXPECT_EQ(c.proximo_id, 2181u);
    EXPECT_EQ(c.clubes.size(), 80u);
    ASSERT_EQ(c.passagens.size(), 1u);
    EXPECT_EQ(c.passagens[0], (Passagem{5, "Cruzeiro do Vale", 2026, std::nullopt}));
    EXPECT_TRUE(c.historico.empty());
    EXPECT_TRUE(c.conversas.empty());
    EXPECT_TRUE(c.livres.empty());
    EXPECT_FALSE(c.mundial || c.minha_selecao || c.convite_selecao || c.proposta || c.demissao || c.copa);
    // Reputation 78: 64 − 0.3 × 78.
    EXPECT_FLOAT_EQ(c.paciencia, 40.6f);
    // Patience 40.6 gives level 1, while the 34 of the Paciencia test gives 2: the boundary lies
    // between them.
    EXPECT_EQ(c.clima_avisado, 1);
    EXPECT_EQ(c.tatica.linha, 0.5f);
    EXPECT_EQ(c.tatica.largura, 0.5f);
    EXPECT_EQ(c.tatica.pressao, 0.5f);
    EXPECT_FALSE(c.tatica.batedor_penalti || c.tatica.batedor_falta || c.tatica.batedor_escanteio);
    EXPECT_TRUE(c.tatica.posicoes.empty());
    EXPECT_EQ(c.treino.carga, Carga::normal);
    EXPECT_EQ(c.treino.enfase, Enfase::nenhuma);
}

TEST(NovoJogo, MundoProntoParaJogar) {
    const Career c = carreira({"Ana", 12, 3});
    for (const Clube& clube : c.clubes) {
        if (clube.id == 12) {
            // The user coaches club 12, so it carries no coach of its own; his name is in the
            // career instead.
            EXPECT_TRUE(clube.tecnico.empty());
            EXPECT_TRUE(clube.ranking_tecnico.empty());
        } else {
            EXPECT_FALSE(clube.tecnico.empty()) << clube.nome;
        }
        EXPECT_GT(clube.patrocinio, 0);
        for (const Jogador& j : clube.elenco) {
            EXPECT_FALSE(j.nacionalidade.empty());
            EXPECT_GE(j.salario, 60000);
            // The career opens in 2026, so no squad contract ends in the opening year.
            EXPECT_GE(j.contrato_ate, 2027u);
            EXPECT_LE(j.contrato_ate, 2030u);
        }
        for (const Jogador& j : clube.base) EXPECT_FALSE(j.nacionalidade.empty());
    }
    // A new career has no last-season positions: factor 1. Club 0, first division,
    // reputation 88: (0.88 × 1.05 + 0.45) × 15,000,000.
    ASSERT_EQ(c.clubes[0].reputacao, 88);
    ASSERT_EQ(c.clubes[0].divisao, 1);
    // 0.88 × 1.05 = 0.924, plus 0.45 is 1.374, times 15,000,000 is 20,610,000.
    EXPECT_EQ(c.clubes[0].patrocinio, 20'610'000);
}

TEST(NovoJogo, Paciencia) {
    // A copy, since auto drops the reference; the two extreme reputations stay out of the other
    // tests.
    auto m = mundo();
    m[3].reputacao = 100;
    m[4].reputacao = 0;
    const Career forte = carreira({"Ana", 3, 1}, m);
    // The two ends of the formula: 64 − 0.3 × 100 = 34, and 64 − 0 = 64 below.
    EXPECT_FLOAT_EQ(forte.paciencia, 34.0f);
    EXPECT_EQ(forte.clima_avisado, 2);
    const Career fraco = carreira({"Ana", 4, 1}, m);
    EXPECT_FLOAT_EQ(fraco.paciencia, 64.0f);
    EXPECT_EQ(fraco.clima_avisado, 1);
}

TEST(NovoJogo, Recusas) {
    // The 80 clubs have ids 0 to 79, so 80 is the first one outside; 79 is accepted further down.
    EXPECT_EQ(recusa({"Ana", 80, 1}), "clube inexistente");
    // The largest id would wrap to 0 if one were added to it before the comparison.
    EXPECT_EQ(recusa({"Ana", UINT64_MAX, 1}), "clube inexistente");
    auto m = mundo();
    m[2].pais = "ARG";
    EXPECT_EQ(recusa({"Ana", 2, 1}, m),
              "o Sport Mineiro é de um país sem campeonato disputado — não há carreira para dirigir lá");
    EXPECT_EQ(recusa({"Ana", 79, 1}), "(aceito)");
    // The name: 28 characters once trimmed (an accented letter is one), no more.
    const std::string vinte_e_oito = "João " + std::string(23, 'x');
    // "João " is 5 letters but 6 bytes in UTF-8, so this name has 28 letters in 29 bytes: counting
    // bytes, or counting before trimming, would refuse it.
    EXPECT_EQ(recusa({"  " + vinte_e_oito + "\t ", 0, 1}), "(aceito)");
    EXPECT_EQ(recusa({vinte_e_oito + "y", 0, 1}), "o nome do técnico passa de 28 letras");
    EXPECT_EQ(recusa({std::string(1 << 20, 'x'), 0, 1}), "o nome do técnico passa de 28 letras");
    // The run's own world is the data package's: 264 clubs.
    const auto r = novo_jogo_no_mundo_inicial({"Ana", 264, 1});
    ASSERT_TRUE(std::holds_alternative<Recusa>(r));
    EXPECT_EQ(std::get<Recusa>(r).texto, "clube inexistente");
}

// Only the ends are trimmed, Unicode spaces included; the double space inside a name stays, and a
// name with nothing left becomes "Técnico".
TEST(NovoJogo, NomeDoTecnico) {
    struct Caso {
        const char* digitado;
        const char* nome;
    };
    const Caso casos[] = {
        {"Ana", "Ana"},
        {"  Zé  da Silva \t\n", "Zé  da Silva"},
        {"\u00a0\u3000Zé\u2003", "Zé"},
        {"\u2028 Técnico Novo\u205f", "Técnico Novo"},
        {"", "Técnico"},
        {" \t\u00a0\u2009\u3000 ", "Técnico"},
        {"\u200bZé", "\u200bZé"},  // the zero-width space is not white space
    };
    for (const Caso& c : casos) EXPECT_EQ(nome_do_tecnico(c.digitado), c.nome) << c.digitado;
    EXPECT_EQ(carreira({"   ", 0, 1}).tecnico, "Técnico");
}

TEST(NovoJogo, MesmaSementeMesmaCarreira) {
    const auto a = novo_jogo_no_mundo_inicial({" Ana ", 9, 0xabcdef});
    const auto b = novo_jogo_no_mundo_inicial({" Ana ", 9, 0xabcdef});
    // Two equal refusals would also compare equal, so the first result must be a career for the
    // comparison to mean anything.
    ASSERT_TRUE(std::holds_alternative<Career>(a));
    EXPECT_TRUE(a == b);
    // The seed differs by one in its last digit, which is enough to give another career.
    const auto outra = novo_jogo_no_mundo_inicial({" Ana ", 9, 0xabcdee});
    EXPECT_FALSE(a == outra);
    // Without a seed one is taken from the clock.
    const auto relogio = novo_jogo_no_mundo_inicial({"Ana", 9, std::nullopt});
    ASSERT_TRUE(std::holds_alternative<Career>(relogio));
    // The clock's value changes from run to run, so only a lower bound can be checked.
    EXPECT_GT(std::get<Career>(relogio).seed, 12345u);
}

TEST(NovoJogo, ClubesIniciais) {
    // The start screen lists the playable clubs of the run's world (the data package's).
    const auto lista = clubes_iniciais();
    const auto mundo_do_pacote = montar_clubes(SEMENTE_DO_MUNDO);
    ASSERT_EQ(lista.size(), 160u);
    // The list's index is used as the world's index too, which holds only while the playable clubs
    // come first in the world, in the same order.
    for (uint64_t i = 0; i < lista.size(); ++i) {
        const ClubeResumo& r = lista[i];
        const Clube& c = mundo_do_pacote[i];
        EXPECT_EQ(r.id, i);
        EXPECT_EQ(r.nome, c.nome);
        EXPECT_EQ(r.sigla, c.sigla);
        EXPECT_EQ(r.pais, c.pais);
        EXPECT_EQ(r.divisao, c.divisao);
        EXPECT_EQ(r.reputacao, c.reputacao);
        EXPECT_EQ(r.estadio, c.estadio);
        EXPECT_EQ(r.caixa, c.caixa);
        EXPECT_EQ(r.formacao, c.formacao);
        EXPECT_GT(r.forca, 0);
    }
    // The club picked on the start screen is the same club in the new career.
    const Career c = std::get<Career>(novo_jogo_no_mundo_inicial({"Ana", 41, 5}));
    EXPECT_EQ(c.clubes[41].nome, lista[41].nome);
    EXPECT_EQ(c.passagens[0].nome, lista[41].nome);
}

TEST(NovoJogo, ForcaDoResumo) {
    // Eight players: the integer mean of their own-position abilities.
    Clube c = mundo()[0];
    c.elenco.resize(8);
    unsigned soma = 0;
    for (const Jogador& j : c.elenco) soma += j.habilidade_na_posicao(j.posicao);
    // The division drops the fraction: a sum of 563 would give 70, not 70.375.
    EXPECT_EQ(resumir_clube(c).forca, soma / 8);
    c.elenco.clear();
    // An empty squad has no mean to take, and its strength is 0.
    EXPECT_EQ(resumir_clube(c).forca, 0);
}
