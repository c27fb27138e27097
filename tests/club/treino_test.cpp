/*
 * Checks the weekly training plan: the screen that sums up the squad's condition, the choice of
 * load and emphasis, and the numbers behind each load. Setting a plan changes the career, and the
 * screen then reads it back from there.
 */
#include "career/club/treino.h"

#include <gtest/gtest.h>

#include "tests/mundo_de_teste.h"

namespace {
// Each pair is one player's condition and the moment his injury ends, added to club 0.
Career com_elenco(std::vector<std::pair<uint8_t, uint32_t>> condicao_e_lesao) {
    Career c = carreira_de_teste(1);
    for (auto [condicao, lesao] : condicao_e_lesao) {
        Jogador j;
        j.condicao = condicao;
        j.lesionado_ate = lesao;
        c.clubes[0].elenco.push_back(j);
    }
    return c;
}
}  // namespace

TEST(Treino, TelaDoPlano) {
    const Career nova = com_elenco({{80, 0}, {81, 0}, {81, 0}});
    const TreinoView v = treino(nova);
    EXPECT_EQ(v.carga, "normal");
    EXPECT_EQ(v.enfase, "nenhuma");
    EXPECT_EQ(v.leitura_carga, "o equilíbrio: nada é poupado e nada é forçado");
    EXPECT_EQ(v.leitura_enfase, "o crescimento se espalha por igual pelos treze atributos");
    // 242 / 3 is 80.67, cut to 80. An empty squad gives 0 instead of dividing by zero.
    EXPECT_EQ(v.condicao_media, 80);
    EXPECT_EQ(treino(com_elenco({})).condicao_media, 0);

    struct Caso {
        const char* nome;
        uint8_t condicao;
        int32_t lesao;  // relative to the current moment; 0 for fit
        uint64_t indisponiveis, em_risco;
    };
    // An injury that ends at the current moment no longer counts, and the risk starts below 70.
    // The last row has condition 50 but is injured, so he counts as unavailable and not also as at
    // risk.
    const Caso casos[] = {
        {"lesionado até agora, 70", 70, 0, 0, 0},
        {"lesionado até agora, 69", 69, 0, 0, 1},
        {"exatamente 70 não corre risco", 70, -100, 0, 0},
        {"lesionado até a próxima rodada", 50, 1, 1, 0},
    };
    for (const Caso& k : casos) {
        // This first career is built just to learn the current moment, which the injury in the
        // real one is measured from.
        Career c = com_elenco({});
        const uint32_t agora = c.momento();
        c = com_elenco({{k.condicao, static_cast<uint32_t>(static_cast<int64_t>(agora) + k.lesao)}});
        const TreinoView tela = treino(c);
        EXPECT_EQ(tela.indisponiveis, k.indisponiveis) << k.nome;
        EXPECT_EQ(tela.em_risco, k.em_risco) << k.nome;
    }
}

TEST(Treino, DefinirEEfeitos) {
    Career c = com_elenco({});
    EXPECT_EQ(definir_treino(c, Carga::forte, Enfase::tecnico).mensagem,
              "Treino da semana: aperta: o elenco evolui mais na virada, mas o titular joga com 30 de condição em vez "
              "de 35 e se machuca uma vez e meia mais.");
    EXPECT_EQ(treino(c).leitura_enfase, "passe, finalização, drible e marcação crescem mais — e o resto, menos");
    EXPECT_EQ(carga_por_nome("leve"), Carga::leve);
    EXPECT_FALSE(carga_por_nome("pesada").has_value());
    EXPECT_EQ(enfase_por_nome("mental"), Enfase::mental);

    struct Caso {
        Carga carga;
        uint8_t piso, recuperacao;
        float fator;
    };
    // A lighter load raises the floor and the recovery and lowers the injury factor. The message
    // checked above quotes 30, 35 and one and a half, so a change to these values must reach that
    // text too.
    for (const Caso& k : {Caso{Carga::leve, 44, 16, 0.65f}, Caso{Carga::normal, 35, 12, 1.0f},
                          Caso{Carga::forte, 30, 8, 1.5f}}) {
        const EfeitoDaCarga e = efeito_da_carga(k.carga);
        EXPECT_EQ(e.piso, k.piso);
        EXPECT_EQ(e.recuperacao, k.recuperacao);
        EXPECT_EQ(e.fator_de_lesao, k.fator);
    }
}
