/*
 * Runs the clear phase of the board as a chain of delayed calls. do_clear removes what is matched
 * and updates the targets, then of_run_rounds plays one kind of pending tool action and schedules
 * the next step. When no kind has work left, of_end_clear_phase picks a pause and starts the fall.
 * clear_continuing, clear_chains and same_pending carry the state of the chain between calls.
 */
#include "board/rules/MatchRules.h"
#include "board/rules/ToolKind.h"
#include "board/view/GameBoard.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "scene/LayerGame.h"
#include "scene/PanelDown.h"
#include "scene/PanelUp.h"

#include <algorithm>
#include <utility>

namespace {

// Delays between the calls of one clear phase, in seconds.
constexpr float kPauseBeforeFall = 0.33f;
constexpr float kWipeRound = 0.4f;
constexpr float kToolRound = 0.2f;
constexpr float kSecondHalfRound = 0.75f;
constexpr float kFishRound = 1.1f;
constexpr float kBouncingPause = 0.5f;
constexpr float kBigstonePause = 1.5f;
constexpr float kCakeBombPause = 1.2f;
constexpr float kSlowClearPause = 0.6f;

} // namespace

void GameBoard::do_clear(int swap_class) {
    // Read and cleared in one step, so the flag counts for one call only; without it a call starts
    // a new chain.
    const bool continuing = std::exchange(clear_continuing, false);
    if ((layer_game && layer_game->bonus_skipped) || same_pending > 0) {
        // A chain whose next round is dropped here ends: the fall must not wait for it.
        if (continuing && clear_chains > 0) --clear_chains;
        return;
    }
    LevelModel* model = g->level_model;
    LevelTargets* targets = g->level_targets;
    if (!model || !targets || !is_built()) return;
    if (!continuing) ++clear_chains;
    falling = 0;
    slow_clear = 0;
    locked = 1;
    // Counted before anything is cleared below.
    wave_size = model->of_count_cells_to_clear();
    float pause = kPauseBeforeFall;

    PanelDown* down = of_panel_down();
    if (down && targets->of_get(TargetSlot::chain_count) == 2) down->of_play_role_happy_then_idle();
    // Goes up once for each call that gets this far, continued rounds included.
    targets->of_set(TargetSlot::combo_count, targets->of_get(TargetSlot::combo_count) + 1);

    do_clear_bigstone_redirect_hits();
    // Collected before do_clear_symbol runs and used after it, by do_clear_combine.
    const std::vector<NewSpecial> specials = of_new_specials();
    std::vector<GridPos> eggs;
    std::vector<GridPos> luck_eggs;
    do_clear_symbol(eggs, luck_eggs);
    of_refresh_panel_charge();
    do_clear_break_eggs(eggs, luck_eggs);
    do_clear_combine(specials, pause);
    model->match_rules->do_reset_clear_records();
    of_covering_reveal();
    of_refresh_footcloth_progress();
    if (targets->is_passed()) {
        if (down) down->of_play_role_happy();
        // Only sets the flag; the rounds below still run.
        g->level_passed = true;
    }
    of_run_rounds(swap_class, pause);
}

// One round per call, the first kind that has anything to do; the chain goes on after the
// round's delay, or the phase ends.
void GameBoard::of_run_rounds(int swap_class, float pause) {
    LevelModel& model = *g->level_model;
    // swap_class is captured by value because the call runs after this method has returned.
    auto again = [this, swap_class] { of_clear_continue(swap_class); };
    const ToolAction& wipe = *model.same_same_action;
    if (wipe.kind == TOOL_WIPE && !wipe.wipe_cells.empty()) {
        do_clear_same_same_wipe();
        of_run_later(kWipeRound, again);
        return;
    }
    // Asked before do_tool_need_doing_new(1) runs, so it reflects the tools as they stood before
    // this round; it selects the longer delay, 0.75 s instead of 0.2 s.
    const bool second_half =
        LevelModel::is_have_tool_need_doing(model.tool_actions, TOOL_BOMB_LINE_ROWS, 2) ||
        LevelModel::is_have_tool_need_doing(model.tool_actions, TOOL_BOMB_LINE_COLS, 2);
    if (do_tool_need_doing_new(1) > 0) {
        if (PanelUp* up = of_panel_up()) up->of_play_role_smile_clap();
        ++tool_round;
        of_run_later(second_half ? kSecondHalfRound : kToolRound, again);
        return;
    }
    if (do_tool_need_doing_new(3) > 0) {
        // While this is above zero do_clear returns at once, so the delayed call lowers it before
        // continuing the chain.
        ++same_pending;
        of_run_later(same_round_delay, [this, swap_class] {
            do_same_pending_done();
            of_clear_continue(swap_class);
        });
        return;
    }
    if (do_tool_need_doing_new(2) > 0) {
        of_run_later(kFishRound, again);
        return;
    }
    // On true, neither another round nor the fall is scheduled here.
    if (do_clear_charge_tool()) return;
    of_end_clear_phase(swap_class, pause);
}

// Each condition can only lengthen the pause, and the longest wins: a cake bomb swap (1.2)
// together with a broken bigstone (1.5) waits at least 1.5 s before the fall.
void GameBoard::of_end_clear_phase(int swap_class, float pause) {
    do_clear_factory_create(pause);
    do_clear_bubble_charge(pause);
    tool_round = 0;
    of_refresh_footcloth_progress();
    if (is_any_piece_bouncing()) pause = std::max(pause, kBouncingPause);
    // The call does the breaking as well as reporting it, so it must run whatever the pause
    // already is.
    if (do_clear_bigstone_break()) pause = std::max(pause, kBigstonePause);
    if (swap_class == SWAP_CAKE_BOMB) pause = std::max(pause, kCakeBombPause);
    if (slow_clear) pause = std::max(pause, kSlowClearPause);
    of_run_later(pause, [this] { do_down_start(); });
}

void GameBoard::do_same_pending_done() {
    if (same_pending > 0) --same_pending;
}

void GameBoard::of_refresh_footcloth_progress() {
    of_footcloth_refresh();
    // The new count is stored before the panel is told to refresh its target.
    g->level_targets->of_set(TargetSlot::count_footcloth, g->level_model->of_count_footcloth());
    if (PanelUp* up = of_panel_up()) up->of_refresh_target(true, "footcloth.png");
}

bool GameBoard::is_any_piece_bouncing() const {
    // Squares without a sprite hold null and are skipped.
    for (const auto& line : piece_sprites)
        for (const PieceSprite* piece : line)
            if (piece && piece->bouncing) return true;
    return false;
}
