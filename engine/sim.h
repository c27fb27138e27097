#pragma once
// The match engine's records and entry points. Pitch: metres from the centre spot,
// x along the length (-52.5..52.5), y across (-34..34); the home side attacks +x in
// both halves. Players 0..10 are the home slots, 11..21 the away ones; slot 0 keeps goal.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "career/core/atributos.h"
#include "engine/formacao.h"

namespace sim {

// One side's tactic for one match.
struct Tactics {
    std::array<Ancora, 11> anchors{};
    float line = 0.5f;
    float width = 0.5f;
    float press = 0.5f;
    uint8_t penalty_taker = 255;
    uint8_t free_kick_taker = 255;
    uint8_t corner_taker = 255;
    std::array<uint8_t, 11> roles{};  // each slot's Papel, as the byte the career writes

    Papel papel(size_t slot) const { return static_cast<Papel>(roles[slot]); }

    // The shape of a formation with middling sliders and no designated takers.
    static Tactics de_formacao(const Formation& f);
    // The engine's default shape.
    static Tactics t442();
};

// A slot's formation point in a side's tactics.
inline Ancora anchor_of(const Tactics& t, int slot) { return t.anchors[static_cast<size_t>(slot)]; }

struct TeamSheet {
    std::array<A, 11> starters{};
    std::vector<A> bench;  // only the first 7 are used
};

struct MatchInput {
    const TeamSheet& home;
    const TeamSheet& away;
    const Tactics& home_tactics;
    const Tactics& away_tactics;
    uint64_t seed = 0;
    float constant = 5.0f;  // ignored
    std::array<bool, 2> computer_side{};
};

// What each tuning value of Params tunes, by its place in the table. Scores are in the
// units of a position's value; times in seconds, distances in metres, speeds in m/s.
enum class Ajuste : uint8_t {
    // The carrier's decisions.
    EsperaAoReceber = 0,            // params[0]: before a player who has just got the ball decides
    EsperaPorTecnicaFraca = 1,      // params[1]: more of that wait, the weaker his passing and dribbling
    IntervaloDeDecisao = 2,         // params[2]: between a carrier's decisions
    TemperaturaBase = 3,            // params[3]: the draw's temperature, as a share of the scores' spread
    TemperaturaPorDecisaoFraca = 4, // params[4]: more of it, the weaker his decision-making
    // Passes and through balls.
    VelocidadeDoPasse = 5,          // params[5]: a pass to feet's speed before its length
    VelocidadeDaEnfiada = 6,        // params[6]: a through ball's
    VelocidadeMinimaDoPasse = 7,    // params[7]
    VelocidadeMaximaDoPasse = 8,    // params[8]
    DesvioDoPasse = 9,              // params[9]: degrees of a pass's direction error from the best passer
    DesvioPorPasseFraco = 10,       // params[10]: more of it, the weaker his passing
    BonusDoPasse = 11,              // params[11]: added to a pass to feet's gain
    EscalaDaChanceDoPasse = 12,     // params[12]: seconds of margin over the nearest opponent per e-fold of the odds
    // A position's value and the cost of losing the ball.
    PesoPertoDoGol = 13,            // params[13]: the nearness term's value at the goal itself
    AlcancePertoDoGol = 14,         // params[14]: metres over which that value falls e-fold
    PesoDoAvanco = 15,              // params[15]: the advance term's value at the goal itself
    // Holding, dribbling and shooting.
    NotaDeSegurar = 16,             // params[16]
    SegurarPorPressao = 17,         // params[17]: off holding's score at full pressure
    SegurarPorSegundo = 18,         // params[18]: off holding's score a second on the ball
    BonusDoDrible = 19,             // params[19]: added to a dribble's gain
    NotaPorGolEsperado = 20,        // params[20]: a shot's score per expected goal
    CustoDoChute = 21,              // params[21]: off a shot's score, times the nearness given up
    CustoDaPerda = 22,              // params[22]: the cost of losing the ball anywhere
    CustoDaPerdaPertoDoGol = 23,    // params[23]: more of it, times the nearness of his own goal
    DistanciaMaximaDoChute = 24,    // params[24]
    GolEsperadoMinimo = 25,         // params[25]: below it, no shot is weighed
    AlcanceDoGolEsperado = 26,      // params[26]: metres over which the expected goal falls e-fold
    GolEsperadoNaBoca = 27,         // params[27]: the expected goal from the goal mouth, straight on
    DesvioDoChute = 28,             // params[28]: degrees of a shot's direction error from the best finisher
    DesvioPorFinalizacaoFraca = 29, // params[29]: more of it, the weaker his finishing
    DesvioPorMetroDoChute = 30,     // params[30]: more of it, a metre from goal
    ChanceDeChuteTorto = 31,        // params[31]: added to the chance that a shot flies wild
    ChanceDeGolNoAlvo = 32,         // params[32]: a shot on target's chance before aim, distance and keeper
    // Set pieces and blocks.
    DistanciaDaFaltaDireta = 33,    // params[33]: a free kick nearer goal is shot at directly
    BloqueioDaBarreira = 34,        // params[34]: the wall's chance of blocking a direct free kick
    EscanteioDoBloqueio = 35,       // params[35]: chance that a blocked shot goes out for a corner
    // Loose balls and challenges.
    SorteNaDisputa = 36,            // params[36]: the random part of who reaches a loose ball
    TaxaDeDesarme = 37,             // params[37]: tries per second of a defender in reach
    PausaEntreDesarmes = 38,        // params[38]: before the same defender tries again
    JanelaDoDesarme = 39,           // params[39]: his side regaining the ball within it counts a tackle
    VantagemDoPortador = 40,        // params[40]: added to the carrier's strength in a challenge
    ChanceDeFalta = 41,             // params[41]: of a try, outside the area
    ChanceDeAmarelo = 42,           // params[42]: of a foul
    ChanceDeVermelho = 43,          // params[43]: of a foul, straight red
    // The team shape.
    ProfundidadePelaLinha = 44,     // params[44]: metres the defensive line moves across the line slider
    BonusDaEnfiada = 45,            // params[45]: added to a through ball's gain
    DistanciaDeMarcacao = 46,       // params[46]: attackers nearer the goal than this are marked
    // Substitutions and running.
    EnergiaParaTrocar = 47,         // params[47]: the computer takes off a player this spent
    FolgaDaTroca = 48,              // params[48]: how much worse in his role a substitute may be
    GastoDeEnergia = 49,            // params[49]: energy spent a minute running
    AtritoDaBola = 50,              // params[50]: the rolling ball's slowing (1/s); a pass adds it a metre
    MarcacaoNaPressao = 51,         // params[51]: how much an opponent's marking adds to his pressure
    RaioDePressao = 52,             // params[52]: from how near the nearest defenders press the carrier
    RaioPorPressao = 53,            // params[53]: more of it across the pressing slider
    // Form and the score.
    DesvioDaFormaDoTime = 54,       // params[54]: attribute points of a side's form, one deviation
    DesvioDaFormaDoJogador = 55,    // params[55]: of each player's, on top
    UrgenciaNoCustoDaPerda = 56,    // params[56]: a side behind fears losing the ball less
    UrgenciaNoAvanco = 57,          // params[57]: a side behind values coming forward more
    UrgenciaNaLinha = 58,           // params[58]: metres a side behind pushes its line up
    VantagemDeCasa = 59,            // params[59]: attribute points the home side's form gains
    NaoLido60 = 60,                 // params[60]: read by nothing
    GolEsperadoEmCasa = 61,         // params[61]: the home side's expected goals, times this
    IntervaloDaForma = 62,          // params[62]: between team-shape updates
    NaoLido63 = 63,                 // params[63]: read by nothing
};

// The engine's tuning constants; the default block is the one every match uses.
struct Params {
    std::array<float, 64> v = {
        1.05f,  0.5f,  0.7f,  0.06f,  0.2f,  5.5f,  9.0f,   7.0f,  26.0f, 2.0f,  5.0f,      // 0-10
        0.3f,   0.32f, 0.58f, 22.0f,  0.22f, 0.07f, 0.3f,   0.1f,  0.1f,  1.0f,  1.0f,      // 11-21
        0.25f,  0.9f,  30.0f, 0.025f, 10.0f, 0.9f,  6.0f,   10.0f, 0.26f, 0.2f,  0.205f,    // 22-32
        27.0f,  0.35f, 0.45f, 0.12f,  0.8f,  0.8f,  3.0f,   16.0f, 0.022f, 0.1f, 0.003f,    // 33-43
        26.0f,  0.12f, 34.0f, 0.72f,  6.0f,  0.000011f, 0.35f, 2.0f, 8.0f, 10.0f, 0.8f,    // 44-54
        5.0f,   0.15f, 2.0f,  3.0f,   1.5f,  0.0f,  1.0f,   0.5f,  0.6f,                    // 55-63
    };
    float operator[](size_t i) const { return v[i]; }
    float& operator[](size_t i) { return v[i]; }
    float operator[](Ajuste a) const { return v[static_cast<size_t>(a)]; }
};
// Every place of the table has its name, and no name points past it.
static_assert(static_cast<size_t>(Ajuste::NaoLido63) + 1 == std::tuple_size_v<decltype(Params::v)>);

struct Goal {
    uint8_t team = 0;
    uint16_t minute = 0;
    bool operator==(const Goal&) const = default;
};

struct Card {
    uint16_t minute = 0;
    uint8_t team = 0;
    uint8_t red = 0;
    bool operator==(const Card&) const = default;
};

struct Substitution {
    uint16_t minute = 0;
    uint8_t team = 0;
    uint8_t slot = 0;
    uint8_t bench = 0;
    bool operator==(const Substitution&) const = default;
};

// Running totals at the end of a minute, home first.
struct MinuteStats {
    std::array<float, 2> possession{};
    std::array<uint16_t, 2> shots{};
    std::array<uint16_t, 2> on_target{};
    std::array<uint16_t, 2> tackles{};
    std::array<uint16_t, 2> pass_errors{};
    std::array<uint8_t, 2> goals{};
    bool operator==(const MinuteStats&) const = default;
};

// One side's counters.
struct TeamStats {
    uint32_t goals = 0;
    uint32_t shots = 0;
    uint32_t on_target = 0;
    uint32_t passes = 0;
    uint32_t passes_completed = 0;
    uint32_t fouls = 0;
    uint32_t tackles = 0;
    uint32_t offsides = 0;
    uint32_t corners = 0;
    uint32_t yellows = 0;
    uint32_t reds = 0;
    float possession = 0.0f;     // seconds
    float distance = 0.0f;       // metres run by the outfield slots
    uint32_t receptions = 0;
    float carry_time = 0.0f;     // seconds
    uint32_t quick_goals = 0;
    uint32_t quick_shots = 0;
    float shot_distance = 0.0f;  // metres, summed over shots
    uint32_t long_shots = 0;
    float spare = 0.0f;          // never written
    float territory = 0.0f;      // m·s
    float pass_progress = 0.0f;  // forward metres of passes
    bool operator==(const TeamStats&) const = default;
};

struct Frame {
    float clock = 0.0f;
    float ball_x = 0.0f;
    float ball_y = 0.0f;
    std::array<float, 22> x{};
    std::array<float, 22> y{};
    uint32_t home_goals = 0;
    uint32_t away_goals = 0;
    std::array<bool, 22> on_pitch{};
    bool operator==(const Frame&) const = default;
};

struct MatchResult {
    std::vector<Goal> goals;
    std::vector<Card> cards;
    std::vector<MinuteStats> minutes;              // exactly 90
    std::vector<std::array<uint8_t, 22>> energy;   // exactly 90
    std::vector<Substitution> subs;
    TeamStats home_stats;
    TeamStats away_stats;
    std::array<float, 4> state_time{};  // held, in flight, loose, dead
    uint32_t completed_total = 0;
    uint32_t intercepted_total = 0;
    uint32_t out_total = 0;
    uint32_t offside_total = 0;
    float mean_spread = 0.0f;
    uint32_t restarts = 0;
    bool operator==(const MatchResult&) const = default;
};

// One whole match without frames (the worker of a day in parallel).
MatchResult simulate(const MatchInput& input, const Params& params);
// The same, keeping one frame per step.
std::pair<MatchResult, std::vector<Frame>> simulate_with_frames(const MatchInput& input, const Params& params);

}  // namespace sim
