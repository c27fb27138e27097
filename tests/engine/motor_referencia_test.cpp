// Pinned results: a few seeded matches whose every counter, event and minute record is
// folded into one 64-bit signature written here. Any change to the engine's arithmetic,
// its order of draws or its rules moves a signature; an intended change updates the value
// here on purpose, said in the commit.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/engine/motor_comum.h"
#include "tools/rodada_paralela.h"

using namespace sim;

namespace {
struct Jogo {
    const char* nome;
    const char* formacao_casa;
    const char* formacao_fora;
    float forca_casa;
    float forca_fora;
    uint64_t semente;
    bool computador_fora;
    bool muitas_faltas;  // fouls, cards and sendings-off far above the usual rate
    uint64_t assinatura;
};

std::string hex(uint64_t v) {
    char b[17];
    std::snprintf(b, sizeof b, "%016llx", static_cast<unsigned long long>(v));
    return b;
}

MatchResult jogar(const Jogo& j) {
    Tactics casa = Tactics::de_formacao(formation(j.formacao_casa));
    Tactics fora = Tactics::de_formacao(formation(j.formacao_fora));
    // The user-run side names its takers and moves its sliders.
    if (!j.computador_fora) {
        fora.penalty_taker = 10;
        fora.free_kick_taker = 7;
        fora.corner_taker = 6;
        fora.line = 0.8f;
        fora.width = 0.3f;
        fora.press = 0.9f;
    }
    const TeamSheet lado_casa = lado_gerado(j.semente * 2 + 1, j.forca_casa, casa);
    const TeamSheet lado_fora = lado_gerado(j.semente * 2 + 2, j.forca_fora, fora);
    Params p;
    if (j.muitas_faltas) {
        p[41] = 0.3f;
        p[42] = 0.5f;
        p[43] = 0.02f;
    }
    const MatchInput entrada{lado_casa, lado_fora, casa, fora, j.semente, 5.0f, {true, j.computador_fora}};
    return simulate(entrada, p);
}
}  // namespace

TEST(MotorReferencia, PartidasSemeadasTemAssinaturaFixa) {
    const Jogo jogos[] = {
        {"iguais 4-4-2", "4-4-2", "4-4-2", 70.0f, 70.0f, 1, true, false, 0x9b1fa329d3edebe4ull},
        {"forte 4-3-3 contra fraco 5-3-2", "4-3-3", "5-3-2", 85.0f, 55.0f, 2, true, false, 0xc609f63d12c47be2ull},
        {"3-4-3 contra 4-2-3-1", "3-4-3", "4-2-3-1", 60.0f, 75.0f, 3, true, false, 0x0b7ce9f7b81f11aaull},
        {"3-5-2 contra 4-5-1 do usuário", "3-5-2", "4-5-1", 80.0f, 78.0f, 4, false, false, 0x7f2a1fa01c2e313aull},
        {"muitos cartões", "4-4-2", "3-4-3", 72.0f, 68.0f, 5, true, true, 0xa51c829317b38b04ull},
    };
    for (const Jogo& j : jogos) {
        const MatchResult r = jogar(j);
        Assinatura a;
        a.resultado(r);
        EXPECT_EQ(hex(a.h), hex(j.assinatura)) << j.nome;
        if (j.muitas_faltas) {
            // The fixture does what it says: bookings, second bookings and sendings-off.
            EXPECT_GE(r.home_stats.yellows + r.away_stats.yellows, 6u);
            EXPECT_GE(r.home_stats.reds + r.away_stats.reds, 2u);
        }
    }
}
