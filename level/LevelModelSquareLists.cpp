/*
 * Counts and lists board squares, checks clicks and clearing, and picks the squares a fish tool
 * aims at. The aim choice is the longest path: of_get_fish_positions reads the open goals once,
 * sorts the allowed squares into goal squares and others, and draws from the others just to make
 * up the number. A goal square is one that passes the exclusions in is_never_goal and then meets
 * at least one open goal. The methods leave the model unchanged, and positions given from outside
 * are checked against the board before use.
 */
#include "level/LevelModel.h"

#include "core/RandomSource.h"
#include "level/LevelTargets.h"
#include "level/RandomDraw.h"

#include <algorithm>
#include <array>

namespace {

using Cell = BoardCell;

bool is_goods_kind(int kind) {
    return kind == Cell::KIND_GOODS_12 || kind == Cell::KIND_GOODS_13;
}

bool contains(const std::vector<GridPos>& list, const GridPos& p) {
    return std::find(list.begin(), list.end(), p) != list.end();
}

// The goals that the level has and that are not reached yet, read once for a whole board walk.
struct OpenGoals {
    // The table covers the slots from 0 to target_bigstone_type8. A goal placed after that slot
    // would index past the array, so this bound has to move with it.
    static constexpr int kGoalSlots = to_index(TargetSlot::target_bigstone_type8) + 1;
    std::array<bool, kGoalSlots> open{};

    explicit OpenGoals(const LevelTargets* targets) {
        // Without targets all entries stay false, and no square counts as a goal square.
        if (!targets) return;
        for (int i = 0; i < kGoalSlots; ++i) {
            const auto goal = static_cast<TargetSlot>(i);
            const std::int64_t need = targets->of_get(goal);
            // A goal needing 10 is open at progress 9 and closed at 10. A need of 0 means the
            // level does not have the goal.
            open[static_cast<std::size_t>(i)] =
                need > 0 && targets->of_get(LevelTargets::of_progress_slot(goal)) < need;
        }
    }
    bool operator()(TargetSlot goal) const {
        return open[static_cast<std::size_t>(to_index(goal))];
    }
};

// Squares whose hit can never count toward a goal, whatever the goals are.
bool is_never_goal(const Cell& s) {
    // Goods are ruled out unless moving oil lies on them, because that oil can be hit. The other
    // branch rules out an empty square that has footcloth and no jelly.
    if (is_goods_kind(s.kind)) {
        if (s.moveoil <= 0) return true;
    } else if (s.kind < 0 && s.jelly <= 0 && s.footcloth > 0) {
        return true;
    }
    // These conditions apply to whatever is left, including goods under moving oil: a mushroom on
    // its last hp, a lotus with lotus_hit 0, and a square under wind or a covering are out even if
    // they hold something a goal asks for.
    return s.is_ghost() || s.wind > 0 || (s.is_mushroom() && s.hp < 2) ||
           (s.is_lotus() && s.lotus_hit == 0) || s.covered > 0;
}

// A hit at (row, col) brings the good of kind `good` nearer to its exit: the good stands in
// the column above with nothing fixed between, or on the square under moving oil, or at one
// of the square's portal exits.
bool brings_good_down(const LevelModel& model, int row, int col, const Cell& square, int good) {
    // Only a position on the board has a column to walk.
    if (model.is_inside(row, col))
        for (int r = row + 1; r < model.row_count; ++r) {
            // The wall test comes before the kind test, so a good standing on a square with a
            // closed bottom does not count: it could not come down.
            const Cell& above = *model.cells[r][col];
            if (!above.is_playable() || above.bar_down) break;
            if (above.kind == good) return true;
        }
    // Reached when the column holds no such good, and also for a position off the board, whose
    // `square` is still judged.
    if (square.kind == good && square.moveoil > 0) return true;
    return std::any_of(square.from.begin(), square.from.end(), [&](const GridPos& p) {
        const Cell* exit = model.of_get_cell(p.row, p.col);
        return exit && exit->kind == good;
    });
}

// The colour goals follow one another from target_s0, so colour 3 is looked up three slots further
// on. The first loop matches the piece itself, the second a factory that works with that colour.
bool is_goal_color(const OpenGoals& open, const Cell& s) {
    for (int k = 0; k <= Cell::KIND_COLOR_LAST; ++k)
        if (open(slot_after(TargetSlot::target_s0, k)) && s.kind == k) return true;
    for (int k = 0; k <= Cell::KIND_COLOR_LAST; ++k)
        if (open(slot_after(TargetSlot::target_s0, k)) && s.is_factory_color(k)) return true;
    return false;
}

// Row and column specials share the single line goal. The same-colour special has a kind of its
// own, so it is tested by KIND_SPECIAL and not as a colour piece.
bool is_goal_special(const OpenGoals& open, const Cell& s) {
    const bool line = s.tool == Cell::SPECIAL_ROW || s.tool == Cell::SPECIAL_COL;
    return (open(TargetSlot::target_line) && s.is_color_piece() && line) ||
           (open(TargetSlot::target_bomb) && s.is_color_piece() && s.tool == Cell::SPECIAL_BOMB) ||
           (open(TargetSlot::target_same) && s.kind == Cell::KIND_SPECIAL &&
            s.tool == Cell::SPECIAL_SAME);
}

bool is_goal_obstacle(const OpenGoals& open, const Cell& s) {
    // A blocker with no hp left no longer counts for these goals.
    if (s.kind == Cell::KIND_BLOCKER && s.hp > 0) {
        if ((open(TargetSlot::target_stone_0) && s.sub_kind == Cell::BLOCKER_STONE) ||
            (open(TargetSlot::target_stone_1) && s.sub_kind == Cell::BLOCKER_OIL_STONE) ||
            (open(TargetSlot::target_hardstone1) && s.sub_kind == Cell::BLOCKER_HARDSTONE) ||
            (open(TargetSlot::target_firefly) && s.sub_kind == Cell::BLOCKER_FIREFLY))
            return true;
    }
    if (s.kind == Cell::KIND_STONE && s.stone_layers > 0) {
        if ((open(TargetSlot::target_movestone) && s.stone_type == Cell::STONE_MOVE) ||
            (open(TargetSlot::target_move_static_stone) &&
             s.stone_type == Cell::STONE_MOVE_STATIC) ||
            (open(TargetSlot::target_hard_move_stone) && s.stone_type == Cell::STONE_HARD_MOVE))
            return true;
    }
    // Unlike the stones above, a bottle counts with exactly one layer left; at two layers a hit
    // would not finish it.
    if (open(TargetSlot::target_bottle) && s.is_bottle() && s.stone_layers == 1) return true;
    return (open(TargetSlot::target_chocolate) && s.kind == Cell::KIND_CHOCOLATE &&
            s.chocolate_layers > 0) ||
           (open(TargetSlot::target_lock) && s.lock > 0) ||
           (open(TargetSlot::target_oil) && s.oil > 0);
}

bool is_goal_collect_or_bigstone(const OpenGoals& open, const Cell& s, int tool_kind) {
    // Collect types start at 1 while slot offsets start at 0, hence k - 1: type 1 is
    // target_collect1 itself and type 9 lies eight slots on.
    for (int k = 1; k <= 9; ++k)
        if (open(slot_after(TargetSlot::target_collect1, k - 1)) && s.collect_type == k)
            return true;
    const bool carried = tool_kind == TOOL_FISH_BOMB || tool_kind == TOOL_FISH_LINE;
    // For a fish that carries a bomb or a line, a big stone counts at its anchor square alone. The
    // collect goals were tested above, so this does not touch them.
    if (carried && s.bigstone_anchor != 1) return false;
    for (int k = 1; k <= 8; ++k)
        if (open(slot_after(TargetSlot::target_bigstone_type1, k - 1)) && s.bigstone_type == k)
            return true;
    return false;
}

} // namespace

int LevelModel::of_count_symbol(int n) const {
    int count = 0;
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col) {
            const Cell* square = cells[row][col].get();
            // A covered square is counted by what lies beneath it, which is kept in shadow_cells
            // at the same position.
            if (square->covered == 1) square = shadow_cells[row][col].get();
            if (square->is_playable() && square->kind == n) ++count;
        }
    return count;
}

// A bear can be cleared when no playable square of its rectangle has jelly left. The position must
// be the bear's anchor; another square of the same bear gives false.
bool LevelModel::is_bear_can_clear(int row, int col) const {
    const Cell* anchor = of_get_cell(row, col);
    if (!anchor || anchor->bear_anchor != 1) return false;
    // A rectangle without area has no jelly to wait for and is clear at once.
    if (anchor->bear_height <= 0 || anchor->bear_width <= 0) return true;
    // Wide bounds: a rectangle of any size reaches past the board instead of overflowing.
    const std::int64_t end_row = std::int64_t{row} + anchor->bear_height;
    const std::int64_t end_col = std::int64_t{col} + anchor->bear_width;
    // A rectangle that leaves the board is never clear. With 9 rows, an anchor on row 7 and height
    // 3 ends at 10 and is refused, which also keeps the loops below inside `cells`.
    if (end_row > row_count || end_col > column_count) return false;
    for (int r = row; r < end_row; ++r)
        for (int c = col; c < end_col; ++c) {
            const Cell& square = *cells[r][c];
            if (square.is_playable() && square.jelly > 0) return false;
        }
    return true;
}

bool LevelModel::is_footcolth(int row, int col) const {
    const Cell* square = of_get_cell(row, col);
    return square && square->footcloth == 1;
}

bool LevelModel::of_get_footcolth_by_region(const std::vector<GridPos>& list) const {
    return std::any_of(list.begin(), list.end(), [this](const GridPos& p) {
        const Cell* square = of_get_cell(p.row, p.col);
        return square && square->is_playable() && square->footcloth == 1;
    });
}

// The square must be part of the board, and those above it in the column must all have map 0.
bool LevelModel::is_top_cell(int row, int col) const {
    const Cell* square = of_get_cell(row, col);
    if (!square || square->map == 0) return false;
    for (int r = row + 1; r < row_count; ++r)
        if (cells[r][col]->map != 0) return false;
    return true;
}

bool LevelModel::is_at_fish_aims(int row, int col) const {
    if (!is_inside(row, col)) return false;
    return std::any_of(tool_actions.begin(), tool_actions.end(), [&](const ToolAction& tool) {
        // The range test relies on the fish kinds being numbered without others between TOOL_FISH
        // and TOOL_FISH_LINE. The phase is not looked at, so the aims of any fish action still in
        // the list count as taken.
        return tool.kind >= TOOL_FISH && tool.kind <= TOOL_FISH_LINE &&
               contains(tool.fish_aims, GridPos(row, col));
    });
}

bool LevelModel::is_have_tool_need_doing(const std::vector<ToolAction>& list, int kind, int phase) {
    return std::any_of(list.begin(), list.end(), [&](const ToolAction& tool) {
        return tool.kind == kind && tool.phase == phase;
    });
}

bool LevelModel::is_have_tool_need_doing_same(const std::vector<ToolAction>& list) {
    return std::any_of(list.begin(), list.end(),
                       [](const ToolAction& tool) { return tool.is_color_tool(); });
}

// Decides in two stages. Active help with points allows a click just on a listed point that the
// region also marks with 1. Otherwise a named booster limits clicks to its own points, and without
// one the whole board may be clicked.
bool LevelModel::of_check_help_region_can_clicked(int row, int col) const {
    if (!is_inside(row, col)) return false;
    const GridPos p(row, col);
    // Active help without points does not lock the board; it falls through to the booster rule.
    if (help_active && !help_points.empty()) {
        const bool in_region = static_cast<std::size_t>(row) < help_screen.size() &&
                               static_cast<std::size_t>(col) < help_screen[row].size() &&
                               help_screen[row][col] == 1;
        return in_region && contains(help_points, p);
    }
    if (helping_magic_gaming.empty()) return true;
    return contains(helping_magic_gaming_points, p);
}

// A bomb whose timer stands at 0 is already in this list, while of_get_timer_cells takes timers
// above 0, so no square is in both.
std::vector<GridPos> LevelModel::of_get_timer_bombs_exploded() const {
    return of_collect([](const Cell& s, const GridPos&) {
        return s.is_playable() && s.is_color_piece() && s.tool == Cell::SPECIAL_TIMER_BOMB &&
               s.timer <= 0;
    });
}

std::vector<GridPos> LevelModel::of_get_special_cells() const {
    return of_collect([](const Cell& s, const GridPos&) {
        // The special must be free of lock, oil and wind. The range test depends on the order of
        // the constants from SPECIAL_ROW to SPECIAL_WHEEL.
        return s.is_playable() && s.is_piece() && s.lock == 0 && s.oil == 0 && s.wind == 0 &&
               s.tool >= Cell::SPECIAL_ROW && s.tool <= Cell::SPECIAL_WHEEL;
    });
}

std::vector<GridPos> LevelModel::of_get_ghost_cells() const {
    return of_collect([](const Cell& s, const GridPos&) {
        return s.is_playable() && s.kind == Cell::KIND_STONE && s.stone_type == Cell::STONE_GHOST &&
               s.stone_layers > 0;
    });
}

std::vector<GridPos> LevelModel::of_get_timer_cells() const {
    return of_collect([](const Cell& s, const GridPos&) {
        return s.is_playable() && s.is_color_piece() && s.timer > 0;
    });
}

std::vector<GridPos> LevelModel::of_get_color0_cells() const {
    return of_collect([](const Cell& s, const GridPos&) { return s.is_playable() && s.kind == 0; });
}

namespace {

// A hit at (row, col) on `square` counts toward an open goal.
bool is_target_area(const LevelModel& model, const OpenGoals& open, int row, int col,
                    const Cell& square, int kind, bool with_footcloth) {
    // The exclusions must come first, or a covered square with jelly, for example, would pass the
    // jelly test below.
    if (is_never_goal(square)) return false;
    if (square.is_stone_part() || square.is_big_stone_part()) {
        // A stone part with hp below 2 is refused for all goals. With hp 2 or more and its own
        // goal closed, it can still count through a later test such as jelly.
        if (square.hp < 2) return false;
        const TargetSlot goal =
            square.is_stone_part() ? TargetSlot::target_stone_10 : TargetSlot::target_stone_20;
        if (open(goal)) return true;
    }
    if (open(TargetSlot::target_jelly) && square.jelly > 0) return true;
    if (is_goal_color(open, square)) return true;
    // Empty squares skip the goods tests, so a good standing above one does not make it a goal
    // square.
    if (square.kind >= 0) {
        if (open(TargetSlot::target_s12) &&
            brings_good_down(model, row, col, square, Cell::KIND_GOODS_12))
            return true;
        if (open(TargetSlot::target_s13) &&
            brings_good_down(model, row, col, square, Cell::KIND_GOODS_13))
            return true;
    }
    if (is_goal_special(open, square) || is_goal_obstacle(open, square)) return true;
    // Squares without footcloth count when the caller says the move spreads it, since covering
    // them is what adds to the goal.
    if (with_footcloth && open(TargetSlot::target_footcloth) && square.footcloth == 0) return true;
    if (is_goal_collect_or_bigstone(open, square, kind)) return true;
    // Jelly matters here even when the jelly goal is closed: with an open bear goal, a jelly
    // square counts if its bear_origin leads to a bear's anchor.
    if (!open(TargetSlot::target_bear) || square.jelly <= 0) return false;
    const Cell* anchor = model.of_get_cell(square.bear_origin.row, square.bear_origin.col);
    return anchor && anchor->bear_anchor == 1;
}

} // namespace

// Reads the goals afresh for this one square. A walk over the board should build OpenGoals once
// and call is_target_area directly, as of_get_fish_positions does.
bool LevelModel::of_is_target_area(int row, int col, const BoardCell& square, int kind,
                                   bool with_footcloth) const {
    return is_target_area(*this, OpenGoals(targets), row, col, square, kind, with_footcloth);
}

// Returns up to n squares, goal squares before others. The list is shorter when the board has too
// few that are allowed.
std::vector<GridPos> LevelModel::of_get_fish_positions(const GridPos& pos1, const GridPos& pos2,
                                                       int n, int kind) const {
    // One of the two positions having footcloth is enough for bare squares to count as goal
    // squares.
    const bool with_footcloth =
        is_footcolth(pos1.row, pos1.col) || is_footcolth(pos2.row, pos2.col);
    const OpenGoals open(targets);
    std::vector<GridPos> preferred, other;
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col) {
            const GridPos p(row, col);
            const Cell& s = *cells[row][col];
            // Leaves out both given positions and the squares that fish actions already aim at, so
            // two fish do not go for the same one.
            if (p == pos1 || p == pos2 || is_at_fish_aims(row, col)) continue;
            if (!s.is_playable() || s.wind != 0 || !s.active) continue;
            if (is_goods_kind(s.kind) && s.moveoil < 1) continue;
            (is_target_area(*this, open, row, col, s, kind, with_footcloth) ? preferred : other)
                .push_back(p);
        }
    // Beyond n goal squares, empty ones are the first to go, from the end of the list.
    for (auto at = preferred.size(); at-- > 0 && static_cast<int>(preferred.size()) > n;)
        if (cells[preferred[at].row][preferred[at].col]->kind < 0)
            preferred.erase(preferred.begin() + static_cast<std::ptrdiff_t>(at));
    std::vector<GridPos> aims = RandomDraw::take(std::move(preferred), n);
    // Asks for just what is still short: with n = 3 and one goal square drawn, two come from the
    // others.
    RandomDraw::take(other, n - static_cast<int>(aims.size()), aims);
    return aims;
}

std::vector<GridPos> LevelModel::of_get_fish_positions(const GridPos& pos1,
                                                       const GridPos& pos2) const {
    return of_get_fish_positions(pos1, pos2, 1, 0);
}

int LevelModel::of_get_same_color_random(int row, int col) const {
    std::vector<int> colors;
    for (const GridPos& p : GridPos::get_around(row, col)) {
        const Cell* square = of_get_cell(p.row, p.col);
        // A colour is added once per neighbour that has it, so frequent colours weigh more:
        // neighbours 2, 2 and 4 give colour 2 two chances in three. Neighbours off the board or
        // without a colour add nothing.
        if (square && square->of_get_color() >= 0) colors.push_back(square->of_get_color());
    }
    // With no coloured neighbour the pick is made among all the level's colours.
    if (colors.empty()) return RandomSource::next_below(color_count);
    return colors[static_cast<std::size_t>(
        RandomSource::next_below(static_cast<int>(colors.size())))];
}
