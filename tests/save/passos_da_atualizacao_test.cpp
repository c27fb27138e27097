// Each step of a save's upgrade on its own: the older state it mends, mended; and a
// current career, which it must leave byte for byte as it was.
#include "career/save/passos_da_atualizacao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "career/club/diretoria.h"
#include "career/club/patrocinio.h"
#include "career/core/modelo.h"
#include "career/save/registros_carreira.h"
#include "career/save/save.h"
#include "career/world/geracao.h"
#include "tests/save/carreira_de_save.h"

namespace {

// The step alone on a copy of the career.
Career depois_de(void (*passo)(Career&), Career c) {
    passo(c);
    return c;
}

bool nenhum_com_marcacao(const std::string& nome) { return nome.find_first_of("|[]{}") == std::string::npos; }

}  // namespace

// Current careers, one with a dismissal pending (its patience 0 and its coach's club run
// by his replacement), need nothing: no step touches them.
TEST(PassosDaAtualizacao, UmaCarreiraAtualFicaIgualEmCadaPasso) {
    Career com_demissao = carreira_de_save(4);
    com_demissao.demissao = Demissao{1, "Clube 1", "maus resultados", 2026, 3, {2, 3}};
    com_demissao.paciencia = 0.0f;
    com_demissao.clima_avisado = 0;
    com_demissao.clubes[com_demissao.clube].tecnico = "Substituto";
    const Career atuais[] = {carreira_de_save(), carreira_de_save(4), com_demissao};
    for (const Career& antes : atuais)
        for (const PassoDaAtualizacao& p : PASSOS_DA_ATUALIZACAO) {
            const Career depois = depois_de(p.aplicar, antes);
            EXPECT_EQ(escrever_carreira(depois), escrever_carreira(antes)) << p.nome;
            EXPECT_TRUE(depois == antes) << p.nome;
        }
}

TEST(PassosDaAtualizacao, PatrociniosSoQuandoNenhumClubeTem) {
    Career sem = carreira_de_save(4);
    for (Clube& cl : sem.clubes) cl.patrocinio = 0;
    const Career c = depois_de(dar_patrocinios, sem);
    std::vector<Clube> esperado = sem.clubes;
    calcular_patrocinios(esperado);
    for (size_t i = 0; i < c.clubes.size(); ++i) {
        EXPECT_GT(c.clubes[i].patrocinio, 0) << i;
        EXPECT_EQ(c.clubes[i].patrocinio, esperado[i].patrocinio) << i;
    }
    // One club with a sponsor: the save is current and the others had none.
    Career um = sem;
    um.clubes[2].patrocinio = 1;
    EXPECT_TRUE(depois_de(dar_patrocinios, um) == um);
}

TEST(PassosDaAtualizacao, SalarioEContratoDeQuemNaoTem) {
    struct Caso {
        int64_t salario;
        uint32_t contrato;
        uint8_t idade;
        uint64_t id;
        bool refeito;
        uint32_t contrato_esperado;
    };
    // The season is 2026; the contract runs 1 to 4 more seasons by (age - id) mod 4, the
    // difference taken unsigned.
    const Caso casos[] = {
        {0, 2028, 23, 5, true, 2029},       // (23 - 5) & 3 = 2
        {120000, 0, 30, 1, true, 2028},     // a wage without a contract is redone too
        {0, 0, 24, 4, true, 2027},          // (24 - 4) & 3 = 0
        {0, 2030, 18, 20, true, 2029},      // (18 - 20) wraps to ...fe: & 3 = 2
        {0, 2035, 21, 2, true, 2030},       // 19 & 3 = 3
        {120000, 2028, 23, 5, false, 2028}, // both kept
    };
    for (const Caso& caso : casos) {
        Career antes = carreira_de_save(4);
        Jogador& j = antes.clubes[3].elenco[1];
        j.salario = caso.salario;
        j.contrato_ate = caso.contrato;
        j.idade = caso.idade;
        j.id = caso.id;
        const Career c = depois_de(dar_salarios_e_contratos, antes);
        const Jogador& d = c.clubes[3].elenco[1];
        EXPECT_EQ(d.contrato_ate, caso.contrato_esperado) << caso.idade << " " << caso.id;
        EXPECT_EQ(d.salario, caso.refeito ? salario_por_habilidade(j.habilidade_na_posicao(j.posicao)) : caso.salario);
        // Nobody else is touched.
        Career resto = c;
        resto.clubes[3].elenco[1] = j;
        EXPECT_TRUE(resto == antes);
    }
}

TEST(PassosDaAtualizacao, ProximoIdAcimaDeTodosOsJogadores) {
    struct Caso {
        uint64_t proximo;
        std::optional<uint64_t> livre;
        uint64_t esperado;
    };
    // carreira_de_save(4): squads and academies hold ids 0 to 19.
    const Caso casos[] = {
        {0, std::nullopt, 20},
        {0, 500, 501},  // a free agent above every club player
        {0, 7, 20},
        {1000, 500, 1000},  // a next id already above all stays
    };
    for (const Caso& caso : casos) {
        Career antes = carreira_de_save(4);
        antes.proximo_id = caso.proximo;
        antes.livres.clear();
        if (caso.livre) {
            Gerador g = Gerador::novo(3);
            antes.livres.push_back(jogador_de_save(g, *caso.livre, Posicao::Meia));
        }
        EXPECT_EQ(depois_de(acertar_proximo_id, antes).proximo_id, caso.esperado) << caso.proximo;
    }
}

TEST(PassosDaAtualizacao, PacienciaDaReputacaoComoFoiSalva) {
    struct Caso {
        uint8_t reputacao;
        float paciencia;
        bool demissao;
        float paciencia_esperada;
        uint8_t clima_esperado;
    };
    // The user's club has reputation 60: patience (reputation - 60) × 0.3 + 55.
    const Caso casos[] = {
        {REPUTACAO_AUSENTE, 0.0f, false, 37.0f, 2},  // none saved reads as 0
        {90, 0.0f, false, 64.0f, 1},
        {90, -3.0f, false, 64.0f, 1},
        {0, 0.0f, true, 0.0f, 0},  // a pending dismissal keeps no patience
        {REPUTACAO_AUSENTE, 57.5f, false, 57.5f, 0},
    };
    for (const Caso& caso : casos) {
        Career antes = carreira_de_save(4);
        antes.clubes[antes.clube].reputacao = 60;
        antes.reputacao_tecnico = caso.reputacao;
        antes.paciencia = caso.paciencia;
        antes.clima_avisado = 0;
        if (caso.demissao) antes.demissao = Demissao{1, "Clube 1", "maus resultados", 2026, 3, {2}};
        const Career c = depois_de(dar_paciencia_da_diretoria, antes);
        EXPECT_EQ(c.paciencia, caso.paciencia_esperada) << int{caso.reputacao};
        EXPECT_EQ(c.clima_avisado, caso.clima_esperado) << int{caso.reputacao};
        EXPECT_EQ(c.reputacao_tecnico, caso.reputacao);  // given by a later step
    }
}

TEST(PassosDaAtualizacao, ACopaUnicaViraAUnicaCopaDoPaisDoClube) {
    Career antes = carreira_de_save(4);
    Copa antiga = antes.copas.front();
    antiga.pais = "ARG";
    antes.copas.clear();
    antes.copa = antiga;
    const Career c = depois_de(trazer_a_copa_unica, antes);
    ASSERT_EQ(c.copas.size(), 1u);
    EXPECT_FALSE(c.copa);
    EXPECT_EQ(c.copas[0].pais, "BRA");
    Copa esperada = antiga;
    esperada.pais = "BRA";
    EXPECT_TRUE(c.copas[0] == esperada);
}

TEST(PassosDaAtualizacao, TecnicosParaTodosMenosODoUsuario) {
    Career sem = carreira_de_save(4);
    for (Clube& cl : sem.clubes) cl.tecnico.clear();
    const Career c = depois_de(nomear_os_tecnicos, sem);
    for (size_t i = 0; i < c.clubes.size(); ++i) EXPECT_EQ(c.clubes[i].tecnico.empty(), i == c.clube) << i;

    // Only the user's name: the same as none at all.
    Career so_o_usuario = sem;
    so_o_usuario.clubes[so_o_usuario.clube].tecnico = "Fulano de Tal";
    EXPECT_TRUE(depois_de(nomear_os_tecnicos, so_o_usuario) == c);

    // A pending dismissal: the club he left is named like any other.
    Career demitido = sem;
    demitido.demissao = Demissao{1, "Clube 1", "maus resultados", 2026, 3, {2}};
    const Career d = depois_de(nomear_os_tecnicos, demitido);
    for (size_t i = 0; i < d.clubes.size(); ++i) EXPECT_FALSE(d.clubes[i].tecnico.empty()) << i;
}

TEST(PassosDaAtualizacao, ReputacaoEPrimeiraPassagem) {
    struct Caso {
        uint8_t reputacao;
        bool sem_passagens;
        uint8_t reputacao_esperada;
    };
    const Caso casos[] = {
        {REPUTACAO_AUSENTE, true, 30},
        {45, true, 45},
        {REPUTACAO_AUSENTE, false, 30},
        {0, true, 0},
    };
    for (const Caso& caso : casos) {
        Career antes = carreira_de_save(4);
        antes.reputacao_tecnico = caso.reputacao;
        if (caso.sem_passagens) antes.passagens.clear();
        const Career c = depois_de(dar_reputacao_e_primeira_passagem, antes);
        EXPECT_EQ(c.reputacao_tecnico, caso.reputacao_esperada);
        if (caso.sem_passagens)
            EXPECT_EQ(c.passagens, (std::vector<Passagem>{{1, "Clube \"1\" São", 2026, std::nullopt}}));
        else
            EXPECT_EQ(c.passagens, antes.passagens);
    }
}

TEST(PassosDaAtualizacao, BasesDeQuatroASeteComIdsSeguidos) {
    Career sem = carreira_de_save(4);
    for (Clube& cl : sem.clubes) cl.base.clear();
    sem.proximo_id = 300;
    const Career c = depois_de(formar_as_bases, sem);
    uint64_t id = 300;
    for (const Clube& cl : c.clubes) {
        EXPECT_GE(cl.base.size(), 4u);
        EXPECT_LE(cl.base.size(), 7u);
        for (const Jogador& j : cl.base) EXPECT_EQ(j.id, id++);
    }
    EXPECT_EQ(c.proximo_id, id);
    EXPECT_TRUE(depois_de(formar_as_bases, sem) == c);  // the same youngsters every load

    // One club with an academy: the others simply have none.
    Career uma = sem;
    Gerador g = Gerador::novo(5);
    uma.clubes[2].base.push_back(jogador_de_save(g, 300, Posicao::Meia));
    EXPECT_TRUE(depois_de(formar_as_bases, uma) == uma);
}

TEST(PassosDaAtualizacao, NacionalidadesSoQuandoNinguemTem) {
    Career sem = carreira_de_save(4);
    for (Clube& cl : sem.clubes) {
        for (Jogador& j : cl.elenco) j.nacionalidade.clear();
        for (Jogador& j : cl.base) j.nacionalidade.clear();
    }
    const Career c = depois_de(dar_nacionalidades, sem);
    for (const Clube& cl : c.clubes) {
        for (const Jogador& j : cl.elenco) EXPECT_FALSE(j.nacionalidade.empty()) << j.nome;
        for (const Jogador& j : cl.base) EXPECT_FALSE(j.nacionalidade.empty()) << j.nome;
    }
    // One squad player with a nationality: the save is current.
    Career um = sem;
    um.clubes[3].elenco[0].nacionalidade = "ARG";
    EXPECT_TRUE(depois_de(dar_nacionalidades, um) == um);
}

TEST(PassosDaAtualizacao, NomesComMarcacaoNosElencosENasBases) {
    Career antes = carreira_de_save(4);
    antes.clubes[2].elenco[0].nome = "[[João da Silva|Silva]]";
    antes.clubes[2].elenco[1].nome = "[[Beltrano]]";
    antes.clubes[2].elenco[2].nome = "Ciclano (jogador)";
    antes.clubes[3].elenco[0].nome = "Fu|lano";
    antes.clubes[0].base[0].nome = "[[Pelé (futebolista)]]";
    const Career c = depois_de(limpar_nomes_marcados, antes);
    EXPECT_EQ(c.clubes[2].elenco[0].nome, "João da Silva");
    EXPECT_EQ(c.clubes[0].base[0].nome, "Pelé");
    EXPECT_EQ(c.clubes[2].elenco[2].nome, "Ciclano (jogador)");
    for (const std::string& gerado : {c.clubes[2].elenco[1].nome, c.clubes[3].elenco[0].nome}) {
        EXPECT_TRUE(nenhum_com_marcacao(gerado)) << gerado;
        EXPECT_NE(gerado.find(' '), std::string::npos) << gerado;
    }
    EXPECT_TRUE(depois_de(limpar_nomes_marcados, antes) == c);  // the same names every load
    // Nothing but the names changed.
    Career so_nomes = c;
    for (uint64_t k : {0, 1, 2}) so_nomes.clubes[2].elenco[k].nome = antes.clubes[2].elenco[k].nome;
    so_nomes.clubes[3].elenco[0].nome = antes.clubes[3].elenco[0].nome;
    so_nomes.clubes[0].base[0].nome = antes.clubes[0].base[0].nome;
    EXPECT_TRUE(so_nomes == antes);
}
