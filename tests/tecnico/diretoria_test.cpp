// The board: its objective, its bands and starting patience, its card, and its patience
// after each weekend round with the band lines and the dismissal at zero.
#include <gtest/gtest.h>

#include "career/club/diretoria.h"
#include "career/dia/simulacao.h"
#include "career/tecnico/demissao.h"
#include "career/tecnico/meta_da_diretoria.h"
#include "tests/tecnico/apoio_diretoria.h"

TEST(Diretoria, MetaPara) {
    struct Caso {
        uint64_t posto, clubes, sobem, caem;
        TipoDeMeta tipo;
        uint64_t alvo;
        const char* texto;
    };
    const Caso casos[] = {
        {2, 20, 4, 4, TipoDeMeta::acesso, 4,
         "Subir de divisão: a diretoria cobra o acesso, e não aceita nada abaixo do 4º lugar da Série X."},
        {6, 20, 4, 4, TipoDeMeta::metade, 9, "Terminar entre os 9 primeiros da Série X."},
        {14, 20, 4, 4, TipoDeMeta::permanencia, 16,
         "Continuar na Série X: a diretoria quer o rebaixamento longe — 16º lugar ou melhor."},
        {1, 20, 0, 4, TipoDeMeta::titulo, 4,
         "Brigar pelo título da Série X: um ano fora dos 4 primeiros não seria aceito."},
        {2, 20, 0, 4, TipoDeMeta::metade, 5, "Terminar entre os 5 primeiros da Série X."},
        // More going down than clubs: nobody stays, the target is 1.
        {3, 4, 0, 6, TipoDeMeta::titulo, 1,
         "Brigar pelo título da Série X: um ano fora dos 1 primeiros não seria aceito."},
        {2, 4, 2, 6, TipoDeMeta::acesso, 2,
         "Subir de divisão: a diretoria cobra o acesso, e não aceita nada abaixo do 2º lugar da Série X."},
        {3, 4, 2, 6, TipoDeMeta::acesso, 1,
         "Subir de divisão: a diretoria cobra o acesso, e não aceita nada abaixo do 1º lugar da Série X."},
        // A fourth division (2 up, 0 down): never permanencia.
        {1, 20, 2, 0, TipoDeMeta::acesso, 2,
         "Subir de divisão: a diretoria cobra o acesso, e não aceita nada abaixo do 2º lugar da Série X."},
        {19, 20, 2, 0, TipoDeMeta::metade, 20, "Terminar entre os 20 primeiros da Série X."},
    };
    for (const Caso& k : casos) {
        const Meta m = meta_para("Série X", k.posto, k.clubes, k.sobem, k.caem);
        SCOPED_TRACE(k.texto);
        EXPECT_EQ(m.tipo, k.tipo);
        EXPECT_EQ(m.alvo, k.alvo);
        EXPECT_EQ(m.texto, k.texto);
    }
}

TEST(Diretoria, MetaDoClubeSemPacoteECartao) {
    Career c = mundo_da_copa();
    c.clube = 48;  // level 4, the better of its two clubs: 2 up, 0 down without a package
    const Meta m = meta_da_diretoria(c, nullptr);
    EXPECT_EQ(m.tipo, TipoDeMeta::acesso);
    EXPECT_EQ(m.alvo, 2u);
    EXPECT_EQ(m.texto, "Subir de divisão: a diretoria cobra o acesso, e não aceita nada abaixo do 2º lugar da Série D.");

    // Before the first league game the card shows the reputation rank; the board judges
    // from the sixth game on.
    c.clube = 10;  // rank 11 of 20 at the top: between the first 14
    c.paciencia = 40.0f;
    Diretoria d = cartao_da_diretoria(c);
    EXPECT_EQ(d.tipo, "metade");
    EXPECT_EQ(d.alvo, 14u);
    EXPECT_EQ(d.posicao, 11u);
    EXPECT_EQ(d.atrasado, 0u);
    EXPECT_FALSE(d.julgando);
    EXPECT_EQ(d.clima, 1u);
    EXPECT_EQ(d.leitura, "sob observação");
    for (uint64_t r = 0; r < 5; ++r) jogar_rodada_roteirizada(c, r, 10);
    d = cartao_da_diretoria(c);
    EXPECT_EQ(d.posicao, 20u);
    EXPECT_EQ(d.atrasado, 6u);
    EXPECT_FALSE(d.julgando);
    jogar_rodada_roteirizada(c, 5, 10);
    EXPECT_TRUE(cartao_da_diretoria(c).julgando);
}

TEST(Diretoria, LeituraEPacienciaInicial) {
    EXPECT_STREQ(leitura_do_clima(0), "respaldado pela diretoria");
    EXPECT_STREQ(leitura_do_clima(3), "por um fio");
    EXPECT_FLOAT_EQ(paciencia_inicial(30, 80), 40.0f);
    EXPECT_FLOAT_EQ(paciencia_inicial(90, 20), 76.0f);
    EXPECT_FLOAT_EQ(paciencia_inicial(0, 255), 30.0f);
    EXPECT_FLOAT_EQ(paciencia_inicial(255, 0), 90.0f);
}

namespace {

// Club 10 (target 14 of 20) after 10 games at a chosen place: drawn with ten clubs, and
// the rest of the table arranged around it in one scripted round.
Career clube_dez_em(uint64_t lugar) {
    Career c = mundo_da_copa();
    c.clube = 10;
    c.reputacao_tecnico = 0;
    c.paciencia = 50.0f;
    c.clima_avisado = 1;
    std::vector<uint64_t> adversarios, outros;
    for (uint64_t i = 0; i < 20; ++i) {
        if (i == 10) continue;
        (adversarios.size() < 10 ? adversarios : outros).push_back(i);
    }
    std::vector<Partida> jogos;
    const bool perde = lugar > 14;
    for (uint64_t a : adversarios) jogos.push_back(Partida{10, a, perde ? Placar{0, 1} : Placar{0, 0}});
    if (!perde) {
        // The nine others win four each against the opponents: 12 points, above club 10.
        for (uint64_t o : outros)
            for (int k = 0; k < 4; ++k) jogos.push_back(Partida{o, adversarios[static_cast<uint64_t>(k)], Placar{1, 0}});
    } else {
        // Two of the nine others lose 0 x 11 once: below club 10's −10.
        jogos.push_back(Partida{outros[0], adversarios[0], Placar{0, 11}});
        jogos.push_back(Partida{outros[1], adversarios[1], Placar{0, 11}});
    }
    c.ligas.at(0).rodadas = {jogos};
    c.rodada = 11;
    return c;
}

}  // namespace

TEST(Diretoria, PacienciaAcimaEAbaixoDaMeta) {
    struct Caso {
        uint64_t lugar;
        float paciencia;
    };
    for (const Caso k : {Caso{10, 51.4f}, Caso{18, 47.2f}}) {
        Career c = clube_dez_em(k.lugar);
        ASSERT_EQ(cartao_da_diretoria(c).posicao, k.lugar);
        std::vector<std::string> noticias;
        diretoria_da_semana(c, noticias);
        EXPECT_NEAR(c.paciencia, k.paciencia, 1e-4f) << k.lugar;
        EXPECT_TRUE(noticias.empty());
        EXPECT_EQ(c.clima_avisado, 1u);
    }
}

// Club 0 (rank 1, target 4) loses every game: 20th, 11.2 patience a round from game 6.
TEST(Diretoria, ClubeAbaixoDaMetaAteADemissao) {
    Career c = mundo_da_copa();
    c.clube = 0;
    c.reputacao_tecnico = 56;
    c.historico.clear();
    const std::string a = "A diretoria do Clube 0 deixou de comemorar a campanha.";
    const std::string b = "A diretoria do Clube 0 cobrou publicamente a campanha: a meta é o 4º lugar, e você está em 20º.";
    const std::string f = "O seu cargo no Clube 0 está por um fio: a diretoria já discute substituto.";
    const std::string d = "O Clube 0 demitiu você: 20º lugar com a diretoria cobrando o 4º.";
    struct Passo {
        float paciencia;
        std::vector<std::string> linhas;
    };
    const Passo passos[] = {
        {90.0f, {}},  {90.0f, {}},  {90.0f, {}},  {90.0f, {}}, {90.0f, {}}, {78.8f, {}}, {67.6f, {a}},
        {56.4f, {}},  {45.2f, {}},  {34.0f, {b}}, {22.8f, {}}, {11.6f, {f}}, {0.4f, {}}, {0.0f, {d}},
    };
    std::vector<std::string> historico;
    for (uint64_t r = 0; r < std::size(passos); ++r) {
        SCOPED_TRACE(r + 1);
        const auto noticias = fim_de_semana_roteirizado(c, r, 0);
        EXPECT_NEAR(c.paciencia, passos[r].paciencia, 1e-3f);
        EXPECT_EQ(noticias, passos[r].linhas);
        historico.insert(historico.end(), passos[r].linhas.begin(), passos[r].linhas.end());
        EXPECT_EQ(c.historico, historico);
    }
    ASSERT_TRUE(c.demissao);
    EXPECT_EQ(c.demissao->motivo, "20º lugar com a diretoria cobrando o 4º");
    EXPECT_EQ(c.reputacao_tecnico, 46u);
    EXPECT_EQ(c.clima_avisado, 3u);
    // Level 3 clubs at most 46, the best first: reputations 46, 45, 44 of 43 to 50.
    EXPECT_EQ(c.demissao->opcoes, (std::vector<uint64_t>{44, 45, 46}));

    // Nothing more while the dismissal is pending.
    EXPECT_TRUE(fim_de_semana_roteirizado(c, 14, 0).empty());

    // The next day taken without an answer: the first option, two history lines.
    c.etapa = Etapa::FimDeSemana;
    (void)abrir_o_dia(c);
    EXPECT_FALSE(c.demissao);
    EXPECT_EQ(c.clube, 44u);
    ASSERT_GE(c.historico.size(), 2u);
    EXPECT_EQ(c.historico[c.historico.size() - 2], "Você assumiu o Clube 44 (Série C).");
    EXPECT_EQ(c.historico.back(), "Sem resposta sua, você assumiu o Clube 44.");
    EXPECT_FLOAT_EQ(c.paciencia, 55.0f);  // 46 against 46
    EXPECT_EQ(c.clima_avisado, 1u);
}

// Without options the dismissal stays pending, also through the day's opening.
TEST(Diretoria, DemissaoSemOpcoesFicaPendente) {
    Career c = carreira_de_teste(1);
    c.clubes[0].divisao = 1;
    c.demissao = Demissao{0, "Clube 0", "x", 2026, 3, {}};
    resolver_demissao_pendente(c);
    EXPECT_TRUE(c.demissao);
    EXPECT_TRUE(c.historico.empty());
}
