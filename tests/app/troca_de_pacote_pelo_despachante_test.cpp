// A career saved under one data package and continued, in a new run, under another, through
// the dispatcher. `carregar` refuses a save whose season this run's package would not
// close, saying how to go on, the file untouched; a save it takes closes its season
// without stopping and opens the next, every club in a division that plays. The package
// is read once a run, so each run is a process of its own: a base.json mended after a
// refusal gives the same refusal until the next run, which takes it.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "career/competitions/calendario.h"
#include "career/world/pacote.h"
#include "tests/app/dia_sintetico.h"
#include "tests/arquivo_de_teste.h"
#include "tests/app/motorista.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using Mudanca = std::function<void(Json&)>;

Json& pais(Json& pacote, std::string_view codigo) {
    for (Json& p : pacote["paises"])
        if (p["codigo"] == codigo) return p;
    ADD_FAILURE() << "sem o país " << codigo;
    return pacote["paises"][0];
}

Json& divisao(Json& pacote, std::string_view codigo, int nivel) {
    for (Json& d : pais(pacote, codigo)["divisoes"])
        if (d["nivel"] == nivel) return d;
    ADD_FAILURE() << "sem a divisão " << nivel << " de " << codigo;
    return pais(pacote, codigo)["divisoes"][0];
}

void tirar_clubes(Json& pacote, const std::function<bool(const Json&)>& tirar) {
    Json ficam = Json::array();
    for (const Json& c : pacote["clubes"])
        if (!tirar(c)) ficam.push_back(c);
    pacote["clubes"] = ficam;
}

// The user's base.json: the built-in package, changed, under a name of its own.
constexpr const char* NOME_DO_USUARIO = "Pacote do usuário";

std::string pacote_mudado(const Mudanca& mudar) {
    Json p = Json::parse(texto_do_pacote_embutido());
    p["nome"] = NOME_DO_USUARIO;
    mudar(p);
    return p.dump();
}

// Brazil down to Série A–C, Série C sending none down.
void brasil_em_tres_divisoes(Json& p) {
    Json& divisoes = pais(p, "BRA")["divisoes"];
    divisoes.erase(divisoes.size() - 1);
    divisao(p, "BRA", 3)["caem"] = 0;
    tirar_clubes(p, [](const Json& c) { return c["pais"] == "BRA" && c["divisao"] == 4; });
}

void sem_a_espanha(Json& p) {
    Json paises = Json::array();
    for (const Json& x : p["paises"])
        if (x["codigo"] != "ESP") paises.push_back(x);
    p["paises"] = paises;
    tirar_clubes(p, [](const Json& c) { return c["pais"] == "ESP"; });
}

// A playable country of the user's own after the others: two divisions of 6 clubs, one
// up and one down. Its clubs follow the built-in world's 160 playable ones.
void com_o_pais_xyz(Json& p) {
    p["paises"].push_back({{"codigo", "XYZ"},
                           {"nome", "Xis"},
                           {"jogavel", true},
                           {"divisoes",
                            {{{"nivel", 1}, {"nome", "Primeira"}, {"clubes", 6}, {"caem", 1}},
                             {{"nivel", 2}, {"nome", "Segunda"}, {"clubes", 6}, {"sobem", 1}}}}});
    for (int i = 0; i < 12; ++i)
        p["clubes"].push_back({{"nome", "Xis " + std::to_string(i)},
                               {"sigla", "X" + std::to_string(i)},
                               {"pais", "XYZ"},
                               {"divisao", 1 + i / 6},
                               {"capacidade", 10000},
                               {"reputacao", 50 - i}});
}

void serie_d_sem_mata_mata_sobem_4(Json& p) {
    divisao(p, "BRA", 4)["acesso_mata_mata"] = false;
    divisao(p, "BRA", 4)["sobem"] = 4;
    divisao(p, "BRA", 3)["caem"] = 4;
}

// England's second level again below it, sending none up: the reader took it once.
void nivel_repetido(Json& p) {
    pais(p, "ENG")["divisoes"].push_back({{"nivel", 2}, {"nome", "Third Division"}, {"clubes", 20}});
}

void inglaterra_duas_vezes(Json& p) { p["paises"].push_back(pais(p, "ENG")); }

// Other moves that still balance: Série B sends 3 down and Série C 3 up, where the
// built-in package has 4 and 4.
void serie_b_e_c_trocam_3(Json& p) {
    divisao(p, "BRA", 2)["caem"] = 3;
    divisao(p, "BRA", 3)["sobem"] = 3;
}

void outros_nomes_e_premios(Json& p) {
    divisao(p, "BRA", 1)["nome"] = "Brasileirão";
    divisao(p, "BRA", 1)["campeao"] = 99000000;
}

// What the second run finds under the name base.json in place of the package written:
// something there that gives no package, so the built-in copy plays.
enum class Estrago {
    nenhum,
    cortado_ao_meio,  // only the package's first half
    pasta,            // a folder
    sem_leitura,      // the package, without the right to read it
    link_quebrado,    // a symbolic link to a file that isn't there
    fifo,
    grande_demais,    // the package, padded with blanks past 64 MiB
};

struct Linha {
    const char* nome;
    std::optional<Mudanca> feito_com;       // the first run's base.json; none: no file
    std::optional<Mudanca> continuado_com;  // the second run's
    bool lido;                              // the reader takes them (else the built-in copy plays)
    uint64_t clube;                         // the user's, in the first run's starting world
    std::optional<std::string> recusa;      // `carregar`'s sentence; none: the career goes on
    // A line the close writes when the career goes on: in the second run, or, when its
    // base.json was broken and mended after the refusal, in the third (empty there: the
    // third run only loads the save, its close seen by a row with the same save and mend).
    std::string na_historia = {};
    bool save_antigo = false;               // the save as builds before the leagues kept their moves wrote it
    Estrago estrago = Estrago::nenhum;      // the second run's base.json
};

constexpr const char* PARA_CONTINUAR =
    " e abra o jogo de novo para continuar, pois o pacote de dados só é lido quando o jogo abre";

std::string outro_pacote(const std::string& motivo) {
    return "este save foi feito com outro pacote de dados: " + motivo + "; volte o pacote anterior" + PARA_CONTINUAR;
}

std::string cortado_ao_meio(const std::string& texto) { return texto.substr(0, texto.size() / 2); }

// The reader's reason for the package cut in half.
std::string recusa_do_cortado(const Mudanca& no_arquivo) {
    const auto lido = examinar_pacote(cortado_ao_meio(pacote_mudado(no_arquivo)));
    const std::string recusa = std::get<Recusa>(lido).texto;
    if (!recusa.starts_with("o pacote não se lê: ")) ADD_FAILURE() << recusa;
    return recusa;
}

// The same when the data folder's base.json gave no package, with the reason.
std::string outro_pacote_com_o_arquivo_recusado(const std::string& motivo, const std::string& recusa) {
    return "este save foi feito com outro pacote de dados: " + motivo +
           "; o base.json da pasta de dados foi recusado e ficou de fora (" + recusa +
           "); conserte o base.json ou volte o pacote anterior" + PARA_CONTINUAR;
}

// A save made with the country XYZ, continued with the same package broken in one way:
// refused, the reason named, and after the mend the same refusal until the next run.
std::string sem_xyz_porque(const std::string& recusa) {
    return outro_pacote_com_o_arquivo_recusado("o pacote em uso não tem o país XYZ", recusa);
}

const std::vector<Linha>& linhas() {
    static const std::vector<Linha> l = {
        {"brasil_em_tres_divisoes", std::nullopt, brasil_em_tres_divisoes, true, 0,
         outro_pacote("o pacote em uso não tem a divisão 4 de BRA")},
        {"sem_a_espanha", std::nullopt, sem_a_espanha, true, 80, outro_pacote("o pacote em uso não tem o país ESP")},
        {"sem_o_pais_do_usuario", com_o_pais_xyz, std::nullopt, true, 160,
         outro_pacote("o pacote em uso não tem o país XYZ")},
        // The same package still in the folder, but cut short, or not a file that reads:
        // the built-in copy plays.
        {"base_json_cortado_ao_meio", com_o_pais_xyz, com_o_pais_xyz, true, 160,
         sem_xyz_porque(recusa_do_cortado(com_o_pais_xyz)), "Primeira de 2026: ", false, Estrago::cortado_ao_meio},
        // The same mend as the row above: opened again, the game takes the save, whose
        // close that row has seen already.
        {"base_json_uma_pasta", com_o_pais_xyz, com_o_pais_xyz, true, 160, sem_xyz_porque("é uma pasta, não um arquivo"),
         "", false, Estrago::pasta},
        {"base_json_sem_leitura", com_o_pais_xyz, com_o_pais_xyz, true, 160,
         sem_xyz_porque("o arquivo não se lê: Permission denied (os error 13)"), "", false, Estrago::sem_leitura},
        {"base_json_link_quebrado", com_o_pais_xyz, com_o_pais_xyz, true, 160,
         sem_xyz_porque("é um link para um arquivo que não existe"), "", false, Estrago::link_quebrado},
        {"base_json_fifo", com_o_pais_xyz, com_o_pais_xyz, true, 160, sem_xyz_porque("não é um arquivo comum"), "",
         false, Estrago::fifo},
        {"base_json_grande_demais", com_o_pais_xyz, com_o_pais_xyz, true, 160,
         sem_xyz_porque("tem mais de 64 MiB, o limite de um pacote de dados"), "", false, Estrago::grande_demais},
        // A save the built-in copy closes goes on, whatever the folder's file says.
        {"base_json_cortado_com_save_do_embutido", std::nullopt, com_o_pais_xyz, true, 0, std::nullopt,
         "Série B de 2026: ", false, Estrago::cortado_ao_meio},
        {"serie_d_sem_mata_mata_sobem_4", std::nullopt, serie_d_sem_mata_mata_sobem_4, true, 0,
         outro_pacote("a Série D de BRA tem mata-mata do acesso, mas no pacote em uso dela sobem 4, não os 2 "
                      "finalistas")},
        {"nivel_repetido", nivel_repetido, nivel_repetido, false, 120, std::nullopt},
        {"inglaterra_duas_vezes", inglaterra_duas_vezes, inglaterra_duas_vezes, false, 120, std::nullopt},
        {"outros_nomes_e_premios", std::nullopt, outros_nomes_e_premios, true, 0, std::nullopt,
         "Brasileirão de 2026: "},
        {"movimentos_mudados_mas_equilibrados", std::nullopt, serie_b_e_c_trocam_3, true, 0,
         outro_pacote("no pacote em uso, da Série B de BRA sobem 4 e caem 3, mas este save foi feito com 4 e 4")},
        // An older save cannot tell: it goes on, and closes by the package in use.
        {"save_antigo_com_movimentos_mudados", std::nullopt, serie_b_e_c_trocam_3, true, 0, std::nullopt,
         "Série B de 2026: ", true},
    };
    return l;
}

// The folder the runs share. Each run is this test run again up to its statement, in a
// process of its own that inherits the environment: the first process names the folder
// there, and the runs find it.
class PastaDasExecucoes {
public:
    PastaDasExecucoes() {
        if (const char* herdada = std::getenv(VARIAVEL)) {
            raiz_ = herdada;
            return;
        }
        std::string modelo = (fs::temp_directory_path() / "qv-trocas-XXXXXX").string();
        if (!::mkdtemp(modelo.data())) std::abort();
        raiz_ = modelo;
        ::setenv(VARIAVEL, raiz_.c_str(), 1);
        dona_ = true;
    }
    ~PastaDasExecucoes() {
        if (!dona_) return;
        ::unsetenv(VARIAVEL);
        std::error_code ignorado;
        fs::remove_all(raiz_, ignorado);
    }
    PastaDasExecucoes(const PastaDasExecucoes&) = delete;
    PastaDasExecucoes& operator=(const PastaDasExecucoes&) = delete;

    fs::path de(const Linha& l, const char* execucao) const { return raiz_ / l.nome / execucao; }

private:
    static constexpr const char* VARIAVEL = "QV_PASTA_DAS_TROCAS_DE_PACOTE";
    fs::path raiz_;
    bool dona_ = false;
};

// What went wrong in a run, for the test's report, and the run's end.
[[noreturn]] void parar(const std::string& motivo) {
    std::fprintf(stderr, "%s\n", motivo.c_str());
    std::_Exit(1);
}

std::string comando(apoio::Motorista& m, std::string_view nome, std::string_view args = "") {
    const RespostaDoComando r = m.chamar(nome, args);
    if (!r.ok) parar(std::string(nome) + " recusado: " + r.texto);
    return r.texto;
}

constexpr uint64_t MAIOR_PACOTE = 64u * 1024u * 1024u;

// Root reads a file whatever its rights say: without these two capabilities the run reads
// as any user would. Whether the base.json then refuses to open.
bool ler_sem_passar_por_cima_dos_direitos(const fs::path& arquivo) {
    __user_cap_header_struct cabecalho{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct dados[_LINUX_CAPABILITY_U32S_3]{};
    if (::syscall(SYS_capget, &cabecalho, dados) == 0) {
        dados[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ::syscall(SYS_capset, &cabecalho, dados);
    }
    const int fd = ::open(arquivo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) ::close(fd);
    return fd < 0 && errno == EACCES;
}

// Where a run that cannot make its case says why; the test reports it as skipped.
constexpr const char* PULADA = "pulada.txt";

// The folder's base.json: the package as written, or broken the row's way.
void por_o_base_json(const fs::path& pasta, const Mudanca& pacote, Estrago estrago) {
    const fs::path arquivo = pasta / "base.json";
    std::string texto = pacote_mudado(pacote);
    switch (estrago) {
        case Estrago::nenhum: break;
        case Estrago::cortado_ao_meio: texto = cortado_ao_meio(texto); break;
        case Estrago::pasta: fs::create_directory(arquivo); return;
        case Estrago::sem_leitura: break;
        case Estrago::link_quebrado: fs::create_symlink(pasta / "base-que-sumiu.json", arquivo); return;
        case Estrago::fifo:
            if (::mkfifo(arquivo.c_str(), 0644) != 0) parar("sem o FIFO");
            return;
        // Blanks after the document, which the reader would take.
        case Estrago::grande_demais: texto.resize(MAIOR_PACOTE + 1, ' '); break;
    }
    std::ofstream(arquivo, std::ios::binary) << texto;
    if (estrago != Estrago::sem_leitura) return;
    fs::permissions(arquivo, fs::perms::none);
    if (!ler_sem_passar_por_cima_dos_direitos(arquivo)) {
        std::ofstream(pasta / PULADA) << "o base.json sem direito de leitura ainda se abre neste ambiente";
        std::_Exit(0);
    }
}

// The run's data folder, with its base.json if any, before anything reads the package.
void preparar_a_pasta(const fs::path& pasta, const std::optional<Mudanca>& pacote, Estrago estrago = Estrago::nenhum) {
    fs::create_directories(pasta);
    if (pacote) por_o_base_json(pasta, *pacote, estrago);
}

// The game opened on the folder; the package in play, by its credit line: the user's, or
// the built-in copy.
void abrir_o_jogo(apoio::Motorista& m, const fs::path& pasta, bool do_usuario) {
    ::setenv("PRANCHETA_BOLA_DADOS", pasta.c_str(), 1);
    m.instalado.instalacao = {"id", std::nullopt, false, 0};
    const std::string creditos = Json::parse(comando(m, "creditos_base")).get<std::string>();
    if (creditos.starts_with(NOME_DO_USUARIO) != do_usuario) parar("em jogo o pacote " + creditos);
}

void comecar_a_execucao(apoio::Motorista& m, const fs::path& pasta, const std::optional<Mudanca>& pacote, bool lido,
                        Estrago estrago = Estrago::nenhum) {
    preparar_a_pasta(pasta, pacote, estrago);
    abrir_o_jogo(m, pasta, pacote && lido && estrago == Estrago::nenhum);
}

// What the folder holds as base.json, without opening a FIFO: its kind, its rights, where a
// link points and the bytes of a file that reads.
std::string retrato(const fs::path& arquivo) {
    std::error_code e;
    const fs::file_status s = fs::symlink_status(arquivo, e);
    std::string r = std::to_string(static_cast<int>(s.type())) + " " + std::to_string(static_cast<int>(s.permissions()));
    if (s.type() == fs::file_type::symlink) r += " -> " + fs::read_symlink(arquivo, e).string();
    if (s.type() == fs::file_type::regular) r += " " + apoio::ler_inteiro(arquivo);
    return r;
}

bool tem_base_json(const fs::path& pasta) {
    std::error_code e;
    return fs::symlink_status(pasta / "base.json", e).type() != fs::file_type::not_found;
}

// The first run: a new career, its season on made-up results up to its last round, saved.
[[noreturn]] void fazer_o_save(const Linha& l, const fs::path& pasta) {
    apoio::Motorista m;
    comecar_a_execucao(m, pasta, l.feito_com, l.lido);
    comando(m, "novo_jogo", R"({"opts":{"tecnico":"Ana","clube":)" + std::to_string(l.clube) + R"(,"seed":7}})");
    for (int dias = 0; rodadas_da_temporada(*m.app.carreira) - m.app.carreira->rodada > 1; ++dias) {
        if (dias == 200) parar("a temporada não chegou à última rodada");
        apoio::dia_sintetico(m.app);
    }
    comando(m, "salvar");
    std::_Exit(0);
}

// The clubs in a league, by index.
std::vector<bool> nas_ligas(const Career& c) {
    std::vector<bool> em(c.clubes.size(), false);
    for (const Liga& liga : c.ligas)
        for (uint64_t i : liga.clubes) em.at(i) = true;
    return em;
}

// Every club that played a league, and every club of a country that plays, in the league
// of its division.
void todo_clube_numa_liga(const Career& c, const std::vector<bool>& jogavam) {
    const std::vector<bool> jogam = nas_ligas(c);
    for (const Clube& clube : c.clubes) {
        const bool pais_joga =
            std::any_of(c.ligas.begin(), c.ligas.end(), [&](const Liga& l) { return l.pais == clube.pais; });
        const bool na_sua = std::any_of(c.ligas.begin(), c.ligas.end(), [&](const Liga& l) {
            return l.pais == clube.pais && l.divisao == clube.divisao &&
                   std::find(l.clubes.begin(), l.clubes.end(), clube.id) != l.clubes.end();
        });
        if ((pais_joga || jogavam.at(clube.id) || jogam.at(clube.id)) && !na_sua)
            parar("o " + clube.nome + " ficou na divisão " + std::to_string(clube.divisao) + " de " + clube.pais +
                  ", que não tem liga");
    }
}

// The days to the season's close and one more, through the dispatcher; then saved and
// loaded once more.
[[noreturn]] void ate_o_fechamento(apoio::Motorista& m, const Linha& l) {
    const std::vector<bool> jogavam = nas_ligas(*m.app.carreira);
    const uint32_t temporada = m.app.carreira->temporada;
    for (int dias = 0; m.app.carreira->temporada == temporada; ++dias) {
        if (dias == 4) parar("a temporada não fechou");
        comando(m, "avancar");
    }
    todo_clube_numa_liga(*m.app.carreira, jogavam);
    comando(m, "avancar");
    const std::vector<std::string>& historia = m.app.carreira->historico;
    if (std::none_of(historia.begin(), historia.end(),
                     [&](const std::string& linha) { return linha.starts_with(l.na_historia); }))
        parar("o fechamento não escreveu \"" + l.na_historia + "\"");
    comando(m, "salvar");
    comando(m, "carregar");
    std::_Exit(0);
}

// A refused row whose base.json was broken has it mended after the refusal.
bool consertado(const Linha& l) { return l.recusa && l.estrago != Estrago::nenhum; }

// The second run: the first run's save loaded, then on to the close. A refusal leaves the
// save and the base.json as they were; the base.json mended in place, the refusal stays
// word for word, the package being read once a run.
[[noreturn]] void continuar(const Linha& l, const fs::path& feito, const fs::path& pasta) {
    apoio::Motorista m;
    comecar_a_execucao(m, pasta, l.continuado_com, l.lido, l.estrago);
    fs::copy_file(feito / "save.json", pasta / "save.json", fs::copy_options::overwrite_existing);
    if (l.save_antigo) {
        Json save = Json::parse(apoio::ler_inteiro(pasta / "save.json"));
        for (Json& liga : save["ligas"]) {
            if (!liga.contains("movimentos")) parar("a liga não guardou os movimentos");
            liga.erase("movimentos");
        }
        std::ofstream(pasta / "save.json", std::ios::binary | std::ios::trunc) << save.dump();
    }
    const std::string salvo = apoio::ler_inteiro(pasta / "save.json");
    const std::string pacote = retrato(pasta / "base.json");
    const auto recusado = [&](const char* quando) {
        const RespostaDoComando carregado = m.chamar("carregar");
        const std::string o_que = std::string(" (") + quando + ")";
        if (carregado.ok) parar("carregar aceitou o save" + o_que);
        if (carregado.texto != *l.recusa) parar("carregar recusou com outra frase" + o_que + ": " + carregado.texto);
        if (apoio::ler_inteiro(pasta / "save.json") != salvo) parar("a recusa mudou o save" + o_que);
        if (m.app.carreira) parar("a recusa pôs uma carreira em jogo" + o_que);
    };
    if (l.recusa) {
        recusado("primeira vez");
        if (retrato(pasta / "base.json") != pacote || tem_base_json(pasta) != l.continuado_com.has_value())
            parar("a recusa mudou o base.json");
        if (consertado(l)) {
            fs::remove_all(pasta / "base.json");
            preparar_a_pasta(pasta, l.continuado_com);
            recusado("com o base.json consertado");
        }
        std::_Exit(0);
    }
    const RespostaDoComando carregado = m.chamar("carregar");
    if (!carregado.ok) parar("carregar recusou: " + carregado.texto);
    ate_o_fechamento(m, l);
}

// The third run, of a row whose base.json was mended: the game opened again takes it, and
// the save goes on.
[[noreturn]] void reaberto(const Linha& l, const fs::path& pasta) {
    apoio::Motorista m;
    abrir_o_jogo(m, pasta, true);
    const RespostaDoComando carregado = m.chamar("carregar");
    if (!carregado.ok) parar("carregar recusou no jogo aberto de novo: " + carregado.texto);
    if (l.na_historia.empty()) std::_Exit(0);
    ate_o_fechamento(m, l);
}

}  // namespace

TEST(TrocaDePacotePeloDespachante, TodaATemporadaDeCadaLinha) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const PastaDasExecucoes pastas;
    // Rows whose first run is the same (no base.json, or the package of the same change;
    // taken or not; the same club) share its save: a new career played to its last round,
    // the same one each time.
    std::map<std::tuple<bool, void (*)(Json&), bool, uint64_t>, fs::path> saves;
    for (const Linha& l : linhas()) {
        SCOPED_TRACE(l.nome);
        void (*const* mudanca)(Json&) = l.feito_com ? l.feito_com->target<void (*)(Json&)>() : nullptr;
        const bool partilhado = !l.feito_com || mudanca;
        const auto chave = std::make_tuple(l.feito_com.has_value(), mudanca ? *mudanca : nullptr, l.lido, l.clube);
        fs::path feito = pastas.de(l, "feito");
        if (const auto ja = saves.find(chave); partilhado && ja != saves.end()) {
            feito = ja->second;
        } else {
            EXPECT_EXIT(fazer_o_save(l, feito), ::testing::ExitedWithCode(0), "");
            if (partilhado) saves.emplace(chave, feito);
        }
        const fs::path continuado = pastas.de(l, "continuado");
        EXPECT_EXIT(continuar(l, feito, continuado), ::testing::ExitedWithCode(0), "");
        if (fs::exists(continuado / PULADA)) {
            std::printf("[  PULADA  ] linha %s: %s\n", l.nome, apoio::ler_inteiro(continuado / PULADA).c_str());
            continue;
        }
        if (consertado(l)) {
            EXPECT_EXIT(reaberto(l, continuado), ::testing::ExitedWithCode(0), "");
        }
    }
}
