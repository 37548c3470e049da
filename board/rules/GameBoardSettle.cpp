/*
 * Decides what happens once the pieces have come to rest. do_down_end tries its steps in a fixed
 * order, and the first one that finds work schedules a clear or another sequence and returns, so
 * later steps run only on a board that is quiet so far. When none has work, the success sequence
 * starts or do_turn_end_check ends the turn and unlocks the board. The once_per_turn flags limit
 * some steps, and settle_skipped bars steps whose clear was seen to change nothing.
 */
#include "board/rules/FailReason.h"
#include "board/rules/MatchRules.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "platform/runtime/Node.h"
#include "scene/LayerGame.h"
#include "scene/PanelUp.h"

#include <string>

namespace {

constexpr float kBusyRetry = 0.01f;
constexpr float kCascadeDelay = 0.05f;
constexpr float kRecolourDelay = 0.7f;
constexpr float kWindDelay = 0.8f;
constexpr float kStepDelay = 0.5f;
constexpr float kHandOutDelay = 1.5f;
constexpr float kShuffleDelay = 1.0f;
constexpr int kEnergyEvery = 10;
constexpr int kPraisePieces = 60;
constexpr int kPraiseCombo = 4;
constexpr const char* kEnergyMode = "002";
constexpr const char* kSoundChocolate = "qvk_sound/sound_create_chocolate.mp3";
constexpr const char* kSoundTimerBomb = "qvk_sound/sound_tool_bomb.mp3";

void raise(LevelTargets& targets, TargetSlot slot) {
    targets.of_set(slot, targets.of_get(slot) + 1);
}

// Clears the flags the clear phase itself writes, so that only a square's state is compared.
void drop_clear_state(BoardCell& cell) {
    cell.active = 1;
    cell.double_blast = cell.triggered = cell.force_remove = cell.excluded = 0;
}

// Takes the clear phase's flags over from `live`, so that a compare looks at the rest alone.
void take_clear_state(const BoardCell& live, BoardCell& cell) {
    cell.active = live.active;
    cell.double_blast = live.double_blast;
    cell.triggered = live.triggered;
    cell.force_remove = live.force_remove;
    cell.excluded = live.excluded;
}

// Stores the squares row by row in one flat list. is_as_snapshot has to walk the board in the same
// order: with 9 columns, square (2,3) is entry 21.
void snapshot(const LevelModel& model, std::vector<BoardCell>& cells) {
    cells.clear();
    cells.reserve(static_cast<std::size_t>(model.row_count * model.column_count));
    for (const auto& line : model.cells)
        for (const auto& cell : line)
            drop_clear_state(cells.emplace_back(*cell));
}

// The board still stands as the snapshot took it; stops at the first square that differs.
// The check spends the snapshot: its squares take over the board's clear flags.
bool is_as_snapshot(const LevelModel& model, std::vector<BoardCell>& cells) {
    std::size_t i = 0;
    for (const auto& line : model.cells)
        for (const auto& cell : line) {
            // A board with more squares than the snapshot counts as changed; the size test at the
            // end catches one with fewer.
            if (i >= cells.size()) return false;
            take_clear_state(*cell, cells[i]);
            if (!(*cell == cells[i++])) return false;
        }
    return i == cells.size();
}

} // namespace

void GameBoard::of_settle_clear_after(float seconds) {
    of_run_later(seconds, [this] { do_clear(1); });
}

// Clears after the delay, watching whether that clear changes the board at all: a clear that
// does not keeps its step from running again in this turn.
void GameBoard::of_settle_guarded_clear(SettleGuard guard, float seconds) {
    // The snapshot must be taken before the clear is scheduled, as it is the state that the clear
    // gets compared with.
    of_settle_guard_start(guard);
    of_settle_clear_after(seconds);
}

// There is a single guard and a single snapshot, so starting a new one replaces whatever was being
// watched.
void GameBoard::of_settle_guard_start(SettleGuard guard) {
    guarded_step = guard;
    snapshot(*g->level_model, guarded_cells);
}

void GameBoard::of_settle_guard_check() {
    // Waits until no clear chain is running, since a board compared in mid-clear would say nothing
    // about the final result.
    if (guarded_step < 0 || clear_chains > 0 || !g->level_model) return;
    // An unchanged board would offer the same match again, and settling and clearing would repeat
    // without end; the skip flag breaks that circle until the turn ends.
    if (is_as_snapshot(*g->level_model, guarded_cells))
        settle_skipped[static_cast<std::size_t>(guarded_step)] = 1;
    guarded_step = -1;
    guarded_cells.clear();
}

void GameBoard::do_down_end() {
    // Polls every 0.01 seconds until running work is done. The wait comes before the counters are
    // raised, so the retries do not inflate them.
    if (busy > 0) {
        of_run_later(kBusyRetry, [this] { do_down_end(); });
        return;
    }
    LevelModel* model = g->level_model;
    if (!model || !g->level_targets) return;
    for (auto& line : model->cells)
        for (auto& cell : line)
            cell->active = 1;
    raise(*g->level_targets, TargetSlot::chain_count);
    raise(*g->level_targets, TargetSlot::fall_rounds);
    // Matches made by the fall come first; the once-per-turn steps should meet a board without
    // open matches, unless this step is being skipped.
    if (!settle_skipped[guard_cascade] && model->match_rules->do_match() > 0)
        return of_settle_guarded_clear(guard_cascade, kCascadeDelay);
    if (of_settle_once_per_turn()) return;
    if (do_tool_need_ending() == 1) return;
    if (!settle_skipped[guard_mushroom] && model->do_clear_mushroom_group())
        return of_settle_guarded_clear(guard_mushroom, kStepDelay);
    if (!settle_skipped[guard_cake] && model->of_find_stone_square()) {
        // Only the guard is started here, without a delayed clear, because do_cake_bomb_blast
        // takes over the flow.
        of_settle_guard_start(guard_cake);
        return do_cake_bomb_blast();
    }
    if (of_settle_chocolate_and_more()) return;
    // Checked after all the steps that can still clear something, so the success sequence begins
    // on a settled board.
    if (of_settle_passed()) return;
    do_turn_end_check();
}

// Recolour, wind and road: each once per move; true when a clear follows.
bool GameBoard::of_settle_once_per_turn() {
    MatchRules& rules = *g->level_model->match_rules;
    if (!once_per_turn[once_recolor]) {
        // Set before the attempt, so a recolouring that changes nothing is not tried again on the
        // next settle of this turn either.
        once_per_turn[once_recolor] = 1;
        recolouring = 1;
        bool changed = false;
        for (int row = 0; row < of_rows(); ++row)
            for (int col = 0; col < of_columns(); ++col)
                if (g->level_model->cells[row][col]->do_color2()) {
                    of_init_symbol_single(row, col);
                    changed = true;
                }
        recolouring = 0;
        if (changed && rules.do_match() >= 1) {
            of_settle_clear_after(kRecolourDelay);
            return true;
        }
    }
    if (!once_per_turn[once_wind]) {
        once_per_turn[once_wind] = 1;
        // Wind that moved something is followed by a clear without asking for a match, whereas
        // recolouring and the road need one.
        if (do_wind_move()) {
            of_settle_clear_after(kWindDelay);
            return true;
        }
    }
    if (!once_per_turn[once_road]) {
        once_per_turn[once_road] = 1;
        if (do_road_move() && rules.do_match() >= 1) {
            of_settle_clear_after(kStepDelay);
            return true;
        }
    }
    return false;
}

// Chocolate growth (goes on at once), bugs, energy, gift and coverings; true when a clear
// follows.
bool GameBoard::of_settle_chocolate_and_more() {
    LevelModel& model = *g->level_model;
    MatchRules& rules = *model.match_rules;
    // Growth does not return by itself, so the later steps run in the same pass. The counter is
    // reset only when a square was found; otherwise growth stays due for the next settle.
    if (chocolate_counters[1] >= 1) {
        const GridPos pos = model.of_get_chocolate_position(true);
        if (BoardCell* cell = model.of_get_cell(pos.row, pos.col); cell && cell->map == 1) {
            LevelModel* hidden = g->hidden_model;
            // The hidden model is addressed with the same row and column, so it is used only if
            // its size equals the board's.
            if (hidden && hidden->row_count == model.row_count &&
                hidden->column_count == model.column_count)
                BoardCell::of_copy_dynamic(cell, hidden->cells[pos.row][pos.col].get());
            of_empty_square(*cell);
            cell->kind = BoardCell::KIND_CHOCOLATE;
            cell->chocolate_layers = 1;
            chocolate_counters[1] = 0;
            of_init_symbol_single(pos.row, pos.col);
            g->play_sound(kSoundChocolate);
        }
    }
    // turn is still 0 until the first turn has ended, which keeps bugs still before that. The flag
    // is set only when something moved, and do_turn_end_check relies on this to see whether bugs
    // were stuck.
    if (!once_per_turn[once_bugs] && turn >= 1 && do_bug_move()) {
        once_per_turn[once_bugs] = 1;
        if (rules.do_match() >= 1) {
            of_settle_clear_after(kStepDelay);
            return true;
        }
    }
    // True after moves 10, 20, 30 and so on. The test for at least one move is needed because 0 %
    // 10 is 0 as well.
    if (!once_per_turn[once_energy] && g->mode == kEnergyMode && g->moves_used >= 1 &&
        g->moves_used % kEnergyEvery == 0) {
        once_per_turn[once_energy] = 1;
        do_energy_mode_tool();
        rules.do_match();
        of_settle_clear_after(kHandOutDelay);
        return true;
    }
    // Works the other way round from its neighbours: a set flag means that a gift is still due,
    // and a successful drop clears it.
    if (once_per_turn[once_gift] && do_gift_drop()) {
        once_per_turn[once_gift] = 0;
        rules.do_match();
        of_settle_clear_after(kHandOutDelay);
        return true;
    }
    if (of_covering_check_and_clear_single()) {
        of_covering_reveal();
        of_settle_clear_after(kHandOutDelay);
        return true;
    }
    return false;
}

// The success sequence once the targets are reached; true when it started.
bool GameBoard::of_settle_passed() {
    // After the first pass, every later settle that gets this far returns to do_finish_succ, which
    // is how the bonus clears find their way back.
    if (passed) {
        do_finish_succ();
        return true;
    }
    LevelTargets& targets = *g->level_targets;
    if (!targets.is_passed()) return false;
    passed = 1;
    g->level_model->passed = 1;
    g->level_passed = true;
    // Must be stored before do_finish_succ runs, because the bonus spends the remaining moves or
    // seconds.
    g->left_at_success = g->moves_total >= 1 ? g->moves_left : g->time_left;
    targets.of_set(TargetSlot::chain_count, 0);
    do_finish_succ();
    return true;
}

// The order decides which outcome wins: a board without moves shuffles first, then come escaped
// bugs, exploded bombs, and used-up moves or time. Only a turn that passes them all reaches the
// praise word and the final unlock.
void GameBoard::do_turn_end_check() {
    LevelModel& model = *g->level_model;
    ++turn;
    // The skips last for one turn, so each guarded step gets a new chance in the next.
    settle_skipped = {};
    // Returns before the bomb countdown; move_made stays set, so the countdown is made up at a
    // later turn end.
    if (model.match_rules->of_get_hint_move().empty()) {
        of_run_later(kShuffleDelay, [this] { do_finish_down_reset_screen_array(false); });
        return;
    }
    if (turn > 1 && !once_per_turn[once_bugs]) {
        if (const std::vector<GridPos> bugs = model.of_get_bugs_at_exit(); !bugs.empty()) {
            if (PanelUp* up = of_panel_up()) up->of_play_fail_bug_up(bugs);
            do_finish_fail(FAIL_BUG_ESCAPED);
            return;
        }
    }
    // Counts down before the bombs are examined, so a bomb is judged with the move just made
    // included.
    of_timer_countdown();
    of_lotus_regrowth();
    if (const std::vector<GridPos> exploded = model.of_get_timer_bombs_exploded();
        !exploded.empty()) {
        do_finish_fail(FAIL_TIMER_BOMB);
        for (const GridPos& p : exploded)
            if (effects) effects->of_play_movie_bomb_timer_exp(p.row, p.col);
        g->play_sound(kSoundTimerBomb);
        return;
    }
    if (g->moves_total >= 1 && g->moves_left <= 0) return do_finish_fail(FAIL_NO_MOVES);
    if (g->time_total >= 1 && g->time_left <= 0) {
        locked = 0;
        return do_finish_time_over();
    }
    const LevelTargets& targets = *g->level_targets;
    // Praise takes 61 or more cleared pieces, or a combo of 4 or more; exactly 60 pieces are not
    // enough.
    if (targets.of_get(TargetSlot::cleared_count) > kPraisePieces ||
        targets.of_get(TargetSlot::combo_count) >= kPraiseCombo)
        if (layer_game) layer_game->of_show_praise_word();
    locked = 0;
}

// After a move, every counting timer bomb counts down once; a new one skips this once.
void GameBoard::of_timer_countdown() {
    // Turn ends without a player's move, such as those after a booster, leave the timers alone
    // unless an earlier move is still uncounted.
    if (move_made < 1) return;
    move_made = 0;
    LevelModel& model = *g->level_model;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            BoardCell& cell = *model.cells[row][col];
            // A bomb created with timer 5 and this flag stays at 5 for the current move and drops
            // to 4 after the next.
            if (cell.timer_skip) {
                cell.timer_skip = 0;
                continue;
            }
            const bool counts = cell.map == 1 && cell.kind >= 0 &&
                                cell.kind <= BoardCell::KIND_COLOR_LAST &&
                                cell.tool == BoardCell::SPECIAL_TIMER_BOMB;
            if (!counts) continue;
            if (cell.timer > 0) --cell.timer;
            of_init_symbol_single(row, col);
        }
}

// A lotus left at one hit point since the last move grows back.
void GameBoard::of_lotus_regrowth() {
    LevelModel& model = *g->level_model;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            BoardCell& cell = *model.cells[row][col];
            // A lotus whose lotus_hit is not 1 is passed over this time. The loop below then sets
            // it to 1, so the lotus regrows at the next turn end if nothing resets it. Swapping
            // the two loops would make it regrow at once.
            if (!cell.is_lotus() || cell.lotus_hit != 1 || cell.hp != 1) continue;
            cell.hp = 2;
            of_init_symbol_single(row, col);
        }
    for (auto& line : model.cells)
        for (auto& cell : line)
            if (cell->is_lotus()) cell->lotus_hit = 1;
}

// Without a board node there are no actions to wait for, so only the lock and the fall count.
bool GameBoard::is_idle() const {
    return !locked && !falling && (!board_node || board_node->running_action_count() == 0);
}
