#include "career/telas/base_view.h"

#include <algorithm>

#include "career/core/dinheiro.h"
#include "career/core/gerador.h"
#include "career/core/invariante.h"
#include "career/core/modelo.h"
#include "career/core/sais.h"
#include "career/market/avaliacao.h"
#include "career/world/geracao.h"

std::variant<std::vector<GarotoDaBase>, Recusa> base(const Career& career, std::optional<uint64_t> clube) {
    const uint64_t i = clube.value_or(career.clube);
    if (auto recusa = clube_inexistente(career, i)) return std::move(*recusa);
    const Clube& c = career.clubes[i];
    const Clube& meu = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    const bool seu = i == career.clube;
    std::vector<GarotoDaBase> lista;
    for (uint64_t k = 0; k < c.base.size(); ++k) {
        const Jogador& j = c.base[k];
        GarotoDaBase g;
        g.id = j.id;
        g.nome = j.nome;
        g.idade = j.idade;
        g.posicao = codigo_da_posicao(j.posicao);
        g.habilidade = habilidade_de(j);
        g.estimativa = academia::estimativa(career.temporada, j, seu);
        g.parecer = academia::parecer(g.estimativa);
        const academia::Ritmo r = academia::ritmo(g.estimativa, g.habilidade, c.estrutura.ct);
        g.ritmo_base = r.base;
        g.ritmo_promovido = r.promovido;
        g.salario = salario_por_habilidade(g.habilidade);
        g.temporadas_restantes = static_cast<uint32_t>(std::max(20 - static_cast<int>(j.idade), 0));
        g.cabe_no_elenco = c.elenco.size() < academia::ELENCO_MAXIMO;
        g.seu = seu;
        g.clube = c.nome;
        if (!seu) {
            const AvaliacaoDeGaroto a = avaliar_garoto(c, k, meu);
            g.preco = a.preco;
            g.recusa = a.recusa;
        }
        lista.push_back(std::move(g));
    }
    return lista;
}

std::variant<academia::AcaoNoElenco, Recusa> aposentar(Career& career, uint64_t id,
                                                       const std::optional<std::string>& nome) {
    if (auto recusa = recusa_da_guarda(career, {Guarda::clube_dirigido, Guarda::sem_partida_no_elenco}))
        return std::move(*recusa);
    Clube& c = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    const auto it = std::find_if(c.elenco.begin(), c.elenco.end(), [&](const Jogador& j) { return j.id == id; });
    if (it == c.elenco.end()) return Recusa{"esse jogador não está no seu elenco"};
    if (auto recusa = academia::impedimento_de_aposentadoria(c, *it)) return std::move(*recusa);

    const uint64_t novo_id = std::max(career.proximo_id, calcular_proximo_id(career.clubes));
    std::string frase = it->nome + " (" + std::to_string(it->idade) + " anos) encerrou a carreira. A vaga e " +
                        reais(it->salario) + " de folha por ano ficaram livres.";
    c.elenco.erase(it);
    c.titulares = escolher_titulares(c.elenco, career.momento(), c.formacao);

    if (c.base.size() >= academia::BASE_MAXIMA) {
        frase += " A academia está cheia (" + std::to_string(academia::BASE_MAXIMA) +
                 " garotos), então ninguém entrou no lugar.";
    } else {
        Gerador g = Gerador::novo(semente_de(career.seed, id, SAL_DO_SUBSTITUTO));
        Jogador garoto = gerar_garoto(g, c.reputacao, novo_id, c.pais, career.seed);
        if (nome)
            if (auto limpo = academia::limpar_nome(*nome)) garoto.nome = std::move(*limpo);
        frase += " " + garoto.nome + " (" + std::to_string(garoto.idade) + " anos) entrou na base no lugar dele.";
        c.base.push_back(std::move(garoto));
        career.proximo_id = novo_id + 1;
    }
    career.historico.push_back(frase);
    return academia::AcaoNoElenco{std::move(frase)};
}
