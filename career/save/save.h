#pragma once
// The save file: save.json in the data folder, the whole career as one compact JSON
// document, replaced atomically on every save and brought up to date on loading.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "career/core/lib.h"

// Whether save.json exists in the data folder (a folder of that name counts too).
bool existe_save();

// The career's compact JSON document, exactly as the save file holds it.
std::string escrever_carreira(const Career& career);

// Writes save.json.tmp, flushes it to disk, renames it onto save.json and flushes the
// folder, so a crash leaves either the old save or the new one. On failure, the
// system's text ("... (os error N)") and the old save untouched; a write that fails
// part-way removes the temporary file. A career holding a float that is not finite
// (it would be written as null, which no load reads) is refused with a sentence.
std::optional<std::string> salvar_carreira(const Career& career);

// The largest save.json read. A long career's save stays far below it (about 11 MiB
// after twenty seasons, when retirements have levelled it off), and a file past it is
// refused unread, so a sparse file of a terabyte neither fills the memory nor stops the
// game.
inline constexpr uint64_t MIB_DO_SAVE = 1024u * 1024u;
inline constexpr uint64_t MAIOR_SAVE = 256u * MIB_DO_SAVE;

// Reads save.json: a missing or unreadable file gives the system's text, anything but
// a regular file or a file past MAIOR_SAVE a sentence, the file left as it is (a FIFO
// never blocks the load); a document that does not
// read, or whose indices, rounds, levels, ids, divisions or values leave their bounds,
// gives a sentence beginning "save inválido: ". The career comes back brought up to date.
std::variant<Career, std::string> ler_save();

// The same from a document already in memory (no file).
std::variant<Career, std::string> ler_carreira(std::string_view texto);

// How every refusal of a save's content begins.
inline constexpr const char* PREFIXO_DE_SAVE_INVALIDO = "save inválido: ";

// The refusal of a career whose stored indices leave their lists, or whose rounds,
// bands, works levels or player ids leave their bounds, whose clubs and leagues disagree
// on a division, whose leagues keep moves no package gives (clubs up from a division with
// none above, more moved than the league holds), or whose values pass what the game's
// rules reach (attributes, morale, fitness, wages, sponsorship, prizes, a tournament's
// groups and dates, a conversation's wording, the saved eleven, the coach's reputation),
// if any.
std::optional<std::string> validar_indices(const Career& career);

// Fills in what saves of older versions lack and frees taker slots naming a player
// outside the user's squad; does nothing to a current save. The career's club index
// must be valid. Its steps, one by one, are in career/save/passos_da_atualizacao.h.
void atualizar_carreira(Career& career);

// A player name from an older data package without its link markup; none when the
// name needs a generated one instead. Names without "|[]{}" are left to the caller.
std::optional<std::string> limpar_nome(std::string_view nome);
