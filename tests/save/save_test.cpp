/*
 * Checks the career save from text to disk: the JSON round trip, exact refusal messages, the
 * upgrade of an old layout, the checks on indexes and limits, and the handling of save.json. Many
 * tests copy the career from carreira_de_save(), change one thing, pass it through
 * escrever_carreira and ler_carreira, and compare the career or the message that comes back.
 * json::ler_documento is used where the parse alone is wanted, without the upgrade that
 * ler_carreira adds. Tests that touch the disk build a PastaTemporaria before calling
 * salvar_carreira, ler_save or existe_save, because those find their folder through the
 * environment variable it sets.
 */
#include "career/save/save.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <limits>
#include <set>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>

#include "career/world/geracao.h"
#include "career/competitions/copa.h"
#include "career/core/json.h"
#include "career/core/modelo.h"
#include "career/club/patrocinio.h"
#include "career/world/ficticio.h"
#include "career/world/mundo.h"
#include "career/virada/novo_jogo.h"
#include "career/save/registros_carreira.h"
#include "tests/save/carreira_de_save.h"
#include "tests/arquivo_de_teste.h"
#include "tests/fifo_de_teste.h"

namespace {

// A fresh data folder named by PRANCHETA_BOLA_DADOS for one test; the variable and
// the folder are put back afterwards.
class PastaTemporaria {
public:
    // The folder name joins the process id and the test name, so test processes running side by
    // side don't share it. Two objects alive at once in the same test would share it, which is why
    // a loop must let one die before it builds the next.
    PastaTemporaria() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        caminho_ = std::filesystem::temp_directory_path() /
                   ("qv_save_" + std::to_string(::getpid()) + "_" + info->name());
        // Clears what an interrupted run with the same process id may have left, so that a test
        // can count on there being no save at the start.
        std::filesystem::remove_all(caminho_);
        // The old value is copied before setenv, because the pointer from getenv may no longer be
        // valid once the variable changes.
        if (const char* v = std::getenv("PRANCHETA_BOLA_DADOS")) antes_ = v;
        ::setenv("PRANCHETA_BOLA_DADOS", (caminho_ / "dados").c_str(), 1);
    }
    // Runs also when an ASSERT leaves the test early, so the next test in the process sees the
    // environment as it was.
    ~PastaTemporaria() {
        if (antes_) ::setenv("PRANCHETA_BOLA_DADOS", antes_->c_str(), 1);
        else ::unsetenv("PRANCHETA_BOLA_DADOS");
        // Entries can't be deleted from a folder without the right to write, so the owner's rights
        // come back before the removal. The error_code forms matter here: a missing folder, or one
        // whose name a file took, must not throw out of a destructor.
        std::filesystem::permissions(caminho_ / "dados", std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, erro_);
        std::filesystem::remove_all(caminho_, erro_);
    }
    // The path is only named here, not created. A test that puts something in it by hand must
    // create it first, while salvar_carreira is expected to create it by itself.
    std::filesystem::path dados() const { return caminho_ / "dados"; }

private:
    std::filesystem::path caminho_;
    // Empty means the variable was not set at all, which the destructor restores with unsetenv; a
    // variable set to an empty text is a different case and is set back to that.
    std::optional<std::string> antes_;
    std::error_code erro_;
};

// Flattens the result of a load into one text, so a refusal can be compared with EXPECT_EQ. A load
// that succeeds gives "(carregou)", which matches no refusal and so shows up as a plain mismatch.
std::string texto(const std::variant<Career, std::string>& r) {
    return std::holds_alternative<std::string>(r) ? std::get<std::string>(r) : std::string("(carregou)");
}

}  // namespace

// Needs both comparisons: equal careers show that no value was lost, and equal bytes show that key
// order and number format are stable too.
TEST(Save, IdaEVoltaByteABytePreservaTudo) {
    const Career c = carreira_de_save();
    const std::string s = escrever_carreira(c);
    // Parsed without the upgrade, so a value lost in writing can't be hidden by the load filling
    // it in again.
    const auto lido = json::ler_documento<Career>(s);
    ASSERT_TRUE(lido) << lido.erro();
    EXPECT_EQ(*lido, c);
    EXPECT_EQ(escrever_carreira(*lido), s);
    // A current save passes the upgrade unchanged.
    const auto carregado = ler_carreira(s);
    ASSERT_TRUE(std::holds_alternative<Career>(carregado)) << texto(carregado);
    EXPECT_EQ(std::get<Career>(carregado), c);
}

namespace {

// The smallest club used here. It leaves out the country and the formation on purpose, so that the
// defaults "BRA" and "4-4-2" can be checked.
const std::string CLUBE =
    R"({"id":0,"nome":"Alfa","sigla":"ALF","divisao":1,"reputacao":60,"estadio":1000,"caixa":0,)"
    R"("elenco":[],"titulares":[],"titulos":[]})";

// A career with only its nine required keys.
const std::string NOVE = R"({"seed":1,"tecnico":"T","clube":0,"temporada":2026,"rodada":0,"clubes":[)" + CLUBE +
                         R"(],"ligas":[],"tatica":{"linha":0.5,"largura":0.5,"pressao":0.5},"historico":[]})";

// The nine keys and one more entry at the end.
std::string com(const std::string& entrada) { return NOVE.substr(0, NOVE.size() - 1) + "," + entrada + "}"; }

}  // namespace

// Pins the default of the keys that may be left out. Changing one of these defaults changes how a
// save without the key is read.
TEST(Save, NoveChavesLeemComOsPadroes) {
    const auto lido = json::ler_documento<Career>(NOVE);
    ASSERT_TRUE(lido) << lido.erro();
    const Career& c = *lido;
    EXPECT_EQ(c.seed, 1u);
    EXPECT_EQ(c.clubes.at(0).pais, "BRA");
    EXPECT_EQ(c.clubes.at(0).formacao, "4-4-2");
    EXPECT_TRUE(c.copas.empty() && c.continentais.empty() && c.conversas.empty() && c.passagens.empty() &&
                c.ranking_tecnico.empty() && c.estaduais.empty() && c.livres.empty());
    EXPECT_FALSE(c.copa || c.mundial || c.minha_selecao || c.convite_selecao || c.proposta || c.demissao);
    EXPECT_EQ(c.proxima_conversa + c.proximo_id + c.ultima_janela + c.sondagem_liberada_em + c.clima_avisado, 0u);
    // The parse leaves a marker for the missing key instead of a plain 0, so the upgrade can tell
    // a coach without a saved reputation from one whose reputation is 0.
    EXPECT_EQ(c.reputacao_tecnico, REPUTACAO_AUSENTE);  // upgraded to 30 by the load
    EXPECT_EQ(c.paciencia, 0.0f);
    EXPECT_EQ(c.treino, (Plano{Carga::normal, Enfase::nenhuma}));
    EXPECT_EQ(c.etapa, Etapa::MeioDeSemana);
    EXPECT_EQ(c.tatica, TaticaEscolhida{});
    // The positional form up to historico reads the same.
    const std::string array = R"([1,"T",0,2026,0,[)" + CLUBE + R"(],[],[],null,[],null,null,null,[0.5,0.5,0.5],[]])";
    // The array holds 15 values for the 31 fields, in declaration order; the 16 after historico
    // take their defaults. Moving a field would therefore change the meaning of a save in this
    // form, even though the form with keys would still read.
    const auto pos = json::ler_documento<Career>(array);
    ASSERT_TRUE(pos) << pos.erro();
    EXPECT_EQ(*pos, c);
}

// A career straight from the new game must already be a current save: if the load had anything to
// fill in or correct, the loaded career would differ from the one written.
TEST(Save, UmaCarreiraNovaIdaEVolta) {
    NewGameOptions op;
    op.tecnico = "Ana";
    op.clube = 5;
    op.seed = 42;
    // The starting world (of the data package) and the fictional one.
    for (bool ficticio : {false, true}) {
        SCOPED_TRACE(ficticio);
        auto nova = ficticio ? novo_jogo_no_mundo(gerar_mundo_ficticio(SEMENTE_DO_MUNDO), op) : novo_jogo_no_mundo_inicial(op);
        ASSERT_TRUE(std::holds_alternative<Career>(nova));
        const Career& c = std::get<Career>(nova);
        const std::string s = escrever_carreira(c);
        const auto carregado = ler_carreira(s);
        ASSERT_TRUE(std::holds_alternative<Career>(carregado)) << texto(carregado);
        EXPECT_EQ(std::get<Career>(carregado), c);
        EXPECT_EQ(escrever_carreira(std::get<Career>(carregado)), s);
        // The closing quote belongs to the search: it finds the key of the old single cup without
        // matching "copas", which is a current key.
        EXPECT_EQ(s.find("\"copa\""), std::string::npos);
        EXPECT_EQ(s.find('\n'), std::string::npos);
        // rfind with position 0 tries only the start of the text, so a result of 0 means that the
        // save begins with these keys in this order.
        EXPECT_EQ(s.rfind(R"({"seed":42,"tecnico":"Ana","clube":5,)", 0), 0u);
    }
}

// Compares whole messages, position included. The table shows the rule for columns: a bad value or
// a repeated key is reported at the first byte of the value, while a missing field or a short
// array is reported at the closing brace or bracket.
TEST(Save, TextosDeErro) {
    struct Caso {
        std::string doc;
        std::string erro;
    };
    // An entry added after the nine keys, failing at `desvio` bytes into the entry.
    const auto em = [](const std::string& entrada, const std::string& mensagem, size_t desvio) {
        // com() replaces the final brace of NOVE with a comma, so the comma is at column
        // NOVE.size() and the entry starts one column later. With "etapa":null the key and colon
        // take 8 bytes, so the fault at the n has desvio 8 and column NOVE.size() + 9.
        return Caso{com(entrada), "save inválido: " + mensagem + " at line 1 column " +
                                      std::to_string(NOVE.size() + 1 + desvio)};
    };
    // In the array form the length reported is the position of the first required field that is
    // missing, not the count of values given. The array with 7 values reports 13, because fields 8
    // to 13 have defaults and the fourteenth, tatica, is the first that can't be left out.
    const Caso casos[] = {
        {"", "save inválido: EOF while parsing a value at line 1 column 1"},
        {"  \n ", "save inválido: EOF while parsing a value at line 2 column 2"},
        {"\xEF\xBB\xBF" + NOVE, "save inválido: expected value at line 1 column 1"},
        {NOVE + " {}", "save inválido: trailing characters at line 1 column " + std::to_string(NOVE.size() + 2)},
        {R"({"tecnico":"T"})", "save inválido: missing field `seed` at line 1 column 15"},
        {R"({"seed":1,"seed":1})", "save inválido: duplicate field `seed` at line 1 column 18"},
        {"{\"seed\":1,\n\"tecnico\":\"T\",\n\"clube\":0,\"temporada\":2026.0}",
         "save inválido: invalid type: floating point `2026.0`, expected u32 at line 3 column 23"},
        {R"([1,"T",0,2026,0,[],[],[],null,[],null,null,null,[0.5,0.5,0.5]])",
         "save inválido: invalid length 14, expected struct Career with 31 elements at line 1 column 62"},
        {R"([1,"T",0,2026,0,[],[]])",
         "save inválido: invalid length 13, expected struct Career with 31 elements at line 1 column 22"},
        em(R"("etapa":"fimDeSemana")", "unknown variant `fimDeSemana`, expected `MeioDeSemana` or `FimDeSemana`", 8),
        em(R"("etapa":null)", "expected value", 8),
        em(R"("paciencia":null)", "invalid type: null, expected f32", 12),
        em(R"("reputacao_tecnico":256)", "invalid value: integer `256`, expected u8", 20),
        em(R"("passagens":[[0,"A",2026]])", "invalid length 3, expected struct Passagem with 4 elements", 24),
        em(R"("proposta":{})", "missing field `clube`", 12),
        em(R"("mundial":[])", "invalid length 0, expected struct Mundial with 5 elements", 11),
        em(R"("historico":null)", "duplicate field `historico`", 12),
        em(R"("treino":{"enfase":"mental"})", "missing field `carga`", 27),
        em(R"("livres":[{"id":1}])", "missing field `nome`", 17),
        em(R"("tatica":{})", "duplicate field `tatica`", 9),
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.doc);
        EXPECT_EQ(texto(ler_carreira(c.doc)), c.erro);
    }
}

// Saving goes through save.json.tmp, so a successful save must leave that name free. The second
// save also covers replacing a save that already exists.
TEST(Save, SalvarDuasVezesDaOsMesmosBytesSemTemporario) {
    PastaTemporaria pasta;
    const Career c = carreira_de_save();
    // The folder itself does not exist yet at this point, so this also covers a missing parent
    // folder, which must count as having no save.
    EXPECT_FALSE(existe_save());
    // Missing file: the system's own text, no prefix.
    EXPECT_EQ(texto(ler_save()), "No such file or directory (os error 2)");
    ASSERT_EQ(salvar_carreira(c), std::nullopt);  // creates the folder
    EXPECT_TRUE(existe_save());
    const std::string primeiro = apoio::ler_inteiro(pasta.dados() / "save.json");
    EXPECT_EQ(primeiro, escrever_carreira(c));
    ASSERT_EQ(salvar_carreira(c), std::nullopt);
    EXPECT_EQ(apoio::ler_inteiro(pasta.dados() / "save.json"), primeiro);
    EXPECT_FALSE(std::filesystem::exists(pasta.dados() / "save.json.tmp"));
    const auto lido = ler_save();
    ASSERT_TRUE(std::holds_alternative<Career>(lido)) << texto(lido);
    EXPECT_EQ(std::get<Career>(lido), c);
}

// Goes through the ways a write can fail, in an order where each step undoes its own obstacle
// before the next. After the failures with a save in place, the test compares the bytes on disk
// with those of the last good save.
TEST(Save, FalhaAoGravarDeixaOSaveAntigo) {
    PastaTemporaria pasta;
    Career c = carreira_de_save();
    // A stale temporary of another kind (a folder, a FIFO) is cleared, not a reason to fail.
    std::filesystem::create_directories(pasta.dados() / "save.json.tmp" / "dentro");
    ASSERT_EQ(salvar_carreira(c), std::nullopt);
    EXPECT_EQ(apoio::ler_inteiro(pasta.dados() / "save.json"), escrever_carreira(c));
    EXPECT_FALSE(std::filesystem::exists(pasta.dados() / "save.json.tmp"));
    // Opening a FIFO for writing normally waits for a reader, so a leftover one must be removed
    // rather than opened, or the save would hang here.
    ASSERT_EQ(::mkfifo((pasta.dados() / "save.json.tmp").c_str(), 0600), 0);
    ASSERT_EQ(salvar_carreira(c), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(pasta.dados() / "save.json.tmp"));
    // The save's own name taken by a folder: the rename fails and says why.
    std::filesystem::remove(pasta.dados() / "save.json");
    // The inner folder keeps this one from being empty, and the check below that it is still there
    // shows that, unlike the temporary, something under the save's own name is not cleared to make
    // room.
    std::filesystem::create_directories(pasta.dados() / "save.json" / "dentro");
    EXPECT_EQ(salvar_carreira(c), "Is a directory (os error 21)");
    EXPECT_TRUE(std::filesystem::is_directory(pasta.dados() / "save.json" / "dentro"));
    std::filesystem::remove_all(pasta.dados() / "save.json");
    std::filesystem::remove(pasta.dados() / "save.json.tmp");
    c.tecnico = "Velho";
    ASSERT_EQ(salvar_carreira(c), std::nullopt);
    const std::string antigo = apoio::ler_inteiro(pasta.dados() / "save.json");
    // The name must differ from the one on disk; with the same career, comparing with antigo would
    // pass even if the failed save had replaced the file.
    c.tecnico = "Outro";
    // A file-size limit stands in for a full disk: the write stops part-way, and its
    // partial temporary file is taken away.
    {
        struct rlimit antes {};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
        // Writing past the limit raises SIGXFSZ, whose default action ends the process. With the
        // signal ignored, the write fails with error 27 instead, and salvar_carreira can report
        // it.
        const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit pouco = antes;
        // Only the soft limit is lowered, so that it can be raised again without privileges. The
        // save's text must be longer than these 4096 bytes for the write to stop part-way.
        pouco.rlim_cur = 4096;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &pouco), 0);
        const auto erro = salvar_carreira(c);
        ::setrlimit(RLIMIT_FSIZE, &antes);
        // The limit and the signal belong to the whole process, so both are put back before the
        // checks below, which may themselves write output to a file.
        std::signal(SIGXFSZ, sinal);
        EXPECT_EQ(erro, "File too large (os error 27)");
        EXPECT_FALSE(std::filesystem::exists(pasta.dados() / "save.json.tmp"));
        EXPECT_EQ(apoio::ler_inteiro(pasta.dados() / "save.json"), antigo);
    }
    // A folder without the right to write (the superuser writes anyway).
    if (::geteuid() != 0) {
        // Read and execute stay, so the old save can still be opened and compared; without write,
        // the temporary file can't be created in the folder.
        std::filesystem::permissions(pasta.dados(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_EQ(salvar_carreira(c), "Permission denied (os error 13)");
        EXPECT_EQ(apoio::ler_inteiro(pasta.dados() / "save.json"), antigo);
        std::filesystem::permissions(pasta.dados(), std::filesystem::perms::owner_all);
    }
    // The data folder's name taken by a file.
    std::filesystem::remove_all(pasta.dados());
    std::ofstream(pasta.dados()) << "x";
    const auto erro = salvar_carreira(c);
    ASSERT_TRUE(erro);
    // Asks only for some error of the system, not for a certain one, since which one appears
    // depends on the step that first meets the file.
    EXPECT_NE(erro->find(" (os error "), std::string::npos) << *erro;
    EXPECT_FALSE(existe_save());
}

// Whatever stands under the name save.json counts as a save; one that can't be used is
// refused with why, and left as it is. A sparse file takes no disk, however long it says
// it is: one past the bound is refused unread, not held in memory.
TEST(Save, ExisteSaveContaQualquerCoisaComONome) {
    // Returns a function that makes a file of the given size. The size is captured by value
    // because the inner function outlives this call. resize_file extends the single written byte
    // with a hole, which reads as zeros on file systems with sparse files.
    const auto esparso = [](uintmax_t tamanho) {
        return [tamanho](const std::filesystem::path& arquivo) {
            std::ofstream(arquivo) << "{";
            std::filesystem::resize_file(arquivo, tamanho);
        };
    };
    constexpr uintmax_t TIB = uintmax_t{1} << 40;
    const std::string grande_demais =
        "save.json tem mais de 256 MiB, o limite de um save, e não foi lido; o arquivo ficou como está";
    const struct {
        const char* nome;
        std::function<void(const std::filesystem::path&)> fazer;
        std::string recusa;
    } casos[] = {
        {"uma pasta", [](const auto& a) { std::filesystem::create_directories(a); }, "Is a directory (os error 21)"},
        {"1 TiB esparso", esparso(TIB), grande_demais},
        {"um byte além do limite, esparso", esparso(MAIOR_SAVE + 1), grande_demais},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Built inside the loop so that it is destroyed at the end of each case; the next case
        // gets the same folder name, empty again.
        PastaTemporaria pasta;
        std::filesystem::create_directories(pasta.dados());
        const std::filesystem::path save = pasta.dados() / "save.json";
        c.fazer(save);
        const bool era_pasta = std::filesystem::is_directory(save);
        // A folder has no file size to ask for, so it gets 0 here and its size is not compared
        // below.
        const uintmax_t tamanho = era_pasta ? 0 : std::filesystem::file_size(save);
        EXPECT_TRUE(existe_save());
        EXPECT_EQ(texto(ler_save()), c.recusa);
        EXPECT_EQ(std::filesystem::is_directory(save), era_pasta);
        if (!era_pasta) {
            EXPECT_EQ(std::filesystem::file_size(save), tamanho);
        }
    }
}

namespace {

// What an older version saved: no sponsorships, wages, ids, patience, single cup,
// coaches, spells, academies, nationalities, and names with link markup.
Career carreira_antiga() {
    // Puts back to empty or zero the fields that the upgrade is expected to fill in. The pieces
    // rely on each other: texto_antigo searches for the exact text that an empty cup list and a
    // coach reputation of 0 produce.
    Career c = carreira_de_save(4);
    c.mundial.reset();
    c.copas.clear();
    c.passagens.clear();
    c.proposta.reset();
    c.proximo_id = 0;
    c.paciencia = 0.0f;
    c.clima_avisado = 0;
    c.reputacao_tecnico = 0;
    // Fixes one operand of the patience formula, so that the test can expect exactly 37.
    c.clubes[c.clube].reputacao = 60;
    for (Clube& cl : c.clubes) {
        cl.patrocinio = 0;
        cl.tecnico.clear();
        cl.base.clear();
        for (Jogador& j : cl.elenco) j.nacionalidade.clear();
    }
    // One player lacks only the wage and the next only the contract, so the two gaps are met
    // apart; the third player keeps both and shows that complete entries are left alone.
    c.clubes[0].elenco[0].salario = 0;
    c.clubes[0].elenco[1].contrato_ate = 0;
    // The four names cover the outcomes: a link with a bar gives its full name, a link without one
    // and a stray bar get a generated name, and a name without markup stays, parentheses included.
    c.clubes[2].elenco[0].nome = "[[João da Silva|Silva]]";
    c.clubes[2].elenco[1].nome = "[[Beltrano]]";
    c.clubes[2].elenco[2].nome = "Ciclano (jogador)";
    c.clubes[3].elenco[0].nome = "Fu|lano";
    for (Jogador& j : c.livres) j.emprestimo.reset();
    return c;
}

// Turns a career into the old layout by editing its text, since the writer can't produce it. The
// career must have a coach reputation of 0 and no cups: if either text is not found, find gives
// npos and erase or replace throws out_of_range.
std::string texto_antigo(const Career& c) {
    std::string s = escrever_carreira(c);
    // Older saves kept no coach reputation.
    const std::string reputacao = R"("reputacao_tecnico":0,)";
    s.erase(s.find(reputacao), reputacao.size());
    const std::string copas = R"("copas":[])";
    s.replace(s.find(copas), copas.size(),
              R"("copas":[],"copa":{"pais":"ARG","temporada":2026,"fases":[{"nome":"Final","rodada":3,"premio":9,"jogos":[{"mandante":0,"visitante":1}]}],"entram_na_segunda":[2]})");
    return s;
}

}  // namespace

// Runs every upgrade step on one save. Expected values are recomputed from the career before the
// load where there is a formula, and only their shape is checked where the load generates them.
TEST(Save, AtualizaUmSaveAntigo) {
    const Career antiga = carreira_antiga();
    const std::string s = texto_antigo(antiga);
    const auto r = ler_carreira(s);
    ASSERT_TRUE(std::holds_alternative<Career>(r)) << texto(r);
    const Career& c = std::get<Career>(r);

    // Sponsorship for every club.
    std::vector<Clube> esperado = antiga.clubes;
    // The same function is run over the clubs as they were before the load, so the two results
    // agree only if the load gives it equivalent clubs.
    calcular_patrocinios(esperado);
    for (size_t i = 0; i < c.clubes.size(); ++i) EXPECT_EQ(c.clubes[i].patrocinio, esperado[i].patrocinio);
    EXPECT_TRUE(std::any_of(c.clubes.begin(), c.clubes.end(), [](const Clube& cl) { return cl.patrocinio != 0; }));
    // Wage and contract for the two players that lacked one; the others untouched.
    for (int k : {0, 1}) {
        const Jogador& j = c.clubes[0].elenco[static_cast<size_t>(k)];
        EXPECT_EQ(j.salario, salario_por_habilidade(j.habilidade_na_posicao(j.posicao)));
        // The last two bits of age minus id spread the contracts over four seasons, 2027 to 2030.
        // The subtraction is unsigned, so an id above the age wraps without harm: age 20 and id 25
        // give -5, whose low bits are 3, hence 2030.
        EXPECT_EQ(j.contrato_ate, 2026u + 1u + ((static_cast<uint32_t>(j.idade) - static_cast<uint32_t>(j.id)) & 3u));
    }
    EXPECT_EQ(c.clubes[0].elenco[2].salario, 120000);
    EXPECT_EQ(salario_por_habilidade(40), 60000);
    // Patience from the reputation as saved: (0 - 60) × 0.3 + 55 = 37, band 2; then 30.
    EXPECT_EQ(c.paciencia, 37.0f);
    EXPECT_EQ(c.clima_avisado, 2u);
    // The order of the steps shows in the numbers: had the reputation become 30 before the
    // patience was worked out, the patience would be (30 - 60) × 0.3 + 55 = 46.
    EXPECT_EQ(c.reputacao_tecnico, 30u);
    // The single cup becomes the only cup, of the user's club's country.
    ASSERT_EQ(c.copas.size(), 1u);
    // The old entry in the text says ARG, but the expected country comes from the user's club.
    EXPECT_EQ(c.copas[0].pais, c.clubes[c.clube].pais);
    EXPECT_EQ(c.copas[0].entram_na_segunda, std::vector<uint64_t>{2});
    EXPECT_FALSE(c.copa);
    EXPECT_EQ(escrever_carreira(c).find("\"copa\""), std::string::npos);
    // Coaches for the computer's clubs, none for the user's.
    for (size_t i = 0; i < c.clubes.size(); ++i) EXPECT_EQ(c.clubes[i].tecnico.empty(), i == c.clube) << i;
    // The first spell.
    ASSERT_EQ(c.passagens.size(), 1u);
    EXPECT_EQ(c.passagens[0], (Passagem{c.clube, c.clubes[c.clube].nome, 2026, std::nullopt}));
    // Academies of 4 to 7 with consecutive ids after every squad player and free agent.
    uint64_t id = std::max(calcular_proximo_id(antiga.clubes), antiga.livres[0].id + 1);
    for (const Clube& cl : c.clubes) {
        EXPECT_GE(cl.base.size(), 4u);
        EXPECT_LE(cl.base.size(), 7u);
        for (const Jogador& j : cl.base) EXPECT_EQ(j.id, id++);
    }
    EXPECT_EQ(c.proximo_id, id);
    // Nationalities for squads and academies.
    for (const Clube& cl : c.clubes) {
        for (const Jogador& j : cl.elenco) EXPECT_FALSE(j.nacionalidade.empty());
        for (const Jogador& j : cl.base) EXPECT_FALSE(j.nacionalidade.empty());
    }
    // Names: the link's full name, generated names, and a plain name left alone.
    EXPECT_EQ(c.clubes[2].elenco[0].nome, "João da Silva");
    // Generated names aren't fixed by this test; it asks for no markup characters and for a space.
    // The space matters for "[[Beltrano]]", since merely stripping the brackets would leave one
    // word and fail.
    for (const std::string& gerado : {c.clubes[2].elenco[1].nome, c.clubes[3].elenco[0].nome}) {
        EXPECT_EQ(gerado.find_first_of("[]{}|"), std::string::npos) << gerado;
        EXPECT_NE(gerado.find(' '), std::string::npos) << gerado;
    }
    EXPECT_EQ(c.clubes[2].elenco[2].nome, "Ciclano (jogador)");

    // Deterministic, and the upgraded career is a current save.
    EXPECT_EQ(std::get<Career>(ler_carreira(s)), c);
    const auto de_novo = ler_carreira(escrever_carreira(c));
    ASSERT_TRUE(std::holds_alternative<Career>(de_novo)) << texto(de_novo);
    EXPECT_EQ(std::get<Career>(de_novo), c);
}

// A patience of 0 has two meanings. With no dismissal it counts as missing, and the old save above
// gets 37; with one pending it is the real value that led there, and neither it nor the notice
// band may be recalculated.
TEST(Save, PacienciaZeroComDemissaoPendenteFica) {
    Career c = carreira_antiga();
    c.demissao = Demissao{1, "Clube 1", "maus resultados", 2026, 3, {2, 3}};
    const auto r = ler_carreira(escrever_carreira(c));
    ASSERT_TRUE(std::holds_alternative<Career>(r)) << texto(r);
    EXPECT_EQ(std::get<Career>(r).paciencia, 0.0f);
    EXPECT_EQ(std::get<Career>(r).clima_avisado, 0u);
}

// With neither a cup list nor an old single cup, the upgrade has nothing to convert and must not
// make up a cup.
TEST(Save, CopasVaziasSemCopaAntigaFicamVazias) {
    const auto r = ler_carreira(escrever_carreira(carreira_antiga()));
    ASSERT_TRUE(std::holds_alternative<Career>(r)) << texto(r);
    EXPECT_TRUE(std::get<Career>(r).copas.empty());
}

// No value means that no usable name could be taken. A name comes from after "[[" up to a bar or a
// parenthesis, with outer spaces removed. Its length is counted in characters, not bytes: "Éé"
// takes 4 bytes but is refused as 2 characters, while "Éva" passes with 3. Braces inside also
// refuse it.
TEST(Save, LimpezaDeNomes) {
    const std::pair<std::string, std::optional<std::string>> casos[] = {
        {"[[João da Silva|Silva]]", "João da Silva"},
        {"[[João da Silva]]", std::nullopt},
        {"[[Pelé (futebolista)]]", "Pelé"},
        {"[[  Ana  |x", "Ana"},
        {"[[Zé|José]]", std::nullopt},
        {"[[Éé|x", std::nullopt},
        {"[[Éva|x", "Éva"},
        {"[[Ab{c}|x", std::nullopt},
        {"Zé|Silva", std::nullopt},
    };
    for (const auto& [nome, esperado] : casos) EXPECT_EQ(limpar_nome(nome), esperado) << nome;
}

// Each case breaks one rule in a copy of a career that loads, and expects the message for that
// rule. The end of the test sets many of the same fields to their last accepted value, so both
// sides of each limit are covered.
TEST(Save, IndicesForaDasListasSaoRecusados) {
    const Career base = carreira_de_save();
    const Jogador& emprestado = base.clubes[0].elenco[2];
    // One step for each round of the group stage and one for each knockout phase, 5 in this
    // career. The World Cup needs that many dates, and its count of steps played may reach that
    // number but not pass it.
    const uint64_t etapas = base.mundial->torneio.grupos[0].tabela.rodadas.size() +
                            base.mundial->torneio.eliminatorias.size();
    struct Caso {
        std::function<void(Career&)> estragar;
        std::string erro;
    };
    const Caso casos[] = {
        {[](Career& c) { c.clube = 8; }, "o clube do técnico aponta para o clube 8, mas a lista tem 8 clubes"},
        {[](Career& c) { c.clubes[3].id = 7; }, "o clube Clube \"3\" São está na posição 3 da lista, mas tem o id 7"},
        {[](Career& c) { c.ligas[0].rodadas[2][1].visitante = 8; },
         "a liga BRA, divisão 1 aponta para o clube 8, mas a lista tem 8 clubes"},
        {[](Career& c) { c.ligas[0].classificados.push_back(40); },
         "a liga BRA, divisão 1 aponta para o clube 40, mas a lista tem 8 clubes"},
        {[](Career& c) { c.clubes[0].elenco[2].emprestimo->dono = 8; },
         "o empréstimo de " + emprestado.nome + " (id 2) aponta para o clube 8, mas a lista tem 8 clubes"},
        {[](Career& c) { c.livres[0].emprestimo = Emprestimo{99, 2026, 10}; },
         "o empréstimo de " + base.livres[0].nome + " (id " + std::to_string(base.livres[0].id) +
             ") aponta para o clube 99, mas a lista tem 8 clubes"},
        {[](Career& c) { c.copas[0].fases[0].jogos[0].mandante = 50; },
         "a copa BRA 2026, fase Primeira fase aponta para o clube 50, mas a lista tem 8 clubes"},
        {[](Career& c) { c.copas[0].entram_na_segunda.push_back(8); },
         "a copa BRA 2026 aponta para o clube 8, mas a lista tem 8 clubes"},
        {[](Career& c) { c.continentais[0].semente = {9}; },
         "o torneio LIB aponta para o clube 9, mas a lista tem 8 clubes"},
        {[](Career& c) { c.continentais[0].grupos[1].tabela.rodadas[0][0].mandante = 9; },
         "o torneio LIB, grupo B aponta para o clube 9, mas a lista tem 8 clubes"},
        {[](Career& c) { c.estaduais[0].tabela.clubes.push_back(20); },
         "o estadual SP aponta para o clube 20, mas a lista tem 8 clubes"},
        {[](Career& c) { c.proposta->clube = 8; }, "a proposta de emprego aponta para o clube 8, mas a lista tem 8 clubes"},
        {[](Career& c) { c.demissao = Demissao{1, "Clube 1", "x", 2026, 3, {2, 30}}; },
         "as opções da demissão aponta para o clube 30, mas a lista tem 8 clubes"},
        {[](Career& c) { c.passagens[1].clube = 12; },
         "a passagem pelo Clube 0 aponta para o clube 12, mas a lista tem 8 clubes"},
        {[](Career& c) { c.mundial->sua = 8; },
         "a seleção do técnico aponta para a seleção 8, mas a Copa do Mundo tem 8 seleções"},
        {[](Career& c) { c.mundial->torneio.grupos[0].tabela.rodadas[0][0].visitante = 9; },
         "a Copa do Mundo, grupo A aponta para a seleção 9, mas a Copa do Mundo tem 8 seleções"},
        {[](Career& c) { c.mundial->selecoes[2].origem = {99, 0}; },
         "a seleção N2 aponta para o clube 99, mas a lista tem 8 clubes"},
        {[](Career& c) { c.mundial->selecoes[2].origem.pop_back(); },
         "a seleção N2 tem 2 jogadores, mas 1 clube de origem"},
        {[](Career& c) { c.mundial->data = 99; },
         "a Copa do Mundo diz ter jogado 99 etapas, mas tem só " + std::to_string(etapas)},
        {[](Career& c) {
             // Cutting the list to one club leaves many other indexes out of range as well, so
             // this also fixes which fault is reported first: the coach's club. It covers the
             // singular "1 clube" too.
             c.clubes.resize(1);
             c.clube = 1;
         },
         "o clube do técnico aponta para o clube 1, mas a lista tem 1 clube"},
        {[](Career& c) { c.mundial->selecoes[4].time.id = 0; },
         "a seleção N4 está na posição 4 da Copa do Mundo, mas tem o id 0"},
        {[](Career& c) { c.continentais[0].datas.pop_back(); }, "o torneio LIB tem 7 datas para 8 etapas"},
        {[](Career& c) { c.mundial->torneio.datas.resize(1); }, "a Copa do Mundo tem 1 data para 5 etapas"},
        {[](Career& c) { c.continentais[0].datas[7] = 100; },
         "o torneio LIB está na rodada 100, mas uma temporada tem no máximo 100 rodadas"},
        {[](Career& c) { c.rodada = 18; }, "a carreira está na rodada 18, mas a temporada tem 17 rodadas"},
        {[](Career& c) { c.ligas[0].mata_mata[2].rodada = 17; },
         "a liga BRA, divisão 1, fase Final do acesso, está na rodada 17, mas a temporada tem 17 rodadas"},
        {[](Career& c) { c.copas[0].fases[1].rodada = 1u << 31; },
         "a copa BRA 2026, fase Final, está na rodada 2147483648, mas uma temporada tem no máximo 100 rodadas"},
        {[](Career& c) { c.clima_avisado = 4; }, "o aviso da diretoria está na faixa 4, mas as faixas vão de 0 a 3"},
        {[](Career& c) { c.clubes[2].estrutura.ct = 6; },
         "a obra do centro de treinamento do Clube \"2\" São está no nível 6, mas os níveis vão de 0 a 5"},
        {[](Career& c) { c.clubes[5].base[0].id = 6; },
         base.clubes[1].elenco[1].nome + " e " + base.clubes[5].base[0].nome + " têm o mesmo id 6"},
        {[](Career& c) { c.livres[0].id = 0; },
         base.clubes[0].elenco[0].nome + " e " + base.livres[0].nome + " têm o mesmo id 0"},
        {[](Career& c) { c.clubes[7].elenco[3].id = uint64_t{1} << 40; },
         "o id 1099511627776 de " + base.clubes[7].elenco[3].nome + " passa do limite de ids de jogador"},
        {[](Career& c) { c.proximo_id = UINT64_MAX; },
         "o próximo id de jogador, 18446744073709551615, passa do limite de ids de jogador"},
    };
    for (const Caso& caso : casos) {
        // A fresh copy for each case, so that one damage can't cause the refusal expected from the
        // next.
        Career c = base;
        caso.estragar(c);
        EXPECT_EQ(texto(ler_carreira(escrever_carreira(c))), "save inválido: " + caso.erro);
    }
    // At the limits the save reads; a conversation, answered or not, may name a player
    // who left the coach's squad (here: the coach changed club).
    Career c = base;
    c.clube = 7;
    // The coach moved to club 7, so the taker moves to that squad too; a taker outside the coach's
    // squad would be cleared by the load.
    c.tatica.batedor_penalti = c.clubes[7].elenco[0].id;
    // Guards the test's own premise: if the shared career came with this conversation answered,
    // the unanswered case would no longer be covered.
    ASSERT_FALSE(c.conversas[0].resposta);
    c.mundial->data = etapas;
    c.mundial->sua = 7;
    // The career may stand at 17 in a season of 17 rounds, one past the last round, when none is
    // left to play. A phase must fall on a real round, so its limit below is 16.
    c.rodada = 17;
    c.ligas[0].mata_mata[2].rodada = 16;
    c.copas[0].fases[1].rodada = 99;
    c.clima_avisado = 3;
    c.clubes[2].estrutura = {5, 5, 5};
    // 2^40 - 1 is the largest id accepted, for a player and for the next id alike; the refused
    // case above uses 2^40, which is 1099511627776.
    c.clubes[0].elenco[0].id = (uint64_t{1} << 40) - 1;
    c.proximo_id = (uint64_t{1} << 40) - 1;
    EXPECT_EQ(texto(ler_carreira(escrever_carreira(c))), "(carregou)");
}

// A save written before a departing taker freed his slot loads with that slot back on
// the automatic choice; a taker still in the squad keeps his.
TEST(Save, BatedorForaDoElencoVoltaAoAutomaticoNaCarga) {
    const Career base = carreira_de_save();
    const uint64_t meu = base.clubes[base.clube].elenco[3].id;
    const uint64_t alheio = base.clubes[0].elenco[3].id;  // club 0's player; the coach runs club 1
    struct Caso {
        TaticaEscolhida tatica;
        TaticaEscolhida esperada;
    };
    // Hides the com() of this file inside this test. The unusual linha of 0.25 lets the final
    // comparison notice if clearing a taker reset the rest of the tactic.
    const auto com = [](std::optional<uint64_t> p, std::optional<uint64_t> f, std::optional<uint64_t> e) {
        TaticaEscolhida t;
        t.linha = 0.25f;
        t.batedor_penalti = p;
        t.batedor_falta = f;
        t.batedor_escanteio = e;
        return t;
    };
    // The first case uses an id that no squad member has, the second a real player of another
    // club: both must be cleared. Each slot is judged alone, and the same player may hold all
    // three.
    const Caso casos[] = {
        {com(999, meu, std::nullopt), com(std::nullopt, meu, std::nullopt)},
        {com(meu, alheio, alheio), com(meu, std::nullopt, std::nullopt)},
        {com(alheio, 999999, 12345), com(std::nullopt, std::nullopt, std::nullopt)},
        {com(meu, meu, meu), com(meu, meu, meu)},
    };
    for (const Caso& caso : casos) {
        Career c = base;
        c.tatica = caso.tatica;
        const auto r = ler_carreira(escrever_carreira(c));
        ASSERT_TRUE(std::holds_alternative<Career>(r)) << texto(r);
        const TaticaEscolhida& lida = std::get<Career>(r).tatica;
        EXPECT_EQ(lida.batedor_penalti, caso.esperada.batedor_penalti);
        EXPECT_EQ(lida.batedor_falta, caso.esperada.batedor_falta);
        EXPECT_EQ(lida.batedor_escanteio, caso.esperada.batedor_escanteio);
        EXPECT_EQ(lida, caso.esperada);  // the sliders and the drawing untouched
    }
}

namespace {
// Parses one record outside a career and reduces the outcome to a text. It goes straight to the
// parser, so its errors carry no "save inválido: " prefix and none of the checks across the career
// apply.
template <class T>
std::string ler_registro(const std::string& s) {
    const auto r = json::ler_documento<T>(s);
    return r ? "ok" : r.erro();
}
}  // namespace

TEST(Save, RegistrosNasDuasFormas) {
    // Covers what each form may leave out. Conversa reads without its ninth field when it has
    // keys, but as an array it must write it, even as null. TaticaEscolhida may stop after three
    // values, since the rest have defaults. Liga's empty array reports length 1, not 0, because
    // its first field has a default, yet a null given for that field is still refused.
    const std::pair<std::string, std::string> casos[] = {
        {ler_registro<Conversa>(R"({"id":1,"jogador":2,"nome":"A","posicao":"XYZ","temporada":2026,"rodada":0,"assunto":"quer_sair","variante":3})"), "ok"},
        {ler_registro<Conversa>(R"([1,2,"A","GOL",2026,0,"quer_sair",3])"),
         "invalid length 8, expected struct Conversa with 9 elements at line 1 column 36"},
        {ler_registro<Conversa>(R"([1,2,"A","GOL",2026,0,"QuerSair",3,null])"),
         "unknown variant `QuerSair`, expected one of `promessa_quebrada`, `quer_sair`, `quer_jogar`, `desanimado`, `embalado` at line 1 column 23"},
        {ler_registro<TaticaEscolhida>("[0.2,0.4,0.6]"), "ok"},
        {ler_registro<TaticaEscolhida>("[0.2,0.4]"), "invalid length 2, expected struct TaticaEscolhida with 8 elements at line 1 column 9"},
        {ler_registro<TaticaEscolhida>(R"({"linha":1,"largura":1})"), "missing field `pressao` at line 1 column 23"},
        {ler_registro<TaticaEscolhida>(R"({"linha":1,"largura":1,"pressao":1,"posicoes":[[0.5,0.1,0.2]]})"),
         "trailing characters at line 1 column 57"},
        {ler_registro<TaticaEscolhida>(R"({"linha":1,"largura":1,"pressao":1,"posicoes":[[0.5]]})"),
         "invalid length 1, expected a tuple of size 2 at line 1 column 52"},
        {ler_registro<Plano>(R"({"carga":"forte","enfase":"Mental"})"),
         "unknown variant `Mental`, expected one of `nenhuma`, `fisico`, `tecnico`, `mental` at line 1 column 27"},
        {ler_registro<Mundial>(R"([2026,{"codigo":"MUN","nome":"M","temporada":2026,"grupos":[],"eliminatorias":[],"datas":[],"semente":[]},[],0])"),
         "invalid length 4, expected struct Mundial with 5 elements at line 1 column 111"},
        {ler_registro<Torneio>(R"(["LIB","L",2026,[],[],[],[]])"), "ok"},
        {ler_registro<Torneio>(R"(["LIB","L",2026,[],[],[]])"), "invalid length 6, expected struct Torneio with 8 elements at line 1 column 25"},
        {ler_registro<Selecao>(R"({"nacao":"BRA","forca":256})"), "invalid value: integer `256`, expected u8 at line 1 column 24"},
        {ler_registro<Liga>("[]"), "invalid length 1, expected struct Liga with 7 elements at line 1 column 2"},
        {ler_registro<Liga>(R"({"pais":null,"divisao":1,"clubes":[],"rodadas":[]})"), "invalid type: null, expected a string at line 1 column 9"},
        {ler_registro<Partida>("[3,7]"), "invalid length 2, expected struct Partida with 3 elements at line 1 column 5"},
        {ler_registro<Partida>("[3,7,[256,0]]"), "invalid value: integer `256`, expected u8 at line 1 column 7"},
        {ler_registro<JogoCopa>("[3,7,[1,1],[4,5]]"), "ok"},
        {ler_registro<copa::Fase>(R"({"nome":"F","rodada":3,"jogos":[]})"), "missing field `premio` at line 1 column 34"},
        {ler_registro<Fase>(R"(["F"])"), "invalid length 1, expected struct Fase with 2 elements at line 1 column 5"},
        {ler_registro<Copa>(R"({"temporada":2026,"fases":[]})"), "missing field `entram_na_segunda` at line 1 column 29"},
        {ler_registro<Estadual>(R"({"uf":"SP","pais":"BRA","nome":"P","temporada":2026})"), "missing field `tabela` at line 1 column 52"},
        {ler_registro<Passagem>(R"({"clube":0,"nome":"A","inicio":2026})"), "ok"},
        {ler_registro<Demissao>(R"(["x"])"), "invalid type: string \"x\", expected u64 at line 1 column 2"},
    };
    for (const auto& [obtido, esperado] : casos) EXPECT_EQ(obtido, esperado);
}

// Guards against counting only the clubs when ids are handed out: the first academy player would
// then get the same id as the free agent.
TEST(Save, ProximoIdContaOsLivres) {
    // A free agent holds the id that follows every club player.
    Career antiga = carreira_antiga();
    antiga.livres[0].id = calcular_proximo_id(antiga.clubes);
    const auto r = ler_carreira(texto_antigo(antiga));
    ASSERT_TRUE(std::holds_alternative<Career>(r)) << texto(r);
    const Career& c = std::get<Career>(r);
    std::set<uint64_t> ids;
    size_t jogadores = 0;
    for (const Clube& cl : c.clubes)
        for (const auto* lista : {&cl.elenco, &cl.base})
            for (const Jogador& j : *lista) {
                ids.insert(j.id);
                ++jogadores;
            }
    ids.insert(c.livres[0].id);
    ++jogadores;
    EXPECT_EQ(ids.size(), jogadores);  // the academies took no id twice
    // The set is ordered, so its last element is the highest id in use, and the next one must
    // follow it directly.
    EXPECT_EQ(c.proximo_id, *ids.rbegin() + 1);
    EXPECT_EQ(c.clubes[0].base.front().id, antiga.livres[0].id + 1);
}

// The load must not take the user's own coach name as a sign that the computer's clubs already
// have theirs. They still get names, and the user's entry is emptied.
TEST(Save, TecnicoSoDoUsuarioNaoApagaOsNomes) {
    // Only the user's club has a coach's name.
    Career antiga = carreira_antiga();
    antiga.clubes[antiga.clube].tecnico = "Fulano de Tal";
    const auto r = ler_carreira(texto_antigo(antiga));
    ASSERT_TRUE(std::holds_alternative<Career>(r)) << texto(r);
    const Career& c = std::get<Career>(r);
    for (size_t i = 0; i < c.clubes.size(); ++i) EXPECT_EQ(c.clubes[i].tecnico.empty(), i == c.clube) << i;
    // The same names as a save where nobody had one.
    Career sem_nome = antiga;
    sem_nome.clubes[sem_nome.clube].tecnico.clear();
    // Generated names must not depend on the erased entry, so the whole career is compared, not
    // just the coaches.
    EXPECT_EQ(std::get<Career>(ler_carreira(texto_antigo(sem_nome))), c);
    // Load, save, load: the same career.
    const auto de_novo = ler_carreira(escrever_carreira(c));
    ASSERT_TRUE(std::holds_alternative<Career>(de_novo)) << texto(de_novo);
    EXPECT_EQ(std::get<Career>(de_novo), c);
}

// JSON can't write NaN or infinity, so a career holding one must be refused before anything
// reaches the disk. The message gives the path of the field, with positions counted from 0: the
// second half of a pair in posicoes shows as [1].
TEST(Save, FloatNaoFinitoNaoEhSalvo) {
    PastaTemporaria pasta;
    const Career boa = carreira_de_save();
    ASSERT_EQ(salvar_carreira(boa), std::nullopt);
    const std::string antigo = apoio::ler_inteiro(pasta.dados() / "save.json");
    constexpr float NAN_ = std::numeric_limits<float>::quiet_NaN();
    constexpr float INF = std::numeric_limits<float>::infinity();
    struct Caso {
        std::function<void(Career&)> estragar;
        std::string onde;
    };
    const Caso casos[] = {
        {[&](Career& c) { c.paciencia = NAN_; }, "paciencia"},
        {[&](Career& c) { c.tatica.pressao = -INF; }, "tatica.pressao"},
        {[&](Career& c) { c.tatica.posicoes[1].second = INF; }, "tatica.posicoes[1][1]"},
        {[&](Career& c) { c.clubes[3].elenco[2].atributos.ref_ = INF; }, "clubes[3].elenco[2].atributos.ref_"},
        {[&](Career& c) { c.clubes[0].elenco[2].ultimas_notas[2] = NAN_; }, "clubes[0].elenco[2].ultimas_notas[2]"},
        {[&](Career& c) { c.clubes[0].elenco[2].historico[0].nota = NAN_; }, "clubes[0].elenco[2].historico[0].nota"},
        {[&](Career& c) { c.clubes[6].base[0].nota_soma = INF; }, "clubes[6].base[0].nota_soma"},
        {[&](Career& c) { c.livres[0].atributos.pac = NAN_; }, "livres[0].atributos.pac"},
        {[&](Career& c) { c.mundial->selecoes[5].time.elenco[1].atributos.def = NAN_; },
         "mundial.selecoes[5].time.elenco[1].atributos.def"},
    };
    for (const Caso& caso : casos) {
        Career c = boa;
        // Makes these bytes differ from the saved ones, so an unchanged file shows that nothing
        // was written.
        c.tecnico = "Outro";
        caso.estragar(c);
        EXPECT_EQ(salvar_carreira(c),
                  "não foi possível salvar: " + caso.onde + " não é um número finito; o save anterior foi mantido");
        EXPECT_EQ(apoio::ler_inteiro(pasta.dados() / "save.json"), antigo);
        EXPECT_FALSE(std::filesystem::exists(pasta.dados() / "save.json.tmp"));
    }
    // Where floats enter from a save, a number beyond a float's range is refused.
    EXPECT_EQ(texto(ler_carreira(com(R"("paciencia":1e39)"))),
              "save inválido: number out of range at line 1 column " + std::to_string(NOVE.size() + 13));
}

TEST(Save, FifoNoLugarDoSaveNaoTrava) {
    PastaTemporaria pasta;
    std::filesystem::create_directories(pasta.dados());
    const std::filesystem::path fifo = pasta.dados() / "save.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    SemTravarNoFifo sem_travar(fifo);
    std::string lido;
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so the load
    // runs through the helper rather than being called directly.
    ASSERT_TRUE(sem_travar.volta([&] { lido = texto(ler_save()); }))
        << "a FIFO no lugar de save.json trava o carregamento";
    EXPECT_EQ(lido, "save.json não é um arquivo comum");
    // Refused by the load, yet still counted as present, like the folder and the oversized files
    // above.
    EXPECT_TRUE(existe_save());
}

// Payments stop at the largest 64-bit value instead of wrapping round. The extreme numbers first
// go through a save and a load, which shows that they survive the text exactly.
TEST(Save, CaixaNoLimiteNaoEstouraNaCopa) {
    // Clubs 0 and 1 play the cup's first phase (prize 500,000) with cash near the limits.
    Career base = carreira_de_save();
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    // Leaves room for only 100 more, so adding a prize of MAX must stop at MAX; the season's prize
    // total next to it has no room at all.
    base.clubes[0].caixa = MAX - 100;
    base.clubes[0].balanco.premiacao = MAX;
    base.clubes[1].caixa = std::numeric_limits<int64_t>::min();
    // Replaces the phase's own prize, so each club is paid MAX. The club starting from the minimum
    // ends at -1, an exact sum with no limit applied.
    base.copas[0].fases[0].premio = MAX;
    const auto r = ler_carreira(escrever_carreira(base));
    ASSERT_TRUE(std::holds_alternative<Career>(r)) << texto(r);
    Career c = std::get<Career>(r);
    std::vector<std::string> noticias;
    // Pays the first cup's phase of round 3, so the phase changed above must be the one on that
    // round.
    resultados_da_copa(c, 0, 3, noticias);
    EXPECT_EQ(c.clubes[0].caixa, MAX);
    EXPECT_EQ(c.clubes[0].balanco.premiacao, MAX);
    EXPECT_EQ(c.clubes[1].caixa, -1);  // MIN + MAX
    EXPECT_EQ(c.clubes[1].balanco.premiacao, MAX);
}
