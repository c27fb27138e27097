#include "app/instalacao.h"

#include "app/nuvem.h"
#include "app/sistema.h"
#include "app/utf8.h"
#include "career/pasta.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <set>
#include <vector>

namespace {
std::filesystem::path arquivo_da_instalacao() { return pasta_de_dados() / "instalacao.json"; }

// A JSON string with the standard escapes; every other character as its UTF-8 bytes.
std::string texto_json(const std::string& s) {
    return nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string valor_apelido(const std::optional<std::string>& apelido) {
    return apelido ? texto_json(*apelido) : "null";
}

// The record from a parsed value, object or positional form; none on any rule broken.
std::optional<Instalacao> de_valor(const nlohmann::json& v) {
    const nlohmann::json* id = nullptr;
    const nlohmann::json* apelido = nullptr;
    const nlohmann::json* ranking = nullptr;
    const nlohmann::json* criada_em = nullptr;
    if (v.is_object()) {
        const auto achar = [&](const char* chave) -> const nlohmann::json* {
            const auto it = v.find(chave);
            return it == v.end() ? nullptr : &*it;
        };
        id = achar("id");
        apelido = achar("apelido");
        ranking = achar("ranking");
        criada_em = achar("criada_em");
    } else if (v.is_array() && v.size() == 4) {
        id = &v[0];
        apelido = &v[1];
        ranking = &v[2];
        criada_em = &v[3];
    } else {
        return std::nullopt;
    }
    Instalacao r;
    if (id == nullptr || !id->is_string()) return std::nullopt;
    r.id = id->get<std::string>();
    if (apelido != nullptr && !apelido->is_null()) {
        if (!apelido->is_string()) return std::nullopt;
        r.apelido = apelido->get<std::string>();
    }
    if (ranking != nullptr) {
        if (!ranking->is_boolean()) return std::nullopt;
        r.ranking = ranking->get<bool>();
    }
    // Non-negative integers that fit in 64 bits are the only unsigned numbers of the reader.
    if (criada_em == nullptr || !criada_em->is_number_unsigned()) return std::nullopt;
    r.criada_em = criada_em->get<uint64_t>();
    return r;
}
}  // namespace

std::optional<Instalacao> instalacao_de_texto(std::string_view texto) {
    // The reader would skip a byte-order mark; it isn't JSON white space, so it is refused.
    if (texto.substr(0, 3) == "\xEF\xBB\xBF" || !utf8_valido(texto)) return std::nullopt;
    // A key twice in the record's object is an error, not "the last one wins".
    bool duplicada = false;
    std::vector<std::set<std::string>> chaves;
    const auto vigia = [&](int profundidade, nlohmann::json::parse_event_t evento,
                           nlohmann::json& valor) {
        using E = nlohmann::json::parse_event_t;
        if (evento == E::object_start) chaves.emplace_back();
        else if (evento == E::object_end) chaves.pop_back();
        else if (evento == E::key && profundidade == 1 && !chaves.empty() &&
                 !chaves.back().insert(valor.get<std::string>()).second)
            duplicada = true;
        return true;
    };
    const nlohmann::json v = nlohmann::json::parse(texto.begin(), texto.end(), vigia, false);
    if (v.is_discarded() || duplicada) return std::nullopt;
    return de_valor(v);
}

std::string texto_do_arquivo(const Instalacao& i) {
    return "{\n  \"id\": " + texto_json(i.id) + ",\n  \"apelido\": " + valor_apelido(i.apelido) +
           ",\n  \"ranking\": " + (i.ranking ? "true" : "false") +
           ",\n  \"criada_em\": " + std::to_string(i.criada_em) + "\n}";
}

std::string instalacao_para_json(const Instalacao& i) {
    return "{\"id\":" + texto_json(i.id) + ",\"apelido\":" + valor_apelido(i.apelido) +
           ",\"ranking\":" + (i.ranking ? "true" : "false") +
           ",\"criada_em\":" + std::to_string(i.criada_em) + "}";
}

Instalacao nova_instalacao() {
    std::array<std::byte, 16> b;
    bytes_aleatorios(b.data(), b.size());
    b[6] = (b[6] & std::byte{0x0F}) | std::byte{0x40};
    b[8] = (b[8] & std::byte{0x3F}) | std::byte{0x80};
    const std::string hex = em_hexadecimal(b.data(), b.size());
    Instalacao r;
    r.id = hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' +
           hex.substr(16, 4) + '-' + hex.substr(20, 12);
    r.apelido = std::nullopt;
    r.ranking = true;
    r.criada_em = segundos_desde_1970();
    return r;
}

void gravar_instalacao(const Instalacao& instalacao) {
    const std::filesystem::path pasta = pasta_de_dados();
    if (!criar_pasta(pasta)) return;
    gravar_no_lugar(pasta / "instalacao.json", texto_do_arquivo(instalacao));
}

Instalacao ler_instalacao() {
    if (const auto texto = ler_texto_utf8(arquivo_da_instalacao())) {
        if (auto lida = instalacao_de_texto(*texto); lida && !lida->id.empty()) return *lida;
    }
    Instalacao nova = nova_instalacao();
    gravar_instalacao(nova);
    return nova;
}

std::optional<std::string> limpar_apelido(std::string_view texto) {
    std::u32string s;
    for (char32_t c : decodifica_utf8(texto))
        if (!(c <= 0x1F || (c >= 0x7F && c <= 0x9F))) s.push_back(c);
    size_t inicio = 0;
    size_t fim = s.size();
    while (inicio < fim && espaco_unicode(s[inicio])) ++inicio;
    while (fim > inicio && espaco_unicode(s[fim - 1])) --fim;
    // Cut after trimming: a nickname cut at 24 may end in a space.
    const std::u32string_view limpo = std::u32string_view(s).substr(inicio, std::min<size_t>(fim - inicio, 24));
    if (limpo.empty()) return std::nullopt;
    return codifica_utf8(limpo);
}

Instalacao estado_instalacao(Instalado& instalado) {
    std::lock_guard trava(instalado.trava);
    return instalado.instalacao;
}

Instalacao definir_ranking(Instalado& instalado, bool ligado) {
    std::lock_guard trava(instalado.trava);
    instalado.instalacao.ranking = ligado;
    gravar_instalacao(instalado.instalacao);
    if (ligado) iniciar_envio(instalado.instalacao);
    else apagar_fila();
    return instalado.instalacao;
}

Instalacao definir_apelido(Instalado& instalado, std::string_view apelido) {
    std::lock_guard trava(instalado.trava);
    instalado.instalacao.apelido = limpar_apelido(apelido);
    gravar_instalacao(instalado.instalacao);
    iniciar_envio(instalado.instalacao);
    return instalado.instalacao;
}
