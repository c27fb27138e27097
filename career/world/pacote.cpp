#include "career/world/pacote.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "career/core/json.h"
#include "career/world/montagem.h"
#include "career/world/pasta.h"

extern const unsigned char BASE_JSON[];
extern const std::size_t BASE_JSON_TAMANHO;

namespace json {

template <>
struct Registro<DivisaoPacote> {
    using R = DivisaoPacote;
    static constexpr std::string_view nome = "DivisaoPacote";
    static inline const auto campos = std::tuple{
        obrigatorio("nivel", &R::nivel), obrigatorio("nome", &R::nome),   obrigatorio("clubes", &R::clubes),
        padrao("sobem", &R::sobem),      padrao("caem", &R::caem),        padrao("campeao", &R::campeao),
        padrao("cota", &R::cota),        padrao("copa", &R::copa),        padrao("acesso_mata_mata", &R::acesso_mata_mata),
    };
};

template <>
struct Registro<PaisPacote> {
    using R = PaisPacote;
    static constexpr std::string_view nome = "PaisPacote";
    static inline const auto campos = std::tuple{
        obrigatorio("codigo", &R::codigo), obrigatorio("nome", &R::nome),
        padrao("jogavel", &R::jogavel),    padrao("peso", &R::peso, 1.0f),
        padrao("copa_nome", &R::copa_nome), obrigatorio("divisoes", &R::divisoes),
    };
};

template <>
struct Registro<JogadorPacote> {
    using R = JogadorPacote;
    static constexpr std::string_view nome = "JogadorPacote";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &R::nome),           padrao("numero", &R::numero),
        obrigatorio("posicao", &R::posicao),     padrao("idade", &R::idade),
        obrigatorio("qualidade", &R::qualidade), padrao("nacao", &R::nacao),
    };
};

template <>
struct Registro<ClubePacote> {
    using R = ClubePacote;
    static constexpr std::string_view nome = "ClubePacote";
    static inline const auto campos = std::tuple{
        obrigatorio("nome", &R::nome),
        padrao("nome_completo", &R::nome_completo),
        obrigatorio("sigla", &R::sigla),
        padrao("pais", &R::pais),
        obrigatorio("divisao", &R::divisao),
        padrao("cidade", &R::cidade),
        padrao("uf", &R::uf),
        padrao("estadio", &R::estadio),
        obrigatorio("capacidade", &R::capacidade),
        padrao("titulos", &R::titulos),
        obrigatorio("reputacao", &R::reputacao),
        padrao("elenco_de", &R::elenco_de),
        padrao("elenco", &R::elenco),
    };
};

template <>
struct Registro<Pacote> {
    using R = Pacote;
    static constexpr std::string_view nome = "Pacote";
    static inline const auto campos = std::tuple{
        obrigatorio("versao", &R::versao),       obrigatorio("nome", &R::nome),
        obrigatorio("temporada", &R::temporada), obrigatorio("fonte", &R::fonte),
        padrao("extraido_em", &R::extraido_em),  padrao("paises", &R::paises),
        obrigatorio("clubes", &R::clubes),
    };
};

}  // namespace json

namespace {

constexpr uint64_t MAXIMO_DE_CLUBES_POR_DIVISAO = 20;

// A user's file larger than this is not read at all: the built-in copy is under 300 KB.
constexpr std::uintmax_t MAIOR_ARQUIVO = 64u * 1024u * 1024u;

PaisPacote brasil_padrao() {
    PaisPacote p;
    p.codigo = "BRA";
    p.nome = "Brasil";
    p.jogavel = true;
    p.peso = 1.0f;
    p.copa_nome = "Copa do Brasil";
    p.divisoes = {
        {1, "Série A", 20, 0, 4, 45000000, 0, 20, false},
        {2, "Série B", 20, 4, 4, 12000000, 0, 20, false},
        {3, "Série C", 20, 4, 2, 4000000, 1500000, 6, false},
        {4, "Série D", 20, 2, 0, 1500000, 500000, 2, true},
    };
    return p;
}

bool pais_jogavel_valido(const ClubesPorDivisao& grupos, const PaisPacote& pais) {
    if (pais.divisoes.empty()) return false;
    for (const DivisaoPacote& d : pais.divisoes) {
        if (d.clubes < 2 || d.clubes % 2 != 0) return false;
        // A division can't send up and down more clubs than it holds.
        if (d.sobem > d.clubes || d.caem > d.clubes - d.sobem) return false;
        const auto g = grupos.find({pais.codigo, d.nivel});
        if (g == grupos.end() || g->second.size() < d.clubes) return false;
    }
    for (size_t i = 0; i + 1 < pais.divisoes.size(); ++i)
        if (pais.divisoes[i].caem != pais.divisoes[i + 1].sobem) return false;
    // A play-off sends its two finalists up whatever sobem says: the division above must
    // send two down, or the divisions' club counts drift season after season.
    for (size_t i = 0; i < pais.divisoes.size(); ++i) {
        const DivisaoPacote& d = pais.divisoes[i];
        if (tem_acesso_mata_mata(pais.codigo, d.nivel, d.acesso_mata_mata) && (i == 0 || d.sobem != 2)) return false;
    }
    return pais.divisoes.front().sobem == 0 && pais.divisoes.back().caem == 0;
}

bool dentro_dos_limites(const Pacote& p) {
    if (p.clubes.size() > MAXIMO_DE_CLUBES || p.paises.size() > MAXIMO_DE_PAISES) return false;
    uint64_t jogadores = 0, divisoes = 0;
    for (const ClubePacote& c : p.clubes) jogadores += c.elenco.size();
    for (const PaisPacote& pais : p.paises) divisoes += pais.divisoes.size();
    return jogadores <= MAXIMO_DE_JOGADORES && divisoes <= MAXIMO_DE_DIVISOES;
}

// The clubs of the world the package builds, picked as the world builder picks them:
// a playable division's clubs (divisions may repeat a level, and the same clubs then
// enter once for each) and every club of a country that is not playable.
bool mundo_dentro_do_limite(const Pacote& p) {
    uint64_t clubes = clubes_nao_jogaveis(p).size();
    for (const auto& divisao : clubes_das_divisoes_jogaveis(p)) clubes += divisao.size();
    return clubes <= MAXIMO_DE_CLUBES;
}

std::optional<std::string> ler_arquivo(const std::filesystem::path& caminho) {
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(caminho, erro);
    if (erro || tamanho > MAIOR_ARQUIVO) return std::nullopt;
    std::ifstream f(caminho, std::ios::binary);
    if (!f) return std::nullopt;
    std::string texto(static_cast<size_t>(tamanho), '\0');
    f.read(texto.data(), static_cast<std::streamsize>(tamanho));
    if (f.gcount() != static_cast<std::streamsize>(tamanho)) return std::nullopt;
    return texto;
}

}  // namespace

std::optional<Pacote> ler_pacote(std::string_view texto) {
    // The reader stops once the lists hold more than all the bounds together, so a
    // huge document never grows its records far; each bound is checked after.
    auto lido = json::ler_documento<Pacote>(
        texto, MAXIMO_DE_CLUBES + MAXIMO_DE_JOGADORES + MAXIMO_DE_PAISES + MAXIMO_DE_DIVISOES);
    if (!lido || !dentro_dos_limites(*lido)) return std::nullopt;
    Pacote p = std::move(*lido);
    if (p.versao != 1 && p.versao != 2) return std::nullopt;
    if (p.paises.empty()) p.paises.push_back(brasil_padrao());
    for (ClubePacote& c : p.clubes)
        if (c.pais.empty()) c.pais = p.paises.front().codigo;
    for (PaisPacote& pais : p.paises)
        for (DivisaoPacote& d : pais.divisoes) d.clubes = std::min(d.clubes, MAXIMO_DE_CLUBES_POR_DIVISAO);
    bool algum_jogavel = false;
    const ClubesPorDivisao grupos = agrupar_por_divisao(p);
    for (const PaisPacote& pais : p.paises) {
        if (!pais.jogavel) continue;
        algum_jogavel = true;
        if (!pais_jogavel_valido(grupos, pais)) return std::nullopt;
    }
    if (!algum_jogavel || !mundo_dentro_do_limite(p)) return std::nullopt;
    return p;
}

std::string_view texto_do_pacote_embutido() {
    return {reinterpret_cast<const char*>(BASE_JSON), BASE_JSON_TAMANHO};
}

std::optional<Pacote> carregar_pacote() {
    if (auto texto = ler_arquivo(pasta_de_dados() / "base.json")) {
        if (auto p = ler_pacote(*texto)) return p;
    }
    return ler_pacote(texto_do_pacote_embutido());
}

const std::optional<Pacote>& PACOTE() {
    static SlotDoPacote slot;
    return slot.obter(carregar_pacote);
}

std::string creditos_do_pacote() { return creditos_do_pacote(PACOTE()); }

std::string creditos_do_pacote(const std::optional<Pacote>& p) {
    if (!p) return "Base de nomes fictícios (nenhum pacote de dados carregado)";
    std::string s = p->nome + " · " + p->fonte;
    if (!p->extraido_em.empty()) s += " · extraído em " + p->extraido_em;
    return s;
}
