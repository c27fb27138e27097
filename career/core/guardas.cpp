/*
 * Decides whether the career's state refuses a set of guards and with which sentence.
 * recusa_da_guarda walks the guards, asks guarda_barra about those in the set, and takes the text
 * of the first that refuses. Only two facts are read: a pending dismissal and an open match.
 */
#include "career/core/guardas.h"

#include <array>

#include "career/core/invariante.h"
#include "career/core/lib.h"

const std::string& frase_da_guarda(Guarda g) {
    // Indexed by the enumerator's value, so the order must follow Guarda. The count check below
    // catches a missing sentence, not two swapped ones.
    static const auto frases = std::to_array<std::string>({
        SEM_CLUBE,
        "não há partida em andamento",
        "termine a partida antes de mexer no elenco",
        "termine a partida antes de mexer no clube",
        "termine a partida antes de negociar",
        "termine a partida antes de responder",
        "termine a partida antes de assumir outro clube",
        "termine a partida antes de salvar",
        "não dá para mudar a formação com a bola rolando",
        "não dá para mover o time com a bola rolando",
    });
    static_assert(std::tuple_size_v<decltype(frases)> == QUANTAS_GUARDAS, "uma frase por guarda");
    return elemento(frases, static_cast<uint8_t>(g), "frase da guarda");
}

bool guarda_barra(const Career& career, Guarda g) {
    switch (g) {
        case Guarda::clube_dirigido: return career.demissao.has_value();
        case Guarda::partida_aberta: return !career.partida_ao_vivo;
        case Guarda::sem_partida_no_elenco:
        case Guarda::sem_partida_no_clube:
        case Guarda::sem_partida_na_negociacao:
        case Guarda::sem_partida_na_resposta:
        case Guarda::sem_partida_na_troca_de_clube:
        case Guarda::sem_partida_no_save:
        case Guarda::sem_partida_na_formacao:
        case Guarda::sem_partida_no_desenho: return career.partida_ao_vivo != nullptr;
        case Guarda::quantas: break;
    }
    // Guarda::quantas refuses nothing.
    return false;
}

std::optional<Recusa> recusa_da_guarda(const Career& career, Guardas guardas) {
    // Lowest enumerator first: with a dismissal pending and a match open, SEM_CLUBE wins over the
    // save guard's sentence.
    for (uint8_t i = 0; i < QUANTAS_GUARDAS; ++i) {
        const auto g = static_cast<Guarda>(i);
        if (guardas.tem(g) && guarda_barra(career, g)) return Recusa{frase_da_guarda(g)};
    }
    return std::nullopt;
}
