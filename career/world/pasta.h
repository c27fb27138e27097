#pragma once
// The per-user data folder that holds the save, the optional data package, the
// installation identity and the ranking queue. Resolved afresh at every call.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

std::filesystem::path pasta_de_dados();

// The operating system's description of an errno value followed by " (os error N)".
std::string texto_de_erro_do_sistema(int codigo);

// Files of the data folder. Only regular files are read or written: a FIFO in a file's
// place never blocks the open, and nothing here throws. Failures are errno values.

// Marks a path that exists but is neither a regular file nor a folder (a FIFO, a device).
inline constexpr int NAO_E_ARQUIVO_COMUM = -1;

struct ArquivoLido {
    std::string dados;
    int erro = 0;  // 0, an errno value (EISDIR for a folder, EFBIG past the bound) or NAO_E_ARQUIVO_COMUM
};
// A file longer than `maximo` bytes is not read whole: EFBIG. Every caller names its
// bound, for a file of the folder may be of any size (a sparse one takes no disk), and
// memory that runs out is ENOMEM, not an exception.
ArquivoLido ler_arquivo_comum(const std::filesystem::path& caminho, uint64_t maximo);
// The same file handed over block by block, for a file that needn't be held whole;
// 0 or the error as above. A file longer than `maximo` bytes is not read at all, nor past
// its bound if it grows while it is read: EFBIG.
int ler_arquivo_comum_em_blocos(const std::filesystem::path& caminho, uint64_t maximo,
                                const std::function<void(std::string_view)>& bloco);

// Creates the file or empties it and writes the text, in place; 0 or an errno value.
int gravar_no_lugar(const std::filesystem::path& caminho, std::string_view texto);

// Replaces the file whole: the text goes to "<file>.tmp", reaches the disk and is renamed
// over the file, and the rename reaches the disk too, so a crash leaves the old file or
// the new one, never half of one. A stale temporary of any kind is cleared first; a write
// that fails (a full disk) takes its partial temporary away. 0 or an errno value.
int gravar_atomico(const std::filesystem::path& caminho, std::string_view texto);
