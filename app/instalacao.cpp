/*
 * Keeps the installation's identity: creates it, reads and writes its file, and applies the
 * ranking commands to it. Start-up goes through ler_instalacao, which falls back to a new record
 * when the file gives no usable one. After that the commands work on the single record in
 * Instalado, and those that change it hold its lock while they update memory, write the file and
 * then start the sending or clear the queue.
 */
#include "app/instalacao.h"

#include "app/nuvem.h"
#include "app/sistema.h"
#include "career/core/utf8.h"
#include "career/core/json.h"
#include "career/world/pasta.h"

#include <array>
#include <cstddef>
#include <tuple>

namespace json {
// Used for reading the file and for the commands' compact answer. The file's own layout is written
// by hand in texto_do_arquivo, so a new field has to be added in both places.
template <>
struct Registro<Instalacao> {
    static constexpr std::string_view nome = "Instalacao";
    static inline const auto campos = std::tuple{
        obrigatorio("id", &Instalacao::id),
        opcional("apelido", &Instalacao::apelido),
        padrao("ranking", &Instalacao::ranking),
        obrigatorio("criada_em", &Instalacao::criada_em),
    };
};
}  // namespace json

namespace {
// The identity's file holds four short values (a few hundred bytes with a long nickname);
// one larger than this is no identity the game wrote, and reads as unreadable.
constexpr uint64_t MAIOR_INSTALACAO = 1024u * 1024u;

std::filesystem::path arquivo_da_instalacao() { return pasta_de_dados() / "instalacao.json"; }

// Goes through the JSON writer because a nickname may itself contain a quote or a backslash.
std::string texto_json(std::string_view s) {
    std::string saida;
    json::escrever_texto(saida, s);
    return saida;
}
}  // namespace

std::optional<Instalacao> instalacao_de_texto(std::string_view texto) {
    if (!utf8_valido(texto)) return std::nullopt;
    auto lida = json::ler_documento<Instalacao>(texto);
    if (!lida) return std::nullopt;
    return std::move(*lida);
}

std::string texto_do_arquivo(const Instalacao& i) {
    return "{\n  \"id\": " + texto_json(i.id) +
           ",\n  \"apelido\": " + (i.apelido ? texto_json(*i.apelido) : "null") +
           ",\n  \"ranking\": " + (i.ranking ? "true" : "false") +
           ",\n  \"criada_em\": " + std::to_string(i.criada_em) + "\n}";
}

std::string instalacao_para_json(const Instalacao& i) { return json::escrever_documento(i); }

Instalacao nova_instalacao() {
    std::array<std::byte, 16> b;
    bytes_aleatorios(b.data(), b.size());
    // Sets the version and variant bits of a v4 UUID and leaves the other bits random: 0xAB in
    // byte 6 becomes 0x4B, and 0xFF in byte 8 becomes 0xBF.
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
    // Atomic, as the save: a half-written file would read as no identity at all and
    // bring the ranking back on for a user who switched it off.
    (void)gravar_atomico(pasta / "instalacao.json", texto_do_arquivo(instalacao));
}

Instalacao ler_instalacao() {
    if (const auto texto = ler_texto_utf8(arquivo_da_instalacao(), MAIOR_INSTALACAO)) {
        if (auto lida = instalacao_de_texto(*texto); lida && !lida->id.empty()) return *lida;
    }
    Instalacao nova = nova_instalacao();
    // Written at once so that the next start finds the same id; if the write fails, this run still
    // goes on with the new record.
    gravar_instalacao(nova);
    return nova;
}

std::optional<std::string> limpar_apelido(std::string_view texto) {
    // Works on code points, not bytes, so the cut at 24 can't split a multi-byte character.
    // Controls are dropped before trimming, and one inside the text joins its neighbours: "a",
    // tab, "b" gives "ab".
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
    // The copy is made before the lock is released, so the caller gets a consistent record.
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
    // Text with nothing left after cleaning clears the stored nickname.
    instalado.instalacao.apelido = limpar_apelido(apelido);
    gravar_instalacao(instalado.instalacao);
    iniciar_envio(instalado.instalacao);
    return instalado.instalacao;
}
