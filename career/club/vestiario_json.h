/*
 * Specialises Registro for the dressing-room view structs, pairing each JSON key with a member
 * pointer; a conversation's row nests its answer options through the opcoes vector.
 */
#pragma once
// Field tables of the dressing-room screen, written to the page in this field order.
#include "career/club/vestiario.h"
#include "career/core/json.h"

namespace json {

// Stands ahead of the ConversaView table, whose opcoes member holds a vector of this type.
template <>
struct Registro<OpcaoDeResposta> {
    using R = OpcaoDeResposta;
    static constexpr std::string_view nome = "OpcaoDeResposta";
    static inline const auto campos = std::tuple{
        obrigatorio("resposta", &R::resposta),
        obrigatorio("rotulo", &R::rotulo),
        obrigatorio("efeito", &R::efeito),
    };
};

template <>
struct Registro<ConversaView> {
    using R = ConversaView;
    static constexpr std::string_view nome = "ConversaView";
    // Keys repeat the member names, but as separate strings: renaming a member leaves the key the
    // page reads unchanged until it is edited here too.
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("jogador", &R::jogador),
        obrigatorio("nome", &R::nome),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("temporada", &R::temporada),
        obrigatorio("rodada", &R::rodada),
        obrigatorio("assunto", &R::assunto),
        obrigatorio("fala", &R::fala),
        obrigatorio("contexto", &R::contexto),
        obrigatorio("moral", &R::moral),
        obrigatorio("opcoes", &R::opcoes),
        obrigatorio("retorno", &R::retorno),
    };
};

}  // namespace json
