#pragma once
// The game's JSON codec: one reader and one writer for every record it keeps or
// exchanges (save, data package, command arguments, views).
//
// A record is declared once by a field table (career/registro.h shows how); the
// generic code below reads it in object or positional form and writes it compact.
// Reading fails with a message followed by " at line L column C" and never throws.
#include <array>
#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace json {

// Nesting budget: each array or object being read takes one; the one that would
// bring it to 0 is refused, so at most 127 levels are read.
inline constexpr int LIMITE_DE_PROFUNDIDADE = 128;

// A pull reader over one document. Every read either advances past a whole value
// or records the first failure and returns false; later failures never replace it.
class Leitor {
public:
    explicit Leitor(std::string_view texto)
        : inicio_(texto.data()), p_(texto.data()), fim_(texto.data() + texto.size()) {}

    // The next significant character after white space, or '\0' at the end.
    char olhar() {
        while (p_ != fim_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
        return p_ == fim_ ? '\0' : *p_;
    }
    bool no_fim() { return olhar() == '\0' && p_ == fim_; }
    size_t posicao() const { return static_cast<size_t>(p_ - inicio_); }
    bool falhou() const { return !erro_.empty(); }
    const std::string& erro() const { return erro_; }
    // The failure is a string that is not valid Unicode (bad UTF-8 bytes or a lone
    // surrogate escape); its message is TEXTO_FORA_DO_UTF8 and the position.
    bool texto_invalido() const { return texto_invalido_; }

    // Records a failure at the current position (or at `onde`) and returns false.
    bool falhar(std::string_view mensagem) { return falhar_em(mensagem, p_); }
    bool falhar_em(std::string_view mensagem, const char* onde);

    // Literals and scalars. Each expects its value at the next significant character.
    bool ler_nulo();                         // "null"
    bool ler_booleano(bool& v);
    bool ler_texto(std::string& v);
    bool ler_float(float& v);
    // A whole number of at most 64 bits of magnitude; `tipo` names the field's width
    // in errors ("u8", "i64" ...); the range check is the caller's.
    bool ler_inteiro(uint64_t& magnitude, bool& negativo, std::string_view tipo);
    bool erro_de_faixa(uint64_t magnitude, bool negativo, std::string_view tipo, const char* onde);
    // "invalid type: <what stands here>, expected <esperado>".
    bool erro_de_tipo(std::string_view esperado);

    // Containers. abrir consumes '[' or '{' and takes one level of nesting.
    bool abrir(char c);
    void fechar() { ++restante_; }
    // Before each element: `primeiro` is true before the first. Sets `tem` to false
    // when the list closed (its ']' consumed).
    bool proximo_elemento(bool primeiro, bool& tem);
    // Before each entry: reads the key and its ':'. The key views either the text or
    // an internal buffer valid until the next key.
    bool proxima_chave(bool primeiro, bool& tem, std::string_view& chave);
    // After a fixed number of elements: the array must close here.
    bool fechar_lista_fixa();
    // Passes over one whole value of any depth without using the nesting budget.
    bool pular_valor();

    // Caps the elements of all the lists read from here on, taken together, so that a
    // document can't grow its records past what its reader means to hold; the element
    // past the cap is refused ("too many elements"). Skipped values don't count.
    void limitar_elementos(uint64_t n) { elementos_restantes_ = n; }
    bool contar_elemento() {
        if (elementos_restantes_ == 0) return falhar("too many elements");
        --elementos_restantes_;
        return true;
    }

    // A string's text, viewing the document or an internal buffer valid until the
    // next string read this way.
    bool ler_texto_vista(std::string_view& v) { return ler_texto_vista(v, chave_); }

    const char* agora() const { return p_; }
    void pular_um() { ++p_; }

private:
    bool ler_texto_bruto(std::string& destino);
    bool ler_texto_vista(std::string_view& v, std::string& buffer);
    bool escanear_numero(const char*& ini, bool& fracao);
    bool erro_de_fim_ou(std::string_view mensagem, std::string_view no_fim);
    bool falhar_texto();

    const char* inicio_;
    const char* p_;
    const char* fim_;
    int restante_ = LIMITE_DE_PROFUNDIDADE;
    uint64_t elementos_restantes_ = std::numeric_limits<uint64_t>::max();
    std::string erro_;
    bool texto_invalido_ = false;
    std::string chave_;
};

// ---------------------------------------------------------------- results

// A read value or its failure message.
template <class T>
class Resultado {
public:
    Resultado(T valor) : v_(std::in_place_index<0>, std::move(valor)) {}
    static Resultado falha(std::string mensagem) { return Resultado(std::move(mensagem), 0); }

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& operator*() { return std::get<0>(v_); }
    const T& operator*() const { return std::get<0>(v_); }
    T* operator->() { return &std::get<0>(v_); }
    const T* operator->() const { return &std::get<0>(v_); }
    const std::string& erro() const { return std::get<1>(v_); }

private:
    Resultado(std::string m, int) : v_(std::in_place_index<1>, std::move(m)) {}
    std::variant<T, std::string> v_;
};

// ---------------------------------------------------------------- declarations

// An enumeration of plain variants numbered from 0 declares its names in order:
//   template <> struct json::Enumeracao<Etapa> {
//       static constexpr std::array<std::string_view, 2> nomes{"MeioDeSemana", "FimDeSemana"};
//   };
template <class E>
struct Enumeracao;

// A record declares its name and its fields in declaration order (see registro.h).
template <class R>
struct Registro;

template <class T>
concept enumeracao = std::is_enum_v<T> && requires { Enumeracao<T>::nomes; };
template <class T>
concept registro = requires { Registro<T>::nome; Registro<T>::campos; };

enum class Presenca : uint8_t {
    obrigatorio,  // absent: "missing field"
    padrao,       // absent: takes its default
    opcional,     // absent from an object: none; must stand in the positional form
};

struct SemValor {};

template <class R, class M, class D = SemValor>
struct Campo {
    std::string_view chave;
    M R::*membro;
    Presenca presenca;
    bool escrito = true;  // false: read, never written
    D valor{};            // the default when it differs from the record's own initialiser
};

// Required key.
template <class R, class M>
constexpr Campo<R, M> obrigatorio(std::string_view chave, M R::*membro) {
    return {chave, membro, Presenca::obrigatorio};
}
// Key that may be absent (in both forms): keeps the value of a freshly built record.
template <class R, class M>
constexpr Campo<R, M> padrao(std::string_view chave, M R::*membro) {
    return {chave, membro, Presenca::padrao};
}
// Key that may be absent and then takes `valor`.
template <class R, class M, class V>
Campo<R, M, M> padrao(std::string_view chave, M R::*membro, V&& valor) {
    return {chave, membro, Presenca::padrao, true, M(std::forward<V>(valor))};
}
// Optional value without a default: none when absent from an object, but required
// (null allowed) in the positional form.
template <class R, class M>
constexpr Campo<R, M> opcional(std::string_view chave, M R::*membro) {
    return {chave, membro, Presenca::opcional};
}
// A field that is read but never written.
template <class C>
C so_leitura(C campo) {
    campo.escrito = false;
    return campo;
}

// ---------------------------------------------------------------- writing scalars

void escrever_texto(std::string& s, std::string_view texto);
void escrever_float(std::string& s, float v);
// The shortest text of a float as written ("55.0", "0.1", "1e-7", "null").
std::string texto_do_float(float v);

// Exact types only: no implicit conversion picks a writer.
template <std::same_as<bool> T>
void escrever(std::string& s, T v) {
    s += v ? "true" : "false";
}
template <std::same_as<float> T>
void escrever(std::string& s, T v) {
    escrever_float(s, v);
}
template <class T>
    requires(std::same_as<T, std::string> || std::same_as<T, std::string_view>)
void escrever(std::string& s, const T& v) {
    escrever_texto(s, v);
}

template <class I>
    requires(std::integral<I> && !std::same_as<I, bool> && !std::same_as<I, char>)
void escrever(std::string& s, I v) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, r.ptr);
}

template <enumeracao E>
void escrever(std::string& s, E v) {
    const auto& nomes = Enumeracao<E>::nomes;
    const auto i = static_cast<size_t>(v);
    s += '"';
    s += i < nomes.size() ? nomes[i] : std::string_view{};
    s += '"';
}

// A free-form value with sorted keys (career/json_livre.h): whole numbers as 64-bit
// integers, the others as 32-bit floats. Declared here so that records may hold one.
using Livre = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
void escrever(std::string& s, const Livre& v);
bool ler(Leitor& l, Livre& v);

template <class T>
void escrever(std::string& s, const std::optional<T>& v);
template <class T>
void escrever(std::string& s, const std::vector<T>& v);
void escrever(std::string& s, const std::vector<bool>& v);
template <class A, class B>
void escrever(std::string& s, const std::pair<A, B>& v);
template <class T, size_t N>
void escrever(std::string& s, const std::array<T, N>& v);
template <registro R>
void escrever(std::string& s, const R& r);

template <class T>
void escrever(std::string& s, const std::optional<T>& v) {
    if (v) escrever(s, *v);
    else s += "null";
}

template <class T>
void escrever(std::string& s, const std::vector<T>& v) {
    s += '[';
    bool primeiro = true;
    for (const auto& e : v) {
        if (!primeiro) s += ',';
        primeiro = false;
        escrever(s, e);
    }
    s += ']';
}

inline void escrever(std::string& s, const std::vector<bool>& v) {
    s += '[';
    for (size_t i = 0; i < v.size(); ++i) {
        if (i) s += ',';
        s += v[i] ? "true" : "false";
    }
    s += ']';
}

template <class A, class B>
void escrever(std::string& s, const std::pair<A, B>& v) {
    s += '[';
    escrever(s, v.first);
    s += ',';
    escrever(s, v.second);
    s += ']';
}

// A fixed pair of figures (home, away) in the views: written as an array.
template <class T, size_t N>
void escrever(std::string& s, const std::array<T, N>& v) {
    s += '[';
    for (size_t i = 0; i < N; ++i) {
        if (i) s += ',';
        escrever(s, v[i]);
    }
    s += ']';
}

// ---------------------------------------------------------------- reading scalars

template <class I>
constexpr std::string_view nome_do_inteiro() {
    if constexpr (std::is_signed_v<I>) {
        switch (sizeof(I)) {
            case 1: return "i8";
            case 2: return "i16";
            case 4: return "i32";
            default: return "i64";
        }
    } else {
        switch (sizeof(I)) {
            case 1: return "u8";
            case 2: return "u16";
            case 4: return "u32";
            default: return "u64";
        }
    }
}

inline bool ler(Leitor& l, bool& v) { return l.ler_booleano(v); }
inline bool ler(Leitor& l, float& v) { return l.ler_float(v); }
inline bool ler(Leitor& l, std::string& v) { return l.ler_texto(v); }

template <class I>
    requires(std::integral<I> && !std::same_as<I, bool> && !std::same_as<I, char>)
bool ler(Leitor& l, I& v) {
    constexpr std::string_view tipo = nome_do_inteiro<I>();
    const char* onde = l.agora();
    uint64_t m = 0;
    bool neg = false;
    if (!l.ler_inteiro(m, neg, tipo)) return false;
    if constexpr (std::is_signed_v<I>) {
        using U = std::make_unsigned_t<I>;
        const uint64_t maior = static_cast<uint64_t>(std::numeric_limits<I>::max());
        if (neg) {
            if (m > maior + 1u) return l.erro_de_faixa(m, neg, tipo, onde);
            v = static_cast<I>(static_cast<U>(0u - m));
        } else {
            if (m > maior) return l.erro_de_faixa(m, neg, tipo, onde);
            v = static_cast<I>(m);
        }
    } else {
        if ((neg && m != 0) || m > std::numeric_limits<I>::max()) return l.erro_de_faixa(m, neg, tipo, onde);
        v = static_cast<I>(m);
    }
    return true;
}

bool ler_nome_de_variante(Leitor& l, std::string_view& nome);
bool erro_de_variante(Leitor& l, std::string_view nome, const std::string_view* nomes, size_t n,
                      const char* onde);

template <enumeracao E>
bool ler(Leitor& l, E& v) {
    const auto& nomes = Enumeracao<E>::nomes;
    const char* onde = l.agora();
    std::string_view nome;
    if (!ler_nome_de_variante(l, nome)) return false;
    for (size_t i = 0; i < nomes.size(); ++i) {
        if (nomes[i] == nome) {
            v = static_cast<E>(i);
            return true;
        }
    }
    return erro_de_variante(l, nome, nomes.data(), nomes.size(), onde);
}

template <class T>
bool ler(Leitor& l, std::optional<T>& v);
template <class T>
bool ler(Leitor& l, std::vector<T>& v);
bool ler(Leitor& l, std::vector<bool>& v);
template <class A, class B>
bool ler(Leitor& l, std::pair<A, B>& v);
template <registro R>
bool ler(Leitor& l, R& r);

template <class T>
bool ler(Leitor& l, std::optional<T>& v) {
    if (l.olhar() == 'n') {
        v.reset();
        return l.ler_nulo();
    }
    v.emplace();
    return ler(l, *v);
}

template <class T>
bool ler_lista(Leitor& l, T& v) {
    if (l.olhar() != '[') return l.erro_de_tipo("a sequence");
    if (!l.abrir('[')) return false;
    v.clear();
    bool tem = false;
    for (bool primeiro = true;; primeiro = false) {
        if (!l.proximo_elemento(primeiro, tem)) return false;
        if (!tem) break;
        if (!l.contar_elemento()) return false;
        typename T::value_type e{};
        if (!ler(l, e)) return false;
        v.push_back(std::move(e));
    }
    l.fechar();
    return true;
}

template <class T>
bool ler(Leitor& l, std::vector<T>& v) {
    return ler_lista(l, v);
}
inline bool ler(Leitor& l, std::vector<bool>& v) { return ler_lista(l, v); }

// "invalid length N, expected ..." at `onde` (the array's closing bracket).
bool erro_de_tamanho(Leitor& l, size_t n, std::string_view esperado, const char* onde);

template <class A, class B>
bool ler(Leitor& l, std::pair<A, B>& v) {
    constexpr std::string_view esperado = "a tuple of size 2";
    if (l.olhar() != '[') return l.erro_de_tipo(esperado);
    if (!l.abrir('[')) return false;
    bool tem = false;
    if (!l.proximo_elemento(true, tem)) return false;
    if (!tem) return erro_de_tamanho(l, 0, esperado, l.agora() - 1);
    if (!ler(l, v.first)) return false;
    if (!l.proximo_elemento(false, tem)) return false;
    if (!tem) return erro_de_tamanho(l, 1, esperado, l.agora() - 1);
    if (!ler(l, v.second)) return false;
    if (!l.fechar_lista_fixa()) return false;
    l.fechar();
    return true;
}

// ---------------------------------------------------------------- records

namespace detalhe {

template <class R>
struct Tabela {
    static constexpr size_t N = std::tuple_size_v<std::decay_t<decltype(Registro<R>::campos)>>;
    static_assert(N <= 64, "a record has at most 64 fields");

    std::array<std::string_view, N> chaves{};
    std::array<Presenca, N> presencas{};
    std::array<std::string, N> prefixos{};  // `"key":` as written
    std::array<bool, N> escritos{};
    std::string tipo;     // "struct X"
    std::string tamanho;  // "struct X with N elements"

    Tabela() {
        size_t i = 0;
        std::apply(
            [&](const auto&... c) {
                ((chaves[i] = c.chave, presencas[i] = c.presenca, escritos[i] = c.escrito,
                  prefixos[i] = prefixo(c.chave), ++i),
                 ...);
            },
            Registro<R>::campos);
        tipo = "struct ";
        tipo += Registro<R>::nome;
        tamanho = tipo + " with " + std::to_string(N) + " elements";
    }

    static std::string prefixo(std::string_view chave) {
        std::string s;
        escrever_texto(s, chave);
        s += ':';
        return s;
    }

    static const Tabela& unica() {
        static const Tabela t;
        return t;
    }

    // The field whose key this is, looking first where declaration order puts it.
    size_t indice(std::string_view chave, size_t dica) const {
        if (dica < N && chaves[dica] == chave) return dica;
        for (size_t i = 0; i < N; ++i)
            if (chaves[i] == chave) return i;
        return N;
    }
};

template <class R, size_t... I>
bool ler_campo(Leitor& l, R& r, size_t i, std::index_sequence<I...>) {
    const auto& campos = Registro<R>::campos;
    bool ok = false;
    static_cast<void>(((i == I ? (ok = ler(l, r.*(std::get<I>(campos).membro)), true) : false) || ...));
    return ok;
}

// Gives field i its default: its listed value, else it keeps the fresh record's.
template <class R, size_t... I>
void dar_padrao(R& r, size_t i, std::index_sequence<I...>) {
    const auto& campos = Registro<R>::campos;
    (
        [&] {
            if (i != I) return;
            const auto& c = std::get<I>(campos);
            if constexpr (!std::is_same_v<std::decay_t<decltype(c.valor)>, SemValor>) {
                r.*(c.membro) = c.valor;
            }
        }(),
        ...);
}

}  // namespace detalhe

template <registro R>
bool ler(Leitor& l, R& r) {
    using T = detalhe::Tabela<R>;
    constexpr size_t N = T::N;
    constexpr auto seq = std::make_index_sequence<N>{};
    const T& t = T::unica();
    const char c = l.olhar();
    if (c != '{' && c != '[') return l.erro_de_tipo(t.tipo);
    if (!l.abrir(c)) return false;
    bool tem = false;
    if (c == '{') {
        uint64_t vistos = 0;
        size_t dica = 0;
        for (bool primeiro = true;; primeiro = false) {
            std::string_view chave;
            if (!l.proxima_chave(primeiro, tem, chave)) return false;
            if (!tem) break;
            const size_t i = t.indice(chave, dica);
            if (i == N) {
                if (!l.pular_valor()) return false;
                continue;
            }
            if (vistos & (uint64_t{1} << i)) {
                std::string m = "duplicate field `";
                m += chave;
                m += '`';
                return l.falhar(m);
            }
            vistos |= uint64_t{1} << i;
            if (!detalhe::ler_campo(l, r, i, seq)) return false;
            dica = i + 1;
        }
        // The closing '}' is consumed; missing keys are settled in declaration order.
        for (size_t i = 0; i < N; ++i) {
            if (vistos & (uint64_t{1} << i)) continue;
            if (t.presencas[i] == Presenca::obrigatorio) {
                std::string m = "missing field `";
                m += t.chaves[i];
                m += '`';
                return l.falhar_em(m, l.agora() - 1);
            }
            if (t.presencas[i] == Presenca::padrao) detalhe::dar_padrao(r, i, seq);
        }
    } else {
        for (size_t i = 0; i < N; ++i) {
            if (!l.proximo_elemento(i == 0, tem)) return false;
            if (!tem) {
                for (size_t j = i; j < N; ++j) {
                    if (t.presencas[j] != Presenca::padrao)
                        return erro_de_tamanho(l, j, t.tamanho, l.agora() - 1);
                    detalhe::dar_padrao(r, j, seq);
                }
                l.fechar();
                return true;
            }
            if (!detalhe::ler_campo(l, r, i, seq)) return false;
        }
        if (!l.fechar_lista_fixa()) return false;
    }
    l.fechar();
    return true;
}

template <registro R>
void escrever(std::string& s, const R& r) {
    using T = detalhe::Tabela<R>;
    const T& t = T::unica();
    s += '{';
    bool primeiro = true;
    size_t i = 0;
    std::apply(
        [&](const auto&... c) {
            (
                [&] {
                    if (t.escritos[i]) {
                        if (!primeiro) s += ',';
                        primeiro = false;
                        s += t.prefixos[i];
                        escrever(s, r.*(c.membro));
                    }
                    ++i;
                }(),
                ...);
        },
        Registro<R>::campos);
    s += '}';
}

// ---------------------------------------------------------------- documents

// Reads one whole document: one value with nothing but white space around it, its
// lists holding at most `elementos` elements in all.
template <class T>
Resultado<T> ler_documento(std::string_view texto,
                           uint64_t elementos = std::numeric_limits<uint64_t>::max()) {
    Leitor l(texto);
    l.limitar_elementos(elementos);
    T v{};
    if (!ler(l, v)) return Resultado<T>::falha(l.erro());
    if (!l.no_fim()) {
        l.falhar("trailing characters");
        return Resultado<T>::falha(l.erro());
    }
    return Resultado<T>(std::move(v));
}

template <class T>
std::string escrever_documento(const T& v) {
    std::string s;
    escrever(s, v);
    return s;
}

}  // namespace json
