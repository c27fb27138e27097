// The guards of the command table, through the dispatcher: each command's guards are
// pinned with their words, and each is called, with arguments it would take, in each state
// one of its guards refuses. It must be refused with the guard's sentence (the club's
// first, and before the command's own checks) and leave the career and the save file as
// they were. And a command refused with a guard's sentence must list that guard, so the
// table stays the one account of what each command waits for.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "career/core/guardas.h"
#include "career/save/registros_carreira.h"
#include "career/save/save.h"
#include "tests/app/carreira_pelo_despachante.h"

namespace {

using Argumentos = std::function<std::string(const Career&)>;

std::string id_de(const Jogador& j) { return std::to_string(j.id); }

const Clube& meu(const Career& c) { return c.clubes[c.clube]; }
const Clube& outro(const Career& c) { return c.clubes[c.clube == 0 ? 1 : 0]; }

// The player of the user's squad that retiring suits best: the oldest.
const Jogador& o_mais_velho(const Career& c) {
    const Jogador* v = &meu(c).elenco.front();
    for (const Jogador& j : meu(c).elenco)
        if (j.idade > v->idade) v = &j;
    return *v;
}

std::string ids_do_elenco(const Career& c, size_t quantos) {
    std::string s = "[";
    for (size_t i = 0; i < quantos && i < meu(c).elenco.size(); ++i) s += (i ? "," : "") + id_de(meu(c).elenco[i]);
    return s + "]";
}

// Arguments each command takes, naming things the new career has.
const std::map<std::string, Argumentos, std::less<>>& argumentos_validos() {
    static const std::map<std::string, Argumentos, std::less<>> tabela = {
        {"salvar", [](const Career&) { return ""; }},
        {"avancar", [](const Career&) { return ""; }},
        {"partida_encerrar", [](const Career&) { return ""; }},
        {"partida_rodar_ate", [](const Career&) { return R"({"minuto":10})"; }},
        {"partida_substituir", [](const Career&) { return R"({"vaga":3,"banco":0})"; }},
        {"definir_formacao", [](const Career&) { return R"({"nome":"4-3-3"})"; }},
        {"trocar_escalacao",
         [](const Career& c) {
             return R"({"a":)" + id_de(meu(c).elenco[0]) + R"(,"b":)" + id_de(meu(c).elenco.back()) + "}";
         }},
        {"mover_vaga", [](const Career&) { return R"({"vaga":3,"x":0.5,"y":0.25})"; }},
        {"desenho_padrao", [](const Career&) { return ""; }},
        {"definir_tatica", [](const Career& c) { return R"({"t":)" + json::escrever_documento(c.tatica) + "}"; }},
        {"escalar", [](const Career&) { return R"({"titulares":[0,1,2,3,4,5,6,7,8,9,10]})"; }},
        {"promover", [](const Career& c) { return R"({"id":)" + id_de(meu(c).base.front()) + "}"; }},
        {"dispensar", [](const Career& c) { return R"({"id":)" + id_de(meu(c).base.front()) + "}"; }},
        {"aposentar", [](const Career& c) { return R"({"id":)" + id_de(o_mais_velho(c)) + "}"; }},
        {"definir_treino", [](const Career&) { return R"({"carga":"forte","enfase":"mental"})"; }},
        {"investir", [](const Career&) { return R"({"obra":"base"})"; }},
        {"responder", [](const Career&) { return R"({"id":900,"resposta":"prometer"})"; }},
        {"renovar",
         [](const Career& c) { return R"({"id":)" + id_de(meu(c).elenco[0]) + R"(,"salario":1000000,"anos":2})"; }},
        {"contratar_livre",
         [](const Career& c) {
             const std::string id = c.livres.empty() ? "1" : id_de(c.livres.front());
             return R"({"id":)" + id + R"(,"salario":1000000,"anos":2})";
         }},
        {"mercado_propor",
         [](const Career& c) {
             return R"({"id":)" + id_de(outro(c).elenco[0]) + R"(,"valor":1000000,"salario":100000,"anos":2})";
         }},
        {"mercado_emprestar",
         [](const Career& c) { return R"({"id":)" + id_de(outro(c).elenco[0]) + R"(,"participacao":100})"; }},
        {"mercado_listar", [](const Career& c) { return R"({"id":)" + id_de(meu(c).elenco[0]) + R"(,"preco":900000})"; }},
        {"responder_proposta", [](const Career&) { return R"({"aceitar":true})"; }},
        {"aceitar_recolocacao", [](const Career& c) { return R"({"clube":)" + std::to_string(c.clube == 0 ? 1 : 0) + "}"; }},
        {"responder_convite_selecao", [](const Career&) { return R"({"aceitar":true})"; }},
        {"dispensar_no_fim", [](const Career& c) { return R"({"id":)" + id_de(meu(c).elenco[0]) + "}"; }},
        {"base_propor", [](const Career& c) { return R"({"id":)" + id_de(outro(c).base.front()) + R"(,"valor":100000})"; }},
        {"mundial_convocar", [](const Career& c) { return R"({"ids":)" + ids_do_elenco(c, 23) + "}"; }},
        {"mundial_trocar",
         [](const Career& c) {
             return R"({"a":)" + id_de(meu(c).elenco[0]) + R"(,"b":)" + id_de(meu(c).elenco[1]) + "}";
         }},
        {"mundial_avancar", [](const Career&) { return ""; }},
    };
    return tabela;
}

// The states the guards look at: each guard refuses in exactly one of them.
enum class Situacao { sem_clube, sem_partida, com_partida };

Situacao em_que_barra(Guarda g) {
    switch (g) {
        case Guarda::clube_dirigido: return Situacao::sem_clube;
        case Guarda::partida_aberta: return Situacao::sem_partida;
        default: return Situacao::com_partida;
    }
}

const char* nome_da_situacao(Situacao s) {
    switch (s) {
        case Situacao::sem_clube: return "sem clube";
        case Situacao::sem_partida: return "sem partida";
        case Situacao::com_partida: return "com partida";
    }
    return "?";
}

struct GuardasDaTabela : apoio::CarreiraPeloDespachante {
    Career inicial;

    void SetUp() override {
        apoio::CarreiraPeloDespachante::SetUp();
        ASSERT_FALSE(meu().base.empty());
        m.ok("salvar");
        inicial = c();
    }

    // A fresh copy of the new career, put in the state.
    void preparar(Situacao s) {
        c() = inicial;
        switch (s) {
            case Situacao::sem_clube:
                c().demissao = Demissao{c().clube, meu().nome, "resultados", c().temporada, c().rodada,
                                        {c().clube == 0 ? 1u : 0u}};
                break;
            case Situacao::sem_partida: break;
            case Situacao::com_partida: ao_vivo(true); break;
        }
    }
};

// Every command that runs on the career and saves or has guards.
std::vector<const Comando*> comandos_vigiados() {
    std::vector<const Comando*> lista;
    for (const Comando& k : tabela_de_comandos())
        if (k.estado == Estado::carreira && (k.salva || !k.guardas.vazio())) lista.push_back(&k);
    return lista;
}

// The words each command's guards answer with, state by state (null: no guard of the
// command refuses there), as the page shows them.
struct FrasesDasGuardas {
    std::string_view comando;
    const char* sem_clube;
    const char* sem_partida;
    const char* com_partida;
};
constexpr const char* DEMITIDO = "você não dirige nenhum clube: escolha o próximo antes";
constexpr const char* SEM_PARTIDA = "não há partida em andamento";
constexpr const char* ELENCO = "termine a partida antes de mexer no elenco";
constexpr const char* NEGOCIAR = "termine a partida antes de negociar";
constexpr const char* MOVER = "não dá para mover o time com a bola rolando";
constexpr FrasesDasGuardas FRASES[] = {
    {"salvar", nullptr, nullptr, "termine a partida antes de salvar"},
    {"partida_encerrar", nullptr, SEM_PARTIDA, nullptr},
    {"partida_rodar_ate", nullptr, SEM_PARTIDA, nullptr},
    {"partida_substituir", nullptr, SEM_PARTIDA, nullptr},
    {"definir_formacao", nullptr, nullptr, "não dá para mudar a formação com a bola rolando"},
    {"mover_vaga", DEMITIDO, nullptr, MOVER},
    {"desenho_padrao", DEMITIDO, nullptr, MOVER},
    {"promover", DEMITIDO, nullptr, ELENCO},
    {"dispensar", DEMITIDO, nullptr, nullptr},
    {"aposentar", DEMITIDO, nullptr, ELENCO},
    {"definir_treino", DEMITIDO, nullptr, nullptr},
    {"investir", DEMITIDO, nullptr, "termine a partida antes de mexer no clube"},
    {"responder", DEMITIDO, nullptr, nullptr},
    {"renovar", DEMITIDO, nullptr, nullptr},
    {"contratar_livre", DEMITIDO, nullptr, nullptr},
    {"mercado_propor", DEMITIDO, nullptr, NEGOCIAR},
    {"mercado_emprestar", DEMITIDO, nullptr, NEGOCIAR},
    {"mercado_listar", DEMITIDO, nullptr, NEGOCIAR},
    {"responder_proposta", nullptr, nullptr, "termine a partida antes de responder"},
    {"aceitar_recolocacao", nullptr, nullptr, "termine a partida antes de assumir outro clube"},
    {"dispensar_no_fim", DEMITIDO, nullptr, nullptr},
    {"base_propor", DEMITIDO, nullptr, NEGOCIAR},
};

const char* frase_em(const FrasesDasGuardas& f, Situacao s) {
    switch (s) {
        case Situacao::sem_clube: return f.sem_clube;
        case Situacao::sem_partida: return f.sem_partida;
        case Situacao::com_partida: return f.com_partida;
    }
    return nullptr;
}

// The table's guards are the ones pinned above, no more and no fewer.
TEST_F(GuardasDaTabela, ATabelaTemAsGuardasFixadas) {
    std::vector<std::string_view> com_guardas;
    for (const Comando& k : tabela_de_comandos())
        if (!k.guardas.vazio()) com_guardas.push_back(k.nome);
    std::vector<std::string_view> fixados;
    for (const FrasesDasGuardas& f : FRASES) fixados.push_back(f.comando);
    std::sort(com_guardas.begin(), com_guardas.end());
    std::sort(fixados.begin(), fixados.end());
    EXPECT_EQ(com_guardas, fixados);
}

// Each guard refuses in its state with its words, and the career and the save file stay
// as they were.
TEST_F(GuardasDaTabela, CadaGuardaRecusaComSuaFraseSemMudarNada) {
    size_t recusas = 0;
    for (const FrasesDasGuardas& f : FRASES) {
        const auto a = argumentos_validos().find(f.comando);
        ASSERT_NE(a, argumentos_validos().end()) << "sem argumentos de teste para `" << f.comando << "`";
        for (const Situacao s : {Situacao::sem_clube, Situacao::sem_partida, Situacao::com_partida}) {
            const char* frase = frase_em(f, s);
            if (!frase) continue;
            preparar(s);
            const std::string argumentos = a->second(c());
            const std::string antes = escrever_carreira(c());
            const std::string save_antes = save();
            EXPECT_EQ(m.recusa(f.comando, argumentos), frase) << f.comando << " " << nome_da_situacao(s);
            EXPECT_EQ(escrever_carreira(c()), antes) << f.comando << " " << nome_da_situacao(s);
            EXPECT_EQ(save(), save_antes) << f.comando << " " << nome_da_situacao(s);
            ++recusas;
        }
    }
    EXPECT_EQ(recusas, 31u);
}

// Dismissed with a match open: the club's guard speaks first.
TEST_F(GuardasDaTabela, SemClubeVemAntesDaPartida) {
    for (const FrasesDasGuardas& f : FRASES) {
        if (!f.sem_clube || !f.com_partida) continue;
        preparar(Situacao::sem_clube);
        ao_vivo(true);
        EXPECT_EQ(m.recusa(f.comando, argumentos_validos().find(f.comando)->second(c())), DEMITIDO) << f.comando;
    }
}

// The guards come before the command's own checks: arguments the command itself would
// refuse still get the guard's words.
TEST_F(GuardasDaTabela, GuardasAntesDasRecusasDoComando) {
    struct Caso {
        Situacao situacao;
        const char* comando;
        const char* argumentos;
        const char* frase;
    };
    const Caso casos[] = {
        {Situacao::sem_clube, "mover_vaga", R"({"vaga":99,"x":0.5,"y":0.5})", DEMITIDO},
        {Situacao::com_partida, "mover_vaga", R"({"vaga":3,"x":1e39,"y":0.5})", MOVER},
        {Situacao::com_partida, "mover_vaga", R"({"vaga":11,"x":0.5,"y":0.5})", MOVER},
        {Situacao::com_partida, "definir_formacao", R"({"nome":"abc"})",
         "não dá para mudar a formação com a bola rolando"},
        {Situacao::com_partida, "promover", R"({"id":424242})", ELENCO},
        {Situacao::sem_clube, "aposentar", R"({"id":424242})", DEMITIDO},
        {Situacao::sem_clube, "investir", R"({"obra":"Estadio"})", DEMITIDO},
        {Situacao::sem_clube, "responder", R"({"id":424242,"resposta":"apoiar"})", DEMITIDO},
        {Situacao::sem_clube, "renovar", R"({"id":424242,"salario":1,"anos":9})", DEMITIDO},
        {Situacao::sem_clube, "contratar_livre", R"({"id":424242,"salario":1,"anos":9})", DEMITIDO},
        {Situacao::com_partida, "mercado_listar", R"({"id":424242})", NEGOCIAR},
        {Situacao::com_partida, "base_propor", R"({"id":424242,"valor":1})", NEGOCIAR},
        {Situacao::com_partida, "responder_proposta", R"({"aceitar":true})", "termine a partida antes de responder"},
    };
    for (const Caso& k : casos) {
        preparar(k.situacao);
        EXPECT_EQ(m.recusa(k.comando, k.argumentos), k.frase) << k.comando << " " << k.argumentos;
    }
}

// A command that answers a state with a guard's sentence checks that guard itself: the
// table must list it, or the dispatcher's check and the page's view of it miss it.
TEST_F(GuardasDaTabela, QuemRecusaComFraseDeGuardaAListaNaTabela) {
    for (const Comando* k : comandos_vigiados()) {
        const auto a = argumentos_validos().find(k->nome);
        ASSERT_NE(a, argumentos_validos().end()) << "sem argumentos de teste para `" << k->nome << "`";
        for (const Situacao s : {Situacao::sem_clube, Situacao::sem_partida, Situacao::com_partida}) {
            // A command that needs the watched match would read the fake one.
            if (s == Situacao::com_partida && k->guardas.tem(Guarda::partida_aberta)) continue;
            preparar(s);
            const RespostaDoComando r = m.chamar(k->nome, a->second(c()));
            if (r.ok) continue;
            for (uint8_t i = 0; i < QUANTAS_GUARDAS; ++i) {
                const auto g = static_cast<Guarda>(i);
                if (em_que_barra(g) != s || k->guardas.tem(g)) continue;
                EXPECT_NE(r.texto, frase_da_guarda(g))
                    << "`" << k->nome << "` recusa " << nome_da_situacao(s) << " com a frase de uma guarda que a tabela não lista";
            }
        }
    }
}

}  // namespace
