#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A promise of playing time made in the dressing room.
struct Promessa {
    uint32_t ate = 0;  // moment
    uint32_t jogos_no_pedido = 0;
    bool operator==(const Promessa&) const = default;
};

// The subjects in the order the weekly cycle opens them.
enum class Assunto : uint8_t { promessa_quebrada = 0, quer_sair = 1, quer_jogar = 2, desanimado = 3, embalado = 4 };
enum class Resposta : uint8_t { apoiar = 0, prometer = 1, cobrar = 2 };

// A dressing-room conversation.
struct Conversa {
    uint64_t id = 0;
    uint64_t jogador = 0;   // the player's id
    std::string nome;       // his name when he came
    std::string posicao;    // his position code when he came ("GOL", "ZAG", "MEI", "ATA")
    uint32_t temporada = 0;
    uint64_t rodada = 0;
    Assunto assunto = Assunto::promessa_quebrada;
    uint64_t variante = 0;
    std::optional<Resposta> resposta;  // none until answered

    bool operator==(const Conversa&) const = default;
};
