/*
 * Binds each JSON key to a member of the snapshot's structs. PartidaView is the outer record; its
 * em_campo, banco and outros entries relate to the players on the field, the bench and the other
 * matches, whose tables come before it. The keys are plain strings separate from the member names:
 * renaming a member breaks the build here, but changing a key compiles and alters what the page
 * receives.
 */
#pragma once
// Field tables of the watched match's snapshot, written to the page in this field order.
#include "career/core/json.h"
#include "career/dia/ao_vivo.h"

namespace json {

template <>
struct Registro<JogadorEmCampo> {
    using R = JogadorEmCampo;
    static constexpr std::string_view nome = "JogadorEmCampo";
    // id, nome, posicao and habilidade use the same keys as in the bench table, while the place is
    // given by vaga with x and y here and by idx there.
    static inline const auto campos = std::tuple{
        obrigatorio("vaga", &R::vaga),
        obrigatorio("x", &R::x),
        obrigatorio("y", &R::y),
        obrigatorio("papel", &R::papel),
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("habilidade", &R::habilidade),
        obrigatorio("fora_de_posicao", &R::fora_de_posicao),
        obrigatorio("folego", &R::folego),
        obrigatorio("entrou_do_banco", &R::entrou_do_banco),
        obrigatorio("em_campo", &R::em_campo),
    };
};

template <>
struct Registro<JogadorNoBanco> {
    using R = JogadorNoBanco;
    static constexpr std::string_view nome = "JogadorNoBanco";
    static inline const auto campos = std::tuple{
        obrigatorio("idx", &R::idx),
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("habilidade", &R::habilidade),
        obrigatorio("usado", &R::usado),
    };
};

template <>
struct Registro<OutroJogo> {
    using R = OutroJogo;
    static constexpr std::string_view nome = "OutroJogo";
    // The team keys match those of PartidaView, but the score is under gols here and under placar
    // there.
    static inline const auto campos = std::tuple{
        obrigatorio("divisao", &R::divisao),
        obrigatorio("mandante", &R::mandante),
        obrigatorio("visitante", &R::visitante),
        obrigatorio("sigla_m", &R::sigla_m),
        obrigatorio("sigla_v", &R::sigla_v),
        obrigatorio("gols", &R::gols),
    };
};

template <>
struct Registro<PartidaView> {
    using R = PartidaView;
    static constexpr std::string_view nome = "PartidaView";
    // A member added to PartidaView stays out of the table until it gets an entry here, and
    // nothing in this list reports the omission. The key em_campo also occurs in JogadorEmCampo,
    // for a different member.
    static inline const auto campos = std::tuple{
        obrigatorio("em_andamento", &R::em_andamento),
        obrigatorio("minuto", &R::minuto),
        obrigatorio("terminou", &R::terminou),
        obrigatorio("mandante", &R::mandante),
        obrigatorio("visitante", &R::visitante),
        obrigatorio("sigla_m", &R::sigla_m),
        obrigatorio("sigla_v", &R::sigla_v),
        obrigatorio("voce_manda", &R::voce_manda),
        obrigatorio("placar", &R::placar),
        obrigatorio("subs_restantes", &R::subs_restantes),
        obrigatorio("em_campo", &R::em_campo),
        obrigatorio("banco", &R::banco),
        obrigatorio("outros", &R::outros),
        obrigatorio("posse", &R::posse),
        obrigatorio("chutes", &R::chutes),
        obrigatorio("no_gol", &R::no_gol),
        obrigatorio("desarmes", &R::desarmes),
        obrigatorio("erros_passe", &R::erros_passe),
    };
};

}  // namespace json
