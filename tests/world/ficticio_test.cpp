/*
 * Pins the world built from the fixed seed: exact names, cash and ids for the first clubs, then
 * counts and ranges for all 80. The tests read one shared world, and the last two also build or
 * copy worlds to show that the same seed rebuilds the same clubs and that coaches come from a
 * generator of their own. Adding, dropping or reordering a draw in the generation shifts the exact
 * values.
 */
#include "career/world/ficticio.h"

#include <gtest/gtest.h>

#include "career/world/geracao.h"
#include "career/world/mundo.h"

namespace {

// Built on the first call and kept for the whole run. It is const, so a test that needs changes
// works on a copy.
const std::vector<Clube>& mundo() {
    static const std::vector<Clube> m = gerar_mundo_ficticio(SEMENTE_DO_MUNDO);
    return m;
}

}  // namespace

TEST(MundoFicticio, RespostasConhecidasDaSementeFixa) {
    const auto& m = mundo();
    ASSERT_EQ(m.size(), 80u);
    const Jogador& primeiro = m[0].elenco[0];
    EXPECT_EQ(primeiro.id, 0u);
    EXPECT_EQ(primeiro.posicao, Posicao::Goleiro);
    EXPECT_EQ(primeiro.nome, "Fábio Azevedo");
    EXPECT_EQ(primeiro.nome, std::string(PRIMEIROS_NOMES[17]) + " " + std::string(SOBRENOMES[5]));
    EXPECT_EQ(primeiro.idade, 20);
    EXPECT_EQ(primeiro.moral, 65);
    EXPECT_EQ(primeiro.condicao, 94);
    EXPECT_EQ(m[0].base.size(), 4u);
    EXPECT_EQ(m[0].caixa, 17390974);
    EXPECT_EQ(m[1].base.size(), 7u);
    EXPECT_EQ(m[1].caixa, 19573463);
    // One past the highest id: 80 squads of 22 take 1760 ids and the academies the other 421, so
    // ids 0 to 2180 are in use.
    EXPECT_EQ(calcular_proximo_id(m), 2181u);
}

TEST(MundoFicticio, ClubesEmOrdemComFormacoes) {
    const auto& m = mundo();
    for (uint64_t i = 0; i < m.size(); ++i) {
        const Clube& c = m[i];
        EXPECT_EQ(c.id, i);
        EXPECT_EQ(c.pais, "BRA");
        EXPECT_EQ(c.divisao, i / 20 + 1);
        // Twenty clubs to a division: club 45 is in division 3 and comes from row 2, column 5 of
        // the table.
        const ClubeFicticio& linha = CLUBES_FICTICIOS[i / 20][i % 20];
        EXPECT_EQ(c.nome, linha.nome);
        EXPECT_EQ(c.sigla, linha.sigla);
        EXPECT_EQ(c.reputacao, linha.reputacao);
        EXPECT_EQ(c.estadio, linha.capacidade);
        EXPECT_TRUE(c.uf.empty());
        EXPECT_EQ(c.patrocinio, 0);
        EXPECT_FALSE(c.posicao_anterior);
        // Cash is 180000 per point of reputation plus a part below 4000000: reputation 70 gives
        // 12600000 to 16599999.
        EXPECT_GE(c.caixa, static_cast<int64_t>(c.reputacao) * 180000);
        EXPECT_LT(c.caixa, static_cast<int64_t>(c.reputacao) * 180000 + 4000000);
    }
    EXPECT_EQ(m[0].nome, "Atlético Paulista");
    EXPECT_EQ(m[0].formacao, "4-4-2");
    EXPECT_EQ(m[1].nome, "Real Guanabara");
    EXPECT_EQ(m[1].formacao, "4-3-3");
    EXPECT_EQ(m[6].nome, "Bandeirantes FC");
    EXPECT_EQ(m[6].formacao, "3-4-3");
    EXPECT_EQ(m[7].nome, "Grêmio Litoral");
    EXPECT_EQ(m[7].formacao, "4-4-2");
    EXPECT_EQ(m[79].nome, "Alto Sertão AC");
}

TEST(MundoFicticio, ElencosEBases) {
    // Runs on across clubs, so a gap or a repeated id fails at once. Club 0 has 22 squad players
    // and 4 in the academy, so club 1 must start at id 26.
    uint64_t esperado = 0;
    for (const Clube& c : mundo()) {
        ASSERT_EQ(c.elenco.size(), 22u);
        int por_posicao[4] = {};
        for (const Jogador& j : c.elenco) {
            ++por_posicao[static_cast<int>(j.posicao)];
            EXPECT_EQ(j.id, esperado++);  // squad first, then the academy, club by club
            EXPECT_GE(j.idade, 17);
            EXPECT_LE(j.idade, 36);
            EXPECT_GE(j.moral, 60);
            EXPECT_LE(j.moral, 84);
            EXPECT_GE(j.condicao, 88);
            EXPECT_LE(j.condicao, 99);
            EXPECT_GE(j.potencial, 40);
            EXPECT_LE(j.potencial, 97);
        }
        EXPECT_EQ(por_posicao[0], 3);
        EXPECT_EQ(por_posicao[1], 7);
        EXPECT_EQ(por_posicao[2], 7);
        EXPECT_EQ(por_posicao[3], 5);
        EXPECT_GE(c.base.size(), 4u);
        EXPECT_LE(c.base.size(), 7u);
        for (const Jogador& j : c.base) {
            EXPECT_EQ(j.id, esperado++);
            EXPECT_GE(j.idade, 17);
            EXPECT_LE(j.idade, 19);
        }
    }
    EXPECT_EQ(esperado, 2181u);
}

TEST(MundoFicticio, PreparadoParaJogar) {
    for (const Clube& c : mundo()) {
        EXPECT_EQ(c.titulares.size(), 11u);
        EXPECT_FALSE(c.tecnico.empty());
        for (const Jogador& j : c.elenco) {
            EXPECT_FALSE(j.nacionalidade.empty());
            EXPECT_GE(j.salario, 60000);
            EXPECT_GE(j.contrato_ate, 2027u);
            EXPECT_LE(j.contrato_ate, 2030u);
        }
        for (const Jogador& j : c.base) EXPECT_FALSE(j.nacionalidade.empty());
    }
}

TEST(MundoFicticio, MesmaSementeMesmoMundo) {
    EXPECT_EQ(gerar_mundo_ficticio(SEMENTE_DO_MUNDO), mundo());
    EXPECT_NE(gerar_mundo_ficticio(1), mundo());
    EXPECT_EQ(montar_clubes(nullptr, SEMENTE_DO_MUNDO), mundo());
}

TEST(MundoFicticio, TecnicosNomeadosPelaSementeDoMundo) {
    // The coaches' generator: seed of the world, key the number of clubs, salt 0x7ec0.
    const uint64_t semente = 0xd819ba42dd001dbbull;
    Gerador g = Gerador::novo(semente);
    EXPECT_EQ(mundo()[0].tecnico, sortear_nome(g));
    EXPECT_EQ(mundo()[1].tecnico, sortear_nome(g));
    // Clubs that have a coach keep him and take no draws.
    auto clubes = mundo();
    clubes[0].tecnico.clear();
    clubes[2].tecnico.clear();
    const auto antes = clubes;
    // The copy still has 80 clubs, so the coaches' seed is unchanged. Club 1 takes no draw, so
    // club 2 receives the second name, the one club 1 already carries.
    nomear_tecnicos(clubes, SEMENTE_DO_MUNDO);
    Gerador h = Gerador::novo(semente);
    EXPECT_EQ(clubes[0].tecnico, sortear_nome(h));
    EXPECT_EQ(clubes[2].tecnico, sortear_nome(h));
    EXPECT_EQ(clubes[1].tecnico, antes[1].tecnico);
    std::vector<Clube> vazio;
    nomear_tecnicos(vazio, 1);
    EXPECT_TRUE(vazio.empty());
}
