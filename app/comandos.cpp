#include "app/comandos.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>

#include "career/pasta.h"

using json = nlohmann::json;

namespace {

std::string codificar_texto(const std::string& s) {
    return json(s).dump(-1, ' ', false, json::error_handler_t::replace);
}

// ---------------------------------------------------------------- start-screen commands

Resultado tem_save(Contexto&) {
    std::error_code erro;
    return json_booleano(std::filesystem::is_regular_file(pasta_de_dados() / "save.json", erro));
}

// ---------------------------------------------------------------- the table

using T = Tipo;
constexpr bool S = true;   // saves
constexpr bool N = false;  // does not save
constexpr Estado nenhum = Estado::nenhum, A = Estado::carreira, I = Estado::instalacao,
                 subst = Estado::substitui;

const std::vector<Comando>& comandos() {
    static const std::vector<Comando> tabela = {
        {"novo_jogo", subst, N, {{"opts", T::registro}}},
        {"carregar", subst, N, {}},
        {"salvar", A, N, {}},
        {"tem_save", nenhum, N, {}, tem_save},
        {"creditos_base", nenhum, N, {}},
        {"listar_clubes", nenhum, N, {}},
        {"listar_paises", nenhum, N, {}},
        {"listar_paises_do_mundo", nenhum, N, {}},
        {"clubes", A, N, {}},
        {"painel", A, N, {}},
        {"avancar", A, S, {}},
        {"partida_encerrar", A, S, {}},
        {"assistir", A, N, {}},
        {"partida_rodar_ate", A, N, {{"minuto", T::u16}}},
        {"partida_substituir", A, N, {{"vaga", T::u8}, {"banco", T::u8}}},
        {"partida_quadros", A, N, {}},
        {"quadros", A, N, {{"minuto", T::u16}}},
        {"escalacao", A, N, {}},
        {"definir_formacao", A, S, {{"nome", T::texto}}},
        {"trocar_escalacao", A, S, {{"a", T::u64}, {"b", T::u64}}},
        {"mover_vaga", A, S, {{"vaga", T::u64}, {"x", T::f32}, {"y", T::f32}}},
        {"desenho_padrao", A, S, {}},
        {"definir_tatica", A, S, {{"t", T::registro}}},
        {"escalar", A, S, {{"titulares", T::lista_u64}}},
        {"elenco", A, N, {{"clube", T::u64, true}}},
        {"promover", A, S, {{"id", T::u64}}},
        {"dispensar", A, S, {{"id", T::u64}}},
        {"aposentar", A, S, {{"id", T::u64}, {"nome", T::texto, true}}},
        {"ficha", A, N, {{"id", T::u64}}},
        {"trofeus", A, N, {{"clube", T::u64, true}}},
        {"perfil_clube", A, N, {{"clube", T::u64}}},
        {"base", A, N, {{"clube", T::u64, true}}},
        {"treino", A, N, {}},
        {"definir_treino", A, S, {{"carga", T::nome}, {"enfase", T::nome}}},
        {"financas", A, N, {}},
        {"investir", A, S, {{"obra", T::texto}}},
        {"vestiario", A, N, {}},
        {"responder", A, S, {{"id", T::u64}, {"resposta", T::nome}}},
        {"carreira", A, N, {}},
        {"renovacoes", A, N, {}},
        {"renovar", A, S, {{"id", T::u64}, {"salario", T::i64}, {"anos", T::u32}}},
        {"livres", A, N, {}},
        {"contratar_livre", A, S, {{"id", T::u64}, {"salario", T::i64}, {"anos", T::u32}}},
        {"mercado_estado", A, N, {}},
        {"mercado_buscar", A, N, {{"filtro", T::registro}}},
        {"mercado_avaliar", A, N, {{"id", T::u64}}},
        {"mercado_propor", A, S, {{"id", T::u64}, {"valor", T::i64}, {"salario", T::i64}, {"anos", T::u32}}},
        {"mercado_emprestar", A, S, {{"id", T::u64}, {"participacao", T::u8}}},
        {"mercado_listar", A, S, {{"id", T::u64}, {"preco", T::i64, true}}},
        {"responder_proposta", A, S, {{"aceitar", T::booleano}}},
        {"aceitar_recolocacao", A, S, {{"clube", T::u64}}},
        {"responder_convite_selecao", A, S, {{"aceitar", T::booleano}}},
        {"dispensar_no_fim", A, S, {{"id", T::u64}}},
        {"base_propor", A, S, {{"id", T::u64}, {"valor", T::i64}}},
        {"estadual", A, N, {}},
        {"estadual_de", A, N, {{"pais", T::texto}, {"uf", T::texto}}},
        {"campeonatos", A, N, {}},
        {"tabela", A, N, {{"divisao", T::u8, true}, {"pais", T::texto, true}}},
        {"mata_mata", A, N, {{"divisao", T::u8, true}, {"pais", T::texto, true}}},
        {"copa", A, N, {{"pais", T::texto, true}}},
        {"copas_disponiveis", A, N, {}},
        {"continentais", A, N, {}},
        {"rankings", A, N, {{"quantos", T::u64, true}}},
        {"estatisticas", A, N, {{"divisao", T::u8, true}, {"pais", T::texto, true}}},
        {"calendario", A, N, {}},
        {"selecao_nacional", A, N, {}},
        {"mundial", A, N, {}},
        {"mundial_convocar", A, S, {{"ids", T::lista_u64}}},
        {"mundial_trocar", A, S, {{"a", T::u64}, {"b", T::u64}}},
        {"mundial_avancar", A, S, {}},
        {"estado_instalacao", I, N, {}},
        {"definir_ranking", I, N, {{"ligado", T::booleano}}},
        {"definir_apelido", I, N, {{"apelido", T::texto}}},
    };
    return tabela;
}

// ---------------------------------------------------------------- argument reading

const char* descricao(Tipo t) {
    switch (t) {
        case Tipo::u8: return "um inteiro de 0 a 255";
        case Tipo::u16: return "um inteiro de 0 a 65535";
        case Tipo::u32: return "um inteiro de 0 a 4294967295";
        case Tipo::u64: return "um inteiro de 0 a 18446744073709551615";
        case Tipo::i64: return "um inteiro de 64 bits com sinal";
        case Tipo::f32: return "um número";
        case Tipo::booleano: return "true ou false";
        case Tipo::texto: return "um texto";
        case Tipo::nome: return "um nome (texto)";
        case Tipo::lista_u64: return "uma lista de inteiros de 0 a 18446744073709551615";
        case Tipo::registro: return "um objeto ou uma lista";
    }
    return "";
}

// Whole JSON numbers only: a fraction or an exponent makes nlohmann read a float.
bool sem_sinal_ate(const json& v, uint64_t maximo) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= maximo;
    if (v.is_number_integer()) return v.get<int64_t>() >= 0 && static_cast<uint64_t>(v.get<int64_t>()) <= maximo;
    return false;
}

bool aceita(const json& v, Tipo t) {
    switch (t) {
        case Tipo::u8: return sem_sinal_ate(v, 0xffu);
        case Tipo::u16: return sem_sinal_ate(v, 0xffffu);
        case Tipo::u32: return sem_sinal_ate(v, 0xffffffffu);
        case Tipo::u64: return sem_sinal_ate(v, std::numeric_limits<uint64_t>::max());
        case Tipo::i64:
            if (v.is_number_unsigned())
                return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
            return v.is_number_integer();
        case Tipo::f32: return v.is_number();
        case Tipo::booleano: return v.is_boolean();
        case Tipo::texto:
        case Tipo::nome: return v.is_string();
        case Tipo::lista_u64:
            return v.is_array() && std::all_of(v.begin(), v.end(), [](const json& e) {
                       return sem_sinal_ate(e, std::numeric_limits<uint64_t>::max());
                   });
        case Tipo::registro: return v.is_object() || v.is_array();
    }
    return false;
}

std::optional<std::string> conferir(const Comando& c, const json& args) {
    for (const auto& p : c.parametros) {
        const auto it = args.find(p.chave);
        const bool falta = it == args.end() || it->is_null();
        if (falta) {
            if (p.opcional) continue;
            return "argumento `" + std::string(p.chave) + "` ausente no comando `" + std::string(c.nome) + "`";
        }
        if (!aceita(*it, p.tipo))
            return "argumento `" + std::string(p.chave) + "` inválido no comando `" + std::string(c.nome) +
                   "`: esperado " + descricao(p.tipo) + ", veio " +
                   it->dump(-1, ' ', false, json::error_handler_t::replace);
    }
    return std::nullopt;
}

Resposta encerrar(Resultado r) {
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
    return [f = std::move(frase)] { return codificar_texto(f); };
}

bool Argumentos::presente(std::string_view chave) const {
    const auto it = objeto_.find(chave);
    return it != objeto_.end() && !it->is_null();
}
uint64_t Argumentos::inteiro(std::string_view chave) const {
    const auto& v = objeto_.at(chave);
    return v.is_number_unsigned() ? v.get<uint64_t>() : static_cast<uint64_t>(v.get<int64_t>());
}
int64_t Argumentos::com_sinal(std::string_view chave) const {
    const auto& v = objeto_.at(chave);
    return v.is_number_unsigned() ? static_cast<int64_t>(v.get<uint64_t>()) : v.get<int64_t>();
}
float Argumentos::real(std::string_view chave) const { return objeto_.at(chave).get<float>(); }
bool Argumentos::booleano(std::string_view chave) const { return objeto_.at(chave).get<bool>(); }
std::string Argumentos::texto(std::string_view chave) const { return objeto_.at(chave).get<std::string>(); }
std::vector<uint64_t> Argumentos::lista(std::string_view chave) const {
    std::vector<uint64_t> r;
    for (const auto& e : objeto_.at(chave)) r.push_back(e.is_number_unsigned() ? e.get<uint64_t>() : static_cast<uint64_t>(e.get<int64_t>()));
    return r;
}
const nlohmann::json& Argumentos::bruto(std::string_view chave) const { return objeto_.at(chave); }

std::span<const Comando> tabela_de_comandos() { return comandos(); }

std::string texto_de_comando_desconhecido(std::string_view nome) {
    return "comando `" + std::string(nome) + "` não encontrado";
}

std::optional<Resposta> despachar_comando(App& app, std::string_view nome, std::string_view argumentos) {
    const auto& tabela = comandos();
    const auto it = std::find_if(tabela.begin(), tabela.end(), [&](const Comando& c) { return c.nome == nome; });
    if (it == tabela.end()) return std::nullopt;
    const Comando& c = *it;

    const json args = argumentos.empty() ? json::object() : json::parse(argumentos, nullptr, false);
    if (args.is_discarded() || !(args.is_object() || args.is_null()))
        return Resposta{false, "os argumentos do comando `" + std::string(c.nome) + "` devem ser um objeto JSON"};
    const json& objeto = args.is_null() ? json::object() : args;
    if (auto erro = conferir(c, objeto)) return Resposta{false, std::move(*erro)};
    const Argumentos lidos(objeto);
    Contexto ctx{lidos};

    switch (c.estado) {
        case Estado::nenhum:
            if (!c.fazer) return std::nullopt;
            return encerrar(c.fazer(ctx));
        case Estado::carreira: {
            Resultado r = Recusa{};
            {
                std::lock_guard trava(app.trava);
                if (!app.carreira) return Resposta{false, "nenhum jogo carregado"};
                if (!c.fazer) return std::nullopt;
                ctx.carreira = &*app.carreira;
                r = c.fazer(ctx);
                // The automatic save after a successful saving command belongs here,
                // while the lock is held and only when no live match is open.
            }
            return encerrar(std::move(r));
        }
        case Estado::instalacao:
        case Estado::substitui:
            if (!c.fazer) return std::nullopt;
            return encerrar(c.fazer(ctx));
    }
    return std::nullopt;
}
