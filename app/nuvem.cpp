#include "app/nuvem.h"

#include "app/comandos.h"
#include "app/sistema.h"
#include "career/core/utf8.h"
#include "career/core/lib.h"
#include "career/world/pasta.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <array>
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

std::string juntar_linhas(const std::vector<std::string>& linhas, size_t desde) {
    std::string texto;
    for (size_t i = desde; i < linhas.size(); ++i) {
        texto += linhas[i];
        texto += '\n';
    }
    return texto;
}

// The line holds exactly one JSON value (spaces, tabs, CR and LF around it allowed).
std::optional<nlohmann::json> valor_da_linha(const std::string& linha) {
    const size_t inicio = linha.find_first_not_of(" \t\r\n");
    // The reader would skip a byte-order mark, which isn't JSON.
    if (inicio != std::string::npos && linha.compare(inicio, 3, "\xEF\xBB\xBF") == 0)
        return std::nullopt;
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
    if (curl_easy_setopt(c, CURLOPT_URL, endereco.c_str()) != CURLE_OK ||
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.get()) != CURLE_OK ||
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(corpo.size())) != CURLE_OK ||
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, corpo.data()) != CURLE_OK)
        return false;
    if (curl_easy_perform(c) != CURLE_OK) return false;
    long status = 0;
    if (curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK) return false;
    return status >= 200 && status <= 299;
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
    std::vector<std::string> linhas = linhas_nao_vazias(ler_texto_utf8(arquivo).value_or(""));
    linhas.push_back(linha);
    const size_t desde = linhas.size() > MAXIMO_NA_FILA ? linhas.size() - MAXIMO_NA_FILA : 0;
    return gravar_no_lugar(arquivo, juntar_linhas(linhas, desde));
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
    return linhas_nao_vazias(ler_texto_utf8(arquivo_da_fila()).value_or("")).size();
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
    try {
        std::thread(
            [id = instalacao.id, apelido = instalacao.apelido] { enviar_eventos(id, apelido); })
            .detach();
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "failed to spawn thread: %s\n", e.what());
        std::abort();
    }
}

std::string endereco_servidor() {
    const char* valor = std::getenv("QUINTAVERA_API");
    if (valor != nullptr && valor[0] != '\0' && utf8_valido(valor)) return valor;
    return ENDERECO_PADRAO;
}

void enviar_eventos(const std::string& id, const std::optional<std::string>& apelido,
                    const Prazos& prazos) {
    std::lock_guard trava(TRAVA_DA_FILA);
    const std::filesystem::path arquivo = arquivo_da_fila();
    const std::optional<std::string> texto = ler_texto_utf8(arquivo);
    if (!texto) return;
    const std::vector<std::string> linhas = linhas_nao_vazias(*texto);
    if (linhas.empty()) return;
    const size_t lote = std::min(linhas.size(), MAXIMO_POR_ENVIO);
    nlohmann::json eventos = nlohmann::json::array();
    for (size_t i = 0; i < lote; ++i)
        if (auto v = valor_da_linha(linhas[i])) eventos.push_back(std::move(*v));
    std::error_code ignorado;
    if (eventos.empty()) {
        std::filesystem::remove(arquivo, ignorado);
        return;
    }
    nlohmann::json corpo = nlohmann::json::object();
    corpo["apelido"] = apelido ? nlohmann::json(*apelido) : nlohmann::json(nullptr);
    corpo["eventos"] = std::move(eventos);
    corpo["instalacao"] = id;
    corpo["so"] = SISTEMA;
    corpo["versao"] = QV_VERSAO;
    const std::string endereco = endereco_servidor() + "/api/evento";

    auto cliente = criar_cliente_http(prazos);
    if (!std::holds_alternative<ClienteHttp>(cliente)) return;
    const bool aceito =
        postar(std::get<ClienteHttp>(cliente).get(), endereco,
               corpo.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    cliente = std::string();  // the handle goes before the lock does
    if (!aceito) return;
    if (lote == linhas.size()) std::filesystem::remove(arquivo, ignorado);
    else gravar_no_lugar(arquivo, juntar_linhas(linhas, lote));
}
