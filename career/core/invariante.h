#pragma once
// The one way the program stops: a broken invariant, which no input can cause, prints
// what broke and aborts, in every build (an `assert` would vanish from the optimised one,
// and an escaping exception ends the program without a word). Bad input never comes
// here: it is refused with a sentence.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

[[noreturn]] inline void invariante_quebrada(const char* o_que) {
    std::fprintf(stderr, "invariante quebrada: %s\n", o_que);
    std::fflush(stderr);
    std::abort();
}

[[noreturn]] inline void invariante_quebrada(const std::string& o_que) { invariante_quebrada(o_que.c_str()); }

inline void exigir(bool condicao, const char* o_que) {
    if (!condicao) invariante_quebrada(o_que);
}

// The element at `i` of a list whose bounds the save's checks or the rules already
// guarantee: the named check of what `.at()` would end without a word.
template <class Lista>
decltype(auto) elemento(Lista& lista, size_t i, const char* o_que) {
    if (i >= lista.size()) invariante_quebrada(o_que);
    return lista[i];
}
