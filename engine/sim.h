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
    std::array<uint8_t, 11> roles{};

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
};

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
