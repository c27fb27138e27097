/*
 * Builds the complete list of starting clubs for a seed. Package clubs are made one after another
 * with one generator and one player id counter; a second pass then completes the finished squads,
 * and a last step names the coaches.
 */
#include "career/world/mundo.h"

#include "career/world/consultas.h"
#include "career/world/ficticio.h"
#include "career/world/geracao.h"
#include "career/core/modelo.h"
#include "career/core/sais.h"
#include "career/world/montagem.h"

std::vector<Clube> montar_clubes(uint64_t semente) { return montar_clubes(pacote_do_processo(), semente); }

std::vector<Clube> montar_clubes(const Pacote* pacote, uint64_t semente) {
    // Without a data package the world is generated.
    if (!pacote) return gerar_mundo_ficticio(semente);
    // The playable divisions' clubs first, then the foreign ones: a club's id is its
    // position in the list.
    Gerador g = Gerador::novo(semente);
    uint64_t id_corrente = 0;
    std::vector<Clube> clubes;
    // The size is read before the push, so it is the new club's own index. The counter is shared
    // by reference, which keeps player ids unique across clubs.
    auto acrescentar = [&](const std::vector<const ClubePacote*>& origem) {
        for (const ClubePacote* c : origem) clubes.push_back(clube_do_pacote(g, *c, id_corrente, clubes.size(), semente));
    };
    for (const auto& divisao : clubes_das_divisoes_jogaveis(*pacote)) acrescentar(divisao);
    acrescentar(clubes_nao_jogaveis(*pacote));
    preparar_clubes(clubes, semente);
    return clubes;
}

void preparar_clubes(std::vector<Clube>& clubes, uint64_t semente) {
    for (Clube& c : clubes) {
        c.titulares = escolher_titulares(c.elenco, 0, "4-4-2");
        for (Jogador& j : c.elenco) {
            j.salario = salario_por_habilidade(j.habilidade_na_posicao(j.posicao));
            // Contracts spread over four seasons; the difference is taken signed.
            const int64_t diferenca = static_cast<int64_t>(j.idade) - static_cast<int64_t>(j.id);
            // A C++ remainder keeps the dividend's sign, hence the added 4. Age 20 and id 27 give
            // -7, remainder -3, then 1, so 2028.
            j.contrato_ate = 2027u + static_cast<uint32_t>(((diferenca % 4) + 4) % 4);
        }
        preencher_nacionalidades(c.elenco, c.pais, c.reputacao, semente);
        preencher_nacionalidades(c.base, c.pais, c.reputacao, semente);
    }
    nomear_tecnicos(clubes, semente);
}

void nomear_tecnicos(std::vector<Clube>& clubes, uint64_t semente) {
    if (clubes.empty()) return;
    // A separate generator keeps coach names independent of how many draws building the clubs
    // took. Clubs that already have a coach use no draw.
    Gerador g = Gerador::novo(semente_de(semente, clubes.size(), SAL_DOS_TECNICOS));
    for (Clube& c : clubes) {
        if (c.tecnico.empty()) c.tecnico = sortear_nome(g);
    }
}
