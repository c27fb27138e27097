#include "career/save/save.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "career/club/passagem.h"
#include "career/club/diretoria.h"
#include "career/world/geracao.h"
#include "career/core/modelo.h"
#include "career/world/mundo.h"
#include "career/world/pasta.h"
#include "career/club/patrocinio.h"
#include "career/save/registros_carreira.h"

namespace {

constexpr const char* PREFIXO = "save inválido: ";

std::string erro_do_sistema() { return texto_de_erro_do_sistema(errno); }

// Writes all of a buffer, retrying interrupted and partial writes.
bool escrever_tudo(int fd, const std::string& dados) {
    const char* p = dados.data();
    size_t falta = dados.size();
    while (falta > 0) {
        const ssize_t n = ::write(fd, p, falta);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        falta -= static_cast<size_t>(n);
    }
    return true;
}

// ---------------------------------------------------------------- indices

// Every index stored in a career checked against the list it points into; the first
// one outside gives the refusal.
class Verificacao {
public:
    explicit Verificacao(const Career& c) : c_(c), clubes_(c.clubes.size()) {}

    std::optional<std::string> erro;

    void clube(uint64_t i, const std::string& onde) {
        if (!erro && i >= clubes_)
            falhar(onde + " aponta para o clube " + std::to_string(i) + ", mas a lista tem " +
                   std::to_string(clubes_) + " clubes");
    }

    // A league's, group's or championship's sides; n is the size of the list that
    // they index (the clubs, or the World Cup's national teams).
    template <class F>
    void liga(const Liga& l, const std::string& onde, F&& lado) {
        for (uint64_t i : l.clubes) lado(i, onde);
        for (uint64_t i : l.classificados) lado(i, onde);
        for (const auto& rodada : l.rodadas)
            for (const Partida& p : rodada) {
                lado(p.mandante, onde);
                lado(p.visitante, onde);
            }
        for (const FaseAcesso& f : l.mata_mata) jogos(f.jogos, onde, lado);
    }

    template <class F>
    void jogos(const std::vector<JogoCopa>& js, const std::string& onde, F&& lado) {
        for (const JogoCopa& j : js) {
            lado(j.mandante, onde);
            lado(j.visitante, onde);
        }
    }

    template <class F>
    void torneio(const Torneio& t, const std::string& onde, F&& lado) {
        for (const Grupo& g : t.grupos) liga(g.tabela, onde + ", grupo " + g.nome, lado);
        for (const Fase& f : t.eliminatorias) jogos(f.jogos, onde + ", fase " + f.nome, lado);
        for (uint64_t i : t.semente) lado(i, onde);
    }

    void copa(const Copa& cp, const std::string& onde) {
        auto lado = [this](uint64_t i, const std::string& o) { clube(i, o); };
        for (uint64_t i : cp.entram_na_segunda) clube(i, onde);
        for (const copa::Fase& f : cp.fases) jogos(f.jogos, onde + ", fase " + f.nome, lado);
    }

    void jogadores(const std::vector<Jogador>& js) {
        for (const Jogador& j : js)
            if (j.emprestimo) clube(j.emprestimo->dono, "o empréstimo de " + j.nome + " (id " + std::to_string(j.id) + ")");
    }

    void tudo() {
        const auto lado = [this](uint64_t i, const std::string& o) { clube(i, o); };
        clube(c_.clube, "o clube do técnico");
        for (uint64_t k = 0; k < c_.clubes.size() && !erro; ++k) {
            const Clube& cl = c_.clubes[k];
            if (cl.id != k)
                falhar("o clube " + cl.nome + " está na posição " + std::to_string(k) + " da lista, mas tem o id " +
                       std::to_string(cl.id));
            jogadores(cl.elenco);
            jogadores(cl.base);
        }
        jogadores(c_.livres);
        for (const Liga& l : c_.ligas) liga(l, "a liga " + l.pais + ", divisão " + std::to_string(l.divisao), lado);
        for (const Copa& cp : c_.copas) copa(cp, "a copa " + cp.pais + " " + std::to_string(cp.temporada));
        if (c_.copa) copa(*c_.copa, "a copa antiga");
        for (const Torneio& t : c_.continentais) torneio(t, "o torneio " + t.codigo, lado);
        for (const Estadual& e : c_.estaduais) liga(e.tabela, "o estadual " + e.uf, lado);
        if (c_.proposta) clube(c_.proposta->clube, "a proposta de emprego");
        if (c_.demissao) {
            clube(c_.demissao->clube, "a demissão");
            for (uint64_t i : c_.demissao->opcoes) clube(i, "as opções da demissão");
        }
        for (const Passagem& p : c_.passagens) clube(p.clube, "a passagem pelo " + p.nome);
        if (c_.mundial) mundial(*c_.mundial);
    }

private:
    void falhar(std::string texto) {
        if (!erro) erro = PREFIXO + std::move(texto);
    }

    void mundial(const Mundial& m) {
        const uint64_t n = m.selecoes.size();
        const auto selecao = [this, n](uint64_t i, const std::string& onde) {
            if (!erro && i >= n)
                falhar(onde + " aponta para a seleção " + std::to_string(i) + ", mas a Copa do Mundo tem " +
                       std::to_string(n) + " seleções");
        };
        torneio(m.torneio, "a Copa do Mundo", selecao);
        if (m.sua) selecao(*m.sua, "a seleção do técnico");
        const uint64_t dias = m.torneio.grupos.empty() ? 0 : m.torneio.grupos.front().tabela.rodadas.size();
        const uint64_t etapas = dias + m.torneio.eliminatorias.size();
        if (!erro && m.data > etapas)
            falhar("a Copa do Mundo diz ter jogado " + std::to_string(m.data) + " etapas, mas tem só " +
                   std::to_string(etapas));
        for (const Selecao& s : m.selecoes) {
            if (erro) return;
            if (s.origem.size() != s.time.elenco.size())
                falhar("a seleção " + s.nacao + " tem " + std::to_string(s.time.elenco.size()) + " jogadores, mas " +
                       std::to_string(s.origem.size()) + " clubes de origem");
            for (uint64_t i : s.origem) clube(i, "a seleção " + s.nacao);
            jogadores(s.time.elenco);
            jogadores(s.time.base);
        }
    }

    const Career& c_;
    uint64_t clubes_;
};

// ---------------------------------------------------------------- upgrade steps

bool tem_marcacao(std::string_view nome) { return nome.find_first_of("|[]{}") != std::string_view::npos; }

std::string_view aparar(std::string_view s) {
    const auto branco = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && branco(s.front())) s.remove_prefix(1);
    while (!s.empty() && branco(s.back())) s.remove_suffix(1);
    return s;
}

size_t caracteres(std::string_view s) {
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

std::optional<std::string> limpar_nome(std::string_view nome) {
    if (nome.substr(0, 2) != "[[") return std::nullopt;
    std::string_view s = nome.substr(2);
    s = s.substr(0, s.find('|'));
    s = s.substr(0, s.find('('));
    s = aparar(s);
    if (caracteres(s) < 3 || s.find_first_of("[]{}") != std::string_view::npos) return std::nullopt;
    return std::string(s);
}

std::optional<std::string> validar_indices(const Career& career) {
    Verificacao v(career);
    v.tudo();
    return v.erro;
}

void atualizar_carreira(Career& c) {
    auto& clubes = c.clubes;
    // Sponsorship.
    if (std::none_of(clubes.begin(), clubes.end(), [](const Clube& cl) { return cl.patrocinio != 0; }))
        calcular_patrocinios(clubes);
    // Wages and contracts, spread over four seasons by player.
    for (Clube& cl : clubes)
        for (Jogador& j : cl.elenco) {
            if (j.salario != 0 && j.contrato_ate != 0) continue;
            j.salario = salario_por_habilidade(j.habilidade_na_posicao(j.posicao));
            const uint32_t resto = (static_cast<uint32_t>(j.idade) - static_cast<uint32_t>(j.id)) & 3u;
            j.contrato_ate = c.temporada + 1u + resto;
        }
    // Next player id.
    c.proximo_id = std::max(c.proximo_id, calcular_proximo_id(clubes));
    // Board's patience, from the reputation as saved.
    Clube& meu = clubes.at(c.clube);
    if (!(c.paciencia > 0.0f) && !c.demissao) {
        const float diferenca =
            static_cast<float>(static_cast<int32_t>(c.reputacao_tecnico) - static_cast<int32_t>(meu.reputacao));
        c.paciencia = std::clamp(diferenca * 0.3f + 55.0f, 30.0f, 90.0f);
        c.clima_avisado = diretoria::clima(c.paciencia);
    }
    // The single cup of older saves.
    if (c.copas.empty() && c.copa) {
        c.copa->pais = meu.pais;
        c.copas.push_back(std::move(*c.copa));
        c.copa.reset();
    }
    // Coaches' names; the user's club is run by the user.
    if (std::all_of(clubes.begin(), clubes.end(), [](const Clube& cl) { return cl.tecnico.empty(); }))
        nomear_tecnicos(clubes, c.seed);
    meu.tecnico.clear();
    // Coach's reputation and first spell.
    if (c.reputacao_tecnico == 0) c.reputacao_tecnico = 30;
    if (c.passagens.empty()) abrir_passagem(c);
    // Academies.
    if (std::all_of(clubes.begin(), clubes.end(), [](const Clube& cl) { return cl.base.empty(); })) {
        Gerador g = Gerador::novo(semente_de(c.seed, c.temporada, 0xba5e));
        uint64_t n = c.proximo_id;
        for (Clube& cl : clubes) {
            const uint64_t k = 4 + g.escolha(4);
            for (uint64_t i = 0; i < k; ++i) cl.base.push_back(gerar_garoto(g, cl.reputacao, n++, cl.pais, c.seed));
        }
        c.proximo_id = n;
    }
    // Nationalities.
    const bool sem_nacionalidade = std::all_of(clubes.begin(), clubes.end(), [](const Clube& cl) {
        return std::all_of(cl.elenco.begin(), cl.elenco.end(), [](const Jogador& j) { return j.nacionalidade.empty(); });
    });
    if (sem_nacionalidade)
        for (Clube& cl : clubes) {
            preencher_nacionalidades(cl.elenco, cl.pais, cl.reputacao, c.seed);
            preencher_nacionalidades(cl.base, cl.pais, cl.reputacao, c.seed);
        }
    // Player names with the link markup of older data packages.
    Gerador nomes = Gerador::novo(semente_de(c.seed, c.temporada, 0x4e0e));
    const auto limpar = [&](std::vector<Jogador>& js) {
        for (Jogador& j : js) {
            if (!tem_marcacao(j.nome)) continue;
            auto limpo = limpar_nome(j.nome);
            j.nome = limpo ? std::move(*limpo) : sortear_nome(nomes);
        }
    };
    for (Clube& cl : clubes) {
        limpar(cl.elenco);
        limpar(cl.base);
    }
}

// ---------------------------------------------------------------- files

bool existe_save() {
    struct stat st {};
    return ::stat((pasta_de_dados() / "save.json").c_str(), &st) == 0;
}

std::string escrever_carreira(const Career& career) {
    // Room for a document the size of the last one: growing a buffer of megabytes
    // from nothing costs several times the writing itself.
    static std::atomic<size_t> ultimo{128};
    const size_t previsto = ultimo.load(std::memory_order_relaxed);
    std::string s;
    s.reserve(previsto + previsto / 8);
    json::escrever(s, career);
    ultimo.store(s.size(), std::memory_order_relaxed);
    return s;
}

std::optional<std::string> salvar_carreira(const Career& career) {
    const std::filesystem::path pasta = pasta_de_dados();
    std::error_code ec;
    std::filesystem::create_directories(pasta, ec);
    if (ec) return texto_de_erro_do_sistema(ec.value());
    const std::string dados = escrever_carreira(career);
    const std::filesystem::path tmp = pasta / "save.json.tmp";
    const std::filesystem::path destino = pasta / "save.json";

    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return erro_do_sistema();
    // The new bytes reach the disk before they replace the old save.
    if (!escrever_tudo(fd, dados) || ::fsync(fd) != 0) {
        const std::string texto = erro_do_sistema();
        ::close(fd);
        return texto;
    }
    if (::close(fd) != 0) return erro_do_sistema();
    if (::rename(tmp.c_str(), destino.c_str()) != 0) return erro_do_sistema();
    // And the rename itself reaches the disk.
    const int dir = ::open(pasta.empty() ? "." : pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return erro_do_sistema();
    const bool ok = ::fsync(dir) == 0 || errno == EINVAL;
    const std::string texto = ok ? std::string() : erro_do_sistema();
    ::close(dir);
    if (!ok) return texto;
    return std::nullopt;
}

std::variant<Career, std::string> ler_carreira(std::string_view texto) {
    auto lido = json::ler_documento<Career>(texto);
    if (!lido) return PREFIXO + lido.erro();
    Career c = std::move(*lido);
    if (auto erro = validar_indices(c)) return *erro;
    atualizar_carreira(c);
    return c;
}

std::variant<Career, std::string> ler_save() {
    const std::filesystem::path caminho = pasta_de_dados() / "save.json";
    const int fd = ::open(caminho.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return erro_do_sistema();
    std::string dados;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) dados.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string texto = erro_do_sistema();
            ::close(fd);
            return texto;
        }
        if (n == 0) break;
        dados.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return ler_carreira(dados);
}
