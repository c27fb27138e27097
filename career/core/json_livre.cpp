/*
 * Reads any JSON value from a Leitor into a Livre tree and appends such a tree to a string as JSON
 * text. The reader picks its branch from the next character, the writer from the stored type, and
 * both call themselves for array elements and object values. Scalars go through the codec's own
 * calls in both directions.
 */
#include "career/core/json_livre.h"

namespace json {

// A false return passes straight up through each enclosing level. By then v may hold a half-built
// array or object, so its content counts only after true.
bool ler(Leitor& l, Livre& v) {
    const char c = l.olhar();
    switch (c) {
        case 'n':
            v = nullptr;
            return l.ler_nulo();
        case 't':
        case 'f': {
            bool b = false;
            if (!l.ler_booleano(b)) return false;
            v = b;
            return true;
        }
        case '"': {
            std::string s;
            if (!l.ler_texto(s)) return false;
            v = std::move(s);
            return true;
        }
        case '[': {
            if (!l.abrir('[')) return false;
            v = Livre::array();
            bool tem = false;
            // The end of the array is told by tem, not by the return value, which reports only
            // failure.
            for (bool primeiro = true;; primeiro = false) {
                if (!l.proximo_elemento(primeiro, tem)) return false;
                if (!tem) break;
                Livre e;
                if (!ler(l, e)) return false;
                v.push_back(std::move(e));
            }
            l.fechar();
            return true;
        }
        case '{': {
            if (!l.abrir('{')) return false;
            v = Livre::object();
            bool tem = false;
            for (bool primeiro = true;; primeiro = false) {
                std::string_view chave;
                if (!l.proxima_chave(primeiro, tem, chave)) return false;
                if (!tem) break;
                // The key arrives as a view, so it is copied before the nested read moves the same
                // reader on.
                std::string k(chave);
                Livre e;
                if (!ler(l, e)) return false;
                v[k] = std::move(e);  // a repeated key keeps its last value
            }
            l.fechar();
            return true;
        }
        default:
            break;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
        // A whole number that fits stays whole; anything else is a float.
        uint64_t m = 0;
        bool neg = false;
        // The integer attempt runs on a copy, and l takes over its state only on success, so the
        // float read below still starts at the number's first character.
        Leitor sonda = l;
        if (sonda.ler_inteiro(m, neg, "i64")) {
            if (!neg) {
                l = sonda;
                v = m;
                return true;
            }
            // 2^63 is the magnitude of the lowest int64_t, so -9223372036854775808 stays whole and
            // anything further below becomes a float.
            if (m <= uint64_t{1} << 63) {
                l = sonda;
                // Subtracting in unsigned arithmetic avoids negating a signed value that has no
                // positive twin: m = 5 gives 2^64 - 5, which the cast turns into -5.
                v = static_cast<int64_t>(0u - m);
                return true;
            }
        }
        float f = 0.0f;
        if (!l.ler_float(f)) return false;
        v = f;
        return true;
    }
    return l.erro_de_tipo("any valid JSON value");
}

void escrever(std::string& s, const Livre& v) {
    switch (v.type()) {
        // These have no JSON form of their own, and writing null keeps the surrounding text valid.
        case Livre::value_t::null:
        case Livre::value_t::discarded:
        case Livre::value_t::binary: s += "null"; return;
        case Livre::value_t::boolean: escrever(s, v.get<bool>()); return;
        case Livre::value_t::number_integer: escrever(s, v.get<int64_t>()); return;
        case Livre::value_t::number_unsigned: escrever(s, v.get<uint64_t>()); return;
        case Livre::value_t::number_float: escrever_float(s, v.get<float>()); return;
        case Livre::value_t::string: escrever_texto(s, v.get_ref<const std::string&>()); return;
        case Livre::value_t::array: {
            s += '[';
            bool primeiro = true;
            for (const auto& e : v) {
                if (!primeiro) s += ',';
                primeiro = false;
                escrever(s, e);
            }
            s += ']';
            return;
        }
        case Livre::value_t::object: {
            s += '{';
            bool primeiro = true;
            for (auto it = v.begin(); it != v.end(); ++it) {
                if (!primeiro) s += ',';
                primeiro = false;
                escrever_texto(s, it.key());
                s += ':';
                escrever(s, it.value());
            }
            s += '}';
            return;
        }
    }
}

}  // namespace json
