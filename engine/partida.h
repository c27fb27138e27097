#pragma once
// The state of one match and the operations that advance it. One thread owns a Match;
// nothing here is shared, so matches run side by side with identical results.
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "career/core/gerador.h"
#include "engine/sim.h"

namespace sim {

// Where the ball is in play; its number is its place in MatchResult::state_time.
enum class EstadoDaBola : uint8_t {
    Dominada = 0,  // held by the carrier
    EmVoo = 1,     // kicked, still fast
    Solta = 2,     // loose, slow enough to be won
    Parada = 3,    // dead, waiting for a restart
};
static_assert(sizeof(EstadoDaBola) == 1, "the state stays one byte of Match");

struct Match {
    struct Desafio {
        int challenger = 0;
        float deadline = 0.0f;
    };
    // Per-player values: 22 players and two spare lanes, so that loops over all players
    // fill whole vectors. The spare lanes are never on the pitch.
    using F22 = std::array<float, 24>;

    std::optional<Desafio> pending_challenge;
    std::array<std::array<A, 7>, 2> bench{};
    std::array<uint8_t, 2> bench_len{};
    std::array<std::array<bool, 7>, 2> bench_used{};
    std::vector<Substitution> subs;
    std::vector<Goal> goals;
    std::vector<Card> cards;
    std::vector<MinuteStats> minutes;
    std::vector<std::array<uint8_t, 22>> energy_log;
    std::array<Tactics, 2> tactics{};
    Params params;
    Gerador rng;
    F22 x{}, y{}, prev_x{}, prev_y{}, vx{}, vy{};
    F22 energy{}, distance{}, target_x{}, target_y{}, intensity{};
    F22 top_speed{}, accel{};
    F22 pas{}, fin{}, dri{}, def{}, dec{}, fis{}, ref_{}, est{};
    F22 line_error{}, next_challenge{};
    std::array<A, 22> attrs{};
    std::array<float, 2> team_form{};
    Gerador rng_subs;
    int carrier = 0;
    int poss_side = 0;
    int restart_side = 0;
    int restart_taker = 0;
    std::array<std::array<int, 2>, 2> nearest{};
    std::array<TeamStats, 2> stats{};
    std::array<float, 4> state_time{};
    uint32_t completed_total = 0;
    uint32_t intercepted_total = 0;
    uint32_t out_total = 0;
    uint32_t offside_total = 0;
    float dt = 0.2f;
    float clock = 0.0f;
    float bx = 0.0f, by = 0.0f, bz = 0.0f, bvx = 0.0f, bvy = 0.0f, bvz = 0.0f;  // the ball
    float prev_bx = 0.0f, prev_by = 0.0f, prev_bz = 0.0f;
    float carrier_since = 0.0f;
    float next_decision = 0.0f;
    float won_at = 0.0f;
    int kicker = -1;
    int receiver = -1;
    float kick_from_x = 0.0f, kick_from_y = 0.0f;
    float shot_dist = 0.0f;
    float shot_aim = 0.0f;
    float restart_pause = 0.0f;
    float next_shape = 0.0f;
    uint32_t restarts = 0;
    float spread_sum = 0.0f;
    uint32_t spread_count = 0;
    float next_spread = 0.0f;
    std::array<bool, 24> on_pitch{};  // the two spare lanes never on the pitch
    std::array<bool, 2> computer_side{};
    std::array<uint8_t, 22> yellows{};
    std::array<uint8_t, 2> subs_made{};
    bool record_frames = false;
    bool offside_pass = false;
    bool direct_free_kick = false;
    bool half_time_done = false;
    uint8_t flight = 0;      // 0 plain, 1 pass, 2 shot on target course
    EstadoDaBola ball_state = EstadoDaBola::Parada;
    std::vector<Frame> frames;
    uint64_t frames_sent = 0;
    bool started = false;

    // Each support cell's two distance terms of a position's value, towards the goal that
    // each side attacks, for the params they were worked out with. Eight lanes past the last
    // cell let a window's row be read whole; those lanes are never used.
    static constexpr size_t CELULAS_E_FOLGA = 168;
    struct TabelaDasCelulas {
        float peso_perto = std::numeric_limits<float>::quiet_NaN();
        float alcance_perto = std::numeric_limits<float>::quiet_NaN();
        std::array<std::array<float, CELULAS_E_FOLGA>, 2> avanco;  // 1 - dg / 105
        std::array<std::array<float, CELULAS_E_FOLGA>, 2> perto;   // exp(-dg / alcance_perto) × peso_perto
    };
    TabelaDasCelulas tabela_das_celulas;

    // Work counters for the benchmark; they never steer play.
    uint64_t shape_updates = 0;
    uint64_t support_cells = 0;
    uint64_t decisions = 0;
    uint64_t steps = 0;
    std::array<uint32_t, 2> penalties{};       // awarded, per side
    std::array<uint32_t, 2> penalty_goals{};

    Match(const MatchInput& input, const Params& params, bool record_frames);

    void run_until(uint16_t minute);
    MatchResult finish() &&;
    MatchResult into_result() &&;
    // Empty on success, else the refusal.
    std::optional<std::string> substitute(int team, int slot, int bench_index);
    void setup_player(int i, const A& a, float form, Gerador& g);
    void tick();

    // Steps and their parts.
    void find_nearest();
    void team_shape();
    // Scratch of one team-shape update for the support search of side `lado`: each
    // player's running speed and each cell's weight, (0.65 × control + 0.35) × value,
    // NaN until worked out. Positions stand still during the update.
    struct ApoioDaForma {
        int lado = 0;
        float avanco = 0.0f;  // weight of the advance term, with the side's urgency
        std::array<float, 22> velocidade;
        std::array<float, CELULAS_E_FOLGA> peso;
    };
    ApoioDaForma apoio_para(int s);
    void pesar_celulas(ApoioDaForma& a, const uint8_t* celulas, size_t n) const;
    // One supporting attacker's window of the support search: its cells that may hold the
    // best score, a row at a time (one bit a column of the window).
    // Only the first `linhas` rows are written and read: no initial values, one is filled
    // for every supporting attacker of every update.
    struct JanelaDeApoio {
        size_t base;    // the window's first cell
        size_t linhas;  // rows of the window
        std::array<float, 8> ax2, ay2;  // squared distances to the formation point, by column and by row
        std::array<uint32_t, 8> fica;
    };
    // The search in three parts, so that the cells of every supporting attacker of an update
    // are weighed together: the window and the cells it may choose, asked for in `pedidas`, then the
    // weighing, then the best cell of each window.
    void janela_de_apoio(int i, float fx, float fy, ApoioDaForma& a, std::array<uint16_t, 10>& pedidas,
                         JanelaDeApoio& j);
    void pesar_pedidas(ApoioDaForma& a, std::array<uint16_t, 10>& pedidas) const;
    void melhor_celula(const JanelaDeApoio& j, const ApoioDaForma& a, float fx, float fy, float& tx, float& ty) const;
    // The whole search for one attacker.
    void support_search(int i, float fx, float fy, float& tx, float& ty, ApoioDaForma& apoio);
    // One team-shape update's values, shared by its stages.
    struct Forma {
        std::array<Papel, 22> papel;
        int ps, ds;      // the side with the ball, the other
        float dps, G;    // ps's direction and the goal it attacks
        alignas(32) float spot_x[24], spot_y[24];  // every player's formation spot, shifted
        float D, R, L2;  // the defending side's line depth and pressing radius, its second-last man's x
        std::array<int, 22> marca;  // who each defender marks, else -1
        // The supporting attackers whose targets wait for the weighing of their cells.
        struct Apoiador {
            int i;
            Ponto F;
            JanelaDeApoio janela;
        };
        Apoiador apoiadores[11];
        size_t n_apoiadores = 0;
        std::array<uint16_t, 10> pedidas{};
        Papel papel_de(int i) const { return papel[static_cast<size_t>(i)]; }
    };
    // The team shape's stages, in the order it runs them.
    void lados_da_forma(Forma& f) const;
    void pontos_de_formacao(Forma& f) const;
    void linha_e_pressao(Forma& f) const;
    void marcacao(Forma& f) const;
    void alvos_da_forma(Forma& f, ApoioDaForma& apoio);
    bool alvo_pelo_lance(const Forma& f, int i, bool entre_os_perto);
    void alvo_de_apoio(const Forma& f, size_t k, float tx, float ty);
    void alvo_no_ataque(Forma& f, int i, Ponto F, float dbola2, ApoioDaForma& apoio);
    void alvo_na_defesa(const Forma& f, int i, Ponto F, float dbola2, bool entre_os_perto);
    void move_players();
    void fly_ball();
    void place_held_ball();
    bool free_ball();  // true when a goal ended the step
    bool contest();
    void change_possession(int i);
    // The carrier's options in the order they are drawn from, with what carrying one out
    // needs again.
    enum class Acao : uint8_t { Segurar, Driblar, Chutar, Afastar, Passe, Enfiada };
    struct Opcao {
        float nota;
        Acao acao;
        int alvo;  // the team-mate of a pass or through ball, else -1
    };
    struct OpcoesDoPortador {
        std::array<Opcao, 32> lista;  // the first n: no initial values, as every decision fills its own
        int n = 0;
        float P = 0.0f;        // pressure
        float cansaco = 0.0f;  // tiredness
        float corrida = 0.0f;  // a through ball's run
        float Tdx = 0.0f, Tdy = 0.0f;  // the dribble's target
        std::array<bool, 11> impedido{};  // per slot of his side: in an offside position
    };
    OpcoesDoPortador opcoes_do_portador() const;
    // Its stages, in the order it runs them, sharing one decision's values (decisao.cpp).
    struct Portador;
    void oponentes_do_portador(Portador& portador) const;
    void situacao_do_portador(Portador& portador, OpcoesDoPortador& op) const;
    void passes_do_portador(const Portador& portador, OpcoesDoPortador& op) const;
    void enfiadas_do_portador(const Portador& portador, OpcoesDoPortador& op) const;
    void chute_do_portador(const Portador& portador, OpcoesDoPortador& op) const;
    void drible_do_portador(const Portador& portador, OpcoesDoPortador& op) const;
    void decide();
    // Its parts: the draw among the options, then carrying out a pass or a clearance.
    Opcao sorteia_opcao(const OpcoesDoPortador& op);
    void passa(const OpcoesDoPortador& op, const Opcao& escolha);
    void afasta();
    void lanca_a_bola(float rapidez, float angulo, float subida, uint8_t voo, int recebedor, bool impedido);
    void shoot(int i, float a, float b, float c);
    int goal_line_check();  // 0 no outcome, 1 outcome, 2 goal (the step ends)
    void goal_for(int s);
    void challenges();
    void foul(int f, int v);
    void penalty(int s);
    void bola_parada(int a, float px, float py, int batedor, float pausa);
    void corner(int a);
    void goal_kick(int a);
    void free_kick(int a, float px, float py);
    void kick_off(int a);
    void restart_countdown();
    void minute_boundary();
    void automatic_substitutions();
    void spread_sample();

    // Small shared helpers.
    static int side_of(int i) { return i / 11; }
    // 1 for side 0, -1 for side 1; worked out, not branched on (the side changes often).
    static float dir_of(int s) { return static_cast<float>(1 - 2 * s); }
    // A running speed: the top speed, down to three quarters when spent. Of one player, or
    // of eight lanes at once in running's clones. Given through a reference: clang rejects
    // a 32-byte vector returned by a function without AVX to the AVX2 copy, even inlined.
    template <class Valor>
    [[gnu::always_inline]] static void rapidez_de(Valor& rapidez, const Valor& energia, const Valor& topo) {
        rapidez = (0.25f * energia + 0.75f) * topo;
    }
    float rapidez(size_t k) const {
        float r;
        rapidez_de(r, energy[k], top_speed[k]);
        return r;
    }
    // on_pitch as a byte a lane, for loops over every lane that vectorise; the spare lanes 0.
    const uint8_t* em_campo() const {
        static_assert(sizeof(bool) == 1);
        return reinterpret_cast<const uint8_t*>(on_pitch.data());
    }
    Papel role(int i) const { return tactics[static_cast<size_t>(i / 11)].papel(static_cast<size_t>(i % 11)); }
    bool outfield(int i) const { return role(i) != Papel::Goleiro; }
    uint16_t minute() const;
    float urgency(int s) const;  // positive when side s leads
    void credit_carry();
    int best_by(int s, const F22& valor, int fallback_slot) const;
    int nearest_outfield_to(int s, float px, float py) const;
    bool taker_valid(int s, uint8_t taker) const;
    // Side s's designated taker when valid, else its outfield player on the pitch with the
    // highest `valor` (the lower number among equals; slot 9 when there is none).
    int designated_or_best(int s, uint8_t taker, const F22& valor) const;
    int penalty_taker_of(int s) const;
    float second_last(int defending, float d) const;
    MinuteStats minute_stats() const;
    std::array<uint8_t, 22> energy_snapshot() const;
};

}  // namespace sim
