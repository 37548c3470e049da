#include "board/rules/MatchRules.h"

#include "board/rules/HitKind.h"
#include "board/rules/PR.h"
#include "level/LevelModel.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int kTriggerCap = 3;
constexpr int kDoubleBlastCap = 100;

// A triggered special that fires in a scan; the colour bomb waits while one of these exists.
bool is_pending_trigger(const BoardCell& cell) {
    return cell.is_piece() && cell.active && cell.triggered &&
           cell.tool >= BoardCell::SPECIAL_ROW && cell.tool <= BoardCell::SPECIAL_WHEEL &&
           cell.tool != BoardCell::SPECIAL_SAME;
}

bool is_goods_on_exit(const BoardCell& cell) {
    return cell.exit && cell.is_goods();
}

// The colour a scan sees on a square: none where the square takes no part in matching.
int scan_color(const BoardCell& cell) {
    return cell.excluded ? -1 : cell.of_get_color();
}

// A square whose mark depends on more than its colour: a trigger, a double blast, goods that
// leave by an exit.
bool marks_by_content(const BoardCell& cell) {
    const bool live_piece = cell.is_piece() && cell.active;
    return (live_piece && (cell.triggered || cell.double_blast)) ||
           (is_goods_on_exit(cell) && cell.moveoil < 1);
}

bool has_footcloth(const BoardCell& cell) {
    return cell.is_playable() && cell.footcloth == 1;
}

// A square that a cleared neighbour can damage: a blocker, a movable stone, chocolate, oil.
bool takes_neighbour_damage(const BoardCell& cell) {
    if (!cell.is_playable()) return false;
    return (cell.kind == BoardCell::KIND_BLOCKER && cell.hp > 0) ||
           cell.kind == BoardCell::KIND_STONE ||
           (cell.kind == BoardCell::KIND_CHOCOLATE && cell.chocolate_layers > 0) || cell.oil > 0;
}

} // namespace

MatchRules::ScanState MatchRules::fill_scan_state(bool no_trigger) {
    ScanState state;
    state.no_trigger = no_trigger;
    state.auto_match = model->pub_auto_match;
    bool damage_reachable = false;
    // Row-major walks over the squares and the flags, into locals that no store can alias.
    const CellGrid::Slot* slot = model->cells.data();
    std::uint8_t* by_content = marks_by_content_.data();
    for (int row = 0; row < row_count; ++row) {
        int* created = model->created_specials[row].data();
        int* groups = model->group_sizes[row].data();
        int* colors = scan_colors_.row_data(row);
        for (int col = 0; col < column_count; ++col, ++slot, ++by_content) {
            const BoardCell& cell = **slot;
            created[col] = 0;
            groups[col] = 0;
            colors[col] = scan_color(cell);
            *by_content = marks_by_content(cell);
            state.pending_trigger = state.pending_trigger || is_pending_trigger(cell);
            state.any_footcloth = state.any_footcloth || has_footcloth(cell);
            damage_reachable = damage_reachable || takes_neighbour_damage(cell);
        }
    }
    damage_reachable_ = damage_reachable;
    if (state.any_footcloth) fill_footcloth_mask();
    scan_runs_.do_measure(scan_colors_);
    state.marks_measured = scan_runs_.is_exact();
    return state;
}

void MatchRules::fill_footcloth_mask() {
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col)
            footcloth_[row][col] = has_footcloth(*model->cells[row][col]);
}

int MatchRules::mark_row(int row, ScanState& state) {
    int col = state.marks_measured ? mark_measured_squares(row, state) : 0;
    int marked = blank_unmarked(row, 0, col);
    // The rest of the row tests each square on the grid as the pass leaves it.
    for (; col < column_count; ++col) {
        mark_square(row, col, state);
        marked += blank_unmarked(row, col, col + 1);
    }
    return marked;
}

int MatchRules::mark_measured_squares(int row, ScanState& state) {
    std::uint64_t candidates = scan_runs_.of_row_mask(ScanRuns::MATCH, row);
    const std::uint8_t* by_content =
        &marks_by_content_[static_cast<std::size_t>(row * column_count)];
    for (int col = 0; col < column_count; ++col)
        candidates |= std::uint64_t{by_content[col]} << col;
    for (; candidates != 0; candidates &= candidates - 1) {
        const int col = std::countr_zero(candidates);
        mark_square(row, col, state);
        if (!state.marks_measured) return col + 1;
    }
    return column_count;
}

int MatchRules::blank_unmarked(int row, int from, int to) {
    const std::vector<ClearRecord>& records = model->clear_records[row];
    std::vector<int>& matched = matched_colors_[row];
    int marked = 0;
    for (int col = from; col < to; ++col) {
        const bool hit = !records[col].hits.empty();
        const int value = hit ? scan_colors_.get(row, col) : -1;
        scan_colors_.set(row, col, value);
        matched[col] = value;
        marked += hit ? 1 : 0;
    }
    return marked;
}

void MatchRules::mark_square(int row, int col, ScanState& state) {
    ClearRecord& record = model->clear_records[row][col];
    if (marks_by_content_[row * column_count + col] && mark_by_content(row, col, state, record))
        return;
    if (state.auto_match && is_marking_match(row, col, state))
        record.of_add_hit(HIT_MATCH, scan_colors_.get(row, col));
}

bool MatchRules::mark_by_content(int row, int col, ScanState& state, ClearRecord& record) {
    const BoardCell& cell = *model->cells[row][col];
    const bool live_piece = cell.is_piece() && cell.active;
    if (live_piece && cell.triggered && state.fired < kTriggerCap && !state.no_trigger) {
        // The colour bomb waits, and its square stays unmarked even where it matches: from here
        // on the squares' matches are tested on the grid as the pass leaves it.
        if (state.pending_trigger && cell.tool == BoardCell::SPECIAL_SAME) {
            state.marks_measured = false;
            return true;
        }
        record.of_add_hit(HIT_MATCH, cell.kind);
        ++state.fired;
    } else if (live_piece && cell.double_blast && state.double_blasts < kDoubleBlastCap) {
        record.of_add_hit(HIT_MATCH);
        ++state.double_blasts;
    } else if (is_goods_on_exit(cell) && cell.moveoil < 1) {
        record.of_add_hit(HIT_MATCH);
    } else {
        return false;
    }
    return true;
}

// The pass blanks each square it leaves unmarked. Until it leaves a matching square unmarked,
// the blanked squares belong to no run or block, so the matches measured before the pass hold
// (when the board could be measured).
bool MatchRules::is_marking_match(int row, int col, const ScanState& state) const {
    return state.marks_measured ? scan_runs_.is_in(ScanRuns::MATCH, row, col)
                                : matches_shape(scan_colors_, row, col);
}

// The special passes, each a sweep from row 0 up over the squares not yet consumed: lines of
// five, then L and T shapes, then 2x2 blocks, then lines of four.
void MatchRules::run_special_passes() {
    ScanGrid& grid = scan_colors_;
    // Each pass returns the last column it has settled in the row. The runs and blocks
    // measured before the marking pass bound what is left of them, so only the squares whose
    // measure holds the pass's pattern are tried.
    const auto sweep = [&](ScanRuns::Shape shape, auto&& pass) {
        for (int row = 0; row < row_count; ++row)
            scan_runs_.for_each_in(shape, row, [&](int col) {
                return grid.get(row, col) >= 0 ? pass(row, col) : col;
            });
    };
    sweep(ScanRuns::RUN_5, [&](int row, int col) {
        combine_same_line(grid, row, col, 5);
        return col;
    });
    // When a square's L or T test fails the grid is unchanged and the rest of its run to the
    // right has the same crossings to try, so it fails too.
    sweep(ScanRuns::ROW_RUN_3, [&](int row, int col) {
        const int value = grid.get(row, col);
        if (combine_bomb(grid, row, col)) return col;
        return col + PR::count_same(grid, row, col, 0, 1, value);
    });
    sweep(ScanRuns::BLOCK, [&](int row, int col) {
        combine_fish(grid, row, col);
        return col;
    });
    sweep(ScanRuns::RUN_4, [&](int row, int col) {
        combine_same_line(grid, row, col, 1);
        return col;
    });
}

// The size of the matched region of each created special; a region touching footcloth
// spreads it over the whole region. A special is made only on a square of a pattern, which
// the measure counts as a match.
void MatchRules::count_groups(bool any_footcloth) {
    for (int row = 0; row < row_count; ++row)
        scan_runs_.for_each_in(ScanRuns::MATCH, row, [&](int col) {
            if (model->created_specials[row][col] > 0) count_group(row, col, any_footcloth);
            return col;
        });
}

void MatchRules::count_group(int row, int col, bool any_footcloth) {
    model->group_sizes[row][col] =
        PR::flood_fill_same_value(matched_colors_, row, col, fill_, region_);
    if (!any_footcloth) return;
    const bool on_cloth = std::any_of(region_.begin(), region_.end(), [&](const GridPos& p) {
        return footcloth_[p.row][p.col] != 0;
    });
    if (!on_cloth) return;
    for (const GridPos& p : region_)
        model->clear_records[p.row][p.col].footcloth = 1;
}

int MatchRules::do_match(bool no_trigger) {
    if (!model->pub_auto_clear) return 0;
    const int marked = do_match_scan(no_trigger);
    // With no square hit, or nothing on the board a clear can damage, the damage pass adds no
    // hit and the squares to clear are the marked ones.
    if (marked == 0 || !damage_reachable_) return marked;
    do_exp_around_all();
    return model->of_count_cells_to_clear();
}

int MatchRules::do_match_scan(bool no_trigger) {
    ScanState state = fill_scan_state(no_trigger);
    int marked = 0;
    for (int row = row_count - 1; row >= 0; --row)
        marked += mark_row(row, state);

    // Without footcloth on the board no run can meet one.
    for (int row = 0; state.any_footcloth && row < row_count; ++row)
        for (int col = 0; col < column_count; ++col)
            if (matched_colors_[row][col] >= 0 &&
                of_footcolth_by_match(footcloth_, matched_colors_, row, col))
                model->clear_records[row][col].footcloth = 1;

    // With nothing marked every square is consumed: no pattern, no special, no group.
    if (marked == 0) return 0;
    run_special_passes();
    count_groups(state.any_footcloth);
    return marked;
}

template <class Grid> bool MatchRules::matches_on(const Grid& grid, int row, int col) const {
    return model->pub_auto_match && model->is_inside(row, col) && grid.is_inside(row, col) &&
           matches_shape(grid, row, col);
}

bool MatchRules::of_match(const Matrix<int>& matrix, int row, int col) const {
    return matches_on(PR::MatrixView{matrix, row_count, column_count}, row, col);
}

std::vector<GridPos> MatchRules::of_match_box4(const Matrix<int>& matrix, int row, int col) const {
    if (!PR::is_inside(matrix, row, col) || matrix[row][col] < 0) return {};
    const GridPos corner = PR::box4_corner(PR::MatrixView{matrix, row_count, column_count}, row,
                                           col, matrix[row][col]);
    if (corner.is_none()) return {};
    const int r = corner.row;
    const int c = corner.col;
    return {{r, c}, {r + 1, c}, {r + 1, c + 1}, {r, c + 1}};
}

bool MatchRules::of_match_box4_left_down(const Matrix<int>& matrix, int row, int col,
                                         int value) const {
    const PR::MatrixView grid{matrix, row_count, column_count};
    return PR::fills_box4_from([&](int r, int c) { return grid.same_in_board(r, c, value); }, row,
                               col);
}

bool MatchRules::is_have_match() const {
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col)
            query_colors_.set(row, col, scan_color(*model->cells[row][col]));
    for (int row = row_count - 1; row >= 0; --row)
        for (int col = 0; col < column_count; ++col)
            if (is_goods_on_exit(*model->cells[row][col]) || matches_on(query_colors_, row, col))
                return true;
    return false;
}

template <class Grid> void MatchRules::place_special(Grid& grid, int code) {
    GridPos choice;
    for (const GridPos& p : line_) {
        grid.set(p.row, p.col, -1);
        of_set_combine_position(choice, p);
    }
    if (choice.is_none()) return;
    model->created_specials[choice.row][choice.col] = code;
    of_match_combine_set_source_pos(line_, choice);
}

template <class Grid> bool MatchRules::combine_same_line(Grid& grid, int row, int col, int mode) {
    if (!grid.is_inside(row, col) || grid.get(row, col) < 0) return false;
    const int value = grid.get(row, col);
    const bool five = mode == 5;
    const int min_length = five ? 5 : 4;
    const bool horizontal = PR::run_of(grid, row, col, true, value) >= min_length;
    if (!horizontal && PR::run_of(grid, row, col, false, value) < min_length) return false;
    PR::line_of(grid, row, col, horizontal, value, line_);
    place_special(grid, five         ? BoardCell::SPECIAL_SAME
                        : horizontal ? BoardCell::SPECIAL_COL
                                     : BoardCell::SPECIAL_ROW);
    return true;
}

template <class Grid> bool MatchRules::combine_bomb(Grid& grid, int row, int col) {
    if (!grid.is_inside(row, col) || grid.get(row, col) < 0) return false;
    const int value = grid.get(row, col);
    if (PR::run_of(grid, row, col, true, value) < 3) return false;
    PR::line_of(grid, row, col, true, value, line_);
    for (const GridPos& crossing : line_) {
        if (PR::run_of(grid, crossing.row, crossing.col, false, value) < 3) continue;
        PR::line_of(grid, crossing.row, crossing.col, false, value, cross_line_);
        for (const std::vector<GridPos>* line : {&line_, &cross_line_})
            for (const GridPos& p : *line)
                grid.set(p.row, p.col, -1);
        model->created_specials[crossing.row][crossing.col] = BoardCell::SPECIAL_BOMB;
        of_match_combine_set_source_pos(line_, crossing);
        of_match_combine_set_source_pos(cross_line_, crossing);
        return true;
    }
    return false;
}

template <class Grid> bool MatchRules::combine_fish(Grid& grid, int row, int col) {
    if (!grid.is_inside(row, col) || grid.get(row, col) < 0) return false;
    const GridPos corner = PR::box4_corner(grid, row, col, grid.get(row, col));
    if (corner.is_none()) return false;
    const int r = corner.row;
    const int c = corner.col;
    line_.assign({{r, c}, {r + 1, c}, {r + 1, c + 1}, {r, c + 1}});
    place_special(grid, BoardCell::SPECIAL_FISH);
    return true;
}

bool MatchRules::of_match_combine_same_line(Matrix<int>& matrix, int row, int col, int mode) {
    PR::MatrixGrid grid{matrix, row_count, column_count};
    return combine_same_line(grid, row, col, mode);
}

bool MatchRules::of_match_combine_bomb(Matrix<int>& matrix, int row, int col) {
    PR::MatrixGrid grid{matrix, row_count, column_count};
    return combine_bomb(grid, row, col);
}

bool MatchRules::of_match_combine_fish(Matrix<int>& matrix, int row, int col) {
    PR::MatrixGrid grid{matrix, row_count, column_count};
    return combine_fish(grid, row, col);
}

void MatchRules::of_set_combine_position(GridPos& choice, const GridPos& pos) const {
    const BoardCell* cell = model->of_get_cell(pos.row, pos.col);
    if (!cell || cell->tool > 0) return;
    for (auto it = swap_cells.rbegin(); it != swap_cells.rend(); ++it) {
        if (*it == choice) return;
        if (*it == pos) break;
    }
    choice = pos;
}

void MatchRules::of_match_combine_set_source_pos(const std::vector<GridPos>& list,
                                                 const GridPos& pos) {
    for (const GridPos& p : list)
        if (model->is_inside(p.row, p.col)) model->fly_to[p.row][p.col] = pos;
}

bool MatchRules::of_footcolth_by_match(const Matrix<int>& footcloth, const Matrix<int>& colors,
                                       int row, int col) const {
    if (!PR::is_inside(colors, row, col)) return false;
    for (const GridPos& step : {GridPos(0, -1), GridPos(0, 1), GridPos(-1, 0), GridPos(1, 0)}) {
        const int n = PR::count_equal(colors, row, col, step.row, step.col);
        for (int i = 1; i <= n; ++i)
            if (PR::is_inside(footcloth, row + i * step.row, col + i * step.col) &&
                footcloth[row + i * step.row][col + i * step.col])
                return true;
    }
    return false;
}
