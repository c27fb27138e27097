#pragma once
// The close's last verdicts on the coach: the board's judgement of the season just
// played, a job offer by chance, and a national team's invitation before a World Cup.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "career/core/lib.h"
#include "career/virada/encerramento.h"
#include "career/world/pacote.h"

enum class Veredicto : uint8_t { aprovado = 0, advertido = 1, demitido = 2 };

// The board's judgement: promoted or champion, or not relegated and at the target or
// above, approves; up to two places below it (not relegated) warns; anything worse
// dismisses a coach whose patience is below 50 and warns the others.
Veredicto veredicto_da_temporada(bool campeao, bool promovido, bool rebaixado, uint64_t posicao, uint64_t alvo,
                                 float paciencia);

// The verdict on the user's season as the close read it: the patience starts again (half
// of it after a warning, 22 more for a champion) and the board says so, or the coach is
// dismissed with the closed season's date. Nothing while a dismissal is pending.
void veredicto_da_diretoria(Career& career, const Fechamento& f, const Pacote* pacote,
                            std::vector<std::string>& mensagens);

// The chance of the season-end offer for a standing: 0 below 39, else
// (cartaz − 38) / 62 × 0.45 + 0.15.
float chance_de_proposta_no_fim_da_temporada(uint8_t cartaz);

// The season-end roll for a job offer, on the new season's tables; its line, if any.
void proposta_do_fim_da_temporada(Career& career, std::vector<std::string>& mensagens);

// The World Cup that an invitation in season `temporada` would be for: the next World
// Cup season when it is this one or the next, else none.
std::optional<uint32_t> copa_do_convite(uint32_t temporada);

// A national team's invitation: for a coach of reputation 68 or more, with no national
// team and no invitation, whose club's country is a nation, before a World Cup that is
// at most a season away, on a draw below 0.55.
void convite_da_selecao(Career& career, std::vector<std::string>& mensagens);
