/*
 * Works out a club's eleven, bench and set-piece takers, and builds the team sheet for the engine.
 * titulares_de is the base: the bench, the sheet and the suggested takers all start from its
 * answer, so they agree for the same club and moment. Elevens and benches are squad indices, valid
 * only until the squad changes, while takers are player ids. The last two functions check the
 * user's chosen takers against the squad, one refusing and the other clearing.
 */
#include "career/club/escalacao.h"

#include <algorithm>
#include <functional>

#include "career/core/invariante.h"
#include "career/core/modelo.h"

std::vector<uint64_t> titulares_de(const Clube& clube, uint32_t momento) {
    const std::vector<Jogador>& elenco = clube.elenco;
    bool salva_serve = clube.titulares.size() == 11;
    for (uint64_t i : clube.titulares) {
        if (!salva_serve) break;
        // The bound is tested before the index is used. A single bad index or unavailable player
        // discards the whole saved eleven, not just that slot.
        salva_serve = i < elenco.size() && elenco[i].disponivel_em(momento);
    }
    if (salva_serve) return clube.titulares;
    return escolher_titulares(elenco, momento, clube.formacao);
}

std::vector<uint64_t> reservas_de(const Clube& clube, uint32_t momento) {
    const std::vector<Jogador>& elenco = clube.elenco;
    const std::vector<uint64_t> onze = titulares_de(clube, momento);
    std::vector<bool> no_onze(elenco.size(), false);
    for (uint64_t i : onze) {
        if (i < elenco.size()) no_onze[i] = true;
    }
    std::vector<uint64_t> candidatos;
    std::vector<uint8_t> habilidade(elenco.size(), 0);
    for (uint64_t i = 0; i < elenco.size(); ++i) {
        if (no_onze[i] || !elenco[i].disponivel_em(momento)) continue;
        candidatos.push_back(i);
        habilidade[i] = elenco[i].habilidade_na_posicao(elenco[i].posicao);
    }
    // The sort is stable, so players of equal ability stay in squad order and the bench is the
    // same on each call.
    std::stable_sort(candidatos.begin(), candidatos.end(),
                     [&](uint64_t a, uint64_t b) { return habilidade[a] > habilidade[b]; });
    // Only the first goalkeeper moves to the front; a second one keeps his place.
    const auto goleiro = std::find_if(candidatos.begin(), candidatos.end(), [&](uint64_t i) {
        return elenco[i].posicao == Posicao::Goleiro;
    });
    // Rotating shifts those ahead of the goalkeeper back by one and keeps their order. It must
    // precede the cut to seven, or a goalkeeper ranked ninth would lose his seat.
    if (goleiro != candidatos.end()) std::rotate(candidatos.begin(), goleiro, goleiro + 1);
    if (candidatos.size() > 7) candidatos.resize(7);
    return candidatos;
}

uint8_t forca_de(const Clube& clube) {
    std::vector<uint32_t> valores;
    valores.reserve(clube.elenco.size());
    for (const Jogador& j : clube.elenco) valores.push_back(j.habilidade_na_posicao(j.posicao));
    if (valores.empty()) return 0;
    std::sort(valores.begin(), valores.end(), std::greater<>());
    // A squad under eleven is averaged over its own size, so missing players don't count as zeros.
    const size_t n = std::min<size_t>(valores.size(), 11);
    uint32_t soma = 0;
    for (size_t i = 0; i < n; ++i) soma += valores[i];
    return static_cast<uint8_t>(soma / n);
}

// Moral gives a factor from 0.97 at 0 to 1.03 at 100, and condition one from 0.82 to 1.00. With
// both at 50 that is 1.00 * 0.91, so an attribute of 70 enters as 63.7. The scaling is done on a
// copy, so the player himself keeps his values.
A atributos_em_forma(const Jogador& jogador) {
    const float moral = static_cast<float>(jogador.moral) / 100.0f * 0.06f + 0.97f;
    const float fisico = static_cast<float>(jogador.condicao) / 100.0f * 0.18f + 0.82f;
    const float f = moral * fisico;
    A a = jogador.atributos;
    for (float* v : {&a.pac, &a.ace, &a.est, &a.pas, &a.fin, &a.dri, &a.def, &a.dec, &a.ref_}) *v *= f;
    return a;
}

sim::TeamSheet time_do_motor(const Clube& clube, uint32_t momento) {
    sim::TeamSheet time;
    const std::vector<uint64_t> onze = titulares_de(clube, momento);
    // The position in the eleven is the slot on the sheet, so the order from titulares_de must be
    // kept.
    for (size_t vaga = 0; vaga < onze.size() && vaga < time.starters.size(); ++vaga) {
        time.starters[vaga] = atributos_em_forma(clube.elenco[onze[vaga]]);
    }
    for (uint64_t i : reservas_de(clube, momento)) time.bench.push_back(atributos_em_forma(clube.elenco[i]));
    return time;
}

Batedores sugerir_batedores(const Clube& clube, uint32_t momento) {
    const std::vector<uint64_t> onze = titulares_de(clube, momento);
    if (onze.size() < 2) return {};
    // The goalkeeper's slot 0 never takes set pieces; on equal values the later slot wins.
    size_t melhor_fin = 0;
    size_t melhor_pas = 0;
    float maior_fin = 0.0f;
    float maior_pas = 0.0f;
    for (size_t vaga = 1; vaga < onze.size(); ++vaga) {
        const A a = atributos_em_forma(clube.elenco[onze[vaga]]);
        // Slot 0 doubles as "none yet", so the first outfield player is taken whatever his value
        // and the goalkeeper can't be the result.
        if (melhor_fin == 0 || a.fin >= maior_fin) {
            melhor_fin = vaga;
            maior_fin = a.fin;
        }
        if (melhor_pas == 0 || a.pas >= maior_pas) {
            melhor_pas = vaga;
            maior_pas = a.pas;
        }
    }
    // The best finisher takes both penalties and free kicks, the best passer the corners.
    const uint64_t penalti = clube.elenco[onze[melhor_fin]].id;
    return {penalti, penalti, clube.elenco[onze[melhor_pas]].id};
}

namespace {

bool no_elenco(const Clube& clube, uint64_t id) {
    return std::any_of(clube.elenco.begin(), clube.elenco.end(), [id](const Jogador& j) { return j.id == id; });
}

}  // namespace

std::optional<Recusa> recusa_de_batedores(const Career& career, const TaticaEscolhida& tatica) {
    const Clube& meu = elemento(career.clubes, career.clube, "clube do técnico fora da lista");
    for (const VagaDeBatedor& v : VAGAS_DE_BATEDOR) {
        const std::optional<uint64_t>& id = tatica.*v.batedor;
        // An empty slot passes, as it means the automatic choice.
        if (id && !no_elenco(meu, *id))
            return Recusa{std::string(v.papel) + " (id " + std::to_string(*id) + ") não está no seu elenco"};
    }
    return std::nullopt;
}

void soltar_batedores_de_fora(Career& career) {
    // With the coach's club out of range there is no squad to compare with, so the tactic is left
    // untouched.
    if (career.clube >= career.clubes.size()) return;
    const Clube& meu = career.clubes[career.clube];
    for (const VagaDeBatedor& v : VAGAS_DE_BATEDOR) {
        std::optional<uint64_t>& id = career.tatica.*v.batedor;
        if (id && !no_elenco(meu, *id)) id.reset();
    }
}
