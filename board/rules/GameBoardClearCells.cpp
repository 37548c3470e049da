/*
 * Applies one round of recorded hits to the board and settles what follows from them.
 * do_clear_symbol walks the clear records, lets each hit cell change itself, then compares a copy
 * taken before with the cell afterwards to work out score, targets and follow-up tools. Tools and
 * wheels are only queued on the level model here, not fired. Emptied eggs are collected in two
 * lists, the form in which do_clear_break_eggs takes them to put new content on their squares.
 * do_clear_combine turns the codes in created_specials into specials on the board.
 */
#include "board/rules/HitKind.h"
#include "board/view/BoardEffects.h"
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "level/CellGenerator.h"
#include "level/LevelModel.h"
#include "level/LevelTargets.h"
#include "platform/content/Sprite.h"
#include "scene/PanelUp.h"

#include <algorithm>
#include <string>

namespace {

using Cell = BoardCell;

constexpr const char* kSoundBonus = "qvk_sound/sound_starshow.mp3";
constexpr const char* kSoundBear = "qvk_sound/sound_clear_bear.mp3";
constexpr const char* kSoundBox = "qvk_sound/sound_clear_box.mp3";
constexpr const char* kSoundCreate = "qvk_sound/sound_create.mp3";
constexpr int kBonusAmount = 5;
constexpr int kMaxComboSound = 5;

bool is_piece(const Cell& cell) {
    return cell.kind >= 0 && cell.kind <= Cell::KIND_SPECIAL;
}

// Relies on the order of the hit kinds: one added between HIT_LINE and HIT_FISH counts as an area
// hit too and lights its square.
bool is_area_hit(std::int32_t hit) {
    return hit >= HIT_LINE && hit <= HIT_FISH;
}

// Footcloth spreads onto a square the clear emptied, or onto a special that goes on working.
bool takes_footcloth(const Cell& after) {
    if (after.kind == Cell::KIND_NONE || after.triggered) return true;
    return after.tool == Cell::SPECIAL_BOMB && (after.bomb_state == Cell::BOMB_GONE_OFF ||
                                                after.bomb_state == Cell::BOMB_DOUBLE_GONE_OFF);
}

// The wheel's rolling kind by the payload the move gave it (its wheel mode): 0 none, 1 line,
// 4 bomb, 2 color bomb, 5 fish, 3 another wheel.
ToolKind wheel_kind(int mode) {
    static constexpr int kOffsetByMode[] = {0, 1, 3, 5, 2, 4};
    // The mode is the index and the entry is the distance from TOOL_WHEEL_FIRST: mode 2 gives +3,
    // mode 4 gives +2. A mode outside 0 to 5 rolls as mode 0 instead of reading past the table, so
    // the bound 6 and the table must change together.
    const int offset = mode >= 0 && mode < 6 ? kOffsetByMode[mode] : 0;
    return static_cast<ToolKind>(TOOL_WHEEL_FIRST + offset);
}

} // namespace

void GameBoard::do_clear_symbol(std::vector<GridPos>& eggs, std::vector<GridPos>& luck_eggs) {
    LevelModel& model = *g->level_model;
    const double now = of_now();
    std::vector<GridPos> cleared;
    std::int64_t total = 0;
    int pieces = 0;
    // Stays true while pieces fall to matches alone, with no special made on their square and no
    // tool queued. It decides whether the combo sound may play.
    bool plain = true;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            Cell& cell = *model.cells[row][col];
            const ClearRecord& record = model.clear_records[row][col];
            if (cell.map != 1 || record.hits.empty()) continue;
            // A full copy, because do_clear changes the cell in place and the steps below need
            // both states.
            const Cell before = cell;
            // The light waits for the record's own delay, so effects is tested when the callback
            // runs and not now.
            if (std::any_of(record.hits.begin(), record.hits.end(), is_area_hit))
                of_run_later(record.delay, [this, row, col] {
                    if (effects) effects->of_play_tool_area_light(row, col);
                });
            cell.do_clear(record);
            // A reference to the live cell, not a second copy: the footcloth set below is already
            // visible in it when the square is scored.
            const Cell& after = cell;
            if (before.is_goods() && after.kind == Cell::KIND_NONE) slow_clear = 1;
            // Counts hits on kinds 0 to 2 whether or not the cell was emptied, and stops once the
            // level is passed.
            if (!passed && before.kind >= 0 && before.kind <= 2)
                ++g->cleared_colors[static_cast<std::size_t>(before.kind)];
            if (record.footcloth == 1 && takes_footcloth(after)) cell.footcloth = 1;
            // The fall code reads this stamp and keeps pieces from entering the square for 0.3 s
            // if resting, 0.2 s if already falling. Squares that were hit but not emptied are
            // stamped as well, and the whole round shares one time.
            vacated_at[row][col] = now;
            const std::int64_t score = of_score_square(before, after, row, col);
            do_clear_symbol_add_charge(before, after, row, col);
            of_covering_collect(before, after, row, col);
            const bool emptied = is_piece(before) && after.kind == Cell::KIND_NONE;
            if (emptied) {
                // An egg removed by an instant hit is not listed, so it gets no new content from
                // this round, though it still counts as a cleared piece.
                if (!record.of_has_hit(HIT_INSTANT)) {
                    if (before.tool == Cell::SPECIAL_EGG) eggs.emplace_back(row, col);
                    if (before.tool == Cell::SPECIAL_LUCK_EGG) luck_eggs.emplace_back(row, col);
                }
                ++pieces;
                const bool other_hit = std::any_of(record.hits.begin(), record.hits.end(),
                                                   [](std::int32_t h) { return h != HIT_MATCH; });
                if (other_hit || model.created_specials[row][col] > 0) plain = false;
                // The kind of special picks the counter: seconds go to time_left, moves to
                // moves_left, 5 in either case.
                if (before.tool == Cell::SPECIAL_ADD_SECONDS ||
                    before.tool == Cell::SPECIAL_ADD_MOVES) {
                    (before.tool == Cell::SPECIAL_ADD_SECONDS ? g->time_left : g->moves_left) +=
                        kBonusAmount;
                    g->play_sound(kSoundBonus);
                }
            }
            if (before.wind == 2 && after.wind == 1) model.wind_list.push_back(0);
            // Losing one layer is enough to restart the counters; the chocolate need not be gone.
            if (before.kind == Cell::KIND_CHOCOLATE &&
                (after.kind == Cell::KIND_NONE || after.chocolate_layers < before.chocolate_layers))
                chocolate_counters = {0, 0};
            // Has to run for its queuing even when plain is already false, so the call must not be
            // put behind a test of plain.
            if (do_clear_symbol_add_needing(before, after, row, col, record)) plain = false;
            cleared.emplace_back(row, col);
            of_add_turn_score(score);
            total += score;
            if (effects) effects->of_play_effect_clearing(GridPos(row, col), before, after, record);
            // The coin draw comes last: it is made only when everything else allows coins.
            if (g->first_time_level && passed && after.kind == Cell::KIND_NONE)
                if (const int coins = before.of_get_coin_award(); coins > 0)
                    if (PanelUp* up = of_panel_up()) up->of_play_coin_add(row, col, coins);
            // Carries the record's delay into this one refresh. Back at 0 afterwards, it does not
            // leak into refreshes made elsewhere, such as those for freed bears.
            update_delay = record.delay;
            of_init_symbol_single(row, col);
            update_delay = 0;
        }
    // Runs after the whole walk, so that the jelly test sees the board with this round's hits
    // applied. The bears' score is added to total, which the number shown below then includes.
    const bool bears = of_free_bears(total);
    of_play_clear_sound(bears, pieces, plain);
    LevelTargets& targets = *g->level_targets;
    targets.of_set(TargetSlot::cleared_count, targets.of_get(TargetSlot::cleared_count) + pieces);
    // The number appears at the middle entry in scan order: with 5 squares hit that is index 2,
    // the third. With no square hit, none is shown.
    if (!cleared.empty() && effects)
        effects->of_play_score_adding(cleared[cleared.size() / 2], total, 1);
}

// Works out the score and shows the target pictures, but does not book the score. The caller must
// hand the result to of_add_turn_score, once per square.
std::int64_t GameBoard::of_score_square(const Cell& before, const Cell& after, int row, int col) {
    LevelTargets& targets = *g->level_targets;
    std::int64_t score = targets.of_cal(before, after);
    targets.of_cal_score_type2(before, after, score);
    const std::vector<std::string> pictures = targets.of_get_target_play_imgs(before, after);
    if (PanelUp* up = of_panel_up(); up && !pictures.empty())
        up->of_play_target_add(pictures, row, col);
    return score;
}

void GameBoard::of_add_turn_score(std::int64_t score) {
    LevelTargets& targets = *g->level_targets;
    targets.of_add_score(score);
    targets.of_set(TargetSlot::turn_score, targets.of_get(TargetSlot::turn_score) + score);
    if (PanelUp* up = of_panel_up()) {
        up->of_refresh_moves_and_time();
        up->of_refresh_target(false, "");
    }
}

// Bears whose jelly is all gone leave their frame.
bool GameBoard::of_free_bears(std::int64_t& total) {
    LevelModel& model = *g->level_model;
    bool freed = false;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            Cell& cell = *model.cells[row][col];
            if (cell.map != 1 || cell.bear_anchor != 1 || !model.is_bear_can_clear(row, col))
                continue;
            // Only bear_anchor differs between this copy and the cell, so the score comes from the
            // bear leaving and nothing else.
            const Cell before = cell;
            cell.bear_anchor = 0;
            const std::int64_t score = of_score_square(before, cell, row, col);
            of_add_turn_score(score);
            total += score;
            of_init_symbol_single(row, col);
            freed = true;
        }
    return freed;
}

// Freed bears have their own sound; otherwise a clear of plain matches plays the combo sound
// of the turn's count once per count.
void GameBoard::of_play_clear_sound(bool bears, int pieces, bool plain) {
    if (bears) {
        g->play_sound(kSoundBear);
        return;
    }
    if (pieces == 0 || !plain) return;
    const std::int64_t combo = g->level_targets->of_get(TargetSlot::combo_count);
    if (combo != last_combo_sound) {
        // Stored even when the count is 0, so a new run starting at 1 is heard again. The file
        // number is capped: a count of 7 plays sound 5.
        last_combo_sound = static_cast<std::int32_t>(combo);
        if (combo > 0)
            g->play_sound("qvk_sound/sound_combo" +
                          std::to_string(std::min<std::int64_t>(combo, kMaxComboSound)) + ".mp3");
    }
    // Not limited to once per count: each plain clear at count 0 plays it.
    if (combo == 0) g->play_sound(kSoundBox);
}

// Returns true when the hit queued a tool or a wheel. It compares the summed queue lengths before
// and after, so a tool left by a fish counts even if the cell itself held no special.
bool GameBoard::do_clear_symbol_add_needing(const Cell& before, const Cell& after, int row, int col,
                                            const ClearRecord& record) {
    if (record.of_has_hit(HIT_STONE_GROUP)) return false;
    LevelModel& model = *g->level_model;
    const std::size_t queued = model.tool_actions.size() + model.wheel_actions.size();
    of_queue_follow_tool(record);
    // Works from the state before the hit, as the cell is already empty. A forced removal takes
    // the special away without firing it.
    if (is_piece(before) && after.kind == Cell::KIND_NONE && !before.force_remove) {
        const GridPos at(row, col);
        ToolKind kind = TOOL_NONE;
        int color = before.kind;
        switch (before.tool) {
        case Cell::SPECIAL_ROW:
            kind = TOOL_ROW_LINE;
            break;
        case Cell::SPECIAL_COL:
            kind = TOOL_COL_LINE;
            break;
        case Cell::SPECIAL_BOMB:
            if (before.bomb_state == Cell::BOMB_FRESH || before.bomb_state == Cell::BOMB_GONE_OFF)
                kind = TOOL_BOMB;
            else if (before.bomb_state == Cell::BOMB_DOUBLE ||
                     before.bomb_state == Cell::BOMB_DOUBLE_GONE_OFF)
                kind = TOOL_BOMB_BIG;
            break;
        case Cell::SPECIAL_SAME:
            kind = TOOL_SAME;
            color = model.of_get_same_color_random(row, col);
            break;
        case Cell::SPECIAL_FISH:
            kind = TOOL_FISH;
            break;
        case Cell::SPECIAL_WHEEL:
            // The wheel goes to its own list and kind stays TOOL_NONE, so the block below adds no
            // second action for it.
            of_queue_wheel(before, at);
            break;
        default:
            break;
        }
        if (kind != TOOL_NONE) {
            ToolAction& tool = model.tool_actions.emplace_back(kind);
            tool.pos1 = at;
            tool.color = color;
            if (kind == TOOL_SAME) {
                tool.target_color = color;
                tool.targets = model.of_get_same_aims(color, at, at);
            }
            // Passes the instant mark on from the hit to the tool it sets off.
            if (record.of_has_hit(HIT_INSTANT)) tool.instant = 1;
        }
    }
    return model.tool_actions.size() + model.wheel_actions.size() > queued;
}

// A fish carrying a special leaves it where it landed: a bomb, or a line of either direction.
void GameBoard::of_queue_follow_tool(const ClearRecord& record) {
    if (record.follow_tool != TOOL_FISH_BOMB && record.follow_tool != TOOL_FISH_LINE) return;
    // A landing square off the board drops the carried special.
    if (!g->level_model->is_inside(record.follow_pos.row, record.follow_pos.col)) return;
    ToolKind kind = TOOL_BOMB;
    if (record.follow_tool == TOOL_FISH_LINE)
        kind = RandomSource::next_below(2) == 0 ? TOOL_ROW_LINE : TOOL_COL_LINE;
    g->level_model->tool_actions.emplace_back(kind).pos1 = record.follow_pos;
}

// A wheel rolls at the end of the turn; fired alone it takes a random direction.
void GameBoard::of_queue_wheel(const Cell& before, GridPos at) {
    ToolAction& wheel = g->level_model->wheel_actions.emplace_back(wheel_kind(before.wheel_mode));
    wheel.pos1 = at;
    wheel.color = before.kind;
    // Directions run from 1 to 4. Any other value, such as 0, is replaced by a draw of 0 to 3 plus
    // 1.
    wheel.style = before.wheel_dir >= 1 && before.wheel_dir <= 4 ? before.wheel_dir
                                                                 : RandomSource::next_below(4) + 1;
    if (plat::Sprite* sprite = effects ? effects->of_create_wheel_active(at) : nullptr)
        wheel.markers.push_back(sprite);
}

void GameBoard::do_clear_break_eggs(const std::vector<GridPos>& eggs,
                                    const std::vector<GridPos>& luck_eggs) {
    LevelModel& model = *g->level_model;
    for (const GridPos& p : eggs) {
        // Without a generator, or when it returns nothing, the square keeps the content it has.
        if (!model.is_inside(p.row, p.col) || !g->egg_generator) continue;
        const auto fresh = g->egg_generator->of_create_cell_by_tool_11(model.color_count);
        if (!fresh) continue;
        Cell::of_copy_dynamic(fresh.get(), model.cells[p.row][p.col].get());
        of_init_symbol_single(p.row, p.col);
    }
    for (const GridPos& p : luck_eggs) {
        if (!model.is_inside(p.row, p.col) || !g->good_egg_generator) continue;
        const auto fresh = g->good_egg_generator->of_create_cell_by_tool_12(model.color_count);
        if (!fresh) continue;
        if (const int coins = fresh->coin; coins == 1 || coins == 2) {
            g->coin_award_start += coins;
            if (effects) effects->of_play_add_coin(1, p.row, p.col, coins);
            // Must come before the copy below: the coins are credited already, and the square then
            // receives the emptied content instead of a coin piece.
            fresh->of_clear_content();
        }
        Cell::of_copy_dynamic(fresh.get(), model.cells[p.row][p.col].get());
        of_init_symbol_single(p.row, p.col);
    }
}

// Uses color_matrix for the colour of each new special, and only ever raises pause, never shortens
// it.
void GameBoard::do_clear_combine(const Matrix<int>& color_matrix, float& pause) {
    LevelModel& model = *g->level_model;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            const int code = model.created_specials[row][col];
            if (code <= 0) continue;
            Cell& cell = *model.cells[row][col];
            if (!cell.of_set_tool(color_matrix[row][col], code)) continue;
            // Specials made after the level is passed start out triggered.
            if (passed) cell.triggered = 1;
            of_init_symbol_single(row, col);
            if (effects) effects->of_play_movie_tool_create(row, col);
            // A special that can fall from its new square holds the pause at 0.4 s or more. The
            // query draws a random number when only diagonals are open, so it is not free of side
            // effects.
            if (dd_find_pos_to(row, col).is_inside(model.row_count, model.column_count))
                pause = std::max(pause, 0.4f);
            if (code == Cell::SPECIAL_ROW || code == Cell::SPECIAL_COL ||
                code == Cell::SPECIAL_BOMB || code == Cell::SPECIAL_SAME ||
                code == Cell::SPECIAL_FISH)
                g->play_sound(kSoundCreate);
        }
}
