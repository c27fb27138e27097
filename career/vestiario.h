#pragma once
#include <cstdint>

// A promise of playing time made in the dressing room.
struct Promessa {
    uint32_t ate = 0;  // moment
    uint32_t jogos_no_pedido = 0;
    bool operator==(const Promessa&) const = default;
};

// A dressing-room conversation.
struct Conversa {
    bool operator==(const Conversa&) const = default;
};
