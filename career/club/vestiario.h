#pragma once
// The dressing room of the coach's club: a player's reading, the conversations' texts,
// the screen, the coach's answers and the weekly rules that settle promises and decide
// who comes to talk.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "career/core/lib.h"
#include "career/core/recusa.h"

// What the weekly cycle and the screen read of a player now.
struct SituacaoDoJogador {
    uint64_t rodada = 0;
    uint8_t moral = 0;
    uint8_t forma = 255;   // 0 em alta, 1 regular, 2 em baixa; 255 with fewer than 3 ratings
    uint8_t presenca = 1;  // 0 titular, 1 rodízio, 2 quase não joga
    bool acima_da_media = false;  // his ability at his position against the squad's mean

    bool operator==(const SituacaoDoJogador&) const = default;
};

// The reading of a player of the coach's squad.
SituacaoDoJogador situacao_do_jogador(const Career& career, const Jogador& jogador);

// The subject a player's reading gives him, none when nothing holds; nothing before
// round 5.
std::optional<Assunto> assunto_da_situacao(const SituacaoDoJogador& s);

const char* nome_do_assunto(Assunto a);    // "PromessaQuebrada", "QuerSair", ...
const char* nome_da_resposta(Resposta r);  // "apoiar", "prometer", "cobrar"
int32_t efeito_da_resposta(Resposta r);    // +6, +14, -8
const char* fala_do_jogador(Assunto a, uint64_t variante);
// The button's label; null when the answer is not offered for the subject.
const char* rotulo_da_resposta(Assunto a, Resposta r);
// The coach's line; null when the answer is not offered for the subject.
const char* fala_do_tecnico(Assunto a, Resposta r);

struct OpcaoDeResposta {
    std::string resposta;
    std::string rotulo;
    int32_t efeito = 0;

    bool operator==(const OpcaoDeResposta&) const = default;
};

struct ConversaView {
    uint64_t id = 0;
    uint64_t jogador = 0;
    std::string nome;
    std::string posicao;
    uint32_t temporada = 0;
    uint64_t rodada = 0;
    std::string assunto;
    std::string fala;
    std::string contexto;
    uint8_t moral = 0;
    std::vector<OpcaoDeResposta> opcoes;
    std::optional<std::string> retorno;

    bool operator==(const ConversaView&) const = default;
};

// Every conversation of the career, newest first. Read-only.
std::vector<ConversaView> vestiario(const Career& career);

// The answer that was recorded.
struct RespostaDada {
    std::string mensagem;  // the coach's line
};

// Records the coach's answer, moves the player's morale (15 to 100) and, for prometer,
// gives him a promise due in 4 rounds; or refuses with nothing changed.
std::variant<RespostaDada, Recusa> responder(Career& career, uint64_t id, Resposta resposta);

// The weekly settlement of due promises in the coach's squad at moment `momento`: each
// is removed; one not kept (no game since) costs 22 morale, never below 15. Answers
// the ids of the players whose promise was broken, in squad order.
std::vector<uint64_t> vencer_promessas(Career& career, uint32_t momento);

// The player who comes to talk this weekend (moment `momento`), by his index in the
// coach's squad, with his subject: a broken promise first, then the lowest subject, the
// lowest morale, the lowest id. `quebradas` are the ids from vencer_promessas.
struct Candidato {
    uint64_t indice = 0;
    Assunto assunto = Assunto::promessa_quebrada;
};
std::optional<Candidato> candidato_a_conversa(const Career& career, const std::vector<uint64_t>& quebradas,
                                              uint32_t momento);

// Whether the spacing since the last conversation lets a subject open now.
bool espacamento_permite(const Career& career, Assunto assunto);

// Opens a conversation of the player on the subject at moment `momento` (the weekend's
// moment), silences him for 6 rounds and keeps the 40 newest; answers the day's news line.
std::string abrir_conversa(Career& career, Jogador& jogador, Assunto assunto, uint32_t momento);
