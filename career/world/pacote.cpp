/*
 * Reads a data package from JSON, decides whether it can be played, and holds the one chosen for
 * the run. The record descriptions map JSON fields to structs; the parsed package is then
 * completed with defaults, capped and checked country by country, and a refusal carries a sentence
 * for the player. Loading tries base.json in the data folder first and falls back to the built-in
 * text, which goes through the same checks. The outcome is stored once, and the accessors at the
 * end return references to it.
 */
#include "career/world/pacote.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

#include <sys/stat.h>

#include "career/core/json.h"
#include "career/core/texto.h"
#include "career/world/montagem.h"
#include "career/world/pasta.h"

// The array's bound is not visible here, so its length travels in the separate constant and the
// text needs no terminating zero.
extern const unsigned char BASE_JSON[];
extern const std::size_t BASE_JSON_TAMANHO;

namespace json {

template <>
struct Registro<DivisaoPacote> {
    using R = DivisaoPacote;
    static constexpr std::string_view nome = "DivisaoPacote";
    // A package that leaves out acesso_mata_mata leaves it unset, which is different from false:
    // tem_acesso_mata_mata then decides by country and level.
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
    // An absent idade stays unset, and clube_do_pacote draws an age for that player.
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
    // pais may be left out because examinar_pacote fills an empty one with the first country's
    // code. A club without elenco is still usable, since clube_do_pacote generates the players
    // that are missing.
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
    // paises may be missing altogether; examinar_pacote then supplies Brazil.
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
constexpr uint64_t MIB = 1024u * 1024u;
constexpr uint64_t MAIOR_ARQUIVO = 64u * MIB;

// Stands in for a package that lists no countries. It gets no exemption from the later checks, so
// such a package still needs 20 Brazilian clubs at each of the levels 1 to 4.
PaisPacote brasil_padrao() {
    PaisPacote p;
    p.codigo = "BRA";
    p.nome = "Brasil";
    p.jogavel = true;
    p.peso = 1.0f;
    p.copa_nome = "Copa do Brasil";
    // Values are positional, in the member order of DivisaoPacote, so reordering the struct would
    // silently change them. Neighbours balance as falta_nos_movimentos demands: 4 down and 4 up, 4
    // and 4, then 2 and 2, with nobody going up from the first or down from the last.
    p.divisoes = {
        {1, "Série A", 20, 0, 4, 45000000, 0, 20, false},
        {2, "Série B", 20, 4, 4, 12000000, 0, 20, false},
        {3, "Série C", 20, 4, 2, 4000000, 1500000, 6, false},
        {4, "Série D", 20, 2, 0, 1500000, 500000, 2, true},
    };
    return p;
}

// Why a playable country's leagues could not be built and closed season after season, if
// they could not: sizes a round robin pairs, clubs enough to fill them, and moves that
// keep every division's size. The close moves clubs by level, one up or one down, so each
// division sits one level below the one above it.
std::optional<Recusa> recusa_do_pais_jogavel(const ClubesPorDivisao& grupos, const PaisPacote& pais) {
    const std::string& codigo = pais.codigo;
    if (pais.divisoes.empty()) return Recusa{"o país " + codigo + " é jogável, mas não tem divisões"};
    const auto divisao = [&](const DivisaoPacote& d) {
        return "divisão " + std::to_string(d.nivel) + " de " + codigo;
    };
    const auto clubes = [](uint64_t n) { return contagem(n, "clube", "clubes"); };
    std::set<uint8_t> niveis;
    std::vector<DivisaoQueMove> movem;
    for (const DivisaoPacote& d : pais.divisoes) {
        // A repeated level would also fail the check on consecutive levels below; catching it here
        // gives the player a more exact reason.
        if (!niveis.insert(d.nivel).second)
            return Recusa{"o país " + codigo + " tem duas divisões de nível " + std::to_string(d.nivel)};
        if (d.clubes < 2 || d.clubes % 2 != 0)
            return Recusa{"a " + divisao(d) + " tem " + clubes(d.clubes) +
                          ", mas uma liga tem um número par de clubes, pelo menos 2"};
        // A level with no clubs has no entry in the map, which counts as zero rather than as an
        // error of its own.
        const auto g = grupos.find({codigo, d.nivel});
        const uint64_t no_pacote = g == grupos.end() ? 0 : g->second.size();
        if (no_pacote < d.clubes)
            return Recusa{"a " + divisao(d) + " tem " + clubes(d.clubes) + ", mas o pacote só traz " +
                          std::to_string(no_pacote)};
        // conhecidos keeps its default of true, so all the rules for known moves apply to a
        // package. The play-off flag is resolved here, so Brazil's fourth level has one even when
        // the package is silent.
        movem.push_back({d.clubes, d.sobem, d.caem, tem_acesso_mata_mata(codigo, d.nivel, d.acesso_mata_mata)});
    }
    for (size_t i = 0; i + 1 < pais.divisoes.size(); ++i) {
        const DivisaoPacote& acima = pais.divisoes[i];
        const DivisaoPacote& abaixo = pais.divisoes[i + 1];
        // Checks only the step between neighbours, not where the levels start. The sum is done in
        // int, so level 255 followed by 0 does not wrap into a match.
        if (int{abaixo.nivel} != int{acima.nivel} + 1)
            return Recusa{"a " + divisao(abaixo) + " vem logo abaixo da " + divisao(acima) +
                          ", mas os níveis descem de um em um"};
    }
    const auto falta = falta_nos_movimentos(movem);
    if (!falta) return std::nullopt;
    // movem received one entry per division in the same order, so the reported index also fits
    // pais.divisoes.
    const DivisaoPacote& d = pais.divisoes[falta->divisao];
    using Regra = FaltaNosMovimentos::Regra;
    switch (falta->regra) {
        case Regra::MaisDoQueTem:
            return Recusa{"a " + divisao(d) + " tem " + clubes(d.clubes) + ", mas dela sobem " +
                          std::to_string(d.sobem) + " e caem " + std::to_string(d.caem)};
        case Regra::VizinhasDiscordam: {
            // The next index exists because this rule names the upper of two neighbours.
            const DivisaoPacote& abaixo = pais.divisoes[falta->divisao + 1];
            return Recusa{"da " + divisao(d) + " caem " + std::to_string(d.caem) + ", mas da " + divisao(abaixo) +
                          " sobem " + std::to_string(abaixo.sobem)};
        }
        case Regra::MataMataNoTopo:
            return Recusa{"a " + divisao(d) + " tem mata-mata do acesso, mas não há divisão acima dela"};
        case Regra::MataMataSemDois:
            return Recusa{"a " + divisao(d) + " tem mata-mata do acesso, mas dela sobem " + std::to_string(d.sobem) +
                          ", não os 2 finalistas"};
        case Regra::AcimaDoMataMata: {
            const DivisaoPacote& abaixo = pais.divisoes[falta->divisao + 1];
            return Recusa{"da " + divisao(d) + " caem " + std::to_string(d.caem) + ", mas a " + divisao(abaixo) +
                          " tem mata-mata do acesso, do qual sobem os 2 finalistas"};
        }
        case Regra::SobemDoTopo:
            return Recusa{"da " + divisao(d) + " sobem " + std::to_string(d.sobem) + ", mas não há divisão acima dela"};
        case Regra::CaemDoFundo:
            return Recusa{"da " + divisao(d) + " caem " + std::to_string(d.caem) + ", mas não há divisão abaixo dela"};
    }
    return std::nullopt;
}

// The first bound the package passes, if any.
std::optional<Recusa> recusa_dos_limites(const Pacote& p) {
    const auto alem = [](uint64_t n, const char* o_que, uint64_t limite) {
        return Recusa{"o pacote tem " + std::to_string(n) + " " + o_que + ", mas o limite é " +
                      std::to_string(limite)};
    };
    // The bounds are inclusive: 10000 clubs pass and 10001 do not. The two list sizes are tested
    // first, before the loops that add up players and divisions.
    if (p.clubes.size() > MAXIMO_DE_CLUBES) return alem(p.clubes.size(), "clubes", MAXIMO_DE_CLUBES);
    if (p.paises.size() > MAXIMO_DE_PAISES) return alem(p.paises.size(), "países", MAXIMO_DE_PAISES);
    uint64_t jogadores = 0, divisoes = 0;
    for (const ClubePacote& c : p.clubes) jogadores += c.elenco.size();
    for (const PaisPacote& pais : p.paises) divisoes += pais.divisoes.size();
    if (jogadores > MAXIMO_DE_JOGADORES) return alem(jogadores, "jogadores", MAXIMO_DE_JOGADORES);
    if (divisoes > MAXIMO_DE_DIVISOES) return alem(divisoes, "divisões", MAXIMO_DE_DIVISOES);
    return std::nullopt;
}

// What the data folder holds under the name base.json: nothing, its text, or why it
// gives no text.
std::variant<std::monostate, std::string, Recusa> ler_base_json(const std::filesystem::path& caminho) {
    struct stat st {};
    // lstat looks at the name itself without following a link. A link to a missing file thus
    // counts as something present and gets explained, instead of passing for an absent file.
    if (::lstat(caminho.c_str(), &st) != 0) {
        // Saved at once, since later calls may overwrite errno.
        const int erro = errno;
        if (erro == ENOENT || erro == ENOTDIR) return std::monostate{};
        return Recusa{"o arquivo não se lê: " + texto_de_erro_do_sistema(erro)};
    }
    ArquivoLido lido = ler_arquivo_comum(caminho, MAIOR_ARQUIVO);
    switch (lido.erro) {
        case 0: return std::move(lido.dados);
        case EISDIR: return Recusa{"é uma pasta, não um arquivo"};
        case NAO_E_ARQUIVO_COMUM: return Recusa{"não é um arquivo comum"};
        case EFBIG:
            return Recusa{"tem mais de " + std::to_string(MAIOR_ARQUIVO / MIB) + " MiB, o limite de um pacote de dados"};
        // The name existed a moment ago, so for a link it is the target that is missing. If a
        // plain file vanished between the two calls, the general message below is used.
        case ENOENT:
            if (S_ISLNK(st.st_mode)) return Recusa{"é um link para um arquivo que não existe"};
            break;
        default: break;
    }
    return Recusa{"o arquivo não se lê: " + texto_de_erro_do_sistema(lido.erro)};
}

}  // namespace

// Rules are tried one after another over the whole list, apart from the two play-off rules that
// share a loop. The result is therefore the first broken rule, not necessarily the topmost faulty
// division.
std::optional<FaltaNosMovimentos> falta_nos_movimentos(const std::vector<DivisaoQueMove>& divisoes) {
    using Regra = FaltaNosMovimentos::Regra;
    // A division can't send up and down more clubs than it holds.
    for (size_t i = 0; i < divisoes.size(); ++i) {
        const DivisaoQueMove& d = divisoes[i];
        // The subtraction is evaluated only once sobem is known not to exceed clubes, so it cannot
        // wrap, and no sum of the two can overflow. With 20 clubs and 12 going up, 8 may go down
        // but 9 may not.
        if (d.conhecidos && (d.sobem > d.clubes || d.caem > d.clubes - d.sobem))
            return FaltaNosMovimentos{Regra::MaisDoQueTem, i};
    }
    for (size_t i = 0; i + 1 < divisoes.size(); ++i)
        if (divisoes[i].conhecidos && divisoes[i + 1].conhecidos && divisoes[i].caem != divisoes[i + 1].sobem)
            return FaltaNosMovimentos{Regra::VizinhasDiscordam, i};
    // A play-off sends its two finalists up whatever sobem says: the division above must
    // send two down, or the divisions' club counts drift season after season.
    for (size_t i = 0; i < divisoes.size(); ++i) {
        if (!divisoes[i].mata_mata) continue;
        // With unknown moves the play-off still sends two up, so the division above can be judged
        // if its own moves are known. At the top of the list there is nothing to compare and the
        // division passes.
        if (!divisoes[i].conhecidos) {
            if (i > 0 && divisoes[i - 1].conhecidos && divisoes[i - 1].caem != 2)
                return FaltaNosMovimentos{Regra::AcimaDoMataMata, i - 1};
            continue;
        }
        if (i == 0) return FaltaNosMovimentos{Regra::MataMataNoTopo, i};
        if (divisoes[i].sobem != 2) return FaltaNosMovimentos{Regra::MataMataSemDois, i};
    }
    // front and back need at least one division. The loops above simply do not run on an empty
    // list.
    if (divisoes.empty()) return std::nullopt;
    // A lone division is both first and last, so it may send nobody up or down.
    if (divisoes.front().conhecidos && divisoes.front().sobem != 0) return FaltaNosMovimentos{Regra::SobemDoTopo, 0};
    if (divisoes.back().conhecidos && divisoes.back().caem != 0)
        return FaltaNosMovimentos{Regra::CaemDoFundo, divisoes.size() - 1};
    return std::nullopt;
}

std::variant<Pacote, Recusa> examinar_pacote(std::string_view texto) {
    // The reader stops once the lists hold more than all the bounds together, so a
    // huge document never grows its records far; each bound is checked after.
    auto lido = json::ler_documento<Pacote>(
        texto, MAXIMO_DE_CLUBES + MAXIMO_DE_JOGADORES + MAXIMO_DE_PAISES + MAXIMO_DE_DIVISOES);
    if (!lido) return Recusa{"o pacote não se lê: " + lido.erro()};
    Pacote p = std::move(*lido);
    // Comes before the grouping and the per-country checks, so their work is bounded by the
    // limits.
    if (auto r = recusa_dos_limites(p)) return std::move(*r);
    if (p.versao != 1 && p.versao != 2)
        return Recusa{"o pacote tem a versão " + std::to_string(p.versao) + ", mas só as versões 1 e 2 são lidas"};
    // Must precede the next step, which takes the first country's code and needs the list not to
    // be empty.
    if (p.paises.empty()) p.paises.push_back(brasil_padrao());
    // Has to happen before the clubs are grouped, or clubs without a country would be filed under
    // an empty code and missed when their division is counted.
    for (ClubePacote& c : p.clubes)
        if (c.pais.empty()) c.pais = p.paises.front().codigo;
    // Capping precedes the checks, so they judge the size that will be played: a division of 21 or
    // 24 clubs becomes 20 and passes the even-size rule.
    for (PaisPacote& pais : p.paises)
        for (DivisaoPacote& d : pais.divisoes) d.clubes = std::min(d.clubes, MAXIMO_DE_CLUBES_POR_DIVISAO);
    // A playable country is the only entry of its code: lookups take a code's first entry,
    // and the world would take the country's clubs in once for each.
    std::map<std::string_view, uint64_t> entradas;
    for (const PaisPacote& pais : p.paises) ++entradas[pais.codigo];
    bool algum_jogavel = false;
    // The groups and the map of codes above point into p, so its lists must not change from here
    // on. Both are local and end with this function.
    const ClubesPorDivisao grupos = agrupar_por_divisao(p);
    for (const PaisPacote& pais : p.paises) {
        if (!pais.jogavel) continue;
        algum_jogavel = true;
        // Countries that are not playable may repeat a code, as long as no playable entry shares
        // it.
        if (entradas[pais.codigo] > 1) return Recusa{"o país " + pais.codigo + " aparece duas vezes no pacote"};
        if (auto r = recusa_do_pais_jogavel(grupos, pais)) return std::move(*r);
    }
    if (!algum_jogavel) return Recusa{"nenhum país do pacote é jogável"};
    return p;
}

std::optional<Pacote> ler_pacote(std::string_view texto) {
    auto examinado = examinar_pacote(texto);
    if (auto* p = std::get_if<Pacote>(&examinado)) return std::move(*p);
    return std::nullopt;
}

std::string_view texto_do_pacote_embutido() {
    // The view refers to static data, so it stays valid for the whole run without a copy.
    return {reinterpret_cast<const char*>(BASE_JSON), BASE_JSON_TAMANHO};
}

CargaDoPacote carregar_pacote() {
    CargaDoPacote carga;
    auto arquivo = ler_base_json(pasta_de_dados() / "base.json");
    if (auto* texto = std::get_if<std::string>(&arquivo)) {
        auto examinado = examinar_pacote(*texto);
        if (auto* p = std::get_if<Pacote>(&examinado)) {
            carga.pacote = std::move(*p);
            return carga;
        }
        // The reason is kept even though loading continues, so a refused file leaves both this
        // text and the built-in package in the result. With no file at all, neither branch runs
        // and no reason is recorded.
        carga.recusa_do_arquivo = std::get<Recusa>(std::move(examinado));
    } else if (auto* recusa = std::get_if<Recusa>(&arquivo)) {
        carga.recusa_do_arquivo = std::move(*recusa);
    }
    // If the built-in text were refused as well, pacote would stay empty, a state that callers
    // have to handle, as creditos_do_pacote does.
    carga.pacote = ler_pacote(texto_do_pacote_embutido());
    return carga;
}

namespace {

const CargaDoPacote& carga_do_processo() {
    // A function-local static is created at the first call, even with several threads arriving
    // together. If the load throws, call_once leaves the slot unfilled and the next caller tries
    // again. After a successful load, changes to base.json have no effect until the next run.
    static SlotDoPacote slot;
    return slot.obter(carregar_pacote);
}

}  // namespace

const std::optional<Pacote>& PACOTE() { return carga_do_processo().pacote; }

const std::optional<Recusa>& recusa_do_base_json() { return carga_do_processo().recusa_do_arquivo; }

std::string creditos_do_pacote() { return creditos_do_pacote(PACOTE()); }

std::string creditos_do_pacote(const std::optional<Pacote>& p) {
    if (!p) return "Base de nomes fictícios (nenhum pacote de dados carregado)";
    std::string s = p->nome + " · " + p->fonte;
    // The extraction date is optional in the package, so its separator is added only together with
    // it.
    if (!p->extraido_em.empty()) s += " · extraído em " + p->extraido_em;
    return s;
}
