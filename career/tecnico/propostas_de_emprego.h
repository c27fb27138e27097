#pragma once
// Job offers: the roll that may put one on the table, the courting board's objective,
// the offer card of the dashboard and the answer to it. The coach's standing is
// cartaz_do_tecnico (cartaz_do_tecnico.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "career/core/invariante.h"
#include "career/core/lib.h"
#include "career/core/recusa.h"
#include "career/core/noticia.h"

// The least standing at which any club makes an offer (or takes a dismissed coach).
namespace tecnico {
inline constexpr uint8_t EXIGENCIA_MINIMA = 38;
}

// Rounds that an offer stays on the table, and that the next roll waits after an offer
// is answered or lapses (or after a new club is taken).
inline constexpr uint32_t RODADAS_PARA_RESPONDER = 3;
inline constexpr uint32_t RODADAS_SEM_SONDAGEM = 8;

// Tags of the roll: after a weekend round, at the end of a season.
inline constexpr uint64_t MARCA_DA_RODADA = 161;
inline constexpr uint64_t MARCA_DO_FIM_DA_TEMPORADA = 178;

// A club as an offer or a dismissal's option shows it.
struct OpcaoDeClube {
    uint64_t clube = 0;
    std::string nome;
    std::string sigla;
    uint8_t divisao = 0;
    std::string nome_divisao;
    uint8_t reputacao = 0;
    uint8_t forca = 0;
    int64_t caixa = 0;
    uint64_t posicao = 0;  // league place once a game is played, else its reputation rank
    uint64_t titulos = 0;
    std::string objetivo;
    bool operator==(const OpcaoDeClube&) const = default;
};

// The offer card: the courting club's card (objetivo the offer's own) and the present club.
struct PropostaDeClube : OpcaoDeClube {
    uint64_t rodadas_para_responder = 0;
    std::string clube_atual;
    std::string divisao_atual;
    uint8_t reputacao_atual = 0;
    bool operator==(const PropostaDeClube&) const = default;
};

// The objective that a courting board states, from the club's place and reputation rank.
std::string objetivo_da_proposta(uint8_t divisao, uint64_t posicao, uint64_t posto, std::string_view nome_divisao);

// Club i's card, its objective that of a courting board computed now.
OpcaoDeClube cartao_do_clube(const Career& career, uint64_t i);

// The codes of the playable countries ("BRA" alone without a package).
std::vector<std::string> paises_jogaveis();

// Clubs that would take the coach, in list order: of a playable country, other than
// `referencia`; at its level (its country and division, or any other country) when
// `na_mesma_faixa` holds for the club's reputation; in its own country at another level
// only a higher division (para_cima) or a lower one; always with the standing `padrao`
// at least the larger of the club's reputation and the minimum.
template <class Faixa>
std::vector<uint64_t> portas_abertas(const Career& career, uint64_t referencia, uint8_t padrao, bool para_cima,
                                     Faixa na_mesma_faixa) {
    const std::vector<std::string> paises = paises_jogaveis();
    const Clube& ref = elemento(career.clubes, referencia, "clube fora da lista");
    std::vector<uint64_t> r;
    for (const Clube& c : career.clubes) {
        if (c.id == referencia) continue;
        bool jogavel = false;
        for (const std::string& p : paises) jogavel = jogavel || p == c.pais;
        if (!jogavel) continue;
        const bool mesmo_nivel = c.pais != ref.pais || c.divisao == ref.divisao;
        const bool serve = mesmo_nivel ? na_mesma_faixa(c.reputacao)
                                       : (para_cima ? c.divisao < ref.divisao : c.divisao > ref.divisao);
        const uint8_t exigencia = c.reputacao > tecnico::EXIGENCIA_MINIMA ? c.reputacao : tecnico::EXIGENCIA_MINIMA;
        if (serve && padrao >= exigencia) r.push_back(c.id);
    }
    return r;
}

// The reputation 8 above a club's, at most 255: the line between clubs of its level that
// court its coach and clubs that would take him after a dismissal.
uint32_t oito_acima(uint8_t reputacao);

// The roll for an offer with its chance and tag: nothing while a dismissal is pending, an
// offer is on the table or the moment is before sondagem_liberada_em; else, when the
// draw falls below the chance and some club qualifies, one of the five best-reputed
// qualifying clubs offers, and the news text is returned.
std::optional<Noticia> gerar_proposta(Career& career, float chance, uint64_t marca);

// The chance of an offer after a weekend round for a standing: 0 below 39, else
// ((cartaz − 38) / 62)² × 0.04.
float chance_de_proposta_na_rodada(uint8_t cartaz);

// The offer card, or nothing without an offer.
std::optional<PropostaDeClube> vista_da_proposta(const Career& career);

struct PropostaRespondida {
    std::string mensagem;
};

// Accepts (changing club) or declines the offer on the table; refuses without an offer,
// changing nothing.
std::variant<PropostaRespondida, Recusa> responder_proposta(Career& career, bool aceitar);
