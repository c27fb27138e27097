/*
 * Checks how the installation's identity record is created, read, written and changed, by direct
 * calls and through the command dispatcher. Most disk tests put a text in the record's file, call
 * ler_instalacao and look at both the answer and the file: a readable record comes back with its
 * bytes untouched, while a missing or unreadable one gives way to a new identity that is written
 * out. The commands work on an Instalado in memory, and its record and the file must agree after a
 * change. Tests that use the disk build an apoio::Ambiente first, which gives the paths of the
 * record and the queue.
 */
#include "app/instalacao.h"
#include "app/comandos.h"

#include "tests/app/ambiente.h"

#include <gtest/gtest.h>


namespace {
// 8-4-4-4-12 lower-case hex digits, version 4, variant 8/9/a/b.
bool uuid_v4(const std::string& id) {
    // Must come first: the fixed indexes 14 and 19 below rely on this length.
    if (id.size() != 36) return false;
    for (size_t i = 0; i < id.size(); ++i) {
        // Each hyphen follows its group: 8 digits, then 4 more at a time, give 8, 13, 18 and 23.
        const bool hifen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = id[i];
        // At a hyphen's place only '-' passes; elsewhere only a digit or a to f, so upper-case hex
        // fails.
        if (hifen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    // Index 14 opens the third group and 19 the fourth. In 11111111-2222-4333-8444-555555555555
    // they are '4' and '8', so it passes.
    return id[14] == '4' && std::string("89ab").find(id[19]) != std::string::npos;
}

// Whole seconds since the epoch, the unit criada_em is compared in.
uint64_t agora() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                     std::chrono::system_clock::now().time_since_epoch())
                                     .count());
}
}  // namespace

TEST(Instalacao, NovaIdentidade) {
    // Taken before the record is made, so the creation time must fall between this and a later
    // reading. The bounds are inclusive because all of it can happen within one second.
    const uint64_t antes = agora();
    const Instalacao a = nova_instalacao();
    const Instalacao b = nova_instalacao();
    EXPECT_TRUE(uuid_v4(a.id)) << a.id;
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.apelido, std::nullopt);
    EXPECT_TRUE(a.ranking);
    EXPECT_GE(a.criada_em, antes);
    EXPECT_LE(a.criada_em, agora());
}

// With no file yet, reading is also what creates it. The text is compared byte by byte, including
// the two-space indent, the explicit null and the absence of a final newline.
TEST(Instalacao, PrimeiraPartidaCriaPastaEArquivo) {
    apoio::Ambiente amb;
    const Instalacao i = ler_instalacao();
    EXPECT_TRUE(uuid_v4(i.id));
    EXPECT_TRUE(i.ranking);
    EXPECT_EQ(amb.ler(amb.instalacao()), "{\n  \"id\": \"" + i.id +
                                             "\",\n  \"apelido\": null,\n  \"ranking\": true,\n"
                                             "  \"criada_em\": " + std::to_string(i.criada_em) + "\n}");
    // The next start reads the same identity and leaves the file as it is.
    amb.escrever(amb.instalacao(), *amb.ler(amb.instalacao()) + " \n");
    EXPECT_EQ(ler_instalacao(), i);
    // The added newline is the marker: a rewritten file would end in '}'.
    EXPECT_EQ(amb.ler(amb.instalacao())->back(), '\n');
}

TEST(Instalacao, ArquivoIlegivelDaNovaIdentidade) {
    const std::string id = "\"11111111-2222-4333-8444-555555555555\"";
    // Each text breaks one rule of the reader: a byte order mark, invalid UTF-8, a repeated key,
    // an empty id, a missing id or time, a wrong type, text after the record, or an array without
    // exactly four items. The time must be written as a plain unsigned integer, so 1.0 and 1e3
    // fail although their values are whole, and 18446744073709551616 is one more than 64 bits
    // hold.
    const char* const casos[] = {
        "",
        " \n\t",
        "\xEF\xBB\xBF{\"id\": \"a\", \"criada_em\": 1}",
        "{\"id\": \"\xFF\", \"criada_em\": 1}",
        "{\"id\": \"a\", \"apelido\": \"x\", \"apelido\": \"y\", \"criada_em\": 1}",
        "{\"id\": \"\", \"criada_em\": 1}",
        "{\"id\": \"a\"}",
        "{\"criada_em\": 1}",
        "{\"id\": 5, \"criada_em\": 1}",
        "{\"id\": \"a\", \"criada_em\": -1}",
        "{\"id\": \"a\", \"criada_em\": 1.0}",
        "{\"id\": \"a\", \"criada_em\": 1e3}",
        "{\"id\": \"a\", \"criada_em\": 18446744073709551616}",
        "{\"id\": \"a\", \"criada_em\": 1, \"ranking\": 1}",
        "{\"id\": \"a\", \"criada_em\": 1, \"apelido\": 3}",
        "{\"id\": \"a\", \"criada_em\": 1} x",
        "[\"a\", null, true]",
        "[\"a\", null, true, 1, 2]",
        "nada",
    };
    for (const char* texto : casos) {
        apoio::Ambiente amb;
        amb.escrever(amb.instalacao(), texto);
        const Instalacao i = ler_instalacao();
        EXPECT_TRUE(uuid_v4(i.id)) << texto;
        // The file must hold the very identity returned, or the next start would come up with
        // another one.
        EXPECT_EQ(amb.ler(amb.instalacao()), texto_do_arquivo(i)) << texto;
    }
}

TEST(Instalacao, ArquivoLegivel) {
    struct Caso {
        const char* texto;
        Instalacao esperada;
    };
    // Only the id and the time are required: a missing nickname reads as none and a missing
    // ranking as on. Keys may come in any order, unknown ones are ignored, and the largest 64-bit
    // time still fits. The array form takes its four values in the order id, nickname, ranking,
    // time.
    const Caso casos[] = {
        {"{\"id\":\"a\",\"criada_em\":7}", {"a", std::nullopt, true, 7}},
        {" \r\n{\"criada_em\": 18446744073709551615, \"ranking\": false, \"id\": \"b\"}\n",
         {"b", std::nullopt, false, 18446744073709551615ull}},
        {"{\"id\":\"c\",\"apelido\":\"Zé \\\"10\\\"\",\"outra\":{\"k\":[1,2]},\"criada_em\":0}",
         {"c", "Zé \"10\"", true, 0}},
        {"{\"id\":\"d\",\"apelido\":null,\"ranking\":true,\"criada_em\":3}", {"d", std::nullopt, true, 3}},
        {"[\"e\", \"apelido\", false, 9]", {"e", "apelido", false, 9}},
        {"[\"f\", null, true, 9]", {"f", std::nullopt, true, 9}},
    };
    for (const Caso& c : casos) {
        apoio::Ambiente amb;
        amb.escrever(amb.instalacao(), c.texto);
        EXPECT_EQ(ler_instalacao(), c.esperada) << c.texto;
        // Even a record in another layout, or with defaults filled in, keeps its own bytes on
        // disk.
        EXPECT_EQ(amb.ler(amb.instalacao()), c.texto) << "not rewritten";
    }
}

// A record padded with spaces to exactly 1 MiB still reads; one byte more is no identity
// the game wrote, and is replaced by a new one.
TEST(Instalacao, ArquivoDeAteUmMiB) {
    constexpr size_t MIB = 1024 * 1024;
    const std::string registro = "{\"id\":\"a\",\"criada_em\":7}";
    for (const size_t tamanho : {MIB, MIB + 1}) {
        SCOPED_TRACE(tamanho);
        apoio::Ambiente amb;
        // The record has 24 bytes, so 1048552 spaces bring it to 1048576. Trailing spaces are
        // valid JSON, which leaves the size as the only difference between the two rounds.
        const std::string texto = registro + std::string(tamanho - registro.size(), ' ');
        amb.escrever(amb.instalacao(), texto);
        const Instalacao i = ler_instalacao();
        if (tamanho <= MIB) {
            EXPECT_EQ(i, (Instalacao{"a", std::nullopt, true, 7}));
            // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of a megabyte
            // each.
            EXPECT_TRUE(amb.ler(amb.instalacao()) == texto) << "not rewritten";
        } else {
            EXPECT_TRUE(uuid_v4(i.id)) << i.id;
            EXPECT_TRUE(amb.ler(amb.instalacao()) == texto_do_arquivo(i)) << "rewritten";
        }
    }
}

TEST(Instalacao, PastaQueNaoPodeSerCriada) {
    apoio::Ambiente amb;
    amb.escrever(amb.pasta() / "arquivo", "x");
    // A path below a regular file can't become a folder, so nothing can be stored there. Reading
    // must still give a usable identity, but a different one on each call, since none is kept.
    setenv("PRANCHETA_BOLA_DADOS", (amb.pasta() / "arquivo" / "dentro").c_str(), 1);
    const Instalacao a = ler_instalacao();
    const Instalacao b = ler_instalacao();
    EXPECT_TRUE(uuid_v4(a.id));
    EXPECT_NE(a.id, b.id);
    // The commands still answer the changed record (ranking off: no upload thread here).
    Instalado instalado;
    instalado.instalacao = a;
    instalado.instalacao.ranking = false;
    // The answer carries the new nickname although the record can't be written.
    EXPECT_EQ(definir_apelido(instalado, "Zeca").apelido, "Zeca");
}

TEST(Instalacao, FormasEscritas) {
    // Holds the characters that need care in JSON: the quote, the backslash, the tab and the
    // control byte are escaped, while the slash and the accented letters go out as they are.
    const Instalacao i{"x\"\\y", "Ção\t\x01/", false, 42};
    EXPECT_EQ(instalacao_para_json(i),
              "{\"id\":\"x\\\"\\\\y\",\"apelido\":\"Ção\\t\\u0001/\",\"ranking\":false,\"criada_em\":42}");
    EXPECT_EQ(texto_do_arquivo(i), "{\n  \"id\": \"x\\\"\\\\y\",\n  \"apelido\": \"Ção\\t\\u0001/\",\n"
                                   "  \"ranking\": false,\n  \"criada_em\": 42\n}");
    EXPECT_EQ(instalacao_para_json({"a", std::nullopt, true, 0}),
              "{\"id\":\"a\",\"apelido\":null,\"ranking\":true,\"criada_em\":0}");
    // What is written reads back.
    EXPECT_EQ(instalacao_de_texto(texto_do_arquivo(i)), i);
    EXPECT_EQ(instalacao_de_texto(instalacao_para_json(i)), i);
}

TEST(Instalacao, LimpezaDoApelido) {
    struct Caso {
        const char* entrada;
        std::optional<std::string> esperado;
    };
    // 24 letters but 48 bytes in UTF-8: the limit counts characters, and a cut by bytes would keep
    // only half of them.
    const std::string vinte_e_quatro_acentos = "áéíóúãõçâêôàáéíóúãõçâêôà";
    // Control characters are dropped, not turned into spaces, and inner spaces stay. Trimming
    // comes before the cut to 24, so a name whose 24th character is a space keeps it at the end. A
    // name with nothing left becomes no nickname. The split literals matter: in "\x7f" "c" the c
    // would otherwise be read as another hex digit.
    const Caso casos[] = {
        {"  Zeca  ", "Zeca"},
        {"  Zé\tDa  ", "ZéDa"},
        {"a\nb\x7f" "c\xc2\x85" "d\xc2\x9f", "abcd"},
        {"abcdefghijklmnopqrstuvwxyz1234", "abcdefghijklmnopqrstuvwx"},
        {"abcdefghijklmnopqrstuvw fghijk", "abcdefghijklmnopqrstuvw "},
        {"", std::nullopt},
        {"     ", std::nullopt},
        {"\t\n\x01", std::nullopt},
        {"\xe3\x80\x80 \xc2\xa0" "Ana\xe2\x80\x83", "Ana"},  // ideographic, no-break and em spaces
        {"um  dois", "um  dois"},
        {"áéíóúãõçâêôàáéíóúãõçâêôàX", vinte_e_quatro_acentos},
    };
    for (const Caso& c : casos) EXPECT_EQ(limpar_apelido(c.entrada), c.esperado) << c.entrada;
}

TEST(Instalacao, ComandosGravamOArquivo) {
    apoio::Ambiente amb;
    Instalado instalado;
    instalado.instalacao = {"id-1", std::nullopt, false, 5};
    // Asking for the state only reads memory, so no file appears.
    EXPECT_EQ(estado_instalacao(instalado), instalado.instalacao);
    EXPECT_FALSE(amb.ler(amb.instalacao()));

    // Ranking off: no upload starts, so nothing leaves the machine.
    const Instalacao com_apelido = definir_apelido(instalado, "  Zé  ");
    EXPECT_EQ(com_apelido, (Instalacao{"id-1", "Zé", false, 5}));
    EXPECT_EQ(amb.ler(amb.instalacao()), texto_do_arquivo(com_apelido));
    // A blank nickname clears the old one instead of storing an empty text.
    EXPECT_EQ(definir_apelido(instalado, " \t ").apelido, std::nullopt);
    EXPECT_EQ(amb.ler(amb.instalacao()), texto_do_arquivo(instalado.instalacao));

    // Off deletes the queue; again off answers the same and doesn't fail without a file.
    amb.escrever(amb.fila(), "{\"a\":1}\n");
    // The first round deletes the queue; the second finds neither a queue nor a change to make,
    // and must answer alike.
    for (int vez = 0; vez < 2; ++vez) {
        const Instalacao r = definir_ranking(instalado, false);
        EXPECT_FALSE(r.ranking);
        EXPECT_FALSE(amb.ler(amb.fila()));
        EXPECT_EQ(amb.ler(amb.instalacao()), texto_do_arquivo(r));
    }
}

// The ranking box's commands through the dispatcher: no career needed, each answers
// the whole record as it leaves it. The ranking stays off, so no upload starts.
TEST(ComandosDoRanking, RespondemORegistroSemCarreira) {
    apoio::Ambiente ambiente;
    App app;
    Instalado inst;
    // Starts with the ranking on, so turning it off below is a real change.
    inst.instalacao = {"abc", std::nullopt, true, 7};
    {
        // The inner scope closes the stream, so the line is on disk before the command deletes the
        // file.
        std::ofstream fila(ambiente.fila());
        fila << "{\"tipo\":\"x\"}\n";
    }
    const auto desligar = despachar_comando(app, inst, "definir_ranking", R"({"ligado":false})");
    ASSERT_TRUE(desligar && desligar->ok);
    EXPECT_EQ(desligar->texto, R"({"id":"abc","apelido":null,"ranking":false,"criada_em":7})");
    EXPECT_FALSE(std::filesystem::exists(ambiente.fila()));

    // The JSON escape decodes to a tab, which the cleaning removes along with the outer spaces,
    // joining "Zé" and "da".
    const auto apelido = despachar_comando(app, inst, "definir_apelido", "{\"apelido\":\"  Zé\\tda Bola  \"}");
    ASSERT_TRUE(apelido && apelido->ok);
    EXPECT_EQ(apelido->texto, R"({"id":"abc","apelido":"Zéda Bola","ranking":false,"criada_em":7})");

    const auto estado = despachar_comando(app, inst, "estado_instalacao", "");
    ASSERT_TRUE(estado && estado->ok);
    // The same text as the previous answer shows that the change stayed in inst.
    EXPECT_EQ(estado->texto, apelido->texto);
    EXPECT_TRUE(std::filesystem::exists(ambiente.instalacao()));

    // The number 1 isn't taken as true. The answer is present but not ok, which tells a refused
    // command from one with no answer at all.
    const auto ruim = despachar_comando(app, inst, "definir_ranking", R"({"ligado":1})");
    ASSERT_TRUE(ruim);
    EXPECT_FALSE(ruim->ok);
    EXPECT_EQ(inst.instalacao.apelido, std::optional<std::string>("Zéda Bola"));
}
