/*
 * Lists the JSON keys of an academy row beside the GarotoDaBase members they stand for, so the row
 * built by base() needs no conversion code of its own.
 */
#pragma once
// Field table of the academy's rows, written to the page in this field order.
#include "career/core/json.h"
#include "career/save/registro.h"
#include "career/telas/base_view.h"

namespace json {

template <>
struct Registro<GarotoDaBase> {
    using R = GarotoDaBase;
    static constexpr std::string_view nome = "GarotoDaBase";
    // preco and recusa are listed for the coach's own players too, where base() leaves them at 0
    // and empty; seu tells those rows apart from another club's.
    static inline const auto campos = std::tuple{
        obrigatorio("id", &R::id),
        obrigatorio("nome", &R::nome),
        obrigatorio("idade", &R::idade),
        obrigatorio("posicao", &R::posicao),
        obrigatorio("habilidade", &R::habilidade),
        obrigatorio("estimativa", &R::estimativa),
        obrigatorio("parecer", &R::parecer),
        obrigatorio("ritmo_base", &R::ritmo_base),
        obrigatorio("ritmo_promovido", &R::ritmo_promovido),
        obrigatorio("salario", &R::salario),
        obrigatorio("temporadas_restantes", &R::temporadas_restantes),
        obrigatorio("cabe_no_elenco", &R::cabe_no_elenco),
        obrigatorio("seu", &R::seu),
        obrigatorio("clube", &R::clube),
        obrigatorio("preco", &R::preco),
        obrigatorio("recusa", &R::recusa),
    };
};

}  // namespace json
