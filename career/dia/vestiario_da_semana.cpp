#include "career/club/vestiario.h"
#include "career/dia/semana.h"

void vestiario_da_semana(Career& career, std::vector<std::string>& noticias) {
    // The round has already moved on: this is the weekend's moment K′.
    const uint32_t momento = career.momento();
    const std::vector<uint64_t> quebradas = vencer_promessas(career, momento);
    const std::optional<Candidato> c = candidato_a_conversa(career, quebradas, momento);
    if (!c || !espacamento_permite(career, c->assunto)) return;
    Jogador& jogador = career.clubes[career.clube].elenco[c->indice];
    noticias.push_back(abrir_conversa(career, jogador, c->assunto, momento));
}
