#pragma once
// The steps that bring a save of an older version up to date, and their list in the
// order atualizar_carreira runs them. Each mends one thing older saves lack and leaves a
// career that does not lack it as it was. The career's club index must be valid.
#include "career/club/escalacao.h"
#include "career/core/lib.h"

// Saves from before sponsorship (no club has one): every club gets its own.
void dar_patrocinios(Career& c);
// Saves from before wages and contracts: a player lacking either gets his skill's wage and 1 to 4 seasons.
void dar_salarios_e_contratos(Career& c);
// Saves from before the next player id was kept: it goes above every player, free agents too.
void acertar_proximo_id(Career& c);
// Saves from before the board's patience: it starts from the saved reputation (none reads as 0).
void dar_paciencia_da_diretoria(Career& c);
// Saves from the single-cup version: that cup becomes the only cup, of the user's club's country.
void trazer_a_copa_unica(Career& c);
// Saves from before coaches' names: every club but the one the user runs gets one.
void nomear_os_tecnicos(Career& c);
// Saves from before the coach's reputation and record: a reputation of 30 and his first spell.
void dar_reputacao_e_primeira_passagem(Career& c);
// Saves from before academies: every club gets 4 to 7 youngsters, with ids after every player.
void formar_as_bases(Career& c);
// Saves from before nationalities: squads and academies get them from their club's country.
void dar_nacionalidades(Career& c);
// Saves from older data packages, whose names kept the link markup: the linked name, or a new one.
void limpar_nomes_marcados(Career& c);

struct PassoDaAtualizacao {
    const char* nome;
    void (*aplicar)(Career&);
};

// Every step, in order. The last is the club's own rule (career/club/escalacao.h), run
// after every change of a career: saves from before that rule may still hold takers
// who left the squad.
inline constexpr PassoDaAtualizacao PASSOS_DA_ATUALIZACAO[] = {
    {"dar_patrocinios", dar_patrocinios},
    {"dar_salarios_e_contratos", dar_salarios_e_contratos},
    {"acertar_proximo_id", acertar_proximo_id},
    {"dar_paciencia_da_diretoria", dar_paciencia_da_diretoria},
    {"trazer_a_copa_unica", trazer_a_copa_unica},
    {"nomear_os_tecnicos", nomear_os_tecnicos},
    {"dar_reputacao_e_primeira_passagem", dar_reputacao_e_primeira_passagem},
    {"formar_as_bases", formar_as_bases},
    {"dar_nacionalidades", dar_nacionalidades},
    {"limpar_nomes_marcados", limpar_nomes_marcados},
    {"soltar_batedores_de_fora", soltar_batedores_de_fora},
};
