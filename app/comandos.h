#pragma once
// The one command dispatcher of the page's bridge and the frame that every command
// runs in: argument reading, the running career's lock, "nenhum jogo carregado",
// and the answer's encoding after the lock is released.
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/instalacao.h"
#include "career/core/guardas.h"
#include "career/core/json.h"
#include "career/core/recusa.h"
#include "career/core/lib.h"

// The running career, behind its lock; empty until a career is started or loaded.
struct App {
    std::mutex trava;
    std::optional<Career> carreira;
};

// What a command answers before it is encoded: encoding runs after the career's
// lock is released, so a handler returns the encoder of its answer.
using Valor = std::function<std::string()>;
using Resultado = std::variant<Valor, Recusa>;

Valor json_nulo();
Valor json_booleano(bool v);
Valor json_frase(std::string frase);
// Any value the codec writes: a view record, a list, a number.
template <class T>
Valor json_de(T valor) {
    return [v = std::move(valor)] { return json::escrever_documento(v); };
}

// A rule's value or its refusal: the value encoded, or the refusal passed on as it is.
template <class V>
Resultado valor_ou_recusa(std::variant<V, Recusa> r) {
    if (auto* recusa = std::get_if<Recusa>(&r)) return std::move(*recusa);
    return json_de(std::move(std::get<V>(r)));
}

// The same for a rule whose success carries a sentence, in its field `campo`.
template <class Feito, class Frase>
Resultado frase_ou_recusa(std::variant<Feito, Recusa> r, Frase Feito::*campo) {
    if (auto* recusa = std::get_if<Recusa>(&r)) return std::move(*recusa);
    return json_frase(std::move(std::get<Feito>(r).*campo));
}

enum class Estado : uint8_t {
    nenhum,      // needs no shared state
    carreira,    // runs on the loaded career (App)
    instalacao,  // runs on the installation record (Instalado)
    substitui,   // builds a career and puts it in App (novo_jogo, carregar)
};

// `numero`: any JSON number, read by the handler from its text (a position beyond
// float's range is the operation's own refusal).
enum class Tipo : uint8_t { u8, u16, u32, u64, i64, f32, numero, booleano, texto, nome, lista_u64, registro };

struct Comando;

// Reads one record argument through the codec (the record's own reader), so a bad
// record is refused before anything runs. Null for a record not yet declared: then
// any object or array passes and the handler reads it.
using LeitorDeRegistro = bool (*)(json::Leitor&);

template <class R>
bool ler_registro(json::Leitor& l) {
    R r{};
    return json::ler(l, r);
}

struct Parametro {
    std::string_view chave;
    Tipo tipo;
    bool opcional = false;  // "X or null": may be absent or null
    LeitorDeRegistro registro = nullptr;
};

// The arguments of one call, already read and checked against the command's
// parameters. Each accessor is for a parameter of that type that is present.
class Argumentos {
public:
    Argumentos() = default;
    bool presente(std::string_view chave) const;  // given and not null
    uint64_t inteiro(std::string_view chave) const;
    int64_t com_sinal(std::string_view chave) const;
    float real(std::string_view chave) const;
    bool booleano(std::string_view chave) const;
    std::string texto(std::string_view chave) const;
    std::vector<uint64_t> lista(std::string_view chave) const;
    // The argument's JSON text, for a record: json::ler_documento<R>(bruto(...)).
    std::string_view bruto(std::string_view chave) const;

    // Reads `texto` (a JSON object; empty or null means no arguments) for command
    // `c`; the error is the bridge's text naming the command, the key and the reason.
    static std::variant<Argumentos, std::string> ler(const Comando& c, std::string_view texto);

private:
    std::string texto_;
    std::vector<std::pair<std::string_view, std::pair<size_t, size_t>>> valores_;  // key → span of texto_
};

struct Contexto {
    const Argumentos& args;
    Career* carreira = nullptr;        // the career frame: the loaded career, under App's lock
    Instalado* instalado = nullptr;    // the installation frame and the replacing commands
    App* app = nullptr;                // the replacing commands take App themselves; the
                                       // others never lock it (the frame holds it)
    // A saving command whose answer is no deal (a refused renewal) clears this, and
    // its success writes no save.
    bool salvar = true;
    // Run by the frame after a success, once the career's lock is released (the
    // season's ranking event of the day commands).
    std::function<void()> depois;
};

using Manipulador = Resultado (*)(Contexto&);

struct Comando {
    std::string_view nome;
    Estado estado;
    bool salva;  // the automatic save follows a success
    std::vector<Parametro> parametros;
    Manipulador fazer = nullptr;  // the command's body (app/comandos_*.cpp), run once its frame holds
    // The state preconditions the dispatcher checks before the body runs, each refused
    // with its own sentence; a refused command changes nothing and saves nothing.
    Guardas guardas = {};
};

// Every command the page may call, in one table.
std::span<const Comando> tabela_de_comandos();

// The dispatcher's outcome: the answer's JSON text, or a refusal's plain text.
struct RespostaDoComando {
    bool ok;
    std::string texto;
};

// Runs the named command with its arguments (a JSON object as text; empty text
// means no arguments). nullopt: no command of that name; the bridge then answers
// with `texto_de_comando_desconhecido`.
std::optional<RespostaDoComando> despachar_comando(App& app, Instalado& instalado, std::string_view nome,
                                          std::string_view argumentos);

std::string texto_de_comando_desconhecido(std::string_view nome);
