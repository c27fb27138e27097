/*
 * Reads and writes JSON over plain character ranges. The reading methods share one cursor, p_,
 * which runs towards fim_; they return false on failure, and the first failure's text stays in
 * erro_ with its line and column, so callers only pass the false up. A container is opened with
 * abrir and then walked with proximo_elemento or proxima_chave until they report nothing more,
 * while pular_valor passes over a value without keeping it. The writing functions append to a
 * string and hold no state between calls.
 */
#include "career/core/json.h"

#include "career/core/utf8.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace json {

namespace {

// Bytes that end a run of plain string content: the quote, the backslash, control
// characters and every non-ASCII byte (which needs its UTF-8 checked).
constexpr std::array<bool, 256> especiais_na_leitura = [] {
    std::array<bool, 256> t{};
    // DEL (0x7F) counts as plain: JSON bans only the controls below 0x20 in raw form.
    for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return t;
}();

// Bytes the writer escapes, and every non-ASCII byte (which needs its UTF-8 checked).
constexpr std::array<bool, 256> especiais_na_escrita = [] {
    std::array<bool, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = c < 0x20 || c == '"' || c == '\\' || c >= 0x80;
    return t;
}();

// Returns the first special byte at or after p, or fim when there is none. Four bytes are tested
// per turn only while four remain, so p[3] stays inside the text; the last few go one by one.
inline const char* pular_comuns(const char* p, const char* fim) {
    while (fim - p >= 4) {
        if (especiais_na_leitura[static_cast<unsigned char>(p[0])]) return p;
        if (especiais_na_leitura[static_cast<unsigned char>(p[1])]) return p + 1;
        if (especiais_na_leitura[static_cast<unsigned char>(p[2])]) return p + 2;
        if (especiais_na_leitura[static_cast<unsigned char>(p[3])]) return p + 3;
        p += 4;
    }
    while (p != fim && !especiais_na_leitura[static_cast<unsigned char>(*p)]) ++p;
    return p;
}

inline bool digito(char c) { return c >= '0' && c <= '9'; }

int valor_hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of the well-formed UTF-8 sequence at p (lead byte >= 0x80), 0 if malformed:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
size_t tamanho_da_sequencia(const unsigned char* p, const unsigned char* fim) {
    const unsigned char c = p[0];
    size_t n = 0;
    // Only the second byte's range depends on the lead. E0 needs A0 or more and F0 needs 90 or
    // more, else the form is overlong; ED stops at 9F, before the surrogates, and F4 at 8F, the
    // end of U+10FFFF.
    unsigned char min = 0x80, max = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) n = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) min = 0xA0;
        if (c == 0xED) max = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) min = 0x90;
        if (c == 0xF4) max = 0x8F;
    } else {
        return 0;
    }
    // Must come before p[1] is read: a sequence cut off by the end of the text counts as
    // malformed.
    if (static_cast<size_t>(fim - p) < n) return 0;
    if (p[1] < min || p[1] > max) return 0;
    for (size_t i = 2; i < n; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    return n;
}

}  // namespace

// ---------------------------------------------------------------- failures

bool Leitor::falhar_em(std::string_view mensagem, const char* onde) {
    // The first failure wins. A caller that reports again while unwinding does not replace the
    // message nearest the cause.
    if (!erro_.empty()) return false;
    if (onde < inicio_) onde = inicio_;
    if (onde > fim_) onde = fim_;
    size_t linha = 1;
    const char* inicio_da_linha = inicio_;
    for (const char* q = inicio_; q != onde; ++q) {
        if (*q == '\n') {
            ++linha;
            inicio_da_linha = q + 1;
        }
    }
    const size_t coluna = static_cast<size_t>(onde - inicio_da_linha) + 1;
    erro_.reserve(mensagem.size() + 40);
    erro_ += mensagem;
    erro_ += " at line ";
    erro_ += std::to_string(linha);
    erro_ += " column ";
    erro_ += std::to_string(coluna);
    return false;
}

bool Leitor::falhar_texto() {
    // Set only while no failure is recorded, so the flag never attaches to an earlier error of
    // another kind.
    if (erro_.empty()) texto_invalido_ = true;
    return falhar(TEXTO_FORA_DO_UTF8);
}

// A document that stops short gets the no_fim sentence; a wrong byte before the end gets mensagem.
bool Leitor::erro_de_fim_ou(std::string_view mensagem, std::string_view no_fim) {
    return falhar(p_ == fim_ ? no_fim : mensagem);
}

// The digits are copied from the document because a value past 64 bits has no magnitude to print;
// ler_inteiro passes 0 for it.
bool Leitor::erro_de_faixa(uint64_t, bool, std::string_view tipo, const char* onde) {
    // The number's own text, as it stands in the document.
    const char* q = onde;
    if (q != fim_ && *q == '-') ++q;
    while (q != fim_ && digito(*q)) ++q;
    std::string m = "invalid value: integer `";
    m.append(onde, q);
    m += "`, expected ";
    m += tipo;
    return falhar_em(m, onde);
}

bool erro_de_tamanho(Leitor& l, size_t n, std::string_view esperado, const char* onde) {
    std::string m = "invalid length ";
    m += std::to_string(n);
    m += ", expected ";
    m += esperado;
    return l.falhar_em(m, onde);
}

bool erro_de_variante(Leitor& l, std::string_view nome, const std::string_view* nomes, size_t n,
                      const char* onde) {
    std::string m = "unknown variant `";
    m += nome;
    m += "`, expected ";
    if (n == 0) {
        // Rebuilt from the start, since ", expected " has already been appended and does not fit
        // an empty list.
        m = "unknown variant `";
        m += nome;
        m += "`, there are no variants";
    } else if (n == 1) {
        m += '`';
        m += nomes[0];
        m += '`';
    } else if (n == 2) {
        m += '`';
        m += nomes[0];
        m += "` or `";
        m += nomes[1];
        m += '`';
    } else {
        m += "one of ";
        for (size_t i = 0; i < n; ++i) {
            if (i) m += ", ";
            m += '`';
            m += nomes[i];
            m += '`';
        }
    }
    return l.falhar_em(m, onde);
}

namespace {
// A value echoed in an error: a long one is cut (on a character boundary) so that a huge
// argument never comes back whole in the text the user reads.
std::string amostra(std::string_view v) {
    constexpr size_t LIMITE = 64;
    if (v.size() <= LIMITE) return std::string(v);
    // v[n] is the first byte to be dropped, and it exists because the text is longer than 64.
    // While it is a continuation byte the cut moves back: with a two-byte character at bytes 63
    // and 64, n goes from 64 to 63 and the whole character is left out.
    size_t n = LIMITE;
    while (n > 0 && (static_cast<unsigned char>(v[n]) & 0xC0u) == 0x80u) --n;
    return std::string(v.substr(0, n)) + "…";
}
}  // namespace

bool Leitor::erro_de_tipo(std::string_view esperado) {
    const char c = olhar();
    // Kept before the value is read, because the scalar readers below move p_ and the error must
    // point at the value's first byte.
    const char* onde = p_;
    std::string achado;
    if (c == '\0' && p_ == fim_) return falhar("EOF while parsing a value");
    // Scalars are really parsed here, so a misspelt one reports its syntax error instead of a type
    // mismatch. ler_nulo and ler_booleano call back into this method only for other first bytes,
    // so the two never loop.
    if (c == 'n') {
        if (!ler_nulo()) return false;
        achado = "null";
    } else if (c == 't' || c == 'f') {
        bool b = false;
        if (!ler_booleano(b)) return false;
        achado = b ? "boolean `true`" : "boolean `false`";
    } else if (c == '-' || digito(c)) {
        const char* ini = nullptr;
        bool fracao = false;
        if (!escanear_numero(ini, fracao)) return false;
        achado = fracao ? "floating point `" : "integer `";
        achado += amostra(std::string_view(ini, static_cast<size_t>(p_ - ini)));
        achado += '`';
    } else if (c == '"') {
        std::string s;
        if (!ler_texto_bruto(s)) return false;
        achado = "string \"" + amostra(s) + "\"";
    } else if (c == '[') {
        // Containers are named from the opening bracket alone; their contents are not examined.
        achado = "sequence";
    } else if (c == '{') {
        achado = "map";
    } else {
        return falhar("expected value");
    }
    std::string m = "invalid type: ";
    m += achado;
    m += ", expected ";
    m += esperado;
    return falhar_em(m, onde);
}

// ---------------------------------------------------------------- scalars

namespace {
// Advances the caller's p up to the first mismatch, so the error points at the offending byte:
// "tru}" stops on the brace. What follows a full match is left to the caller.
bool literal(const char*& p, const char* fim, std::string_view lit) {
    for (char c : lit) {
        if (p == fim || *p != c) return false;
        ++p;
    }
    return true;
}
}  // namespace

bool Leitor::ler_nulo() {
    if (olhar() != 'n') return erro_de_tipo("unit");
    if (!literal(p_, fim_, "null")) return erro_de_fim_ou("expected ident", "EOF while parsing a value");
    return true;
}

bool Leitor::ler_booleano(bool& v) {
    const char c = olhar();
    if (c == 't') {
        if (!literal(p_, fim_, "true")) return erro_de_fim_ou("expected ident", "EOF while parsing a value");
        v = true;
        return true;
    }
    if (c == 'f') {
        if (!literal(p_, fim_, "false")) return erro_de_fim_ou("expected ident", "EOF while parsing a value");
        v = false;
        return true;
    }
    return erro_de_tipo("a boolean");
}

// Walks one number by JSON's grammar without computing it. p_ must already stand on the minus or
// the first digit; afterwards the text runs from ini to p_. fracao is set by a point or by an
// exponent, so 1e3 counts as floating point.
bool Leitor::escanear_numero(const char*& ini, bool& fracao) {
    ini = p_;
    fracao = false;
    if (p_ != fim_ && *p_ == '-') ++p_;
    if (p_ == fim_) return falhar("EOF while parsing a value");
    if (*p_ == '0') {
        // A leading zero stands alone: 0 and 0.5 pass, 01 is refused.
        ++p_;
        if (p_ != fim_ && digito(*p_)) return falhar("invalid number");
    } else if (digito(*p_)) {
        while (p_ != fim_ && digito(*p_)) ++p_;
    } else {
        return falhar("invalid number");
    }
    if (p_ != fim_ && *p_ == '.') {
        fracao = true;
        ++p_;
        if (p_ == fim_) return falhar("EOF while parsing a value");
        if (!digito(*p_)) return falhar("invalid number");
        while (p_ != fim_ && digito(*p_)) ++p_;
    }
    if (p_ != fim_ && (*p_ == 'e' || *p_ == 'E')) {
        fracao = true;
        ++p_;
        if (p_ != fim_ && (*p_ == '+' || *p_ == '-')) ++p_;
        if (p_ == fim_) return falhar("EOF while parsing a value");
        if (!digito(*p_)) return falhar("invalid number");
        while (p_ != fim_ && digito(*p_)) ++p_;
    }
    return true;
}

// Magnitude and sign come out apart, so that whole numbers up to the unsigned 64-bit maximum fit
// with either sign. Whether the pair fits a narrower or signed type is for the caller to check; -0
// gives magnitude 0 with negativo true.
bool Leitor::ler_inteiro(uint64_t& magnitude, bool& negativo, std::string_view tipo) {
    const char c = olhar();
    if (c != '-' && !digito(c)) return erro_de_tipo(tipo);
    const char* ini = p_;
    negativo = c == '-';
    const char* q = p_ + (negativo ? 1 : 0);
    uint64_t m = 0;
    bool estouro = false;
    const char* digitos = q;
    while (q != fim_ && digito(*q)) {
        const uint64_t d = static_cast<uint64_t>(*q - '0');
        // Tests before multiplying whether m * 10 + d would pass the maximum. For m =
        // 1844674407370955161, d = 5 gives exactly the maximum and passes, while d = 6 lowers the
        // bound to 1844674407370955160 and sets estouro. The loop goes on so that q still reaches
        // the number's end.
        if (m > (std::numeric_limits<uint64_t>::max() - d) / 10u) estouro = true;
        m = m * 10u + d;
        ++q;
    }
    // Plain means at least one digit, no point or exponent after the digits, and no leading zero
    // on a longer number.
    const bool simples = q != digitos && (q == fim_ || (*q != '.' && *q != 'e' && *q != 'E')) &&
                         !(*digitos == '0' && q - digitos > 1);
    if (!simples) {
        // Not a plain whole number: a syntax error, or a number with a fraction.
        const char* inicio_num = nullptr;
        bool fracao = false;
        // A lone minus or 01 fails in this scan as a syntax error. 1.5 passes it, and p_ then goes
        // back to the start so that erro_de_tipo can read the number again and quote it.
        if (!escanear_numero(inicio_num, fracao)) return false;
        p_ = ini;
        return erro_de_tipo(tipo);
    }
    p_ = q;
    if (estouro) return erro_de_faixa(0, negativo, tipo, ini);
    magnitude = m;
    return true;
}

bool Leitor::ler_float(float& v) {
    const char c = olhar();
    if (c != '-' && !digito(c)) return erro_de_tipo("f32");
    const char* ini = nullptr;
    bool fracao = false;
    // The grammar is checked first because std::from_chars accepts forms JSON refuses, such as 01
    // or a point with no digit after it.
    if (!escanear_numero(ini, fracao)) return false;
    float x = 0.0f;
    const auto r = std::from_chars(ini, p_, x);
    // from_chars reports this same code for too large and too small and leaves x untouched, so the
    // text itself has to tell them apart.
    if (r.ec == std::errc::result_out_of_range) {
        // Beyond the largest float is refused; below the smallest is zero. Which of the
        // two: the decimal exponent of the first non-zero digit.
        const char* q = ini;
        const bool neg = *q == '-';
        if (neg) ++q;
        // inteiros counts the digits before the point, and primeiro is the index of the first
        // non-zero digit with the point skipped. Their difference less one is that digit's decimal
        // exponent: 0.00012 has inteiros 1 and primeiro 4, giving -4.
        int64_t inteiros = 0, indice = 0, primeiro = -1;
        bool no_inteiro = true;
        for (; q != p_ && (digito(*q) || *q == '.'); ++q) {
            if (*q == '.') {
                no_inteiro = false;
                continue;
            }
            if (no_inteiro) ++inteiros;
            if (primeiro < 0 && *q != '0') primeiro = indice;
            ++indice;
        }
        // The written exponent saturates far above any count of mantissa digits a
        // document can hold, so the digits' shift never pulls a capped one back into
        // range ("0." + 200,000 zeros + "1e200040" is 1e39).
        constexpr int64_t TETO_DO_EXPOENTE = int64_t{1} << 53;
        int64_t expoente = 0;
        if (q != p_ && (*q == 'e' || *q == 'E')) {
            ++q;
            const bool eneg = *q == '-';
            if (*q == '+' || *q == '-') ++q;
            // Capped at each digit, not at the end, so that expoente * 10 cannot overflow however
            // long the exponent is.
            for (; q != p_; ++q) expoente = std::min(expoente * 10 + (*q - '0'), TETO_DO_EXPOENTE);
            if (eneg) expoente = -expoente;
        }
        // The value is known to be out of range, so the exponent's sign is enough: 1e39 gives 0 +
        // 39 and is refused, 1e-50 gives -50 and becomes zero.
        if (primeiro >= 0 && inteiros - 1 - primeiro + expoente > 0) return falhar_em("number out of range", ini);
        // The sign survives the underflow: -1e-50 reads as -0.0.
        v = neg ? -0.0f : 0.0f;
        return true;
    }
    if (r.ec != std::errc() || r.ptr != p_) return falhar_em("invalid number", ini);
    v = x;
    return true;
}

// ---------------------------------------------------------------- strings

bool Leitor::ler_texto(std::string& v) {
    if (olhar() != '"') return erro_de_tipo("a string");
    return ler_texto_bruto(v);
}

// p_ at the opening quote. Plain content is checked and copied in runs; escapes
// are resolved one by one.
bool Leitor::ler_texto_bruto(std::string& destino) {
    std::string_view v;
    if (!ler_texto_vista(v, destino)) return false;
    // With no escapes v looks into the document and has to be copied; after an escape v is destino
    // itself, already filled.
    if (v.data() != destino.data()) destino.assign(v.data(), v.size());
    return true;
}

// Starts with p_ on the opening quote and ends past the closing one. A text without escapes costs
// no copy: v looks straight into the document. The first backslash switches to buffer, and v then
// looks there, so v is good only until buffer is next written.
bool Leitor::ler_texto_vista(std::string_view& v, std::string& buffer) {
    const char* ini = ++p_;
    bool copiando = false;
    for (;;) {
        const char* q = pular_comuns(p_, fim_);
        if (copiando) buffer.append(p_, q);
        p_ = q;
        if (p_ == fim_) return falhar("EOF while parsing a string");
        const unsigned char c = static_cast<unsigned char>(*p_);
        if (c == '"') {
            if (copiando) v = buffer;
            else v = std::string_view(ini, static_cast<size_t>(p_ - ini));
            ++p_;
            return true;
        }
        if (c == '\\') {
            if (!copiando) {
                // Brings over everything passed since the opening quote, and drops whatever an
                // earlier text left in buffer.
                buffer.assign(ini, p_);
                copiando = true;
            }
            ++p_;
            if (p_ == fim_) return falhar("EOF while parsing a string");
            const char e = *p_++;
            switch (e) {
                case '"': buffer += '"'; break;
                case '\\': buffer += '\\'; break;
                case '/': buffer += '/'; break;
                case 'b': buffer += '\b'; break;
                case 'f': buffer += '\f'; break;
                case 'n': buffer += '\n'; break;
                case 'r': buffer += '\r'; break;
                case 't': buffer += '\t'; break;
                case 'u': {
                    // Reads exactly four hex digits into cp. On a bad one p_ stays on it, so the
                    // error points there.
                    auto hex4 = [&](uint32_t& cp) {
                        cp = 0;
                        for (int i = 0; i < 4; ++i) {
                            if (p_ == fim_) return falhar("EOF while parsing a string");
                            const int h = valor_hex(*p_);
                            if (h < 0) return falhar("invalid escape");
                            cp = cp * 16u + static_cast<uint32_t>(h);
                            ++p_;
                        }
                        return true;
                    };
                    uint32_t cp = 0;
                    if (!hex4(cp)) return false;
                    // A low surrogate may only follow a high one, so meeting it first means it is
                    // unpaired.
                    if (cp >= 0xDC00 && cp <= 0xDFFF) return falhar_texto();
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (fim_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') {
                            if (p_ == fim_) return falhar("EOF while parsing a string");
                            return falhar_texto();
                        }
                        p_ += 2;
                        uint32_t baixo = 0;
                        if (!hex4(baixo)) return false;
                        if (baixo < 0xDC00 || baixo > 0xDFFF) return falhar_texto();
                        // Joins the ten low bits of each half: D83D and DE00 give 0x10000 + 0xF400
                        // + 0x200 = 0x1F600.
                        cp = 0x10000u + ((cp - 0xD800u) << 10) + (baixo - 0xDC00u);
                    }
                    anexar_utf8(buffer, cp);
                    break;
                }
                default:
                    // p_ had moved past the letter; stepping back makes the error point at it.
                    --p_;
                    return falhar("invalid escape");
            }
            continue;
        }
        if (c < 0x20) return falhar("control character (\\u0000-\\u001F) found while parsing a string");
        // Only bytes of 0x80 and above get this far: pular_comuns stops at nothing else besides
        // the quote, backslash and controls handled above.
        const size_t n = tamanho_da_sequencia(reinterpret_cast<const unsigned char*>(p_),
                                        reinterpret_cast<const unsigned char*>(fim_));
        if (n == 0) return falhar_texto();
        // Without a copy under way, moving p_ is enough, since the final view spans these bytes.
        if (copiando) buffer.append(p_, n);
        p_ += n;
    }
}

// ---------------------------------------------------------------- containers

bool Leitor::abrir(char c) {
    if (olhar() != c) return erro_de_tipo(c == '[' ? "a sequence" : "a map");
    // Each open container spends one level, which bounds the depth of readers that call
    // themselves. With restante_ at 3, two nested containers open and a third is refused.
    if (restante_ <= 1) return falhar("recursion limit exceeded");
    --restante_;
    ++p_;
    return true;
}

// primeiro must be true on the first call after abrir and false after that, since it decides
// whether a comma is due. With tem true the cursor stands before an element; with tem false the
// closing bracket has been consumed.
bool Leitor::proximo_elemento(bool primeiro, bool& tem) {
    const char c = olhar();
    if (c == ']') {
        if (!primeiro) {
            ++p_;
            tem = false;
            return true;
        }
        ++p_;
        tem = false;
        return true;
    }
    if (primeiro) {
        tem = true;
        return true;
    }
    if (c == ',') {
        ++p_;
        // Looked for here so that [1,] is reported as a trailing comma and not as a missing value.
        if (olhar() == ']') return falhar("trailing comma");
        tem = true;
        return true;
    }
    return erro_de_fim_ou("expected `,` or `]`", "EOF while parsing a list");
}

// Consumes the comma, the key and the colon, leaving the cursor before the value. A key with
// escapes is held in chave_, which a later key or pular_valor may overwrite, so chave has to be
// compared or copied before reading on.
bool Leitor::proxima_chave(bool primeiro, bool& tem, std::string_view& chave) {
    char c = olhar();
    if (c == '}') {
        ++p_;
        tem = false;
        return true;
    }
    if (!primeiro) {
        if (c != ',') return erro_de_fim_ou("expected `,` or `}`", "EOF while parsing an object");
        ++p_;
        c = olhar();
        if (c == '}') return falhar("trailing comma");
    }
    if (c != '"') return erro_de_fim_ou("key must be a string", "EOF while parsing an object");
    if (!ler_texto_vista(chave, chave_)) return false;
    if (olhar() != ':') return erro_de_fim_ou("expected `:`", "EOF while parsing an object");
    ++p_;
    tem = true;
    return true;
}

// Called once a list of fixed length has given its last element. After two elements read, [1,2,3]
// fails with trailing characters and [1,2,] with a trailing comma.
bool Leitor::fechar_lista_fixa() {
    const char c = olhar();
    if (c == ']') {
        ++p_;
        return true;
    }
    if (c == ',') {
        ++p_;
        if (olhar() == ']') return falhar("trailing comma");
        return falhar("trailing characters");
    }
    return erro_de_fim_ou("expected `,` or `]`", "EOF while parsing a list");
}

bool Leitor::pular_valor() {
    // Iterative, with the open containers on a heap stack: any depth is passed over.
    std::string pilha;
    std::string_view descartado;
    // Two states: either a value is due, or one has just ended and a comma or closing bracket is
    // due. pilha holds the open brackets, so for {"a":[1]} it grows to {[ and shrinks back to
    // empty. Skipped text is still checked for syntax and UTF-8, but restante_ is not spent.
    bool esperando_valor = true;
    for (;;) {
        if (esperando_valor) {
            const char c = olhar();
            if (c == '{' || c == '[') {
                ++p_;
                pilha += c;
                // An empty container has to be closed here, because a closing bracket is not
                // accepted where a value is due.
                const char d = olhar();
                if (d == (c == '{' ? '}' : ']')) {
                    ++p_;
                    pilha.pop_back();
                    esperando_valor = false;
                    continue;
                }
                // The array's first element comes next, so the state stays at waiting for a value.
                // An object first has its key and colon consumed below.
                if (c == '[') continue;
                if (d != '"') return erro_de_fim_ou("key must be a string", "EOF while parsing an object");
                if (!ler_texto_vista(descartado, chave_)) return false;
                if (olhar() != ':') return erro_de_fim_ou("expected `:`", "EOF while parsing an object");
                ++p_;
                continue;
            }
            if (c == '"') {
                if (!ler_texto_vista(descartado, chave_)) return false;
            } else if (c == 'n') {
                if (!ler_nulo()) return false;
            } else if (c == 't' || c == 'f') {
                bool b = false;
                if (!ler_booleano(b)) return false;
            } else if (c == '-' || digito(c)) {
                const char* ini = nullptr;
                bool fracao = false;
                if (!escanear_numero(ini, fracao)) return false;
            } else {
                return erro_de_fim_ou("expected value", "EOF while parsing a value");
            }
            esperando_valor = false;
            continue;
        }
        // A value has ended with no container open around it, so the whole skipped value is behind
        // the cursor.
        if (pilha.empty()) return true;
        const bool objeto = pilha.back() == '{';
        const char c = olhar();
        if (c == (objeto ? '}' : ']')) {
            ++p_;
            pilha.pop_back();
            continue;
        }
        if (c != ',') {
            if (objeto) return erro_de_fim_ou("expected `,` or `}`", "EOF while parsing an object");
            return erro_de_fim_ou("expected `,` or `]`", "EOF while parsing a list");
        }
        ++p_;
        const char d = olhar();
        if (d == (objeto ? '}' : ']')) return falhar("trailing comma");
        if (objeto) {
            if (d != '"') return erro_de_fim_ou("key must be a string", "EOF while parsing an object");
            if (!ler_texto_vista(descartado, chave_)) return false;
            if (olhar() != ':') return erro_de_fim_ou("expected `:`", "EOF while parsing an object");
            ++p_;
        }
        esperando_valor = true;
    }
}

// ---------------------------------------------------------------- enumerations

bool ler_nome_de_variante(Leitor& l, std::string_view& nome) {
    // Two spellings are accepted: the name as a string, or an object with that name as its only
    // key and null as its value.
    const char c = l.olhar();
    if (c == '"') return l.ler_texto_vista(nome);
    if (c != '{') {
        if (l.no_fim()) return l.falhar("EOF while parsing a value");
        return l.falhar("expected value");
    }
    if (!l.abrir('{')) return false;
    bool tem = false;
    if (!l.proxima_chave(true, tem, nome)) return false;
    // For an empty object proxima_chave has already consumed the closing brace, so one byte back
    // is where the name was missing.
    if (!tem) return l.falhar_em("expected value", l.agora() - 1);
    if (l.olhar() != 'n') return l.erro_de_tipo("unit");
    if (!l.ler_nulo()) return false;
    if (l.olhar() != '}') return l.falhar("expected value");
    // The brace is consumed by hand because proxima_chave, which would do it, is not called a
    // second time; fechar then pairs with the abrir above.
    l.pular_um();
    l.fechar();
    return true;
}

// ---------------------------------------------------------------- writing

void escrever_texto(std::string& s, std::string_view texto) {
    static constexpr char hex[] = "0123456789abcdef";
    s += '"';
    const char* p = texto.data();
    const char* fim = p + texto.size();
    while (p != fim) {
        // Plain bytes are appended as one run up to the next byte that needs attention.
        const char* q = p;
        while (q != fim && !especiais_na_escrita[static_cast<unsigned char>(*q)]) ++q;
        s.append(p, q);
        if (q == fim) break;
        const unsigned char c = static_cast<unsigned char>(*q);
        if (c >= 0x80) {
            // Texts enter the game checked; should a stray byte still reach here (a
            // system message in another encoding), it goes out as U+FFFD, so that no
            // document written fails to read back.
            const size_t n = tamanho_da_sequencia(reinterpret_cast<const unsigned char*>(q),
                                                  reinterpret_cast<const unsigned char*>(fim));
            if (n == 0) s += "\xEF\xBF\xBD";
            else s.append(q, n);
            // A malformed byte advances by one only, so a well-formed character right after it is
            // still kept whole.
            p = q + (n == 0 ? 1 : n);
            continue;
        }
        switch (c) {
            case '"': s += "\\\""; break;
            case '\\': s += "\\\\"; break;
            case '\b': s += "\\b"; break;
            case '\t': s += "\\t"; break;
            case '\n': s += "\\n"; break;
            case '\f': s += "\\f"; break;
            case '\r': s += "\\r"; break;
            default: {
                const char u[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                s.append(u, 6);
            }
        }
        p = q + 1;
    }
    s += '"';
}

namespace {
// Lays out the shortest digits of a float: plain decimals near 1, an exponent far from it.
size_t formatar_float(char* saida, float v) {
    char* o = saida;
    // signbit rather than v < 0, so that -0.0 keeps its minus.
    if (std::signbit(v)) {
        *o++ = '-';
        v = -v;
    }
    // The bound, 2^24, keeps the value well inside uint32_t for the cast below.
    if (v < 16777216.0f && v == std::trunc(v)) {
        // Whole and exact: its digits, then ".0".
        auto r = std::to_chars(o, o + 12, static_cast<uint32_t>(v));
        o = r.ptr;
        *o++ = '.';
        *o++ = '0';
        return static_cast<size_t>(o - saida);
    }
    char buf[32];
    // Without a precision, to_chars gives the fewest digits that read back as the same float. The
    // layout is then rebuilt from those digits and the exponent.
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    char digitos[16];
    int n = 0;
    const char* q = buf;
    // Drops the point: 1.5e-07 leaves the digits 15, n = 2, and an exponent e of -7. A float needs
    // at most nine digits, so digitos has room.
    for (; q != r.ptr && *q != 'e'; ++q)
        if (*q != '.') digitos[n++] = *q;
    int e = 0;
    if (q != r.ptr) {
        ++q;
        const bool neg = *q == '-';
        if (*q == '+' || *q == '-') ++q;
        for (; q != r.ptr; ++q) e = e * 10 + (*q - '0');
        if (neg) e = -e;
    }
    const int kk = e + 1;  // 10^(kk-1) <= v < 10^kk
    const int k = kk - n;  // exponent of the last digit
    if (k >= 0 && kk <= 13) {
        // Whole number with zeros to add: 1e10 has n = 1, kk = 11 and k = 10, giving 1, ten zeros
        // and .0.
        for (int i = 0; i < n; ++i) *o++ = digitos[i];
        for (int i = 0; i < k; ++i) *o++ = '0';
        *o++ = '.';
        *o++ = '0';
    } else if (kk > 0 && kk <= 13) {
        // The point falls among the digits: 1234.5 has kk = 4, so four digits go before it and one
        // after.
        for (int i = 0; i < kk; ++i) *o++ = digitos[i];
        *o++ = '.';
        for (int i = kk; i < n; ++i) *o++ = digitos[i];
    } else if (kk > -6 && kk <= 0) {
        *o++ = '0';
        *o++ = '.';
        // Below 1, -kk zeros follow the point: 0.00012 has the digits 12 and kk = -3, giving 0.
        // then 000 then 12.
        for (int i = 0; i < -kk; ++i) *o++ = '0';
        for (int i = 0; i < n; ++i) *o++ = digitos[i];
    } else {
        *o++ = digitos[0];
        // A single digit takes no point, so 1e20 is written 1e20 and not 1.0e20.
        if (n > 1) {
            *o++ = '.';
            for (int i = 1; i < n; ++i) *o++ = digitos[i];
        }
        *o++ = 'e';
        // The exponent belongs to the first digit, hence kk - 1. Integer to_chars writes no plus
        // and no padding: 1.5e-07 comes out as 1.5e-7.
        auto re = std::to_chars(o, o + 8, kk - 1);
        o = re.ptr;
    }
    return static_cast<size_t>(o - saida);
}
}  // namespace

void escrever_float(std::string& s, float v) {
    // JSON has no spelling for NaN or the infinities, so null takes their place.
    if (!std::isfinite(v)) {
        s += "null";
        return;
    }
    // formatar_float does not check for room. Its longest layout, a minus, 0., five zeros and nine
    // digits, takes 17 characters.
    char buf[48];
    s.append(buf, formatar_float(buf, v));
}

std::string texto_do_float(float v) {
    std::string s;
    escrever_float(s, v);
    return s;
}

}  // namespace json
