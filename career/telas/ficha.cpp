/*
 * Builds the squad list and the player card from the career without changing it. A card starts in
 * ficha_do_jogador, which fills what holds for any player, with grupos_de and carreira_de
 * supplying the attribute groups and the career totals. ficha() then adds what depends on where
 * the player was found: club, starter flag, price and refusal for a squad player, or fixed texts
 * for a free agent. Fields that a path does not set keep the defaults of FichaJogador.
 */
#include "career/telas/ficha.h"

#include <algorithm>

#include "career/club/academia.h"
#include "career/club/disponibilidade.h"
#include "career/club/escalacao.h"
#include "career/core/invariante.h"
#include "career/core/nacao.h"
#include "career/core/numeros.h"
#include "career/market/avaliacao.h"

namespace {

// Rounds first and clamps after, so a rounded 0 shows as 1 and a rounded 120 as 99.
uint8_t valor_do_atributo(float v) { return std::clamp<uint8_t>(arredonda<uint8_t>(v), 1, 99); }

std::vector<GrupoDeAtributos> grupos_de(const Jogador& j) {
    const A& a = j.atributos;
    const auto grupo = [](const char* nome, std::initializer_list<std::pair<const char*, float>> lista) {
        GrupoDeAtributos g{nome, {}};
        for (const auto& [rotulo, v] : lista) g.atributos.emplace_back(rotulo, valor_do_atributo(v));
        return g;
    };
    std::vector<GrupoDeAtributos> grupos{
        grupo("Físicos", {{"Velocidade", a.pac}, {"Aceleração", a.ace}, {"Agilidade", a.agi}, {"Fôlego", a.est},
                          {"Físico", a.fis}}),
        grupo("Técnicos", {{"Passe", a.pas}, {"Finalização", a.fin}, {"Drible", a.dri}, {"Marcação", a.def}}),
        grupo("Mentais", {{"Visão de jogo", a.vis}, {"Posicionamento", a.pos}, {"Decisão", a.dec}}),
    };
    // Appended last and for goalkeepers alone: their card has four groups, that of any other
    // player three.
    if (j.posicao == Posicao::Goleiro) grupos.push_back(grupo("Goleiro", {{"Reflexos", a.ref_}}));
    return grupos;
}

// Starts from the season in progress, kept on the player himself, and adds each closed season from
// historico.
CarreiraDoJogador carreira_de(const Jogador& j) {
    CarreiraDoJogador c;
    // The current season counts once he has played in it: with three closed seasons, 0 games now
    // gives 3 and 1 game gives 4.
    c.temporadas = j.historico.size() + (j.jogos > 0 ? 1u : 0u);
    c.jogos = j.jogos;
    c.gols = j.gols;
    c.assistencias = j.assistencias;
    c.melhor_partida = j.melhor_partida;
    float soma = j.nota_soma;
    for (const TemporadaDoJogador& t : j.historico) {
        c.jogos += t.jogos;
        c.gols += t.gols;
        c.assistencias += t.assistencias;
        c.melhor_partida += t.melhor_partida;
        // A closed season stores its average, so it is weighted by its games to get back a sum. 30
        // games at 7.0 add 210; with a current nota_soma of 60 over 10 games the career average is
        // 270 / 40 = 6.75.
        soma = soma + static_cast<float>(t.jogos) * t.nota;
    }
    // A player without a single game gets 0 instead of a division by zero.
    c.nota = c.jogos == 0 ? 0.0f : soma / static_cast<float>(c.jogos);
    return c;
}

// What the card shows of any player, club or not.
FichaJogador ficha_do_jogador(const Career& career, const Jogador& j) {
    const Disponibilidade d = disponibilidade(j, career.momento());
    FichaJogador f;
    f.id = j.id;
    f.nome = j.nome;
    f.idade = j.idade;
    f.posicao = codigo_da_posicao(j.posicao);
    f.habilidade = habilidade_de(j);
    for (const Posicao p : {Posicao::Goleiro, Posicao::Defensor, Posicao::Meia, Posicao::Atacante})
        f.habilidade_por_posicao.emplace_back(codigo_da_posicao(p), j.habilidade_na_posicao(p));
    f.moral = j.moral;
    f.condicao = j.condicao;
    f.disponivel = d.disponivel;
    f.motivo = d.motivo;
    f.jogos = j.jogos;
    f.gols = j.gols;
    f.assistencias = j.assistencias;
    f.nota = nota_da_temporada(j);
    f.melhor_partida = j.melhor_partida;
    f.selecoes = j.selecoes;
    f.nacionalidade = std::string(nome_da_nacao(j.nacionalidade));
    f.convocacoes = j.convocacoes;
    f.grupos = grupos_de(j);
    f.valor = valor_de_mercado(j, career.temporada);
    f.salario = j.salario;
    f.contrato_ate = j.contrato_ate;
    // dono is an index into career.clubes; one out of range leaves emprestado_de empty instead of
    // reading past the list.
    if (j.emprestimo && j.emprestimo->dono < career.clubes.size())
        f.emprestado_de = career.clubes[j.emprestimo->dono].nome;
    f.pedido = j.pedido;
    f.historico = j.historico;
    f.carreira = carreira_de(j);
    return f;
}

}  // namespace

std::variant<std::vector<JogadorDoElenco>, Recusa> elenco(const Career& career, std::optional<uint64_t> clube) {
    const uint64_t i = clube.value_or(career.clube);
    // Must come before linhas_do_elenco, since the caller's number is used as a club index there.
    if (auto recusa = clube_inexistente(career, i)) return std::move(*recusa);
    return linhas_do_elenco(career, i);
}

std::variant<FichaJogador, Recusa> ficha(const Career& career, uint64_t id) {
    for (const Clube& c : career.clubes) {
        for (uint64_t i = 0; i < c.elenco.size(); ++i) {
            const Jogador& j = c.elenco[i];
            if (j.id != id) continue;
            FichaJogador f = ficha_do_jogador(career, j);
            // career.clube is an index here and is compared with c.id below, so a club's id has to
            // equal its position in the list.
            const Clube& meu = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
            f.clube = c.nome;
            f.seu = c.id == career.clube;
            // The coach's club: its saved eleven as stored; any other: the eleven it fields.
            const std::vector<uint64_t> onze = f.seu ? c.titulares : titulares_de(c, career.momento());
            // The eleven holds squad indices, not player ids, hence the search for i.
            f.titular = std::find(onze.begin(), onze.end(), i) != onze.end();
            if (!f.seu) {
                const Avaliacao a = avaliar(c, i, meu, career.temporada);
                f.preco = a.preco;
                f.salario_pedido = a.salario_pedido;
                // The refusal in a.recusa wins; recusa_jogador is shown when the first is empty.
                f.recusa = a.recusa ? a.recusa : a.recusa_jogador;
            }
            // The academy is asked about the coach's own players alone; for anyone else the flag
            // is false at once.
            f.pode_aposentar = f.seu && !academia::impedimento_de_aposentadoria(c, j);
            return f;
        }
    }
    // Reached when no squad holds the id. The card is still returned as a success, with recusa
    // carrying a text and preco left empty.
    for (const Jogador& j : career.livres) {
        if (j.id != id) continue;
        FichaJogador f = ficha_do_jogador(career, j);
        f.clube = "sem clube";
        f.recusa = "está sem clube — assina de graça no balcão dos livres";
        return f;
    }
    return Recusa{"jogador " + std::to_string(id) + " não existe"};
}
