/*
 * Wraps file, folder, random and clock calls in small functions that share no state. File and
 * folder failures come back as an empty result or false, while a failing random source ends in
 * invariante_quebrada, so callers have no error to check there.
 */
#include "app/sistema.h"

#include "career/core/invariante.h"
#include "career/core/utf8.h"
#include "career/world/pasta.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>

std::optional<std::string> ler_texto_utf8(const std::filesystem::path& caminho, uint64_t maximo) {
    ArquivoLido lido = ler_arquivo_comum(caminho, maximo);
    if (lido.erro != 0 || !utf8_valido(lido.dados)) return std::nullopt;
    // The explicit move matters: a member of a local isn't moved by a plain return, so the whole
    // text would be copied.
    return std::move(lido.dados);
}

bool criar_pasta(const std::filesystem::path& pasta) {
    std::error_code erro;
    std::filesystem::create_directories(pasta, erro);
    if (erro) return false;
    // create_directories also returns false for a folder that already existed, so its result can't
    // tell success; the path itself is asked instead.
    return std::filesystem::is_directory(pasta, erro);
}

void bytes_aleatorios(std::byte* destino, size_t quantos) {
    // getrandom may give fewer bytes than asked or be interrupted by a signal, so the loop goes on
    // from `feitos` until the buffer is full.
    size_t feitos = 0;
    while (feitos < quantos) {
        const ssize_t n = getrandom(destino + feitos, quantos - feitos, 0);
        if (n > 0) {
            feitos += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            invariante_quebrada("fonte aleatória do sistema indisponível");
        }
    }
}

std::string em_hexadecimal(const std::byte* bytes, size_t quantos) {
    static constexpr char DIGITOS[] = "0123456789abcdef";
    std::string saida;
    saida.reserve(quantos * 2);
    for (size_t i = 0; i < quantos; ++i) {
        const auto b = std::to_integer<unsigned>(bytes[i]);
        // High half first, with leading zeros kept: 0xA7 gives "a7" and 0x05 gives "05".
        saida.push_back(DIGITOS[b >> 4]);
        saida.push_back(DIGITOS[b & 0x0F]);
    }
    return saida;
}

uint64_t segundos_desde_1970() {
    const auto desde = std::chrono::system_clock::now().time_since_epoch();
    const auto segundos = std::chrono::duration_cast<std::chrono::seconds>(desde).count();
    // Without this test a clock one second before 1970 would turn into 2^64 - 1.
    return segundos < 0 ? 0 : static_cast<uint64_t>(segundos);
}
