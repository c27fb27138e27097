// Re-seating an eleven in another formation: equal abilities go to the later player.
#include <gtest/gtest.h>

#include "career/club/escalacao_regras.h"

TEST(EscalacaoRegras, EmpateVaiParaOMaisAtrasNaOrdem) {
    const std::vector<Jogador> elenco(12);  // twelve identical players: every ability ties
    const std::vector<uint64_t> onze{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    EXPECT_EQ(reassentar(elenco, onze, "3-5-2"), (std::vector<uint64_t>{11, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    // Fewer than eleven: only as many slots as players.
    EXPECT_EQ(reassentar(elenco, {4, 2}, "4-4-2"), (std::vector<uint64_t>{2, 4}));
}
