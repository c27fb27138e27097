#pragma once
// The squads' turn at a season's close: the players grow or decline a year, the academy
// grows, loses its 21-year-olds and takes its intake, the computer clubs let old players
// go, every squad is filled to 22, a club left with no goalkeeper signs one, contracts end
// or are renewed, and the free-agent pool turns over.
//
// The close calls virar_os_elencos, which runs:
//   before the pass   preparar_virada(career), and one gerador_da_virada(career)
//   each club i       its retirements, juventude_do_clube, elenco_do_clube
//   after the pass    completar_o_elenco_do_usuario(career, g, mensagens), then
//                     renovar_livres(career, mensagens)
// The pool stays in career.livres and the next free id in career.proximo_id while the
// pass runs. News goes to `mensagens`, only for the user's club (but the pool's).
#include <cstdint>
#include <string>
#include <vector>

#include "career/core/gerador.h"
#include "career/core/lib.h"
#include "career/core/sais.h"

namespace virada {

inline constexpr std::size_t TAMANHO_DA_BASE = 12;
inline constexpr std::size_t ELENCO_COMPLETO = 22;
// The user's club is filled before the contracts end and may lose many to them; below
// this it signs again, so that it starts the season with a side and a bench.
inline constexpr std::size_t ELENCO_MINIMO_DO_USUARIO = 18;
// When it signs (short, or with no goalkeeper left), a goalkeeper on the bench as well as
// in goal comes first.
inline constexpr std::size_t GOLEIROS_DO_USUARIO = 2;
inline constexpr uint8_t IDADE_DE_SAIR_DA_BASE = 21;
inline constexpr std::size_t LINHAS_DE_HISTORICO = 25;

// The one stream of the pass, club after club: the season being closed and 0xe0e0.
Gerador gerador_da_virada(const Career& career);

// Before the pass: the next free id above every player of the clubs and of the pool.
void preparar_virada(Career& career);

// ---- the academy and the players' year (in this order, after the club's retirements)
void desenvolver_elenco(Career& career, uint64_t clube);
void desenvolver_base(Career& career, uint64_t clube);
void saidas_da_base(Career& career, uint64_t clube, std::vector<std::string>& mensagens);
void peneira(Career& career, uint64_t clube, Gerador& g, std::vector<std::string>& mensagens);
// The four above.
void juventude_do_clube(Career& career, uint64_t clube, Gerador& g, std::vector<std::string>& mensagens);

// ---- the squad (in this order, after the academy)
void liberar_veteranos(Career& career, uint64_t clube);
void completar_elenco(Career& career, uint64_t clube, Gerador& g, std::vector<std::string>& mensagens);
// A computer club with no goalkeeper after its fill signs one, by the fill's own pick and
// terms among goalkeepers: the pool's, else the academy's best, else a youngster made a
// goalkeeper (from a stream of his own). The user's club loses players to its ending
// contracts after this: its goalkeepers are seen to after the pass.
void goleiro_para_quem_nao_tem(Career& career, uint64_t clube);
void encerrar_contratos(Career& career, uint64_t clube, std::vector<std::string>& mensagens);
void arrumar_elenco(Career& career, uint64_t clube);
// The five above.
void elenco_do_clube(Career& career, uint64_t clube, Gerador& g, std::vector<std::string>& mensagens);

// After the pass, before the pool turns over: the user's club, left below 18 or with no
// goalkeeper by its ending contracts, first signs what it lacks, goalkeepers up to two,
// then is filled to 18 by ability; each by the squad fill's own pick, each free agent on
// the counter's terms (his minimum for the term he asks), each with a line of news; when
// the pool has no one for it, from the academy or with a generated youngster (a
// goalkeeper from his own stream).
void completar_o_elenco_do_usuario(Career& career, Gerador& g, std::vector<std::string>& mensagens);

// After the pass: who spent a season in the pool leaves the game, the newcomers age and
// ask a wage, the pool is sorted (ability, then youth, then id) and its size is told.
void renovar_livres(Career& career, std::vector<std::string>& mensagens);

// The whole turn of the squads, in the order above.
void virar_os_elencos(Career& career, std::vector<std::string>& mensagens);

// What a year does to a player of age `idade` (after the birthday) and ability h below
// his potential: the change d of his growth or decline, before the training centre and
// the plan act on a growth.
float variacao_do_ano(uint8_t idade, uint8_t habilidade, uint8_t potencial, uint32_t jogos);

// The contract end of a player who joins a squad at the close: season + 2 + (age − id) mod 4.
uint32_t contrato_de_quem_sobe(uint32_t temporada, const Jogador& j);

}  // namespace virada
