/*
 * Checks the ranking's event queue from a line appended on disk to a batch posted to a local
 * server. The queue is a text file with one JSON event per line; an upload takes at most 20 lines
 * from its front and removes them once the server answers with a 2xx status. Most tests follow one
 * pattern: point QUINTAVERA_API at a local server, write the file, run an upload, then compare the
 * file's text and the requests received. An upload called directly is over when it returns, but
 * one started by an event or a command runs in the background and must be waited for before the
 * file is read. Servers answering 500 are used to keep the queue readable after an upload.
 */
#include "app/nuvem.h"

#include "app/comandos.h"
#include "career/core/lib.h"
#include "career/world/mundo.h"
#include "tests/app/ranking_apoio.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <sstream>

using Json = nlohmann::json;

namespace {
// n journal lines {"n":<desde>} … each followed by `fim`.
std::string eventos(int desde, int ate, const std::string& fim = "\n") {
    // The range is half open: eventos(20, 25) gives the five lines numbered 20 to 24, and equal
    // bounds give an empty text.
    std::string texto;
    for (int i = desde; i < ate; ++i) texto += "{\"n\":" + std::to_string(i) + "}" + fim;
    return texto;
}

// Keeps the order of the body, so comparing with de_ate checks order as well as content.
std::vector<int> numeros_enviados(const apoio::Pedido& p) {
    std::vector<int> ns;
    const Json corpo = Json::parse(p.corpo);
    for (const Json& e : corpo.at("eventos")) ns.push_back(e.at("n").get<int>());
    return ns;
}

// A missing header and an empty one both give "".
std::string cabecalho(const apoio::Pedido& p, const char* nome) {
    const auto it = p.cabecalhos.find(nome);
    return it == p.cabecalhos.end() ? "" : it->second;
}

// Half open like eventos, so the same pair of bounds describes the lines written and the numbers
// sent.
std::vector<int> de_ate(int desde, int ate) {
    std::vector<int> v;
    for (int i = desde; i < ate; ++i) v.push_back(i);
    return v;
}

// Waits for the upload thread that the test started: the server saw n requests and
// no upload runs any more.
void aguardar_pedidos(apoio::Servidor& servidor, size_t n) {
    // The order matters. The server sees a request before the client has handled the answer and
    // updated the queue, so reading the file after the first wait alone would race with the upload
    // thread. The count is the server's total so far, not the number of new requests.
    ASSERT_TRUE(servidor.esperar(n));
    ASSERT_TRUE(esperar_envios(std::chrono::seconds(20)));
}
}  // namespace

TEST(FilaDoRanking, Linhas) {
    struct Caso {
        const char* texto;
        std::vector<std::string> linhas;
    };
    // A carriage return is dropped only right before the line feed: "a\rb" stays one line. Lines
    // of white space alone vanish, but a line that is kept holds on to its leading and trailing
    // spaces.
    const Caso casos[] = {
        {"", {}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\n\n \t\nb", {"a", "b"}},
        {"  a  \n\xe2\x80\x83\n", {"  a  "}},
        {"a\rb\n", {"a\rb"}},
        {"\n\n\r\n", {}},
    };
    for (const Caso& c : casos) EXPECT_EQ(linhas_nao_vazias(c.texto), c.linhas) << c.texto;
}

TEST(FilaDoRanking, LinhaDoEvento) {
    // The keys are given out of order, z before a before m, so the sorted result below is not a
    // matter of luck.
    const std::string linha =
        linha_do_evento("carreira_iniciada", Json{{"z", 1}, {"a", "Zé"}, {"m", Json::object()}});
    const Json v = Json::parse(linha);
    // Parsing and dumping gives the compact form with sorted keys; equality proves that the line
    // was already written that way.
    EXPECT_EQ(v.dump(), linha) << "compact, keys in ascending order";
    EXPECT_EQ(v.size(), 4u);
    EXPECT_EQ(v.at("dados").dump(), R"({"a":"Zé","m":{},"z":1})");
    EXPECT_EQ(v.at("tipo"), "carreira_iniciada");
    EXPECT_TRUE(v.at("em").is_number_unsigned());
    const std::string id = v.at("id");
    EXPECT_EQ(id.size(), 24u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos) << id;
    // Two events of the same kind with the same data must still give different lines.
    EXPECT_NE(linha_do_evento("x", Json::object()), linha_do_evento("x", Json::object()));
}

TEST(FilaDoRanking, Anexar) {
    struct Caso {
        const char* nome;
        std::optional<std::string> antes;
        std::string depois;  // without the new line
    };
    const Caso casos[] = {
        {"sem arquivo", std::nullopt, ""},
        {"99 linhas", eventos(0, 99), eventos(0, 99)},
        {"100 linhas", eventos(0, 100), eventos(1, 100)},
        {"150 linhas", eventos(0, 150), eventos(51, 150)},
        {"CRLF", eventos(0, 3, "\r\n"), eventos(0, 3)},
        {"linhas em branco", "\n  {\"n\":0}\n\n \t\nnão é json\n", "  {\"n\":0}\nnão é json\n"},
        {"sem quebra no fim", "{\"n\":0}", eventos(0, 1)},
        {"não é UTF-8", "{\"n\":\"\xff\"}\n", ""},
    };
    for (const Caso& c : casos) {
        apoio::Ambiente amb;
        // No text means no file at all, which is a different case from an empty file.
        if (c.antes) amb.escrever(amb.fila(), *c.antes);
        EXPECT_TRUE(anexar_a_fila("{\"novo\":1}")) << c.nome;
        EXPECT_EQ(amb.ler(amb.fila()), c.depois + "{\"novo\":1}\n") << c.nome;
    }
}

TEST(FilaDoRanking, AnexarSemPasta) {
    apoio::Ambiente amb;
    amb.escrever(amb.pasta() / "arquivo", "x");
    // The data folder is placed beneath an ordinary file, so it cannot be created. The append must
    // report that by returning false.
    setenv("PRANCHETA_BOLA_DADOS", (amb.pasta() / "arquivo" / "dentro").c_str(), 1);
    EXPECT_FALSE(anexar_a_fila("{}"));
}

TEST(FilaDoRanking, NadaComRankingDesligado) {
    apoio::Ambiente amb;
    Instalado instalado;
    instalado.instalacao = {"id", std::nullopt, false, 0};
    registrar_evento(instalado.instalacao, "carreira_iniciada", Json::object());
    evento_carreira_iniciada(instalado, {});
    App app;
    // The career stands in 2027 and the earlier panel in 2026, a change that would queue a season
    // event if the ranking were on. Only the switch keeps it silent.
    app.carreira = Career{};
    app.carreira->temporada = 2027;
    evento_temporada_encerrada(app, instalado, {1, 2026, 3, 1},
                               [](const Career&) { return TecnicoAposFechamento{}; });
    EXPECT_FALSE(amb.ler(amb.fila()));
    // Not even the data folder may be created while the ranking is off.
    EXPECT_FALSE(std::filesystem::exists(amb.pasta()));
}

TEST(FilaDoRanking, EventosDaCarreira) {
    apoio::Ambiente amb;
    apoio::Servidor servidor(500);  // keeps the queue, so the journal can be read after the upload
    setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
    Instalado instalado;
    instalado.instalacao = {"id", "Zé", true, 0};

    // The seed is the largest 64-bit number. It is expected back as a JSON string, because readers
    // that hold numbers as doubles would round it.
    evento_carreira_iniciada(instalado, {18446744073709551615ull, "Técnico", "Clube \"A\"", "BRA", 2, 2026});
    aguardar_pedidos(servidor, 1);

    App app;
    std::optional<Career>& carreira = app.carreira;
    // The state before the season closed: position 7, season 2026, 61 points, division 2. The
    // event must report these values, not those of the career as it is now.
    const PainelAntes antes{7, 2026, 61, 2};
    // The title count is taken from the number of clubs, so the 3 expected below shows that the
    // callback was given the current career.
    const auto tecnico = [](const Career& c) {
        return TecnicoAposFechamento{static_cast<uint32_t>(c.clubes.size()), 77};
    };
    // Of the three calls only the last queues anything: the first has no career and the second
    // finds the season unchanged.
    evento_temporada_encerrada(app, instalado, antes, tecnico);  // no career
    carreira = Career{};
    carreira->seed = 5;
    carreira->temporada = 2026;
    carreira->reputacao_tecnico = 40;
    carreira->clubes.resize(3);
    evento_temporada_encerrada(app, instalado, antes, tecnico);  // same season
    carreira->temporada = 2025;  // a different number, not a greater one
    evento_temporada_encerrada(app, instalado, antes, tecnico);
    // Two requests in total: one for the start of the career and one for the closed season.
    aguardar_pedidos(servidor, 2);

    const std::vector<std::string> linhas = linhas_nao_vazias(*amb.ler(amb.fila()));
    ASSERT_EQ(linhas.size(), 2u);
    const Json inicio = Json::parse(linhas[0]);
    const Json fim = Json::parse(linhas[1]);
    EXPECT_EQ(inicio.at("tipo"), "carreira_iniciada");
    EXPECT_EQ(inicio.at("dados").dump(), R"({"carreira":"18446744073709551615","clube_nome":"Clube \"A\"",)"
                                         R"("divisao":2,"pais":"BRA","tecnico":"Técnico","temporada":2026})");
    EXPECT_EQ(fim.at("tipo"), "temporada_encerrada");
    // The season is 2026, from the panel taken before, although the career already says 2025.
    EXPECT_EQ(fim.at("dados").dump(), R"({"carreira":"5","cartaz":77,"divisao":2,"pontos":61,)"
                                      R"("posicao":7,"reputacao":40,"temporada":2026,"titulos_total":3})");
    // Checked again at the end: the two silent calls must not have started an upload either.
    EXPECT_EQ(servidor.pedidos().size(), 2u);
}

TEST(FilaDoRanking, AvisoNaPartida) {
    struct Caso {
        std::optional<std::string> fila;
        std::string aviso;
    };
    // A line that isn't JSON is counted as waiting, so two events and one such line give 3. Blank
    // lines don't count, and a file with invalid UTF-8 gives no notice.
    const Caso casos[] = {
        {eventos(0, 2) + "\n \n" + "não é json\n", "ranking: 3 evento(s) esperando de sessoes anteriores\n"},
        {std::nullopt, ""},
        {"", ""},
        {"\n\r\n  \n", ""},
        {"{\"n\":\"\xff\"}\n", ""},
    };
    for (const Caso& c : casos) {
        apoio::Ambiente amb;
        // Ranking off: the notice is printed all the same and no upload starts.
        amb.escrever(amb.instalacao(), "{\"id\":\"x\",\"ranking\":false,\"criada_em\":1}");
        if (c.fila) amb.escrever(amb.fila(), *c.fila);
        std::ostringstream erros;
        EXPECT_EQ(preparar_ranking(erros), (Instalacao{"x", std::nullopt, false, 1}));
        EXPECT_EQ(erros.str(), c.aviso);
        // Counting only reads: the file keeps its blank lines and odd bytes as they were.
        EXPECT_EQ(amb.ler(amb.fila()), c.fila);
    }
}

TEST(FilaDoRanking, PartidaComRankingLigadoEnvia) {
    apoio::Ambiente amb;
    apoio::Servidor servidor;
    setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
    amb.escrever(amb.fila(), eventos(0, 3) + "\n\n");
    std::ostringstream erros;
    // Prints the notice and starts the upload in the background, so the file may be read only
    // after the wait below.
    const Instalacao i = preparar_ranking(erros);  // no identity yet: a new one, ranking on
    EXPECT_EQ(erros.str(), "ranking: 3 evento(s) esperando de sessoes anteriores\n");
    aguardar_pedidos(servidor, 1);
    const Json corpo = Json::parse(servidor.pedidos().at(0).corpo);
    EXPECT_EQ(corpo.at("instalacao"), i.id);
    EXPECT_EQ(numeros_enviados(servidor.pedidos().at(0)), de_ate(0, 3));
    // Once the batch is accepted only blank lines would remain, and the file is deleted instead of
    // being left empty.
    EXPECT_FALSE(amb.ler(amb.fila()));
}

TEST(EnvioDoRanking, CasosContraServidorLocal) {
    struct Caso {
        const char* nome;
        std::string fila;
        int status = 200;
        std::optional<std::string> apelido;
        std::string sufixo_da_base;                // appended to the server's base address
        std::optional<std::vector<int>> enviados;  // none: no request
        std::optional<std::string> depois;         // none: file deleted
        std::string caminho = "/api/evento";
    };
    const std::string ruim = "não é json\n";
    const Caso casos[] = {
        {"25 eventos", eventos(0, 25), 200, std::nullopt, "", de_ate(0, 20), eventos(20, 25)},
        {"3 eventos aceitos", eventos(0, 3), 200, "Zé", "", de_ate(0, 3), std::nullopt},
        {"CRLF", eventos(0, 22, "\r\n"), 200, std::nullopt, "", de_ate(0, 20), eventos(20, 22)},
        {"linhas em branco", std::string("\n").append(eventos(0, 10)).append("  \n\n").append(eventos(10, 21)).append("\n  {\"n\":21} \n\n"),
         200, std::nullopt, "", de_ate(0, 20), "{\"n\":20}\n  {\"n\":21} \n"},
        {"linha sem JSON sai com o lote", eventos(0, 3) + ruim + eventos(3, 21), 200, std::nullopt, "",
         de_ate(0, 19), eventos(19, 21)},
        {"lote sem JSON", "\xEF\xBB\xBF{}\n" + [&] {
             std::string s;
             for (int i = 0; i < 19; ++i) s += ruim;
             return s;
         }() + eventos(0, 2),
         200, std::nullopt, "", std::nullopt, std::nullopt},
        {"só linhas em branco", "\n \n\r\n", 200, std::nullopt, "", std::nullopt, "\n \n\r\n"},
        {"204", eventos(0, 2), 204, std::nullopt, "", de_ate(0, 2), std::nullopt},
        {"299", eventos(0, 2), 299, std::nullopt, "", de_ate(0, 2), std::nullopt},
        {"300", eventos(0, 2, "\r\n"), 300, std::nullopt, "", de_ate(0, 2), eventos(0, 2, "\r\n")},
        {"404", eventos(0, 25), 404, std::nullopt, "", de_ate(0, 20), eventos(0, 25)},
        {"500", eventos(0, 2), 500, std::nullopt, "", de_ate(0, 2), eventos(0, 2)},
        {"base terminada em barra", eventos(0, 1), 200, std::nullopt, "/", de_ate(0, 1), std::nullopt,
         "//api/evento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        apoio::Ambiente amb;
        apoio::Servidor servidor(c.status);
        setenv("QUINTAVERA_API", (servidor.base() + c.sufixo_da_base).c_str(), 1);
        amb.escrever(amb.fila(), c.fila);
        // Runs on this thread, so the requests and the file can be examined at once.
        enviar_eventos("inst-1", c.apelido);
        const std::vector<apoio::Pedido> pedidos = servidor.pedidos();
        EXPECT_EQ(amb.ler(amb.fila()), c.depois);
        if (!c.enviados) {
            EXPECT_TRUE(pedidos.empty());
            continue;
        }
        ASSERT_EQ(pedidos.size(), 1u);
        const apoio::Pedido& p = pedidos[0];
        EXPECT_EQ(p.metodo, "POST");
        EXPECT_EQ(p.caminho, c.caminho);
        EXPECT_EQ(numeros_enviados(p), *c.enviados);
        const Json corpo = Json::parse(p.corpo);
        EXPECT_EQ(corpo.dump(), p.corpo) << "compact, keys in ascending order";
        // With no nickname the field is still sent, as null. That keeps the body at five fields in
        // every case.
        EXPECT_EQ(corpo.at("apelido"), c.apelido ? Json(*c.apelido) : Json(nullptr));
        EXPECT_EQ(corpo.at("instalacao"), "inst-1");
        EXPECT_EQ(corpo.at("so"), "linux");
        EXPECT_EQ(corpo.at("versao"), "0.2.0");
        EXPECT_EQ(corpo.size(), 5u);
        EXPECT_EQ(cabecalho(p, "User-Agent"), "Quintavera/0.2.0");
        EXPECT_EQ(cabecalho(p, "Content-Type"), "application/json");
        // An Expect header would ask the server for a go-ahead before the body is sent; the
        // request must do without that extra step.
        EXPECT_EQ(p.cabecalhos.count("Expect"), 0u);
        EXPECT_EQ(p.cabecalhos.count("Authorization"), 0u);
    }
}

// A journal line holding one event {"n":<n>,"x":"xx…"} of exactly `bytes` bytes.
std::string evento_de(int n, size_t bytes) {
    // The 2 leaves room for the closing quote and brace. For n = 98 the opening takes 13 bytes, so
    // a line of 100 bytes gets 85 letters. The size asked for must be at least the opening plus 2,
    // or the unsigned subtraction wraps round.
    std::string linha = "{\"n\":" + std::to_string(n) + ",\"x\":\"";
    linha.append(bytes - linha.size() - 2, 'x');
    return linha + "\"}";
}

// A line over the bound counts as no event, wherever it stands: it is neither counted
// nor sent, and the journal keeps the good lines around it.
TEST(FilaDoRanking, LinhaLongaDemaisNaoEEvento) {
    // One byte over the bound and exactly on it, not counting the line break: the first is ignored
    // and the second is still an event.
    const std::string longa = evento_de(98, MAIOR_LINHA_DA_FILA + 1) + "\n";
    const std::string no_limite = evento_de(99, MAIOR_LINHA_DA_FILA) + "\n";
    struct Caso {
        const char* nome;
        std::string fila;
        uint64_t pendentes;
        std::optional<std::vector<int>> enviados;  // none: no request
        std::optional<std::string> depois;         // none: file deleted
    };
    // In the CRLF case the line has exactly the bound's size, but its carriage return counts too
    // and pushes it over. An overlong line takes no place in the batch, unlike a short one that
    // isn't JSON: of 22 good events, 20 still go. Invalid UTF-8 inside an overlong line doesn't
    // spoil its neighbours, though in a short line it would discard the whole content.
    const Caso casos[] = {
        {"entre boas linhas", eventos(0, 2) + longa + eventos(2, 4), 4, de_ate(0, 4), std::nullopt},
        {"no limite fica", eventos(0, 1) + no_limite, 2, std::vector<int>{0, 99}, std::nullopt},
        {"CRLF", eventos(0, 1, "\r\n") + evento_de(98, MAIOR_LINHA_DA_FILA) + "\r\n" + eventos(1, 2, "\r\n"), 2,
         de_ate(0, 2), std::nullopt},
        {"sem quebra no fim", eventos(0, 2) + evento_de(98, 3 * MAIOR_LINHA_DA_FILA), 2, de_ate(0, 2), std::nullopt},
        {"bytes fora do UTF-8 na linha longa", eventos(0, 1) + std::string(MAIOR_LINHA_DA_FILA + 1, '\xff') + "\n" +
         eventos(1, 2), 2, de_ate(0, 2), std::nullopt},
        {"só linhas longas", longa + longa, 0, std::nullopt, std::nullopt},
        {"vinte e duas com uma longa", eventos(0, 10) + longa + eventos(10, 22), 22, de_ate(0, 20), eventos(20, 22)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        apoio::Ambiente amb;
        apoio::Servidor servidor;
        setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
        amb.escrever(amb.fila(), c.fila);
        // Must come before the upload, which changes the file being counted.
        EXPECT_EQ(contar_eventos_pendentes(), c.pendentes);
        enviar_eventos("inst-1", std::nullopt);
        const std::vector<apoio::Pedido> pedidos = servidor.pedidos();
        EXPECT_EQ(amb.ler(amb.fila()), c.depois);
        if (!c.enviados) {
            EXPECT_TRUE(pedidos.empty());
            continue;
        }
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(numeros_enviados(pedidos[0]), *c.enviados);
        // Leaves room for one line at the bound plus the other fields, so a body carrying the line
        // of three times the bound would fail.
        EXPECT_LT(pedidos[0].corpo.size(), 2 * MAIOR_LINHA_DA_FILA + 2000);
    }
}

// Appending rewrites the journal without the lines over the bound.
TEST(FilaDoRanking, AnexarDeixaALinhaLonga) {
    apoio::Ambiente amb;
    // The long line stands between good ones, so the result shows that reading picks up again at
    // the following line.
    amb.escrever(amb.fila(), eventos(0, 2) + evento_de(98, 10 * MAIOR_LINHA_DA_FILA) + "\n" + eventos(2, 3));
    EXPECT_TRUE(anexar_a_fila("{\"novo\":1}"));
    EXPECT_EQ(amb.ler(amb.fila()), eventos(0, 3) + "{\"novo\":1}\n");
}

// The bound stands far above the longest event the game writes: a career's start with
// the longest club name of the built-in world, a coach's name of 28 four-byte letters
// and the largest seed.
TEST(FilaDoRanking, MaiorEventoDoJogoCabeComFolga) {
    std::string clube;
    // Length is measured in bytes, not letters, since the bound is in bytes as well.
    for (const Clube& c : montar_clubes(SEMENTE_DO_MUNDO))
        if (c.nome.size() > clube.size()) clube = c.nome;
    std::string tecnico;
    // Each letter takes four bytes, so the name reaches 112.
    for (int i = 0; i < 28; ++i) tecnico += "\xF0\x9F\x8F\x86";
    apoio::Ambiente amb;
    apoio::Servidor servidor(500);  // keeps the queue
    setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
    Instalado instalado;
    instalado.instalacao = {"id", "Zé", true, 0};
    // 255 and 4294967295 are the largest 8-bit and 32-bit numbers, giving these fields their
    // longest written form.
    evento_carreira_iniciada(instalado, {18446744073709551615ull, tecnico, clube, "BRA", 255, 4294967295u});
    aguardar_pedidos(servidor, 1);
    const std::vector<std::string> linhas = linhas_nao_vazias(*amb.ler(amb.fila()));
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_LT(linhas[0].size(), 1024u) << linhas[0];
    // The bound must be more than 64 times the longest event, so that no real event is ever
    // mistaken for an overlong line.
    EXPECT_LT(64 * linhas[0].size(), MAIOR_LINHA_DA_FILA);
}

TEST(EnvioDoRanking, VinteECincoEmDuasVezes) {
    apoio::Ambiente amb;
    apoio::Servidor servidor;
    setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
    amb.escrever(amb.fila(), eventos(0, 25));
    // Each call sends a single batch: events 0 to 19 first, 20 to 24 on the second call, and
    // nothing on the third. The five left over wait for another call.
    enviar_eventos("i", std::nullopt);
    EXPECT_EQ(amb.ler(amb.fila()), eventos(20, 25));
    enviar_eventos("i", std::nullopt);
    EXPECT_FALSE(amb.ler(amb.fila()));
    enviar_eventos("i", std::nullopt);  // nothing left: no request
    const auto pedidos = servidor.pedidos();
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(numeros_enviados(pedidos[1]), de_ate(20, 25));
}

TEST(EnvioDoRanking, EnderecoDoServidor) {
    apoio::Ambiente amb;
    EXPECT_EQ(endereco_servidor(), ENDERECO_PADRAO);
    EXPECT_EQ(std::string(ENDERECO_PADRAO).rfind("https://", 0), 0u);
    // An empty value and one that isn't UTF-8 both give the default address. Any other text is
    // taken as it stands, spaces and final slash included.
    setenv("QUINTAVERA_API", "", 1);
    EXPECT_EQ(endereco_servidor(), ENDERECO_PADRAO);
    setenv("QUINTAVERA_API", "\xff", 1);
    EXPECT_EQ(endereco_servidor(), ENDERECO_PADRAO);
    setenv("QUINTAVERA_API", " http://exemplo/ ", 1);
    EXPECT_EQ(endereco_servidor(), " http://exemplo/ ");
}

TEST(EnvioDoRanking, FalhasMantemAFila) {
    // Both servers are created before the table because the cases copy their addresses, and they
    // must live through the whole loop.
    apoio::ServidorMudo mudo;
    apoio::Servidor tls(200, true);
    struct Caso {
        const char* nome;
        std::string api;
    };
    const Caso casos[] = {
        {"endereço padrão (não resolve)", ""},
        {"servidor calado", mudo.base()},
        {"certificado não confiável", tls.base(true)},
        {"esquema que não é http", "file:///tmp"},
        {"endereço malformado", "http://[::1"},
    };
    // Short limits keep the server that never answers from holding the test up.
    const Prazos curtos{std::chrono::milliseconds(1500), std::chrono::milliseconds(1500)};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        apoio::Ambiente amb;
        setenv("QUINTAVERA_API", c.api.c_str(), 1);
        // CRLF endings make a rewrite visible: a failed upload that wrote the same events back
        // with LF would not pass.
        amb.escrever(amb.fila(), eventos(0, 3, "\r\n"));
        enviar_eventos("i", std::nullopt, curtos);
        EXPECT_EQ(amb.ler(amb.fila()), eventos(0, 3, "\r\n"));
    }
    // An empty list shows that the events never left over the connection with the untrusted
    // certificate.
    EXPECT_TRUE(tls.pedidos().empty()) << "the handshake must fail before any request";
}

TEST(EnvioDoRanking, NadaEnviadoDuasVezesNemPerdido) {
    apoio::Ambiente amb;
    apoio::Servidor servidor;
    setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
    // Events are appended while several runs upload at once.
    constexpr int TOTAL = 60;
    // Sixty events stay under the queue's limit of 100, so none can be dropped for lack of room,
    // and a missing number would really mean a loss.
    std::thread anexador([] {
        for (int i = 0; i < TOTAL; ++i) ASSERT_TRUE(anexar_a_fila("{\"n\":" + std::to_string(i) + "}"));
    });
    std::vector<std::thread> envios;
    for (int k = 0; k < 4; ++k)
        envios.emplace_back([] {
            // Four threads with six uploads each overlap one another and the appending thread, so
            // taking a batch and removing it compete with new lines.
            for (int r = 0; r < 6; ++r) enviar_eventos("i", std::nullopt);
        });
    anexador.join();
    for (std::thread& t : envios) t.join();
    // Sends whatever was appended after the last parallel upload. Three batches of 20 would cover
    // all 60 events, so five rounds are enough.
    for (int r = 0; r < 5 && amb.ler(amb.fila()); ++r) enviar_eventos("i", std::nullopt);
    EXPECT_FALSE(amb.ler(amb.fila()));

    // A multiset keeps repeats, so an event sent twice fails the comparison just as a lost one
    // does.
    std::multiset<int> vistos;
    for (const apoio::Pedido& p : servidor.pedidos())
        for (int n : numeros_enviados(p)) vistos.insert(n);
    const std::vector<int> todos = de_ate(0, TOTAL);
    EXPECT_EQ(vistos, std::multiset<int>(todos.begin(), todos.end()));
}

// The queue changes while the service holds a request it then accepts: only the batch's
// own lines still at the queue's front leave it, so nothing that came in meanwhile is lost.
// (Lines appended to a queue with room: ServicoParadoNaoPrendeComandosNemEmpilhaEnvios.)
TEST(EnvioDoRanking, FilaMudadaDuranteOPedido) {
    auto anexar = [](int desde, int ate) {
        for (int i = desde; i < ate; ++i) ASSERT_TRUE(anexar_a_fila("{\"n\":" + std::to_string(i) + "}"));
    };
    struct Caso {
        const char* nome;
        std::string antes;              // the queue when the run takes its batch (0 to 19)
        std::function<void()> durante;  // while the request is held
        std::string no_meio;            // the queue then
        std::string depois;             // once the batch was accepted
    };
    const Caso casos[] = {
        {"cheia, cinco anexadas: as cinco mais velhas caem", eventos(0, 100), [&] { anexar(100, 105); },
         eventos(5, 105), eventos(20, 105)},
        {"apagada e refeita", eventos(0, 25), [&] { apagar_fila(); anexar(100, 103); }, eventos(100, 103),
         eventos(100, 103)},
    };
    // Time-outs no hold outlasts, however busy the machine: the request ends when let go.
    const Prazos sem_pressa{std::chrono::minutes(10), std::chrono::minutes(10)};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        apoio::Ambiente amb;
        apoio::Servidor servidor;
        // Held before the upload starts, otherwise the answer could arrive before the queue is
        // changed.
        servidor.segurar();
        setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
        amb.escrever(amb.fila(), c.antes);
        apoio::EmParalelo envio([&] { enviar_eventos("i", std::nullopt, sem_pressa); }, [&] { servidor.soltar(); });
        // Once the server has the request, the batch is settled. Changing the queue any earlier
        // could put other lines in it.
        ASSERT_TRUE(servidor.esperar(1));
        c.durante();
        EXPECT_EQ(amb.ler(amb.fila()), c.no_meio);
        envio.terminar();  // the batch accepted
        const std::vector<apoio::Pedido> pedidos = servidor.pedidos();
        ASSERT_EQ(pedidos.size(), 1u);
        EXPECT_EQ(pedidos[0].status, 200);
        EXPECT_EQ(numeros_enviados(pedidos[0]), de_ate(0, 20));
        EXPECT_EQ(amb.ler(amb.fila()), c.depois);
    }
}

TEST(EnvioDoRanking, DesligarDuranteUmEnvioNaoEspera) {
    apoio::Ambiente amb;
    apoio::Servidor servidor;
    servidor.segurar();
    setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
    // More than one batch: if the upload ignored the deletion, it would write events 20 to 24
    // back, and the last check of the file would find them.
    amb.escrever(amb.fila(), eventos(0, 25));
    Instalado instalado;
    instalado.instalacao = {"i", std::nullopt, true, 0};

    iniciar_envio(instalado.instalacao);
    ASSERT_TRUE(servidor.esperar(1));  // the request hangs in the service
    // The command neither waits for the request nor lets the run bring the queue back:
    // the request is let go only once the command has returned, its client still waiting.
    apoio::EmParalelo desligar([&] { definir_ranking(instalado, false); }, [&] { servidor.soltar(); });
    // Asked while the request is still held, so a command that waited for the network could not
    // have returned yet.
    ASSERT_TRUE(desligar.voltou()) << "switching off waited on the network";
    EXPECT_FALSE(amb.ler(amb.fila()));
    desligar.terminar();  // accepted after the queue was deleted
    EXPECT_EQ(servidor.desistencias(), 0u) << "switching off returned only once the client gave up";
    // The upload has to be over before the file is checked again; only then is it certain that its
    // ending did not bring the queue back.
    ASSERT_TRUE(esperar_envios(std::chrono::seconds(20)));
    EXPECT_FALSE(amb.ler(amb.fila()));
    EXPECT_FALSE(instalado.instalacao.ranking);
}

TEST(EnvioDoRanking, ComandosIniciamEnvio) {
    apoio::Ambiente amb;
    apoio::Servidor servidor;
    setenv("QUINTAVERA_API", servidor.base().c_str(), 1);
    Instalado instalado;
    instalado.instalacao = {"i", std::nullopt, true, 0};
    amb.escrever(amb.fila(), eventos(0, 1));
    definir_ranking(instalado, true);  // already on: an upload all the same
    aguardar_pedidos(servidor, 1);
    // The first upload is already finished, so this write cannot mix with it and the second
    // request carries event 1 alone.
    amb.escrever(amb.fila(), eventos(1, 2));
    // The outer spaces are trimmed and the tab is removed, but no space takes its place: the
    // nickname sent is "ZéDa".
    definir_apelido(instalado, "  Zé\tDa ");
    // Two is the total since the server started, including the request from switching the ranking
    // on.
    aguardar_pedidos(servidor, 2);
    const auto pedidos = servidor.pedidos();
    EXPECT_EQ(Json::parse(pedidos[0].corpo).at("apelido"), nullptr);
    EXPECT_EQ(Json::parse(pedidos[1].corpo).at("apelido"), "ZéDa");
    EXPECT_EQ(numeros_enviados(pedidos[1]), de_ate(1, 2));
    EXPECT_FALSE(amb.ler(amb.fila()));
}
