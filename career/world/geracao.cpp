/*
 * Generates players, names and nationalities from a random generator. A club level becomes an
 * average through media_do_nivel, gerar_atributos spreads that average over the attributes by
 * position, and the youngster functions build on gerar_jogador_na_posicao and then overwrite age
 * and potential. Nationality uses a separate generator seeded from the world's seed, the player's
 * id and a salt, so it leaves the main sequence alone. Callers supply the ids, and
 * calcular_proximo_id finds the next free one.
 */
#include "career/world/geracao.h"

#include <algorithm>
#include <cmath>

#include "career/core/nacao.h"
#include "career/core/numeros.h"
#include "career/core/sais.h"

// Names are picked by index, so reordering this list or the surnames gives other names for the
// same seed.
const std::array<std::string_view, NUMERO_DE_PRIMEIROS_NOMES> PRIMEIROS_NOMES = {
    "Adriano",  "Alan",     "Alex",     "Anderson", "André",   "Bruno",   "Caio",    "Carlos",
    "César",    "Daniel",   "Danilo",   "Diego",    "Douglas", "Eduardo", "Elias",   "Emerson",
    "Everton",  "Fábio",    "Felipe",   "Fernando", "Gabriel", "Geraldo", "Gilberto", "Guilherme",
    "Gustavo",  "Heitor",   "Henrique", "Hugo",     "Igor",    "Ivan",    "Jonas",   "Jorge",
    "José",     "Juliano",  "Kléber",   "Leandro",  "Leonardo", "Lucas",  "Luiz",    "Marcelo",
    "Marcos",   "Mateus",   "Mauro",    "Murilo",   "Nelson",  "Otávio",  "Paulo",   "Pedro",
    "Rafael",   "Renan",    "Ricardo",  "Roberto",  "Lauredo", "Ronaldo", "Samuel",  "Sérgio",
    "Thiago",   "Tomás",    "Vinícius", "Vitor",    "Wagner",  "Wallace", "Wesley",  "Willian",
};

const std::array<std::string_view, NUMERO_DE_SOBRENOMES> SOBRENOMES = {
    "Almeida",   "Alves",      "Amaral",    "Andrade",   "Araújo",    "Azevedo",   "Barbosa",
    "Barros",    "Batista",    "Bezerra",   "Braga",     "Cardoso",   "Carvalho",  "Castro",
    "Coelho",    "Correia",    "Costa",     "Cunha",     "Dias",      "Duarte",    "Esteves",
    "Farias",    "Fernandes",  "Ferreira",  "Fonseca",   "Freitas",   "Gomes",     "Gonçalves",
    "Guimarães", "Lima",       "Lopes",     "Macedo",    "Machado",   "Maia",      "Marques",
    "Martins",   "Medeiros",   "Melo",      "Mendes",    "Miranda",   "Moraes",    "Moreira",
    "Nascimento", "Neves",     "Nogueira",  "Nunes",     "Oliveira",  "Pacheco",   "Paiva",
    "Peixoto",   "Pereira",    "Pinheiro",  "Pinto",     "Queiroz",   "Ramos",     "Rezende",
    "Ribeiro",   "Rocha",      "Vilacoura", "Sales",     "Sampaio",   "Santana",   "Santos",
    "Silva",     "Soares",     "Souza",     "Tavares",   "Teixeira",  "Vasconcelos", "Vieira",
    "Xavier",
};

//                                     pac  ace  agi  est  fis  pas  fin  dri  def  vis  pos  dec  ref_
const std::array<std::array<float, 13>, 4> PERFIS_DE_POSICAO = {{
    /* Goleiro  */ {-12.0f, -8.0f, 2.0f, -4.0f, 4.0f, -8.0f, -25.0f, -20.0f, -10.0f, -4.0f, 6.0f, 2.0f, 10.0f},
    /* Defensor */ {0.0f, 0.0f, -2.0f, 2.0f, 6.0f, -2.0f, -12.0f, -6.0f, 10.0f, -2.0f, 7.0f, 2.0f, -30.0f},
    /* Meia     */ {0.0f, 1.0f, 3.0f, 6.0f, -1.0f, 9.0f, -1.0f, 4.0f, -1.0f, 8.0f, 1.0f, 4.0f, -30.0f},
    /* Atacante */ {5.0f, 5.0f, 4.0f, 0.0f, 1.0f, -1.0f, 11.0f, 7.0f, -12.0f, 0.0f, 3.0f, 1.0f, -30.0f},
}};

// The exponent below 1 makes each further level worth less than the one before: level 0 gives
// 33.52, level 1 about 37.2 and level 100 about 79.6.
float media_do_nivel(uint8_t nivel) {
    return std::pow(static_cast<float>(nivel), 0.55f) * 3.661f + 33.52f;
}

// The two draws stand in separate statements so that the first name is drawn before the surname.
// Inside one expression C++ could leave their order open.
std::string sortear_nome(Gerador& g) {
    const std::string_view primeiro = PRIMEIROS_NOMES[g.escolha(NUMERO_DE_PRIMEIROS_NOMES)];
    const std::string_view sobrenome = SOBRENOMES[g.escolha(NUMERO_DE_SOBRENOMES)];
    std::string nome(primeiro);
    nome += ' ';
    nome += sobrenome;
    return nome;
}

A gerar_atributos(Gerador& g, float media, Posicao posicao) {
    // The enum value is the row index, so the order of Posicao and the rows of the profile table
    // must match.
    const auto& perfil = PERFIS_DE_POSICAO[static_cast<std::size_t>(posicao)];
    std::array<float, 13> v{};
    for (std::size_t k = 0; k < v.size(); ++k) {
        const float z = g.normal();
        // With media 70 and a deviate of 0, a goalkeeper gets 45 in fin and 80 in ref_. With media
        // 50, an outfield player's ref_ comes to 20 and is raised to 25.
        v[k] = std::clamp((media + perfil[k]) + 4.0f * z, 25.0f, 96.0f);
    }
    // Fills A by position, so its members must stand in the same order as the profile columns.
    return A{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12]};
}

Jogador gerar_jogador_na_posicao(Gerador& g, float media, Posicao posicao, uint64_t id) {
    Jogador j;
    j.id = id;
    j.posicao = posicao;
    j.atributos = gerar_atributos(g, media, posicao);
    j.nome = sortear_nome(g);
    j.idade = 24;
    // The clamp keeps the conversion in range, and the sum is done in 32 bits so that it cannot
    // wrap before the cap: a media of 70.8 gives potential 75, one of 253 gives 255.
    const int32_t inteiro = trunca<int32_t>(std::clamp(media, 0.0f, 255.0f));
    j.potencial = static_cast<uint8_t>(std::min(inteiro + 5, 255));
    j.moral = 60;
    j.condicao = 100;
    return j;
}

Jogador gerar_garoto(Gerador& g, uint8_t nivel, uint64_t id, std::string_view pais,
                     uint64_t semente) {
    // A draw of 0.6 gives 2, the Meia row. The cap at 3 keeps the index inside the four positions
    // even if the product reaches 4.
    const uint8_t posicao = std::min<uint8_t>(trunca<uint8_t>(g.uniforme() * 4.0f), 3);
    return gerar_garoto_na_posicao(g, nivel, static_cast<Posicao>(posicao), id, pais, semente);
}

Jogador gerar_garoto_na_posicao(Gerador& g, uint8_t nivel, Posicao posicao, uint64_t id,
                                std::string_view pais, uint64_t semente) {
    const float m = media_do_nivel(nivel);
    // A youngster plays about 10 points below the club's average. The fixed age and potential set
    // by this call are replaced just below.
    Jogador j = gerar_jogador_na_posicao(g, m - 10.0f, posicao, id);
    j.idade = static_cast<uint8_t>(17 + trunca<uint8_t>(g.uniforme() * 3.0f));
    // The range starts 6 points above the club's average. At level 100 a draw of 0.5 gives 95, and
    // a draw of 0.9 passes 97 and is capped.
    j.potencial = std::min<uint8_t>(trunca<uint8_t>(g.uniforme() * 20.0f + (m + 6.0f)), 97);
    // With the same seed, id, country and level, preencher_nacionalidades would draw the same
    // nationality.
    Gerador proprio = Gerador::novo(semente_de(semente, id, SAL_DA_NACIONALIDADE));
    j.nacionalidade = sortear_nacionalidade(proprio, pais, nivel);
    return j;
}

std::string sortear_nacionalidade(Gerador& g, std::string_view pais, uint8_t nivel) {
    // The chance of a foreign nationality rises with the level, from 10% at level 0 to 45% at
    // level 100.
    const float chance = static_cast<float>(nivel) / 100.0f * 0.35f + 0.1f;
    if (!(chance > g.uniforme())) return std::string(pais);
    float total = 0.0f;
    for (const Nacao& n : TabelaDeNacoes) {
        if (pais.size() != 3 || n.codigo != pais) total += n.forca;
    }
    if (total <= 0.0f) return std::string(pais);
    // Picks a nation in proportion to its forca. With strengths 50, 30 and 20 and a draw of 0.6, h
    // starts at 60, falls to 10 and then to -20, so the second nation is chosen.
    float h = g.uniforme() * total;
    for (const Nacao& n : TabelaDeNacoes) {
        if (n.codigo == pais) continue;
        h -= n.forca;
        if (h <= 0.0f) return std::string(n.codigo);
    }
    // Float rounding can leave h just above zero after the last nation, and the home country then
    // answers.
    return std::string(pais);
}

void preencher_nacionalidades(std::vector<Jogador>& jogadores, std::string_view pais,
                              uint8_t nivel, uint64_t semente) {
    for (Jogador& j : jogadores) {
        // Nationalities already set are kept. As each player has his own generator, skipping one
        // does not change the others.
        if (!j.nacionalidade.empty()) continue;
        Gerador g = Gerador::novo(semente_de(semente, j.id, SAL_DA_NACIONALIDADE));
        j.nacionalidade = sortear_nacionalidade(g, pais, nivel);
    }
}

uint64_t calcular_proximo_id(const std::vector<Clube>& clubes) {
    // The flag tells an empty world, where the next id is 0, from one whose highest id is 0, where
    // it is 1.
    bool algum = false;
    uint64_t maior = 0;
    for (const Clube& c : clubes) {
        for (const auto* lista : {&c.elenco, &c.base}) {
            for (const Jogador& j : *lista) {
                maior = algum ? std::max(maior, j.id) : j.id;
                algum = true;
            }
        }
    }
    return algum ? maior + 1 : 0;
}
