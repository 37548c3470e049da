/*
 * Plays out the end of a level, from the completed-level logo to the result page. After a pass,
 * do_finish_succ first shows the logo and schedules itself; the next entry turns leftover moves or
 * seconds into special pieces, one square at a time. of_finish_match_or_end then either starts
 * another clear or goes on to do_finish_end, which records the result and opens the page. Control
 * travels through of_run_later callbacks, so success_started, complete_logo_shown and end_done
 * keep repeated entries from redoing their part.
 */
#include "board/rules/MatchRules.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "core/RandomSource.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "level/StageLevelList.h"
#include "platform/content/Audio.h"
#include "platform/runtime/Actions.h"
#include "platform/runtime/Node.h"
#include "progress/DailyState.h"
#include "progress/PlayerProfile.h"
#include "scene/LayerGame.h"
#include "scene/PanelFinish.h"
#include "scene/PanelUp.h"

#include <algorithm>
#include <cmath>

namespace act = plat::act;

namespace {

constexpr float kLogoReentry = 2.0f;
constexpr float kBonusStep = 0.1f;
constexpr float kBonusClear = 0.5f;
constexpr float kStepClear = 0.6f;
constexpr float kEndWait = 0.01f;
constexpr float kResultWait = 1.3f;
constexpr float kSkippedFade = 1.0f;
constexpr float kSkippedResultWait = 0.8f;
constexpr float kSlideTime = 0.1f;
constexpr float kSlideX = 3000;
constexpr int kBonusColors = 6;
constexpr std::int64_t kBonusPoints = 2000;
// Used both to size the bonus and to run the clock down, so the number of specials and the seconds
// they cost stay in step.
constexpr std::int64_t kSecondsPerSpecial = 3;
constexpr int kRetryAction = 5;
constexpr const char* kSoundCreate = "qvk_sound/sound_create.mp3";
constexpr const char* kSoundSucc = "qvk_sound/sound_succ.mp3";
constexpr const char* kMusicFail = "qvk_sound/qvkm_fail.mp3";

// moves_total below 1 marks a level without a move limit, whose moves_left is ignored even when it
// is above zero.
bool has_moves_left() {
    return g->moves_total >= 1 && g->moves_left > 0;
}

bool has_seconds_left() {
    return g->time_total >= 1 && g->time_left >= 1;
}

} // namespace

// Entered several times: first for the logo, again after the logo wait, and then from
// of_settle_passed each time the board settles with passed set. Entries that find no moves or
// seconds left skip the bonus and only look for further matches.
void GameBoard::do_finish_succ() {
    if (layer_game) layer_game->calls.add("do_finish_succ");
    if (layer_game) layer_game->input_on = 0;
    LevelTargets& targets = *g->level_targets;
    PanelUp* up = of_panel_up();
    if (!success_started || !complete_logo_shown) {
        success_started = 1;
        const float d = up ? up->of_get_first_open_target_scale() : 0;
        if (!complete_logo_shown && layer_game) {
            complete_logo_shown = 1;
            LayerGame* layer = layer_game;
            layer->run_action(
                act::call_after(d, [layer] { layer->of_show_level_complete_logo(); }));
        }
        // Set even when there is no layer to show the logo on; otherwise the delayed call below
        // would take this branch again and reschedule itself without end.
        complete_logo_shown = 1;
        of_run_later(d + kLogoReentry, [this] { do_finish_succ(); });
        targets.of_set(TargetSlot::combo_count, 0);
        return;
    }
    if (g->first_time_level && up) up->of_show_coin_award();
    LevelModel& model = *g->level_model;
    model.color_count = kBonusColors;
    for (const GridPos& p : model.of_get_special_cells()) {
        BoardCell* cell = model.of_get_cell(p.row, p.col);
        // Only special pieces in the range SPECIAL_ROW to SPECIAL_WHEEL, both ends included, are
        // set off; other tools on the board keep their state.
        if (!cell || cell->map != 1 || !cell->is_piece() || cell->tool < BoardCell::SPECIAL_ROW ||
            cell->tool > BoardCell::SPECIAL_WHEEL)
            continue;
        cell->triggered = 1;
        of_init_symbol_single(p.row, p.col);
    }
    if (has_moves_left() || has_seconds_left()) {
        std::int64_t n = g->moves_left;
        // Seconds take precedence over moves and are rounded up, so a started block of three still
        // earns a special: 10 seconds left give ceil(3.33) = 4.
        if (has_seconds_left())
            n = static_cast<std::int64_t>(std::ceil(double(g->time_left) / kSecondsPerSpecial));
        std::vector<GridPos> list = model.of_get_finish_succ_tool_create(static_cast<int>(n));
        if (!list.empty()) return do_finish_succ_step2(std::move(list));
        // With no square to fill, the leftover moves are dropped at once instead of being counted
        // down one special at a time.
        g->moves_left = 0;
        if (up) up->of_refresh_moves_and_time();
    }
    of_finish_match_or_end(kBonusClear);
}

// Handles the first square and passes the rest on to a delayed call. With five squares the
// specials appear at about 0, 0.1, 0.2, 0.3 and 0.4 seconds, and the fifth call carries on to the
// match.
void GameBoard::do_finish_succ_step2(std::vector<GridPos> list) {
    // A callback still waiting when the bonus is skipped ends here, so this chain places nothing
    // more and does not go on to the match itself.
    if (layer_game && layer_game->bonus_skipped) return;
    if (!list.empty()) {
        const GridPos first = list.front();
        do_finish_succ_refresh_tool_create_one(first.row, first.col);
        list.erase(list.begin());
        if (!list.empty()) {
            of_run_later(kBonusStep,
                         [this, rest = std::move(list)] { do_finish_succ_step2(rest); });
            return;
        }
    }
    // Squares that were not plain spend nothing, so both counters are forced to zero here.
    // Otherwise the next entry of do_finish_succ would find a remainder and hand out a second
    // bonus.
    g->moves_left = 0;
    g->time_left = 0;
    if (PanelUp* up = of_panel_up()) up->of_refresh_moves_and_time();
    g->level_targets->of_set(TargetSlot::chain_count, 0);
    g->level_targets->of_set(TargetSlot::combo_count, 0);
    of_finish_match_or_end(kStepClear);
}

// Fires what the bonus left standing, or ends the level when nothing matches.
void GameBoard::of_finish_match_or_end(float clear_wait) {
    if (g->level_model->match_rules->do_match() >= 1) {
        of_run_later(clear_wait, [this] { do_clear(1); });
        return;
    }
    of_run_later(kEndWait, [this] { do_finish_end(); });
}

void GameBoard::do_finish_succ_refresh_tool_create_one(int row, int col) {
    BoardCell* cell = g->level_model->of_get_cell(row, col);
    // The square was picked before the delays began, so it is checked again; when it no longer
    // holds a plain symbol there is no special, no score and no move spent.
    if (!cell || !cell->is_plain_symbol()) return;
    cell->tool = RandomSource::next_below(2) + BoardCell::SPECIAL_ROW;
    cell->triggered = 1;
    g->level_targets->of_add_score(kBonusPoints);
    if (effects) effects->of_play_score_adding({row, col}, kBonusPoints, 0);
    of_init_symbol_single(row, col);
    if (effects) effects->of_play_movie_tool_create(row, col);
    if (g->moves_left >= 1) --g->moves_left;
    // The last step takes only what remains, so the clock cannot go below zero: 10 runs 7, 4, 1,
    // 0, which uses up the four specials computed for it.
    if (g->time_left >= 1) g->time_left -= std::min(g->time_left, kSecondsPerSpecial);
    if (PanelUp* up = of_panel_up()) {
        up->of_jump_moves_and_time();
        up->of_refresh_moves_and_time();
    }
    g->play_sound(kSoundCreate);
}

// Serves both outcomes: an unpassed level costs a life and goes straight to the result page, a
// passed one is recorded first. end_done makes a second call harmless to the life count and the
// saved results.
void GameBoard::do_finish_end() {
    if (end_done) return;
    end_done = 1;
    if (layer_game) layer_game->calls.add("do_finish_end");
    LevelTargets& targets = *g->level_targets;
    if (!targets.is_passed()) {
        // Losing the life saves the profile.
        if (g->player_profile) g->player_profile->of_lose_life();
        of_show_result_page();
        return;
    }
    // A passed level is worth at least one star, even if the score reached no star mark.
    if (targets.of_get(TargetSlot::star_level) <= 0) targets.of_set(TargetSlot::star_level, 1);
    g->of_open_next_level();
    // Levels count from 1 and the entries from 0, so level 1 is stored in entry 0. An index
    // outside the list changes no entry.
    const int index = g->current_level - 1;
    if (StageLevelList* list = g->stage_list) {
        if (index >= 0 && index < static_cast<int>(list->entries.size())) {
            StageLevelEntry& entry = list->entries[index];
            // A replay can only raise the stored stars and score: 3 stars stay 3 after a 1-star
            // run.
            entry.stars = std::max(entry.stars, targets.of_get(TargetSlot::star_level));
            entry.best_score = std::max(entry.best_score, targets.of_get(TargetSlot::best_score));
        }
        list->of_save();
    }
    g->play_sound(kSoundSucc);
    const bool skipped = layer_game && layer_game->bonus_skipped;
    if (skipped && board_node) board_node->run_action(act::fade_out(kSkippedFade));
    of_run_later(skipped ? kSkippedResultWait : kResultWait, [this] { of_show_result_page(); });
}

void GameBoard::of_show_result_page() {
    if (layer_game) layer_game->calls.add("of_show_result_page");
    if (board_node)
        board_node->run_action(act::move_to(kSlideTime, {kSlideX, board_node->position().y}));
    LayerGame* layer = layer_game;
    if (!layer) return;
    PUI::of_find_by_name_set_visible(layer, "node_story_container", false);
    PUI::of_find_by_name_set_visible(layer, "sp_background_finishing", true);
    if (g->level_targets->is_passed()) {
        g->of_inter_play("page_succ");
        // The old panel is deleted before the new one is made, so the layer owns one finish panel
        // at most; deleting a null pointer does nothing.
        delete layer->finish_panel;
        layer->finish_panel = new PanelFinish(layer);
        return;
    }
    g->of_inter_play("page_fail");
    PUI::of_node_set_visible(board_node, false);
    PUI::of_find_by_name_set_visible(layer, "panel_up", false);
    PUI::of_find_by_name_set_visible(layer, "panel_down", false);
    if (g->music_on) plat::Audio::get().play_music(kMusicFail, false);
    if (g->daily_state) {
        ++g->daily_state->levels_ended;
        g->daily_state->of_save();
    }
    g->hand_over = "from_fail_retry";
    // The pointer is cleared after the delete because a later result page deletes finish_panel
    // again.
    delete layer->finish_panel;
    layer->finish_panel = nullptr;
    // The layer only records the restart here; it rebuilds on the next frame, outside the
    // board.
    layer->doDialogAction(nullptr, kRetryAction);
}
