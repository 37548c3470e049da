// The host's simulation lines: the bot playing the running level, the board hash and the
// trace, the rewarded gift, and the seeds of the game's two random streams.
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "host/LevelSimulator.h"
#include "host/ScriptArgs.h"
#include "host/ScriptLine.h"
#include "host/ScriptRunner.h"
#include "platform/runtime/Ref.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "platform/testkit/Harness.h"
#include "scene/LayerGame.h"

#include <cstdio>
#include <optional>
#include <ostream>

namespace host {
namespace {

// Matches the words exactly, capitals included. An unknown word gives no driver, which do_game_sim
// turns into its usage text.
std::optional<BotDriver> driver_of(const std::string& word) {
    if (word == "first") return BotDriver::first;
    if (word == "random") return BotDriver::random;
    if (word == "hint") return BotDriver::hint;
    return std::nullopt;
}

// A fixed three decimals, so 1.5 prints as "1.500" and equal runs give equal text.
std::string seconds_text(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

// A move on a single square has a equal to b and prints it once, as "(2,3)"; a swap prints both,
// as "(2,3)-(2,4)". The number, class, time and hash follow, which lets two runs be compared line
// by line.
std::string move_text(const SimMove& m) {
    const auto square = [](GridPos p) {
        return "(" + std::to_string(p.row) + "," + std::to_string(p.col) + ")";
    };
    return "move " + std::to_string(m.number) + " " + square(m.a) +
           (m.a == m.b ? std::string() : "-" + square(m.b)) + " class " +
           std::to_string(m.swap_class) + ", " + seconds_text(m.counters.seconds) +
           " s to unlock, hash " + LevelSimulator::hash_text(m.hash);
}

} // namespace

// Only remembers the seeds and does not touch the streams. "game init" applies them later, and
// "game seed" applies them itself as well.
void ScriptRunner::set_seeds(unsigned rules, unsigned effects) {
    rules_seed_ = rules;
    effects_seed_ = effects;
}

// Made at first use and then kept, so the moves and the trace of one script line are still there
// for "game trace" and "expect hash" on later ones.
LevelSimulator& ScriptRunner::simulator() {
    if (!simulator_) simulator_ = std::make_shared<LevelSimulator>(harness_);
    return *simulator_;
}

// The order of the branches follows what each line needs: "seed", "live" and "leave" need no
// level, "hash" and "trace" need a started level, and "gift" and "bot" need a layer the simulator
// can attach to.
void ScriptRunner::do_game_sim(const Words& w) {
    const std::string line = "game " + ScriptLine::joined(w);
    if (w[0] == "seed") {
        const auto rules = w.size() > 1 ? ScriptLine::number<unsigned>(w[1]) : std::nullopt;
        // One seed serves both streams: "game seed 7" sets 7 and 7, "game seed 7 9" sets 7 and 9.
        // A first word that is no number leaves rules empty and ends in the usage text.
        const auto effects = w.size() > 2 ? ScriptLine::number<unsigned>(w[2]) : rules;
        if (!rules || !effects || w.size() > 3)
            return fail(line, "usage: game seed RULES [EFFECTS], whole numbers from 0");
        // Stored as well as applied, because a later "game init" seeds the streams again from the
        // stored pair.
        set_seeds(*rules, *effects);
        LevelSimulator::seed_streams(*rules, *effects);
        return say(line);
    }
    if (w[0] == "live" && w.size() == 1)
        return say("game live: " + std::to_string(plat::live_count()) + " objects");
    if (w[0] == "leave" && w.size() == 1) {
        // A blank scene in place of the level's, one frame for the release pool to empty.
        simulator().finish_hand_over();
        // Detached while the level's layer is still there, before the blank scene takes its place.
        simulator().detach();
        plat::Stage::get().replace_scene(plat::Scene::create());
        plat::Stage::get().apply_pending_scene();
        harness_.step(1);
        return say("game leave: " + std::to_string(plat::live_count()) + " objects");
    }
    if (!g->level_model) return fail(line, "no level started");
    if (w[0] == "hash" && w.size() == 1)
        return say("game hash: " + LevelSimulator::hash_text(LevelSimulator::board_hash()));
    LevelSimulator& sim = simulator();
    if (w[0] == "trace" && w.size() == 1) {
        say("game trace");
        for (const std::string& entry : sim.trace())
            out_ << "  " << entry << "\n";
        return;
    }
    // Must succeed before the next line, which dereferences the running layer without a test of
    // its own.
    if (!sim.attach()) return fail(line, "no level layer (game layer)");
    LayerGame& layer = *LevelSimulator::running_layer();
    if (w[0] == "gift" && w.size() == 1) {
        // What the lower panel's rewarded gift box does to the board in play.
        GameBoard& board = *layer.board;
        // Reported before the flag is set and the board cleared, so what these set off comes after
        // the event.
        sim.on_turn_event("gift");
        // The flag is set whether or not the board is locked. A locked board is not cleared here,
        // and the gift waits for the next settle.
        board.once_per_turn[GameBoard::once_gift] = 1;
        // Read once before do_clear, which may change the lock, so the message tells which way was
        // taken.
        const bool now = !board.locked;
        if (now) board.do_clear(0);
        return say(line + (now ? ": the board clears" : ": dropped at the next settle"));
    }
    const std::optional<BotDriver> driver = w.size() > 1 ? driver_of(w[1]) : std::nullopt;
    // A missing MOVES becomes 0, while one that cannot be read becomes empty and ends in the usage
    // text.
    const std::optional<int> most =
        w.size() > 2 ? ScriptArgs::count(w[2], 100000) : std::optional<int>(0);
    if (w[0] != "bot" || !driver || !most || w.size() > 3)
        return fail(line, "usage: game bot first|random|hint [MOVES] | hash | trace | gift");
    // The simulator keeps the moves of earlier bot lines. With 12 already stored and 5 new ones,
    // the loop prints entries 12 to 16 only.
    const std::size_t before = sim.moves().size();
    const LevelSimulator::Result result = sim.play(*driver, *most);
    say(line);
    for (std::size_t i = before; i < sim.moves().size(); ++i)
        out_ << "  " << move_text(sim.moves()[i]) << "\n";
    const std::string summary =
        std::string("result ") + LevelSimulator::outcome_name(result.outcome) + ", " +
        std::to_string(result.moves) + " moves, " + seconds_text(result.seconds) + " s, hash " +
        LevelSimulator::hash_text(result.hash);
    using Outcome = LevelSimulator::Outcome;
    // Losing the level, or stopping while it is still in play, is an ordinary end for the bot.
    // Other outcomes fail the script line and add the simulator's error text after it.
    const bool ok = result.outcome == Outcome::passed || result.outcome == Outcome::failed ||
                    result.outcome == Outcome::playing;
    if (ok) return say("game bot: " + summary);
    fail(line, summary);
    out_ << sim.error();
}

// With one word the hash is compared with the board as it is now. With a second word it is
// compared with the hash stored for that move of the bot, so an earlier point can be checked after
// the run has gone on.
void ScriptRunner::expect_hash(const Words& args) {
    const std::string what = "expect hash " + ScriptLine::joined(args);
    if (!g->level_model) return fail(what, "no level started");
    if (args.size() == 1) {
        const std::string got = LevelSimulator::hash_text(LevelSimulator::board_hash());
        return expect(got == args[0], what, "hash " + got);
    }
    const auto number = ScriptArgs::count(args[1], 100000);
    const std::vector<SimMove>& moves = simulator().moves();
    // Moves count from 1. The test for less than 1 comes before the cast to an unsigned type, and
    // together with the upper bound it keeps number - 1 a valid index; with no moves played, every
    // number is refused.
    if (!number || *number < 1 || static_cast<std::size_t>(*number) > moves.size())
        return fail(what, "a move the bot played, from 1");
    const SimMove& move = moves[static_cast<std::size_t>(*number) - 1];
    const std::string got = LevelSimulator::hash_text(move.hash);
    // The first move whose hash differs shows where two runs part.
    expect(got == args[0], what, "first differing: " + move_text(move));
}

} // namespace host
