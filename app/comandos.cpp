/*
 * Holds the table of commands the page may call and runs one call from its name and argument text
 * to its answer. A call is looked up in the table, its arguments are checked against the row's
 * parameters, and the row's state decides which lock, checks and pointers surround the body.
 * Bodies return either a refusal or an encoder, and the encoder runs only after the career's lock
 * is released. Argument values are kept as spans of the original text and decoded again when a
 * body asks for them, so both readings must accept the same text.
 */
#include "app/comandos.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "app/comandos_grupos.h"
#include "career/virada/novo_jogo_json.h"
#include "career/club/escalacao.h"
#include "career/core/invariante.h"
#include "career/core/utf8.h"
#include "career/save/registros_carreira.h"
#include "career/save/save.h"

namespace {

// Gives the JSON string literal for a sentence; json_frase defers this call until the answer is
// encoded.
std::string codificar_texto(const std::string& s) {
    std::string r;
    json::escrever_texto(r, s);
    return r;
}

// ---------------------------------------------------------------- the table

using T = Tipo;
constexpr bool S = true;   // saves
constexpr bool N = false;  // does not save
constexpr Estado nenhum = Estado::nenhum, A = Estado::carreira, I = Estado::instalacao,
                 subst = Estado::substitui;
constexpr Guarda clube = Guarda::clube_dirigido, aberta = Guarda::partida_aberta,
                 elenco_parado = Guarda::sem_partida_no_elenco, clube_parado = Guarda::sem_partida_no_clube,
                 negociacao_parada = Guarda::sem_partida_na_negociacao,
                 resposta_parada = Guarda::sem_partida_na_resposta,
                 troca_parada = Guarda::sem_partida_na_troca_de_clube, save_parado = Guarda::sem_partida_no_save,
                 formacao_parada = Guarda::sem_partida_na_formacao, desenho_parado = Guarda::sem_partida_no_desenho;

// The table is a function-local static, built once on first use and constant afterwards.
// Argumentos keeps views of its keys and callers hold spans of it, so it must not become a
// temporary or be changed at run time. A row that ends at its body has no guards, and a parameter
// with `true` after its type may be absent or null.
const std::vector<Comando>& comandos() {
    static const std::vector<Comando> tabela = {
        {"novo_jogo", subst, N, {{"opts", T::registro, false, ler_registro<NewGameOptions>}}, novo_jogo},
        {"carregar", subst, N, {}, carregar},
        {"salvar", A, N, {}, salvar, {save_parado}},
        {"tem_save", nenhum, N, {}, tem_save},
        {"creditos_base", nenhum, N, {}, creditos_base},
        {"listar_clubes", nenhum, N, {}, listar_clubes},
        {"listar_paises", nenhum, N, {}, listar_paises},
        {"listar_paises_do_mundo", nenhum, N, {}, listar_paises_do_mundo},
        {"clubes", A, N, {}, clubes},
        {"painel", A, N, {}, painel},
        {"avancar", A, S, {}, avancar},
        {"partida_encerrar", A, S, {}, partida_encerrar, {aberta}},
        {"assistir", A, N, {}, assistir},
        {"partida_rodar_ate", A, N, {{"minuto", T::u16}}, partida_rodar_ate, {aberta}},
        {"partida_substituir", A, N, {{"vaga", T::u8}, {"banco", T::u8}}, partida_substituir, {aberta}},
        {"partida_quadros", A, N, {}, partida_quadros},
        {"quadros", A, N, {{"minuto", T::u16}}, quadros},
        {"escalacao", A, N, {}, escalacao},
        {"definir_formacao", A, S, {{"nome", T::texto}}, definir_formacao, {formacao_parada}},
        {"trocar_escalacao", A, S, {{"a", T::u64}, {"b", T::u64}}, trocar_escalacao},
        {"mover_vaga", A, S, {{"vaga", T::u64}, {"x", T::numero}, {"y", T::numero}}, mover_vaga,
         {clube, desenho_parado}},
        {"desenho_padrao", A, S, {}, desenho_padrao, {clube, desenho_parado}},
        {"definir_tatica", A, S, {{"t", T::registro, false, ler_registro<TaticaEscolhida>}}, definir_tatica},
        {"escalar", A, S, {{"titulares", T::lista_u64}}, escalar},
        {"elenco", A, N, {{"clube", T::u64, true}}, elenco},
        {"promover", A, S, {{"id", T::u64}}, promover, {clube, elenco_parado}},
        {"dispensar", A, S, {{"id", T::u64}}, dispensar, {clube}},
        {"aposentar", A, S, {{"id", T::u64}, {"nome", T::texto, true}}, aposentar, {clube, elenco_parado}},
        {"ficha", A, N, {{"id", T::u64}}, ficha},
        {"trofeus", A, N, {{"clube", T::u64, true}}, trofeus},
        {"perfil_clube", A, N, {{"clube", T::u64}}, perfil_clube},
        {"base", A, N, {{"clube", T::u64, true}}, base},
        {"treino", A, N, {}, treino},
        {"definir_treino", A, S, {{"carga", T::nome, false, ler_registro<Carga>}, {"enfase", T::nome, false, ler_registro<Enfase>}}, definir_treino,
         {clube}},
        {"financas", A, N, {}, financas},
        {"investir", A, S, {{"obra", T::texto}}, investir, {clube, clube_parado}},
        {"vestiario", A, N, {}, vestiario},
        {"responder", A, S, {{"id", T::u64}, {"resposta", T::nome, false, ler_registro<Resposta>}}, responder, {clube}},
        {"carreira", A, N, {}, carreira},
        {"renovacoes", A, N, {}, renovacoes},
        {"renovar", A, S, {{"id", T::u64}, {"salario", T::i64}, {"anos", T::u32}}, renovar, {clube}},
        {"livres", A, N, {}, livres},
        {"contratar_livre", A, S, {{"id", T::u64}, {"salario", T::i64}, {"anos", T::u32}}, contratar_livre,
         {clube}},
        {"mercado_estado", A, N, {}, mercado_estado},
        {"mercado_buscar", A, N, {{"filtro", T::registro, false, ler_filtro_mercado}}, mercado_buscar},
        {"mercado_avaliar", A, N, {{"id", T::u64}}, mercado_avaliar},
        {"mercado_propor", A, S, {{"id", T::u64}, {"valor", T::i64}, {"salario", T::i64}, {"anos", T::u32}},
         mercado_propor, {clube, negociacao_parada}},
        {"mercado_emprestar", A, S, {{"id", T::u64}, {"participacao", T::u8}}, mercado_emprestar,
         {clube, negociacao_parada}},
        {"mercado_listar", A, S, {{"id", T::u64}, {"preco", T::i64, true}}, mercado_listar,
         {clube, negociacao_parada}},
        {"responder_proposta", A, S, {{"aceitar", T::booleano}}, responder_proposta, {resposta_parada}},
        {"aceitar_recolocacao", A, S, {{"clube", T::u64}}, aceitar_recolocacao, {troca_parada}},
        {"responder_convite_selecao", A, S, {{"aceitar", T::booleano}}, responder_convite_selecao},
        {"dispensar_no_fim", A, S, {{"id", T::u64}}, dispensar_no_fim, {clube}},
        {"base_propor", A, S, {{"id", T::u64}, {"valor", T::i64}}, base_propor, {clube, negociacao_parada}},
        {"estadual", A, N, {}, estadual},
        {"estadual_de", A, N, {{"pais", T::texto}, {"uf", T::texto}}, estadual_de},
        {"campeonatos", A, N, {}, campeonatos},
        {"tabela", A, N, {{"divisao", T::u8, true}, {"pais", T::texto, true}}, tabela_da_divisao},
        {"mata_mata", A, N, {{"divisao", T::u8, true}, {"pais", T::texto, true}}, mata_mata},
        {"copa", A, N, {{"pais", T::texto, true}}, copa_nacional},
        {"copas_disponiveis", A, N, {}, copas_disponiveis},
        {"continentais", A, N, {}, continentais},
        {"rankings", A, N, {{"quantos", T::u64, true}}, rankings},
        {"estatisticas", A, N, {{"divisao", T::u8, true}, {"pais", T::texto, true}}, estatisticas},
        {"calendario", A, N, {}, calendario},
        {"selecao_nacional", A, N, {}, selecao_nacional},
        {"mundial", A, N, {}, mundial},
        {"mundial_convocar", A, S, {{"ids", T::lista_u64}}, mundial_convocar},
        {"mundial_trocar", A, S, {{"a", T::u64}, {"b", T::u64}}, mundial_trocar},
        {"mundial_avancar", A, S, {}, mundial_avancar},
        {"estado_instalacao", I, N, {}, estado_instalacao},
        {"definir_ranking", I, N, {{"ligado", T::booleano}}, definir_ranking},
        {"definir_apelido", I, N, {{"apelido", T::texto}}, definir_apelido},
    };
    return tabela;
}

// ---------------------------------------------------------------- argument reading

std::string erro_de_argumento(const Comando& c, std::string_view chave, const std::string& motivo) {
    // For `minuto` of `quadros` the text starts: invalid args `minuto` for command `quadros`: and
    // then the reason.
    return "invalid args `" + std::string(chave) + "` for command `" + std::string(c.nome) + "`: " + motivo;
}

// A failed read of the arguments: text that is not valid UTF-8 (typed names, the
// nickname) is refused with a sentence of its own, any other fault as it stands.
std::string erro_de_leitura(const json::Leitor& l, std::string_view chave, std::string geral) {
    // The prepared message `geral` stands unless the reader flagged its text as invalid. An empty
    // `chave` means the fault arose while reading a key or skipping an unknown value, so no
    // argument can be named.
    if (!l.texto_invalido()) return geral;
    if (chave.empty()) return "os argumentos trazem " + std::string(TEXTO_FORA_DO_UTF8);
    return "o argumento `" + std::string(chave) + "` traz " + std::string(TEXTO_FORA_DO_UTF8);
}

// Reads a value only to learn whether it fits T, then drops it. Success moves the reader past the
// value, which is how Argumentos::ler finds where its span ends.
template <class T>
bool ler_como(json::Leitor& l) {
    T v{};
    return json::ler(l, v);
}

// Checks one value against its declared type and leaves the reader just after it. The narrow
// widths matter here: Argumentos::inteiro later decodes u8, u16, u32 and u64 alike as uint64_t, so
// this is the only reading that uses the declared width.
bool ler_parametro(json::Leitor& l, const Parametro& p) {
    switch (p.tipo) {
        case Tipo::u8: return ler_como<uint8_t>(l);
        case Tipo::u16: return ler_como<uint16_t>(l);
        case Tipo::u32: return ler_como<uint32_t>(l);
        case Tipo::u64: return ler_como<uint64_t>(l);
        case Tipo::i64: return ler_como<int64_t>(l);
        case Tipo::f32: return ler_como<float>(l);
        case Tipo::numero:
            // Only the first character is tested and the number is skipped unconverted, so one too
            // large for a float still gets through. The body converts it from the raw text and
            // lets the operation refuse it.
            if (l.olhar() != '-' && (l.olhar() < '0' || l.olhar() > '9')) return l.erro_de_tipo("a number");
            return l.pular_valor();
        case Tipo::booleano: return ler_como<bool>(l);
        case Tipo::texto: return ler_como<std::string>(l);
        // One of a list of names: the enumeration's own reader refuses any other.
        case Tipo::nome: return p.registro ? p.registro(l) : ler_como<std::string>(l);
        case Tipo::lista_u64: return ler_como<std::vector<uint64_t>>(l);
        case Tipo::registro:
            // With a reader, a malformed record is refused before the body runs. Without one, only
            // the opening bracket is checked and the contents are left to the body.
            if (p.registro) return p.registro(l);
            if (l.olhar() != '{' && l.olhar() != '[') return l.erro_de_tipo("a record");
            return l.pular_valor();
    }
    // Reached only by a value outside the enumeration; each named type returns from the switch.
    return false;
}

// Calling the stored function is what encodes the answer, so this must run with the career's lock
// released. A refusal keeps its plain text and is not turned into JSON.
RespostaDoComando encerrar(Resultado r) {
    if (auto* recusa = std::get_if<Recusa>(&r)) return {false, std::move(recusa->texto)};
    return {true, std::get<Valor>(r)()};
}

}  // namespace

// ---------------------------------------------------------------- public

Valor json_nulo() {
    return [] { return std::string("null"); };
}
Valor json_booleano(bool v) {
    return [v] { return std::string(v ? "true" : "false"); };
}
Valor json_frase(std::string frase) {
    // The closure owns the sentence, because it is called after the body that produced it has
    // returned.
    return [f = std::move(frase)] { return codificar_texto(f); };
}

// Walks the object once, storing a span for each known key, then looks for required keys that got
// none. Unknown keys are skipped, though their values must still parse. The first fault ends the
// reading with its message.
std::variant<Argumentos, std::string> Argumentos::ler(const Comando& c, std::string_view texto) {
    Argumentos a;
    // The text is copied before the reader is built on it, so the positions recorded below are
    // offsets into the member that bruto cuts from.
    a.texto_ = std::string(texto);
    json::Leitor l(a.texto_);
    const std::string comando = "command `" + std::string(c.nome) + "`";
    if (l.no_fim() || l.olhar() == 'n') {
        // A null must be the whole text; anything after it is an error. Empty text and null then
        // go on to the required-key check below, so a command with required parameters still
        // refuses them.
        if (!l.no_fim() && (!l.ler_nulo() || !l.no_fim()))
            return "invalid args for " + comando + ": " + l.erro();
    } else {
        if (!l.abrir('{')) return "invalid args for " + comando + ": " + l.erro();
        bool tem = false;
        for (bool primeiro = true;; primeiro = false) {
            std::string_view chave;
            if (!l.proxima_chave(primeiro, tem, chave))
                return erro_de_leitura(l, {}, "invalid args for " + comando + ": " + l.erro());
            if (!tem) break;
            const auto p = std::find_if(c.parametros.begin(), c.parametros.end(),
                                        [&](const Parametro& x) { return x.chave == chave; });
            if (p == c.parametros.end()) {
                if (!l.pular_valor()) return erro_de_leitura(l, {}, "invalid args for " + comando + ": " + l.erro());
                continue;
            }
            // The search covers recorded values only. A null given to an optional parameter is
            // never recorded, so it does not count as an earlier occurrence.
            if (std::any_of(a.valores_.begin(), a.valores_.end(), [&](const auto& v) { return v.first == p->chave; }))
                return erro_de_argumento(c, p->chave, "duplicate field `" + std::string(p->chave) + "`");
            l.olhar();
            const size_t inicio = l.posicao();
            // Null is accepted only for optional parameters and leaves no entry, which makes it
            // the same as an absent key to presente. For a required parameter null goes on to the
            // type's own reader.
            if (l.olhar() == 'n' && p->opcional) {
                if (!l.ler_nulo()) return erro_de_argumento(c, p->chave, l.erro());
                continue;
            }
            if (!ler_parametro(l, *p)) return erro_de_leitura(l, p->chave, erro_de_argumento(c, p->chave, l.erro()));
            // Offsets survive the move of this object into the returned variant, whereas views
            // could dangle when a short string is stored inside the object. The key comes from the
            // table, which outlives the call. For {"minuto":45} the span is start 10, length 2,
            // and bruto gives 45.
            a.valores_.push_back({p->chave, {inicio, l.posicao() - inicio}});
        }
        l.fechar();
        if (!l.no_fim()) {
            l.falhar("trailing characters");
            return "invalid args for " + comando + ": " + l.erro();
        }
    }
    // Parameters are checked in the table's order, so when several are missing the message names
    // the first one declared.
    for (const auto& p : c.parametros) {
        if (p.opcional || a.presente(p.chave)) continue;
        return comando + " missing required key `" + std::string(p.chave) + "`";
    }
    return a;
}

bool Argumentos::presente(std::string_view chave) const {
    return std::any_of(valores_.begin(), valores_.end(), [&](const auto& v) { return v.first == chave; });
}
// The view points into this object's own text and is valid only while the object lives and stays
// in place. Optional keys need a presente check first, since asking for one that was not given
// counts as a broken invariant, not as a refusal.
std::string_view Argumentos::bruto(std::string_view chave) const {
    for (const auto& [k, v] : valores_)
        if (k == chave) return std::string_view(texto_).substr(v.first, v.second);
    invariante_quebrada("argumento pedido que o comando não tem");
}

namespace {
template <class T>
T decodificar(std::string_view texto) {
    auto r = json::ler_documento<T>(texto);
    // The check must precede the dereference below. It can fail only if an accessor's type
    // disagrees with the one the parameter was declared with, which is an error in the body and
    // not in the page's input.
    exigir(static_cast<bool>(r), "argumento já lido que não se lê de novo");  // read once when the call arrived
    return std::move(*r);
}
}  // namespace

// Serves each unsigned width. A signed parameter must go through com_sinal, because a negative
// number has no uint64_t reading.
uint64_t Argumentos::inteiro(std::string_view chave) const { return decodificar<uint64_t>(bruto(chave)); }
int64_t Argumentos::com_sinal(std::string_view chave) const { return decodificar<int64_t>(bruto(chave)); }
float Argumentos::real(std::string_view chave) const { return decodificar<float>(bruto(chave)); }
bool Argumentos::booleano(std::string_view chave) const { return decodificar<bool>(bruto(chave)); }
std::string Argumentos::texto(std::string_view chave) const { return decodificar<std::string>(bruto(chave)); }
std::vector<uint64_t> Argumentos::lista(std::string_view chave) const {
    return decodificar<std::vector<uint64_t>>(bruto(chave));
}

std::span<const Comando> tabela_de_comandos() { return comandos(); }

std::string texto_de_comando_desconhecido(std::string_view nome) {
    return "comando `" + std::string(nome) + "` não encontrado";
}

// An unknown name gives nullopt, which is distinct from a refusal. Arguments are checked before
// any state is looked at, so a malformed call is refused for its arguments even when no career is
// loaded.
std::optional<RespostaDoComando> despachar_comando(App& app, Instalado& instalado, std::string_view nome,
                                          std::string_view argumentos) {
    const auto& tabela = comandos();
    const auto it = std::find_if(tabela.begin(), tabela.end(), [&](const Comando& c) { return c.nome == nome; });
    if (it == tabela.end()) return std::nullopt;
    const Comando& c = *it;

    auto lidos = Argumentos::ler(c, argumentos);
    if (auto* erro = std::get_if<std::string>(&lidos)) return RespostaDoComando{false, std::move(*erro)};
    // The context only refers to the arguments inside `lidos`, so `lidos` has to outlive the body
    // and the `depois` step; both run before this function returns.
    Contexto ctx{std::get<Argumentos>(lidos), nullptr, nullptr, nullptr, true, {}};

    switch (c.estado) {
        case Estado::nenhum:
            if (!c.fazer) return std::nullopt;
            return encerrar(c.fazer(ctx));
        case Estado::carreira: {
            // Declared outside the locked block so the result outlives the lock and can be encoded
            // without it. The empty refusal is a placeholder that the body's result replaces.
            Resultado r = Recusa{};
            {
                // Held through the guards, the body, the takers' check and the save, so no other
                // command sees a half-made change. The mutex is not recursive: a body that locked
                // it again would break this frame.
                std::lock_guard trava(app.trava);
                if (!app.carreira) return RespostaDoComando{false, "nenhum jogo carregado"};
                if (!c.fazer) return std::nullopt;
                // Guards dereference the career, so they come after the test that one is loaded. A
                // refusal here returns before the body and before the save.
                if (auto recusa = recusa_da_guarda(*app.carreira, c.guardas))
                    return RespostaDoComando{false, std::move(recusa->texto)};
                ctx.carreira = &*app.carreira;
                // Bodies in this frame get these two pointers to hand on to work run after the
                // lock is released, as the day commands do through `depois`.
                ctx.app = &app;
                ctx.instalado = &instalado;
                r = c.fazer(ctx);
                // Every road out of the user's squad passes here before the save: a taker
                // who left goes back to the automatic choice.
                if (std::holds_alternative<Valor>(r)) soltar_batedores_de_fora(*app.carreira);
                // The automatic save: after a success, still under the lock, and never
                // while a watched match is open. A failed write is silent; `salvar` is
                // the command that reports one.
                if (c.salva && ctx.salvar && std::holds_alternative<Valor>(r) && !app.carreira->partida_ao_vivo)
                    (void)salvar_carreira(*app.carreira);
            }
            // Runs only after a success and after the block above has released the lock, so this
            // step may take the lock itself. The answer is encoded after it, from values the
            // encoder already holds.
            if (ctx.depois && std::holds_alternative<Valor>(r)) ctx.depois();
            return encerrar(std::move(r));
        }
        case Estado::instalacao: {
            // The ranking functions take Instalado's lock themselves for their whole
            // run and answer a copy, encoded here after the lock is released.
            if (!c.fazer) return std::nullopt;
            // Only the installation pointer is set; the career and App pointers stay null, so a
            // body in this frame must not use them.
            ctx.instalado = &instalado;
            return encerrar(c.fazer(ctx));
        }
        case Estado::substitui:
            // Builds the new career with no lock held, then takes App only to put it
            // in place, and Instalado after releasing App.
            if (!c.fazer) return std::nullopt;
            // The career pointer stays null because the body is the one that puts a career in App.
            // No automatic save follows, since `salva` is read only in the career frame.
            ctx.app = &app;
            ctx.instalado = &instalado;
            return encerrar(c.fazer(ctx));
    }
    return std::nullopt;
}
