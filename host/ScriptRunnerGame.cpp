// The host's "game" lines: the game's own start-up and level start on the running platform,
// and what a level start built, as text.
#include "board/rules/MatchRules.h"
#include "board/rules/ToolAction.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "board/view/GameBoardDump.h"
#include "core/BrimoManager.h"
#include "core/CallLog.h"
#include "host/LevelSimulator.h"
#include "host/ScriptArgs.h"
#include "host/ScriptRunner.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/LevelModelDump.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"
#include "platform/content/BitmapLabel.h"
#include "platform/content/BitmapText.h"
#include "platform/content/Widget.h"
#include "platform/runtime/MissRecord.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Stage.h"
#include "progress/PlayerProfile.h"
#include "scene/LayerGame.h"
#include "scene/PanelDown.h"
#include "scene/PanelUp.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>

namespace host {
namespace {

// Each goal adds its own leading space, so the caller can append the result straight after
// "goals". Two goals read like " red 10 blue 5", the number being what is left to collect, and an
// empty list gives " none".
std::string goals_text(const LevelTargets& targets) {
    std::string text;
    for (const TargetItem& item : targets.of_shown_target_list())
        text += " " + item.picture + " " + std::to_string(item.of_get_left());
    return text.empty() ? " none" : text;
}

// Collects the squares whose map field is 1; one of them is enough. write_game_board uses this to
// decide whether the hidden model is worth printing.
bool has_playable_square(const LevelModel& model) {
    return !model.of_collect([](const BoardCell& s, const GridPos&) { return s.map == 1; }).empty();
}

// A stream prints a float with up to six significant digits and no trailing zeros, so 72 stays
// "72" where std::to_string would give "72.000000".
std::string number_text(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Each call with its time on the run's clock (seconds since the start), like the other dumps.
void write_calls(std::ostream& out, const std::string& who, const CallLog& log) {
    // Wall time minus elapsed time is the wall time at which the run began. With wall 1000.5 and
    // elapsed 2.5 the start is 998, so a call stamped 999.25 prints as 1.250.
    const plat::Clock& clock = plat::Stage::get().clock();
    const double start = clock.wall_seconds() - clock.elapsed();
    for (const CallLog::Call& call : log.calls()) {
        // Nine places with three decimals keep the column straight up to 99999.999 seconds;
        // snprintf bounds the write to the buffer.
        char time[32];
        std::snprintf(time, sizeof time, "%9.3f  ", call.time - start);
        // The space before the arguments is written only when there are some, so a call without
        // arguments leaves no trailing blank.
        out << time << who << " " << call.name << (call.args.empty() ? "" : " " + call.args)
            << "\n";
    }
}

// A null widget and a missing child both read as not shown, so callers may pass the widget of a
// booster that has none. The probe stays in scope across find, because a missing child is an
// ordinary answer here.
bool shown_in(const plat::Node* widget, const std::string& name) {
    plat::MissRecord::Quiet probe;
    const plat::Node* node = widget ? widget->find(name) : nullptr;
    return node && node->is_visible();
}

// A time_total above zero marks a timed level: 90 gives "90 s". Otherwise the move budget is
// printed, such as "25 moves".
std::string budget_text() {
    return g->time_total > 0 ? std::to_string(g->time_total) + " s"
                             : std::to_string(g->moves_total) + " moves";
}

} // namespace

// Dispatches on the first word, so w must hold at least one. The order of the tests matters: lines
// that work without a level come first, then those that need only the model, then those that need
// the running layer. A known word with the wrong number of arguments matches no branch and ends in
// the usage text.
void ScriptRunner::do_game(const Words& w) {
    const std::string& what = w[0];
    if (what == "init" && w.size() == 1) {
        g->of_init();
        // The manager seeds from the clock; the run's own seeds hold from here.
        LevelSimulator::seed_streams(rules_seed_, effects_seed_);
        // What the home page's preloader loads before any board exists.
        g->of_preload_sheets();
        g->of_preload_skeletons();
        // The stage list may be absent after the start-up; the line then reports 0 levels instead
        // of reading through a null pointer.
        const std::int64_t levels = g->stage_list ? g->stage_list->of_count() : 0;
        return say("game init: level set " + g->mode + ", " + std::to_string(levels) + " levels");
    }
    if (what == "start" && w.size() == 2) {
        const auto level = ScriptArgs::count(w[1], 1000000);
        // ScriptArgs::count accepts zero, so level 0 has to be turned away separately.
        if (!level || *level < 1) return fail("game start " + w[1], "a level number from 1");
        // A level layer that closed itself would otherwise undo this start with its own.
        simulator().finish_hand_over();
        // Scripts count levels from 1 and of_start from 0, so "game start 1" passes 0. A result
        // other than 1 is a refusal, and the model and targets are read only after success.
        if (g->of_start(*level - 1) != 1) return fail("game start " + w[1], "the level refused");
        const LevelModel& m = *g->level_model;
        return say("game start " + w[1] + ": " + std::to_string(m.row_count) + "x" +
                   std::to_string(m.column_count) + ", " + std::to_string(m.color_count) +
                   " colours, " + budget_text() + ", goals" + goals_text(*g->level_targets));
    }
    // These go out before the level check below because the player's progress can be read and
    // changed with no level started. The handler checks the argument counts itself.
    if (what == "daily" || what == "tasks" || what == "streak" || what == "profile" ||
        what == "buy" || what == "use-magic")
        return do_game_progress(w);
    // Also ahead of the level check: "seed", "live" and "leave" work without a level, and
    // do_game_sim makes the check for the others.
    if (what == "seed" || what == "bot" || what == "hash" || what == "trace" || what == "gift" ||
        what == "live" || what == "leave")
        return do_game_sim(w);
    // Everything below may dereference level_model, so a line that needs the model belongs after
    // this point.
    if (!g->level_model) return fail("game " + what, "no level started");
    if (what == "board" && w.size() == 1) {
        say("game board");
        write_game_board();
        return;
    }
    if (what == "hint" && w.size() == 1) {
        std::string move;
        // Each square adds " (row,col)", so a hint of two squares reads "game hint: (3,4) (3,5)";
        // no squares gives "none".
        for (const GridPos& p : g->level_model->match_rules->of_get_hint_move())
            move += " (" + std::to_string(p.row) + "," + std::to_string(p.col) + ")";
        return say("game hint:" + (move.empty() ? std::string(" none") : move));
    }
    if ((what == "layer" || what == "enter") && w.size() == 1) {
        // As the map's start action: the level-start dialog was shown there, and play starts
        // at once. "enter" builds the layer as the game does and leaves it to its own start.
        if (what == "layer") g->hand_over = LayerGame::kFromMap;
        plat::Stage::get().replace_scene(LayerGame::createScene());
        // replace_scene leaves the new scene pending. Applying it here makes the next line find
        // the new layer, not the one that was running before.
        plat::Stage::get().apply_pending_scene();
        LayerGame* layer = running_layer();
        if (!layer || !layer->board) return fail("game " + what, "the level layer was not built");
        if (what == "layer") layer->of_start();
        const GameBoard& board = *layer->board;
        return say("game " + what + ": cell " + number_text(board.cell_size[0]) + ", origin (" +
                   number_text(board.origin.x) + ", " + number_text(board.origin.y) + ")");
    }
    LayerGame* layer = running_layer();
    // Lists the words whose branches use the layer or its board. A new word that does so must be
    // added here, or it would reach its branch with a null layer.
    const bool on_board = what == "sprites" || what == "calls" || what == "plan" ||
                          what == "clear" || what == "effect" || what == "idle" ||
                          what == "status" || what == "answer" || what == "win" || what == "swap" ||
                          what == "tap" || what == "panels" || what == "booster";
    if (on_board && (!layer || !layer->board))
        return fail("game " + what, "no level layer (game layer)");
    // The handlers take the layer by reference, so these calls have to stay below the null check.
    if (what == "plan" || what == "clear") return do_game_turn(w, *layer);
    if (what == "idle" || what == "status") return do_game_settle(w, *layer);
    if (what == "swap" || what == "tap") return do_game_touch(w, *layer);
    if (what == "answer" || what == "win") return do_game_finish(w, *layer);
    if (what == "sprites" && w.size() == 1) {
        say("game sprites");
        GameBoardDump::of_write(out_, *layer->board);
        return;
    }
    if (what == "panels" && w.size() == 1) return do_game_panels(*layer);
    if (what == "booster" && w.size() == 2) {
        const std::vector<BoosterItem>& magics = g->player_profile->magics;
        // The name is looked up in the profile first, so a misspelt booster fails the script line
        // and never reaches the panel.
        if (std::none_of(magics.begin(), magics.end(),
                         [&](const BoosterItem& item) { return item.name == w[1]; }))
            return fail("game booster " + w[1], "no such booster");
        layer->panel_down->on_magic(w[1]);
        return say("game booster " + w[1]);
    }
    if (what == "calls" && w.size() == 1) {
        // The logs are written one after another, each in its own order and not merged by time. To
        // follow a sequence across layer, effects and panels, compare the time column.
        say("game calls");
        write_calls(out_, "layer", layer->calls);
        write_calls(out_, "effects", layer->board->effects->calls);
        write_calls(out_, "panel-up", layer->panel_up->calls);
        write_calls(out_, "panel-down", layer->panel_down->calls);
        return;
    }
    if (what == "effect" && w.size() == 4) {
        const auto kind = ScriptArgs::count(w[1], TOOL_WHEEL_LAST);
        // Squares count from 0, so the limit is one less than the size: with 9 rows the last
        // accepted row is 8.
        const auto row = ScriptArgs::count(w[2], g->level_model->row_count - 1);
        const auto col = ScriptArgs::count(w[3], g->level_model->column_count - 1);
        // A kind of 0 passes count's range and is refused here, which leaves only values that may
        // be cast to ToolKind.
        if (!kind || *kind < 1 || !row || !col)
            return fail("game effect", "a tool kind 1..23 and a square on the board");
        ToolAction tool =
            ToolAction::make_at(*g->level_model, static_cast<ToolKind>(*kind), GridPos(*row, *col));
        BoardEffects& effects = *layer->board->effects;
        // A fish tool needs its active fish created first; the same tool object then goes on to
        // the play call.
        if (tool.is_fish_tool()) effects.of_create_fish_active(tool);
        effects.of_play_tool_needing(tool);
        // No frame is stepped between the play call and this read, so the number is what the
        // effect has in flight at once.
        return say("game effect " + w[1] + " at (" + w[2] + "," + w[3] +
                   "): " + std::to_string(layer->board->arrows_in_flight) + " arrows in flight");
    }
    fail("game " + what, "usage: game init|start LEVEL|board|hint|layer|enter|sprites|calls|panels|"
                         "plan R1 C1 R2 C2|clear CLASS|effect KIND ROW COL|idle [SECONDS]|status|"
                         "answer CODE|win|swap R C DIR|tap R C|booster NAME|daily|tasks|streak "
                         "...|profile|buy ROW|use-magic NAME");
}

// Only reads the two panels and prints what they show. Labels and widgets may be missing and then
// print as "-" or "none", but both panels and the level's targets must exist.
void ScriptRunner::do_game_panels(const LayerGame& layer) {
    plat::MissRecord::Quiet probe;
    const PanelUp& up = *layer.panel_up;
    const PanelDown& down = *layer.panel_down;
    say("game panels");
    // A level without a move budget is taken as timed, which picks the label to print.
    const bool time_level = g->moves_total < 1;
    out_ << "  level " << label_text(up.label_level).value_or("-") << ", "
         << (time_level ? "time " + label_text(up.label_time).value_or("-")
                        : "moves " + label_text(up.label_moves).value_or("-"))
         << ", mood " << up.mood_stage << ", coin award " << up.coin_award << "\n";
    const std::vector<TargetItem>& goals = g->level_targets->of_shown_target_list();
    // Slots and goals are paired by index. A slot past the last goal prints "?" as its picture,
    // and a goal past the last slot is not printed.
    for (std::size_t i = 0; i < up.slots.size(); ++i) {
        const PanelUp::Slot& slot = up.slots[i];
        // A hidden label prints "-" just like a missing one, so the line tells what the player can
        // see and not what the label still holds.
        out_ << "  goal " << (i < goals.size() ? goals[i].picture : "?") << " "
             << (slot.label && slot.label->is_visible() ? label_text(slot.label).value_or("-")
                                                        : "-")
             << (slot.check && slot.check->is_visible() ? " checked" : "") << "\n";
    }
    for (const char* name : {"hammer", "bomb", "same"}) {
        // A booster that the profile lacks, or that has no widget, prints "count -" with no flags,
        // since shown_in answers false for null.
        const BoosterItem* item = g->player_profile->of_get_magic(name);
        const plat::Node* widget = item ? item->widget : nullptr;
        out_ << "  booster " << name << ": count "
             << (widget ? label_text(widget->find("label_magic_count")).value_or("-") : "-")
             << (shown_in(widget, "sp_magic_add") ? ", add" : "")
             << (shown_in(widget, "button_magic_lock") ? ", locked" : "")
             << (shown_in(widget, "sp_selected") ? ", selected" : "") << "\n";
    }
    out_ << "  charge " << label_text(down.charge_label).value_or("none") << "\n";
    // dynamic_cast turns a null node, and a node that is no Widget, into null, so both print as
    // "none" below.
    const auto* box = dynamic_cast<const plat::Widget*>(
        down.panel_node ? down.panel_node->find("button_video_box_gaming") : nullptr);
    // Visibility and enabled state are separate: a box can print "hidden, enabled". The second
    // part is left out when there is no box.
    out_ << "  gift box "
         << (!box                ? "none"
             : box->is_visible() ? "shown"
                                 : "hidden")
         << (box && box->is_enabled() ? ", enabled"
             : box                    ? ", disabled"
                                      : "")
         << "\n";
}

// Uses the simulator's own lookup, so script lines and the bot agree on which layer is running.
// Callers treat null as no level on screen.
LayerGame* ScriptRunner::running_layer() {
    return LevelSimulator::running_layer();
}

// Gathers one or two boards in a string and writes them in one go. The caller must have checked
// level_model, which is dereferenced here.
void ScriptRunner::write_game_board() {
    std::ostringstream text;
    const std::string title = "level " + std::to_string(g->current_level);
    LevelModelDump::of_write(text, title, *g->level_model);
    // A level played over a hidden under-layer shows that board too.
    if (g->hidden_model && has_playable_square(*g->hidden_model))
        LevelModelDump::of_write(text, title + " (hidden)", *g->hidden_model);
    out_ << text.str();
}

// Drives the board without touches or the bot. "plan" is no dry run: a swap that the rules accept
// stays exchanged in the model, so a second "plan" starts from the changed board.
void ScriptRunner::do_game_turn(const Words& w, LayerGame& layer) {
    LevelModel& model = *g->level_model;
    GameBoard& board = *layer.board;
    if (w[0] == "clear" && w.size() == 2) {
        const auto swap_class = ScriptArgs::count(w[1], SWAP_CAKE_BOMB);
        if (!swap_class) return fail("game clear " + w[1], "a swap class from 0 to 19");
        board.do_clear(*swap_class);
        return say("game clear " + w[1]);
    }
    if (w[0] != "plan" || w.size() != 5)
        return fail("game " + w[0], "usage: game plan R1 C1 R2 C2");
    int n[4];
    for (int i = 0; i < 4; ++i) {
        // Word 0 is the command, so number i comes from word i + 1 and n holds R1 C1 R2 C2. The
        // limit of 1000 only bounds the parsing; the board's size is tested after the loop.
        const auto value = ScriptArgs::count(w[static_cast<std::size_t>(i) + 1], 1000);
        if (!value) return fail("game plan", "four square numbers");
        n[i] = *value;
    }
    // Must come before the rules and the cells array are given these numbers, since the cells are
    // indexed directly.
    if (!model.is_inside(n[0], n[1]) || !model.is_inside(n[2], n[3]))
        return fail("game plan", "both squares on the board");
    MatchRules& rules = *model.match_rules;
    // The class is asked for while both cells are still in their old places. SWAP_NONE leaves the
    // board as it was and reports 0 squares.
    const SwapClass swap_class = rules.of_get_action(n[0], n[1], n[2], n[3]);
    int squares = 0;
    if (swap_class != SWAP_NONE) {
        // The order counts: the model's cells are exchanged, the symbols of both squares are set
        // up again from them, and only then do the rules work out the clear on the new layout.
        BoardCell::do_exchange(model.cells[n[0]][n[1]].get(), model.cells[n[2]][n[3]].get());
        board.of_init_symbol_single(n[0], n[1]);
        board.of_init_symbol_single(n[2], n[3]);
        squares = rules.do_clear(GridPos(n[0], n[1]), GridPos(n[2], n[3]), swap_class);
    }
    say("game plan: class " + std::to_string(swap_class) + ", " + std::to_string(squares) +
        " squares to clear");
}

} // namespace host
