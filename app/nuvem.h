#pragma once
// The online ranking client's queue of events (`eventos.jsonl`) and its upload to the
// ranking service, each upload a short run on a thread of its own.
#include "app/instalacao.h"

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct App;
struct Career;

// The one lock over the queue file: whoever reads, writes or deletes it holds it, for
// the file work only: an upload releases it across its request, so no command ever
// waits on the network. Taken after `Instalado` when both are held.
extern std::mutex TRAVA_DA_FILA;

// Queues one event when the ranking is on and starts an upload once it is written.
// The caller holds the `Instalado` lock and passes the record under it.
void registrar_evento(const Instalacao& instalacao, std::string_view tipo, nlohmann::json dados);

// The start of a career, with the figures of its first dashboard.
struct CarreiraIniciada {
    uint64_t carreira = 0;  // the career's seed
    std::string tecnico;
    std::string clube_nome;
    std::string pais;
    uint8_t divisao = 0;
    uint32_t temporada = 0;
};
// Called by `novo_jogo` once the new career is in place and the career's lock released.
void evento_carreira_iniciada(Instalado& instalado, const CarreiraIniciada& c);

// The dashboard figures kept before a command that may close the season.
struct PainelAntes {
    uint64_t posicao = 0;
    uint32_t temporada = 0;
    uint32_t pontos = 0;
    uint8_t divisao = 0;
};
// What the season event reads of the coach after the close: his club's titles won during
// his spells there (`suas` of its trophy room) and his market standing (`cartaz`).
struct TecnicoAposFechamento {
    uint32_t titulos_total = 0;
    uint8_t cartaz = 0;
};
using LeituraDoTecnico = TecnicoAposFechamento (*)(const Career&);
// Called after `avancar`, `partida_encerrar` and `mundial_avancar` succeeded, with the
// career's lock released: queues "temporada_encerrada" when the season number changed.
// Takes the career's lock, then (after releasing it) `Instalado`.
void evento_temporada_encerrada(App& app, Instalado& instalado, const PainelAntes& antes,
                                LeituraDoTecnico ler_tecnico);

// Waiting events at start-up: the journal's non-blank lines.
uint64_t contar_eventos_pendentes();
// The start-up notice for n waiting events (one line, ends in a line feed).
std::string aviso_de_eventos_pendentes(uint64_t n);
// Deletes the journal under its lock (switching the ranking off); a failure is ignored.
void apagar_fila();

// Start-up after the data folder: reads or makes the identity, announces the events
// left queued by earlier runs and starts the first upload. Returns the identity.
Instalacao preparar_ranking(std::ostream& erros);

// Starts an upload when the ranking is on and returns at once. At most one upload
// thread exists: a trigger while it runs makes it run once more when it ends.
void iniciar_envio(const Instalacao& instalacao);
// Waits (at most `prazo`) until no upload thread runs; true when none does.
bool esperar_envios(std::chrono::milliseconds prazo);

// The HTTP time-outs; the game uses the defaults.
struct Prazos {
    std::chrono::milliseconds total{15000};
    std::chrono::milliseconds conexao{8000};
};
// One upload run: at most 20 events in one POST; accepted ones leave the queue. Runs
// take turns; the queue's lock is held only to take the batch and to drop it.
void enviar_eventos(const std::string& id, const std::optional<std::string>& apelido,
                    const Prazos& prazos = {});
// The service's base address: `QUINTAVERA_API` when set, valid and not empty, else the
// built-in one.
std::string endereco_servidor();
extern const char* const ENDERECO_PADRAO;

// The longest journal line read as an event. The game's events are a few hundred bytes
// (the longest, a career's start with the longest names, under 1 KiB); a longer line is a
// damaged journal: it counts as no event, is never read whole nor sent, and leaves the
// journal when it is next rewritten.
inline constexpr size_t MAIOR_LINHA_DA_FILA = 64 * 1024;
// The longest journal read at all: its hundred events at the longest line each are under
// 7 MiB. A larger one (a sparse file takes no disk) is no journal the game wrote, and reads
// as unreadable, as a folder in its place does, rather than one pass over its whole size.
inline constexpr uint64_t MAIOR_FILA = 64u * 1024u * 1024u;

// The journal's lines: split at line feeds, a carriage return before one dropped,
// no empty line after a final line feed; blank ones left out.
std::vector<std::string> linhas_nao_vazias(std::string_view texto);
// One event's journal line (compact, keys in ascending order, fresh id, clock time).
std::string linha_do_evento(std::string_view tipo, nlohmann::json dados);
// Appends a line under the queue's lock, keeping the newest 100; true when written.
bool anexar_a_fila(const std::string& linha);
