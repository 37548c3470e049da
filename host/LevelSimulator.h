#pragma once

#include "board/rules/GridPos.h"
#include "host/TurnInvariants.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat::testkit {
class Harness;
}

class GameBoard;
class LayerGame;

namespace host {

// How the bot picks its move.
enum class BotDriver {
    first,  // the first legal swap, every square's right and next-row neighbour in row order
    random, // a legal swap drawn from the bot's own seeded generator
    hint,   // the board's hint move
};

// What one move cost, from the finger to the settled board.
struct MoveCounters {
    std::uint64_t draws = 0; // draws from the rules' stream
    int clears = 0;          // clear phases run (one per do_clear)
    int rounds = 0;          // tool rounds fired
    int settles = 0;         // settle steps taken
    int cascades = 0;        // clear chains after the move's first
    int turn_ends = 0;       // end-of-turn checks
    int shuffles = 0;
    int frames = 0;
    double seconds = 0; // simulated seconds from the finger to the settled board
};

struct SimMove {
    int number = 0; // from 1
    GridPos a;
    GridPos b; // equal to a for a tap or a booster
    int swap_class = 0;
    MoveCounters counters;
    std::uint64_t hash = 0; // the board after the move settled
};

// Plays a level through the running level layer on the harness's clock, 1/60 s a frame: the
// moves go through the layer's touch hand-over as a finger's would, every frame is checked
// against the turn cycle's invariants, and every wait for the board to settle runs under a
// watchdog. A trace of what each frame did and a hash of the board after each move make runs
// comparable. The host's lines, its tests and the benchmarks all drive it.
class LevelSimulator {
public:
    static constexpr double kWatchdogSeconds = 120;

    // How a level run ended.
    enum class Outcome { playing, passed, failed, stuck, watchdog, broken };
    struct Result {
        Outcome outcome = Outcome::playing;
        int moves = 0;
        double seconds = 0; // simulated seconds since the level layer was attached
        std::uint64_t hash = 0;
    };

    explicit LevelSimulator(plat::testkit::Harness& harness);
    // Lets go of the level layer it holds.
    ~LevelSimulator();
    LevelSimulator(const LevelSimulator&) = delete;
    LevelSimulator& operator=(const LevelSimulator&) = delete;

    // Seeds the rules' stream (the C library's rand), the effects' stream and the random bot's
    // generator (from the rules' seed): the one place a run's seeds are set.
    static void seed_streams(unsigned rules, unsigned effects);
    // The level layer of the running scene; null when none runs.
    static LayerGame* running_layer();
    // A hash of the running level's board, moves, time and score; the same on every run and
    // machine for the same play.
    static std::uint64_t board_hash();
    static std::string hash_text(std::uint64_t hash);
    // A finger on the board: down at the square's centre, then (swipe) moved `cells` along
    // (dx, dy) and lifted, or (tap) lifted where it went down.
    static void touch_square(const GameBoard& board, GridPos at, float dx, float dy, bool swipe);

    // Watches the running level layer from now on (a new one resets the trace); false when
    // none runs.
    bool attach();
    bool is_attached() const;
    // Lets go of the watched layer (before its scene goes).
    void detach();
    // Frames until the board settles (idle, the level ended, the continue offered or the
    // tap-to-continue shown) under the watchdog; false when the watchdog tripped or an
    // invariant broke (see error()). `until_end`: frames until the level has ended.
    bool wait_settled(double limit = kWatchdogSeconds, bool until_end = false);
    // One move by the driver, settled; false when no move could be played or the run broke.
    bool play_move(BotDriver driver);
    // Plays until the level ends or `moves` moves are played (0: no limit), taking one
    // continue, then giving up, and tapping to continue after a win.
    Result play(BotDriver driver, int moves = 0);
    // A running level layer that closed itself (a failed level restarts, leaving goes to the
    // map) hands over to the game's next scene on a later frame: steps frames until it has, so
    // a scene the host puts in place next is not undone by that hand-over.
    void finish_hand_over();

    // A turn-ending event other than a move (the ledger counts those from the moves used)
    // that a host line caused, before its wait: it ends exactly one turn. `on_clear`: only
    // when a clear follows it (a booster, a continue).
    void on_turn_event(const std::string& what, bool on_clear = false);
    // A line of the trace.
    void note(const std::string& text);
    // A continue was accepted: the failure may be raised again.
    void on_continue_accepted();

    // Every frame checked (true by default); the benchmarks may measure without the checks.
    void set_checks(bool on) { checks_ = on; }
    const std::vector<std::string>& trace() const { return trace_; }
    const std::vector<SimMove>& moves() const { return moves_; }
    // Why the last wait or move failed, with the last trace lines and a board dump; "" when
    // nothing failed.
    const std::string& error() const { return error_; }
    Outcome outcome() const { return outcome_; }
    static const char* outcome_name(Outcome outcome);

private:
    struct Watch; // what the frame before showed
    // For an attached layer: whether a wait is over (the level ended or, unless the wait is
    // for the end, the board settled).
    bool is_wait_over(bool until_end) const;
    bool is_continue_offered() const;
    // For an attached layer: the continue dialog is up and no failure pending.
    bool is_continue_shown() const;
    bool is_tap_continue_shown() const;
    bool has_ended() const;
    void observe_frame(Watch& watch, MoveCounters& counters);
    bool break_run(Outcome outcome, const std::string& why);
    bool pick_move(BotDriver driver, GridPos& a, GridPos& b, int& swap_class) const;
    bool play_forced_booster();
    bool end_level(int& continues);
    bool answer_continue(int code);
    double since_start() const;

    plat::testkit::Harness& harness_;
    // Held (retained) while watched, so that a later layer can never take its address.
    LayerGame* layer_ = nullptr;
    double start_ = 0;
    TurnInvariants invariants_;
    bool checks_ = true;
    bool continue_taken_ = false;
    bool booster_forced_ = false; // the tutorial's booster was used
    MoveCounters last_wait_;
    std::vector<std::string> trace_;
    double last_note_ = 0; // when the last trace line was written (as its time)
    std::vector<SimMove> moves_;
    std::string error_;
    Outcome outcome_ = Outcome::playing;
};

} // namespace host
