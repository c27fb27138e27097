// Shots, the goalkeeper's save, penalties and the bookkeeping of a goal.
#include <algorithm>
#include <cmath>

#include "career/core/numeros.h"
#include "engine/limita.h"
#include "engine/modelos.h"
#include "engine/partida.h"

namespace sim {

// The tuning values by their names (engine/sim.h).
using enum Ajuste;

namespace {
constexpr float GRAUS = 0.017453292f;
constexpr float DOIS_PI = 6.2831855f;
}  // namespace

// Counts the shot, then draws its fate: blocked, wild, or struck at goal. decide() passes the
// carrier's pressure, his tiredness and 0. Each draw advances the shared rng, so adding or
// reordering draws changes the results that follow.
void Match::shoot(int i, float a, float b, float c) {
    const int s = side_of(i);
    const int o = 1 - s;
    const size_t ik = static_cast<size_t>(i);
    const float d = dir_of(s);
    const float G = 52.5f * d;
    const float gdx = G - bx, gdy = 0.0f - by;
    const float dist = std::sqrt(gdx * gdx + gdy * gdy);
    TeamStats& st = stats[static_cast<size_t>(s)];
    ++st.shots;
    st.shot_distance += dist;
    if (dist > 18.0f) ++st.long_shots;
    if (clock - won_at <= 12.0f) ++st.quick_shots;

    // The floor avoids a division by zero when the ball lies at the centre of the goal.
    const float seg2 = std::max(gdx * gdx + gdy * gdy, 0.01f);
    int bloqueadores = 0;
    for (int k = 11 * o; k < 11 * o + 11; ++k) {
        const size_t kk = static_cast<size_t>(k);
        if (!on_pitch[kk] || !outfield(k)) continue;
        if (!(d * (x[kk] - bx) > 0.5f)) continue;
        const float kx = x[kk] - bx, ky = y[kk] - by;
        // q is the fraction of the way from the ball to the goal centre at which the line passes
        // closest to the opponent. From (40, 0) towards x = 52.5, one at (45, 1) gives 62.5 /
        // 156.25 = 0.4, is 1 away from the line and counts as a blocker.
        const float q = limita((kx * gdx + ky * gdy) / seg2, 0.0f, 1.0f);
        const float ex = kx - q * gdx, ey = ky - q * gdy;
        if (std::sqrt(ex * ex + ey * ey) < 1.4f) ++bloqueadores;
    }
    credit_carry();
    // goal_line_check reads this to know which goal is under attack.
    poss_side = s;

    const float p_bloqueio = chance_de_bloqueio(c, bloqueadores);
    if (rng.uniforme() < p_bloqueio) {
        if (rng.uniforme() < params[EscanteioDoBloqueio]) {
            corner(s);
            return;
        }
        const float ang = DOIS_PI * rng.uniforme();
        const float v = 5.0f + 7.0f * rng.uniforme();
        bvx = v * std::cos(ang);
        bvy = v * std::sin(ang);
        bz = bvz = 0.0f;
        flight = 0;
        ball_state = EstadoDaBola::Solta;
        kicker = i;
        receiver = -1;
        kick_from_x = bx;
        kick_from_y = by;
        return;
    }
    // The aim is 1.0 to 2.8 from the goal's centre, inside the 3.66 that goal_line_check allows,
    // on either side with equal chance.
    const float D = 1.0f + 1.8f * rng.uniforme();
    const float mira_y = rng.uniforme() < 0.5f ? D : -D;
    const float mira = std::atan2(mira_y - by, G - bx);
    const float sigma = desvio_do_chute(params, dist, fin[ik], a, b);
    const float ang = mira + rng.normal() * sigma * GRAUS;
    const float p_selvagem = chance_de_chute_torto(params, dist, fin[ik], a);
    if (rng.uniforme() < p_selvagem) {
        bvx = 25.0f * std::cos(ang);
        bvy = 25.0f * std::sin(ang);
        bvz = 8.0f;
        flight = 0;
    } else {
        const float v = 22.0f + 8.0f * fin[ik] / 100.0f;
        bvx = v * std::cos(ang);
        bvy = v * std::sin(ang);
        bvz = 0.0f;
        flight = 2;
        // Kept for goal_line_check, which works out the chance of a goal from them once the ball
        // reaches the line.
        shot_dist = dist;
        shot_aim = D;
    }
    ball_state = EstadoDaBola::EmVoo;
    receiver = -1;
    offside_pass = false;
    bz = 0.0f;
    kicker = i;
    kick_from_x = bx;
    kick_from_y = by;
}

// Returns 0 when the ball didn't cross the attacked goal line between the posts in this step, 1
// when the goalkeeper stopped it and 2 for a goal. After 1 or 2 the follow-up, such as a corner or
// a kick-off, has already been set in motion.
int Match::goal_line_check() {
    const int s = poss_side;
    const float d = dir_of(s);
    const float g = 52.5f * d;
    if (d * prev_bx <= 52.5f && d * bx > 52.5f) {
        const float mov = bx - prev_bx;
        const float f = mov != 0.0f ? limita((g - prev_bx) / mov, 0.0f, 1.0f) : 1.0f;
        // Takes by back to where the ball met the line. Going from x = 52 to 53, f is 0.5; with dt
        // 0.1, bvy 4 and by 3.8, yl is 3.6, so the shot is on target although the step ended
        // beyond 3.66.
        const float yl = by - dt * bvy * (1.0f - f);
        if (std::fabs(yl) < 3.66f) {
            ++stats[static_cast<size_t>(s)].on_target;
            const int k = 11 * (1 - s);
            const size_t kk = static_cast<size_t>(k);
            // Nobody in goal: a shot on target is in.
            if (!on_pitch[kk]) {
                goal_for(s);
                return 2;
            }
            const float p = chance_de_gol_no_alvo(params, shot_aim, shot_dist, ref_[kk]);
            if (rng.uniforme() < p) {
                goal_for(s);
                return 2;
            }
            // A stopped shot is held 65% of the time, parried loose 15% and turned into a corner
            // 20%.
            const float u2 = rng.uniforme();
            if (u2 < 0.65f) {
                bx = x[kk];
                by = y[kk];
                bz = bvx = bvy = bvz = 0.0f;
                change_possession(k);
            } else if (u2 < 0.8f) {
                // The rebound starts 3 to 8 in front of the goal line: with g = 52.5 and d = 1, a
                // draw of 0.4 gives 47.5.
                bx = g - d * (3.0f + 5.0f * rng.uniforme());
                by = 16.0f * rng.uniforme() - 8.0f;
                bz = 0.0f;
                const float ang = DOIS_PI * rng.uniforme();
                const float v = 4.0f + 5.0f * rng.uniforme();
                bvx = v * std::cos(ang);
                bvy = v * std::sin(ang);
                bvz = 0.0f;
                flight = 0;
                ball_state = EstadoDaBola::Solta;
                kicker = -1;
            } else {
                corner(s);
            }
            return 1;
        }
    }
    return 0;
}

void Match::goal_for(int s) {
    TeamStats& st = stats[static_cast<size_t>(s)];
    ++st.goals;
    // Timed at the goal, not at the shot: with won_at unchanged, a shot 11.5 after it counts as
    // quick, but its goal at 12.4 doesn't.
    if (clock - won_at <= 12.0f) ++st.quick_goals;
    goals.push_back({static_cast<uint8_t>(s), minute()});
    kick_off(1 - s);
}

// Settles the kick at once, without a flight of the ball: a goal with chance p, and otherwise 55%
// on target for the goalkeeper and 45% a goal kick. It adds nothing to shot_distance.
void Match::penalty(int s) {
    const int batedor = penalty_taker_of(s);
    TeamStats& st = stats[static_cast<size_t>(s)];
    ++st.shots;
    ++penalties[static_cast<size_t>(s)];
    const int k = 11 * (1 - s);
    const size_t kk = static_cast<size_t>(k);
    const float p = chance_de_penalti(fin[static_cast<size_t>(batedor)], ref_[kk]);
    if (rng.uniforme() < p) {
        ++st.on_target;
        ++penalty_goals[static_cast<size_t>(s)];
        goal_for(s);
        return;
    }
    if (rng.uniforme() >= 0.55f) {
        goal_kick(1 - s);
        return;
    }
    ++st.on_target;
    // Nobody in goal to save it.
    if (!on_pitch[kk]) {
        ++penalty_goals[static_cast<size_t>(s)];
        goal_for(s);
        return;
    }
    bx = x[kk];
    by = y[kk];
    bz = bvx = bvy = bvz = 0.0f;
    change_possession(k);
}

}  // namespace sim
