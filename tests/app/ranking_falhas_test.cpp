// The ranking client against damaged files and misbehaving services: nothing crashes,
// hangs or throws, no command waits on the network, and no accepted event goes twice.
#include "app/instalacao.h"
#include "app/nuvem.h"
#include "tests/app/ranking_apoio.h"
#include "tests/fifo_de_teste.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <atomic>
#include <random>
#include <set>
#include <sstream>

using Json = nlohmann::json;
using namespace std::chrono_literals;

namespace {
std::string aninhado(size_t niveis) { return std::string(niveis, '[') + std::string(niveis, ']'); }

std::vector<Json> enviados(const apoio::Pedido& p) { return Json::parse(p.corpo).at("eventos"); }

// Time-outs no test outlasts: a client that waits on the service waits until it is let go.
const Prazos SEM_PRESSA{std::chrono::minutes(10), std::chrono::minutes(10)};
}  // namespace

TEST(FilaDoRanking, LinhaFundaDemaisNaoTemValor) {
    apoio::Ambiente amb;
    apoio::Servidor servidor;
    setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
    // 127 levels are what the codec reads; one more is refused, 100,000 crashed the writer.
    // A line that deep is over the journal's bound and counts as no event; 30,000 levels
    // fit under it and still reach the depth check.
    const std::string linhas = "{\"n\":0}\n" + aninhado(127) + "\n" + aninhado(128) + "\n" +
                               "[\"" + std::string(200, '[') + "\"]\n" + aninhado(30000) + "\n" +
                               aninhado(100000) + "\n{\"n\":1}\n";
    amb.escrever(amb.fila(), linhas);
    std::ostringstream erros;
    amb.escrever(amb.instalacao(), R"({"id":"x","ranking":false,"criada_em":1})");
    preparar_ranking(erros);
    EXPECT_EQ(erros.str(), aviso_de_eventos_pendentes(6));
    enviar_eventos("i", std::nullopt);
    ASSERT_EQ(servidor.pedidos().size(), 1u);
    const std::vector<Json> v = enviados(servidor.pedidos()[0]);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], Json::parse("{\"n\":0}"));
    EXPECT_EQ(v[1].dump(), aninhado(127));
    EXPECT_EQ(v[2], Json::array({std::string(200, '[')}));  // brackets inside a text don't nest
    EXPECT_EQ(v[3], Json::parse("{\"n\":1}"));
    EXPECT_FALSE(amb.ler(amb.fila())) << "the deep lines leave with the accepted batch";
}

TEST(FilaDoRanking, SoArquivosComuns) {
    enum Coisa { pasta, fifo, esparso };
    struct Caso {
        const char* nome;
        bool da_instalacao;  // else the queue
        Coisa coisa;
    };
    const Caso casos[] = {
        {"pasta no lugar de instalacao.json", true, pasta},
        {"FIFO no lugar de instalacao.json", true, fifo},
        // Longer than the memory, on no disk: unreadable, not held whole.
        {"1 TiB esparso no lugar de instalacao.json", true, esparso},
        {"pasta no lugar de eventos.jsonl", false, pasta},
        {"FIFO no lugar de eventos.jsonl", false, fifo},
        {"1 TiB esparso no lugar de eventos.jsonl", false, esparso},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        apoio::Ambiente amb;
        apoio::Servidor servidor;
        setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
        std::filesystem::create_directories(amb.pasta());
        const std::filesystem::path alvo = c.da_instalacao ? amb.instalacao() : amb.fila();
        if (c.coisa == pasta) {
            std::filesystem::create_directories(alvo / "dentro");
        } else if (c.coisa == esparso) {
            amb.escrever(alvo, R"({"id":"x","criada_em":1})");
            std::filesystem::resize_file(alvo, uintmax_t{1} << 40);
        } else {
            ASSERT_EQ(::mkfifo(alvo.c_str(), 0644), 0);
        }
        if (!c.da_instalacao) amb.escrever(amb.instalacao(), R"({"id":"x","criada_em":1})");

        // Kept to the case's end: once a call stuck on the FIFO, the upload threads it
        // started must get past the FIFO too.
        SemTravarNoFifo sem_travar(alvo);
        Instalacao i;
        std::ostringstream erros;
        EXPECT_TRUE(sem_travar.volta([&] { i = preparar_ranking(erros); })) << "travou em " << alvo;
        EXPECT_EQ(erros.str(), "") << "an unreadable queue counts as empty";
        EXPECT_FALSE(i.id.empty());
        EXPECT_TRUE(i.ranking);
        if (c.da_instalacao) {
            // A new identity; written when the file's place could take it.
            if (c.coisa == pasta) {
                EXPECT_TRUE(std::filesystem::is_directory(alvo));
            } else {
                // Read only once it is the small file written: a file left in place would
                // be a terabyte, or a FIFO, to read here.
                const bool escrito = std::filesystem::is_regular_file(alvo) && std::filesystem::file_size(alvo) < 4096;
                EXPECT_TRUE(escrito) << "a nova identidade não substituiu " << alvo;
                if (escrito) {
                    EXPECT_EQ(instalacao_de_texto(*amb.ler(alvo)), i);
                }
            }
            EXPECT_NE(i.id, "x");
        } else {
            EXPECT_EQ(i.id, "x");
            if (c.coisa == esparso) {
                // Unreadable, as a queue: the next event starts a new one in its place.
                EXPECT_TRUE(sem_travar.volta([&] { EXPECT_TRUE(anexar_a_fila("{}")); })) << "travou em " << alvo;
                EXPECT_EQ(std::filesystem::file_size(alvo), 3u);
                ASSERT_TRUE(esperar_envios(20s));
                continue;
            }
            EXPECT_TRUE(sem_travar.volta([&] { EXPECT_FALSE(anexar_a_fila("{}")); })) << "travou em " << alvo;
            EXPECT_TRUE(sem_travar.volta([&] { enviar_eventos("x", std::nullopt); })) << "travou em " << alvo;
            EXPECT_TRUE(servidor.pedidos().empty());
        }
        ASSERT_TRUE(esperar_envios(20s));
    }
}

TEST(Instalacao, GravadaPorInteiroNuncaNoLugar) {
    apoio::Ambiente amb;
    amb.escrever(amb.instalacao(), R"({"id":"velha","ranking":false,"criada_em":1})");
    // A hard link keeps the old file's bytes: a write in place would change them too.
    const std::filesystem::path vinculo = amb.pasta() / "vinculo";
    std::filesystem::create_hard_link(amb.instalacao(), vinculo);
    // A stale temporary (even a folder) from an interrupted write doesn't stop the next.
    std::filesystem::create_directories(amb.pasta() / "instalacao.json.tmp" / "x");
    const Instalacao nova{"nova", "Zé", false, 2};
    gravar_instalacao(nova);
    EXPECT_EQ(instalacao_de_texto(*amb.ler(amb.instalacao())), nova);
    EXPECT_EQ(amb.ler(vinculo), R"({"id":"velha","ranking":false,"criada_em":1})");
    EXPECT_FALSE(std::filesystem::exists(amb.pasta() / "instalacao.json.tmp"));
}

TEST(EnvioDoRanking, StatusDoisXXBastaCorpoNaoImporta) {
    using C = apoio::Resposta::Corpo;
    struct Caso {
        const char* nome;
        apoio::Resposta resposta;
        bool aceito;
    };
    const Caso casos[] = {
        {"200 de corpo cortado", {200, 0ms, C::cortado}, true},
        // Not a 204: the client reads no body after one, so a held body there can't be waited for.
        {"202 de corpo preso", {202, 0ms, C::preso}, true},
        {"299 de corpo preso", {299, 0ms, C::preso}, true},
        {"500 de corpo cortado", {500, 0ms, C::cortado}, false},
        {"503 de corpo lento", {503, 0ms, C::lento}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        apoio::Ambiente amb;
        apoio::Servidor servidor;
        servidor.responder([&](size_t) { return c.resposta; });
        setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
        amb.escrever(amb.fila(), "{\"n\":0}\n{\"n\":1}\n");
        // A held body is let go only once the upload has returned.
        apoio::EmParalelo envio([] { enviar_eventos("i", std::nullopt, SEM_PRESSA); }, [&] { servidor.soltar(); });
        const bool voltou = envio.voltou();
        envio.terminar();
        if (c.aceito) {
            EXPECT_TRUE(voltou) << "the body is never waited for";
            EXPECT_FALSE(amb.ler(amb.fila()));
        } else {
            EXPECT_EQ(amb.ler(amb.fila()), "{\"n\":0}\n{\"n\":1}\n");
        }
        EXPECT_EQ(servidor.pedidos().size(), 1u);
    }
}

TEST(EnvioDoRanking, ServicoParadoNaoPrendeComandosNemEmpilhaEnvios) {
    apoio::Ambiente amb;
    apoio::Servidor servidor;
    servidor.segurar();
    setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
    amb.escrever(amb.fila(), "{\"n\":0}\n");
    Instalado instalado;
    instalado.instalacao = {"i", std::nullopt, true, 0};
    iniciar_envio(instalado.instalacao);
    ASSERT_TRUE(servidor.esperar(1));

    // Every command that touches the identity or the queue answers while the request
    // hangs: the request is let go only after their answers, its client still waiting.
    apoio::EmParalelo comandos(
        [&] {
            for (int k = 0; k < 10; ++k) {
                definir_ranking(instalado, true);
                definir_apelido(instalado, "Zé");
                evento_carreira_iniciada(instalado, {static_cast<uint64_t>(k), "T", "C", "BRA", 1, 2026});
                contar_eventos_pendentes();
            }
        },
        [&] { servidor.soltar(); });
    ASSERT_TRUE(comandos.voltou()) << "a command waited on the network";
    EXPECT_EQ(servidor.pedidos().size(), 1u) << "one upload in flight, whatever the triggers";
    EXPECT_EQ(contar_eventos_pendentes(), 11u);

    comandos.terminar();  // the first batch accepted; the triggers meanwhile make one more run
    EXPECT_EQ(servidor.desistencias(), 0u) << "the commands returned only once the client gave up";
    ASSERT_TRUE(esperar_envios(20s));
    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(enviados(pedidos[0]).size(), 1u);
    EXPECT_EQ(enviados(pedidos[1]).size(), 10u);
    EXPECT_FALSE(amb.ler(amb.fila()));
}

// 100 events appended from two threads while the service misbehaves at random (errors,
// answers late or past the time-out, bodies cut or stalled after a 2xx), then behaves.
// Every event reaches a 2xx exactly once, and switching the ranking off never waits on
// the network. (What the commands cost meanwhile is measured by bench/ranking.cpp.)
TEST(EnvioDoRanking, SoakContraServicoInstavel) {
    using C = apoio::Resposta::Corpo;
    apoio::Ambiente amb;
    apoio::Servidor servidor;
    std::atomic<bool> instavel{true};
    std::mt19937 sorte(20260517);
    std::mutex trava_da_sorte;
    servidor.responder([&](size_t) -> apoio::Resposta {
        if (!instavel) return {200};
        std::lock_guard t(trava_da_sorte);
        switch (sorte() % 7) {
            case 0: return {500};
            case 1: return {503, 300ms};
            case 2: return {200, 0ms, C::cortado};
            case 3: return {201, 0ms, C::lento};
            case 4: return {404, 0ms, C::lento};
            case 5: return {200, 100ms};
            default: return {502, 2500ms};  // past the client's time-out: not accepted either way
        }
    });
    setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
    Instalado instalado;
    instalado.instalacao = {"i", std::nullopt, true, 0};
    // The game's threads use the default time-outs; a run here uses short ones so that
    // the soak ends soon. Its own thread plays the upload, taking turns with the triggers'.
    std::atomic<bool> fim{false};
    std::thread envios([&] {
        while (!fim) enviar_eventos("i", std::nullopt, Prazos{1500ms, 1500ms});
    });

    // The commands that trigger uploads keep coming meanwhile, spaced out so that the
    // service's answers fall between them.
    std::atomic<bool> sondando{true};
    std::thread sonda([&] {
        while (sondando) {
            definir_ranking(instalado, true);
            contar_eventos_pendentes();
            std::this_thread::sleep_for(20ms);
        }
    });
    auto anexar = [&](int desde) {
        for (int i = desde; i < desde + 50; ++i) {
            {
                std::lock_guard t(instalado.trava);
                registrar_evento(instalado.instalacao, "teste", Json{{"n", i}});
            }
            std::this_thread::sleep_for(30ms);
        }
    };
    std::thread a(anexar, 0), b(anexar, 50);
    a.join();
    b.join();
    // The last events meet the unstable service too before it behaves.
    const size_t ate_aqui = servidor.pedidos().size();
    EXPECT_TRUE(apoio::esperar_ate(
        [&] { return servidor.pedidos().size() >= ate_aqui + 3 || contar_eventos_pendentes() == 0; }));
    instavel = false;
    EXPECT_TRUE(apoio::esperar_ate([] { return contar_eventos_pendentes() == 0; }));
    sondando = false;
    sonda.join();
    fim = true;
    envios.join();
    ASSERT_TRUE(esperar_envios(30s));

    EXPECT_EQ(contar_eventos_pendentes(), 0u);
    std::multiset<int> aceitos;
    size_t recusados = 0;
    for (const apoio::Pedido& p : servidor.pedidos()) {
        if (p.status < 200 || p.status > 299) {
            ++recusados;
            continue;
        }
        for (const Json& e : enviados(p)) aceitos.insert(e.at("dados").at("n").get<int>());
    }
    std::multiset<int> todos;
    for (int i = 0; i < 100; ++i) todos.insert(i);
    EXPECT_EQ(aceitos, todos) << "each event accepted once: none lost, none sent again after a 2xx";
    EXPECT_GT(recusados, 0u);

    // And switching the ranking off, with a request hanging: at once, and for good. The
    // request is let go only once the switch has returned.
    ASSERT_TRUE(anexar_a_fila(linha_do_evento("teste", Json{{"n", 100}})));
    servidor.segurar();
    const size_t antes = servidor.pedidos().size();
    apoio::EmParalelo pendurado([] { enviar_eventos("i", std::nullopt, SEM_PRESSA); }, [&] { servidor.soltar(); });
    ASSERT_TRUE(servidor.esperar(antes + 1));
    {
        apoio::EmParalelo desligar([&] { definir_ranking(instalado, false); }, [&] { servidor.soltar(); });
        EXPECT_TRUE(desligar.voltou()) << "switching off waited on the network";
    }
    pendurado.terminar();
    ASSERT_TRUE(esperar_envios(30s));
    EXPECT_FALSE(amb.ler(amb.fila()));
}
