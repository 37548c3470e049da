/*
 * Answers questions about obstacles and falling content, and makes the small state changes that go
 * with them. Rows count upwards, so the square above is at row + 1. Scans walk `cells` directly,
 * while positions that may lie off the board go through of_get_cell and a null test. Some methods
 * change the model while they answer: collecting the wind cells uses up wind_list entries, the
 * stone and mushroom methods arm final hits, and of_get_from_point counts its steps.
 */
#include "level/LevelModel.h"

#include "board/rules/HitKind.h"

#include <algorithm>

namespace {

using Cell = BoardCell;

// A bug: a single-layer ghost in play.
bool is_bug(const Cell& s) {
    return s.is_playable() && s.kind == Cell::KIND_STONE && s.stone_type == Cell::STONE_GHOST &&
           s.stone_layers == 1;
}

// The bottom-left square of a 2x2 stone or big stone.
bool is_group_corner(const Cell& s) {
    return s.kind == Cell::KIND_BLOCKER &&
           (s.sub_kind == Cell::BLOCKER_STONE4_FIRST || s.sub_kind == Cell::BLOCKER_BIG4_FIRST);
}

// A square of the square's `from` list lies on the board and is fixed.
bool has_fixed_from(const LevelModel& model, const Cell& square) {
    return std::any_of(square.from.begin(), square.from.end(), [&model](const GridPos& p) {
        const Cell* source = model.of_get_cell(p.row, p.col);
        return source && source->is_fixed();
    });
}

} // namespace

// A path of fewer than two squares is refused, as is one with a position off the board. Whether
// the squares are neighbours is not checked here.
bool LevelModel::can_move_path(const std::vector<GridPos>& path) const {
    return path.size() >= 2 && std::all_of(path.begin(), path.end(), [this](const GridPos& p) {
               const Cell* square = of_get_cell(p.row, p.col);
               return square && square->can_move();
           });
}

// Each wind_list entry above 4 is used up and becomes a default GridPos at the front of the
// result, so callers must expect positions that name no source square. With {5, 2, 7} the list
// shrinks to {2} and the result starts with two such positions, followed by the playable squares
// with wind 2.
std::vector<GridPos> LevelModel::of_get_wind_cells() {
    std::vector<GridPos> sources;
    // Walking from the back keeps the indices still to be visited valid after an erase.
    for (auto at = wind_list.size(); at-- > 0;)
        if (wind_list[at] > 4) {
            wind_list.erase(wind_list.begin() + static_cast<std::ptrdiff_t>(at));
            sources.emplace_back();
        }
    std::vector<GridPos> intact =
        of_collect([](const Cell& s, const GridPos&) { return s.is_playable() && s.wind == 2; });
    sources.insert(sources.end(), intact.begin(), intact.end());
    return sources;
}

// Arms at most one group per call, the first one found from row 0 upwards. It looks at hp and not
// at final_hit_armed, so until the hp changes a further call picks the same group.
bool LevelModel::of_find_stone_square() {
    // Stopping one short of the last row and column keeps the other three squares of a group on
    // the board.
    for (int row = 0; row + 1 < row_count; ++row)
        for (int col = 0; col + 1 < column_count; ++col) {
            if (!is_group_corner(*cells[row][col])) continue;
            Cell* group[] = {cells[row][col].get(), cells[row + 1][col].get(),
                             cells[row + 1][col + 1].get(), cells[row][col + 1].get()};
            if (!std::all_of(std::begin(group), std::end(group),
                             [](const Cell* s) { return s->hp == 1; }))
                continue;
            for (Cell* s : group)
                s->final_hit_armed = 1;
            return true;
        }
    return false;
}

// All or nothing: a single mushroom with hp 2 anywhere on the board keeps the whole group from
// being armed.
bool LevelModel::do_clear_mushroom_group() {
    std::vector<GridPos> mushrooms =
        of_collect([](const Cell& s, const GridPos&) { return s.is_mushroom(); });
    const bool all_weak = std::all_of(mushrooms.begin(), mushrooms.end(), [this](const GridPos& p) {
        return cells[p.row][p.col]->hp <= 1;
    });
    // all_of is true for an empty list, so a board without mushrooms needs its own test.
    if (mushrooms.empty() || !all_weak) return false;
    for (const GridPos& p : mushrooms) {
        cells[p.row][p.col]->final_hit_armed = 1;
        clear_records[p.row][p.col].of_add_hit(HIT_MUSHROOM_GROUP);
    }
    return true;
}

void LevelModel::do_add_spawn_step() {
    for (auto& line : cells)
        for (auto& s : line)
            if (s->is_playable() && s->is_new && s->new_sequence) ++s->new_counter;
}

// A lotus whose lotus_hit is 0 is ruled out as a goal square by of_is_target_area; setting it to 1
// lifts that bar.
void LevelModel::do_lotus_new_round() {
    for (auto& line : cells)
        for (auto& s : line)
            if (s->is_lotus()) s->lotus_hit = 1;
}

// A bug is at the exit on the topmost board square of its column, or directly below that square
// when the square cannot move. If a column's highest board square is row 7, a bug on row 7 counts,
// and one on row 6 counts while row 7 is stuck. The list runs from the top row down.
std::vector<GridPos> LevelModel::of_get_bugs_at_exit() const {
    // Nothing but out-of-board squares above (row, col) in its column.
    auto open_above = [this](int row, int col) {
        for (int r = row + 1; r < row_count; ++r)
            if (cells[r][col]->map != 0) return false;
        return true;
    };
    std::vector<GridPos> bugs;
    for (int row = std::min(top_row, row_count - 1); row >= 0; --row)
        for (int col = 0; col < column_count; ++col) {
            if (!is_bug(*cells[row][col])) continue;
            const Cell* above = of_get_cell(row + 1, col);
            const bool blocked_top =
                above && above->map != 0 && open_above(row + 1, col) && !above->can_move();
            if (open_above(row, col) || blocked_top) bugs.emplace_back(row, col);
        }
    return bugs;
}

// Tries one square up, then two, and takes the nearest that can move. For a bug on row 3, a stuck
// or missing square on row 4 does not stop the look at row 5. A default GridPos means there is
// none.
GridPos LevelModel::of_get_bug_up_to(int row, int col) const {
    const Cell* bug = of_get_cell(row, col);
    if (!bug || !is_bug(*bug)) return {};
    for (int up = 1; up <= 2; ++up) {
        const Cell* square = of_get_cell(row + up, col);
        if (square && square->can_move()) return {row + up, col};
    }
    return {};
}

// Finds the square that feeds (row, col). The column walk and the diagonal scan gather candidates,
// but a square of the target's `from` list that can fall wins over both.
GridPos LevelModel::of_get_from_point(int row, int col, const Matrix<int>& spawn_matrix,
                                      bool diagonal, bool /*second_flag*/) {
    const Cell* target = of_get_cell(row, col);
    if (!target) return {};
    auto spawn_entry = [&spawn_matrix](int r, int c) {
        const bool inside = static_cast<std::size_t>(r) < spawn_matrix.size() &&
                            static_cast<std::size_t>(c) < spawn_matrix[r].size();
        return inside ? spawn_matrix[r][c] : 0;
    };
    // Portal exits qualify when their content can fall; what the scans find can move already.
    std::vector<GridPos> moving;
    // `end` keeps the highest row the walk reached, including the square that stopped it; the
    // diagonal scan starts from there.
    int end = row;
    for (int r = row + 1; r < row_count; ++r) {
        ++from_point_steps;
        end = r;
        const Cell& above = *cells[r][col];
        // A fixed square closes the column, and so does an empty spawner with a spawn still due,
        // since nothing from above may pass it.
        if (above.is_fixed() || (above.is_new && above.kind < 0 && spawn_entry(r, col) > 0)) break;
        if (!target->can_swap_with(&above, 1)) {
            // At the top row, a fixed square in the passed square's `from` list closes the column.
            if (r == top_row && has_fixed_from(*this, above)) break;
            continue;
        }
        // In diagonal mode a piece straight above is not taken, yet it still ends the walk and so
        // limits how high the sides are searched.
        if (!diagonal) moving.emplace_back(r, col);
        break;
    }
    if (diagonal)
        for (int r = end; r > row; --r) {
            const Cell& below = *cells[r - 1][col];
            for (int side : {-1, 1}) {
                const Cell* piece = of_get_cell(r, col + side);
                if (piece && piece->can_move() && below.can_swap_with(piece, side < 0 ? 2 : 3))
                    moving.emplace_back(r, col + side);
            }
        }
    for (const GridPos& p : target->from) {
        const Cell* square = of_get_cell(p.row, p.col);
        if (square && square->can_fall()) return p;
    }
    return moving.empty() ? GridPos() : moving.front();
}
