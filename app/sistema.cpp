#include "app/sistema.h"

#include "career/core/utf8.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace {
// Opens a regular file only: O_NONBLOCK keeps a FIFO from blocking the open, and the
// descriptor is refused when it turns out to be anything but a regular file.
int abrir_regular(const std::filesystem::path& caminho, int modo) {
    int fd;
    do fd = ::open(caminho.c_str(), modo | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool escrever_tudo(int fd, std::string_view texto) {
    while (!texto.empty()) {
        const ssize_t n = ::write(fd, texto.data(), texto.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        texto.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}
}  // namespace

std::optional<std::string> ler_texto_utf8(const std::filesystem::path& caminho) {
    const int fd = abrir_regular(caminho, O_RDONLY);
    if (fd < 0) return std::nullopt;
    std::string texto;
    char bloco[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        texto.append(bloco, static_cast<size_t>(n));
    }
    ::close(fd);
    if (!utf8_valido(texto)) return std::nullopt;
    return texto;
}

bool gravar_no_lugar(const std::filesystem::path& caminho, std::string_view texto) {
    const int fd = abrir_regular(caminho, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) return false;
    const bool ok = escrever_tudo(fd, texto);
    return ::close(fd) == 0 && ok;
}

bool gravar_atomico(const std::filesystem::path& caminho, std::string_view texto) {
    std::filesystem::path tmp = caminho;
    tmp += ".tmp";
    // A stale temporary of any kind (even a folder) must not stop the write.
    std::error_code ignorado;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(tmp, ignorado)))
        std::filesystem::remove_all(tmp, ignorado);
    const int fd = abrir_regular(tmp, O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) return false;
    const bool escrito = escrever_tudo(fd, texto) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !escrito || ::rename(tmp.c_str(), caminho.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk.
    const std::filesystem::path pasta = caminho.has_parent_path() ? caminho.parent_path() : ".";
    const int dir = ::open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool criar_pasta(const std::filesystem::path& pasta) {
    std::error_code erro;
    std::filesystem::create_directories(pasta, erro);
    if (erro) return false;
    return std::filesystem::is_directory(pasta, erro);
}

void bytes_aleatorios(std::byte* destino, size_t quantos) {
    size_t feitos = 0;
    while (feitos < quantos) {
        const ssize_t n = getrandom(destino + feitos, quantos - feitos, 0);
        if (n > 0) {
            feitos += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            std::fprintf(stderr, "fonte aleatória do sistema indisponível\n");
            std::abort();
        }
    }
}

std::string em_hexadecimal(const std::byte* bytes, size_t quantos) {
    static constexpr char DIGITOS[] = "0123456789abcdef";
    std::string saida;
    saida.reserve(quantos * 2);
    for (size_t i = 0; i < quantos; ++i) {
        const auto b = std::to_integer<unsigned>(bytes[i]);
        saida.push_back(DIGITOS[b >> 4]);
        saida.push_back(DIGITOS[b & 0x0F]);
    }
    return saida;
}

uint64_t segundos_desde_1970() {
    const auto desde = std::chrono::system_clock::now().time_since_epoch();
    const auto segundos = std::chrono::duration_cast<std::chrono::seconds>(desde).count();
    return segundos < 0 ? 0 : static_cast<uint64_t>(segundos);
}
