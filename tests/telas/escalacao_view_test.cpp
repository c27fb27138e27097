// The line-up screen's operations: refusals in their order and with their texts, the
// re-seating on a formation change, swaps, the drawing's life and the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "career/club/escalacao.h"
#include "career/club/mudancas_na_escalacao.h"
#include "career/dia/ao_vivo.h"
#include "career/telas/escalacao_view.h"
#include "tests/market/mercado_de_teste.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

std::pair<float, float> lugar(const EscalacaoView& v, size_t s) { return {v.vagas[s].x, v.vagas[s].y}; }

// Gives squad indices, not ids, of the eleven that holds at the current moment. That can differ
// from the stored titulares when a starter is injured.
std::vector<uint64_t> onze(const Career& c) { return titulares_de(c.clubes[c.clube], c.momento()); }

}  // namespace

TEST(TelaDeEscalacao, RecusasNaOrdemComSeusTextos) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    using Op = std::function<std::optional<Recusa>(Career&)>;
    struct Caso {
        const char* nome;
        std::function<void(Career&)> preparar;
        Op op;
        std::string texto;
    };
    const auto nada = [](Career&) {};
    // The squad size is the first index that does not exist, which makes it the smallest bad value
    // for the line-up cases.
    const uint64_t tamanho = carreira_nova().clubes[carreira_nova().clube].elenco.size();
    // Some rows hold two faults to fix the order of the checks: ten entries with a bad index
    // report the count, and a swap with both players absent names the first. 1e39 is too large for
    // a float and becomes infinity, so the infinite case stands for such input.
    const Caso casos[] = {
        {"vaga 11", nada, [](Career& c) { return mover_vaga(c, 11, 0.5f, 0.0f); }, "vaga 11 não existe: são de 0 a 10"},
        {"x infinito (1e39)", nada, [&](Career& c) { return mover_vaga(c, 3, inf, 0.0f); }, "posição inválida"},
        {"y NaN", nada, [&](Career& c) { return mover_vaga(c, 3, 0.5f, nan); }, "posição inválida"},
        {"formação com espaço", nada, [](Career& c) { return definir_formacao(c, "4-4-2 "); },
         "formação desconhecida: 4-4-2 "},
        {"formação em minúsculas", nada, [](Career& c) { return definir_formacao(c, "abc"); },
         "formação desconhecida: abc"},
        {"escalar com 10", nada, [](Career& c) { return escalar(c, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}); },
         "a escalação precisa de 11 jogadores"},
        {"escalar: tamanho antes do índice", nada,
         [&](Career& c) { return escalar(c, {tamanho, 1, 2, 3, 4, 5, 6, 7, 8, 9}); },
         "a escalação precisa de 11 jogadores"},
        {"escalar índice fora", nada, [&](Career& c) { return escalar(c, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, tamanho}); },
         "jogador inexistente na escalação"},
        {"escalar repetido", nada, [](Career& c) { return escalar(c, {0, 1, 2, 3, 3, 5, 6, 7, 8, 9, 10}); },
         "jogador repetido na escalação"},
        {"troca: os dois ausentes nomeia a", nada, [](Career& c) { return trocar_escalacao(c, 999999991, 999999992); },
         "jogador 999999991 não está no elenco"},
        {"troca: b ausente", nada,
         [](Career& c) { return trocar_escalacao(c, c.clubes[c.clube].elenco[0].id, 999999992); },
         "jogador 999999992 não está no elenco"},
        {"troca: dois fora do time", nada,
         [](Career& c) {
             // Collects the players outside the current eleven and turns their indices into ids,
             // because trocar_escalacao takes ids while the line-up stores indices. At least two
             // must be left over.
             const Clube& cl = c.clubes[c.clube];
             std::vector<uint64_t> fora;
             const auto o = onze(c);
             for (uint64_t i = 0; i < cl.elenco.size(); ++i)
                 if (std::find(o.begin(), o.end(), i) == o.end()) fora.push_back(cl.elenco[i].id);
             return trocar_escalacao(c, fora[0], fora[1]);
         },
         "os dois estão fora do time"},
    };
    for (const Caso& k : casos) {
        Career c = carreira_nova();
        k.preparar(c);
        // The copy is compared afterwards on the two parts these operations write to, the coach's
        // club and the tactics, so a refusal may not leave a half-made change.
        const Career antes = c;
        const auto r = k.op(c);
        ASSERT_TRUE(r) << k.nome;
        EXPECT_EQ(r->texto, k.texto) << k.nome;
        EXPECT_EQ(c.clubes[c.clube], antes.clubes[antes.clube]) << k.nome;
        EXPECT_EQ(c.tatica, antes.tatica) << k.nome;
    }
}

TEST(TelaDeEscalacao, AoVivoTrocaEEscalarValemParaOProximoJogo) {
    Career c = carreira_nova();
    ao_vivo(c);
    const auto o = onze(c);
    std::vector<uint64_t> invertido(o.rbegin(), o.rend());
    // An empty result means success, so EXPECT_FALSE here asserts that the change was accepted.
    // The reversed order must be stored exactly as given, with no sorting back by position.
    EXPECT_FALSE(escalar(c, invertido));
    EXPECT_EQ(c.clubes[c.clube].titulares, invertido);
    const Clube& cl = c.clubes[c.clube];
    EXPECT_FALSE(trocar_escalacao(c, cl.elenco[invertido[0]].id, cl.elenco[invertido[1]].id));
    EXPECT_EQ(c.clubes[c.clube].titulares[0], invertido[1]);
}

TEST(TelaDeEscalacao, EncaixeNaGradePeloMoverVaga) {
    struct Caso {
        uint64_t vaga;
        float x, y;
        std::pair<float, float> fica;
    };
    // Rows and columns snap to the nearest value, and halfway points take the lower one: y −0.1
    // goes to −0.2 rather than 0, and x 0.62, equally far from 0.56 and 0.68, goes to 0.56. The
    // goalkeeper stays in the 0.04 column however far forward he is dragged.
    const Caso casos[] = {
        {5, 0.40f, 0.1f, {0.36f, 0.0f}},    // both ties go to the lower index
        {0, 0.9f, -1.0f, {0.04f, -0.2f}},   // the goalkeeper: band "gol", held off the wing
        {0, 0.3f, 0.9f, {0.04f, 0.2f}},
        {3, 0.9f, -0.1f, {0.68f, -0.2f}},
        {7, 0.62f, 0.9f, {0.56f, 0.75f}},
    };
    for (const Caso& k : casos) {
        Career c = carreira_nova();
        // The slot numbers and expected places in the table hold for this formation only, so the
        // test stops if the new career starts with another one.
        ASSERT_EQ(c.clubes[c.clube].formacao, "4-4-2");
        const EscalacaoView antes = escalacao(c);
        EXPECT_TRUE(antes.desenho_padrao);
        ASSERT_FALSE(mover_vaga(c, k.vaga, k.x, k.y));
        const EscalacaoView v = escalacao(c);
        EXPECT_FALSE(v.desenho_padrao);
        // Moving one slot turns the drawing into a custom one, but the other ten must stay exactly
        // where the default put them.
        for (size_t s = 0; s < 11; ++s)
            EXPECT_EQ(lugar(v, s), s == k.vaga ? k.fica : lugar(antes, s)) << k.vaga << " " << s;
        // The same players, and the sliders do not touch the drawing.
        EXPECT_EQ(v.vagas[k.vaga].id, antes.vagas[k.vaga].id);
        // Going back to the default must give a view equal to the first in every field, so a move
        // leaves nothing else behind.
        desenho_padrao(c);
        EXPECT_EQ(escalacao(c), antes);
    }
}

TEST(TelaDeEscalacao, FormacaoNovaMantemOsOnzeEEsqueceODesenho) {
    Career c = carreira_nova();
    // A slot is moved first so that there is a custom drawing to lose; without it the empty
    // posicoes below would prove nothing.
    ASSERT_FALSE(mover_vaga(c, 4, 0.68f, 0.0f));
    const auto antes = onze(c);
    ASSERT_FALSE(definir_formacao(c, "3-5-2"));
    const Clube& cl = c.clubes[c.clube];
    EXPECT_EQ(cl.formacao, "3-5-2");
    EXPECT_TRUE(c.tatica.posicoes.empty());
    // Re-seating changes who stands in which slot, so both lists are sorted as copies and compared
    // as a set of players.
    auto a = antes, d = cl.titulares;
    std::sort(a.begin(), a.end());
    std::sort(d.begin(), d.end());
    EXPECT_EQ(a, d);  // the same eleven players
    const EscalacaoView v = escalacao(c);
    EXPECT_TRUE(v.desenho_padrao);
    EXPECT_EQ(v.formacao, "3-5-2");
    const char* papeis[] = {"GOL", "ZAG", "ZAG", "ZAG", "MEI", "MEI", "MEI", "MEI", "MEI", "ATA", "ATA"};
    for (size_t s = 0; s < 11; ++s) EXPECT_EQ(v.vagas[s].papel, papeis[s]) << s;
    // The goalkeeper's slot takes the best at goal among them.
    uint8_t melhor = 0;
    // The maximum is taken over the eleven already chosen, not the squad: a better goalkeeper
    // among the reserves must not be brought in by a change of formation.
    for (uint64_t i : antes) melhor = std::max(melhor, cl.elenco[i].habilidade_na_posicao(Posicao::Goleiro));
    EXPECT_EQ(v.vagas[0].habilidade, melhor);
    // The same formation again still re-seats and forgets.
    ASSERT_FALSE(mover_vaga(c, 4, 0.68f, 0.0f));
    ASSERT_FALSE(definir_formacao(c, "3-5-2"));
    EXPECT_TRUE(escalacao(c).desenho_padrao);
}

TEST(TelaDeEscalacao, TrocasEVista) {
    Career c = carreira_nova();
    const auto o = onze(c);
    const Clube& cl = c.clubes[c.clube];
    // Climbs from index 0 to the first player who is not in the eleven, so the squad has to be
    // larger than eleven.
    uint64_t fora = 0;
    while (std::find(o.begin(), o.end(), fora) != o.end()) ++fora;
    // A starter and an outsider: the outsider takes exactly his slot.
    ASSERT_FALSE(trocar_escalacao(c, cl.elenco[o[6]].id, cl.elenco[fora].id));
    auto esperado = o;
    esperado[6] = fora;
    EXPECT_EQ(cl.titulares, esperado);
    // Two starters exchange; the same id twice changes nothing.
    ASSERT_FALSE(trocar_escalacao(c, cl.elenco[o[1]].id, cl.elenco[o[2]].id));
    std::swap(esperado[1], esperado[2]);
    EXPECT_EQ(cl.titulares, esperado);
    ASSERT_FALSE(trocar_escalacao(c, cl.elenco[o[1]].id, cl.elenco[o[1]].id));
    EXPECT_EQ(cl.titulares, esperado);

    const EscalacaoView v = escalacao(c);
    EXPECT_EQ(v.formacoes, (std::vector<std::string>{"4-4-2", "4-3-3", "4-2-3-1", "3-5-2", "5-3-2", "4-5-1", "3-4-3"}));
    ASSERT_EQ(v.vagas.size(), 11u);
    // Starters and reserves together must make up the whole squad, with no one lost or listed
    // twice. The bench is a shorter list of at most seven.
    EXPECT_EQ(v.reservas.size() + 11, cl.elenco.size());
    EXPECT_LE(v.banco.size(), 7u);
    for (const auto& r : v.reservas) EXPECT_EQ(std::count(esperado.begin(), esperado.end(), r.indice), 0);
    // These pairs are column and row: the goalkeeper has only the first column and its three
    // middle rows, which is why extreme y values end at −0.2 or 0.2 in the grid test.
    EXPECT_EQ(v.grade.goleiro, (std::vector<std::pair<uint64_t, uint64_t>>{{0, 1}, {0, 2}, {0, 3}}));
}

TEST(TelaDeEscalacao, LesionadoSalvoMostraAEscolhaAutomatica) {
    Career c = carreira_nova();
    Clube& cl = c.clubes[c.clube];
    const auto o = onze(c);
    // The eleven is saved explicitly before the injury, so the view has a stored choice that it
    // must work around.
    ASSERT_FALSE(escalar(c, o));
    cl.elenco[o[5]].lesionado_ate = c.momento() + 3;
    const EscalacaoView v = escalacao(c);
    EXPECT_TRUE(std::none_of(v.vagas.begin(), v.vagas.end(), [&](const auto& s) { return s.id == cl.elenco[o[5]].id; }));
    EXPECT_TRUE(std::any_of(v.reservas.begin(), v.reservas.end(), [&](const auto& r) { return r.indice == o[5]; }));
    // The injured player is listed among the reserves but not on the bench. Reserves carry squad
    // indices and the bench carries ids, hence the two forms of comparison.
    EXPECT_TRUE(std::none_of(v.banco.begin(), v.banco.end(), [&](uint64_t id) { return id == cl.elenco[o[5]].id; }));
    EXPECT_EQ(cl.titulares, o);  // the pick is never stored
    // Once he is fit, the saved eleven is valid again and he returns to slot 5. This works only
    // because the view did not write its replacement into titulares.
    cl.elenco[o[5]].lesionado_ate = 0;
    EXPECT_EQ(escalacao(c).vagas[5].id, cl.elenco[o[5]].id);
}
