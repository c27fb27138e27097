#include "career/virada/novo_jogo.h"

#include <algorithm>
#include <chrono>

#include "career/club/diretoria.h"
#include "career/club/escalacao.h"
#include "career/club/passagem.h"
#include "career/club/patrocinio.h"
#include "career/core/utf8.h"
#include "career/virada/temporada.h"
#include "career/world/consultas.h"
#include "career/world/geracao.h"
#include "career/world/mundo.h"

namespace {

// The code point that starts at byte i and its length; a byte that starts no valid
// sequence counts as one character that is not white space.
std::pair<char32_t, std::size_t> ler_utf8(std::string_view s, std::size_t i) {
    char32_t cp = 0;
    const std::size_t n = sequencia_utf8(s, i, cp);
    return n ? std::pair{cp, n} : std::pair<char32_t, std::size_t>{0xfffd, 1};
}

uint64_t semente_do_relogio() {
    const auto agora = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ns = std::chrono::duration_cast<std::chrono::nanoseconds>(agora).count();
    return ns < 0 ? 12345 : static_cast<uint64_t>(ns);
}

}  // namespace

std::string nome_do_tecnico(std::string_view digitado) {
    // Characters are walked forwards; the name ends after its last character that is
    // not white space.
    std::size_t inicio = std::string_view::npos;
    std::size_t fim = 0;
    for (std::size_t i = 0; i < digitado.size();) {
        const auto [cp, n] = ler_utf8(digitado, i);
        if (!espaco_unicode(cp)) {
            if (inicio == std::string_view::npos) inicio = i;
            fim = i + n;
        }
        i += n;
    }
    if (inicio == std::string_view::npos) return "Técnico";
    return std::string(digitado.substr(inicio, fim - inicio));
}

ClubeResumo resumir_clube(const Clube& clube) {
    return ClubeResumo{clube.id,      clube.nome,           clube.sigla,   clube.pais,
                       clube.divisao, clube.reputacao,      forca_de(clube), clube.estadio,
                       clube.caixa,   clube.formacao};
}

std::vector<ClubeResumo> clubes_iniciais() {
    const auto paises = resumo_dos_paises();
    std::vector<ClubeResumo> lista;
    for (const Clube& c : montar_clubes(SEMENTE_DO_MUNDO)) {
        const bool jogavel = std::any_of(paises.begin(), paises.end(),
                                         [&](const PaisResumo& p) { return p.codigo == c.pais; });
        if (jogavel) lista.push_back(resumir_clube(c));
    }
    return lista;
}

std::variant<Career, Recusa> novo_jogo_no_mundo(std::vector<Clube> mundo,
                                                const NewGameOptions& opcoes) {
    if (opcoes.clube >= mundo.size()) return Recusa{"clube inexistente"};
    const Clube& escolhido = mundo[opcoes.clube];
    const auto paises = resumo_dos_paises();
    const bool jogavel = std::any_of(paises.begin(), paises.end(),
                                     [&](const PaisResumo& p) { return p.codigo == escolhido.pais; });
    if (!jogavel) {
        return Recusa{"o " + escolhido.nome +
                      " é de um país sem campeonato disputado — não há carreira para dirigir lá"};
    }
    // The start screen's field takes 28 characters; a longer name only comes from outside
    // the page, and would travel into every save and ranking event.
    if (decodifica_utf8(nome_do_tecnico(opcoes.tecnico)).size() > LETRAS_DO_NOME_DO_TECNICO)
        return Recusa{"o nome do técnico passa de 28 letras"};

    Career c;
    c.seed = opcoes.seed ? *opcoes.seed : semente_do_relogio();
    c.proximo_id = calcular_proximo_id(mundo);
    c.tecnico = nome_do_tecnico(opcoes.tecnico);
    c.clube = opcoes.clube;
    c.temporada = 2026;
    c.rodada = 0;
    c.clubes = std::move(mundo);
    c.proxima_conversa = 0;
    c.ultima_janela = 0;
    c.reputacao_tecnico = 30;
    c.sondagem_liberada_em = 0;
    // The tactic (sliders at 0.5, automatic takers, no drawn positions) and the training
    // plan (normal load, no emphasis) start at their records' defaults.
    c.tatica = TaticaEscolhida{};
    c.treino = Plano{};
    c.etapa = Etapa::MeioDeSemana;
    abrir_passagem(c);

    Clube& clube = c.clubes[c.clube];
    c.paciencia = paciencia_inicial(c.reputacao_tecnico, clube.reputacao);
    c.clima_avisado = diretoria::clima(c.paciencia);
    // The user is the club's coach now.
    clube.tecnico.clear();
    clube.ranking_tecnico.clear();

    montar_temporada(c);
    calcular_patrocinios(c.clubes);
    return c;
}

std::variant<Career, Recusa> novo_jogo_no_mundo_inicial(const NewGameOptions& opcoes) {
    return novo_jogo_no_mundo(montar_clubes(SEMENTE_DO_MUNDO), opcoes);
}
