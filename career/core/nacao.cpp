/*
 * Holds the fixed nation table and looks up its rows by code. nome_da_nacao goes through nacao_de,
 * so both agree on which codes are known. Rows and their text last as long as the program, so the
 * returned pointers and views need no copying or freeing.
 */
#include "career/core/nacao.h"

namespace {
constexpr Confederacao SUL = Confederacao::AmericaDoSul;
constexpr Confederacao EUR = Confederacao::Europa;
constexpr Confederacao AFR = Confederacao::Africa;
constexpr Confederacao ASI = Confederacao::Asia;
constexpr Confederacao NAM = Confederacao::AmericaDoNorte;
}  // namespace

// Keep the row count equal to NUMERO_DE_NACOES: an extra row does not compile, but a missing one
// leaves a blank row at the end, which an empty code would then match. The codes are the game's
// own spelling, such as ALE for Germany, so GER finds nothing.
const std::array<Nacao, NUMERO_DE_NACOES> TabelaDeNacoes = {{
    {"BRA", "Brasil", 5.0f, SUL},
    {"ESP", "Espanha", 4.8f, EUR},
    {"ENG", "Inglaterra", 4.8f, EUR},
    {"ITA", "Itália", 4.4f, EUR},
    {"ALE", "Alemanha", 4.5f, EUR},
    {"FRA", "França", 4.8f, EUR},
    {"POR", "Portugal", 4.0f, EUR},
    {"ARG", "Argentina", 4.5f, SUL},
    {"URU", "Uruguai", 3.2f, SUL},
    {"COL", "Colômbia", 3.0f, SUL},
    {"CHI", "Chile", 2.4f, SUL},
    {"EQU", "Equador", 2.2f, SUL},
    {"PAR", "Paraguai", 2.0f, SUL},
    {"PER", "Peru", 2.0f, SUL},
    {"VEN", "Venezuela", 1.7f, SUL},
    {"BOL", "Bolívia", 1.5f, SUL},
    {"NED", "Holanda", 3.8f, EUR},
    {"BEL", "Bélgica", 3.2f, EUR},
    {"CRO", "Croácia", 2.8f, EUR},
    {"SER", "Sérvia", 2.6f, EUR},
    {"SUI", "Suíça", 2.4f, EUR},
    {"DIN", "Dinamarca", 2.4f, EUR},
    {"TUR", "Turquia", 2.4f, EUR},
    {"SUE", "Suécia", 2.2f, EUR},
    {"POL", "Polônia", 2.2f, EUR},
    {"AUT", "Áustria", 2.0f, EUR},
    {"NOR", "Noruega", 2.0f, EUR},
    {"MAR", "Marrocos", 2.8f, AFR},
    {"SEN", "Senegal", 2.8f, AFR},
    {"NGA", "Nigéria", 2.6f, AFR},
    {"CIV", "Costa do Marfim", 2.4f, AFR},
    {"EGI", "Egito", 2.2f, AFR},
    {"GAN", "Gana", 2.2f, AFR},
    {"CAM", "Camarões", 2.0f, AFR},
    {"TUN", "Tunísia", 1.8f, AFR},
    {"JAP", "Japão", 2.8f, ASI},
    {"COR", "Coreia do Sul", 2.6f, ASI},
    {"IRA", "Irã", 2.2f, ASI},
    {"ARA", "Arábia Saudita", 2.0f, ASI},
    {"AUS", "Austrália", 2.0f, ASI},
    {"CAT", "Catar", 1.6f, ASI},
    {"UZB", "Uzbequistão", 1.6f, ASI},
    {"MEX", "México", 2.8f, NAM},
    {"EUA", "Estados Unidos", 2.8f, NAM},
    {"CRC", "Costa Rica", 1.8f, NAM},
    {"CAN", "Canadá", 1.8f, NAM},
    {"PAN", "Panamá", 1.5f, NAM},
}};

// A linear walk that returns the first match, so codes must stay unique; a duplicate further down
// would never be reached.
const Nacao* nacao_de(std::string_view codigo) {
    for (const Nacao& n : TabelaDeNacoes)
        if (n.codigo == codigo) return &n;
    return nullptr;
}

std::string_view nome_da_nacao(std::string_view codigo) {
    const Nacao* n = nacao_de(codigo);
    // The null check matters because an unknown code is an ordinary input here and yields an empty
    // view.
    return n ? n->nome : std::string_view();
}
