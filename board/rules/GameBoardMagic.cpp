// Boosters used on the board: the touched square is offered to the player's boosters in list
// order; the one that acts plans its hits, is spent and starts the clear phase. A booster
// costs no move.
#include "board/rules/MatchRules.h"
#include "board/rules/ToolAction.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/PUI.h"
#include "level/BoardCell.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "platform/content/SkeletonNode.h"
#include "platform/content/Sprite.h"
#include "platform/runtime/Actions.h"
#include "progress/BoosterItem.h"
#include "progress/DailyState.h"
#include "progress/PlayerProfile.h"
#include "progress/TaskRewardBook.h"
#include "scene/PanelDown.h"
#include "scene/PanelUp.h"

#include <algorithm>

namespace {

constexpr const char* kMagicMovies = "csb_tandrel/qvk_effect_2021/eff_magic/";
constexpr const char* kSoundCool = "qvk_sound/word/word_cool.mp3";
constexpr float kExchangeDelay = 0.3f;
constexpr float kExchangeTime = 0.18f;
constexpr float kNoMoveShuffle = 1.0f;
constexpr float kBombDelay = 1.5f;
constexpr float kHammerDelay = 0.8f;
constexpr float kCrossLife = 1.5f;

} // namespace

// Returns true when a booster used up the touch. False also covers the first pick of an exchange,
// which is remembered in selected although no booster has been spent yet.
bool GameBoard::do_touch_apptype_1_magic(int row, int col, bool moved) {
    const LevelModel* model = g->level_model;
    PlayerProfile* profile = g->player_profile;
    const BoardCell* cell = model ? model->of_get_cell(row, col) : nullptr;
    if (!profile || !cell || cell->map != 1 || !model->of_check_help_region_can_clicked(row, col))
        return false;
    // The loop ends right after the first booster that acts, so one touch spends one booster at
    // most and the list is not walked further after of_magic_spend has worked on the profile.
    for (BoosterItem& booster : profile->magics) {
        if (!do_magic_clicked(&booster, row, col, moved)) continue;
        if (PanelUp* up = of_panel_up()) up->of_play_role_smile();
        return true;
    }
    return false;
}

// Runs one booster on one square. The handler decides whether the booster applies and how long its
// animation needs; spending, locking and starting the clear are done here for all of them.
bool GameBoard::do_magic_clicked(BoosterItem* booster, int row, int col, bool moved) {
    const BoardCell* cell = g->level_model ? g->level_model->of_get_cell(row, col) : nullptr;
    // A touch that has moved is a drag, not a booster use, and is refused together with boosters
    // that are not selected or not usable.
    if (!cell || !booster || cell->map != 1 || !booster->selected || !booster->usable || moved)
        return false;
    using Use = bool (GameBoard::*)(int, int, float&);
    // Maps the booster's name to its handler. A name without an entry leaves use null, and the
    // touch is refused without cost.
    const std::pair<const char*, Use> uses[] = {{"exchange", &GameBoard::of_magic_exchange},
                                                {"same", &GameBoard::of_magic_same},
                                                {"bomb", &GameBoard::of_magic_bomb},
                                                {"hammer", &GameBoard::of_magic_hammer}};
    Use use = nullptr;
    for (const auto& [name, fn] : uses)
        if (booster->name == name) use = fn;
    if (!use) return false;
    of_mark_all_pieces();
    // A negative delay means that no clear is wanted. Zero is a real delay, so the test after the
    // call must be for below zero, not for zero.
    float delay = -1;
    if (!(this->*use)(row, col, delay)) return false;
    // Spent only after the handler has accepted the square; a refused square leaves the booster
    // selected and its count untouched.
    of_magic_spend(*booster);
    if (delay < 0) return true;
    // Locked before the wait, so that the board does not count as idle between the booster and its
    // clear.
    locked = 1;
    of_reset_turn_counters();
    of_run_later(delay, [this] { do_clear(1); });
    return true;
}

// Needs two touches on movable color pieces, which do not have to be neighbours. Touching (2,3)
// stores it and returns false; touching (2,3) again adds nothing; touching (5,1) completes the
// pair and swaps. A swap without a match is not undone here and still costs the booster.
bool GameBoard::of_magic_exchange(int row, int col, float& delay) {
    LevelModel& model = *g->level_model;
    const GridPos at(row, col);
    const bool one = selected.size() == 1;
    const BoardCell& cell = *model.cells[row][col];
    if (cell.is_color_piece() && cell.can_move() && !(one && selected.front() == at))
        selected.push_back(at);
    of_help_hide();
    if (selected.size() < 2) return false;
    const GridPos a = selected[0], b = selected[1];
    // Emptied before the range check, so a pair that is refused does not stay behind and turn the
    // next touch into a third entry.
    selected.clear();
    if (!model.is_inside(a.row, a.col) || !model.is_inside(b.row, b.col)) return false;
    do_exchange(a, b, kExchangeTime);
    if (model.match_rules->do_match() > 0) {
        // The swap runs for 0.18 seconds, so this delay of 0.3 lets it finish before the clear
        // begins.
        delay = kExchangeDelay;
    } else if (model.match_rules->of_get_hint_move().empty()) {
        // Nothing matches and nothing can: the board shuffles as after a turn.
        locked = 1;
        of_run_later(kNoMoveShuffle, [this] { do_finish_down_reset_screen_array(false); });
    }
    return true;
}

// Only plans the hits, as a tool action listing the squares of the touched color. A square without
// a color returns false and keeps the booster.
bool GameBoard::of_magic_same(int row, int col, float& delay) {
    LevelModel& model = *g->level_model;
    const int color = model.cells[row][col]->of_get_color();
    if (color < 0) return false;
    ToolAction& tool = model.tool_actions.emplace_back(TOOL_SAME);
    tool.pos1 = GridPos(row, col);
    tool.target_color = color;
    tool.targets = model.of_get_same_aims(color, GridPos(), GridPos());
    of_magic_play_movie("eff_tool_same_do.csb", row, col);
    of_play_sound_post(kSoundCool, 1.8f);
    delay = 0;
    return true;
}

bool GameBoard::of_magic_bomb(int row, int col, float& delay) {
    LevelModel& model = *g->level_model;
    MatchRules& rules = *model.match_rules;
    // The whole column is hit first, touched square included. The row loop then leaves that column
    // out, so the touched square is hit once: a 9 by 9 board gets 9 + 8 = 17 hits.
    for (int r = 0; r < model.row_count; ++r)
        rules.do_clear_cell_by_magic(r, col, false, false);
    for (int c = 0; c < model.column_count; ++c)
        if (c != col) rules.do_clear_cell_by_magic(row, c, false, false);
    // Footcloth spreads outward along each arm from the first footcloth square met.
    const GridPos steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const GridPos& step : steps) {
        // Each arm starts afresh from the touched square. If that has footcloth, all four arms are
        // marked to the edge; if footcloth is first met two squares to the right, only that arm is
        // marked, from the second square on.
        bool cloth = model.cells[row][col]->footcloth > 0;
        for (int r = row + step.row, c = col + step.col; model.is_inside(r, c);
             r += step.row, c += step.col) {
            cloth = cloth || model.cells[r][c]->footcloth > 0;
            if (cloth) model.clear_records[r][c].footcloth = 1;
        }
    }
    // The cell width serves for both axes. With a size of 80, 9 rows and column 2, the first
    // skeleton stands at (200, 680), the middle of the last row's square in that column.
    const float size = cell_size[0];
    of_add_cross_skeleton("shu", {(col + 0.5f) * size, (model.row_count - 0.5f) * size});
    of_add_cross_skeleton("heng", {0.5f * size, (row + 0.5f) * size});
    // Timed to the same 1.5 seconds as kBombDelay, so the line effects appear as the clear starts.
    of_run_later(1.5f, [this, row, col] {
        effects->of_play_movie_line(row, col, 1, 0);
        effects->of_play_movie_line(row, col, 2, 0);
    });
    of_play_sound_post("qvk_sound/sound_tool_bomb_line.mp3", 1);
    of_run_later(1.3f, [this, row, col] { effects->of_play_phisical_effect(row, col, 26); });
    delay = kBombDelay;
    return true;
}

bool GameBoard::of_magic_hammer(int row, int col, float& delay) {
    LevelModel& model = *g->level_model;
    const BoardCell& cell = *model.cells[row][col];
    // An empty square can be hit only if it still has jelly. Charge blocks are refused, as their
    // hit points follow the charging rules rather than direct hits.
    if ((cell.kind == BoardCell::KIND_NONE && cell.jelly <= 0) ||
        (cell.kind == BoardCell::KIND_BLOCKER && cell.sub_kind == BoardCell::BLOCKER_CHARGE))
        return false;
    of_magic_play_movie("eff_tool_hammer_do.csb", row, col);
    model.match_rules->do_clear_cell_by_magic(row, col, true, true);
    do_kill_bug(row, col);
    of_play_sound_post("qvk_sound/sound_magic_hammer.mp3", 0.5f);
    of_run_later(0.7f, [this, row, col] { effects->of_play_phisical_effect(row, col, 25); });
    of_play_sound_post(kSoundCool, 1);
    delay = kHammerDelay;
    return true;
}

void GameBoard::of_magic_spend(BoosterItem& booster) {
    g->level_model->helping_magic_gaming.clear();
    of_help_hide();
    booster.selected = false;
    // A copy, because booster may be an element of the very list that of_use_magic works on; the
    // name stays valid whatever happens to that element.
    const std::string name = booster.name;
    // A record the profile does not list (the exchange) spends itself, not the profile's
    // first booster.
    PlayerProfile& profile = *g->player_profile;
    if (std::any_of(profile.magics.begin(), profile.magics.end(),
                    [&name](const BoosterItem& item) { return item.name == name; }))
        profile.of_use_magic(name);
    else if (booster.count > 0)
        --booster.count;
    if (g->task_book) g->task_book->of_add_magic_use_count();
    if (PanelDown* down = of_panel_down()) down->of_refresh();
    if (g->daily_state) {
        ++g->daily_state->boosters_used;
        g->daily_state->of_save();
    }
    // A booster changes the board, so the count of shuffle tries starts again.
    shuffle_tries = 0;
}

void GameBoard::of_magic_play_movie(const std::string& file, int row, int col) {
    if (!effect_layer) return;
    const plat::Vec2 at = of_cell_center(row, col);
    PUI::of_create_movie_by_csb_once(effect_layer, kMagicMovies + file, 9, at.x, at.y,
                                     piece_scale[0]);
}

// Purely visual: without an effect layer or skeleton data it does nothing, and the bomb's hits are
// planned all the same.
void GameBoard::of_add_cross_skeleton(const std::string& animation, plat::Vec2 at) {
    if (!effect_layer || !g->cross_tool_skeleton) return;
    plat::SkeletonNode* cross = plat::SkeletonNode::create(g->cross_tool_skeleton);
    if (!cross) return;
    cross->set_position(at);
    cross->set_scale(piece_scale[0], piece_scale[1]);
    effect_layer->add_child(cross, 9);
    cross->set_animation(0, animation, false);
    // The node removes itself after its 1.5 seconds, so no pointer to it has to be kept.
    cross->run_action(
        plat::act::sequence({plat::act::delay(kCrossLife), plat::act::remove_self()}));
}
