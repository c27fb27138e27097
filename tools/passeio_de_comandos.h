/*
 * Drives one `App` through its command dispatcher with seeded random calls and records each broken
 * promise as a failure. `rodar` starts a career and then takes steps; each step picks by the
 * career's state (watched match, World Cup or ordinary day) and sends its commands through
 * `chamar`, which compares the save file before and after and checks a newly written one.
 * Arguments are mostly aimed with ids, codes and money figures harvested from the answers of other
 * views, which are themselves commands and are counted and checked alike. Every choice comes from
 * one generator, so adding, removing or reordering a draw changes the rest of the walk for every
 * seed.
 */
#pragma once
// A seeded walk of random commands through the page's dispatcher, valid and hostile,
// across days, a watched match and a World Cup, that holds every save it writes to two
// promises: the file loads again, and the career loaded from it writes the same bytes.
// A refused command, and any command that does not save, leaves the file untouched.
// The test's short walks and the long walks of tools/passeio_de_comandos run this.
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/comandos.h"
#include "career/competitions/calendario.h"
#include "career/national/copa_do_mundo.h"
#include "career/save/save.h"
#include "career/world/pasta.h"

namespace passeio {

// splitmix64: the same walk for the same seed on every machine and library.
struct Sorteio {
    uint64_t estado = 0;
    // The state moves by an odd constant, wrapping at 64 bits, so it passes through every 64-bit
    // value before repeating, and any starting state will do, zero included. The shifts and
    // products only mix the value returned; they do not feed back into the state.
    uint64_t proximo() {
        uint64_t z = (estado += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. With n = 0 it returns 0 and takes no draw from the sequence.
    uint64_t ate(uint64_t n) { return n == 0 ? 0 : proximo() % n; }
    // The draw is 0 to 99, so 0 never passes and 100 always does; both still use up one draw.
    bool chance(uint64_t em_cem) { return ate(100) < em_cem; }
    template <class T>
    const T& um(const std::vector<T>& v) {
        // The list must not be empty: `ate(0)` gives 0, and `v[0]` would then read past the end.
        // Callers test first. The reference lives only as long as the list does.
        return v[ate(v.size())];
    }
};

struct Falha {
    uint64_t semente = 0;
    // The number of commands sent so far, not of steps, so it matches the number `registro` shows
    // for the same call.
    uint64_t passo = 0;
    std::string comando;
    std::string argumentos;
    std::string texto;
};

// `aceitos` and `recusados` together make up `comandos`, except for names the dispatcher does not
// know, which are counted as sent and as a failure only.
struct Figuras {
    uint64_t comandos = 0;
    uint64_t aceitos = 0;
    uint64_t recusados = 0;
    uint64_t hostis = 0;            // calls sent with arguments made to be wrong
    uint64_t saves_conferidos = 0;  // new save files loaded and written again
    uint64_t carregamentos = 0;     // `carregar` through the dispatcher
    uint64_t dias = 0;              // days played (whole, watched, or quick)
    uint64_t partidas_assistidas = 0;
    uint64_t etapas_do_mundial = 0;
    uint64_t temporadas_viradas = 0;
    uint64_t novos_jogos = 0;
    uint64_t bytes_do_ultimo_save = 0;
    std::chrono::milliseconds conferindo{0};  // spent loading and writing the saves again
    std::vector<Falha> falhas;

    void somar(const Figuras& o) {
        comandos += o.comandos;
        aceitos += o.aceitos;
        recusados += o.recusados;
        hostis += o.hostis;
        saves_conferidos += o.saves_conferidos;
        carregamentos += o.carregamentos;
        dias += o.dias;
        partidas_assistidas += o.partidas_assistidas;
        etapas_do_mundial += o.etapas_do_mundial;
        temporadas_viradas += o.temporadas_viradas;
        novos_jogos += o.novos_jogos;
        // The one figure that is not added up: over several walks it keeps the largest of their
        // last saves.
        bytes_do_ultimo_save = std::max(bytes_do_ultimo_save, o.bytes_do_ultimo_save);
        conferindo += o.conferindo;
        falhas.insert(falhas.end(), o.falhas.begin(), o.falhas.end());
    }
};

// Who the walk names as set-piece takers: nobody (the automatic choice), players of the
// coach's squad, or now and then a player from outside it too.
enum class Batedores : uint8_t { nenhum, elenco, todos };

struct Opcoes {
    uint64_t semente = 1;
    // A lower bound, not an exact length: the count is tested between steps, a step may send
    // several commands, and the closing save and load come on top.
    uint64_t comandos = 300;
    // Past this share of the walk (in hundredths) the career is taken to its season's
    // last day with an invitation to a national team, so the World Cup comes soon; 100:
    // never, the days go one by one.
    uint64_t atalho_em = 30;
    Batedores batedores = Batedores::todos;
    // The first failure ends the walk: what follows it would only repeat it.
    bool parar_na_falha = true;
    // A quick day without the engine (the sanitizer build cannot afford many); answers
    // false when no day can be opened, and the walk then calls `avancar`.
    std::function<bool(App&)> dia_rapido;
    // Share of the day steps offered to `dia_rapido`, in hundredths; it has no effect while that
    // function is empty.
    uint64_t dias_rapidos_em_cem = 0;
    // Each command and its answer's first characters, for following a failing walk.
    std::function<void(uint64_t passo, const std::string& comando, const std::string& argumentos, bool ok,
                       const std::string& resposta)>
        registro;
};

// What the walk harvests from a view's answer: real ids and names to aim commands at.
struct Colheita {
    // Repeats are kept, so an id that appears several times in an answer is drawn more often.
    std::vector<uint64_t> ids;
    std::vector<std::string> codigos;
    std::vector<std::string> formacoes;
    std::vector<std::string> ufs;
    std::vector<std::string> paises;
    std::vector<int64_t> valores;  // money figures: values, prices, wages
};

// Walks the whole answer, remembering the key each value sits under. An array passes its own key
// down to its elements, so the texts in {"formacoes": ["a", "b"]} are both taken as formations,
// while an object gives each member its own key. Floats, booleans and nulls are passed over.
inline void colher(const nlohmann::json& j, Colheita& c, std::string_view chave = {}) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) colher(it.value(), c, it.key());
    } else if (j.is_array()) {
        for (const auto& x : j) colher(x, c, chave);
    } else if (j.is_number_unsigned() || j.is_number_integer()) {
        if (chave == "id" || chave == "jogador") c.ids.push_back(j.get<uint64_t>());
        if (chave == "valor" || chave == "preco" || chave == "salario" || chave == "salario_pedido" ||
            chave == "pedido")
            c.valores.push_back(j.get<int64_t>());
    } else if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if (chave == "codigo") c.codigos.push_back(s);
        else if (chave == "formacoes" || chave == "formacao") c.formacoes.push_back(s);
        else if (chave == "uf") c.ufs.push_back(s);
        else if (chave == "pais") c.paises.push_back(s);
    }
}

// Identity of the save file on disk: every atomic write makes a new file.
struct MarcaDoArquivo {
    // Kept apart from the zeros so that a missing file differs from an existing one, and the first
    // save of a walk counts as a change.
    bool existe = false;
    uint64_t inode = 0;
    int64_t segundos = 0;
    int64_t nanos = 0;
    int64_t tamanho = 0;
    // Compares every field. The inode alone would not do, because a file system may give a freed
    // number to the next file; time and size then tell them apart.
    bool operator==(const MarcaDoArquivo&) const = default;
};

// When `stat` fails the mark is the empty one, so two looks at a missing file are equal.
inline MarcaDoArquivo marca_do_arquivo(const std::filesystem::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return {};
    return {true, static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_mtim.tv_sec),
            static_cast<int64_t>(st.st_mtim.tv_nsec), static_cast<int64_t>(st.st_size)};
}

// Where two texts part, with a little of each around it.
inline std::string primeira_diferenca(const std::string& a, const std::string& b) {
    // If one text is the beginning of the other, `i` stops at the shorter one's size, and the two
    // sizes in the message tell the rest.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // Starts 60 bytes before the difference: at byte 100 the window is 40 to 159, and at byte 20
    // it starts at 0. `de` never passes `i`, so it stays inside both texts and `substr` cannot
    // throw.
    const size_t de = i > 60 ? i - 60 : 0;
    return "byte " + std::to_string(i) + " de " + std::to_string(a.size()) + "/" + std::to_string(b.size()) +
           ": «" + a.substr(de, 120) + "» contra «" + b.substr(de, 120) + "»";
}

// One object is one walk. The figures, the generator and the career only move forward, and `rodar`
// does not reset them, so another walk needs another object.
class Passeio {
public:
    explicit Passeio(Opcoes opcoes) : op_(std::move(opcoes)) {
        // Multiplying by an odd number modulo 2^64 gives each seed a state of its own, and sends
        // neighbouring seeds such as 1 and 2 to states far apart.
        sorte_.estado = op_.semente * 0x2545F4914F6CDD1DULL + 17;
        instalado_.instalacao = {"passeio", std::nullopt, false, 0};  // no ranking: nothing leaves the machine
    }

    Figuras rodar() {
        iniciar();
        // Turned from a share into a count of commands: 300 commands at 30 give 90.
        const uint64_t atalho = op_.comandos * op_.atalho_em / 100;
        // Bounded by commands rather than steps, since a step may send many of them or, when the
        // drawn command is one it leaves alone, none.
        for (passo_ = 0; fig_.comandos < op_.comandos; ++passo_) {
            if (parar()) break;
            // Tried at the first step at or past the mark. An accepted new game clears the flag,
            // so after the mark the next step tries the jump again.
            if (op_.atalho_em < 100 && !atalho_feito_ && fig_.comandos >= atalho) atalho_para_o_mundial();
            um_passo();
        }
        // The walk ends on a save and a load of it, a watched match closed first.
        if (!parar()) {
            if (ao_vivo()) encerrar_partida();
            chamar("salvar", "");
            chamar("carregar", "");
        }
        return fig_;
    }

private:
    using Json = nlohmann::json;

    // ------------------------------------------------------------ calls and checks

    bool parar() const { return op_.parar_na_falha && !fig_.falhas.empty(); }

    // Arguments are cut to 300 bytes to keep the report short; the seed and the command number are
    // what bring the full call back.
    void falhar(const std::string& comando, const std::string& args, std::string texto) {
        fig_.falhas.push_back({op_.semente, fig_.comandos, comando, args.substr(0, 300), std::move(texto)});
    }

    std::filesystem::path arquivo() const { return pasta_de_dados() / "save.json"; }

    // Calls a command as the page does and holds the save file to its promises.
    RespostaDoComando chamar(const std::string& nome, const std::string& args, bool hostil = false) {
        const Comando* c = comando(nome);
        // Taken right before the dispatch, so that any difference afterwards belongs to this
        // command alone.
        const MarcaDoArquivo antes = marca_do_arquivo(arquivo());
        auto r = despachar_comando(app_, instalado_, nome, args);
        ++fig_.comandos;
        if (hostil) ++fig_.hostis;
        if (!r) {
            falhar(nome, args, "comando desconhecido");
            // An unknown name looks like a refusal to the caller, which needs no case of its own
            // for it.
            return {false, ""};
        }
        if (op_.registro) op_.registro(fig_.comandos, nome, args, r->ok, r->texto.substr(0, 200));
        ++(r->ok ? fig_.aceitos : fig_.recusados);
        const MarcaDoArquivo depois = marca_do_arquivo(arquivo());
        // A change is allowed only to an accepted command marked `salva` in the table, or to
        // `salvar` itself, whatever its mark.
        const bool pode_salvar = r->ok && ((c && c->salva) || nome == "salvar");
        // Three outcomes matter: a change from a command that may not make one is a failure, an
        // allowed change has the new file checked, and an accepted `salvar` that left the file as
        // it was is a failure. Another saving command may leave the file alone without complaint.
        if (!pode_salvar && !(antes == depois)) {
            falhar(nome, args, std::string(r->ok ? "um comando que não salva" : "um comando recusado") +
                                   " mudou o save: " + r->texto.substr(0, 200));
        } else if (pode_salvar && !(antes == depois)) {
            conferir_save(nome, args);
        } else if (r->ok && nome == "salvar") {
            falhar(nome, args, "salvar respondeu bem e o arquivo ficou o mesmo");
        }
        if (r->ok && nome == "carregar") ++fig_.carregamentos;
        return *r;
    }

    // Null when the table has no such name, which is why `chamar` tests the pointer before reading
    // `salva`.
    const Comando* comando(std::string_view nome) const {
        for (const Comando& c : tabela_de_comandos())
            if (c.nome == nome) return &c;
        return nullptr;
    }

    // The file loads, the loaded career writes the same bytes, and they are the running
    // career's own (a saving command saves the career as it stands).
    void conferir_save(const std::string& nome, const std::string& args) {
        const auto inicio = std::chrono::steady_clock::now();
        // Kept as a separate function so that its early returns still come back here and their
        // time is counted.
        conferir(nome, args);
        fig_.conferindo +=
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - inicio);
    }
    // Each check rests on the one before, so the first that fails ends them: the file is read, it
    // loads, it is written again byte for byte, and it equals the running career.
    void conferir(const std::string& nome, const std::string& args) {
        // Held to the load's own bound: every save the game writes loads again.
        ArquivoLido lido = ler_arquivo_comum(arquivo(), MAIOR_SAVE);
        if (lido.erro != 0) return falhar(nome, args, "o save não se lê: " + std::to_string(lido.erro));
        ++fig_.saves_conferidos;
        fig_.bytes_do_ultimo_save = lido.dados.size();
        auto carregada = ler_carreira(lido.dados);
        // The result holds either the error text or the career. Returning on the text is what
        // makes the `std::get<Career>` below valid.
        if (auto* erro = std::get_if<std::string>(&carregada))
            return falhar(nome, args, "o save não carrega: " + *erro);
        const std::string de_novo = escrever_carreira(std::get<Career>(carregada));
        if (de_novo != lido.dados)
            return falhar(nome, args, "o save carregado se escreve diferente: " + primeira_diferenca(lido.dados, de_novo));
        // Locked only from here on: the checks above work on a career of their own, while this one
        // reads the one in play.
        std::lock_guard trava(app_.trava);
        if (!app_.carreira) return;
        const std::string corrente = escrever_carreira(*app_.carreira);
        if (corrente != lido.dados)
            falhar(nome, args, "o save não é a carreira em jogo: " + primeira_diferenca(lido.dados, corrente));
    }

    // Empty when the command is refused or its answer does not parse. Only the second is a
    // failure, since a refusal is a fair answer. The `false` asks the parser for a discarded value
    // instead of an exception.
    std::optional<Json> vista(const std::string& nome, const std::string& args = "") {
        const RespostaDoComando r = chamar(nome, args);
        if (!r.ok) return std::nullopt;
        auto j = Json::parse(r.texto, nullptr, false);
        if (j.is_discarded()) {
            falhar(nome, args, "a resposta não é JSON: " + r.texto.substr(0, 200));
            return std::nullopt;
        }
        return j;
    }

    // A refused view gives an empty harvest rather than an error, so whoever draws from it must
    // test the list or have a value to fall back on.
    Colheita colheita(const std::string& nome, const std::string& args = "") {
        Colheita c;
        if (auto j = vista(nome, args)) colher(*j, c);
        return c;
    }

    // ------------------------------------------------------------ the career's state

    template <class F>
    auto com_carreira(F&& f) {
        // The function runs under the lock and receives the optional itself, so it must test for a
        // career before using it.
        std::lock_guard trava(app_.trava);
        return f(app_.carreira);
    }
    bool ao_vivo() {
        return com_carreira([](std::optional<Career>& c) { return c && c->partida_ao_vivo != nullptr; });
    }
    bool mundial_segura() {
        return com_carreira([](std::optional<Career>& c) { return c && mundial_segura_a_temporada(*c); });
    }
    uint32_t temporada() {
        return com_carreira([](std::optional<Career>& c) { return c ? c->temporada : 0u; });
    }
    uint64_t numero_de_clubes() {
        return com_carreira([](std::optional<Career>& c) -> uint64_t { return c ? c->clubes.size() : 0; });
    }

    // The clubs are listed before any career exists, to have a real id for the first one. The club
    // drawn is kept for every later new game; with an empty list it is 0.
    void iniciar() {
        const Colheita clubes = colheita("listar_clubes");
        clube_inicial_ = clubes.ids.empty() ? 0 : sorte_.um(clubes.ids);
        novo_jogo(false);
    }

    void novo_jogo(bool hostil) {
        // Built even for a hostile call, so the name and the seed are drawn either way.
        Json opts = {{"tecnico", nome_qualquer()}, {"clube", clube_inicial_}, {"seed", sorte_.ate(1u << 30)}};
        if (hostil) {
            const Json ruins[] = {Json::object(), Json{{"tecnico", 5}, {"clube", 0}},
                                  Json{{"tecnico", "A"}, {"clube", 99999999}},
                                  Json{{"tecnico", "A"}, {"clube", -1}, {"seed", 1}}, Json::array({"A", 0})};
            // A missing set of fields, a number for the name, a club far out of range, a negative
            // club, or a list where an object is due. If one of these is accepted, it counts as a
            // new game like any other.
            opts = ruins[sorte_.ate(std::size(ruins))];
        }
        const RespostaDoComando r = chamar("novo_jogo", Json{{"opts", opts}}.dump(), hostil);
        if (r.ok) {
            ++fig_.novos_jogos;
            // A new career on a World Cup season may take the road to it again.
            atalho_feito_ = false;
        }
    }

    // The season's national rounds done but the last day, and an invitation to coach a
    // nation that plays the World Cup: the walk reaches the World Cup in a few calls.
    void atalho_para_o_mundial() {
        // Set before the conditions are looked at, so a career that does not qualify is not tried
        // again at every step.
        atalho_feito_ = true;
        com_carreira([](std::optional<Career>& c) {
            // Left alone with a match open, with a World Cup already under way, or in a season
            // without one.
            if (!c || c->partida_ao_vivo || c->mundial || !temporada_de_mundial(c->temporada)) return;
            if (!c->minha_selecao) c->convite_selecao = "BRA";
            const uint64_t total = rodadas_da_temporada(*c);
            // Moves forward only: with 38 rounds and the career on round 10, it goes to 37. The
            // sum on the left also keeps `total - 1` from wrapping if there are no rounds.
            if (c->rodada + 1 < total) {
                c->rodada = total - 1;
                c->etapa = Etapa::FimDeSemana;
            }
        });
        // The jump is saved as the game would save any day, and the invitation accepted.
        chamar("salvar", "");
        // Sent even when the career was left as it was; with no invitation to answer, a refusal is
        // only counted as such.
        chamar("responder_convite_selecao", R"({"aceitar":true})");
    }

    // ------------------------------------------------------------ one step

    void um_passo() {
        // Without a career there is nothing to play, so the step is spent on a well-formed new
        // game.
        if (!com_carreira([](std::optional<Career>& c) { return c.has_value(); })) return novo_jogo(false);
        const uint32_t antes = temporada();
        // An open match comes first. The 35 % draw is taken only while the World Cup holds the
        // season; the other 65 % mixes ordinary commands into it.
        if (ao_vivo()) passo_ao_vivo();
        else if (mundial_segura() && sorte_.chance(35)) dia_do_mundial();
        else passo_comum();
        // Only a rise counts, so a new game or a load that goes back to an earlier season is not
        // taken for a season turned.
        if (temporada() > antes) ++fig_.temporadas_viradas;
    }

    // Out of 100: 40 run the match on, 20 substitute, 8 ask for the frames, 12 close it, and 20
    // try an ordinary step with the match still open.
    void passo_ao_vivo() {
        const uint64_t r = sorte_.ate(100);
        if (r < 40) {
            // Each turn asks for 1 to 25 minutes more than the last, without a ceiling, so a long
            // match is also asked for minutes past its end. It advances even when the argument
            // sent is a wrong one.
            minuto_ += 1 + sorte_.ate(25);
            const bool ruim = sorte_.chance(10);
            chamar("partida_rodar_ate", ruim ? argumento_ruim("minuto", Tipo::u16) : Json{{"minuto", minuto_}}.dump(),
                   ruim);
        } else if (r < 60) {
            const bool ruim = sorte_.chance(20);
            const std::string args = ruim ? argumento_ruim(sorte_.chance(50) ? "vaga" : "banco", Tipo::u8)
                                          : Json{{"vaga", sorte_.ate(12)}, {"banco", sorte_.ate(9)}}.dump();
            chamar("partida_substituir", args, ruim);
        } else if (r < 68) {
            chamar("partida_quadros", "");
        } else if (r < 80) {
            encerrar_partida();
        } else {
            passo_comum();
        }
    }

    // Closing a watched match is what completes its day, so the day is counted here and not in
    // `assistir`.
    void encerrar_partida() {
        if (chamar("partida_encerrar", "").ok) ++fig_.dias;
    }

    void dia_do_mundial() {
        if (sorte_.chance(15)) convocacao();
        if (chamar("mundial_avancar", "").ok) ++fig_.etapas_do_mundial;
    }

    void convocacao() {
        const Colheita s = colheita("selecao_nacional");
        if (s.ids.empty()) return;
        std::vector<uint64_t> ids;
        // From 11 to 24 names, drawn with replacement, so the same player may be called twice. One
        // list in ten also gets an id of 2^40, added on purpose.
        const uint64_t n = 11 + sorte_.ate(14);
        for (uint64_t i = 0; i < n; ++i) ids.push_back(sorte_.um(s.ids));
        if (sorte_.chance(10)) ids.push_back(1ull << 40);
        chamar("mundial_convocar", Json{{"ids", ids}}.dump());
    }

    void dia() {
        // The draw is taken only when a quick day is set, so the same seed gives a different walk
        // with and without one.
        if (op_.dia_rapido && sorte_.chance(op_.dias_rapidos_em_cem)) {
            if (op_.dia_rapido(app_)) {
                ++fig_.dias;
                // The quick day is the dispatcher's own day without the engine: the save
                // that `avancar` would write is written here.
                chamar("salvar", "");
                return;
            }
        }
        if (chamar("avancar", "").ok) ++fig_.dias;
    }

    void assistir() {
        const RespostaDoComando r = chamar("assistir", "");
        if (r.ok) {
            ++fig_.partidas_assistidas;
            // Back to zero with each match, so the first run asks for minute 1 to 25.
            minuto_ = 0;
        }
    }

    // Out of 100: 12 play a day, 4 watch a match, 3 load, 2 save, 1 starts a new game, 2 call up a
    // national squad, and the remaining 76 go to any command of the table.
    void passo_comum() {
        const uint64_t r = sorte_.ate(100);
        if (r < 12) return dia();
        if (r < 16) return assistir();
        if (r < 19) {
            if (chamar("carregar", "").ok) {
                // the loaded career is the one played on
            }
            return;
        }
        if (r < 21) return (void)chamar("salvar", "");
        // Half of the new games are hostile; a refused one should leave the save as it was, which
        // `chamar` checks.
        if (r < 22) return novo_jogo(sorte_.chance(50));
        if (r < 24) return convocacao();
        qualquer_comando();
    }

    // ------------------------------------------------------------ arguments

    std::string nome_qualquer() {
        // Outer spaces, quotes, a backslash, multi-byte letters, an emoji, empty and blank names
        // and a control character: text that must survive escaping both in the call and in the
        // save.
        static const std::vector<std::string> nomes = {
            "Ana", "  José da Silva ", "Zé \"Bola\"", "Ñandú \\ barra", "😀 Emoji", "", "\t\n",
            "Técnico com um nome bem mais comprido do que cabe na tela", "a\u0001b", "ção"};
        return sorte_.um(nomes);
    }

    // One wrong argument for a key of type `t`: a wrong type, a number out of range, or
    // nothing; the rest of the call is left well-formed.
    std::string argumento_ruim(const std::string& chave, Tipo t) {
        static const std::vector<std::string> valores = {
            "\"7\"", "-1", "1.5", "1e3", "18446744073709551616", "18446744073709551615", "null", "true",
            "[]", "{}", "\"\"", "99999999999999999999999", "-9223372036854775809", "1e39", "NaN", "\"\\ud800\""};
        // The draws follow one another, so the shares are 10 % empty, 4.5 % cut short, about 4.3 %
        // a list, and about 81 % one of the values above.
        if (sorte_.chance(10)) return "{}";
        if (sorte_.chance(5)) return "{\"" + chave + "\":";
        if (sorte_.chance(5)) return "[1,2]";
        (void)t;
        // Joined as text because values such as NaN, a lone surrogate or a 23-digit number could
        // not pass through a JSON object unchanged. Some values do suit some types, so a hostile
        // call may be accepted, and that is not a failure.
        return "{\"" + chave + "\":" + sorte_.um(valores) + "}";
    }

    // Values at the edges of 8, 16, 32 and 64 bits, and 2^40. Each fits an unsigned 64-bit number,
    // so the callers' `std::stoull` does not throw.
    std::string numero_ruim() {
        static const std::vector<std::string> v = {"0", "1", "4294967295", "18446744073709551615", "1099511627776",
                                                   "65535", "255", "256", "9223372036854775807"};
        return sorte_.um(v);
    }

    // Falls back to a fixed id when the harvest is empty, and uses one 8 % of the time anyway, so
    // callers need not test the list.
    uint64_t id_de(const Colheita& c) {
        if (c.ids.empty() || sorte_.chance(8)) {
            static const std::vector<uint64_t> v = {0, 1, 4294967295ull, 1ull << 40, 18446744073709551615ull};
            return sorte_.um(v);
        }
        return sorte_.um(c.ids);
    }

    // 12 % of the figures are extremes: minus one, zero, and both ends of the 64-bit range. The
    // others stay near a figure the game itself showed, so that some offers have a chance.
    int64_t dinheiro(const Colheita& c) {
        const uint64_t r = sorte_.ate(100);
        if (r < 5) return -1;
        if (r < 8) return 0;
        if (r < 10) return INT64_MAX;
        if (r < 12) return INT64_MIN;
        const int64_t base = c.valores.empty() ? 1000000 : std::max<int64_t>(1, sorte_.um(c.valores));
        const int64_t fator = static_cast<int64_t>(50 + sorte_.ate(200));  // 50 % to 250 %
        // Divides first to keep the product small: 1000000 at 120 % is 10000 * 120 = 1200000. A
        // base under 100 comes out as 0.
        return base / 100 * fator;
    }

    std::string real(bool estranho) {
        if (estranho) {
            // Negative zero, numbers too small for a normal float or double, the largest floats,
            // and plain values outside 0 to 1.
            static const std::vector<std::string> v = {"-0.0", "1e-45", "3.4028235e38", "-3.4028235e38",
                                                       "1.17549435e-38", "2", "-1", "0.1", "1e-320", "0.30000001"};
            return sorte_.um(v);
        }
        // From 0 to 1 in millionths, both ends included.
        const float x = static_cast<float>(sorte_.ate(1000001)) / 1000000.0f;
        char buf[32];
        // Writes the shortest text that reads back as the same float, with a point whatever the
        // locale. No terminator is added, so the end comes from `r.ptr`.
        const auto r = std::to_chars(buf, buf + sizeof buf, x);
        return std::string(buf, r.ptr);
    }

    std::optional<uint64_t> batedor(const Colheita& meus, const Colheita& outros) {
        if (op_.batedores == Batedores::nenhum || meus.ids.empty() || sorte_.chance(40)) return std::nullopt;
        if (op_.batedores == Batedores::todos && !outros.ids.empty() && sorte_.chance(8)) return sorte_.um(outros.ids);
        return sorte_.um(meus.ids);
    }

private:
    void qualquer_comando() {
        const auto tabela = tabela_de_comandos();
        const Comando& c = tabela[sorte_.ate(tabela.size())];
        const std::string nome(c.nome);
        // The calls of the walk's own design, and the one that would reach the network.
        if (nome == "novo_jogo" || nome == "carregar" || nome == "avancar" || nome == "assistir" ||
            nome == "mundial_avancar" || nome == "partida_encerrar")
            return;
        if (nome == "definir_ranking") {
            chamar(nome, sorte_.chance(50) ? R"({"ligado":false})" : argumento_ruim("ligado", Tipo::booleano), true);
            return;
        }
        // Three calls in ten carry a single wrong argument, for one parameter drawn from the
        // table, with the other keys absent.
        if (!c.parametros.empty() && sorte_.chance(30)) {
            const Parametro& p = c.parametros[sorte_.ate(c.parametros.size())];
            chamar(nome, argumento_ruim(std::string(p.chave), p.tipo), true);
            return;
        }
        // A command without parameters is now and then sent some, to see what it does with a list
        // or an unknown key.
        if (c.parametros.empty() && sorte_.chance(5)) {
            chamar(nome, sorte_.chance(50) ? "[1]" : R"({"x":1})", true);
            return;
        }
        if (nome == "mover_vaga" || nome == "definir_tatica") chamar(nome, argumentos_de_reais(nome));
        else chamar(nome, argumentos(nome).dump());
    }

    // The two commands of floats, written as text: a number the JSON library would
    // rewrite (-0.0, a subnormal) reaches the game as sent.
    std::string argumentos_de_reais(const std::string& nome) {
        if (nome == "mover_vaga") {
            // `x` is odd in 15 % of the calls and `y` in half of those, so an odd value often
            // arrives beside an ordinary one.
            const bool estranho = sorte_.chance(15);
            return R"({"vaga":)" + std::to_string(sorte_.ate(12)) + R"(,"x":)" + real(estranho) + R"(,"y":)" +
                   real(estranho && sorte_.chance(50)) + "}";
        }
        const Colheita meus = colheita("elenco");
        Colheita outros;
        if (op_.batedores == Batedores::todos) outros = colheita("livres");
        const bool estranho = sorte_.chance(15);
        std::string t = R"({"linha":)" + real(estranho) + R"(,"largura":)" + real(false) + R"(,"pressao":)" +
                        real(estranho && sorte_.chance(50));
        const char* papeis[] = {"batedor_penalti", "batedor_falta", "batedor_escanteio"};
        for (const char* papel : papeis)
            if (auto id = batedor(meus, outros)) t += std::string(",\"") + papel + "\":" + std::to_string(*id);
        // The first brace closes the tactic opened in the text above, the second the object around
        // it.
        return R"({"t":)" + t + "}}";
    }

    // Arguments of the right shape for each command, though not always acceptable ones. Most
    // branches first ask a view for real ids, so one call here may send two commands.
    Json argumentos(const std::string& nome) {
        // Nine in ten are a club's position in the running career; the rest are numbers from the
        // edges.
        const auto clube = [&] {
            return sorte_.chance(90) ? sorte_.ate(std::max<uint64_t>(numero_de_clubes(), 1))
                                     : std::stoull(numero_ruim());
        };
        if (nome == "promover" || nome == "dispensar") return {{"id", id_de(colheita("base"))}};
        if (nome == "base_propor") {
            const Colheita b = colheita("base", Json{{"clube", clube()}}.dump());
            // Id and value are drawn apart, so the sum offered may have been shown for another
            // player.
            return {{"id", id_de(b)}, {"valor", dinheiro(b)}};
        }
        if (nome == "aposentar") {
            Json a = {{"id", id_de(colheita("elenco"))}};
            if (sorte_.chance(50)) a["nome"] = nome_qualquer();
            return a;
        }
        if (nome == "ficha" || nome == "mercado_avaliar") {
            return {{"id", id_de(colheita(sorte_.chance(50) ? "elenco" : "livres"))}};
        }
        if (nome == "mercado_listar") {
            const Colheita e = colheita("elenco");
            Json a = {{"id", id_de(e)}};
            if (sorte_.chance(70)) a["preco"] = dinheiro(e);
            return a;
        }
        if (nome == "dispensar_no_fim") return {{"id", id_de(colheita("elenco"))}};
        if (nome == "renovar") {
            const Colheita e = colheita("renovacoes");
            return {{"id", id_de(e)}, {"salario", dinheiro(e)}, {"anos", sorte_.ate(7)}};
        }
        if (nome == "contratar_livre") {
            const Colheita e = colheita("livres");
            return {{"id", id_de(e)}, {"salario", dinheiro(e)}, {"anos", sorte_.ate(7)}};
        }
        if (nome == "mercado_propor" || nome == "mercado_emprestar") {
            // The search is narrowed at random; if it finds nobody, `id_de` falls back to a fixed
            // id and the proposal is still sent.
            Json filtro = Json::object();
            if (sorte_.chance(50)) filtro["so_negociaveis"] = true;
            if (sorte_.chance(30)) filtro["so_emprestimo"] = true;
            if (sorte_.chance(30)) filtro["habilidade_min"] = sorte_.ate(90);
            const Colheita m = colheita("mercado_buscar", Json{{"filtro", filtro}}.dump());
            if (nome == "mercado_emprestar") return {{"id", id_de(m)}, {"participacao", sorte_.ate(120)}};
            return {{"id", id_de(m)}, {"valor", dinheiro(m)}, {"salario", dinheiro(m)}, {"anos", sorte_.ate(7)}};
        }
        if (nome == "mercado_buscar") {
            Json f = Json::object();
            if (sorte_.chance(30)) f["texto"] = nome_qualquer();
            if (sorte_.chance(30)) f["posicao"] = sorte_.chance(80) ? "ATA" : "XYZ";
            if (sorte_.chance(30)) f["divisao"] = sorte_.ate(6);
            if (sorte_.chance(30)) f["clube"] = clube();
            if (sorte_.chance(20)) f["so_a_venda"] = true;
            return {{"filtro", f}};
        }
        if (nome == "responder") {
            static const std::vector<std::string> respostas = {"apoiar", "prometer", "cobrar"};
            return {{"id", id_de(colheita("vestiario"))}, {"resposta", sorte_.um(respostas)}};
        }
        if (nome == "definir_treino") {
            // Only the words listed here; wrong ones come from `argumento_ruim`.
            static const std::vector<std::string> cargas = {"leve", "normal", "forte"};
            static const std::vector<std::string> enfases = {"nenhuma", "fisico", "tecnico", "mental"};
            return {{"carga", sorte_.um(cargas)}, {"enfase", sorte_.um(enfases)}};
        }
        if (nome == "investir") {
            const Colheita f = colheita("financas");
            return {{"obra", f.codigos.empty() || sorte_.chance(10) ? std::string("piscina") : sorte_.um(f.codigos)}};
        }
        if (nome == "definir_formacao") {
            const Colheita e = colheita("escalacao");
            return {{"nome", e.formacoes.empty() || sorte_.chance(10) ? std::string("1-1-8") : sorte_.um(e.formacoes)}};
        }
        if (nome == "trocar_escalacao") {
            const Colheita e = colheita("escalacao");
            // Two independent draws, so a player may be swapped with himself.
            return {{"a", id_de(e)}, {"b", id_de(e)}};
        }
        if (nome == "escalar") {
            const Colheita e = colheita("elenco");
            std::vector<uint64_t> ids;
            const uint64_t n = sorte_.chance(80) ? 11 : sorte_.ate(14);
            // The test for an empty squad keeps `um` from an empty list. Players are drawn with
            // replacement, so most line-ups name someone twice.
            for (uint64_t i = 0; i < n && !e.ids.empty(); ++i) ids.push_back(sorte_.um(e.ids));
            return {{"titulares", ids}};
        }
        if (nome == "elenco" || nome == "base" || nome == "trofeus") {
            if (sorte_.chance(50)) return Json::object();
            return {{"clube", clube()}};
        }
        if (nome == "perfil_clube" || nome == "aceitar_recolocacao") return {{"clube", clube()}};
        if (nome == "responder_proposta" || nome == "responder_convite_selecao") return {{"aceitar", sorte_.chance(60)}};
        if (nome == "quadros") return {{"minuto", sorte_.ate(100)}};
        if (nome == "partida_rodar_ate") return {{"minuto", sorte_.ate(100)}};
        if (nome == "partida_substituir") return {{"vaga", sorte_.ate(12)}, {"banco", sorte_.ate(9)}};
        if (nome == "rankings") {
            if (sorte_.chance(30)) return Json::object();
            return {{"quantos", sorte_.chance(90) ? sorte_.ate(60) : std::stoull(numero_ruim())}};
        }
        if (nome == "tabela" || nome == "mata_mata" || nome == "estatisticas") {
            Json a = Json::object();
            if (sorte_.chance(60)) a["divisao"] = sorte_.ate(6);
            if (sorte_.chance(40)) {
                const Colheita p = colheita("listar_paises");
                a["pais"] = p.codigos.empty() ? std::string("BRA") : sorte_.um(p.codigos);
            }
            return a;
        }
        if (nome == "copa") {
            if (sorte_.chance(40)) return Json::object();
            (void)colheita("copas_disponiveis");
            return {{"pais", sorte_.chance(80) ? std::string("BRA") : std::string("XX")}};
        }
        if (nome == "estadual_de") {
            const Colheita e = colheita("clubes");
            // Country and state are drawn from separate lists, so the pair may not belong
            // together.
            return {{"pais", e.paises.empty() ? std::string("BRA") : sorte_.um(e.paises)},
                    {"uf", e.ufs.empty() ? std::string("SP") : sorte_.um(e.ufs)}};
        }
        if (nome == "mundial_convocar") {
            const Colheita s = colheita("selecao_nacional");
            std::vector<uint64_t> ids;
            for (uint64_t i = 0, n = sorte_.ate(25); i < n && !s.ids.empty(); ++i) ids.push_back(sorte_.um(s.ids));
            return {{"ids", ids}};
        }
        if (nome == "mundial_trocar") {
            const Colheita m = colheita("mundial");
            return {{"a", id_de(m)}, {"b", id_de(m)}};
        }
        if (nome == "definir_apelido") return {{"apelido", nome_qualquer()}};
        // Parameters of a kind the walk does not know yet: each from its type.
        Json a = Json::object();
        // Also serves the commands without parameters, which get an empty object. A command added
        // to the table is thus walked without a branch of its own; one that needs real ids would
        // get only 0 to 19 from the default case.
        if (const Comando* c = comando(nome))
            for (const Parametro& p : c->parametros) {
                if (p.opcional && sorte_.chance(50)) continue;
                switch (p.tipo) {
                    case Tipo::booleano: a[std::string(p.chave)] = sorte_.chance(50); break;
                    case Tipo::texto:
                    case Tipo::nome: a[std::string(p.chave)] = nome_qualquer(); break;
                    case Tipo::lista_u64: a[std::string(p.chave)] = Json::array({sorte_.ate(100)}); break;
                    case Tipo::registro: a[std::string(p.chave)] = Json::object(); break;
                    default: a[std::string(p.chave)] = sorte_.ate(20); break;
                }
            }
        return a;
    }

    Opcoes op_;
    Sorteio sorte_;
    App app_;
    Instalado instalado_;
    Figuras fig_;
    // Counts turns of the loop only; failures and the log go by `fig_.comandos`.
    uint64_t passo_ = 0;
    uint64_t clube_inicial_ = 0;
    // Last minute asked of the watched match, whether or not the match got there.
    uint64_t minuto_ = 0;
    bool atalho_feito_ = false;
};

}  // namespace passeio
