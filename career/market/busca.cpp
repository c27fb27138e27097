/*
 * Searches the other clubs' squads for players the user could buy or borrow, and lists the user's
 * own players for sale. The search narrows in steps: club filters, then tests on the player alone,
 * then the purchase and loan evaluations, and only the hits that survive sorting and the limit
 * become full rows. Names and query go through the same normalisation, which is what lets them be
 * compared byte by byte. Career::clube is a position in clubes, whereas the filter and the rows
 * identify clubs by id; the two must not be mixed.
 */
#include "career/market/busca.h"

#include <algorithm>
#include <array>

#include "career/core/invariante.h"
#include "career/core/lib.h"
#include "career/core/caixa_unicode.h"
#include "career/core/utf8.h"
#include "career/market/avaliacao.h"
#include "career/market/negociacao.h"

namespace {

// Letters with accents and their plain forms; every character of a row folds to its
// row's result. All of them lie below U+0180.
struct Dobra {
    const char* resultado;
    const char* letras;
};
// Only lower-case letters are needed, since normalizar_busca lowers a character before folding it.
// A new letter must lie below FIM_DAS_DOBRAS, because the table is filled without a bounds check.
constexpr Dobra DOBRAS[] = {
    {"a", "àáâãäåāăą"}, {"ae", "æ"}, {"c", "çćĉċč"},     {"d", "ðďđ"},       {"e", "èéêëēĕėęě"},
    {"g", "ĝğģ"},       {"h", "ĥħ"}, {"i", "ìíîïīĭįı"},  {"k", "ķ"},         {"l", "ĺľł"},
    {"n", "ñńņň"},      {"o", "òóôõöøōŏő"}, {"oe", "œ"}, {"r", "ŕř"},        {"s", "śŝşš"},
    {"ss", "ß"},        {"t", "ţť"}, {"th", "þ"},        {"u", "ùúûüūŭůűų"}, {"y", "ýÿŷ"},
    {"z", "źżž"},
};
constexpr char32_t FIM_DAS_DOBRAS = 0x180;

// Built on the first call and then shared. A null entry means the character has no plain form and
// is kept.
const std::array<const char*, FIM_DAS_DOBRAS>& tabela_de_dobras() {
    static const std::array<const char*, FIM_DAS_DOBRAS> t = [] {
        std::array<const char*, FIM_DAS_DOBRAS> r{};
        for (const Dobra& d : DOBRAS)
            for (char32_t c : decodifica_utf8(d.letras)) r[c] = d.resultado;
        return r;
    }();
    return t;
}

// Returns a view into the same text, so it is valid only as long as that text is. Text made only
// of spaces gives an empty view.
std::string_view aparar(std::string_view t) {
    // Leading and trailing White_Space characters, decoded one by one.
    size_t ini = 0;
    char32_t c = 0;
    while (ini < t.size()) {
        const size_t n = sequencia_utf8(t, ini, c);
        if (n == 0 || !espaco_unicode(c)) break;
        ini += n;
    }
    size_t fim = t.size();
    while (fim > ini) {
        // Steps back over continuation bytes (10xxxxxx) to the start of the last character.
        size_t k = fim - 1;
        while (k > ini && (static_cast<uint8_t>(t[k]) & 0xC0) == 0x80) --k;
        const size_t n = sequencia_utf8(t, k, c);
        // The sequence must end exactly at fim; a malformed tail does not, and trimming stops
        // there rather than cutting into it.
        if (n != fim - k || !espaco_unicode(c)) break;
        fim = k;
    }
    return t.substr(ini, fim - ini);
}

// The tests that need no evaluation, run first so that avaliar is spared for players who fail
// them. nome must already be normalised; an empty one matches everybody.
bool passa_nos_baratos(const Jogador& j, uint8_t h, const std::string& nome, const FiltroMercado& f) {
    if (!nome.empty() && normalizar_busca(j.nome).find(nome) == std::string::npos) return false;
    if (f.posicao && *f.posicao != codigo_da_posicao(j.posicao)) return false;
    if (f.idade_max && j.idade > *f.idade_max) return false;
    if (f.habilidade_min && h < *f.habilidade_min) return false;
    if (f.so_a_venda && !j.pedido) return false;
    return true;
}

}  // namespace

std::string normalizar_busca(std::string_view texto) {
    const auto& dobras = tabela_de_dobras();
    std::string s;
    s.reserve(texto.size());
    const auto dobrar = [&](char32_t c) {
        if (c < FIM_DAS_DOBRAS && dobras[c]) s += dobras[c];
        else anexar_utf8(s, c);
    };
    // No step in the loop header: each pass advances by the bytes it consumed, one for a stray
    // byte, otherwise the whole sequence.
    for (size_t i = 0; i < texto.size();) {
        char32_t c = 0;
        const size_t n = sequencia_utf8(texto, i, c);
        if (n == 0) {
            s += texto[i++];  // a stray byte passes as it is
            continue;
        }
        i += n;
        if (c < 0x80) {
            s += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
        } else if (c < 0xC0) {
            // This range holds no capital letters and no row of DOBRAS, so the character is copied
            // unchanged.
            anexar_utf8(s, c);
        } else {
            // Unicode's full lower case of the one character, each result folded.
            const auto m = std::lower_bound(caixa::minusculas.begin(), caixa::minusculas.end(), c,
                                            [](const caixa::Mapeamento& x, char32_t k) { return x.de < k; });
            // No lower-case entry: the character is already lower case or has no case, but may
            // still carry an accent, so it is folded too. The binary search relies on minusculas
            // being sorted by de.
            if (m == caixa::minusculas.end() || m->de != c) {
                dobrar(c);
                continue;
            }
            // A zero is an unused slot. É becomes é here, and dobrar then writes "e".
            for (char32_t r : m->para)
                if (r) dobrar(r);
        }
    }
    return s;
}

std::vector<AlvoDoMercado> mercado_buscar(const Career& career, const FiltroMercado& f) {
    const Clube& meu = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    std::string nome;
    // Normalised once for the whole search. An absent or blank text leaves nome empty, which
    // filters nothing.
    if (f.texto) nome = normalizar_busca(aparar(*f.texto));
    // The rows' texts are written only for the rows kept: first the evaluations.
    struct Achado {
        uint8_t habilidade;
        uint64_t id;
        // Position in career.clubes, not the club's id; with indice it leads back to the player
        // when the rows are written.
        uint64_t clube;
        uint64_t indice;
        int64_t valor;
        int64_t preco;
        bool negociavel;
        bool emprestavel;
        uint8_t participacao_minima;
        Papel papel;
    };
    std::vector<Achado> achados;
    // The borrower is the same for every candidate, so his starters are rated once.
    const std::array<uint8_t, 4> meus_titulares = melhores_titulares(meu);
    for (uint64_t k = 0; k < career.clubes.size(); ++k) {
        const Clube& c = career.clubes[k];
        if (c.id == meu.id) continue;
        // Tested before avaliar_elenco so that squads of excluded clubs are never rated or sorted.
        if ((f.pais && *f.pais != c.pais) || (f.divisao && *f.divisao != c.divisao) || (f.clube && *f.clube != c.id))
            continue;
        const ElencoAvaliado elenco = avaliar_elenco(c);
        for (uint64_t i = 0; i < c.elenco.size(); ++i) {
            if (!passa_nos_baratos(c.elenco[i], elenco.habilidades[i], nome, f)) continue;
            const Avaliacao a = avaliar(c, elenco, i, meu, career.temporada);
            // The limit applies to the asking price, surcharges included, not to the market value;
            // a price equal to it passes.
            if (f.valor_max && a.preco > *f.valor_max) continue;
            if (f.so_negociaveis && (a.recusa || a.recusa_jogador)) continue;
            // The share of 100 has no effect on the result: it only feeds salario_dele, which is
            // not read here.
            const AvaliacaoDeEmprestimo e = avaliar_emprestimo(c, elenco, i, meu, meus_titulares, 100);
            const bool emprestavel = !e.recusa && !e.recusa_jogador;
            if (f.so_emprestimo && !emprestavel) continue;
            achados.push_back(Achado{elenco.habilidades[i], c.elenco[i].id, k, i, a.valor, a.preco,
                                     !a.recusa && !a.recusa_jogador, emprestavel, e.participacao_minima,
                                     elenco.papeis[i]});
        }
    }
    // The id breaks ties, so players of equal ability keep a fixed order although neither sort
    // below is stable.
    const auto ordem = [](const Achado& x, const Achado& y) {
        return x.habilidade != y.habilidade ? x.habilidade > y.habilidade : x.id < y.id;
    };
    // With 5,000 hits only the best 300 are put in order; the rest are dropped unsorted.
    if (achados.size() > LIMITE_DA_BUSCA) {
        std::partial_sort(achados.begin(), achados.begin() + LIMITE_DA_BUSCA, achados.end(), ordem);
        achados.resize(LIMITE_DA_BUSCA);
    } else {
        std::sort(achados.begin(), achados.end(), ordem);
    }
    std::vector<AlvoDoMercado> linhas;
    linhas.reserve(achados.size());
    for (const Achado& x : achados) {
        const Clube& c = career.clubes[x.clube];
        const Jogador& j = c.elenco[x.indice];
        // Filled by position, in the order AlvoDoMercado declares its fields. Neighbours of the
        // same type, such as valor and salario, would swap without a compile error.
        linhas.push_back(AlvoDoMercado{j.id, j.nome, c.nome, c.id, c.pais, c.divisao, codigo_da_posicao(j.posicao),
                                       j.idade, x.habilidade, x.valor, j.salario, j.contrato_ate,
                                       texto_do_papel(x.papel), j.pedido.has_value(), x.preco, x.negociavel,
                                       j.emprestimo.has_value(), x.emprestavel, x.participacao_minima});
    }
    return linhas;
}

// Searches squads only, not academies. The positions returned hold until clubes or that squad is
// changed.
std::variant<LocalDoJogador, Recusa> localizar_jogador(const Career& career, uint64_t id) {
    for (uint64_t c = 0; c < career.clubes.size(); ++c) {
        const auto& elenco = career.clubes[c].elenco;
        for (uint64_t i = 0; i < elenco.size(); ++i)
            if (elenco[i].id == id) return LocalDoJogador{c, i};
    }
    return Recusa{"jogador " + std::to_string(id) + " não existe"};
}

std::optional<Recusa> mercado_listar(Career& career, uint64_t id, std::optional<int64_t> preco) {
    const auto local = localizar_jogador(career, id);
    if (const auto* erro = std::get_if<Recusa>(&local)) return *erro;
    const LocalDoJogador l = std::get<LocalDoJogador>(local);
    // Both sides are positions in clubes, so no id is needed.
    if (l.clube != career.clube) return Recusa{"só dá para anunciar jogador do seu elenco"};
    Jogador& j = career.clubes[l.clube].elenco[l.indice];
    if (j.emprestimo) return Recusa{"ele está emprestado: não é seu para vender"};
    // The same floor as in avaliar: an asking price of 500 is stored as 20,000. Setting pedido is
    // what makes so_a_venda find a player and what replaces his computed price.
    if (preco) j.pedido = std::max<int64_t>(*preco, 20000);
    else j.pedido.reset();
    return std::nullopt;
}
