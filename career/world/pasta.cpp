/*
 * Finds the data folder from environment variables, and reads and writes files with failures
 * returned as error codes. Readers and writers all open through one helper that accepts regular
 * files alone, so none repeats that check. The readers test the size first and then count the
 * bytes as they arrive, while the writers share a loop that finishes partial writes. No state is
 * kept between calls.
 */
#include "career/world/pasta.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>

namespace {
// A variable counts only when set and not empty; its value is used unchanged.
const char* variavel(const char* nome) {
    const char* valor = std::getenv(nome);
    return (valor != nullptr && valor[0] != '\0') ? valor : nullptr;
}

// Opens a regular file only: O_NONBLOCK keeps a FIFO from blocking the open, and the
// descriptor is refused when it turns out to be anything else. -1 with `erro` set.
int abrir_regular(const std::filesystem::path& caminho, int modo, int& erro) {
    int fd;
    do fd = ::open(caminho.c_str(), modo | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        erro = errno;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Copied now, because the close below may overwrite errno.
        erro = errno;
    } else if (!S_ISREG(st.st_mode)) {
        erro = S_ISDIR(st.st_mode) ? EISDIR : NAO_E_ARQUIVO_COMUM;
    } else {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return fd;
    }
    ::close(fd);
    return -1;
}

bool escrever_tudo(int fd, std::string_view texto) {
    while (!texto.empty()) {
        const ssize_t n = ::write(fd, texto.data(), texto.size());
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so EIO gives the callers a nonzero error to return.
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        // The system may take only part of the text: of 10 bytes with 4 written, the loop goes on
        // with the last 6.
        texto.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}
}  // namespace

std::filesystem::path pasta_de_dados() {
    // The first variable that counts wins. This one names the folder itself, while the others get
    // a subfolder; with none, the path is relative to the working directory.
    if (const char* v = variavel("PRANCHETA_BOLA_DADOS")) return std::filesystem::path(v);
    if (const char* v = variavel("APPDATA")) return std::filesystem::path(v) / "prancheta-bola";
    if (const char* v = variavel("XDG_DATA_HOME")) return std::filesystem::path(v) / "prancheta-bola";
    if (const char* v = variavel("HOME")) return std::filesystem::path(v) / ".local/share/prancheta-bola";
    return std::filesystem::path("prancheta-bola");
}

std::string texto_de_erro_do_sistema(int codigo) {
    return std::string(std::strerror(codigo)) + " (os error " + std::to_string(codigo) + ")";
}

ArquivoLido ler_arquivo_comum(const std::filesystem::path& caminho, uint64_t maximo) {
    ArquivoLido lido;
    const int fd = abrir_regular(caminho, O_RDONLY, lido.erro);
    if (fd < 0) return lido;
    try {
        struct stat st {};
        if (::fstat(fd, &st) == 0 && st.st_size > 0) {
            // Checked before the reserve, so an oversized file costs no memory. A reported size of
            // 0 still goes to the loop, which reads until the end.
            if (static_cast<uint64_t>(st.st_size) > maximo) {
                ::close(fd);
                lido.erro = EFBIG;
                return lido;
            }
            lido.dados.reserve(static_cast<size_t>(st.st_size));
        }
        char bloco[65536];
        // The bytes held never exceed maximo, so the subtraction below can't wrap. With maximo
        // 100000, a first block of 65536 leaves 34464, and a second of 40000 ends in EFBIG.
        for (;;) {
            const ssize_t n = ::read(fd, bloco, sizeof bloco);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) lido.erro = errno;
            if (n <= 0) break;
            // A file that grows while it is read is held to the bound too.
            if (static_cast<uint64_t>(n) > maximo - lido.dados.size()) {
                lido.erro = EFBIG;
                break;
            }
            lido.dados.append(bloco, static_cast<size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        lido.erro = ENOMEM;
    }
    // A failed read returns no partial data, and the swap gives the buffer's memory back too.
    if (lido.erro != 0) std::string().swap(lido.dados);
    ::close(fd);
    return lido;
}

int ler_arquivo_comum_em_blocos(const std::filesystem::path& caminho, uint64_t maximo,
                                const std::function<void(std::string_view)>& bloco) {
    int erro = 0;
    const int fd = abrir_regular(caminho, O_RDONLY, erro);
    if (fd < 0) return erro;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && static_cast<uint64_t>(st.st_size) > maximo) {
        ::close(fd);
        return EFBIG;
    }
    char dados[65536];
    uint64_t lidos = 0;
    for (;;) {
        const ssize_t n = ::read(fd, dados, sizeof dados);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) erro = errno;
        if (n <= 0) break;
        if (static_cast<uint64_t>(n) > maximo - lidos) {
            erro = EFBIG;
            break;
        }
        lidos += static_cast<uint64_t>(n);
        // The view points into a buffer that the next read overwrites, so bloco must copy what it
        // keeps. A later read may still fail after blocks were handed over.
        bloco(std::string_view(dados, static_cast<size_t>(n)));
    }
    ::close(fd);
    return erro;
}

int gravar_no_lugar(const std::filesystem::path& caminho, std::string_view texto) {
    int erro = 0;
    const int fd = abrir_regular(caminho, O_WRONLY | O_CREAT | O_TRUNC, erro);
    if (fd < 0) return erro;
    if (!escrever_tudo(fd, texto)) erro = errno;
    // close may report a delayed write error; an earlier error takes precedence.
    if (::close(fd) != 0 && erro == 0) erro = errno;
    return erro;
}

int gravar_atomico(const std::filesystem::path& caminho, std::string_view texto) {
    std::filesystem::path tmp = caminho;
    tmp += ".tmp";
    std::error_code ignorado;
    // symlink_status doesn't follow links, so a link here is removed rather than written through.
    // A regular leftover stays, since the open empties it.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(tmp, ignorado)))
        std::filesystem::remove_all(tmp, ignorado);
    int erro = 0;
    const int fd = abrir_regular(tmp, O_WRONLY | O_CREAT | O_TRUNC, erro);
    if (fd < 0) return erro;
    // The new bytes reach the disk before they replace the old file.
    if (!escrever_tudo(fd, texto) || ::fsync(fd) != 0) erro = errno;
    if (::close(fd) != 0 && erro == 0) erro = errno;
    if (erro != 0) {
        ::unlink(tmp.c_str());
        return erro;
    }
    if (::rename(tmp.c_str(), caminho.c_str()) != 0) return errno;
    // A bare file name has no parent, so the current folder is synced. An error from here on comes
    // after the rename, with the new file already in place.
    const std::filesystem::path pasta = caminho.has_parent_path() ? caminho.parent_path() : ".";
    const int dir = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return errno;
    // EINVAL means that this folder can't be synced, which isn't counted as a failure.
    if (::fsync(dir) != 0 && errno != EINVAL) erro = errno;
    ::close(dir);
    return erro;
}
