// A match's set-up and lifecycle: building it, running it to a minute, half-time, the
// minute records, substitutions and the final result.
#include "engine/partida.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "career/core/numeros.h"
#include "engine/limita.h"

namespace sim {

// The tuning values by their names (engine/sim.h).
using enum Ajuste;

namespace {
// Each value is compared with the number of minute records kept, so 46 means just after the 46th
// record. A check makes at most one change a side, so the five checks can use all five
// substitutions.
constexpr std::array<uint16_t, 5> MINUTOS_DE_TROCA = {46, 58, 66, 74, 82};

// Each role's weights add up to 1, so a grade stays on the scale of the attributes and grades for
// the same role compare directly. It reads the raw attributes, without the day's form or
// tiredness.
float nota_do_papel(Papel papel, const A& a) {
    switch (papel) {
        case Papel::Goleiro: return 0.4f * a.pos + 0.6f * a.ref_;
        case Papel::Defensor: return 0.45f * a.def + 0.25f * a.pos + 0.15f * a.pac + 0.15f * a.fis;
        case Papel::Meia: return 0.35f * a.pas + 0.25f * a.vis + 0.2f * a.def + 0.2f * a.est;
        default: return 0.4f * a.fin + 0.25f * a.dri + 0.2f * a.pac + 0.15f * a.dec;
    }
}

// False while the clock is short of the next minute by a second or more: floor(clock / 60)
// cannot reach the records kept, and most steps skip the division and floor.
bool minuto_pode_ter_passado(const Match& m) {
    // With 10 records kept the limit is 659 s: below it the answer is false, while from 659 to 660
    // it is true although no minute is due yet. That early second leaves room for rounding, and
    // minute_boundary's own loop then adds nothing.
    return !(m.clock < static_cast<float>(m.minutes.size()) * 60.0f + 59.0f);
}
}  // namespace

// The order of the draws is part of the result: two team forms, then for each player his form and,
// for a defender, his line error. Moving one changes every later draw of the same seed.
// Substitutes draw from rng_subs, so a change leaves the sequence of rng where it was.
Match::Match(const MatchInput& input, const Params& p, bool gravar)
    : params(p), rng(Gerador::novo(input.seed)), rng_subs(Gerador::novo(input.seed ^ 0x51767d78bf86900full)) {
    const TeamSheet* folhas[2] = {&input.home, &input.away};
    for (size_t t = 0; t < 2; ++t) {
        // Bench players past the seventh are dropped; bench_len is the bound that later bench
        // indices are checked against.
        const size_t n = std::min<size_t>(7, folhas[t]->bench.size());
        for (size_t b = 0; b < n; ++b) bench[t][b] = folhas[t]->bench[b];
        bench_len[t] = static_cast<uint8_t>(n);
    }
    tactics[0] = input.home_tactics;
    tactics[1] = input.away_tactics;
    // Events are rare; room up front keeps the steps free of allocation.
    subs.reserve(16);
    goals.reserve(64);
    cards.reserve(64);
    minutes.reserve(90);
    energy_log.reserve(90);
    energy.fill(1.0f);
    // correr divides by the top speed in 24 lanes, two more than there are players, and
    // setup_player overwrites only the first 22.
    top_speed.fill(1.0f);
    intensity.fill(0.7f);
    std::fill_n(on_pitch.begin(), 22, true);
    computer_side = input.computer_side;
    record_frames = gravar;
    if (record_frames) frames.reserve(27010);

    // Kept for the whole match, because substitute gives the same team form to players who come on
    // later.
    team_form[0] = rng.normal() * params[DesvioDaFormaDoTime];
    team_form[1] = rng.normal() * params[DesvioDaFormaDoTime];
    for (int i = 0; i < 22; ++i) {
        const int s = side_of(i);
        const float casa = s == 0 ? params[VantagemDeCasa] : 0.0f;
        const float forma = rng.normal() * params[DesvioDaFormaDoJogador] + team_form[static_cast<size_t>(s)] + casa;
        setup_player(i, folhas[s]->starters[static_cast<size_t>(i % 11)], forma, rng);
    }
}

// Fills a slot from raw attributes plus form f, each sum held within 20 to 99 so that no form
// leaves the scale. It serves starters and substitutes alike and leaves energy, cards and speed of
// movement to the caller.
void Match::setup_player(int i, const A& a, float f, Gerador& g) {
    const size_t k = static_cast<size_t>(i);
    attrs[k] = a;
    // Pace 80 with no form gives 80 × 2 / 100 + 6.5 = 8.1 m/s; the clamp keeps everyone between
    // 6.9 and 8.48.
    top_speed[k] = limita(a.pac + f, 20.0f, 99.0f) * 2.0f / 100.0f + 6.5f;
    accel[k] = limita(a.ace + f, 20.0f, 99.0f) * 3.0f / 100.0f + 3.0f;
    pas[k] = limita(a.pas + f, 20.0f, 99.0f);
    fin[k] = limita(a.fin + f, 20.0f, 99.0f);
    dri[k] = limita(a.dri + f, 20.0f, 99.0f);
    def[k] = limita(a.def + f, 20.0f, 99.0f);
    dec[k] = limita(a.dec + f, 20.0f, 99.0f);
    fis[k] = limita(a.fis + f, 20.0f, 99.0f);
    ref_[k] = limita(a.ref_ + f, 20.0f, 99.0f);
    est[k] = limita(a.est + f, 20.0f, 99.0f);
    if (role(i) == Papel::Defensor) {
        // The spread of the error shrinks with positioning: 70 gives 0.3 × 2.6 + 0.4 = 1.18 times
        // a normal draw. Other roles take no draw here, so the roles also shape the random
        // sequence.
        line_error[k] = ((1.0f - limita(a.pos + f, 20.0f, 99.0f) / 100.0f) * 2.6f + 0.4f) * g.normal();
    } else {
        line_error[k] = 0.0f;
    }
}

uint16_t Match::minute() const {
    const uint16_t m = trunca<uint16_t>(std::floor(clock / 60.0f));
    return m > 90 ? 90 : m;
}

// Positive for a side in the lead, negative for one behind, growing with time. One goal down at
// 2700 s gives -0.667 × 0.5^1.6, about -0.22; a lead of two goals or more already saturates the
// first factor at 1.
float Match::urgency(int s) const {
    const int64_t dif = static_cast<int64_t>(stats[static_cast<size_t>(s)].goals) -
                        static_cast<int64_t>(stats[static_cast<size_t>(1 - s)].goals);
    if (dif == 0) return 0.0f;
    const float tempo = std::min(clock / 5400.0f, 1.0f);
    return limita(static_cast<float>(dif) / 1.5f, -1.0f, 1.0f) * std::pow(tempo, 1.6f);
}

// Can be called again with later minutes, with substitutions in between: the kick-off happens
// once, and a minute already reached runs no step. The clock may end slightly past the target, by
// less than one step.
void Match::run_until(uint16_t m) {
    if (!started) {
        started = true;
        kick_off(0);
    }
    const float alvo = static_cast<float>(std::min<uint16_t>(m, 90)) * 60.0f;
    while (clock < alvo) {
        tick();
        if (record_frames) {
            Frame f;
            f.clock = clock;
            f.ball_x = bx;
            f.ball_y = by;
            std::copy_n(x.begin(), 22, f.x.begin());
            std::copy_n(y.begin(), 22, f.y.begin());
            f.home_goals = stats[0].goals;
            f.away_goals = stats[1].goals;
            std::copy_n(on_pitch.begin(), 22, f.on_pitch.begin());
            frames.push_back(f);
        }
    }
}

void Match::tick() {
    ++steps;
    clock += dt;
    if (clock >= 2700.0f && !half_time_done) {
        half_time_done = true;
        // Energy 0.5 becomes 0.68 and 0.9 stops at 1. The step ends after the restart, so the
        // record of minute 45 waits for a later step.
        for (size_t i = 0; i < 22; ++i) energy[i] = std::min(energy[i] + 0.18f, 1.0f);
        kick_off(1);
        return;
    }
    if (clock >= next_shape) {
        // Only the team shape reads who is nearest the ball.
        find_nearest();
        team_shape();
        next_shape = clock + params[IntervaloDaForma];
    }
    // The order matters: move_players and fly_ball both save the positions before the step, which
    // contest needs for the closest approach, and place_held_ball needs the carrier's new
    // position.
    move_players();
    fly_ball();
    switch (ball_state) {
        case EstadoDaBola::Dominada:
            place_held_ball();
            if (clock >= next_decision) decide();
            // decide may have released the ball, so the state is read again before anyone
            // challenges the carrier.
            if (ball_state == EstadoDaBola::Dominada) challenges();
            break;
        case EstadoDaBola::EmVoo:
        case EstadoDaBola::Solta:
            // Ending here skips possession, territory and state time for this step; a minute
            // record that fell due is caught up by a later call.
            if (free_ball()) return;
            break;
        case EstadoDaBola::Parada: restart_countdown(); break;
    }
    // While nobody holds the ball, in flight or at a stoppage, the time goes to the side last in
    // possession.
    const int ps = ball_state == EstadoDaBola::Dominada ? side_of(carrier) : poss_side;
    TeamStats& st = stats[static_cast<size_t>(ps)];
    st.possession += dt;
    st.territory += dir_of(ps) * bx * dt;
    if (minuto_pode_ter_passado(*this)) minute_boundary();  // the call itself skipped on most steps
    state_time[static_cast<size_t>(ball_state)] += dt;
    if (clock >= next_spread) {
        next_spread = clock + 5.0f;
        spread_sample();
    }
}

// Adds one sample for each side, the mean distance of its outfield players from their common
// centre; into_result averages the samples.
void Match::spread_sample() {
    for (int s = 0; s < 2; ++s) {
        const size_t s11 = static_cast<size_t>(11 * s);
        const Tactics& t = tactics[static_cast<size_t>(s)];
        // Without branches (who counts differs from side to side): the others add +0.0f (the
        // value's bits masked out), which leaves the sums alone, as they start at +0.0f and so
        // never hold -0.0f.
        std::array<uint32_t, 11> conta;
        auto se_conta = [&](size_t slot, float v) {
            return std::bit_cast<float>(std::bit_cast<uint32_t>(v) & conta[slot]);
        };
        float sx = 0.0f, sy = 0.0f;
        int n = 0;
        for (size_t slot = 0; slot < 11; ++slot) {
            const bool vale = on_pitch[s11 + slot] & (t.papel(slot) != Papel::Goleiro);
            // True becomes 0 - 1, all 32 bits set, which passes a float unchanged; false becomes
            // 0, which turns it into +0.0f.
            conta[slot] = 0u - static_cast<uint32_t>(vale);
            sx += se_conta(slot, x[s11 + slot]);
            sy += se_conta(slot, y[s11 + slot]);
            n += vale;
        }
        // With nobody to count there is no centre, and dividing by n would put a NaN into the sum
        // for good.
        if (n == 0) continue;
        const float cx = sx / static_cast<float>(n);
        const float cy = sy / static_cast<float>(n);
        float soma = 0.0f;
        for (size_t slot = 0; slot < 11; ++slot) {
            const float dx = x[s11 + slot] - cx;
            const float dy = y[s11 + slot] - cy;
            const float d = std::sqrt(dx * dx + dy * dy);
            soma += se_conta(slot, d);
        }
        spread_sum += soma / static_cast<float>(n);
        ++spread_count;
    }
}

// Running totals since kick-off, not the minute's own share; a single minute is the difference
// between neighbouring records.
MinuteStats Match::minute_stats() const {
    MinuteStats m;
    for (size_t s = 0; s < 2; ++s) {
        const TeamStats& t = stats[s];
        m.possession[s] = t.possession;
        m.shots[s] = static_cast<uint16_t>(t.shots);
        m.on_target[s] = static_cast<uint16_t>(t.on_target);
        m.tackles[s] = static_cast<uint16_t>(t.tackles);
        // The counts are unsigned, so a plain subtraction would wrap round to a huge number if
        // completed passes ever exceeded passes.
        m.pass_errors[s] = static_cast<uint16_t>(t.passes > t.passes_completed ? t.passes - t.passes_completed : 0u);
        m.goals[s] = static_cast<uint8_t>(t.goals);
    }
    return m;
}

// Whole percentages, 0.734 giving 73; a slot whose player is off the pitch stays at 0.
std::array<uint8_t, 22> Match::energy_snapshot() const {
    std::array<uint8_t, 22> e{};
    for (size_t i = 0; i < 22; ++i) {
        if (!on_pitch[i]) continue;
        const int v = arredonda<int>(energy[i] * 100.0f);
        e[i] = static_cast<uint8_t>(v < 0 ? 0 : (v > 100 ? 100 : v));
    }
    return e;
}

void Match::minute_boundary() {
    if (!minuto_pode_ter_passado(*this)) return;
    const size_t alvo = std::min<size_t>(90, trunca<uint32_t>(std::floor(clock / 60.0f)));
    // A loop, since an earlier step may have returned before its record was made. The record
    // precedes any substitution, so it shows the energy of the player about to leave.
    while (minutes.size() < alvo) {
        minutes.push_back(minute_stats());
        energy_log.push_back(energy_snapshot());
        const size_t n = minutes.size();
        if (std::find(MINUTOS_DE_TROCA.begin(), MINUTOS_DE_TROCA.end(), n) != MINUTOS_DE_TROCA.end()) {
            automatic_substitutions();
        }
    }
}

void Match::automatic_substitutions() {
    for (int t = 0; t < 2; ++t) {
        const size_t ts = static_cast<size_t>(t);
        if (!computer_side[ts] || subs_made[ts] > 4) continue;
        int sai = -1;
        for (int slot = 0; slot < 11; ++slot) {
            const int i = 11 * t + slot;
            if (!on_pitch[static_cast<size_t>(i)] || !outfield(i)) continue;
            // The strict comparison leaves a tie with the lowest slot.
            if (sai < 0 || energy[static_cast<size_t>(i)] < energy[static_cast<size_t>(sai)]) sai = i;
        }
        if (sai < 0 || energy[static_cast<size_t>(sai)] > params[EnergiaParaTrocar]) continue;
        const Papel papel = role(sai);
        int entra = -1;
        float melhor = 0.0f;
        for (int b = 0; b < bench_len[ts]; ++b) {
            if (bench_used[ts][static_cast<size_t>(b)]) continue;
            const float nota = nota_do_papel(papel, bench[ts][static_cast<size_t>(b)]);
            // Here a tie goes to the later bench place, unlike the choice of who leaves.
            if (entra < 0 || nota >= melhor) {
                entra = b;
                melhor = nota;
            }
        }
        if (entra < 0) continue;
        // Both grades are as if fresh. With a margin of 5, a player graded 70 can give way to a
        // reserve of 65 but not of 64.
        if (melhor >= nota_do_papel(papel, attrs[static_cast<size_t>(sai)]) - params[FolgaDaTroca]) {
            substitute(t, sai % 11, entra);
        }
    }
}

// Gives the reason for a refusal, or nothing on success. All checks come before the first change,
// so a refused call leaves the match and rng_subs as they were.
std::optional<std::string> Match::substitute(int t, int s, int b) {
    if (t < 0 || t >= 2 || s < 0 || s >= 11) return "vaga ou time fora da escalação";
    const size_t ts = static_cast<size_t>(t);
    if (b < 0 || b >= bench_len[ts]) return "esse jogador não está no banco";
    if (bench_used[ts][static_cast<size_t>(b)]) return "esse reserva já entrou";
    if (subs_made[ts] >= 5) return "as 5 substituições já foram usadas";
    const int i = s + 11 * t;
    const size_t k = static_cast<size_t>(i);
    if (!on_pitch[k]) return "esse jogador foi expulso — a vaga fica aberta";
    const float casa = t == 0 ? params[VantagemDeCasa] : 0.0f;
    const float forma = casa + team_form[ts] + rng_subs.normal() * params[DesvioDaFormaDoJogador];
    setup_player(i, bench[ts][static_cast<size_t>(b)], forma, rng_subs);
    energy[k] = 1.0f;
    // Bookings and energy belong to the man, not the slot. The position is kept, so the substitute
    // starts where the other stood, and the slot's distance goes on adding up for the team total.
    yellows[k] = 0;
    next_challenge[k] = 0.0f;
    vx[k] = 0.0f;
    vy[k] = 0.0f;
    bench_used[ts][static_cast<size_t>(b)] = true;
    ++subs_made[ts];
    subs.push_back({minute(), static_cast<uint8_t>(t), static_cast<uint8_t>(s), static_cast<uint8_t>(b)});
    return std::nullopt;
}

MatchResult Match::finish() && {
    run_until(90);
    return std::move(*this).into_result();
}

MatchResult Match::into_result() && {
    // A carry still going on at the end has not been counted yet, so it is closed here.
    if (ball_state == EstadoDaBola::Dominada) stats[static_cast<size_t>(side_of(carrier))].carry_time += clock - carrier_since;
    // Fills the missing minutes with the final totals, for instance when the last step returned
    // before its record. No automatic substitution is tried here.
    while (minutes.size() < 90) {
        minutes.push_back(minute_stats());
        energy_log.push_back(energy_snapshot());
    }
    for (int i = 0; i < 22; ++i) {
        if (outfield(i)) stats[static_cast<size_t>(side_of(i))].distance += distance[static_cast<size_t>(i)];
    }
    // The lists are moved out, so the match must not be used afterwards.
    MatchResult r;
    r.goals = std::move(goals);
    r.cards = std::move(cards);
    r.minutes = std::move(minutes);
    r.energy = std::move(energy_log);
    r.subs = std::move(subs);
    r.home_stats = stats[0];
    r.away_stats = stats[1];
    r.state_time = state_time;
    r.completed_total = completed_total;
    r.intercepted_total = intercepted_total;
    r.out_total = out_total;
    r.offside_total = offside_total;
    r.mean_spread = spread_count == 0 ? 0.0f : spread_sum / static_cast<float>(spread_count);
    r.restarts = restarts;
    return r;
}

MatchResult simulate(const MatchInput& input, const Params& params) {
    Match m(input, params, false);
    m.run_until(90);
    return std::move(m).into_result();
}

std::pair<MatchResult, std::vector<Frame>> simulate_with_frames(const MatchInput& input, const Params& params) {
    Match m(input, params, true);
    m.run_until(90);
    // Taken out first, because into_result consumes the match and does not return the frames.
    std::vector<Frame> f = std::move(m.frames);
    return {std::move(m).into_result(), std::move(f)};
}

}  // namespace sim
