// The dispatcher and its frame: the table against the page's calls, exact names,
// argument reading refused before anything runs, and "nenhum jogo carregado" before a
// career exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/comandos.h"
#include "app/ponte.h"
#include "career/telas/clube_resumo_json.h"
#include "tests/arquivo_de_teste.h"
#include "career/world/pacote.h"

#include <limits>

namespace {

// Valid arguments for a command, built from its parameters.
std::string argumentos_validos(const Comando& c) {
    std::string o = "{";
    for (const auto& p : c.parametros) {
        if (o.size() > 1) o += ",";
        o.append("\"").append(p.chave).append("\":");
        switch (p.tipo) {
            case Tipo::u8: case Tipo::u16: case Tipo::u32: case Tipo::u64: o += "1"; break;
            case Tipo::i64: o += "-5"; break;
            case Tipo::f32: case Tipo::numero: o += "0.5"; break;
            case Tipo::booleano: o += "true"; break;
            case Tipo::texto: o += "\"x\""; break;
            // One of the command's names: the reader refuses any other.
            case Tipo::nome:
                o += p.chave == "carga" ? "\"normal\"" : p.chave == "enfase" ? "\"mental\"" : "\"apoiar\"";
                break;
            case Tipo::lista_u64: o += "[1,2]"; break;
            // The search's filter, all of it off; else the tactic's positional form.
            case Tipo::registro: o += p.chave == "filtro" ? "{}" : "[0.5,0.5,0.5]"; break;
        }
    }
    return o + "}";
}

// The page's functions that take a command's name, and the place of the name among
// their arguments: the page's chamar, the bridge's invoke (the ranking's commands) and
// decidirCarreira, which hands its own on to chamar. A call through a function not
// listed here leaves its command uncalled, and the test below says so.
struct PortaDeComando {
    std::string_view funcao;
    size_t posicao;
};
constexpr PortaDeComando PORTAS_DE_COMANDO[] = {{"chamar", 0}, {"invoke", 0}, {"decidirCarreira", 1}};

// The commands the page does not call, each called on purpose elsewhere, and why.
constexpr std::string_view COMANDOS_SEM_PAGINA[] = {
    // The World Cup screen offers no swap; the dispatcher's tests and the walk of
    // commands swap the national eleven through it.
    "mundial_trocar",
};

bool letra_de_nome(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$'; }

// Past the string literal that opens at `i` (its quote), escapes included.
size_t depois_do_texto(std::string_view s, size_t i) {
    const char aspa = s[i];
    for (++i; i < s.size() && s[i] != aspa; ++i)
        if (s[i] == '\\') ++i;
    return i + 1;
}

// The arguments of the call whose '(' is at `abre`, split at the commas outside any
// bracket or literal.
std::vector<std::string_view> argumentos_da_chamada(std::string_view s, size_t abre) {
    std::vector<std::string_view> lista;
    int fundo = 0;
    size_t inicio = abre + 1;
    for (size_t i = abre + 1; i < s.size();) {
        const char c = s[i];
        if (c == '"' || c == '\'' || c == '`') { i = depois_do_texto(s, i); continue; }
        if (c == '(' || c == '[' || c == '{') ++fundo;
        else if ((c == ')' || c == ']' || c == '}') && fundo > 0) --fundo;
        else if (c == ')' || (c == ',' && fundo == 0)) {
            lista.push_back(s.substr(inicio, i - inicio));
            if (c == ')') break;
            inicio = i + 1;
        }
        ++i;
    }
    return lista;
}

std::string_view aparado(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Every command name the page's scripts hand to a port: each literal in the name's
// argument ("x", or a choice of two). A bare identifier is a name handed on (chamar's
// own parameter); anything else is a call this test cannot read, and fails.
std::set<std::string> comandos_chamados_pela_pagina() {
    std::set<std::string> chamados;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(QV_FONTE) / "ui")) {
        if (e.path().extension() != ".js" && e.path().extension() != ".html") continue;
        const std::string texto = apoio::ler_inteiro(e.path());
        const std::string_view s = texto;
        for (const PortaDeComando& porta : PORTAS_DE_COMANDO)
            for (size_t i = s.find(porta.funcao); i != std::string_view::npos; i = s.find(porta.funcao, i + 1)) {
                const size_t abre = i + porta.funcao.size();
                if ((i > 0 && letra_de_nome(s[i - 1])) || abre >= s.size() || s[abre] != '(') continue;
                const auto args = argumentos_da_chamada(s, abre);
                if (args.size() <= porta.posicao) continue;
                const std::string_view nome = aparado(args[porta.posicao]);
                bool literal = false;
                for (size_t j = 0; j < nome.size();) {
                    if (nome[j] != '"' && nome[j] != '\'' && nome[j] != '`') { ++j; continue; }
                    const size_t fim = depois_do_texto(nome, j);
                    chamados.emplace(nome.substr(j + 1, fim - j - 2));
                    literal = true;
                    j = fim;
                }
                if (!literal && (nome.empty() || !std::all_of(nome.begin(), nome.end(), letra_de_nome)))
                    ADD_FAILURE() << e.path().filename() << ": chamada que o teste não lê: " << porta.funcao << "("
                                  << nome << ", …)";
            }
    }
    return chamados;
}

// The table is the page's: every name the page calls is in it, and every command in it
// is called by the page or is one of the few called on purpose without it.
TEST(Comandos, ATabelaEAPaginaChamamOsMesmosComandos) {
    std::set<std::string, std::less<>> tabela;
    for (const auto& c : tabela_de_comandos()) EXPECT_TRUE(tabela.emplace(c.nome).second) << "repetido: " << c.nome;
    const std::set<std::string> chamados = comandos_chamados_pela_pagina();
    for (const std::string& nome : chamados)
        EXPECT_TRUE(tabela.contains(nome)) << "a página chama `" << nome << "`, que não está na tabela";
    std::set<std::string_view> sem_pagina;
    for (const std::string_view nome : COMANDOS_SEM_PAGINA) {
        sem_pagina.insert(nome);
        EXPECT_TRUE(tabela.contains(nome)) << "`" << nome << "` não está na tabela";
        EXPECT_FALSE(chamados.contains(std::string(nome))) << "a página chama `" << nome << "`: tire-o da lista";
    }
    for (const std::string& nome : tabela)
        EXPECT_TRUE(chamados.contains(nome) || sem_pagina.contains(nome))
            << "`" << nome << "` está na tabela e ninguém o chama: a página não o chama nem a lista o nomeia";
}

// Which commands save after a success and which run without a career: each is the
// command's own choice, pinned by name.
TEST(Comandos, SalvamEDispensamACarreiraOsFixados) {
    const std::set<std::string_view> salvam = {
        "avancar", "partida_encerrar", "definir_formacao", "trocar_escalacao", "mover_vaga", "desenho_padrao",
        "definir_tatica", "escalar", "promover", "dispensar", "aposentar", "definir_treino", "investir",
        "responder", "renovar", "contratar_livre", "mercado_propor", "mercado_emprestar", "mercado_listar",
        "responder_proposta", "aceitar_recolocacao", "responder_convite_selecao", "dispensar_no_fim",
        "base_propor", "mundial_convocar", "mundial_trocar", "mundial_avancar",
    };
    const std::set<std::string_view> sem_carreira = {
        "novo_jogo", "carregar", "tem_save", "creditos_base", "listar_clubes", "listar_paises",
        "listar_paises_do_mundo", "estado_instalacao", "definir_ranking", "definir_apelido",
    };
    std::set<std::string_view> salvam_na_tabela, sem_carreira_na_tabela;
    for (const auto& c : tabela_de_comandos()) {
        if (c.salva) salvam_na_tabela.insert(c.nome);
        if (c.estado != Estado::carreira) sem_carreira_na_tabela.insert(c.nome);
    }
    EXPECT_EQ(salvam_na_tabela, salvam);
    EXPECT_EQ(sem_carreira_na_tabela, sem_carreira);
}

TEST(Comandos, NomeDesconhecidoNaoEAtendido) {
    App app;
    Instalado inst;
    for (const char* nome : {"", "nada", "Tem_save", "tem_save ", " tem_save", "tem", "TEM_SAVE"})
        EXPECT_FALSE(despachar_comando(app, inst, nome, "{}")) << '"' << nome << '"';
    EXPECT_EQ(texto_de_comando_desconhecido("nada"), "comando `nada` não encontrado");
}

TEST(Comandos, ArgumentoRuimERecusadoAntesDaTrava) {
    App app;
    Instalado inst;
    std::unique_lock trava(app.trava);  // a refused argument never waits for the career
    struct Caso {
        const char* args;
        const char* trecho;
    };
    const Caso casos[] = {
        {R"({"id":-1})", "invalid args `id` for command `ficha`: invalid value: integer `-1`, expected u64"},
        {R"({"id":1.5})", "invalid args `id` for command `ficha`: invalid type: floating point `1.5`, expected u64"},
        {R"({"id":"3"})", R"(invalid args `id` for command `ficha`: invalid type: string "3", expected u64)"},
        {R"({"id":3.0})", "invalid args `id` for command `ficha`: invalid type: floating point `3.0`"},
        {R"({"id":1e2})", "invalid args `id` for command `ficha`: invalid type: floating point"},
        {R"({"id":18446744073709551616})", "invalid args `id` for command `ficha`: invalid value"},
        {R"({"id":null})", "invalid args `id` for command `ficha`: invalid type: null, expected u64"},
        {R"({"id":3,"id":4})", "invalid args `id` for command `ficha`: duplicate field `id`"},
        {R"({})", "command `ficha` missing required key `id`"},
        {"", "command `ficha` missing required key `id`"},
        {"null", "command `ficha` missing required key `id`"},
        {"[3]", "invalid args for command `ficha`: invalid type"},
        {"{", "invalid args for command `ficha`: "},
        {R"({"id":3} x)", "invalid args for command `ficha`: trailing characters"},
    };
    for (const auto& c : casos) {
        const auto r = despachar_comando(app, inst, "ficha", c.args);
        ASSERT_TRUE(r) << c.args;
        EXPECT_FALSE(r->ok) << c.args;
        EXPECT_EQ(r->texto.rfind(c.trecho, 0), 0u) << c.args << " → " << r->texto;
    }
    // Ranges of the narrower types.
    const auto u8 = despachar_comando(app, inst, "partida_substituir", R"({"vaga":256,"banco":0})");
    ASSERT_TRUE(u8);
    EXPECT_EQ(u8->texto.rfind("invalid args `vaga` for command `partida_substituir`: invalid value: integer `256`, expected u8", 0), 0u) << u8->texto;
    const auto u16 = despachar_comando(app, inst, "quadros", R"({"minuto":65536})");
    ASSERT_TRUE(u16);
    EXPECT_FALSE(u16->ok);
    const auto lista = despachar_comando(app, inst, "escalar", R"({"titulares":[1,-2]})");
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->texto.rfind("invalid args `titulares` for command `escalar`: invalid value: integer `-2`", 0), 0u) << lista->texto;
    // A record argument must at least be an object or an array.
    const auto registro = despachar_comando(app, inst, "novo_jogo", R"({"opts":5})");
    ASSERT_TRUE(registro);
    EXPECT_EQ(registro->texto.rfind("invalid args `opts` for command `novo_jogo`: invalid type: integer `5`", 0), 0u)
        << registro->texto;
}

TEST(Comandos, SemCarreiraTodoComandoDeCarreiraRespondeNenhumJogoCarregado) {
    App app;
    Instalado inst;
    size_t vistos = 0;
    for (const auto& c : tabela_de_comandos()) {
        if (c.estado != Estado::carreira) continue;
        ++vistos;
        const auto r = despachar_comando(app, inst, c.nome, argumentos_validos(c));
        ASSERT_TRUE(r) << c.nome;
        EXPECT_FALSE(r->ok) << c.nome;
        EXPECT_EQ(r->texto, "nenhum jogo carregado") << c.nome;
    }
    EXPECT_GT(vistos, 0u);
    // The same call with the number 3 passes the reading and reaches the frame.
    EXPECT_EQ(despachar_comando(app, inst, "ficha", R"({"id":3})")->texto, "nenhum jogo carregado");
    // Keys the command does not name are ignored; an optional one may be absent.
    EXPECT_EQ(despachar_comando(app, inst, "elenco", R"({"outra":1})")->texto, "nenhum jogo carregado");
    EXPECT_EQ(despachar_comando(app, inst, "elenco", R"({"clube":null})")->texto, "nenhum jogo carregado");
}

TEST(Comandos, TemSaveSegueOArquivoDaPastaDeDados) {
    const auto pasta = std::filesystem::temp_directory_path() / ("qv-tem-save-" + std::to_string(::getpid()));
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    const char* antes = std::getenv("PRANCHETA_BOLA_DADOS");
    const std::string guardado = antes ? antes : "";
    ::setenv("PRANCHETA_BOLA_DADOS", pasta.c_str(), 1);
    App app;
    Instalado inst;
    auto r = despachar_comando(app, inst, "tem_save", "");
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->ok);
    EXPECT_EQ(r->texto, "false");
    std::ofstream(pasta / "save.json") << "{}";
    EXPECT_EQ(despachar_comando(app, inst, "tem_save", "{}")->texto, "true");
    if (antes) ::setenv("PRANCHETA_BOLA_DADOS", guardado.c_str(), 1);
    else ::unsetenv("PRANCHETA_BOLA_DADOS");
    std::filesystem::remove_all(pasta);
}

}  // namespace

namespace {

TEST(Comandos, RespostaEmJsonCompacto) {
    struct Caso {
        Valor valor;
        const char* texto;
    };
    const Caso casos[] = {
        {json_de(0.1f), "0.1"},
        {json_de(55.0f), "55.0"},
        {json_de(std::numeric_limits<float>::infinity()), "null"},
        {json_de(-std::numeric_limits<float>::infinity()), "null"},
        {json_de(std::numeric_limits<float>::quiet_NaN()), "null"},
        {json_de(std::vector<int16_t>{-3, 0, 32767}), "[-3,0,32767]"},
        {json_de(std::optional<uint64_t>{}), "null"},
        {json_nulo(), "null"},
        {json_booleano(true), "true"},
        {json_frase("Jogo salvo. \"ok\"\n"), R"("Jogo salvo. \"ok\"\n")"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.valor(), c.texto);
}

TEST(Ponte, EnvelopeDeRespostaEDeErro) {
    App app;
    Instalado inst;
    EXPECT_EQ(chamar_pela_ponte(app, inst, R"({"cmd":"tem_save"})").rfind(R"({"ok":true,"valor":)", 0), 0u);
    EXPECT_EQ(chamar_pela_ponte(app, inst, R"({"cmd":"painel","args":{}})"), R"({"ok":false,"erro":"nenhum jogo carregado"})");
    EXPECT_EQ(chamar_pela_ponte(app, inst, R"({"args":{"id":3},"cmd":"nada"})"),
              R"({"ok":false,"erro":"comando `nada` não encontrado"})");
    // The arguments reach the command as sent: a repeated key is still seen.
    EXPECT_EQ(chamar_pela_ponte(app, inst, R"({"cmd":"ficha","args":{"id":3,"id":3}})"),
              R"({"ok":false,"erro":"invalid args `id` for command `ficha`: duplicate field `id`"})");
    EXPECT_EQ(chamar_pela_ponte(app, inst, "lixo").rfind(R"({"ok":false,"erro":"chamada malformada na ponte: )", 0), 0u);
    EXPECT_EQ(chamar_pela_ponte(app, inst, R"({"args":{}})"), R"({"ok":false,"erro":"chamada sem nome de comando"})");
}

}  // namespace

namespace {

// The start screen's lists answer before any career exists, from the starting world.
TEST(Comandos, ListasDaTelaInicialSemCarreira) {
    App app;
    Instalado inst;
    const auto paises = despachar_comando(app, inst, "listar_paises", "");
    ASSERT_TRUE(paises);
    ASSERT_TRUE(paises->ok);
    auto lidos = json::ler_documento<std::vector<PaisResumo>>(paises->texto);
    ASSERT_TRUE(lidos) << lidos.erro();
    EXPECT_EQ(*lidos, resumo_dos_paises());
    EXPECT_EQ(paises->texto.rfind(R"([{"codigo":")", 0), 0u) << paises->texto;

    const auto creditos = despachar_comando(app, inst, "creditos_base", "");
    ASSERT_TRUE(creditos);
    ASSERT_TRUE(creditos->ok);
    auto frase = json::ler_documento<std::string>(creditos->texto);
    ASSERT_TRUE(frase) << frase.erro();
    EXPECT_EQ(*frase, creditos_do_pacote());

    const auto mundo = despachar_comando(app, inst, "listar_paises_do_mundo", "");
    ASSERT_TRUE(mundo);
    auto todos = json::ler_documento<std::vector<PaisResumo>>(mundo->texto);
    ASSERT_TRUE(todos) << todos.erro();
    EXPECT_EQ(*todos, paises_do_mundo());
    EXPECT_GE(todos->size(), lidos->size());

    const auto clubes = despachar_comando(app, inst, "listar_clubes", "{}");
    ASSERT_TRUE(clubes);
    ASSERT_TRUE(clubes->ok);
    auto lista = json::ler_documento<std::vector<ClubeResumo>>(clubes->texto);
    ASSERT_TRUE(lista) << lista.erro();
    EXPECT_FALSE(lista->empty());
    EXPECT_EQ(*lista, clubes_iniciais());  // the same world every time
    EXPECT_EQ(clubes->texto.rfind(R"([{"id":0,"nome":")", 0), 0u) << clubes->texto.substr(0, 80);
}

}  // namespace
