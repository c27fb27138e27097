/*
 * Builds one level of a work for the coach's club after a chain of checks, each of which returns
 * its own refusal. The price is read before building and the level after it, so the message pairs
 * what was paid with what now stands.
 */
#include "career/market/investimento.h"

#include "career/club/financas.h"
#include "career/club/obras.h"
#include "career/core/dinheiro.h"
#include "career/core/invariante.h"
#include "career/market/avaliacao.h"

std::variant<Investimento, Recusa> investir(Career& career, std::string_view codigo) {
    const std::optional<Obra> obra = obra_do_codigo(codigo);
    if (!obra) return Recusa{"obra desconhecida: " + std::string(codigo)};
    Clube& clube = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    // Comes before the price, so a club in grave debt is refused whatever the work costs.
    if (saude_do_caixa(clube.caixa, folha_de(career.clubes, career.clube)) == Saude::grave)
        return Recusa{"o clube está endividado demais para obras — equilibre o caixa primeiro"};
    const DescricaoDaObra& d = descricao_da_obra(*obra);
    // No value means the work has no further level to build.
    const std::optional<int64_t> custo = custo_da_obra(clube, *obra);
    if (!custo)
        return Recusa{std::string(d.artigo) + " " + std::string(d.nome) + " já " + std::string(d.esta) + " no nível máximo"};
    // Cash equal to the cost is enough.
    if (clube.caixa < *custo) return Recusa{"a obra custa " + reais(*custo) + " e o seu caixa é de " + reais(clube.caixa)};
    if (auto estouro = estouro_da_obra(clube, *obra)) return std::move(*estouro);
    construir_obra(clube, *obra);
    return Investimento{std::string(d.nome) + " agora no nível " +
                        std::to_string(nivel_da_obra(clube.estrutura, *obra)) + " — " + reais(*custo) +
                        " saíram do caixa."};
}
