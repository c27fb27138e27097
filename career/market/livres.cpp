/*
 * Lists the free agents and signs one of them for the coach's club. Both paths use the same demand
 * and the same squad-limit text, so what the list shows agrees with what signing accepts. Signing
 * first checks the offer without changing anything, then moves the player from career.livres to
 * the squad and picks the starters anew.
 */
#include "career/market/livres.h"

#include <algorithm>

#include "career/core/dinheiro.h"
#include "career/core/invariante.h"
#include "career/core/modelo.h"
#include "career/core/nacao.h"
#include "career/core/numeros.h"
#include "career/market/avaliacao.h"

namespace {
std::optional<std::string> elenco_cheio(const Career& career) {
    if (elemento(career.clubes, career.clube, "clube do técnico fora da lista").elenco.size() < ELENCO_MAXIMO) return std::nullopt;
    return "o seu elenco está no limite de " + std::to_string(ELENCO_MAXIMO) + " jogadores";
}
}  // namespace

PedidoDeContrato pedido_do_livre(const Jogador& j) {
    // The fraction is cut off: a base wage of 50,000 gives a demand of 46,000.
    const int64_t base = salario_por_habilidade(habilidade_de(j));
    return PedidoDeContrato{trunca<int64_t>(0.92f * static_cast<float>(base)), contrato::anos_pedidos(j.idade)};
}

std::vector<JogadorLivre> livres(const Career& career) {
    // Worked out once, as it depends on the coach's squad and not on the player; each row carries
    // the same text.
    const std::optional<std::string> recusa = elenco_cheio(career);
    std::vector<JogadorLivre> linhas;
    for (const Jogador& j : career.livres) {
        const PedidoDeContrato p = pedido_do_livre(j);
        linhas.push_back(JogadorLivre{j.id, j.nome, codigo_da_posicao(j.posicao), j.idade, habilidade_de(j),
                                      std::string(nome_da_nacao(j.nacionalidade)), p,
                                      tabela_de_prazos(p.salario, p.anos), recusa});
    }
    std::sort(linhas.begin(), linhas.end(), [](const JogadorLivre& x, const JogadorLivre& y) {
        // The id settles ties, because std::sort does not keep the order of equal elements.
        return x.habilidade != y.habilidade ? x.habilidade > y.habilidade : x.id < y.id;
    });
    return linhas;
}

std::variant<RespostaDaNegociacao, Recusa> contratar_livre(Career& career, uint64_t id, int64_t salario,
                                                           uint32_t anos) {
    if (anos < PRAZO_MINIMO || anos > PRAZO_MAXIMO) return Recusa{"prazo de contrato fora da faixa"};
    if (auto recusa = acima_do_teto(salario)) return std::move(*recusa);
    const auto it = std::find_if(career.livres.begin(), career.livres.end(), [&](const Jogador& j) { return j.id == id; });
    if (it == career.livres.end()) return Recusa{"esse jogador não está no balcão"};
    if (auto recusa = elenco_cheio(career)) return Recusa{std::move(*recusa)};

    const PedidoDeContrato p = pedido_do_livre(*it);
    // The minimum is for the term offered, which may differ from the one he asks for. A lower
    // offer returns it as the third field, and nothing changes.
    const int64_t m = contrato::minimo_para(p.salario, p.anos, anos);
    if (salario < m) return RespostaDaNegociacao{false, recusou_por_menos(it->nome, anos, m), m};

    // Moved out before the erase, which invalidates the iterator; he is then in neither list until
    // the push_back.
    Jogador j = std::move(*it);
    career.livres.erase(it);
    j.salario = salario;
    // Counted from the current season: three years signed in 2026 run to 2029.
    j.contrato_ate = career.temporada + anos;
    j.sem_renovacao = false;
    j.temporadas_livre = 0;
    j.moral = 70;
    j.condicao = 100;
    // Figures and recent form start from zero, so nothing from before the signing counts at the
    // new club.
    j.jogos = 0;
    j.gols = 0;
    j.assistencias = 0;
    j.melhor_partida = 0;
    j.nota_soma = 0.0f;
    j.ultimas_notas.clear();
    j.ultimas_presencas.clear();
    std::string texto = j.nome + " assinou até " + std::to_string(j.contrato_ate) + " por " + reais(salario) + ".";
    Clube& meu = career.clubes[career.clube];
    meu.elenco.push_back(std::move(j));
    // Must follow the push_back, so that he can be chosen too; titulares holds indices into
    // elenco.
    meu.titulares = escolher_titulares(meu.elenco, 0, "4-4-2");
    career.historico.push_back(texto);
    return RespostaDaNegociacao{true, std::move(texto), std::nullopt};
}
