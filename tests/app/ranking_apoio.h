#pragma once
// Test support for the ranking client: loopback HTTP(S) test servers on 127.0.0.1, and a
// server that accepts connections but never answers.
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/ambiente.h"

namespace apoio {

struct Pedido {
    std::string metodo;
    std::string caminho;
    std::string corpo;
    httplib::Headers cabecalhos;
    int status = 0;  // what the server answered
};

// How the stand-in answers one request.
struct Resposta {
    int status = 200;
    std::chrono::milliseconds antes{0};  // waits this long before answering
    enum class Corpo { inteiro, cortado, lento, preso } corpo = Corpo::inteiro;
};

// A self-signed certificate for 127.0.0.1 made now: trusted by nobody.
struct Certificado {
    EVP_PKEY* chave = nullptr;
    X509* x509 = nullptr;
    Certificado() {
        chave = EVP_EC_gen("P-256");
        x509 = X509_new();
        X509_set_version(x509, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
        X509_gmtime_adj(X509_getm_notBefore(x509), -3600);
        X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
        X509_set_pubkey(x509, chave);
        X509_NAME* nome = X509_get_subject_name(x509);
        X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(x509, nome);
        X509_sign(x509, chave, EVP_sha256());
    }
    ~Certificado() {
        X509_free(x509);
        EVP_PKEY_free(chave);
    }
};

// The server's end of the connection from the client's port `porta_do_cliente` to
// `porta`, or -1. The worker keeps it open while its handler runs.
inline int conexao_vinda_de(int porta, int porta_do_cliente) {
    std::error_code erro;
    for (const auto& entrada : std::filesystem::directory_iterator("/proc/self/fd", erro)) {
        int fd = -1;
        try {
            fd = std::stoi(entrada.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in local{};
        sockaddr_in outro{};
        socklen_t tamanho = sizeof local;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &tamanho) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != porta)
            continue;
        tamanho = sizeof outro;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&outro), &tamanho) == 0 &&
            ntohs(outro.sin_port) == porta_do_cliente)
            return fd;
    }
    return -1;
}

// Whether the client hung up: the request is read whole, so what is left to read on
// its connection is its end (or its reset).
inline bool cliente_desligou(int fd) {
    char c;
    const ssize_t n = recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

// The ranking service's stand-in: records every request and answers `status` (or what
// `responder` says for the n-th request). With `segurar` set, each request waits in the
// handler until `soltar()`, which counts those whose client had given up meanwhile. A
// cut body closes the connection after a few bytes of the announced length; a slow one
// stalls after them for 3 s; a held one until `soltar()`.
class Servidor {
public:
    explicit Servidor(int status = 200, bool tls = false) : status_(status) {
        if (tls) {
            Certificado cert;
            servidor_ = std::make_unique<httplib::SSLServer>(cert.x509, cert.chave);
        } else {
            servidor_ = std::make_unique<httplib::Server>();
        }
        servidor_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock trava(mutex_);
            const Resposta r = responder_ ? responder_(pedidos_.size()) : Resposta{status_};
            pedidos_.push_back({req.method, req.path, req.body, req.headers, r.status});
            mudou_.notify_all();
            if (segurar_) {
                presos_.push_back(conexao_vinda_de(porta_, req.remote_port));
                mudou_.wait(trava, [&] { return !segurar_; });
            }
            if (r.antes.count() > 0) mudou_.wait_for(trava, r.antes, [&] { return parando_; });
            res.status = r.status;
            if (r.corpo == Resposta::Corpo::inteiro) return;
            const Resposta::Corpo corpo = r.corpo;
            res.set_content_provider(1000, "application/json",
                                     [this, corpo](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write("{\"ok\"", 5);
                                         std::unique_lock t(mutex_);
                                         // Past the soak's client time-outs, short enough
                                         // not to hold the server's few workers for long.
                                         if (corpo == Resposta::Corpo::lento)
                                             mudou_.wait_for(t, std::chrono::seconds(3), [&] { return parando_; });
                                         else if (corpo == Resposta::Corpo::preso)
                                             mudou_.wait(t, [&] { return corpos_soltos_; });
                                         return false;
                                     });
        });
        porta_ = servidor_->bind_to_any_port("127.0.0.1");
        laco_ = std::thread([this] { servidor_->listen_after_bind(); });
        // stop() does nothing to a server whose loop hasn't started yet.
        while (!servidor_->is_running()) std::this_thread::yield();
    }
    ~Servidor() {
        {
            std::lock_guard trava(mutex_);
            parando_ = true;
        }
        soltar();
        servidor_->stop();
        laco_.join();
    }
    Servidor(const Servidor&) = delete;
    Servidor& operator=(const Servidor&) = delete;

    std::string base(bool tls = false) const {
        return std::string(tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(porta_);
    }
    void segurar() {
        std::lock_guard trava(mutex_);
        segurar_ = true;
    }
    // Lets the held requests and bodies go.
    void soltar() {
        std::lock_guard trava(mutex_);
        for (int fd : presos_)
            if (fd < 0 || cliente_desligou(fd)) ++desistencias_;
        presos_.clear();
        segurar_ = false;
        corpos_soltos_ = true;
        mudou_.notify_all();
    }
    // The held requests whose client had hung up before they were let go: a command that
    // waited for the request returned only after that.
    size_t desistencias() {
        std::lock_guard trava(mutex_);
        return desistencias_;
    }
    // Waits (at most 20 s) until n requests have arrived; true when they did.
    bool esperar(size_t n) {
        std::unique_lock trava(mutex_);
        return mudou_.wait_for(trava, std::chrono::seconds(20), [&] { return pedidos_.size() >= n; });
    }
    std::vector<Pedido> pedidos() {
        std::lock_guard trava(mutex_);
        return pedidos_;
    }
    // Set before the first request (or while none runs).
    void responder(std::function<Resposta(size_t)> f) {
        std::lock_guard trava(mutex_);
        responder_ = std::move(f);
    }

private:
    int status_;
    std::function<Resposta(size_t)> responder_;
    bool parando_ = false;
    std::unique_ptr<httplib::Server> servidor_;
    int porta_ = 0;
    std::thread laco_;
    std::mutex mutex_;
    std::condition_variable mudou_;
    bool segurar_ = false;
    std::vector<int> presos_;  // the held requests' connections
    size_t desistencias_ = 0;
    bool corpos_soltos_ = false;
    std::vector<Pedido> pedidos_;
};

// Waits until `condicao` holds, for a minute at most; true when it did.
inline bool esperar_ate(const std::function<bool()>& condicao) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condicao()) {
        if (std::chrono::steady_clock::now() > limite) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Runs `comando` on a thread of its own, so that a test can see it return while the
// service still holds what the command must not wait for, and let that go only then.
// `soltar` runs before the thread is joined, so a command stuck on it ends all the same.
class EmParalelo {
public:
    EmParalelo(std::function<void()> comando, std::function<void()> soltar) : soltar_(std::move(soltar)) {
        fim_ = voltou_.get_future().share();
        linha_ = std::thread([this, comando = std::move(comando)] {
            comando();
            voltou_.set_value();
        });
    }
    ~EmParalelo() { terminar(); }
    EmParalelo(const EmParalelo&) = delete;
    EmParalelo& operator=(const EmParalelo&) = delete;

    // Waits until the command returned, for a minute at most; true when it did.
    bool voltou() const { return fim_.wait_for(std::chrono::minutes(1)) == std::future_status::ready; }
    // Lets go what the command may be stuck on, and waits for it.
    void terminar() {
        if (!linha_.joinable()) return;
        soltar_();
        linha_.join();
    }

private:
    std::function<void()> soltar_;
    std::promise<void> voltou_;
    std::shared_future<void> fim_;
    std::thread linha_;
};

// Listens on 127.0.0.1 and never accepts: the kernel completes the connection, and the
// client then waits for an answer that never comes.
class ServidorMudo {
public:
    ServidorMudo() {
        soquete_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        endereco.sin_port = 0;
        bind(soquete_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco);
        listen(soquete_, 8);
        socklen_t tamanho = sizeof endereco;
        getsockname(soquete_, reinterpret_cast<sockaddr*>(&endereco), &tamanho);
        porta_ = ntohs(endereco.sin_port);
    }
    ~ServidorMudo() { close(soquete_); }
    ServidorMudo(const ServidorMudo&) = delete;
    ServidorMudo& operator=(const ServidorMudo&) = delete;
    std::string base() const { return "http://127.0.0.1:" + std::to_string(porta_); }

private:
    int soquete_ = -1;
    int porta_ = 0;
};

}  // namespace apoio
