// A whole season of the built-in world on made-up results, closed by the last day: the
// moves of every division, the titles, the ranking entries and the next season.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "career/competitions/calendario.h"
#include "career/competitions/copa.h"
#include "career/competitions/estatisticas.h"
#include "career/competitions/liga.h"
#include "career/competitions/pontos_da_temporada.h"
#include "career/core/dinheiro.h"
#include "career/dia/simulacao.h"
#include "career/national/copa_do_mundo.h"
#include "career/tecnico/meta_da_diretoria.h"
#include "career/virada/encerramento.h"
#include "career/virada/rodada_completa.h"
#include "career/virada/temporada.h"
#include "career/world/consultas.h"
#include "tests/dia/resultado_sintetico.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

struct TemporadaJogada {
    Career antes;  // the last day opened, before it is played
    std::vector<PartidaPreparada> jogos;
    Career depois;
    RodadaView ultimo_dia;
};

// The season's World Cup is the World Cup tests' business: here it is drawn and marked
// over before the last day, so the close has none of its matches to play.
const TemporadaJogada& temporada_jogada() {
    static const TemporadaJogada t = [] {
        TemporadaJogada r;
        Career c = carreira_nova();
        const uint64_t rodadas = rodadas_da_temporada(c);
        EXPECT_TRUE(iniciar_mundial(c));
        c.mundial->data = etapas_do_mundial(*c.mundial);
        for (int dias = 0; dias < 200; ++dias) {
            auto aberto = abrir_o_dia(c);
            EXPECT_TRUE(std::holds_alternative<std::vector<PartidaPreparada>>(aberto));
            if (!std::holds_alternative<std::vector<PartidaPreparada>>(aberto)) break;
            auto jogos = std::get<std::vector<PartidaPreparada>>(std::move(aberto));
            const bool ultimo = c.rodada + 1 == rodadas && c.etapa == Etapa::FimDeSemana;
            if (ultimo) {
                // A conversation still waiting for the coach's answer.
                Conversa conversa;
                conversa.id = c.proxima_conversa++;
                conversa.jogador = c.clubes[c.clube].elenco.at(0).id;
                conversa.nome = c.clubes[c.clube].elenco.at(0).nome;
                conversa.temporada = c.temporada;
                conversa.rodada = c.rodada;
                c.conversas.push_back(conversa);
                r.antes = c;
                r.jogos = jogos;
            }
            RodadaView v = processar_rodada(c, jogos, resultados_sinteticos(jogos));
            if (ultimo) {
                r.ultimo_dia = std::move(v);
                break;
            }
        }
        r.depois = std::move(c);
        return r;
    }();
    return t;
}

const Liga& liga(const Career& c, const std::string& pais, uint8_t nivel) {
    const auto it = std::find_if(c.ligas.begin(), c.ligas.end(),
                                 [&](const Liga& l) { return l.pais == pais && l.divisao == nivel; });
    EXPECT_NE(it, c.ligas.end()) << pais << nivel;
    return *it;
}

bool tem(const std::vector<std::string>& linhas, const std::string& linha) {
    return std::find(linhas.begin(), linhas.end(), linha) != linhas.end();
}

TEST(FechamentoDaTemporada, SobemECaemPelasRegrasDoMundoEmbutido) {
    const TemporadaJogada& t = temporada_jogada();
    ASSERT_EQ(t.antes.temporada, 2026u);
    ASSERT_EQ(t.depois.temporada, 2027u);
    EXPECT_EQ(t.depois.rodada, 0u);
    EXPECT_EQ(t.depois.etapa, Etapa::MeioDeSemana);

    // (country, level, clubs up, clubs down) of the built-in world.
    struct Regra {
        const char* pais;
        uint8_t nivel;
        uint64_t sobem;
        uint64_t caem;
    };
    const Regra regras[] = {{"BRA", 1, 0, 4}, {"BRA", 2, 4, 4}, {"BRA", 3, 4, 2}, {"BRA", 4, 0, 0},
                            {"ESP", 1, 0, 3}, {"ESP", 2, 3, 0}, {"ENG", 1, 0, 3}, {"ENG", 2, 3, 0}};
    std::map<uint64_t, uint8_t> esperado;
    for (const Clube& c : t.antes.clubes) esperado[c.id] = c.divisao;
    for (const Regra& r : regras) {
        const auto tabela = calcular_classificacao(liga(t.antes, r.pais, r.nivel));
        ASSERT_EQ(tabela.size(), 20u);
        for (uint64_t k = 0; k < r.sobem; ++k) esperado[tabela[k].clube] = static_cast<uint8_t>(r.nivel - 1);
        for (uint64_t k = 0; k < r.caem; ++k) esperado[tabela[19 - k].clube] = static_cast<uint8_t>(r.nivel + 1);
        for (uint64_t k = 0; k < tabela.size(); ++k)
            EXPECT_EQ(t.depois.clubes[tabela[k].clube].posicao_anterior, k + 1) << r.pais << int(r.nivel);
    }
    // The fourth level's play-off finalists go up, whoever won the final.
    const Liga& quarta = liga(t.antes, "BRA", 4);
    ASSERT_FALSE(quarta.mata_mata.empty());
    const JogoCopa final = quarta.mata_mata.back().jogos.at(0);
    esperado[final.mandante] = 3;
    esperado[final.visitante] = 3;
    for (const Clube& c : t.depois.clubes) EXPECT_EQ(c.divisao, esperado[c.id]) << c.nome;

    // Every playable division keeps its 20 clubs, in the new season's league.
    for (const Regra& r : regras) EXPECT_EQ(liga(t.depois, r.pais, r.nivel).clubes.size(), 20u) << r.pais << int(r.nivel);
    for (const Liga& l : t.depois.ligas)
        for (const auto& rodada : l.rodadas)
            for (const Partida& p : rodada) EXPECT_FALSE(p.placar);
}

TEST(FechamentoDaTemporada, CampeoesRankingEProximaTemporada) {
    const TemporadaJogada& t = temporada_jogada();
    const Career& a = t.antes;
    const Career& d = t.depois;
    // The table's leader wins a league; the play-off's final winner wins the fourth level.
    const uint64_t lider = calcular_classificacao(liga(a, "BRA", 1)).front().clube;
    EXPECT_TRUE(tem(d.clubes[lider].titulos, "Série A 2026"));
    EXPECT_TRUE(tem(t.ultimo_dia.mensagens, "Série A de 2026: " + d.clubes[lider].nome));
    uint64_t campeoes_da_d = 0;
    for (const Clube& c : d.clubes) campeoes_da_d += tem(c.titulos, "Série D 2026") ? 1 : 0;
    EXPECT_EQ(campeoes_da_d, 1u);

    // One new ranking entry for every club; the user's points go to his own list.
    for (uint64_t i = 0; i < d.clubes.size(); ++i) {
        EXPECT_EQ(d.clubes[i].ranking.size(), a.clubes[i].ranking.size() + 1) << i;
        EXPECT_EQ(d.clubes[i].ranking_tecnico.size(), a.clubes[i].ranking_tecnico.size() + (i == d.clube ? 0 : 1)) << i;
    }
    EXPECT_EQ(d.ranking_tecnico.size(), a.ranking_tecnico.size() + 1);
    EXPECT_EQ(d.ranking_tecnico.front(), d.clubes[d.clube].ranking.front());
    EXPECT_GT(d.clubes[lider].ranking.front(), 0u);

    // The national cup's champion opens the next Libertadores.
    const auto copa = std::find_if(a.copas.begin(), a.copas.end(), [](const Copa& c) { return c.pais == "BRA"; });
    ASSERT_NE(copa, a.copas.end());
    const auto campeao_da_copa = vencedor_do_jogo(copa->fases.back().jogos.at(0));
    ASSERT_TRUE(campeao_da_copa);
    const auto lib = std::find_if(d.continentais.begin(), d.continentais.end(), [](const Torneio& x) { return x.codigo == "LIB"; });
    ASSERT_NE(lib, d.continentais.end());
    EXPECT_EQ(lib->temporada, 2027u);
    EXPECT_TRUE(tem_clube(*lib, *campeao_da_copa));

    // The history keeps the close's lines; the dressing room is empty.
    for (const std::string& linha : t.ultimo_dia.mensagens)
        if (linha.find(" de 2026: ") != std::string::npos) {
            EXPECT_TRUE(tem(d.historico, linha)) << linha;
        }
    EXPECT_TRUE(d.conversas.empty());
    for (const Clube& c : d.clubes)
        for (const Jogador& j : c.elenco) EXPECT_FALSE(j.emprestimo) << j.nome;

    // The squads' turn: every computer club starts the season with 22 players or more, and
    // no contract in a squad has ended.
    for (const Clube& c : d.clubes) {
        if (c.id != d.clube) {
            EXPECT_GE(c.elenco.size(), 22u) << c.nome;
        }
        for (const Jogador& j : c.elenco) EXPECT_GT(j.contrato_ate, 2027u) << c.nome << " " << j.nome;
    }
}

// The best eleven of the user's division is named in one line, and every named player of
// every division counts one more selection.
TEST(FechamentoDaTemporada, SelecoesDaTemporada) {
    const TemporadaJogada& t = temporada_jogada();
    const Clube& seu = t.antes.clubes[t.antes.clube];
    ASSERT_EQ(seu.pais, "BRA");
    ASSERT_EQ(seu.divisao, 1);
    const auto achar = [](const Career& c, uint64_t id) -> const Jogador* {
        for (const Clube& clube : c.clubes)
            for (const Jogador& j : clube.elenco)
                if (j.id == id) return &j;
        return nullptr;
    };
    for (const auto& [pais, nivel] : {std::pair<std::string, uint8_t>{"BRA", 1}, {"BRA", 3}, {"ENG", 2}}) {
        const auto selecao = estatisticas_de(t.antes, pais, nivel).selecao;
        ASSERT_EQ(selecao.size(), 11u) << pais << int(nivel);
        for (const VagaDaSelecaoDaTemporada& v : selecao) {
            const Jogador* antes = achar(t.antes, v.id);
            const Jogador* depois = achar(t.depois, v.id);
            ASSERT_TRUE(antes);
            if (depois) {  // unless he retired
                EXPECT_EQ(depois->selecoes, antes->selecoes + 1) << v.nome;
            }
        }
        if (pais == "BRA" && nivel == 1) {
            std::string linha = "Seleção da Série A de 2026: ";
            for (size_t i = 0; i < selecao.size(); ++i)
                linha += (i ? ", " : "") + selecao[i].nome + " (" + selecao[i].sigla + ")";
            EXPECT_TRUE(tem(t.ultimo_dia.mensagens, linha)) << linha;
        }
    }
    uint64_t linhas = 0;
    for (const std::string& m : t.ultimo_dia.mensagens) linhas += m.rfind("Seleção da ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(linhas, 1u);
}

// A season closed before any match (2027: no World Cup): the tables in club order decide,
// the leagues give no points, and the history ends with the close's lines.
TEST(FechamentoDaTemporada, TemporadaSemJogos) {
    Career c = carreira_nova();
    c.temporada = 2027;
    montar_temporada(c);
    const Career antes = c;
    const std::vector<std::string> m = encerrar_temporada(c);
    EXPECT_EQ(c.temporada, 2028u);
    EXPECT_EQ(c.rodada, 0u);
    ASSERT_FALSE(c.mundial);
    const auto tabela = calcular_classificacao(liga(antes, "BRA", 1));
    EXPECT_EQ(m.at(0), "Série A de 2027: " + c.clubes[tabela.front().clube].nome);
    for (uint64_t k = 0; k < 4; ++k) EXPECT_EQ(c.clubes[tabela[19 - k].clube].divisao, 2);
    ASSERT_GE(c.historico.size(), m.size());
    EXPECT_TRUE(std::equal(m.begin(), m.end(), c.historico.end() - static_cast<long>(m.size())));
    Career sem_ligas = antes;
    sem_ligas.ligas.clear();
    std::vector<uint32_t> fora_das_ligas;
    for (uint64_t i = 0; i < c.clubes.size(); ++i) {
        ASSERT_EQ(c.clubes[i].ranking.size(), 1u);
        fora_das_ligas.push_back(c.clubes[i].ranking[0]);
    }
    EXPECT_EQ(fora_das_ligas, pontos_da_temporada(sem_ligas, pacote_do_processo()));
}

// A coach who renewed nobody: his whole squad leaves at the close, and his club starts the
// next season with 18, signed from the free agents with a line of news for each.
TEST(FechamentoDaTemporada, SemRenovarNinguemComecaComDezoito) {
    Career c = carreira_nova();
    c.temporada = 2027;
    montar_temporada(c);
    for (Jogador& j : c.clubes[c.clube].elenco) j.contrato_ate = 2028;
    ASSERT_GE(c.clubes[c.clube].elenco.size(), 22u);
    // Players of a season in the pool, more than any club could want.
    for (uint64_t k = 0; k < 60; ++k) {
        Jogador l = c.clubes[1].elenco.at(k % c.clubes[1].elenco.size());
        l.id = 900'000 + k;
        l.nome = "Livre " + std::to_string(k);
        l.temporadas_livre = 1;
        c.livres.push_back(l);
    }
    const std::vector<std::string> m = encerrar_temporada(c);
    const Clube& meu = c.clubes[c.clube];
    ASSERT_EQ(meu.elenco.size(), 18u);
    EXPECT_EQ(meu.titulares.size(), 11u);
    for (const Jogador& j : meu.elenco) {
        EXPECT_EQ(j.nome.rfind("Livre ", 0), 0u) << j.nome;
        EXPECT_GT(j.contrato_ate, 2028u) << j.nome;
        EXPECT_TRUE(tem(m, "Elenco curto: " + j.nome + " estava sem clube e assinou até " +
                               std::to_string(j.contrato_ate) + " por " + reais(j.salario) + " ao ano."))
            << j.nome;
    }
}

// A career whose third level lost its league is none the game makes, and no load lets in:
// the close would send clubs into a division that plays nothing, so it stops before
// anything changes, saying which rule of the package the leagues break.
TEST(FechamentoDaTemporada, DivisaoSemLigaEhInvarianteQuebrada) {
    Career c = carreira_nova();
    c.temporada = 2027;
    montar_temporada(c);
    std::erase_if(c.ligas, [](const Liga& l) { return l.pais == "BRA" && l.divisao == 3; });
    EXPECT_DEATH(encerrar_temporada(c),
                 "invariante quebrada: fechamento: o pacote em uso tem a Série C de BRA, que este save não joga");
}

// The same career and day give the same close, to the byte.
TEST(FechamentoDaTemporada, MesmaSementeMesmoFechamento) {
    const TemporadaJogada& t = temporada_jogada();
    Career de_novo = t.antes;
    const RodadaView v = processar_rodada(de_novo, t.jogos, resultados_sinteticos(t.jogos));
    EXPECT_EQ(v.mensagens, t.ultimo_dia.mensagens);
    EXPECT_TRUE(de_novo == t.depois);
}

// The board's verdict closes the played season's lines: Tamape FC (reputation 88) ends 2nd
// with the 4th as its target and approves; its coach, fallen to 29, restarts at
// 55 + 0.3 × (29 − 88) = 37.3, "pressionado".
TEST(FechamentoDaTemporada, VereditoDaTemporadaJogada) {
    const TemporadaJogada& t = temporada_jogada();
    const Career& d = t.depois;
    const Clube& seu = d.clubes[d.clube];
    ASSERT_EQ(seu.nome, "Tamape FC");
    ASSERT_EQ(seu.reputacao, 88u);
    EXPECT_EQ(seu.posicao_anterior, std::optional<uint64_t>(2u));
    EXPECT_EQ(meta_da_diretoria(t.antes).alvo, 4u);
    EXPECT_EQ(d.reputacao_tecnico, 29u);
    const std::string linha =
        "A diretoria do Tamape FC aprovou a temporada. Para a próxima: Brigar pelo título da Série A: um ano fora "
        "dos 4 primeiros não seria aceito.";
    ASSERT_FALSE(t.ultimo_dia.mensagens.empty());
    EXPECT_EQ(t.ultimo_dia.mensagens.back(), linha);
    EXPECT_EQ(d.historico.back(), linha);
    EXPECT_FLOAT_EQ(d.paciencia, 37.3f);
    EXPECT_EQ(d.clima_avisado, 2u);
    EXPECT_FALSE(d.demissao);
    EXPECT_FALSE(d.convite_selecao);  // 2027: the World Cup of 2030 is too far
}

// 2029 closed before any match: the tables in club order make Tamape FC champion. With a
// coach of 90 (100 after the title) it restarts at 55 + 0.3 × 12 + 22 = 80.6; a seed
// whose draw for 2030 falls below 0.55 brings Brazil's invitation, the close's last line.
// With a dismissal pending there is no verdict, and the invitation still comes.
TEST(FechamentoDaTemporada, VereditoEConviteAntesDaCopa) {
    Career c = carreira_nova();
    c.seed = 4;
    c.temporada = 2029;
    montar_temporada(c);
    c.reputacao_tecnico = 90;
    Career pendente = c;
    const std::vector<std::string> m = encerrar_temporada(c);
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m.front(), "Série A de 2029: Tamape FC");
    EXPECT_EQ(m[m.size() - 2],
              "A diretoria do Tamape FC aprovou a temporada. Para a próxima: Brigar pelo título da Série A: um ano "
              "fora dos 4 primeiros não seria aceito.");
    EXPECT_EQ(m.back(), "A seleção de Brasil quer você como técnico para a Copa do Mundo de 2030.");
    EXPECT_EQ(c.historico.back(), m.back());
    EXPECT_EQ(c.reputacao_tecnico, 100u);
    EXPECT_FLOAT_EQ(c.paciencia, 80.6f);
    EXPECT_EQ(c.clima_avisado, 0u);
    EXPECT_EQ(c.convite_selecao, std::optional<std::string>("BRA"));

    pendente.demissao = Demissao{pendente.clube, "Tamape FC", "motivo", 2029, 30, {1}};
    pendente.paciencia = 0.0f;
    pendente.clima_avisado = 3;
    const std::vector<std::string> n = encerrar_temporada(pendente);
    for (const std::string& l : n) EXPECT_NE(l.rfind("A diretoria do ", 0), 0u) << l;
    EXPECT_EQ(n.back(), "A seleção de Brasil quer você como técnico para a Copa do Mundo de 2030.");
    EXPECT_EQ(pendente.clube, c.clube);
    EXPECT_EQ(pendente.paciencia, 0.0f);
    EXPECT_EQ(pendente.clima_avisado, 3u);
    EXPECT_FALSE(pendente.proposta);
}

}  // namespace
