/*
 * Applies the coach's line-up changes to the club at career.clube and to career.tatica. The
 * formation change and the swap start from titulares_de at the current moment, compute a new
 * eleven through reassentar or trocar_no_onze, and store it through validar_escalacao, whose
 * refusal they pass on. Moving a slot or restoring the drawing touches the tactic alone.
 */
#include "career/club/mudancas_na_escalacao.h"

#include <cmath>

#include "career/club/escalacao.h"
#include "career/club/escalacao_regras.h"
#include "career/club/tatica.h"
#include "engine/formacao.h"

namespace {

// Indexes directly, so career.clube must be a valid position in clubes.
Clube& clube_do_tecnico(Career& career) { return career.clubes[career.clube]; }

}  // namespace

std::optional<Recusa> definir_formacao(Career& career, const std::string& nome) {
    if (sim::formation(nome).nome != nome) return Recusa{"formação desconhecida: " + nome};
    Clube& c = clube_do_tecnico(career);
    // Taken before the formation changes, so the players re-seated are the ones who stood under
    // the old one.
    const std::vector<uint64_t> onze = titulares_de(c, career.momento());
    c.formacao = nome;
    career.tatica.esquecer_desenho();
    // A squad too small to seat eleven keeps the new formation and the old eleven.
    return validar_escalacao(c, reassentar(c.elenco, onze, nome));
}

std::optional<Recusa> trocar_escalacao(Career& career, uint64_t a, uint64_t b) {
    Clube& c = clube_do_tecnico(career);
    // The arguments are player ids, while the eleven holds squad indices.
    const auto indice = [&](uint64_t id) -> std::optional<uint64_t> {
        for (uint64_t i = 0; i < c.elenco.size(); ++i)
            if (c.elenco[i].id == id) return i;
        return std::nullopt;
    };
    const auto i = indice(a);
    if (!i) return Recusa{"jogador " + std::to_string(a) + " não está no elenco"};
    const auto j = indice(b);
    if (!j) return Recusa{"jogador " + std::to_string(b) + " não está no elenco"};
    // The same player given twice succeeds without storing anything.
    if (*i == *j) return std::nullopt;
    const auto novo = trocar_no_onze(titulares_de(c, career.momento()), *i, *j);
    if (!novo) return Recusa{"os dois estão fora do time"};
    return validar_escalacao(c, *novo);
}

std::optional<Recusa> escalar(Career& career, const std::vector<uint64_t>& titulares) {
    return validar_escalacao(clube_do_tecnico(career), titulares);
}

std::optional<Recusa> mover_vaga(Career& career, uint64_t vaga, float x, float y) {
    if (vaga > 10) return Recusa{"vaga " + std::to_string(vaga) + " não existe: são de 0 a 10"};
    // Refused here because the grid would accept them: casinha_de puts a NaN or an infinity in
    // band or corridor 0.
    if (!std::isfinite(x) || !std::isfinite(y)) return Recusa{"posição inválida"};
    posicionar(career.tatica, clube_do_tecnico(career).formacao, vaga, x, y);
    return std::nullopt;
}

void desenho_padrao(Career& career) { career.tatica.esquecer_desenho(); }
