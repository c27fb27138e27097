#include "app/nuvem.h"

#include "app/comandos.h"
#include "app/sistema.h"
#include "career/core/utf8.h"
#include "career/core/invariante.h"
#include "career/core/json.h"
#include "career/core/lib.h"
#include "career/world/pasta.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <system_error>
#include <thread>
#include <utility>

#ifndef QV_VERSAO
#error "QV_VERSAO must be defined by the build"
#endif

std::mutex TRAVA_DA_FILA;

// A reserved name that resolves nowhere: nothing leaves the machine unless
// QUINTAVERA_API points the game at a real service.
const char* const ENDERECO_PADRAO = "https://ranking.quintavera.invalid";

namespace {
constexpr size_t MAXIMO_NA_FILA = 100;
constexpr size_t MAXIMO_POR_ENVIO = 20;

#if defined(_WIN32)
constexpr const char* SISTEMA = "windows";
#elif defined(__APPLE__)
constexpr const char* SISTEMA = "macos";
#else
constexpr const char* SISTEMA = "linux";
#endif

std::filesystem::path arquivo_da_fila() { return pasta_de_dados() / "eventos.jsonl"; }

// The reading of the journal: its non-blank lines, those longer than the bound left out.
struct FilaLida {
    std::vector<std::string> linhas;
    uint64_t longas = 0;  // lines over the bound, skipped unread
};

// Reads the journal a block at a time. A line over MAIOR_LINHA_DA_FILA is skipped up to
// its line feed without being kept, so a damaged journal costs one pass over the disk,
// not its size in memory nor in the upload. None when the file can't be read, is longer
// than MAIOR_FILA, or what is kept isn't UTF-8 (a line feed never falls inside a UTF-8 sequence, so checking
// what is kept is checking the file without the long lines).
std::optional<FilaLida> ler_fila(const std::filesystem::path& arquivo) {
    FilaLida lida;
    std::string texto;   // the kept lines, each with its line feed
    std::string linha;   // the line being read
    bool longa = false;  // the line being read passed the bound: its bytes are dropped
    auto fechar_linha = [&] {
        if (longa) ++lida.longas;
        else texto.append(linha).push_back('\n');
        linha.clear();
        longa = false;
    };
    const int erro = ler_arquivo_comum_em_blocos(arquivo, MAIOR_FILA, [&](std::string_view resto) {
        while (!resto.empty()) {
            const size_t quebra = resto.find('\n');
            const std::string_view pedaco = resto.substr(0, quebra);
            if (!longa && linha.size() + pedaco.size() > MAIOR_LINHA_DA_FILA) {
                longa = true;
                linha.clear();
            }
            if (!longa) linha.append(pedaco);
            if (quebra == std::string_view::npos) return;
            fechar_linha();
            resto.remove_prefix(quebra + 1);
        }
    });
    if (erro != 0) return std::nullopt;
    if (longa || !linha.empty()) fechar_linha();  // a last line without its line feed
    if (!utf8_valido(texto)) return std::nullopt;
    lida.linhas = linhas_nao_vazias(texto);
    return lida;
}

std::string juntar_linhas(const std::vector<std::string>& linhas, size_t desde) {
    std::string texto;
    for (size_t i = desde; i < linhas.size(); ++i) {
        texto += linhas[i];
        texto += '\n';
    }
    return texto;
}

// Whether the line nests arrays and objects deeper than the game's codec reads. Such a
// value would be written back recursively (the request's body), so it holds no value.
bool fundo_demais(std::string_view linha) {
    int nivel = 0;
    bool em_texto = false;
    for (size_t i = 0; i < linha.size(); ++i) {
        const char c = linha[i];
        if (em_texto) {
            if (c == '\\') ++i;
            else if (c == '"') em_texto = false;
        } else if (c == '"') {
            em_texto = true;
        } else if (c == '[' || c == '{') {
            if (++nivel >= json::LIMITE_DE_PROFUNDIDADE) return true;
        } else if (c == ']' || c == '}') {
            --nivel;
        }
    }
    return false;
}

// The line holds exactly one JSON value (spaces, tabs, CR and LF around it allowed).
std::optional<nlohmann::json> valor_da_linha(const std::string& linha) {
    const size_t inicio = linha.find_first_not_of(" \t\r\n");
    // The reader would skip a byte-order mark, which isn't JSON.
    if (inicio != std::string::npos && linha.compare(inicio, 3, "\xEF\xBB\xBF") == 0)
        return std::nullopt;
    if (fundo_demais(linha)) return std::nullopt;
    nlohmann::json v = nlohmann::json::parse(linha, nullptr, false);
    if (v.is_discarded()) return std::nullopt;
    return v;
}

struct LiberaCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
using ClienteHttp = std::unique_ptr<CURL, LiberaCurl>;

size_t descartar(char*, size_t tamanho, size_t quantos, void*) { return tamanho * quantos; }

std::variant<ClienteHttp, std::string> criar_cliente_http(const Prazos& prazos) {
    static std::once_flag iniciada;
    static CURLcode inicio = CURLE_OK;
    std::call_once(iniciada, [] { inicio = curl_global_init(CURL_GLOBAL_DEFAULT); });
    if (inicio != CURLE_OK) return std::string("cliente HTTP: ") + curl_easy_strerror(inicio);
    ClienteHttp cliente(curl_easy_init());
    if (!cliente) return std::string("cliente HTTP: falha ao criar o cliente");
    CURL* c = cliente.get();
    const CURLcode erros[] = {
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L),
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(prazos.total.count())),
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(prazos.conexao.count())),
        curl_easy_setopt(c, CURLOPT_USERAGENT, "Quintavera/" QV_VERSAO),
        // The address comes from the environment: only http and https may be used.
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https"),
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"),
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &descartar),
    };
    for (CURLcode e : erros)
        if (e != CURLE_OK) return std::string("cliente HTTP: ") + curl_easy_strerror(e);
    return cliente;
}

// What the header callback learns of the answer.
struct Resposta {
    CURL* cliente = nullptr;
    bool aceita = false;
};

// At the blank line that ends a header block: a status from 200 to 299 is the answer,
// and the body is never read, so a cut or slow body can't turn it into a failure.
size_t ao_cabecalho(char* dados, size_t tamanho, size_t quantos, void* destino) {
    const size_t n = tamanho * quantos;
    auto* resposta = static_cast<Resposta*>(destino);
    const std::string_view linha(dados, n);
    if (linha == "\r\n" || linha == "\n") {
        long status = 0;
        curl_easy_getinfo(resposta->cliente, CURLINFO_RESPONSE_CODE, &status);
        if (status >= 200 && status <= 299) {
            resposta->aceita = true;
            return 0;  // stops the transfer here
        }
    }
    return n;
}

// The POST; true when the service answered a status from 200 to 299.
bool postar(CURL* c, const std::string& endereco, const std::string& corpo) {
    struct LiberaLista {
        void operator()(curl_slist* l) const { curl_slist_free_all(l); }
    };
    curl_slist* lista = curl_slist_append(nullptr, "Content-Type: application/json");
    if (lista == nullptr) return false;
    std::unique_ptr<curl_slist, LiberaLista> cabecalhos(lista);
    // No "Expect: 100-continue" round trip.
    lista = curl_slist_append(lista, "Expect:");
    if (lista == nullptr) return false;
    Resposta resposta{c};
    if (curl_easy_setopt(c, CURLOPT_URL, endereco.c_str()) != CURLE_OK ||
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get()) != CURLE_OK ||
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(corpo.size())) != CURLE_OK ||
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, corpo.data()) != CURLE_OK ||
        curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &ao_cabecalho) != CURLE_OK ||
        curl_easy_setopt(c, CURLOPT_HEADERDATA, &resposta) != CURLE_OK)
        return false;
    curl_easy_perform(c);  // its result adds nothing: only the status counts
    return resposta.aceita;
}

// One run at a time: a run takes the batch, sends it with the queue's lock released
// and then drops what was accepted; a second run in between would send it again.
// No command takes this lock.
std::mutex TRAVA_DO_ENVIO;

struct Lote {
    std::vector<std::string> linhas;  // the batch's lines as read
    nlohmann::json eventos;           // the values of those that hold one
};

// Under the queue's lock: the batch, or none when there is nothing to send. A batch
// of which no line holds a JSON value is deleted with the whole file.
std::optional<Lote> tomar_lote() {
    std::lock_guard trava(TRAVA_DA_FILA);
    const std::filesystem::path arquivo = arquivo_da_fila();
    std::optional<FilaLida> lida = ler_fila(arquivo);
    if (!lida) return std::nullopt;
    std::vector<std::string> linhas = std::move(lida->linhas);
    if (linhas.empty()) {
        // Nothing but lines over the bound: the journal holds no event.
        if (lida->longas > 0) {
            std::error_code ignorado;
            std::filesystem::remove(arquivo, ignorado);
        }
        return std::nullopt;
    }
    linhas.resize(std::min(linhas.size(), MAXIMO_POR_ENVIO));
    Lote lote{std::move(linhas), nlohmann::json::array()};
    for (const std::string& linha : lote.linhas)
        if (auto v = valor_da_linha(linha)) lote.eventos.push_back(std::move(*v));
    if (lote.eventos.empty()) {
        std::error_code ignorado;
        std::filesystem::remove(arquivo, ignorado);
        return std::nullopt;
    }
    return lote;
}

// Under the queue's lock, after the service accepted the batch: the queue may have
// changed while the request ran (appends, the oldest lines dropped at 100, the whole
// queue deleted), so only the batch's lines still at its front leave it.
void retirar_aceitos(const std::vector<std::string>& lote) {
    std::lock_guard trava(TRAVA_DA_FILA);
    const std::filesystem::path arquivo = arquivo_da_fila();
    const std::optional<FilaLida> lida = ler_fila(arquivo);
    if (!lida) return;
    const std::vector<std::string>& linhas = lida->linhas;
    if (linhas.empty()) return;
    auto proxima = std::find(lote.begin(), lote.end(), linhas.front());
    size_t saem = 0;
    while (saem < linhas.size() && proxima != lote.end() && linhas[saem] == *proxima) {
        ++saem;
        ++proxima;
    }
    if (saem == 0) return;
    std::error_code ignorado;
    if (saem == linhas.size()) std::filesystem::remove(arquivo, ignorado);
    else (void)gravar_no_lugar(arquivo, juntar_linhas(linhas, saem));
}

// The one upload thread: a trigger while it runs asks for one more run (with the
// newest copies of the identity) instead of starting a thread of its own.
struct Envios {
    std::mutex trava;
    std::condition_variable terminou;
    bool em_curso = false;
    bool de_novo = false;
    std::string id;
    std::optional<std::string> apelido;
};
Envios& envios() {
    static Envios e;
    return e;
}

void rodar_envios() {
    Envios& e = envios();
    for (;;) {
        std::string id;
        std::optional<std::string> apelido;
        {
            std::lock_guard trava(e.trava);
            id = e.id;
            apelido = e.apelido;
            e.de_novo = false;
        }
        enviar_eventos(id, apelido);
        std::lock_guard trava(e.trava);
        if (!e.de_novo) {
            e.em_curso = false;
            e.terminou.notify_all();
            return;
        }
    }
}
}  // namespace

std::vector<std::string> linhas_nao_vazias(std::string_view texto) {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fim = texto.find('\n', inicio);
        const bool com_quebra = fim != std::string_view::npos;
        if (!com_quebra) fim = texto.size();
        std::string_view linha = texto.substr(inicio, fim - inicio);
        if (com_quebra && !linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        if (!linha_em_branco(linha)) linhas.emplace_back(linha);
        inicio = com_quebra ? fim + 1 : texto.size();
    }
    return linhas;
}

std::string linha_do_evento(std::string_view tipo, nlohmann::json dados) {
    std::array<std::byte, 12> b;
    bytes_aleatorios(b.data(), b.size());
    nlohmann::json evento = nlohmann::json::object();
    evento["dados"] = std::move(dados);
    evento["em"] = segundos_desde_1970();
    evento["id"] = em_hexadecimal(b.data(), b.size());
    evento["tipo"] = std::string(tipo);
    return evento.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool anexar_a_fila(const std::string& linha) {
    std::lock_guard trava(TRAVA_DA_FILA);
    const std::filesystem::path pasta = pasta_de_dados();
    if (!criar_pasta(pasta)) return false;
    const std::filesystem::path arquivo = pasta / "eventos.jsonl";
    std::vector<std::string> linhas;
    if (std::optional<FilaLida> lida = ler_fila(arquivo)) linhas = std::move(lida->linhas);
    linhas.push_back(linha);
    const size_t desde = linhas.size() > MAXIMO_NA_FILA ? linhas.size() - MAXIMO_NA_FILA : 0;
    return gravar_no_lugar(arquivo, juntar_linhas(linhas, desde)) == 0;
}

void registrar_evento(const Instalacao& instalacao, std::string_view tipo, nlohmann::json dados) {
    if (!instalacao.ranking) return;
    if (anexar_a_fila(linha_do_evento(tipo, std::move(dados)))) iniciar_envio(instalacao);
}

void evento_carreira_iniciada(Instalado& instalado, const CarreiraIniciada& c) {
    nlohmann::json dados = {
        {"carreira", std::to_string(c.carreira)}, {"clube_nome", c.clube_nome},
        {"divisao", c.divisao},                   {"pais", c.pais},
        {"tecnico", c.tecnico},                   {"temporada", c.temporada},
    };
    std::lock_guard trava(instalado.trava);
    registrar_evento(instalado.instalacao, "carreira_iniciada", std::move(dados));
}

void evento_temporada_encerrada(App& app, Instalado& instalado, const PainelAntes& antes,
                                LeituraDoTecnico ler_tecnico) {
    nlohmann::json dados;
    {
        std::lock_guard trava(app.trava);
        const std::optional<Career>& carreira = app.carreira;
        // A different number, not a greater one: the command built the next season.
        if (!carreira || carreira->temporada == antes.temporada) return;
        const TecnicoAposFechamento tecnico = ler_tecnico(*carreira);
        dados = {
            {"carreira", std::to_string(carreira->seed)},
            {"cartaz", tecnico.cartaz},
            {"divisao", antes.divisao},
            {"pontos", antes.pontos},
            {"posicao", antes.posicao},
            {"reputacao", carreira->reputacao_tecnico},
            {"temporada", antes.temporada},
            {"titulos_total", tecnico.titulos_total},
        };
    }
    std::lock_guard trava(instalado.trava);
    registrar_evento(instalado.instalacao, "temporada_encerrada", std::move(dados));
}

uint64_t contar_eventos_pendentes() {
    std::lock_guard trava(TRAVA_DA_FILA);
    const std::optional<FilaLida> lida = ler_fila(arquivo_da_fila());
    return lida ? lida->linhas.size() : 0;
}

std::string aviso_de_eventos_pendentes(uint64_t n) {
    return "ranking: " + std::to_string(n) + " evento(s) esperando de sessoes anteriores\n";
}

void apagar_fila() {
    std::lock_guard trava(TRAVA_DA_FILA);
    std::error_code ignorado;
    std::filesystem::remove(arquivo_da_fila(), ignorado);
}

Instalacao preparar_ranking(std::ostream& erros) {
    Instalacao instalacao = ler_instalacao();
    if (const uint64_t n = contar_eventos_pendentes(); n > 0)
        erros << aviso_de_eventos_pendentes(n) << std::flush;
    iniciar_envio(instalacao);
    return instalacao;
}

void iniciar_envio(const Instalacao& instalacao) {
    if (!instalacao.ranking) return;
    Envios& e = envios();
    {
        std::lock_guard trava(e.trava);
        e.id = instalacao.id;
        e.apelido = instalacao.apelido;
        if (e.em_curso) {
            e.de_novo = true;
            return;
        }
        e.em_curso = true;
    }
    try {
        std::thread(rodar_envios).detach();
    } catch (const std::system_error& erro) {
        invariante_quebrada(std::string("failed to spawn thread: ") + erro.what());
    }
}

bool esperar_envios(std::chrono::milliseconds prazo) {
    Envios& e = envios();
    std::unique_lock trava(e.trava);
    return e.terminou.wait_for(trava, prazo, [&] { return !e.em_curso; });
}

std::string endereco_servidor() {
    const char* valor = std::getenv("QUINTAVERA_API");
    if (valor != nullptr && valor[0] != '\0' && utf8_valido(valor)) return valor;
    return ENDERECO_PADRAO;
}

void enviar_eventos(const std::string& id, const std::optional<std::string>& apelido,
                    const Prazos& prazos) {
    std::lock_guard um_por_vez(TRAVA_DO_ENVIO);
    const std::optional<Lote> lote = tomar_lote();
    if (!lote) return;
    nlohmann::json corpo = nlohmann::json::object();
    corpo["apelido"] = apelido ? nlohmann::json(*apelido) : nlohmann::json(nullptr);
    corpo["eventos"] = lote->eventos;
    corpo["instalacao"] = id;
    corpo["so"] = SISTEMA;
    corpo["versao"] = QV_VERSAO;
    const std::string endereco = endereco_servidor() + "/api/evento";

    auto cliente = criar_cliente_http(prazos);
    if (!std::holds_alternative<ClienteHttp>(cliente)) return;
    const bool aceito =
        postar(std::get<ClienteHttp>(cliente).get(), endereco,
               corpo.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    cliente = std::string();
    if (aceito) retirar_aceitos(lote->linhas);
}
