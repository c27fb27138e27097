/*
 * Sets up a World Cup and answers whether it can be played. iniciar_mundial pools the clubs'
 * players by nation, ranks the nations, builds each squad from copies and has the groups drawn.
 * From then on a team is known by its index in selecoes, which the groups, the knockout games and
 * m.sua share, so that list must not be reordered. m.data is the next stage, counted from 0
 * through the group matchdays and on into the knockout phases. mundial_convocar replaces the
 * user's team at its own index and only while m.data is still 0.
 */
#include "career/national/copa_do_mundo.h"

#include <algorithm>

#include "career/competitions/torneio.h"
#include "career/core/gerador.h"

namespace {

// Searches the squads in club order and stops at the first match. clube is written only on a hit,
// and the pointer holds only while that squad is unchanged.
const Jogador* achar_jogador(const std::vector<Clube>& clubes, uint64_t id, uint64_t& clube) {
    for (uint64_t c = 0; c < clubes.size(); ++c) {
        for (const Jogador& j : clubes[c].elenco) {
            if (j.id == id) {
                clube = c;
                return &j;
            }
        }
    }
    return nullptr;
}

}  // namespace

std::vector<std::string> classificar_para_o_mundial(const std::vector<NacaoCandidata>& nacoes) {
    std::vector<const NacaoCandidata*> candidatas;
    for (const NacaoCandidata& n : nacoes)
        if (n.forca > 0 && n.jogadores >= 14) candidatas.push_back(&n);
    // Ties in strength fall back to the code, so the ranking does not depend on the order in which
    // the nations came in.
    std::stable_sort(candidatas.begin(), candidatas.end(), [](const NacaoCandidata* a, const NacaoCandidata* b) {
        if (a->forca != b->forca) return a->forca > b->forca;
        return a->codigo < b->codigo;
    });
    std::vector<bool> tomada(candidatas.size(), false);
    uint64_t tomadas = 0;
    // First pass: each confederation takes its strongest nations up to its quota. The quotas add
    // up to 32, so places stay open only where a confederation has too few candidates.
    for (uint32_t conf = 0; conf < COTAS_POR_CONFEDERACAO.size(); ++conf) {
        uint64_t vagas = COTAS_POR_CONFEDERACAO[conf];
        for (size_t i = 0; i < candidatas.size() && vagas > 0; ++i) {
            const Nacao* linha = nacao_de(candidatas[i]->codigo);
            // A code without a row in the nation table belongs to no quota, but the second pass
            // can still take it.
            if (!linha || static_cast<uint32_t>(linha->confederacao) != conf) continue;
            tomada[i] = true;
            ++tomadas;
            --vagas;
        }
    }
    // Second pass: open places go to the strongest nations left, whatever their confederation. If
    // Asia fills 3 of its 5 places and the others fill theirs, tomadas is 30 and two more get in.
    for (size_t i = 0; i < candidatas.size() && tomadas < SELECOES_NO_MUNDIAL; ++i) {
        if (tomada[i]) continue;
        tomada[i] = true;
        ++tomadas;
    }
    // Walking the ranking again puts the result in order of strength, regardless of which pass
    // took a nation.
    std::vector<std::string> codigos;
    for (size_t i = 0; i < candidatas.size() && codigos.size() < SELECOES_NO_MUNDIAL; ++i)
        if (tomada[i]) codigos.push_back(candidatas[i]->codigo);
    return codigos;
}

std::optional<Mundial> sortear_grupos_do_mundial(uint32_t temporada, std::vector<Selecao> selecoes,
                                                 std::optional<std::string> minha_selecao, uint64_t semente) {
    if (selecoes.size() != SELECOES_NO_MUNDIAL) return std::nullopt;
    // The draw receives indices sorted by strength, while selecoes keeps its order. Sorting the
    // teams themselves would part each index from the id that iniciar_mundial gave its team.
    std::vector<uint64_t> ordem(selecoes.size());
    for (uint64_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
    std::stable_sort(ordem.begin(), ordem.end(), [&](uint64_t a, uint64_t b) {
        if (selecoes[a].forca != selecoes[b].forca) return selecoes[a].forca > selecoes[b].forca;
        return selecoes[a].nacao < selecoes[b].nacao;
    });
    std::vector<uint64_t> datas;
    for (uint64_t d = 0; d < 16; ++d) datas.push_back(d);
    auto torneio = sortear_torneio("MUN", "Copa do Mundo de " + std::to_string(temporada), temporada, ordem, {}, 8,
                                   false, std::move(datas), semente);
    if (!torneio) return std::nullopt;
    Mundial m;
    m.temporada = temporada;
    m.torneio = std::move(*torneio);
    // A national team that did not qualify leaves m.sua empty. The search must come before
    // selecoes is moved into m.
    if (minha_selecao) {
        for (uint64_t i = 0; i < selecoes.size(); ++i) {
            if (selecoes[i].nacao == *minha_selecao) {
                m.sua = i;
                break;
            }
        }
    }
    m.selecoes = std::move(selecoes);
    m.data = 0;
    return m;
}

uint64_t rodadas_dos_grupos(const Mundial& m) {
    // The first group stands for all of them; without groups the knockout phases start at stage 0.
    return m.torneio.grupos.empty() ? 0 : m.torneio.grupos.front().tabela.rodadas.size();
}

uint64_t etapas_do_mundial(const Mundial& m) { return rodadas_dos_grupos(m) + m.torneio.eliminatorias.size(); }

bool mundial_em_andamento(const Mundial& m) { return m.data < etapas_do_mundial(m); }

std::string nome_da_etapa_do_mundial(const Mundial& m, uint64_t etapa) {
    // With 3 group matchdays and 4 knockout phases, stage 1 is "2ª rodada dos grupos", stage 3 the
    // first knockout phase and stage 7 "Encerrado".
    const uint64_t g = rodadas_dos_grupos(m);
    if (etapa < g) return std::to_string(etapa + 1) + "ª rodada dos grupos";
    if (etapa < etapas_do_mundial(m)) return m.torneio.eliminatorias[etapa - g].nome;
    return "Encerrado";
}

bool iniciar_mundial(Career& career) {
    if (!temporada_de_mundial(career.temporada)) return false;
    // A second call in the same season must not draw again; the record of an earlier World Cup is
    // simply replaced.
    if (career.mundial && career.mundial->temporada == career.temporada) return false;
    // The pool holds club and squad positions, so the squads must stay as they are until the
    // copies below have been made.
    const PoolDeNacoes pool = jogadores_por_nacao(career.clubes);
    std::vector<NacaoCandidata> nacoes;
    for (const Nacao& n : TabelaDeNacoes) {
        const auto& lista = pool_de(pool, n.codigo);
        nacoes.push_back({std::string(n.codigo), forca_da_nacao(lista), lista.size()});
    }
    const std::vector<std::string> classificadas = classificar_para_o_mundial(nacoes);
    if (classificadas.size() < SELECOES_NO_MUNDIAL) return false;

    std::vector<Selecao> selecoes;
    for (uint64_t k = 0; k < classificadas.size(); ++k) {
        std::vector<std::pair<uint64_t, Jogador>> copias;
        // The tournament gets copies, so what happens to these players there leaves the club
        // squads untouched.
        for (const auto& [clube, jogador] : convocar_selecao(pool_de(pool, classificadas[k])))
            copias.emplace_back(clube, career.clubes[clube].elenco[jogador]);
        selecoes.push_back(montar_time_da_selecao(k, classificadas[k], std::move(copias)));
    }
    const uint64_t semente = semente_de(career.seed, career.temporada, SAL_DO_SORTEIO_DO_MUNDIAL);
    // A failed draw leaves career.mundial empty, and the return value reports it.
    career.mundial = sortear_grupos_do_mundial(career.temporada, std::move(selecoes), career.minha_selecao, semente);
    return career.mundial.has_value();
}

// Every check runs before the single assignment near the end, so a refusal leaves the current list
// and eleven in place. The new list must hold 11 to 23 different players of the nation, at least
// one of them a goalkeeper.
RespostaDaSelecao mundial_convocar(Career& career, const std::vector<uint64_t>& ids) {
    if (!career.minha_selecao) return Recusa{"você não dirige seleção nenhuma"};
    if (!career.mundial) return Recusa{"não há Copa do Mundo para convocar"};
    Mundial& m = *career.mundial;
    if (m.data != 0) return Recusa{"a lista já está inscrita: o Mundial começou"};
    if (!m.sua || *m.sua >= m.selecoes.size()) return Recusa{"sua seleção não está neste Mundial"};
    if (ids.size() > TAMANHO_DA_LISTA)
        return Recusa{"a lista tem no máximo " + std::to_string(TAMANHO_DA_LISTA) + " nomes"};
    const std::string& codigo = *career.minha_selecao;
    std::vector<std::pair<uint64_t, Jogador>> lista;
    for (size_t i = 0; i < ids.size(); ++i) {
        const uint64_t id = ids[i];
        // A name twice would put two copies of one player on the field.
        if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), id) != ids.begin() + static_cast<std::ptrdiff_t>(i))
            return Recusa{"jogador " + std::to_string(id) + " está duas vezes na lista"};
        uint64_t clube = 0;
        const Jogador* j = achar_jogador(career.clubes, id, clube);
        if (!j) return Recusa{"jogador " + std::to_string(id) + " não existe"};
        if (j->nacionalidade != codigo) return Recusa{j->nome + " não é de " + std::string(nome_da_nacao(codigo))};
        lista.emplace_back(clube, *j);
    }
    const bool tem_goleiro = std::any_of(lista.begin(), lista.end(),
                                         [](const auto& p) { return p.second.posicao == Posicao::Goleiro; });
    // Tested before the count, so an empty list is refused for its missing goalkeeper.
    if (!tem_goleiro) return Recusa{"a lista precisa de pelo menos um goleiro"};
    if (lista.size() < 11) return Recusa{"a lista precisa de onze nomes no mínimo"};
    // The whole team is rebuilt at the same index: its strength is measured again and its eleven
    // picked afresh, which discards swaps made with mundial_trocar.
    m.selecoes[*m.sua] = montar_time_da_selecao(*m.sua, codigo, std::move(lista));
    return FeitoNaSelecao{std::string("Convocação de ").append(nome_da_nacao(codigo)).append(" atualizada.")};
}

bool mundial_integro(const Mundial& m) {
    const uint64_t n = m.selecoes.size();
    // Having no user's team is sound; having an index past the list is not, and neither is an
    // empty team list.
    if (n == 0 || (m.sua && *m.sua >= n)) return false;
    for (const Grupo& g : m.torneio.grupos) {
        for (uint64_t c : g.tabela.clubes)
            if (c >= n) return false;
        for (const auto& rodada : g.tabela.rodadas)
            for (const Partida& p : rodada)
                if (p.mandante >= n || p.visitante >= n) return false;
    }
    for (const Fase& f : m.torneio.eliminatorias)
        for (const JogoCopa& j : f.jogos)
            if (j.mandante >= n || j.visitante >= n) return false;
    // The seeding list holds team indices as well, so it gets the same bound.
    for (uint64_t s : m.torneio.semente)
        if (s >= n) return false;
    return true;
}

bool mundial_jogavel(const Mundial& m) { return mundial_em_andamento(m) && mundial_integro(m); }

bool mundial_segura_a_temporada(const Career& career) {
    const auto& m = career.mundial;
    // The season test keeps an unfinished World Cup of an earlier season from holding this one
    // open.
    return m && m->temporada == career.temporada && m->sua && mundial_jogavel(*m);
}

std::optional<Noticia> iniciar_mundial_no_fim_das_rodadas(Career& career) {
    // iniciar_mundial runs first and creates the tournament as a side effect. Without the user's
    // team in it, the World Cup still exists but brings no news line.
    if (!iniciar_mundial(career) || !mundial_segura_a_temporada(career)) return std::nullopt;
    return Noticia{"A temporada acabou. Começa a Copa do Mundo de " + std::to_string(career.temporada) + "."};
}
