// The squad list, the player card, the academy view and a club's page, on the built-in
// world's new career.
#include <gtest/gtest.h>

#include <algorithm>

#include "career/club/academia.h"
#include "career/core/dinheiro.h"
#include "career/core/modelo.h"
#include "career/market/avaliacao.h"
#include "career/telas/base_view.h"
#include "career/telas/ficha.h"
#include "career/telas/perfil_clube.h"
#include "career/world/geracao.h"
#include "tests/virada/carreira_de_jogo.h"

namespace {

// Returned by value, so a test can change its career without affecting the one another test gets.
Career nova() { return carreira_nova(); }

// The coach's squad cut or padded to n players (copies renumbered above every id).
void elenco_de(Career& c, size_t n) {
    // Padding copies the first five players in turn, so the squad must already hold at least five.
    // The next free id is computed once, before any copy is added, and then counted up by hand to
    // keep the ids distinct.
    Clube& meu = c.clubes[c.clube];
    uint64_t id = calcular_proximo_id(c.clubes);
    while (meu.elenco.size() < n) {
        Jogador j = meu.elenco[meu.elenco.size() % 5];
        j.id = id++;
        meu.elenco.push_back(std::move(j));
    }
    meu.elenco.resize(n);
    // The starting eleven is stored as indices into the squad. After a cut some could point past
    // the end, so the eleven is picked again for the new size.
    meu.titulares = escolher_titulares(meu.elenco, c.momento(), meu.formacao);
}

const FichaJogador& de(const std::variant<FichaJogador, Recusa>& r) {
    // The result refers either into the variant passed in or to this static empty card, which lets
    // a test go on after a failed expectation. When the argument is a temporary the reference dies
    // with the full expression, so callers copy the card into a local before using it further.
    static const FichaJogador vazia;
    // The streamed refusal text is evaluated only when the expectation fails. That matters because
    // std::get<Recusa> would throw on a variant that holds a card.
    EXPECT_TRUE(std::holds_alternative<FichaJogador>(r)) << std::get<Recusa>(r).texto;
    return std::holds_alternative<FichaJogador>(r) ? std::get<FichaJogador>(r) : vazia;
}

}  // namespace

TEST(Elenco, ClubeQueNaoExiste) {
    const Career& c = carreira_nova();
    // The club count is the first index out of range, so this checks the boundary exactly. Further
    // down, an absent index stands for the coach's own club.
    const auto fora = elenco(c, c.clubes.size());
    ASSERT_TRUE(std::holds_alternative<Recusa>(fora));
    EXPECT_EQ(std::get<Recusa>(fora).texto, "clube " + std::to_string(c.clubes.size()) + " não existe");
    const auto meu = elenco(c, std::nullopt);
    ASSERT_TRUE(std::holds_alternative<std::vector<JogadorDoElenco>>(meu));
    EXPECT_EQ(std::get<std::vector<JogadorDoElenco>>(meu), linhas_do_elenco(c, c.clube));
}

TEST(Ficha, LivreProprioDeOutroEGoleiro) {
    Career c = nova();
    Clube& meu = c.clubes[c.clube];
    // A free agent.
    Jogador livre = meu.elenco[5];
    // The free agent is a copy of a squad player, so he needs an id of his own; otherwise the
    // lookup could find the original in the squad and return that card.
    livre.id = 777777;
    livre.emprestimo.reset();
    c.livres.push_back(livre);
    {
        const FichaJogador f = de(ficha(c, 777777));
        EXPECT_EQ(f.clube, "sem clube");
        EXPECT_FALSE(f.seu);
        EXPECT_FALSE(f.titular);
        EXPECT_FALSE(f.preco);
        EXPECT_FALSE(f.salario_pedido);
        EXPECT_EQ(f.recusa, "está sem clube — assina de graça no balcão dos livres");
        EXPECT_FALSE(f.pode_aposentar);
    }
    // The coach's own player: no market figures; the stored eleven marks him, injured or not.
    const uint64_t titular = meu.titulares.at(0);
    // An injury ending three rounds after the current moment must read as 3 rounds left. It makes
    // the player unavailable without taking him out of the stored eleven.
    meu.elenco[titular].lesionado_ate = c.momento() + 3;
    {
        const FichaJogador f = de(ficha(c, meu.elenco[titular].id));
        EXPECT_TRUE(f.seu);
        EXPECT_TRUE(f.titular);
        EXPECT_FALSE(f.disponivel);
        EXPECT_EQ(f.motivo, "lesionado (3 rodadas)");
        EXPECT_FALSE(f.preco);
        EXPECT_FALSE(f.salario_pedido);
        EXPECT_FALSE(f.recusa);
        EXPECT_EQ(f.clube, meu.nome);
    }
    // Another club's player: the valuation's price, wage and refusal for the coach's club.
    const Clube& outro = c.clubes[c.clube + 1];
    // The coach's club is passed to avaliar as the buyer, and the card must repeat its figures for
    // every player of the other squad.
    for (uint64_t i = 0; i < outro.elenco.size(); ++i) {
        const FichaJogador f = de(ficha(c, outro.elenco[i].id));
        const Avaliacao a = avaliar(outro, i, meu, c.temporada);
        EXPECT_EQ(f.preco, a.preco);
        EXPECT_EQ(f.salario_pedido, a.salario_pedido);
        // When both the club and the player object, the card shows the club's refusal; the
        // player's own is used only if the club has none.
        EXPECT_EQ(f.recusa, a.recusa ? a.recusa : a.recusa_jogador);
        EXPECT_EQ(f.valor, a.valor);
        EXPECT_FALSE(f.seu);
        EXPECT_FALSE(f.pode_aposentar);
    }
    // Groups: a goalkeeper has four, an outfielder three; values rounded and held to 1..99.
    Jogador& goleiro = meu.elenco[0];
    goleiro.posicao = Posicao::Goleiro;
    // 74.5 rounds up to 75; 0.2 rounds to 0 and is raised to 1; 120 is cut to 99. The three values
    // cover rounding and both ends of the range.
    goleiro.atributos.pac = 74.5f;
    goleiro.atributos.fin = 0.2f;
    goleiro.atributos.ref_ = 120.0f;
    {
        const FichaJogador f = de(ficha(c, goleiro.id));
        ASSERT_EQ(f.grupos.size(), 4u);
        EXPECT_EQ(f.grupos[0].nome, "Físicos");
        EXPECT_EQ(f.grupos[0].atributos[0], (std::pair<std::string, uint8_t>{"Velocidade", 75}));
        EXPECT_EQ(f.grupos[1].atributos[1], (std::pair<std::string, uint8_t>{"Finalização", 1}));
        EXPECT_EQ(f.grupos[2].nome, "Mentais");
        EXPECT_EQ(f.grupos[2].atributos.size(), 3u);
        EXPECT_EQ(f.grupos[3].nome, "Goleiro");
        EXPECT_EQ(f.grupos[3].atributos, (std::vector<std::pair<std::string, uint8_t>>{{"Reflexos", 99}}));
        ASSERT_EQ(f.habilidade_por_posicao.size(), 4u);
        EXPECT_EQ(f.habilidade_por_posicao[0].first, "GOL");
        EXPECT_EQ(f.habilidade_por_posicao[3].first, "ATA");
        // The list runs from GOL to ATA, so for a goalkeeper the first entry and his overall
        // ability must be the same number.
        EXPECT_EQ(f.habilidade_por_posicao[0].second, f.habilidade);
    }
    meu.elenco[1].posicao = Posicao::Atacante;
    EXPECT_EQ(de(ficha(c, meu.elenco[1].id)).grupos.size(), 3u);
    // An academy boy has no card.
    ASSERT_FALSE(meu.base.empty());
    // Academy players are not searched, so a real boy's id gets the same answer as an id that
    // belongs to nobody.
    const auto garoto = ficha(c, meu.base[0].id);
    ASSERT_TRUE(std::holds_alternative<Recusa>(garoto));
    EXPECT_EQ(std::get<Recusa>(garoto).texto, "jogador " + std::to_string(meu.base[0].id) + " não existe");
}

TEST(Ficha, CarreiraValorEAposentadoria) {
    Career c = nova();
    // Nineteen is one more than the squad size at which retirement is hidden at the end of this
    // test, so size does not stand in the way until then.
    elenco_de(c, 19);
    Jogador& j = c.clubes[c.clube].elenco[2];
    // With the current season added, the totals are 10 + 20 + 10 = 40 matches and 1 + 3 + 2 = 6
    // goals. The rating is weighted by matches: (10 × 6.5 + 20 × 7.0 + 80) / 40 = 7.125.
    j.historico = {TemporadaDoJogador{2024, "X", 1, 28, 10, 1, 2, 6.5f, 1, 60},
                   TemporadaDoJogador{2025, "X", 1, 29, 20, 3, 0, 7.0f, 0, 61}};
    j.jogos = 10;
    j.nota_soma = 80.0f;
    j.gols = 2;
    j.melhor_partida = 2;
    j.idade = 36;
    j.contrato_ate = c.temporada;
    j.emprestimo.reset();
    j.atributos = A{};
    FichaJogador f = de(ficha(c, j.id));
    EXPECT_EQ(f.carreira, (CarreiraDoJogador{3, 40, 6, 2, 3, 7.125f}));
    EXPECT_FLOAT_EQ(f.nota, 8.0f);
    EXPECT_EQ(f.valor, 20000);  // the floor
    EXPECT_TRUE(f.pode_aposentar);
    // Not played this season: rating 0 and only the closed seasons counted.
    j.jogos = 0;
    j.nota_soma = 0.0f;
    f = de(ficha(c, j.id));
    EXPECT_EQ(f.nota, 0.0f);
    EXPECT_EQ(f.carreira.temporadas, 2u);
    EXPECT_FLOAT_EQ(f.carreira.nota, 6.8333335f);
    // A loan, a younger age or a squad at its minimum hide the button.
    j.emprestimo = Emprestimo{c.clube + 1, c.temporada + 1, 50};
    EXPECT_FALSE(de(ficha(c, j.id)).pode_aposentar);
    j.emprestimo.reset();
    j.idade = 29;
    EXPECT_FALSE(de(ficha(c, j.id)).pode_aposentar);
    // The age goes up before the squad is cut because 29 was enough to hide the button by itself;
    // the last check is meant to depend on the squad size.
    j.idade = 30;
    // The id is copied out before the squad is resized, so the lookup afterwards does not rely on
    // the reference into it.
    const uint64_t id = j.id;
    elenco_de(c, 18);
    EXPECT_FALSE(de(ficha(c, id)).pode_aposentar);
}

TEST(Base, PropriaEDeOutroClube) {
    Career c = nova();
    Clube& meu = c.clubes[c.clube];
    ASSERT_GE(meu.base.size(), 2u);
    // The two ages pin the countdown: a boy of 19 has one season left, while one of 21 has none
    // and must not go below zero.
    meu.base[0].idade = 21;
    meu.base[1].idade = 19;
    auto r = base(c, std::nullopt);
    ASSERT_TRUE((std::holds_alternative<std::vector<GarotoDaBase>>(r)));
    auto lista = std::get<std::vector<GarotoDaBase>>(r);
    ASSERT_EQ(lista.size(), meu.base.size());
    for (size_t k = 0; k < lista.size(); ++k) {
        const GarotoDaBase& g = lista[k];
        EXPECT_EQ(g.id, meu.base[k].id);
        EXPECT_TRUE(g.seu);
        EXPECT_EQ(g.clube, meu.nome);
        EXPECT_EQ(g.preco, 0);
        EXPECT_FALSE(g.recusa);
        EXPECT_TRUE(g.cabe_no_elenco);
        // The last argument tells the coach's own academy from another club's, and it is false in
        // the second half of the test. The assessment text is then derived from the estimate
        // already in the row.
        EXPECT_EQ(g.estimativa, academia::estimativa(c.temporada, meu.base[k], true));
        EXPECT_EQ(g.parecer, academia::parecer(g.estimativa));
        EXPECT_EQ(g.salario, salario_por_habilidade(g.habilidade));
    }
    EXPECT_EQ(lista[0].temporadas_restantes, 0u);
    EXPECT_EQ(lista[1].temporadas_restantes, 1u);
    // Only the senior squad grows here. At 30 players there is no room for a promotion, and asking
    // for the coach's club by index must behave like asking with no index.
    elenco_de(c, 30);
    lista = std::get<std::vector<GarotoDaBase>>(base(c, c.clube));
    EXPECT_FALSE(lista[0].cabe_no_elenco);

    // Another club's academy: its price and refusal for the coach's club.
    const uint64_t outro = c.clube + 1;
    const Clube& o = c.clubes[outro];
    lista = std::get<std::vector<GarotoDaBase>>(base(c, outro));
    ASSERT_EQ(lista.size(), o.base.size());
    for (size_t k = 0; k < lista.size(); ++k) {
        const AvaliacaoDeGaroto a = avaliar_garoto(o, k, c.clubes[c.clube]);
        EXPECT_FALSE(lista[k].seu);
        EXPECT_EQ(lista[k].preco, a.preco);
        EXPECT_EQ(lista[k].recusa, a.recusa);
        EXPECT_EQ(lista[k].estimativa, academia::estimativa(c.temporada, o.base[k], false));
    }
    // An academy with nobody in it gives an empty list, unlike a club that does not exist, which
    // gives a refusal.
    c.clubes[outro].base.clear();
    EXPECT_TRUE(std::get<std::vector<GarotoDaBase>>(base(c, outro)).empty());
    const auto fora = base(c, c.clubes.size());
    ASSERT_TRUE(std::holds_alternative<Recusa>(fora));
    EXPECT_EQ(std::get<Recusa>(fora).texto, "clube " + std::to_string(c.clubes.size()) + " não existe");
}

TEST(PerfilClube, UltimosEProximosJogos) {
    Career c = nova();
    const Clube& meu = c.clubes[c.clube];
    auto liga = std::find_if(c.ligas.begin(), c.ligas.end(),
                             [&](const Liga& l) { return l.pais == meu.pais && l.divisao == meu.divisao; });
    ASSERT_NE(liga, c.ligas.end());
    // The profiled club: another of the coach's league. Seven rounds played, 2–1 at home
    // each time (so the score reads from the side profiled).
    const uint64_t alvo = liga->clubes[0] == c.clube ? liga->clubes[1] : liga->clubes[0];
    for (size_t r = 0; r < 7; ++r)
        for (Partida& p : liga->rodadas[r]) p.placar = Placar{2, 1};
    const auto v = std::get<PerfilClubeView>(perfil_clube(c, alvo));
    ASSERT_EQ(v.ultimos.size(), 5u);
    ASSERT_EQ(v.proximos.size(), 3u);
    for (size_t k = 0; k < 5; ++k) {
        const JogoDoClube& j = v.ultimos[k];
        // The last matches come newest first, so the five rows are rounds 7 down to 3, and the two
        // oldest results are left out.
        EXPECT_EQ(j.rodada, 7u - k);
        EXPECT_EQ(j.placar, (j.em_casa ? std::pair<uint8_t, uint8_t>{2, 1} : std::pair<uint8_t, uint8_t>{1, 2}));
        // The match is found again in the league's own rounds, so venue and opponent are checked
        // against the source. Shown rounds count from 1 and the vector from 0, hence the
        // subtraction. The club must have a match in every round searched.
        const Partida& p = *std::find_if(liga->rodadas[j.rodada - 1].begin(), liga->rodadas[j.rodada - 1].end(),
                                         [&](const Partida& x) { return x.mandante == alvo || x.visitante == alvo; });
        const uint64_t adversario = p.mandante == alvo ? p.visitante : p.mandante;
        EXPECT_EQ(j.em_casa, p.mandante == alvo);
        EXPECT_EQ(j.adversario, c.clubes[adversario].nome);
        EXPECT_EQ(j.sigla, c.clubes[adversario].sigla);
        EXPECT_EQ(j.contra_voce, adversario == c.clube);
    }
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(v.proximos[k].rodada, 8u + k);
        EXPECT_FALSE(v.proximos[k].placar);
    }
    ASSERT_TRUE(v.tabela);
    EXPECT_EQ(v.tabela->clube, c.clubes[alvo].nome);
    EXPECT_EQ(v.tabela->jogos, 7u);
    // Both totals are made signed before the subtraction, since the balance can be negative: three
    // home and four away matches give 10 goals for, 11 against and a balance of −1.
    EXPECT_EQ(v.tabela->saldo, static_cast<int32_t>(v.tabela->gols_pro) - static_cast<int32_t>(v.tabela->gols_contra));
    EXPECT_FALSE(v.tabela->voce);
    EXPECT_FALSE(v.seu);
    EXPECT_EQ(v.folha, folha_de(c.clubes, alvo));
    EXPECT_EQ(v.clube, resumir_clube(c.clubes[alvo]));
    // The coach's own club: `seu`, and no match against himself.
    const auto proprio = std::get<PerfilClubeView>(perfil_clube(c, c.clube));
    EXPECT_TRUE(proprio.seu);
    EXPECT_TRUE(proprio.tabela->voce);
    EXPECT_TRUE(std::none_of(proprio.ultimos.begin(), proprio.ultimos.end(), [](const JogoDoClube& j) { return j.contra_voce; }));
}

TEST(PerfilClube, SemLigaEForaDoMundo) {
    Career c = nova();
    // Looks for a club whose country and division match no league in the career. Such a club has
    // no table row and no fixtures, yet its payroll must still be added up.
    const auto sem_liga = std::find_if(c.clubes.begin(), c.clubes.end(), [&](const Clube& cl) {
        return std::none_of(c.ligas.begin(), c.ligas.end(),
                            [&](const Liga& l) { return l.pais == cl.pais && l.divisao == cl.divisao; });
    });
    ASSERT_NE(sem_liga, c.clubes.end());
    // The club's id is used as its index here, so the test relies on the two being equal in the
    // built-in world.
    const auto v = std::get<PerfilClubeView>(perfil_clube(c, sem_liga->id));
    EXPECT_FALSE(v.tabela);
    EXPECT_TRUE(v.ultimos.empty());
    EXPECT_TRUE(v.proximos.empty());
    EXPECT_EQ(v.folha, folha_de(c.clubes, sem_liga->id));
    EXPECT_GT(v.folha, 0);
    const auto fora = perfil_clube(c, c.clubes.size());
    EXPECT_EQ(std::get<Recusa>(fora).texto, "clube " + std::to_string(c.clubes.size()) + " não existe");
}
