/*
 * Takes a level from failure to its end or to a continue. do_finish_fail accepts a failure once,
 * while fail_pending is set, and then either ends the level or schedules the offer to continue.
 * do_finish_time_over leads into it when the clock runs out, unless the level turns out to be
 * passed. do_finish_fail_goon repairs the board for play to go on.
 */
#include "board/rules/FailReason.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/PF.h"
#include "core/PUI.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "platform/content/Sprite.h"
#include "scene/DialogContinue.h"
#include "scene/LayerGame.h"

#include <string>

namespace {

constexpr float kEndWait = 3.0f;
constexpr float kOfferWait = 1.0f;
constexpr float kTimePoll = 0.2f;
constexpr float kGoonClearWait = 1.0f;
constexpr int kTimerLow = 5;
constexpr int kTimerGrant = 5;
constexpr float kHammerScale = 2.0f;
constexpr const char* kHammerMovie = "csb_tandrel/qvk_effect_2021/eff_magic/eff_tool_hammer_do.csb";
constexpr const char* kSoundTimeOver = "qvk_sound/sound_time_over.mp3";

bool is_bug(const BoardCell& cell) {
    return cell.map == 1 && cell.kind == BoardCell::KIND_STONE &&
           cell.stone_type == BoardCell::STONE_GHOST;
}

// With the limit and the grant both 5, a bomb at 3 goes to 8 and one at 6 is left alone.
bool is_low_timer_bomb(const BoardCell& cell) {
    return cell.map == 1 && cell.is_piece() && cell.tool == BoardCell::SPECIAL_TIMER_BOMB &&
           cell.timer <= kTimerLow;
}

// A timer bomb failure has no key of its own and shares the one for running out of moves.
const char* continue_key(int reason) {
    if (reason == FAIL_NO_TIME) return "fail_time_out";
    if (reason == FAIL_BUG_ESCAPED) return "fail_bug_escape";
    return "fail_moves_out";
}

} // namespace

void GameBoard::do_finish_fail(int reason) {
    if (layer_game) layer_game->calls.add("do_finish_fail", std::to_string(reason));
    // Cleared on the first call, so a second failure in the same round neither counts nor opens
    // another offer.
    if (!fail_pending) return;
    fail_pending = 0;
    if (layer_game) {
        if (reason == FAIL_NO_MOVES) layer_game->of_show_no_more_moves();
        if (reason == FAIL_NO_TIME) layer_game->of_show_out_of_time();
        if (reason == FAIL_NO_MATCH) layer_game->of_show_no_more_match();
        if (reason == FAIL_TIMER_BOMB) layer_game->of_show_timer_bomb_word();
    }
    ++g->last_level_fails;
    if (!g->last_level_files_kept)
        PF::write_string(BrimoManager::kLastLevelFailsFile, PF::tostring(g->last_level_fails));
    // FAIL_NO_MATCH is not among them: it ends the level after 3 s, while these reasons bring the
    // offer after 1 s.
    const bool offers = reason == FAIL_NO_MOVES || reason == FAIL_NO_TIME ||
                        reason == FAIL_TIMER_BOMB || reason == FAIL_BUG_ESCAPED;
    if (!offers) {
        of_run_later(kEndWait, [this] { do_finish_end(); });
        return;
    }
    of_run_later(kOfferWait, [this, reason] { do_finish_fail_ask_goon(reason); });
}

void GameBoard::do_finish_time_over() {
    if (layer_game) layer_game->calls.add("do_finish_time_over");
    // Nothing left to decide: the level succeeded, ended, or already failed (a continue
    // re-arms the failure and the clock calls again at 0).
    if (passed || end_done || !fail_pending) return;
    // While the board is locked the verdict waits, asking again every 0.2 s, since the running
    // clear may still pass the level.
    if (locked) {
        if (!time_over) of_run_later(kTimePoll, [this] { do_finish_time_over(); });
        return;
    }
    if (time_over) return;
    time_over = 1;
    g->play_sound(kSoundTimeOver);
    if (!of_settle_passed()) do_finish_fail(FAIL_NO_TIME);
}

void GameBoard::do_finish_fail_ask_goon(int reason) {
    // An open dialog blocks a second one, and the continue is not counted again.
    if (!layer_game || layer_game->child_by_name(DialogContinue::kName)) return;
    ++g->continues_this_level;
    g->hand_over = continue_key(reason);
    DialogContinue* dialog = DialogContinue::create();
    if (!dialog) return;
    dialog->dialog_parent = layer_game;
    dialog->listener = layer_game;
    layer_game->add_child(dialog, DialogContinue::kZOrder, std::string(DialogContinue::kName));
}

void GameBoard::do_finish_fail_goon() {
    LevelModel& model = *g->level_model;
    bool changed = false;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            BoardCell& cell = *model.cells[row][col];
            if (is_bug(cell)) {
                changed = true;
                if (effect_layer) {
                    const plat::Vec2 at = of_cell_center(row, col);
                    PUI::of_create_movie_by_csb_once(effect_layer, kHammerMovie, 9, at.x, at.y,
                                                     kHammerScale * piece_scale[0]);
                }
                do_kill_bug(row, col);
            } else if (is_low_timer_bomb(cell)) {
                changed = true;
                cell.timer += kTimerGrant;
                cell.timer_skip = 1;
                if (effects) effects->of_play_movie_tool_create(row, col);
                of_init_symbol_single(row, col);
            }
        }
    // With no bug and no low bomb the board is left unlocked and no clear is started.
    if (!changed) return;
    // Locked at once, not when the clear starts, so a time-over check in the 1 s between keeps
    // polling instead of failing the level.
    locked = 1;
    of_run_later(kGoonClearWait, [this] { do_clear(1); });
}
