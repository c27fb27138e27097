/*
 * Turns the clubs of a data package into the clubs of a new world. The selecting functions return
 * pointers into the package, which they do not own: clubs are grouped by country and level, the
 * best of each group fill a playable division, and the clubs of other countries are gathered
 * apart. Building then takes one club at a time, drawing squad, academy and cash from a generator
 * and a running player id that the caller carries from club to club. The order of building
 * therefore decides what each club gets.
 */
#include "career/world/montagem.h"

#include <algorithm>
#include <array>

#include "career/world/geracao.h"
#include "career/core/dinheiro.h"
#include "career/core/modelo.h"
#include "career/core/numeros.h"

namespace {

// The division's size: that of the first division of this level in the first country
// of this code; 20 when there is none.
uint64_t tamanho_da_divisao(const Pacote& pacote, std::string_view pais, uint8_t nivel) {
    for (const PaisPacote& p : pacote.paises) {
        if (p.codigo != pais) continue;
        for (const DivisaoPacote& d : p.divisoes)
            if (d.nivel == nivel) return d.clubes;
        // A later entry with the same code is not consulted even when this one lacks the level;
        // the default of 20 applies instead.
        break;
    }
    return 20;
}

// The best `tamanho` of the candidates (in package order), best first. Only those are
// ordered; ties keep package order, as the pointers into the package's list do.
std::vector<const ClubePacote*> melhores(std::vector<const ClubePacote*> clubes, uint64_t tamanho) {
    // Bounded by the candidates at hand, so a short list comes back whole and the sort's middle
    // never lies past the end.
    const auto primeiros = static_cast<size_t>(std::min<uint64_t>(tamanho, clubes.size()));
    std::partial_sort(clubes.begin(), clubes.begin() + static_cast<std::ptrdiff_t>(primeiros), clubes.end(),
                      [](const ClubePacote* a, const ClubePacote* b) {
                          if (a->reputacao != b->reputacao) return a->reputacao > b->reputacao;
                          if (a->capacidade != b->capacidade) return a->capacidade > b->capacidade;
                          if (a->sigla != b->sigla) return a->sigla < b->sigla;
                          // Makes the order total, which a repeatable result needs because a
                          // partial sort is not stable.
                          return a < b;
                      });
    clubes.resize(primeiros);
    return clubes;
}

}  // namespace

ClubesPorDivisao agrupar_por_divisao(const Pacote& pacote) {
    ClubesPorDivisao grupos;
    // The pointers and key views lead into pacote.clubes, so growing or destroying that vector
    // invalidates the whole map.
    for (const ClubePacote& c : pacote.clubes) grupos[{c.pais, c.divisao}].push_back(&c);
    return grupos;
}

std::vector<const ClubePacote*> clubes_da_divisao(const Pacote& pacote, std::string_view pais, uint8_t nivel) {
    std::vector<const ClubePacote*> clubes;
    for (const ClubePacote& c : pacote.clubes)
        if (c.pais == pais && c.divisao == nivel) clubes.push_back(&c);
    return melhores(std::move(clubes), tamanho_da_divisao(pacote, pais, nivel));
}

std::vector<std::vector<const ClubePacote*>> clubes_das_divisoes_jogaveis(const Pacote& pacote) {
    const ClubesPorDivisao grupos = agrupar_por_divisao(pacote);
    ClubesPorDivisao escolhidos;
    std::vector<std::vector<const ClubePacote*>> divisoes;
    for (const PaisPacote& pais : pacote.paises) {
        if (!pais.jogavel) continue;
        for (const DivisaoPacote& d : pais.divisoes) {
            const std::pair<std::string_view, uint8_t> chave{pais.codigo, d.nivel};
            auto e = escolhidos.find(chave);
            if (e == escolhidos.end()) {
                const auto g = grupos.find(chave);
                // A level without clubs gives an empty list rather than being skipped, so the
                // result stays one to one with the playable divisions. The group is copied because
                // melhores reorders and cuts what it receives.
                auto candidatos = g == grupos.end() ? std::vector<const ClubePacote*>{} : g->second;
                e = escolhidos.emplace(chave, melhores(std::move(candidatos), tamanho_da_divisao(pacote, pais.codigo, d.nivel))).first;
            }
            divisoes.push_back(e->second);
        }
    }
    return divisoes;
}

std::vector<const ClubePacote*> clubes_nao_jogaveis(const Pacote& pacote) {
    std::vector<const ClubePacote*> clubes;
    for (const ClubePacote& c : pacote.clubes) {
        // The first entry of a code decides. Clubs of a playable country that missed their
        // division's cut are not returned here either, so they stay out of the world.
        const auto pais = std::find_if(pacote.paises.begin(), pacote.paises.end(),
                                       [&](const PaisPacote& p) { return p.codigo == c.pais; });
        if (pais == pacote.paises.end() || !pais->jogavel) clubes.push_back(&c);
    }
    return clubes;
}

namespace {

// Correction added to a named player's quality to get the mean of his attributes: quality 70 gives
// 62 at age 19 and stays 70 at 26. Ages under 17 and over 32 both fall through to -6.
int ajuste_de_idade(uint8_t idade) {
    if (idade >= 17 && idade <= 20) return -8;
    if (idade >= 21 && idade <= 23) return -3;
    if (idade >= 24 && idade <= 29) return 0;
    if (idade >= 30 && idade <= 32) return -2;
    return -6;
}

// The index is shared with ALVO_POR_POSICAO and is cast to Posicao in clube_do_pacote, so the
// three orders must agree.
std::optional<size_t> grupo_do_codigo(std::string_view codigo) {
    if (codigo == "GOL") return 0;
    if (codigo == "ZAG") return 1;
    if (codigo == "MEI") return 2;
    if (codigo == "ATA") return 3;
    return std::nullopt;
}

}  // namespace

// Draws run in the order squad, academy, cash. Adding, removing or moving one changes everything
// generated after it, in this club and in those that follow.
Clube clube_do_pacote(Gerador& g, const ClubePacote& origem, uint64_t& id_corrente, uint64_t indice,
                      uint64_t semente) {
    std::array<std::vector<const JogadorPacote*>, 4> grupos;
    for (const JogadorPacote& j : origem.elenco)
        if (auto k = grupo_do_codigo(j.posicao)) grupos[*k].push_back(&j);
    for (auto& grupo : grupos) {
        // Best quality first, then the lower numero; full ties keep package order. Players beyond
        // the position's target are left out.
        std::stable_sort(grupo.begin(), grupo.end(), [](const JogadorPacote* a, const JogadorPacote* b) {
            if (a->qualidade != b->qualidade) return a->qualidade > b->qualidade;
            return a->numero < b->numero;
        });
    }

    Clube c;
    const float media_gerada = media_do_nivel(origem.reputacao) - 6.0f;
    for (size_t posicao = 0; posicao < 4; ++posicao) {
        for (size_t j = 0; j < ALVO_POR_POSICAO[posicao]; ++j) {
            // id_corrente stands still while the squad fills, so the size is the offset: the third
            // player gets id_corrente + 2.
            const uint64_t id = id_corrente + c.elenco.size();
            const Posicao p = static_cast<Posicao>(posicao);
            if (j < grupos[posicao].size()) {
                const JogadorPacote& origem_j = *grupos[posicao][j];
                // A missing age costs one extra draw, taken first because the mean depends on it.
                // A draw of 0.5 gives 21 + 4 = 25.
                const uint8_t idade = origem_j.idade
                                          ? *origem_j.idade
                                          : static_cast<uint8_t>(21 + trunca<uint8_t>(g.uniforme() * 9.0f));
                const float media = static_cast<float>(origem_j.qualidade) + static_cast<float>(ajuste_de_idade(idade));
                Jogador novo = gerar_jogador_na_posicao(g, media, p, id);
                novo.nome = origem_j.nome;
                novo.idade = idade;
                // Potential grows from the raw quality, not the age-corrected mean. With quality
                // 70 and a draw of 0.5 it is 79 at age 20 and 72 at age 27.
                const float k = idade < 23 ? 18.0f : 4.0f;
                novo.potencial =
                    trunca<uint8_t>(std::clamp(g.uniforme() * k + static_cast<float>(origem_j.qualidade), 40.0f, 97.0f));
                novo.moral = static_cast<uint8_t>(60 + trunca<uint8_t>(g.uniforme() * 25.0f));
                novo.condicao = static_cast<uint8_t>(88 + trunca<uint8_t>(g.uniforme() * 12.0f));
                // An empty nation is left for preparar_clubes to fill.
                novo.nacionalidade = origem_j.nacao;
                c.elenco.push_back(std::move(novo));
            } else {
                Jogador novo = gerar_jogador_na_posicao(g, media_gerada, p, id);
                novo.idade = static_cast<uint8_t>(19 + trunca<uint8_t>(g.uniforme() * 14.0f));
                novo.moral = static_cast<uint8_t>(60 + trunca<uint8_t>(g.uniforme() * 25.0f));
                novo.condicao = static_cast<uint8_t>(88 + trunca<uint8_t>(g.uniforme() * 12.0f));
                c.elenco.push_back(std::move(novo));
            }
        }
    }
    // Must equal the sum of ALVO_POR_POSICAO, 3 + 9 + 8 + 6, or academy ids would overlap squad
    // ids or leave a gap.
    id_corrente += 26;

    const uint64_t tamanho_da_base = 4 + trunca<uint64_t>(g.uniforme() * 4.0f);
    for (uint64_t k = 0; k < tamanho_da_base; ++k)
        c.base.push_back(gerar_garoto(g, origem.reputacao, id_corrente + k, origem.pais, semente));
    id_corrente += tamanho_da_base;

    // Cash is 180000 per reputation point plus a drawn part: reputation 80 and a draw of 0.5 give
    // 14400000 + 2000000 = 16400000.
    const float u = g.uniforme();
    c.caixa = somar_dinheiro(trunca<int64_t>(static_cast<float>(origem.reputacao) * 180000.0f),
                             trunca<int64_t>(u * 4000000.0f));

    c.id = indice;
    c.nome = origem.nome;
    c.sigla = origem.sigla;
    c.pais = origem.pais;
    c.uf = origem.uf;
    c.divisao = origem.divisao;
    c.reputacao = origem.reputacao;
    c.estadio = origem.capacidade;
    c.titulos_antes = origem.titulos;
    c.formacao = std::string(formacao_por_indice(indice));
    return c;
}
