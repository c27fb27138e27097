#include "career/dia/simulacao.h"

#include <gtest/gtest.h>

#include "career/dia/ao_vivo.h"
#include "career/dia/dia.h"
#include "career/dia/paralelo.h"
#include "career/dia/quadros.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

std::vector<PartidaPreparada> dia_de(Career& c) {
    auto r = abrir_o_dia(c);
    if (auto* erro = std::get_if<Recusa>(&r)) ADD_FAILURE() << erro->texto;
    return std::get<std::vector<PartidaPreparada>>(std::move(r));
}

}  // namespace

// The first weekend of the built-in world: every league's round, 80 matches.
TEST(SimularDia, IgualComUmEOitoThreadsComESemQuadros) {
    Career c = carreira_nova();
    c.etapa = Etapa::FimDeSemana;
    const Career antes = c;
    const std::vector<PartidaPreparada> jogos = dia_de(c);
    ASSERT_GE(jogos.size(), 80u);
    const std::optional<uint64_t> seu = posicao_do_seu_jogo(jogos, c.clube);
    ASSERT_TRUE(seu.has_value());
    const sim::Params params{};

    // The matches compared on 1 and 8 threads: all of them, or under the sanitizers (where
    // a match costs a hundred times more) a dozen, the user's among them.
    std::vector<uint64_t> escolhidos;
    for (uint64_t i = 0; i < jogos.size(); ++i) {
#ifdef QV_SANITIZADO
        if (i >= 12 && i != *seu) continue;
#endif
        escolhidos.push_back(i);
    }
    std::vector<PartidaPreparada> amostra;
    uint64_t seu_na_amostra = 0;
    for (uint64_t i : escolhidos) {
        if (i == *seu) seu_na_amostra = amostra.size();
        amostra.push_back(jogos[i]);
    }

    // One thread with the user's frames against eight without them, and the career's
    // day on eight with them.
    DiaSimulado oito, um_com_quadros;
    {
        const LimiteDeThreads limite(1);
        um_com_quadros = simular_dia(amostra, seu_na_amostra, params);
    }
    std::variant<DiaJogado, Recusa> jogado;
    {
        const LimiteDeThreads limite(8);
        oito = simular_dia(amostra, std::nullopt, params);
        c.ultimos_quadros = {1, 2, 3};
        jogado = jogar_o_dia(c);
    }
    ASSERT_EQ(oito.resultados.size(), amostra.size());
    EXPECT_TRUE(oito.resultados == um_com_quadros.resultados);
    for (uint64_t k = 0; k < amostra.size(); ++k)
        EXPECT_EQ(um_com_quadros.quadros[k].has_value(), k == seu_na_amostra) << k;
    for (const auto& q : oito.quadros) EXPECT_FALSE(q.has_value());

    // The whole day through the career: same fixtures, same results, the user's replay.
    ASSERT_TRUE(std::holds_alternative<DiaJogado>(jogado));
    const DiaJogado& d = std::get<DiaJogado>(jogado);
    ASSERT_EQ(d.jogos.size(), jogos.size());
    for (uint64_t i = 0; i < jogos.size(); ++i) EXPECT_EQ(d.jogos[i].semente, jogos[i].semente);
    for (uint64_t k = 0; k < amostra.size(); ++k) EXPECT_TRUE(d.resultados[escolhidos[k]] == oito.resultados[k]) << k;
    const std::vector<sim::Frame>& quadros = *um_com_quadros.quadros[seu_na_amostra];
    EXPECT_EQ(c.ultimos_quadros, achatar_quadros(quadros));
    // The float clock reaches 90 minutes a step or two early: the last minute is short.
    ASSERT_GT(quadros.size(), 89 * QUADROS_POR_MINUTO);
    ASSERT_LT(quadros.size(), 90 * QUADROS_POR_MINUTO);
    EXPECT_EQ(quadros_do_minuto(c.ultimos_quadros, 0).size(), VALORES_POR_MINUTO);
    EXPECT_EQ(quadros_do_minuto(c.ultimos_quadros, 89).size(),
              (quadros.size() - 89 * QUADROS_POR_MINUTO) * VALORES_POR_QUADRO);
    EXPECT_TRUE(quadros_do_minuto(c.ultimos_quadros, 90).empty());
    EXPECT_TRUE(quadros_do_minuto(c.ultimos_quadros, 65535).empty());
    EXPECT_EQ(antes.rodada, c.rodada);  // playing the day is the day processing's business
}

TEST(SimularDia, SemOSeuJogoEDoMundial) {
    Career c = carreira_nova();
    c.etapa = Etapa::FimDeSemana;
    std::vector<PartidaPreparada> jogos = dia_de(c);
    jogos.resize(6);
    const sim::Params params{};
    const DiaSimulado todos = simular_dia(jogos, std::nullopt, params);
    const auto sem = simular_dia_sem_o_seu_jogo(jogos, 2, params);
    ASSERT_EQ(sem.size(), jogos.size());
    for (uint64_t i = 0; i < jogos.size(); ++i) {
        EXPECT_EQ(sem[i].has_value(), i != 2);
        if (sem[i]) {
            EXPECT_TRUE(*sem[i] == todos.resultados[i]) << i;
        }
    }
    // The World Cup form: the same sides as computer-run on both ends.
    std::vector<uint64_t> sementes;
    std::vector<LadosDoMundial> lados;
    for (PartidaPreparada& p : jogos) {
        p.computador_mandante = p.computador_visitante = true;
        sementes.push_back(p.semente);
        lados.push_back({p.mandante, p.visitante, p.tatica_mandante, p.tatica_visitante});
    }
    const DiaSimulado computador = simular_dia(jogos, std::nullopt, params);
    EXPECT_TRUE(simular_dia_do_mundial(sementes, lados, params) == computador.resultados);
}

TEST(SimularDia, AberturaERecusas) {
    struct Caso {
        const char* nome;
        uint64_t rodada;
        bool ao_vivo;
        const char* recusa;  // nullptr: the day's fixtures
        Etapa etapa_depois;
    };
    const Caso casos[] = {
        {"rodada 7 sem meio de semana: joga o fim de semana", 7, false, nullptr, Etapa::FimDeSemana},
        {"rodada 0: meio de semana", 0, false, nullptr, Etapa::MeioDeSemana},
        {"fim da temporada", 41, false, "temporada encerrada", Etapa::FimDeSemana},
        {"partida ao vivo: a abertura fica", 7, true, "já há uma partida em andamento", Etapa::FimDeSemana},
    };
    for (const Caso& k : casos) {
        Career c = carreira_nova();
        c.rodada = k.rodada;
        c.etapa = Etapa::MeioDeSemana;
        if (k.ao_vivo) {
            const PartidaPreparada p = preparar_partida(c, origem::Liga{0, 0}, 0, 1, c.momento());
            c.partida_ao_vivo = std::make_shared<PartidaAoVivo>(
                PartidaAoVivo{sim::Match(entrada_do_motor(p), sim::Params{}, false), {p}, {std::nullopt}, 0, true});
        }
        const auto r = abrir_o_dia(c);
        EXPECT_EQ(c.etapa, k.etapa_depois) << k.nome;
        if (k.recusa) {
            ASSERT_TRUE(std::holds_alternative<Recusa>(r)) << k.nome;
            EXPECT_EQ(std::get<Recusa>(r).texto, k.recusa);
        } else {
            ASSERT_TRUE(std::holds_alternative<std::vector<PartidaPreparada>>(r)) << k.nome;
            const auto& dia = std::get<std::vector<PartidaPreparada>>(r);
            EXPECT_EQ(dia.size(), k.etapa_depois == Etapa::FimDeSemana ? 80u : 30u) << k.nome;
        }
    }
}

// Round 3's midweek is a cup phase the user's club does not play: its replay goes.
TEST(SimularDia, SemOSeuJogoOReplayFicaVazio) {
    Career c = carreira_nova();
    c.rodada = 3;
    c.ultimos_quadros = {1, 2, 3};
    const auto r = jogar_o_dia(c);
    ASSERT_TRUE(std::holds_alternative<DiaJogado>(r));
    EXPECT_FALSE(std::get<DiaJogado>(r).resultados.empty());
    EXPECT_TRUE(c.ultimos_quadros.empty());
}

// The round's first day opens the transfer window's trading for the computer clubs, once
// per window: the second day of the round and a second opening trade nothing more.
TEST(AbrirODia, ComputadoresNegociamUmaVezPorJanela) {
    Career c = carreira_nova();
    ASSERT_EQ(c.rodada, 0u);
    ASSERT_EQ(c.ultima_janela, 0u);
    (void)dia_de(c);
    EXPECT_EQ(c.ultima_janela, c.temporada * 10u);
    const Career depois = c;
    c.etapa = Etapa::MeioDeSemana;
    (void)dia_de(c);
    EXPECT_EQ(c.ultima_janela, depois.ultima_janela);
    for (size_t i = 0; i < c.clubes.size(); ++i) EXPECT_EQ(c.clubes[i].elenco, depois.clubes[i].elenco) << i;
}
