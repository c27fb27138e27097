#include "career/virada/virada_do_elenco.h"

#include <algorithm>
#include <array>
#include <limits>

#include "career/core/dinheiro.h"
#include "career/core/invariante.h"
#include "career/core/modelo.h"
#include "career/core/sais.h"
#include "career/market/avaliacao.h"
#include "career/market/contratos.h"
#include "career/market/livres.h"
#include "career/virada/aposentadorias.h"
#include "career/world/geracao.h"

namespace virada {

namespace {

// The thirteen attributes in the order of A, and the group each one belongs to for the
// training emphasis: physical, technical, mental.
constexpr std::array<float A::*, 13> ATRIBUTOS = {&A::pac, &A::ace, &A::agi, &A::est, &A::fis, &A::pas, &A::fin,
                                                  &A::dri, &A::def, &A::vis, &A::pos, &A::dec, &A::ref_};
constexpr std::array<uint8_t, 13> GRUPO = {0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2};
constexpr std::array<float, 3> TAMANHO_DO_GRUPO = {5.0f, 4.0f, 4.0f};
using Pesos = std::array<float, 3>;
constexpr Pesos SEM_ENFASE = {1.0f, 1.0f, 1.0f};

constexpr uint8_t IDADE_DO_DECLINIO = 30;

uint32_t somar_temporadas(uint32_t a, uint32_t b) {
    uint32_t r = 0;
    return __builtin_add_overflow(a, b, &r) ? std::numeric_limits<uint32_t>::max() : r;
}

void fazer_aniversario(Jogador& j) {
    if (j.idade < std::numeric_limits<uint8_t>::max()) ++j.idade;
}

// 0 below 30, −1 up to 32, then one more point a year.
float declinio(uint8_t idade) {
    if (idade < IDADE_DO_DECLINIO) return 0.0f;
    if (idade <= 32) return -1.0f;
    return -static_cast<float>(idade - IDADE_DO_DECLINIO);
}

// Every attribute x becomes x × (1 + d × weight ÷ max(h, 1)), then is held in [20, 97]
// (a value that is not a number comes back as 20).
void variar(A& a, float d, uint8_t habilidade, const Pesos& pesos) {
    const float h = static_cast<float>(std::max<uint8_t>(habilidade, 1));
    for (std::size_t k = 0; k < ATRIBUTOS.size(); ++k) {
        float& x = a.*ATRIBUTOS[k];
        x = x * (1.0f + d * pesos[GRUPO[k]] / h);
        x = x == x ? std::clamp(x, 20.0f, 97.0f) : 20.0f;
    }
}

float fator_da_carga(Carga carga) {
    switch (carga) {
        case Carga::leve: return 0.85f;
        case Carga::normal: return 1.0f;
        case Carga::forte: return 1.18f;
    }
    return 1.0f;
}

// The emphasised group weighs 1.5 and the others share what keeps the sum at 13.
Pesos pesos_da_enfase(Enfase enfase) {
    if (enfase == Enfase::nenhuma) return SEM_ENFASE;
    const std::size_t g = static_cast<std::size_t>(enfase) - 1;
    const float n = TAMANHO_DO_GRUPO[g];
    const float outros = (13.0f - 1.5f * n) / (13.0f - n);
    Pesos p = {outros, outros, outros};
    p[g] = 1.5f;
    return p;
}

float fator_do_ct(const Clube& c) { return 1.0f + 0.05f * static_cast<float>(c.estrutura.ct); }

// The index of the best ability in the list among those `aceito` lets through; on equal
// ability the later one. `habilidade` gives each one's.
template <typename Aceito>
std::optional<std::size_t> melhor_de(const std::vector<Jogador>& lista, Aceito aceito) {
    std::optional<std::size_t> melhor;
    uint8_t maior = 0;
    for (std::size_t i = 0; i < lista.size(); ++i) {
        const uint8_t h = habilidade_de(lista[i]);
        if (!aceito(lista[i], h)) continue;
        if (!melhor || h >= maior) {
            melhor = i;
            maior = h;
        }
    }
    return melhor;
}

std::string lista_com_virgulas(const std::vector<std::string>& itens) {
    std::string texto;
    for (const std::string& item : itens) {
        if (!texto.empty()) texto.append(", ");
        texto.append(item);
    }
    return texto;
}

}  // namespace

Gerador gerador_da_virada(const Career& career) {
    return Gerador::novo(semente_de(career.seed, career.temporada, SAL_DA_VIRADA));
}

void preparar_virada(Career& career) {
    career.proximo_id = std::max(career.proximo_id, calcular_proximo_id(career.clubes));
    // The pool too: a stale counter must not hand out a free agent's id again.
    for (const Jogador& j : career.livres)
        if (j.id < std::numeric_limits<uint64_t>::max()) career.proximo_id = std::max(career.proximo_id, j.id + 1);
}

float variacao_do_ano(uint8_t idade, uint8_t habilidade, uint8_t potencial, uint32_t jogos) {
    const float falta = static_cast<float>(std::max(static_cast<int32_t>(potencial) - habilidade, 0));
    if (idade < 24) return falta * 0.18f * (0.5f + 0.5f * std::min(static_cast<float>(jogos) / 30.0f, 1.0f));
    if (idade < IDADE_DO_DECLINIO) return falta * 0.07f;
    return declinio(idade);
}

uint32_t contrato_de_quem_sobe(uint32_t temporada, const Jogador& j) {
    const uint32_t resto = (static_cast<uint32_t>(j.idade) - static_cast<uint32_t>(j.id)) & 3u;
    return somar_temporadas(temporada, 2u + resto);
}

void desenvolver_elenco(Career& career, uint64_t clube) {
    Clube& c = elemento(career.clubes, clube, "clube fora da lista");
    const bool meu = clube == career.clube;
    const float ct = fator_do_ct(c);
    const float carga = meu ? fator_da_carga(career.treino.carga) : 1.0f;
    const Pesos pesos = meu ? pesos_da_enfase(career.treino.enfase) : SEM_ENFASE;
    for (Jogador& j : c.elenco) {
        const uint8_t h = habilidade_de(j);
        if (j.jogos > 0) {
            TemporadaDoJogador t;
            t.temporada = career.temporada;
            t.clube = c.sigla;
            t.divisao = c.divisao;
            t.idade = j.idade;
            t.jogos = j.jogos;
            t.gols = j.gols;
            t.assistencias = j.assistencias;
            t.nota = j.nota_soma / static_cast<float>(j.jogos);
            t.melhor_partida = j.melhor_partida;
            t.habilidade = h;
            j.historico.push_back(std::move(t));
            if (j.historico.size() > LINHAS_DE_HISTORICO)
                j.historico.erase(j.historico.begin(),
                                  j.historico.begin() + static_cast<std::ptrdiff_t>(j.historico.size() - LINHAS_DE_HISTORICO));
        }
        fazer_aniversario(j);
        const float d = variacao_do_ano(j.idade, h, j.potencial, j.jogos);
        // The centre and the plan only speed a growth; a decline is the same everywhere.
        if (d > 0.0f)
            variar(j.atributos, d * ct * carga, h, pesos);
        else
            variar(j.atributos, d, h, SEM_ENFASE);

        j.ultimas_notas.clear();
        j.ultimas_presencas.clear();
        j.promessa.reset();
        j.calado_ate = 0;
        j.lesionado_ate = 0;
        j.suspenso_ate = 0;
        j.jogos = 0;
        j.gols = 0;
        j.assistencias = 0;
        j.melhor_partida = 0;
        j.nota_soma = 0.0f;
        j.condicao = 100;
        j.amarelos = 0;
    }
}

void desenvolver_base(Career& career, uint64_t clube) {
    Clube& c = elemento(career.clubes, clube, "clube fora da lista");
    const float ct = fator_do_ct(c);
    for (Jogador& j : c.base) {
        fazer_aniversario(j);
        const uint8_t h = habilidade_de(j);
        const float falta = static_cast<float>(std::max(static_cast<int32_t>(j.potencial) - h, 0));
        variar(j.atributos, falta * 0.12f * ct, h, SEM_ENFASE);
    }
}

void saidas_da_base(Career& career, uint64_t clube, std::vector<std::string>& mensagens) {
    Clube& c = elemento(career.clubes, clube, "clube fora da lista");
    std::vector<std::string> nomes;
    std::vector<Jogador> ficam;
    for (Jogador& j : c.base) {
        if (j.idade < IDADE_DE_SAIR_DA_BASE) {
            ficam.push_back(std::move(j));
            continue;
        }
        nomes.push_back(std::string(j.nome).append(" (").append(std::to_string(habilidade_de(j))).append(")"));
    }
    c.base = std::move(ficam);
    if (clube == career.clube && !nomes.empty())
        mensagens.push_back(std::string("Saíram da base por idade, sem serem promovidos: ").append(lista_com_virgulas(nomes)));
}

void peneira(Career& career, uint64_t clube, Gerador& g, std::vector<std::string>& mensagens) {
    Clube& c = elemento(career.clubes, clube, "clube fora da lista");
    const std::size_t vagas = c.base.size() < TAMANHO_DA_BASE ? TAMANHO_DA_BASE - c.base.size() : 0;
    const std::size_t n = std::min<std::size_t>(vagas, c.reputacao / 34u + 2u);
    const uint8_t nivel = static_cast<uint8_t>(std::min(c.reputacao + 3 * c.estrutura.base, 100));
    for (std::size_t k = 0; k < n; ++k) c.base.push_back(gerar_garoto(g, nivel, career.proximo_id + k, c.pais, career.seed));
    career.proximo_id += n;
    if (clube == career.clube && n > 0)
        mensagens.push_back(std::string("Peneira: ").append(std::to_string(n)).append(" garoto(s) chegaram às categorias de base."));
}

void juventude_do_clube(Career& career, uint64_t clube, Gerador& g, std::vector<std::string>& mensagens) {
    desenvolver_elenco(career, clube);
    desenvolver_base(career, clube);
    saidas_da_base(career, clube, mensagens);
    peneira(career, clube, g, mensagens);
}

void liberar_veteranos(Career& career, uint64_t clube) {
    Clube& c = elemento(career.clubes, clube, "clube fora da lista");
    if (clube == career.clube || c.elenco.size() < ELENCO_COMPLETO) return;
    std::vector<uint8_t> habilidades;
    for (const Jogador& j : c.elenco) habilidades.push_back(habilidade_de(j));
    std::sort(habilidades.begin(), habilidades.end());
    const uint8_t mediana = habilidades[habilidades.size() / 2];
    for (int vez = 0; vez < 2; ++vez) {
        uint64_t soma = 0;
        for (const Jogador& j : c.elenco) soma += j.idade;
        if (!(static_cast<float>(soma) / static_cast<float>(c.elenco.size()) > 29.0f)) return;
        std::optional<std::size_t> escolhido;
        for (std::size_t i = 0; i < c.elenco.size(); ++i) {
            const Jogador& j = c.elenco[i];
            if (j.idade < 31 || habilidade_de(j) > mediana) continue;
            if (!escolhido || j.idade >= c.elenco[*escolhido].idade) escolhido = i;
        }
        if (!escolhido) return;
        Jogador j = std::move(c.elenco[*escolhido]);
        c.elenco.erase(c.elenco.begin() + static_cast<std::ptrdiff_t>(*escolhido));
        j.temporadas_livre = 0;
        j.sem_renovacao = false;
        career.livres.push_back(std::move(j));
    }
}

namespace {

// Whom a short club looks for: anyone (the fill goes by ability alone), or a goalkeeper.
using Procura = bool (*)(const Jogador&);
bool qualquer_um(const Jogador&) { return true; }
bool e_goleiro(const Jogador& j) { return j.posicao == Posicao::Goleiro; }

std::size_t goleiros_em(const Clube& c) {
    return static_cast<std::size_t>(std::count_if(c.elenco.begin(), c.elenco.end(), e_goleiro));
}

// The free agent a short club takes, among those it looks for: one who has spent a season
// in the pool (who entered it at this close is not yet on offer), better than the
// academy's best of them, and whose wage three times over is below the cash; the best
// ability, the later one on a tie.
std::optional<std::size_t> livre_para_o_clube(const Career& career, const Clube& c, Procura procura) {
    const int64_t caixa = std::max<int64_t>(c.caixa, 0);
    uint8_t melhor_da_base = 0;
    for (const Jogador& j : c.base)
        if (procura(j)) melhor_da_base = std::max(melhor_da_base, habilidade_de(j));
    return melhor_de(career.livres, [&](const Jogador& j, uint8_t h) {
        return procura(j) && j.temporadas_livre != 0 && h > melhor_da_base && 3 * salario_por_habilidade(h) < caixa;
    });
}

// A youngster of any position, from the pass's stream.
auto do_fluxo_da_virada(Gerador& g) {
    return [&g](Career& career, const Clube& c) {
        return gerar_garoto(g, c.reputacao, career.proximo_id++, c.pais, career.seed);
    };
}

// A goalkeeper from a stream of his own, keyed by his id: the pass's stream draws the
// same for every other club whether or not one was made.
Jogador goleiro_feito(Career& career, const Clube& c) {
    const uint64_t id = career.proximo_id++;
    Gerador g = Gerador::novo(semente_de(career.seed, id, SAL_DO_GOLEIRO_DA_VIRADA));
    return gerar_garoto_na_posicao(g, c.reputacao, Posicao::Goleiro, id, c.pais, career.seed);
}

// One more player for a short club, among those `procura` lets through: the pool's pick,
// signed by `assinar` (which sets his terms and gives any news), else the academy's best,
// else a youngster made by `fazer`.
template <typename Assinar, typename Fazer>
void mais_um(Career& career, uint64_t clube, Procura procura, std::vector<std::string>& mensagens, Assinar assinar,
             Fazer fazer) {
    Clube& c = elemento(career.clubes, clube, "clube fora da lista");
    if (const auto livre = livre_para_o_clube(career, c, procura)) {
        Jogador j = std::move(career.livres[*livre]);
        career.livres.erase(career.livres.begin() + static_cast<std::ptrdiff_t>(*livre));
        assinar(j);
        j.temporadas_livre = 0;
        j.moral = 70;
        j.condicao = 100;
        c.elenco.push_back(std::move(j));
        return;
    }
    Jogador j;
    if (const auto garoto = melhor_de(c.base, [&](const Jogador& x, uint8_t) { return procura(x); })) {
        j = std::move(c.base[*garoto]);
        c.base.erase(c.base.begin() + static_cast<std::ptrdiff_t>(*garoto));
    } else {
        j = fazer(career, c);
    }
    j.salario = salario_por_habilidade(habilidade_de(j));
    j.contrato_ate = contrato_de_quem_sobe(career.temporada, j);
    if (clube == career.clube)
        mensagens.push_back(std::string("Elenco curto: ").append(j.nome).append(" subiu da base para completar o grupo."));
    c.elenco.push_back(std::move(j));
}

// The fill's terms for a free agent: his ability's wage, and the contract of who joins at
// the close.
auto nos_termos_da_virada(const Career& career) {
    return [&career](Jogador& j) {
        j.salario = salario_por_habilidade(habilidade_de(j));
        j.contrato_ate = contrato_de_quem_sobe(career.temporada, j);
    };
}

}  // namespace

void completar_elenco(Career& career, uint64_t clube, Gerador& g, std::vector<std::string>& mensagens) {
    while (elemento(career.clubes, clube, "clube fora da lista").elenco.size() < ELENCO_COMPLETO)
        mais_um(career, clube, qualquer_um, mensagens, nos_termos_da_virada(career), do_fluxo_da_virada(g));
}

void goleiro_para_quem_nao_tem(Career& career, uint64_t clube) {
    if (clube == career.clube || goleiros_em(elemento(career.clubes, clube, "clube fora da lista")) > 0) return;
    std::vector<std::string> nenhuma;  // a computer club's signings make no news
    mais_um(career, clube, e_goleiro, nenhuma, nos_termos_da_virada(career), goleiro_feito);
}

void completar_o_elenco_do_usuario(Career& career, Gerador& g, std::vector<std::string>& mensagens) {
    Clube& meu = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    if (meu.elenco.size() >= ELENCO_MINIMO_DO_USUARIO && goleiros_em(meu) > 0) return;
    const auto no_balcao = [&](Jogador& j) {
        // What he asks on the free agents' counter, for the term he asks, from the
        // season that opens.
        const PedidoDeContrato p = pedido_do_livre(j);
        j.salario = contrato::minimo_para(p.salario, p.anos, p.anos);
        j.contrato_ate = somar_temporadas(career.temporada, 1u + p.anos);
        j.sem_renovacao = false;
        mensagens.push_back(std::string("Elenco curto: ")
                                .append(j.nome)
                                .append(" estava sem clube e assinou até ")
                                .append(std::to_string(j.contrato_ate))
                                .append(" por ")
                                .append(reais(j.salario))
                                .append(" ao ano."));
    };
    // What the squad lacks first: its goalkeepers; then ability.
    while (goleiros_em(meu) < GOLEIROS_DO_USUARIO)
        mais_um(career, career.clube, e_goleiro, mensagens, no_balcao, goleiro_feito);
    while (meu.elenco.size() < ELENCO_MINIMO_DO_USUARIO)
        mais_um(career, career.clube, qualquer_um, mensagens, no_balcao, do_fluxo_da_virada(g));
    meu.titulares = escolher_titulares(meu.elenco, 0, meu.formacao);
}

void encerrar_contratos(Career& career, uint64_t clube, std::vector<std::string>& mensagens) {
    Clube& c = elemento(career.clubes, clube, "clube fora da lista");
    // contrato_ate names the season at whose start the player is free.
    const uint32_t ate = somar_temporadas(career.temporada, 1);
    if (clube != career.clube) {
        for (Jogador& j : c.elenco) {
            if (j.contrato_ate > ate) continue;
            j.salario = salario_por_habilidade(habilidade_de(j));
            const uint64_t resto = (j.id * 7u + j.idade) % 3u;
            j.contrato_ate = somar_temporadas(career.temporada, 2u + static_cast<uint32_t>(resto));
        }
        return;
    }
    std::vector<Jogador> ficam;
    for (Jogador& j : c.elenco) {
        if (j.contrato_ate > ate || j.emprestimo) {
            ficam.push_back(std::move(j));
            continue;
        }
        mensagens.push_back(std::string(j.nome)
                                .append(" chegou ao fim do contrato e saiu de graça")
                                .append(j.sem_renovacao ? "" : " — ninguém renovou com ele")
                                .append("."));
        j.temporadas_livre = 0;
        j.sem_renovacao = false;
        career.livres.push_back(std::move(j));
    }
    c.elenco = std::move(ficam);
}

void arrumar_elenco(Career& career, uint64_t clube) {
    Clube& c = elemento(career.clubes, clube, "clube fora da lista");
    for (Jogador& j : c.elenco) {
        j.pedido.reset();
        j.sem_renovacao = false;
    }
    c.titulares = escolher_titulares(c.elenco, 0, c.formacao);
}

void elenco_do_clube(Career& career, uint64_t clube, Gerador& g, std::vector<std::string>& mensagens) {
    liberar_veteranos(career, clube);
    completar_elenco(career, clube, g, mensagens);
    goleiro_para_quem_nao_tem(career, clube);
    encerrar_contratos(career, clube, mensagens);
    arrumar_elenco(career, clube);
}

void renovar_livres(Career& career, std::vector<std::string>& mensagens) {
    struct Livre {
        Jogador jogador;
        uint8_t habilidade = 0;
    };
    std::vector<Livre> ficam;
    for (Jogador& j : career.livres) {
        if (j.temporadas_livre != 0) continue;  // a season in the pool is all he gets
        j.temporadas_livre = 1;
        fazer_aniversario(j);
        if (j.idade >= IDADE_DO_DECLINIO) variar(j.atributos, declinio(j.idade), habilidade_de(j), SEM_ENFASE);
        const uint8_t h = habilidade_de(j);
        j.salario = salario_por_habilidade(h);
        j.contrato_ate = 0;
        j.condicao = 100;
        j.amarelos = 0;
        j.lesionado_ate = 0;
        j.suspenso_ate = 0;
        ficam.push_back(Livre{std::move(j), h});
    }
    std::sort(ficam.begin(), ficam.end(), [](const Livre& x, const Livre& y) {
        if (x.habilidade != y.habilidade) return x.habilidade > y.habilidade;
        if (x.jogador.idade != y.jogador.idade) return x.jogador.idade < y.jogador.idade;
        return x.jogador.id < y.jogador.id;
    });
    career.livres.clear();
    for (Livre& l : ficam) career.livres.push_back(std::move(l.jogador));
    if (!career.livres.empty())
        mensagens.push_back(std::to_string(career.livres.size()).append(" jogadores estão sem clube e assinam de graça."));
}

void virar_os_elencos(Career& career, std::vector<std::string>& mensagens) {
    // All draws from one generator, club after club. The pool stays in the career
    // meanwhile (the squads are filled from it), and the next free id runs above every
    // player of the clubs and of the pool, retired ones included.
    preparar_virada(career);
    Gerador g = gerador_da_virada(career);
    for (uint64_t c = 0; c < career.clubes.size(); ++c) {
        aposentar_jogadores(career, c, g, mensagens);
        juventude_do_clube(career, c, g, mensagens);
        elenco_do_clube(career, c, g, mensagens);
    }
    // The user's club, short after its contracts ended, signs from the pool before it
    // turns over (the draws, if any, come after every club's).
    completar_o_elenco_do_usuario(career, g, mensagens);
    // The next free id is already in the career.
    renovar_livres(career, mensagens);
}

}  // namespace virada
