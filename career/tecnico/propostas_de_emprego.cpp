/*
 * Puts at most one job offer on the table and carries it to its answer. gerar_proposta draws
 * against a chance, filters clubs by the coach's standing and stores the chosen one in
 * career.proposta with its deadline and objective. vista_da_proposta rebuilds the card from that
 * record on demand, and responder_proposta clears it, starts the waiting period and, on
 * acceptance, hands over to assumir_clube. The club card built here serves both the stored
 * objective and the view.
 */
#include "career/tecnico/propostas_de_emprego.h"

#include <algorithm>

#include "career/club/escalacao.h"
#include "career/competitions/liga.h"
#include "career/competitions/reputacao.h"
#include "career/core/gerador.h"
#include "career/core/invariante.h"
#include "career/core/sais.h"
#include "career/tecnico/cartaz_do_tecnico.h"
#include "career/tecnico/demissao.h"
#include "career/world/consultas.h"

// The first match wins, so a bad run outranks the rest: expected 1st but lying 6th in division 1
// gives the rebuilding text (6 > 5), although 6 is also below 7. In division 2, expected 6th and
// lying 5th gives promotion; lying 8th gives the last text.
std::string objetivo_da_proposta(uint8_t divisao, uint64_t posicao, uint64_t posto, std::string_view nome_divisao) {
    std::string t;
    if (posicao > posto + 4) {
        t.append("Tirar o clube da situação em que está na ").append(nome_divisao);
        t.append(" — a diretoria fala em reconstrução.");
    } else if (divisao >= 2 && posicao <= posto) {
        t.append("Buscar o acesso: a diretoria considera a ").append(nome_divisao).append(" um lugar de passagem.");
    } else if (divisao == 1 && posicao < 7) {
        t = "Brigar por título e por vaga na Libertadores.";
    } else {
        t.append("Colocar o clube na parte de cima da ").append(nome_divisao).append(".");
    }
    return t;
}

OpcaoDeClube cartao_do_clube(const Career& career, uint64_t i) {
    const Clube& c = elemento(career.clubes, i, "clube fora da lista");
    const SituacaoDoClube s = situacao_do_clube(career, i);
    OpcaoDeClube o;
    o.clube = i;
    o.nome = c.nome;
    o.sigla = c.sigla;
    o.divisao = c.divisao;
    o.nome_divisao = nome_da_divisao(c.pais, c.divisao);
    o.reputacao = c.reputacao;
    o.forca = forca_de(c);
    o.caixa = c.caixa;
    // Before the first game both places passed to objetivo_da_proposta are the reputation rank, so
    // the rebuilding text cannot come up then.
    o.posicao = s.jogos >= 1 ? s.posicao : s.posicao_esperada;
    o.titulos = c.titulos.size();
    o.objetivo = objetivo_da_proposta(c.divisao, o.posicao, s.posicao_esperada, o.nome_divisao);
    return o;
}

std::vector<std::string> paises_jogaveis() {
    std::vector<std::string> r;
    for (const PaisResumo& p : resumo_dos_paises()) r.push_back(p.codigo);
    return r;
}

// The sum is made in unsigned int, so 250 + 8 is 258 and is cut to 255 instead of wrapping as a
// byte would.
uint32_t oito_acima(uint8_t reputacao) { return std::min<uint32_t>(reputacao + 8u, 255u); }

float chance_de_proposta_na_rodada(uint8_t cartaz) {
    // Squaring would otherwise turn a low standing into a positive chance: 7 is as far below 38 as
    // 69 is above it. A standing of 69 gives 0.5² × 0.04 = 0.01, and 100 gives 0.04.
    if (cartaz < tecnico::EXIGENCIA_MINIMA + 1) return 0.0f;
    const float x = static_cast<float>(cartaz - tecnico::EXIGENCIA_MINIMA) / 62.0f;
    return x * x * 0.04f;
}

std::optional<Noticia> gerar_proposta(Career& career, float chance, uint64_t marca) {
    const uint32_t agora = career.momento();
    if (career.demissao || career.proposta || agora < career.sondagem_liberada_em) return std::nullopt;
    // The draw depends only on the career's seed, the moment, the tag and the salt, so repeating
    // it at the same point gives the same result. The tag fills the low 8 bits, so both tags can
    // roll at one moment with different seeds; a tag above 255 would run into the moment's bits.
    Gerador g = Gerador::novo(semente_de(career.seed, (static_cast<uint64_t>(agora) << 8) | marca, SAL_DA_PROPOSTA_DE_EMPREGO));
    if (!(chance > g.uniforme())) return std::nullopt;

    const uint8_t cartaz = cartaz_do_tecnico(career);
    const uint32_t acima = oito_acima(elemento(career.clubes, career.clube, "clube do técnico fora da lista").reputacao);
    // At the club's own level, the band starts at 8 above its reputation and ends at the coach's
    // standing: from a club of 60, a standing of 75 opens clubs of 68 to 75. Higher divisions of
    // the same country skip the lower bound but still need the standing.
    std::vector<uint64_t> candidatos =
        portas_abertas(career, career.clube, cartaz, true, [&](uint8_t rep) { return rep >= acima; });
    if (candidatos.empty()) return std::nullopt;
    // portas_abertas returns list order, so the sort must come before the pick among the first
    // five.
    ordenar_clubes_por_reputacao(candidatos, career.clubes);
    const uint64_t n = std::min<uint64_t>(5, candidatos.size());
    const uint64_t escolhido = candidatos[g.escolha(n)];

    const OpcaoDeClube cartao = cartao_do_clube(career, escolhido);
    // The objective is saved with the offer, so later results don't change what the board
    // promised.
    career.proposta = Proposta{escolhido, career.temporada, career.rodada, agora + RODADAS_PARA_RESPONDER,
                               cartao.objetivo};
    std::string texto(cartao.nome);
    texto.append(" (").append(cartao.nome_divisao).append(") procurou você. Há uma proposta na mesa — responda em até ");
    texto.append(std::to_string(RODADAS_PARA_RESPONDER)).append(" rodadas.");
    return Noticia{std::move(texto)};
}

std::optional<PropostaDeClube> vista_da_proposta(const Career& career) {
    if (!career.proposta) return std::nullopt;
    const Proposta& p = *career.proposta;
    const Clube& atual = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    // Signed, because the moment may have passed the deadline: 13 − 11 leaves 2 rounds, while 13 −
    // 15 is −2 and shows as 0.
    const int64_t faltam = static_cast<int64_t>(p.expira_em) - static_cast<int64_t>(career.momento());
    PropostaDeClube v;
    // Fills only the inherited card part. The objective computed now is then replaced by the one
    // stored with the offer.
    static_cast<OpcaoDeClube&>(v) = cartao_do_clube(career, p.clube);
    v.objetivo = p.objetivo;
    v.rodadas_para_responder = faltam > 0 ? static_cast<uint64_t>(faltam) : 0u;
    v.clube_atual = atual.nome;
    v.divisao_atual = nome_da_divisao(atual.pais, atual.divisao);
    v.reputacao_atual = atual.reputacao;
    return v;
}

std::variant<PropostaRespondida, Recusa> responder_proposta(Career& career, bool aceitar) {
    if (!career.proposta) return Recusa{"não há proposta na mesa"};
    // Copied out first, since the reset below destroys the offer. Both answers clear it and start
    // the waiting period.
    const uint64_t oferta = career.proposta->clube;
    career.proposta.reset();
    career.sondagem_liberada_em = career.momento() + RODADAS_SEM_SONDAGEM;
    std::string m;
    if (aceitar) {
        // A copy taken before the change, because career.clube names the new club afterwards.
        const std::string antigo = elemento(career.clubes, career.clube, "clube do técnico fora da lista").nome;
        assumir_clube(career, oferta, true);
        const Clube& novo = elemento(career.clubes, oferta, "clube fora da lista");
        m.append("Você deixou o ").append(antigo).append(" e assumiu o ").append(novo.nome);
        m.append(" (").append(nome_da_divisao(novo.pais, novo.divisao)).append(").");
    } else {
        m.append("Você recusou o convite do ").append(elemento(career.clubes, oferta, "clube fora da lista").nome).append(" e segue no comando.");
    }
    career.historico.push_back(m);
    return PropostaRespondida{m};
}
