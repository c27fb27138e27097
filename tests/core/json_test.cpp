/*
 * Exercises the JSON reader and writer, which are driven by a Registro<T> table of fields for a
 * record type. A text goes through ler_documento, which gives either a value or an error with line
 * and column, and several tests write the value back with escrever_documento to compare the two
 * texts. Two small records with their own tables cover deep nesting and a mix of field kinds, next
 * to records of the game. Error wording and positions are compared as exact strings, so a change
 * in either shows up here.
 */
#include "career/core/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "career/core/gerador.h"
#include "career/save/registro.h"

namespace {

// A record that nests itself, to reach any depth.
struct No {
    // A vector may hold the type still being defined, which lets a No contain others. One step
    // down costs two levels of JSON nesting, the object and its array.
    std::vector<No> f;
    bool operator==(const No&) const = default;
};

// One field of each kind the tables below need.
struct Amostra {
    uint8_t u8 = 0;
    int64_t i64 = 0;
    float f = 0.0f;
    std::optional<uint32_t> op;
    std::vector<std::string> lista;
    std::pair<uint8_t, uint8_t> par{};
    // The initial value differs on purpose from the default in the field table, FimDeSemana, as 0
    // differs from -5 for i64. A read without the key therefore shows that the table's default was
    // applied and not the member's initialiser.
    Etapa etapa = Etapa::MeioDeSemana;
    bool b = false;
    bool operator==(const Amostra&) const = default;
};

}  // namespace

namespace json {
// The specialisation has to be in namespace json and come before the first read of a No. Since f
// has a default, {} is a valid innermost record.
template <>
struct Registro<No> {
    static constexpr std::string_view nome = "No";
    static inline const auto campos = std::tuple{padrao("f", &No::f)};
};
template <>
struct Registro<Amostra> {
    // This name reaches the error messages, as in "expected struct Amostra with 8 elements".
    static constexpr std::string_view nome = "Amostra";
    // The order here is both the order of the positional form and the order of writing. An
    // optional field may be absent from an object but not from a list that stops before it:
    // [1,2,3.5] is refused because op comes fourth, while [1,2,3.5,null] is read and the last four
    // fields take their defaults.
    static inline const auto campos = std::tuple{
        obrigatorio("u8", &Amostra::u8),
        padrao("i64", &Amostra::i64, -5),
        padrao("f", &Amostra::f),
        opcional("op", &Amostra::op),
        padrao("lista", &Amostra::lista),
        padrao("par", &Amostra::par),
        padrao("etapa", &Amostra::etapa, Etapa::FimDeSemana),
        so_leitura(padrao("b", &Amostra::b)),
    };
};
}  // namespace json

namespace {

// Turns a read into one string, the error or the marker "(lido)", so rows that must succeed can
// sit in the same table as rows that must fail.
template <class T>
std::string erro_de(std::string_view texto) {
    auto r = json::ler_documento<T>(texto);
    return r ? std::string("(lido)") : r.erro();
}

// Builds a chain of nested No records. With 64 objects, the 63 outer ones take two levels each and
// the innermost {} one more, 127 in total. Giving the innermost its own list makes 128, the first
// depth refused. The 63 prefixes of six characters fill 378 columns, so that last bracket is at
// column 384, the position the error reports.
std::string aninhado(int objetos, bool ultimo_com_lista) {
    std::string s;
    for (int i = 0; i < objetos - 1; ++i) s += "{\"f\":[";
    s += ultimo_com_lista ? "{\"f\":[]}" : "{}";
    for (int i = 0; i < objetos - 1; ++i) s += "]}";
    return s;
}

// Far deeper than the 128 levels at which an ordinary read stops, so it is accepted only where a
// value is skipped under an unknown key. With its first bracket removed, one closing bracket is
// left over: five characters of {"x": plus 1,999,999 brackets put it at column 2000004, where the
// object wanted a comma or its end.
const std::string PROFUNDO = std::string(1000000, '[') + std::string(1000000, ']');

struct CasoDeErro {
    const char* nome;
    // Wrapping the read in a function hides its type, so rows that read different types fit in one
    // vector. It also delays the read until the loop calls it.
    std::function<std::string()> ler;
    std::string esperado;
};

// Columns count from 1 and depend on the kind of error. A value of the wrong type or range is
// reported at its first character, a missing field or short list at the closing bracket, and an
// unexpected end one past the last character. A repeated known key is reported at its second
// value: in {"ate":1,"ate":1 that is column 16, not the key at column 10.
TEST(Json, TabelaDeErros) {
    // Number errors quote the digits as written, and the form decides the message: -1 or 300 is an
    // invalid value for an unsigned or small integer, while 2.0 and 3e0 are an invalid type even
    // though they are whole. Repetition matters for known keys; an unknown one may repeat. A lone
    // surrogate escape is reported just after its six characters, hence column 8 in both rows.
    const std::vector<CasoDeErro> casos = {
        {"tipo errado", [] { return erro_de<Promessa>(R"({"ate":"x","jogos_no_pedido":1})"); },
         R"(invalid type: string "x", expected u32 at line 1 column 8)"},
        {"registro errado", [] { return erro_de<Promessa>("null"); },
         "invalid type: null, expected struct Promessa at line 1 column 1"},
        {"300 num u8", [] { return erro_de<Emprestimo>(R"({"dono":1,"ate":2,"participacao":300})"); },
         "invalid value: integer `300`, expected u8 at line 1 column 34"},
        {"256 num u8", [] { return erro_de<Emprestimo>("[1,2,256]"); },
         "invalid value: integer `256`, expected u8 at line 1 column 6"},
        {"-1 sem sinal", [] { return erro_de<Promessa>(R"({"ate":-1,"jogos_no_pedido":1})"); },
         "invalid value: integer `-1`, expected u32 at line 1 column 8"},
        {"além de u64", [] { return erro_de<Promessa>(R"({"ate":99999999999999999999,"jogos_no_pedido":1})"); },
         "invalid value: integer `99999999999999999999`, expected u32 at line 1 column 8"},
        {"2.0 num inteiro", [] { return erro_de<Promessa>("{\"ate\":2.0,\n\"jogos_no_pedido\":1}"); },
         "invalid type: floating point `2.0`, expected u32 at line 1 column 8"},
        {"3e0 num inteiro", [] { return erro_de<Promessa>("[3e0,1]"); },
         "invalid type: floating point `3e0`, expected u32 at line 1 column 2"},
        {"falta obrigatória", [] { return erro_de<Promessa>("{\n  \"ate\": 1\n}"); },
         "missing field `jogos_no_pedido` at line 3 column 1"},
        {"a primeira obrigatória", [] { return erro_de<TemporadaDoJogador>("{}"); },
         "missing field `temporada` at line 1 column 2"},
        {"chave conhecida repetida", [] { return erro_de<Promessa>(R"({"ate":1,"ate":1,"jogos_no_pedido":1})"); },
         "duplicate field `ate` at line 1 column 16"},
        {"chave desconhecida repetida", [] { return erro_de<Promessa>(R"({"x":1,"x":[2],"ate":1,"jogos_no_pedido":1})"); },
         "(lido)"},
        {"lista curta", [] { return erro_de<Promessa>("[1]"); },
         "invalid length 1, expected struct Promessa with 2 elements at line 1 column 3"},
        {"lista longa", [] { return erro_de<Promessa>("[1,2,3]"); },
         "trailing characters at line 1 column 6"},
        {"vírgula final no registro", [] { return erro_de<Promessa>(R"({"ate":1,"jogos_no_pedido":1,})"); },
         "trailing comma at line 1 column 30"},
        {"vírgula final na lista", [] { return erro_de<std::vector<uint8_t>>("[1,2,]"); },
         "trailing comma at line 1 column 6"},
        {"vírgula final na posicional", [] { return erro_de<Promessa>("[1,2,]"); },
         "trailing comma at line 1 column 6"},
        {"texto depois do valor", [] { return erro_de<Promessa>("[1,2] x"); },
         "trailing characters at line 1 column 7"},
        {"segundo valor", [] { return erro_de<uint8_t>("1 2"); }, "trailing characters at line 1 column 3"},
        {"BOM", [] { return erro_de<Promessa>("\xEF\xBB\xBF[1,2]"); }, "expected value at line 1 column 1"},
        {"variante desconhecida", [] { return erro_de<Posicao>(R"("GOL")"); },
         "unknown variant `GOL`, expected one of `Goleiro`, `Defensor`, `Meia`, `Atacante` at line 1 column 1"},
        {"variante de outra enumeração", [] { return erro_de<Etapa>(R"("normal")"); },
         "unknown variant `normal`, expected `MeioDeSemana` or `FimDeSemana` at line 1 column 1"},
        {"variante em minúsculas", [] { return erro_de<Posicao>(R"({"goleiro":null})"); },
         "unknown variant `goleiro`, expected one of `Goleiro`, `Defensor`, `Meia`, `Atacante` at line 1 column 1"},
        {"variante com valor", [] { return erro_de<Etapa>(R"({"FimDeSemana":1})"); },
         "invalid type: integer `1`, expected unit at line 1 column 16"},
        {"variante nula", [] { return erro_de<Etapa>("null"); }, "expected value at line 1 column 1"},
        {"profundidade 127", [] { return erro_de<No>(aninhado(64, false)); }, "(lido)"},
        {"profundidade 128", [] { return erro_de<No>(aninhado(64, true)); },
         "recursion limit exceeded at line 1 column 384"},
        {"valor profundo numa chave desconhecida",
         [] { return erro_de<Promessa>(R"({"x":)" + PROFUNDO + R"(,"ate":1,"jogos_no_pedido":2})"); }, "(lido)"},
        {"valor profundo malformado",
         [] { return erro_de<Promessa>(R"({"x":)" + PROFUNDO.substr(1) + R"(,"ate":1,"jogos_no_pedido":2})"); },
         "expected `,` or `}` at line 1 column 2000004"},
        {"valor malformado numa chave desconhecida", [] { return erro_de<Promessa>(R"({"x":[1 2],"ate":1})"); },
         "expected `,` or `]` at line 1 column 9"},
        {"par curto", [] { return erro_de<Amostra>(R"({"u8":1,"op":null,"par":[1]})"); },
         "invalid length 1, expected a tuple of size 2 at line 1 column 27"},
        {"par longo", [] { return erro_de<Amostra>(R"({"u8":1,"par":[1,2,3]})"); },
         "trailing characters at line 1 column 20"},
        {"par que não é lista", [] { return erro_de<Amostra>(R"({"u8":1,"par":5})"); },
         "invalid type: integer `5`, expected a tuple of size 2 at line 1 column 15"},
        {"nulo numa lista", [] { return erro_de<Amostra>(R"({"u8":1,"lista":null})"); },
         "invalid type: null, expected a sequence at line 1 column 17"},
        {"nulo num float", [] { return erro_de<Amostra>(R"({"u8":1,"f":null})"); },
         "invalid type: null, expected f32 at line 1 column 13"},
        {"float grande demais", [] { return erro_de<Amostra>(R"({"u8":1,"f":1e39})"); },
         "number out of range at line 1 column 13"},
        {"opcional exigido na posicional", [] { return erro_de<Amostra>("[1,2,3.5]"); },
         "invalid length 3, expected struct Amostra with 8 elements at line 1 column 9"},
        {"booleano errado", [] { return erro_de<Amostra>(R"({"u8":1,"b":"sim"})"); },
         R"(invalid type: string "sim", expected a boolean at line 1 column 13)"},
        {"chave que não é texto", [] { return erro_de<Promessa>("{1:2}"); }, "key must be a string at line 1 column 2"},
        {"fim no meio", [] { return erro_de<Promessa>(R"({"ate":1)"); }, "EOF while parsing an object at line 1 column 9"},
        {"texto sem fim", [] { return erro_de<std::string>(R"("abc)"); }, "EOF while parsing a string at line 1 column 5"},
        {"controle no texto", [] { return erro_de<std::string>("\"a\tb\""); },
         "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
        {"UTF-8 inválido", [] { return erro_de<std::string>("\"a\xC3(\""); },
         "texto que não é UTF-8 válido at line 1 column 3"},
        {"surrogate em UTF-8", [] { return erro_de<std::string>("\"\xED\xA0\x80\""); },
         "texto que não é UTF-8 válido at line 1 column 2"},
        {"surrogate alta sozinha", [] { return erro_de<std::string>(R"("\ud83dx")"); },
         "texto que não é UTF-8 válido at line 1 column 8"},
        {"surrogate baixa sozinha", [] { return erro_de<std::string>(R"("\ude00")"); },
         "texto que não é UTF-8 válido at line 1 column 8"},
        {"escape inválido", [] { return erro_de<std::string>(R"("\x")"); }, "invalid escape at line 1 column 3"},
        {"número inválido", [] { return erro_de<uint8_t>("01"); }, "invalid number at line 1 column 2"},
        {"literal errado", [] { return erro_de<bool>("tru"); }, "EOF while parsing a value at line 1 column 4"},
        {"vazio", [] { return erro_de<uint8_t>(""); }, "EOF while parsing a value at line 1 column 1"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.ler(), c.esperado) << c.nome;
}

TEST(Json, RegrasDeLeitura) {
    // Keys in any order; defaults, listed values and read-only fields.
    auto a = json::ler_documento<Amostra>(R"({"b":true,"par":[3,4],"u8":255,"op":null})");
    // Stops the test before the value is dereferenced, since a failed read has none. The error is
    // streamed only when the assertion fails, so erro() is not called on a successful read.
    ASSERT_TRUE(a) << a.erro();
    EXPECT_EQ(a->u8, 255);
    EXPECT_EQ(a->i64, -5);
    EXPECT_EQ(a->etapa, Etapa::FimDeSemana);
    EXPECT_TRUE(a->b);
    EXPECT_EQ(a->par, (std::pair<uint8_t, uint8_t>{3, 4}));
    EXPECT_FALSE(a->op);
    // The output follows the field table and not the input, which began with b and par. The field
    // b was read as true but is left out, being read-only, and the absent optional is written as
    // null.
    EXPECT_EQ(json::escrever_documento(*a),
              R"({"u8":255,"i64":-5,"f":0.0,"op":null,"lista":[],"par":[3,4],"etapa":"FimDeSemana"})");

    // Positional form: every element, and the defaults after the last required one.
    auto p = json::ler_documento<Amostra>(R"([0,-9223372036854775808,55,7,["x"],[1,2],{"MeioDeSemana":null},false])");
    ASSERT_TRUE(p) << p.erro();
    // The lowest int64_t needs care in a reader, because its digits without the sign,
    // 9223372036854775808, are one more than the type can hold.
    EXPECT_EQ(p->i64, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(p->f, 55.0f);
    EXPECT_EQ(p->op, 7u);
    EXPECT_EQ(p->etapa, Etapa::MeioDeSemana);
    auto curto = json::ler_documento<Amostra>("[1,2,3.5,null]");
    ASSERT_TRUE(curto) << curto.erro();
    EXPECT_EQ(curto->etapa, Etapa::FimDeSemana);

    // Estrutura and Balanco read from {} and [] as zeros.
    EXPECT_EQ(*json::ler_documento<Balanco>("{}"), Balanco{});
    EXPECT_EQ(*json::ler_documento<Balanco>("[]"), Balanco{});
    // Spaces around and inside the document are accepted, and a list shorter than the record fills
    // the first field and leaves the other two at zero.
    EXPECT_EQ(*json::ler_documento<Estrutura>(" [ 1 ] "), (Estrutura{1, 0, 0}));

    // "ref" is an unknown key; the missing one is `ref_`.
    EXPECT_EQ(erro_de<A>(R"({"pac":1,"ace":1,"agi":1,"est":1,"fis":1,"pas":1,"fin":1,"dri":1,"def":1,"vis":1,"pos":1,"dec":1,"ref":1})"),
              "missing field `ref_` at line 1 column 105");

    // A club: defaults of pais and formacao, arrays cut short.
    const char* clube = R"({"id":1,"nome":"N","sigla":"S","divisao":2,"reputacao":3,"estadio":4,"caixa":-5,"elenco":[],"titulares":[],"titulos":[]})";
    auto c = json::ler_documento<Clube>(clube);
    ASSERT_TRUE(c) << c.erro();
    EXPECT_EQ(c->pais, "BRA");
    EXPECT_EQ(c->formacao, "4-4-2");
    EXPECT_EQ(c->caixa, -5);
    // Twelve elements reach exactly to titulos, the last required field. The fields that have
    // defaults still take up their places here, so pais must be given fourth and formacao
    // eleventh.
    auto c12 = json::ler_documento<Clube>(R"([1,"N","S","ARG",2,3,4,5,[],[],"4-3-3",[]])");
    ASSERT_TRUE(c12) << c12.erro();
    EXPECT_EQ(c12->pais, "ARG");
    // The length reported is the place of the first required field that is missing, not the count
    // of elements given. Three were given, but pais, at index 3, has a default and is passed over,
    // so the read fails on divisao at index 4. In the next check formacao is passed over in the
    // same way and titulos fails at index 11.
    EXPECT_EQ(erro_de<Clube>(R"([1,"N","S"])"), "invalid length 4, expected struct Clube with 23 elements at line 1 column 11");
    EXPECT_EQ(erro_de<Clube>(R"([1,"N","S","B",2,3,4,5,[],[]])"),
              "invalid length 11, expected struct Clube with 23 elements at line 1 column 29");
    EXPECT_EQ(erro_de<Clube>(R"({"id":1,"nome":"N","sigla":"S","divisao":2,"reputacao":3,"estadio":4,"caixa":-5,"elenco":[],"titulares":[]})"),
              "missing field `titulos` at line 1 column 107");
    // Inserting at index 1 puts the new key right after the opening brace. An explicit null does
    // not count as an absent key: estrutura may be left out, but null in its place is an error.
    EXPECT_EQ(erro_de<Clube>(std::string(clube).insert(1, R"("estrutura":null,)")),
              "invalid type: null, expected struct Estrutura at line 1 column 14");

    // Texts: every escape resolved.
    auto t = json::ler_documento<std::string>(R"("a\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00\u0000z")");
    ASSERT_TRUE(t) << t.erro();
    // The first literal has 15 bytes, nine ASCII ones, two for é and four for the surrogate pair,
    // which joins into U+1F600. The zero byte is added apart because a string built from a plain
    // literal would end at it.
    EXPECT_EQ(*t, std::string("a\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80", 15) + std::string(1, '\0') + "z");
}

TEST(Json, EscritaDeTextos) {
    std::string s;
    // The explicit length counts bytes, not letters: eleven single ones, a space, two each for ç
    // and ã, and one for o make 17.
    json::escrever_texto(s, std::string("\"\\/\b\t\n\f\r\x01\x1f\x7f ção", 17));
    EXPECT_EQ(s, "\"\\\"\\\\/\\b\\t\\n\\f\\r\\u0001\\u001f\x7f ção\"");
    auto volta = json::ler_documento<std::string>(s);
    ASSERT_TRUE(volta);
    EXPECT_EQ(*volta, std::string("\"\\/\b\t\n\f\r\x01\x1f\x7f ção", 17));
}

// A byte that starts no valid UTF-8 sequence goes out as U+FFFD, one for each such
// byte; valid sequences pass as they are. What is written always reads back.
TEST(Json, EscritaDeTextoForaDoUtf8) {
    const std::string fffd = "\xEF\xBF\xBD";
    // The literal with \xFF is split in two because b is a hex digit and would otherwise be taken
    // into the escape.
    const std::pair<std::string, std::string> casos[] = {
        {"a\xFF" "b", "a" + fffd + "b"},
        {"fim cortado \xC3", "fim cortado " + fffd},
        {"\xC3(", fffd + "("},
        {"\xED\xA0\x80", fffd + fffd + fffd},               // a surrogate in UTF-8
        {"\xC0\xAF", fffd + fffd},                           // an overlong '/'
        {"\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},   // above U+10FFFF
        {"ção \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF", "ção \xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF"},
    };
    for (const auto& [texto, esperado] : casos) {
        std::string s;
        json::escrever_texto(s, texto);
        EXPECT_EQ(s, "\"" + esperado + "\"") << esperado;
        const auto volta = json::ler_documento<std::string>(s);
        ASSERT_TRUE(volta) << volta.erro();
        // The comparison is with the expected text and not the original, since a replaced byte
        // can't be recovered.
        EXPECT_EQ(*volta, esperado);
    }
}

TEST(Json, TabelaDeFloats) {
    // The digits are the fewest that read back to the same float, padded with zeros where needed:
    // 123456790000 is not the stored value, as floats of that size are 8192 apart, and the
    // smallest denormal needs just one digit. Fixed notation still serves for 0.000001 and
    // 123456790000.0, while 1e-7 and 1e13 take an exponent. Whole numbers in fixed notation keep
    // ".0", and values that are not finite become null.
    const std::pair<float, const char*> casos[] = {
        {55.0f, "55.0"},
        {0.1f, "0.1"},
        {1e-7f, "1e-7"},
        {1e-6f, "0.000001"},
        {FLT_MAX, "3.4028235e38"},
        {-FLT_MAX, "-3.4028235e38"},
        {-0.0f, "-0.0"},
        {0.0f, "0.0"},
        {1.5f, "1.5"},
        {-2.25f, "-2.25"},
        {16777216.0f, "16777216.0"},
        {1e13f, "1e13"},
        {123456790000.0f, "123456790000.0"},
        {FLT_MIN, "1.1754944e-38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
        {-std::numeric_limits<float>::infinity(), "null"},
    };
    for (const auto& [v, texto] : casos) EXPECT_EQ(json::texto_do_float(v), texto) << texto;

    // Reading is correctly rounded from the text, and integers are floats too.
    EXPECT_EQ(*json::ler_documento<float>("55"), 55.0f);
    EXPECT_EQ(*json::ler_documento<float>("0.1"), 0.1f);
    // 16777217 is 2^24 + 1, halfway between two floats, and the tie goes to the even one below.
    EXPECT_EQ(*json::ler_documento<float>("16777217"), 16777216.0f);
    // The text is 1 + 2^-24, the midpoint between 1 and the next float, plus a tiny tail. The tail
    // must push it up; a conversion that passed through double would lose it, see a tie and give
    // 1.0.
    EXPECT_EQ(*json::ler_documento<float>("1.00000005960464477539062500001"), 1.00000012f);
    EXPECT_EQ(*json::ler_documento<float>("-1E-60"), 0.0f);
    // Equality can't tell -0.0 from 0.0, so the sign that survives the underflow is checked on its
    // own.
    EXPECT_TRUE(std::signbit(*json::ler_documento<float>("-1E-60")));
}

// A cap on the elements of all lists together; skipped values don't count.
TEST(Json, LimiteDeElementos) {
    using Listas = std::vector<std::vector<uint32_t>>;
    // The outer list counts two elements and the inner ones three, five in total, so a cap of 5 is
    // just enough. With a cap of 4 the read stops at the fifth element reached, the 3 at column 9.
    EXPECT_TRUE(json::ler_documento<Listas>("[[1,2],[3]]", 5));
    const auto lido = json::ler_documento<Listas>("[[1,2],[3]]", 4);
    ASSERT_FALSE(lido);
    EXPECT_EQ(lido.erro(), "too many elements at line 1 column 9");
    EXPECT_TRUE(json::ler_documento<Amostra>(R"({"x":[1,2,3,4,5,6],"u8":1})", 0));
}

// Exponents far beyond what the reader counts: the mantissa's digits shift the value,
// so the written exponent alone can't say whether it overflows.
TEST(Json, ExpoentesEnormes) {
    const std::string zeros(200000, '0');
    // In the first row the digit 1 stands 200,001 places after the point, so e200040 leaves 1e39,
    // above the largest float, while e200001 gives exactly 1. In the third, 200,000 zeros less
    // 200,040 leave 1e-40, a denormal that must not collapse to zero. A zero mantissa stays zero
    // whatever the exponent says.
    const struct {
        const char* nome;
        std::string texto;
        std::optional<float> valor;  // none: refused as out of range
    } casos[] = {
        {"1e39 escrito com 200 mil zeros", "0." + zeros + "1e200040", std::nullopt},
        {"1 escrito com 200 mil zeros", "0." + zeros + "1e200001", 1.0f},
        {"1e-40 escrito com 200 mil zeros", "1" + zeros + "e-200040", 1e-40f},
        {"expoente de 30 dígitos", "1e999999999999999999999999999999", std::nullopt},
        {"expoente negativo de 30 dígitos", "1e-999999999999999999999999999999", 0.0f},
        {"zero com expoente de 30 dígitos", "0.0e999999999999999999999999999999", 0.0f},
        {"mantissa de 200 mil dígitos", "1" + zeros, std::nullopt},
    };
    for (const auto& c : casos) {
        const auto lido = json::ler_documento<float>(c.texto);
        if (c.valor) {
            ASSERT_TRUE(lido) << c.nome << ": " << lido.erro();
            EXPECT_EQ(*lido, *c.valor) << c.nome;
        } else {
            // The value is streamed only if the assertion fails, which is just when the read
            // succeeded and there is a value to show.
            ASSERT_FALSE(lido) << c.nome << " read as " << *lido;
            EXPECT_EQ(lido.erro(), "number out of range at line 1 column 1") << c.nome;
        }
    }
}

TEST(Json, FloatsAleatoriosVoltamBitABit) {
    Gerador g = Gerador::novo(12345u);
    std::string s;
    for (int i = 0; i < 200000; ++i) {
        // Keeping the low 32 bits of the word makes random bit patterns, not random magnitudes, so
        // tiny, huge and denormal floats turn up too. The fixed seed repeats the same patterns on
        // every run.
        const uint32_t bits = static_cast<uint32_t>(g.proximo());
        const float v = std::bit_cast<float>(bits);
        // NaN and the infinities are written as null, which does not read back as a float, so they
        // have no round trip to check.
        if (!std::isfinite(v)) continue;
        s.clear();
        json::escrever_float(s, v);
        auto lido = json::ler_documento<float>(s);
        ASSERT_TRUE(lido) << s << ": " << lido.erro();
        // Comparing bits instead of values also catches a lost sign on zero.
        ASSERT_EQ(std::bit_cast<uint32_t>(*lido), bits) << s;
    }
}

// Fills a player with values that are awkward to carry through text: quotes and accents in the
// name, floats such as 0.1 and 67.3 with no exact binary form, 1e-7 that is written with an
// exponent, and a negative pedido.
Jogador jogador_de_exemplo(uint64_t id) {
    Jogador j;
    j.id = id;
    j.nome = "Zé \"Canhão\" da Silva";
    j.idade = 23;
    j.posicao = Posicao::Atacante;
    j.atributos = A{55.0f, 61.5f, 0.1f, 70.25f, 33.0f, 48.0f, 90.0f, 12.5f, 1e-7f, 99.0f, 0.0f, 47.3f, 8.0f};
    j.nota_soma = 67.3f;
    j.nacionalidade = "BRA";
    j.ultimas_notas = {6.5f, 7.0f, 8.1f};
    j.ultimas_presencas = {true, false, true};
    j.promessa = Promessa{202604, 9};
    j.emprestimo = Emprestimo{3, 2027, 60};
    j.pedido = -1;
    j.salario = 1200000;
    j.historico = {TemporadaDoJogador{2026, "ABC", 1, 22, 30, 10, 4, 6.9f, 2, 71}};
    return j;
}

TEST(Json, EscreverLerEscreverDaOMesmoTexto) {
    Clube c;
    c.id = 7;
    c.nome = "Clube Atlético\ncom quebra";
    c.sigla = "CAT";
    c.caixa = -300;
    c.elenco = {jogador_de_exemplo(1), jogador_de_exemplo(2)};
    c.titulares = {1, 0};
    c.titulos = {"Copa 2027"};
    c.base = {jogador_de_exemplo(3)};
    c.posicao_anterior = 4;
    c.estrutura = {1, 2, 3};
    c.balanco.juros = 77;
    const std::string texto = json::escrever_documento(c);
    auto lido = json::ler_documento<Clube>(texto);
    ASSERT_TRUE(lido) << lido.erro();
    // Both checks are needed. Two texts could agree while lacking the same field, which the
    // comparison with the original club would show; the text check then confirms that writing is
    // stable.
    EXPECT_EQ(*lido, c);
    EXPECT_EQ(json::escrever_documento(*lido), texto);
    // The name of the club contains a line break, so this shows both that it was escaped and that
    // the writer adds no line breaks of its own.
    EXPECT_EQ(texto.find('\n'), std::string::npos);
    EXPECT_NE(texto.find(R"("atributos":{"pac":55.0,"ace":61.5,"agi":0.1,)"), std::string::npos);
    EXPECT_NE(texto.find(R"("ultimas_presencas":[true,false,true],"promessa":{"ate":202604,"jogos_no_pedido":9})"),
              std::string::npos);
    // The 39 counts bytes of output: é takes two, and the escaped line break is a backslash and an
    // n.
    EXPECT_EQ(texto.substr(0, 39), R"({"id":7,"nome":"Clube Atlético\ncom qu)");
}

}  // namespace

#include "career/core/json_livre.h"

namespace {
TEST(Json, ValorLivreComChavesOrdenadas) {
    // The two integers are the largest uint64_t and the smallest int64_t, which must come back
    // digit for digit; passing them through a floating-point type would not preserve the first
    // one.
    auto v = json::ler_documento<json::Livre>(R"( {"b":1,"a":[1.5,-2,"x\n",null,true,{}],"c":18446744073709551615,"A":-9223372036854775808} )");
    ASSERT_TRUE(v) << v.erro();
    // Keys come out sorted by byte value whatever their order in the input, so "A" goes before
    // "a". Lists keep their order.
    EXPECT_EQ(json::escrever_documento(*v),
              R"({"A":-9223372036854775808,"a":[1.5,-2,"x\n",null,true,{}],"b":1,"c":18446744073709551615})");
    // The text opens 201 lists, one per column, and the 128th is refused. A free value is
    // therefore held to the same depth as records, unlike a value skipped under an unknown key.
    EXPECT_EQ(erro_de<json::Livre>("[" + std::string(200, '[')), "recursion limit exceeded at line 1 column 128");
    EXPECT_EQ(erro_de<json::Livre>("{\"a\":1,}"), "trailing comma at line 1 column 8");
}
}  // namespace
