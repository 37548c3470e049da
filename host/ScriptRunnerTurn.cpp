// The host's turn lines: the running board stepped until its turn has settled, and the turn
// state on one line.
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "host/ScriptArgs.h"
#include "host/ScriptRunner.h"
#include "level/LevelTargets.h"
#include "platform/runtime/Node.h"
#include "platform/testkit/Harness.h"
#include "scene/LayerGame.h"

#include <cstdio>
#include <optional>
#include <ostream>

namespace host {
namespace {

// Seconds on the harness clock that "game idle" waits when the line names no limit.
constexpr int kIdleLimit = 120;
// The largest limit a line may ask for. The failure text below repeats this number, so the two
// change together.
constexpr int kIdleMost = 3600;

// Fixed to three decimals, so 1.5 prints as "1.500".
std::string seconds_text(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", seconds);
    return text;
}

} // namespace

// The one source of field names for both the status line and expect_status. The order here is the
// printed order, and a renamed field breaks scripts that expect it. The layer must have a board.
std::vector<std::pair<std::string, std::string>> ScriptRunner::turn_status(const LayerGame& layer) {
    const GameBoard& board = *layer.board;
    // The sum of what is left over the shown targets. It stays 0 without level targets, which
    // reads the same as all goals met.
    std::int64_t goals = 0;
    if (g->level_targets)
        for (const TargetItem& item : g->level_targets->of_shown_target_list())
            goals += item.of_get_left();
    const std::int64_t score = g->level_targets ? g->level_targets->of_get(TargetSlot::score) : 0;
    // Flags come out as digits, since to_string takes small integers and bools as int.
    auto n = [](auto v) { return std::to_string(v); };
    // "failed" is inverted: fail_pending at 0 means the failure has been raised, so it prints 1.
    return {{"locked", n(board.locked)},
            {"falling", n(board.falling)},
            {"turn", n(board.turn)},
            {"moves", n(g->moves_left)},
            {"seconds", n(g->time_left)},
            {"score", n(score)},
            {"goals", n(goals)},
            {"passed", n(board.passed)},
            {"failed", n(board.fail_pending == 0 ? 1 : 0)},
            {"ended", n(board.end_done)},
            {"input", n(layer.input_on)},
            {"started", n(layer.started)}};
}

void ScriptRunner::do_game_settle(const Words& w, LayerGame& layer) {
    GameBoard& board = *layer.board;
    if (w[0] == "status" && w.size() == 1) {
        std::string line = "game status:";
        for (const auto& [field, value] : turn_status(layer))
            line += " " + field + " " + value;
        return say(line);
    }
    if (w[0] != "idle" || w.size() > 2) return fail("game " + w[0], "usage: game idle [SECONDS]");
    // A count that does not parse leaves limit empty, while a missing one takes the default.
    const std::optional<int> limit =
        w.size() == 2 ? ScriptArgs::count(w[1], kIdleMost) : std::optional<int>(kIdleLimit);
    if (!limit) return fail("game idle " + w[1], "seconds from 0 to 3600");
    const double start = harness_.now();
    // Stops at the first idle state or when the limit runs out. The time is then read from the
    // same clock, so a timeout also reports how long it waited.
    const bool idle = harness_.advance_until([&board] { return board.is_idle(); }, *limit);
    const std::string took = seconds_text(harness_.now() - start);
    if (idle) return say("game idle: " + took + " s");
    fail("game idle", "not idle after " + took + " s");
    write_game_board();
    // After a timeout the board and its running actions are written too, to show what the turn is
    // still waiting for. No board node counts as 0.
    const std::size_t pending = board.board_node ? board.board_node->running_action_count() : 0;
    out_ << "  steps pending on the board node: " << pending << "\n";
}

// Values are compared as text, so "05" does not match a count of 5.
void ScriptRunner::expect_status(const std::string& field, const std::string& value) {
    const std::string what = "expect status " + field + " " + value;
    LayerGame* layer = running_layer();
    if (!layer || !layer->board) return fail(what, "no level layer (game layer)");
    // The first field of that name decides the line. Only an unknown name leaves the loop and gets
    // the list of fields.
    for (const auto& [name, got] : turn_status(*layer))
        if (name == field) return expect(got == value, what, field + " " + got);
    fail(what, "fields: locked falling turn moves seconds score goals passed failed ended input "
               "started");
}

void ScriptRunner::expect_layer_call(const std::string& name, bool called) {
    const std::string what = std::string("expect ") + (called ? "call " : "no-call ") + name;
    LayerGame* layer = running_layer();
    if (!layer) return fail(what, "no level layer (game layer)");
    const std::size_t n = layer->calls.calls_of(name).size();
    // Two recorded calls pass "call" and fail "no-call"; none does the reverse.
    expect((n > 0) == called, what, std::to_string(n) + " calls");
}

} // namespace host
