#include "career/market/busca.h"

#include <algorithm>
#include <array>

#include "career/core/lib.h"
#include "career/core/texto.h"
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
constexpr Dobra DOBRAS[] = {
    {"a", "àáâãäåāăą"}, {"ae", "æ"}, {"c", "çćĉċč"},     {"d", "ðďđ"},       {"e", "èéêëēĕėęě"},
    {"g", "ĝğģ"},       {"h", "ĥħ"}, {"i", "ìíîïīĭįı"},  {"k", "ķ"},         {"l", "ĺľł"},
    {"n", "ñńņň"},      {"o", "òóôõöøōŏő"}, {"oe", "œ"}, {"r", "ŕř"},        {"s", "śŝşš"},
    {"ss", "ß"},        {"t", "ţť"}, {"th", "þ"},        {"u", "ùúûüūŭůűų"}, {"y", "ýÿŷ"},
    {"z", "źżž"},
};
constexpr char32_t FIM_DAS_DOBRAS = 0x180;

const std::array<const char*, FIM_DAS_DOBRAS>& tabela_de_dobras() {
    static const std::array<const char*, FIM_DAS_DOBRAS> t = [] {
        std::array<const char*, FIM_DAS_DOBRAS> r{};
        for (const Dobra& d : DOBRAS)
            for (char32_t c : decodifica_utf8(d.letras)) r[c] = d.resultado;
        return r;
    }();
    return t;
}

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
        size_t k = fim - 1;
        while (k > ini && (static_cast<uint8_t>(t[k]) & 0xC0) == 0x80) --k;
        const size_t n = sequencia_utf8(t, k, c);
        if (n != fim - k || !espaco_unicode(c)) break;
        fim = k;
    }
    return t.substr(ini, fim - ini);
}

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
    const std::string baixo = minusculas(texto);
    const auto& dobras = tabela_de_dobras();
    std::string s;
    s.reserve(baixo.size());
    for (size_t i = 0; i < baixo.size();) {
        char32_t c = 0;
        const size_t n = sequencia_utf8(baixo, i, c);
        if (n == 0) {
            s += baixo[i++];
            continue;
        }
        if (c < FIM_DAS_DOBRAS && dobras[c]) s += dobras[c];
        else s.append(baixo, i, n);
        i += n;
    }
    return s;
}

std::vector<AlvoDoMercado> mercado_buscar(const Career& career, const FiltroMercado& f) {
    const Clube& meu = career.clubes.at(career.clube);
    std::string nome;
    if (f.texto) nome = normalizar_busca(aparar(*f.texto));
    std::vector<AlvoDoMercado> linhas;
    std::vector<uint8_t> habilidades;
    for (const Clube& c : career.clubes) {
        if (c.id == meu.id) continue;
        if ((f.pais && *f.pais != c.pais) || (f.divisao && *f.divisao != c.divisao) || (f.clube && *f.clube != c.id))
            continue;
        habilidades = habilidades_do_elenco(c);
        for (uint64_t i = 0; i < c.elenco.size(); ++i) {
            const Jogador& j = c.elenco[i];
            if (!passa_nos_baratos(j, habilidades[i], nome, f)) continue;
            const Avaliacao a = avaliar(c, habilidades, i, meu, career.temporada);
            if (f.valor_max && a.preco > *f.valor_max) continue;
            const bool negociavel = !a.recusa && !a.recusa_jogador;
            if (f.so_negociaveis && !negociavel) continue;
            const AvaliacaoDeEmprestimo e = avaliar_emprestimo(c, habilidades, i, meu, 100);
            const bool emprestavel = !e.recusa && !e.recusa_jogador;
            if (f.so_emprestimo && !emprestavel) continue;
            linhas.push_back(AlvoDoMercado{
                j.id, j.nome, c.nome, c.id, c.pais, c.divisao, codigo_da_posicao(j.posicao), j.idade, habilidades[i],
                a.valor, j.salario, j.contrato_ate, texto_do_papel(papel_no_elenco(c, habilidades, i)),
                j.pedido.has_value(), a.preco, negociavel, j.emprestimo.has_value(), emprestavel,
                e.participacao_minima});
        }
    }
    const auto ordem = [](const AlvoDoMercado& x, const AlvoDoMercado& y) {
        return x.habilidade != y.habilidade ? x.habilidade > y.habilidade : x.id < y.id;
    };
    if (linhas.size() > LIMITE_DA_BUSCA) {
        std::partial_sort(linhas.begin(), linhas.begin() + LIMITE_DA_BUSCA, linhas.end(), ordem);
        linhas.resize(LIMITE_DA_BUSCA);
    } else {
        std::sort(linhas.begin(), linhas.end(), ordem);
    }
    return linhas;
}

std::variant<LocalDoJogador, std::string> localizar_jogador(const Career& career, uint64_t id) {
    for (uint64_t c = 0; c < career.clubes.size(); ++c) {
        const auto& elenco = career.clubes[c].elenco;
        for (uint64_t i = 0; i < elenco.size(); ++i)
            if (elenco[i].id == id) return LocalDoJogador{c, i};
    }
    return "jogador " + std::to_string(id) + " não existe";
}

std::optional<std::string> mercado_listar(Career& career, uint64_t id, std::optional<int64_t> preco) {
    if (career.demissao) return SEM_CLUBE;
    const auto local = localizar_jogador(career, id);
    if (const auto* erro = std::get_if<std::string>(&local)) return *erro;
    const LocalDoJogador l = std::get<LocalDoJogador>(local);
    if (l.clube != career.clube) return std::string("só dá para anunciar jogador do seu elenco");
    if (career.partida_ao_vivo) return EM_PARTIDA;
    Jogador& j = career.clubes[l.clube].elenco[l.indice];
    if (j.emprestimo) return std::string("ele está emprestado: não é seu para vender");
    if (preco) j.pedido = std::max<int64_t>(*preco, 20000);
    else j.pedido.reset();
    return std::nullopt;
}
