/*
 * Describes the top of a save: the Career table is the root, and the records before it hang from
 * its fields. Reading fills a Career in which absent fields hold defaults, and the upgrade steps
 * then run over it in their listed order. Some defaults serve as marks for those steps, so they
 * must stay distinguishable from values a career can really have. REPUTACAO_AUSENTE is such a
 * mark: 0 would not do, being a reputation a coach can reach.
 */
#pragma once
// Field tables of the career record and of the coach's, dressing-room, training and
// World Cup records, read and written by career/core/json.h.
#include "career/save/registros_competicoes.h"

// The coach's reputation of a save written before it was kept: no reputation (0..100)
// has this value, and the load makes it 30.
inline constexpr uint8_t REPUTACAO_AUSENTE = 255;

namespace json {

template <>
struct Enumeracao<Assunto> {
    // These spellings are the saved form, lower case with underscores, unlike the capitalised ones
    // of Posicao. Their order must follow the enumerators of Assunto.
    static constexpr std::array<std::string_view, 5> nomes{"promessa_quebrada", "quer_sair", "quer_jogar",
                                                           "desanimado", "embalado"};
};

// There is no name for a conversation still unanswered; Conversa expresses that with an empty
// resposta.
template <>
struct Enumeracao<Resposta> {
    static constexpr std::array<std::string_view, 3> nomes{"apoiar", "prometer", "cobrar"};
};

template <>
struct Enumeracao<Carga> {
    static constexpr std::array<std::string_view, 3> nomes{"leve", "normal", "forte"};
};

template <>
struct Enumeracao<Enfase> {
    // No emphasis is a value of its own, "nenhuma", so Plano can require the field instead of
    // allowing null.
    static constexpr std::array<std::string_view, 4> nomes{"nenhuma", "fisico", "tecnico", "mental"};
};

template <>
struct Registro<Conversa> {
    using R = Conversa;
    static constexpr std::string_view nome = "Conversa";
    // An object may leave out resposta and reads as unanswered. The positional form needs all nine
    // values, so an unanswered conversation ends in null there.
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("jogador", &R::jogador),
        obrigatorio("nome", &R::nome),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("temporada", &R::temporada),
        obrigatorio("rodada", &R::rodada),
        obrigatorio("assunto", &R::assunto),
        obrigatorio("variante", &R::variante),
        opcional("resposta", &R::resposta),
    };
};

template <>
struct Registro<TaticaEscolhida> {
    using R = TaticaEscolhida;
    static constexpr std::string_view nome = "TaticaEscolhida";
    // The takers and the positions may be absent, the three settings before them may not. Takers
    // read from a save may name players who have left the squad; soltar_batedores_de_fora, the
    // last upgrade step, deals with them.
    static inline const auto campos = std::tuple{
        obrigatorio("linha", &R::linha),
        obrigatorio("largura", &R::largura),
        obrigatorio("pressao", &R::pressao),
        padrao("batedor_penalti", &R::batedor_penalti),
        padrao("batedor_falta", &R::batedor_falta),
        padrao("batedor_escanteio", &R::batedor_escanteio),
        padrao("posicoes", &R::posicoes),
        padrao("posicoes_da_formacao", &R::posicoes_da_formacao),
    };
};

// Career may lack treino altogether and then keeps its initial plan, but a plan giving only carga
// fails the read.
template <>
struct Registro<Plano> {
    using R = Plano;
    static constexpr std::string_view nome = "Plano";
    static inline const auto campos = std::tuple{
        obrigatorio("carga", &R::carga),
        obrigatorio("enfase", &R::enfase),
    };
};

template <>
struct Registro<Passagem> {
    using R = Passagem;
    static constexpr std::string_view nome = "Passagem";
    // fim alone may be left out, and then reads as none; in the positional form it must be there
    // as null.
    static inline const auto campos = std::tuple{
        obrigatorio("clube", &R::clube),
        obrigatorio("nome", &R::nome),
        obrigatorio("inicio", &R::inicio),
        opcional("fim", &R::fim),
    };
};

template <>
struct Registro<Proposta> {
    using R = Proposta;
    static constexpr std::string_view nome = "Proposta";
    static inline const auto campos = std::tuple{
        obrigatorio("clube", &R::clube),
        obrigatorio("temporada", &R::temporada),
        obrigatorio("rodada", &R::rodada),
        obrigatorio("expira_em", &R::expira_em),
        obrigatorio("objetivo", &R::objetivo),
    };
};

// The absence of a dismissal is expressed in Career, where demissao has a default. Once present it
// must be complete, opcoes included, even if that list is empty.
template <>
struct Registro<Demissao> {
    using R = Demissao;
    static constexpr std::string_view nome = "Demissao";
    static inline const auto campos = std::tuple{
        obrigatorio("clube", &R::clube),
        obrigatorio("nome", &R::nome),
        obrigatorio("motivo", &R::motivo),
        obrigatorio("temporada", &R::temporada),
        obrigatorio("rodada", &R::rodada),
        obrigatorio("opcoes", &R::opcoes),
    };
};

template <>
struct Registro<Selecao> {
    using R = Selecao;
    static constexpr std::string_view nome = "Selecao";
    // time holds the registered players as full records, not as references to the clubs' squads.
    // The national-team screen matches the two by player id.
    static inline const auto campos = std::tuple{
        obrigatorio("nacao", &R::nacao),
        obrigatorio("forca", &R::forca),
        obrigatorio("time", &R::time),
        obrigatorio("origem", &R::origem),
    };
};

template <>
struct Registro<Mundial> {
    using R = Mundial;
    static constexpr std::string_view nome = "Mundial";
    // sua is an index into selecoes, so the teams must keep their order from writing to reading.
    // Nothing in this table checks its range; convocados does so before using it.
    static inline const auto campos = std::tuple{
        obrigatorio("temporada", &R::temporada),
        obrigatorio("torneio", &R::torneio),
        obrigatorio("selecoes", &R::selecoes),
        obrigatorio("data", &R::data),
        opcional("sua", &R::sua),
    };
};

// 31 fields; `copa` is read from older saves and never written.
template <>
struct Registro<Career> {
    using R = Career;
    static constexpr std::string_view nome = "Career";
    // Several defaults rely on the order of the steps. proximo_id is set by acertar_proximo_id
    // before formar_as_bases hands out new ids. An absent paciencia is derived from the reputation
    // before dar_reputacao_e_primeira_passagem runs, so a save lacking both still shows 255 at
    // that point, which counts as 0 and not as the 30 given afterwards. copa is only a way in:
    // trazer_a_copa_unica carries it over to copas.
    static inline const auto campos = std::tuple{
        obrigatorio("seed", &R::seed),
        obrigatorio("tecnico", &R::tecnico),
        obrigatorio("clube", &R::clube),
        obrigatorio("temporada", &R::temporada),
        obrigatorio("rodada", &R::rodada),
        obrigatorio("clubes", &R::clubes),
        obrigatorio("ligas", &R::ligas),
        padrao("copas", &R::copas),
        so_leitura(padrao("copa", &R::copa)),
        padrao("continentais", &R::continentais),
        padrao("mundial", &R::mundial),
        padrao("minha_selecao", &R::minha_selecao),
        padrao("convite_selecao", &R::convite_selecao),
        obrigatorio("tatica", &R::tatica),
        obrigatorio("historico", &R::historico),
        padrao("conversas", &R::conversas),
        padrao("proxima_conversa", &R::proxima_conversa),
        padrao("proximo_id", &R::proximo_id),
        padrao("ultima_janela", &R::ultima_janela),
        // Older saves have no coach reputation: marked here, upgraded after the read. A
        // written 0 is a coach whose standing fell all the way, and stays.
        padrao("reputacao_tecnico", &R::reputacao_tecnico, REPUTACAO_AUSENTE),
        padrao("proposta", &R::proposta),
        padrao("passagens", &R::passagens),
        padrao("ranking_tecnico", &R::ranking_tecnico),
        padrao("sondagem_liberada_em", &R::sondagem_liberada_em),
        padrao("paciencia", &R::paciencia),
        padrao("clima_avisado", &R::clima_avisado),
        padrao("demissao", &R::demissao),
        padrao("treino", &R::treino),
        padrao("etapa", &R::etapa),
        padrao("estaduais", &R::estaduais),
        padrao("livres", &R::livres),
    };
};

}  // namespace json
