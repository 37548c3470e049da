#include "board/rules/MatchRules.h"

#include "board/rules/HitKind.h"
#include "board/rules/PR.h"
#include "level/LevelModel.h"

#include <algorithm>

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
    return cell.is_goods() && cell.exit;
}

// What one marking pass has counted so far.
struct MarkingCounts {
    bool pending_trigger = false;
    int fired = 0;
    int double_blasts = 0;
};

// The colours the scan works on: excluded squares take no part.
Matrix<int> scan_colors(const LevelModel& model, MarkingCounts& counts) {
    Matrix<int> matrix = model.of_get_color_matrix();
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            const BoardCell& cell = *model.cells[row][col];
            if (cell.excluded) matrix[row][col] = -1;
            if (is_pending_trigger(cell)) counts.pending_trigger = true;
        }
    return matrix;
}

// Gives one square its hit of the marking pass, if any.
void mark_square(const MatchRules& rules, const Matrix<int>& matrix, int row, int col,
                 bool no_trigger, MarkingCounts& counts) {
    const BoardCell& cell = *rules.model->cells[row][col];
    ClearRecord& record = rules.model->clear_records[row][col];
    const bool live_piece = cell.is_piece() && cell.active;
    if (live_piece && cell.triggered && counts.fired < kTriggerCap && !no_trigger) {
        if (counts.pending_trigger && cell.tool == BoardCell::SPECIAL_SAME) return;
        record.of_add_hit(HIT_MATCH, cell.kind);
        ++counts.fired;
    } else if (live_piece && cell.double_blast && counts.double_blasts < kDoubleBlastCap) {
        record.of_add_hit(HIT_MATCH);
        ++counts.double_blasts;
    } else if (is_goods_on_exit(cell) && cell.moveoil < 1) {
        record.of_add_hit(HIT_MATCH);
    } else if (rules.of_match(matrix, row, col)) {
        record.of_add_hit(HIT_MATCH, cell.kind);
    }
}

// 1 where a square in play has footcloth.
Matrix<int> footcloth_matrix(const LevelModel& model) {
    Matrix<int> footcloth = PF::create_matrix(model.row_count, model.column_count, 0);
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            const BoardCell& cell = *model.cells[row][col];
            footcloth[row][col] = cell.is_playable() && cell.footcloth == 1;
        }
    return footcloth;
}

// The special passes, each a sweep from row 0 up over the squares not yet consumed: lines of
// five, then L and T shapes, then 2x2 blocks, then lines of four.
void run_special_passes(MatchRules& rules, Matrix<int>& matrix) {
    const auto sweep = [&](auto&& pass) {
        for (int row = 0; row < rules.row_count; ++row)
            for (int col = 0; col < rules.column_count; ++col)
                if (matrix[row][col] >= 0) pass(row, col);
    };
    sweep([&](int row, int col) { rules.of_match_combine_same_line(matrix, row, col, 5); });
    sweep([&](int row, int col) { rules.of_match_combine_bomb(matrix, row, col); });
    sweep([&](int row, int col) { rules.of_match_combine_fish(matrix, row, col); });
    sweep([&](int row, int col) { rules.of_match_combine_same_line(matrix, row, col, 1); });
}

// The size of the matched region of each created special; a region touching footcloth
// spreads it over the whole region.
void count_groups(LevelModel& model, const Matrix<int>& colors, const Matrix<int>& footcloth) {
    Matrix<int> visited;
    std::vector<GridPos> region;
    for (int row = 0; row < model.row_count; ++row)
        for (int col = 0; col < model.column_count; ++col) {
            if (model.created_specials[row][col] <= 0) continue;
            model.group_sizes[row][col] =
                PR::flood_fill_same_value(colors, row, col, visited, region);
            const bool on_cloth = std::any_of(region.begin(), region.end(), [&](const GridPos& p) {
                return footcloth[p.row][p.col] != 0;
            });
            if (!on_cloth) continue;
            for (const GridPos& p : region)
                model.clear_records[p.row][p.col].footcloth = 1;
        }
}

} // namespace

int MatchRules::do_match(bool no_trigger) {
    if (!model->pub_auto_clear) return 0;
    do_match_scan(no_trigger);
    do_exp_around_all();
    return model->of_count_cells_to_clear();
}

int MatchRules::do_match_scan(bool no_trigger) {
    MarkingCounts counts;
    Matrix<int> matrix = scan_colors(*model, counts);
    int marked = 0;
    for (int row = row_count - 1; row >= 0; --row)
        for (int col = 0; col < column_count; ++col) {
            mark_square(*this, matrix, row, col, no_trigger, counts);
            if (model->clear_records[row][col].hits.empty())
                matrix[row][col] = -1;
            else
                ++marked;
        }

    const Matrix<int> colors = matrix;
    const Matrix<int> footcloth = footcloth_matrix(*model);
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col) {
            model->created_specials[row][col] = 0;
            model->group_sizes[row][col] = 0;
            if (colors[row][col] >= 0 && of_footcolth_by_match(footcloth, colors, row, col))
                model->clear_records[row][col].footcloth = 1;
        }

    run_special_passes(*this, matrix);
    count_groups(*model, colors, footcloth);
    return marked;
}

bool MatchRules::of_match(const Matrix<int>& matrix, int row, int col) const {
    if (!model->pub_auto_match || !model->is_inside(row, col) || !PR::is_inside(matrix, row, col) ||
        matrix[row][col] < 0)
        return false;
    const int value = matrix[row][col];
    auto same = [&](int r, int c) { return PR::is_inside(matrix, r, c) && matrix[r][c] == value; };
    if (PR::lines_up_three(same, row, col)) return true;
    return !of_match_box4(matrix, row, col).empty();
}

std::vector<GridPos> MatchRules::of_match_box4(const Matrix<int>& matrix, int row, int col) const {
    if (!PR::is_inside(matrix, row, col) || matrix[row][col] < 0) return {};
    const int value = matrix[row][col];
    for (const GridPos& corner : {GridPos(row, col), GridPos(row, col - 1), GridPos(row - 1, col),
                                  GridPos(row - 1, col - 1)}) {
        if (!of_match_box4_left_down(matrix, corner.row, corner.col, value)) continue;
        const int r = corner.row;
        const int c = corner.col;
        return {{r, c}, {r + 1, c}, {r + 1, c + 1}, {r, c + 1}};
    }
    return {};
}

bool MatchRules::of_match_box4_left_down(const Matrix<int>& matrix, int row, int col,
                                         int value) const {
    auto same = [&](int r, int c) {
        return model->is_inside(r, c) && PR::is_inside(matrix, r, c) && matrix[r][c] == value;
    };
    return PR::fills_box4_from(same, row, col);
}

bool MatchRules::is_have_match() const {
    Matrix<int> matrix = model->of_get_color_matrix();
    for (int row = 0; row < row_count; ++row)
        for (int col = 0; col < column_count; ++col)
            if (model->cells[row][col]->excluded) matrix[row][col] = -1;
    for (int row = row_count - 1; row >= 0; --row)
        for (int col = 0; col < column_count; ++col)
            if (is_goods_on_exit(*model->cells[row][col]) || of_match(matrix, row, col))
                return true;
    return false;
}

bool MatchRules::of_match_combine_same_line(Matrix<int>& matrix, int row, int col, int mode) {
    if (!PR::is_inside(matrix, row, col) || matrix[row][col] < 0) return false;
    const bool five = mode == 5;
    const int min_length = five ? 5 : 4;
    const bool horizontal = PR::run_length(matrix, row, col, true) >= min_length;
    if (!horizontal && PR::run_length(matrix, row, col, false) < min_length) return false;
    const int code = five         ? BoardCell::SPECIAL_SAME
                     : horizontal ? BoardCell::SPECIAL_COL
                                  : BoardCell::SPECIAL_ROW;
    const std::vector<GridPos> line = PR::line_through(matrix, row, col, horizontal);
    GridPos choice;
    for (const GridPos& p : line) {
        matrix[p.row][p.col] = -1;
        of_set_combine_position(choice, p);
    }
    if (choice.is_none()) return true;
    model->created_specials[choice.row][choice.col] = code;
    of_match_combine_set_source_pos(line, choice);
    return true;
}

bool MatchRules::of_match_combine_bomb(Matrix<int>& matrix, int row, int col) {
    if (!PR::is_inside(matrix, row, col) || matrix[row][col] < 0 ||
        PR::run_length(matrix, row, col, true) < 3)
        return false;
    const std::vector<GridPos> across = PR::line_through(matrix, row, col, true);
    for (const GridPos& crossing : across) {
        if (PR::run_length(matrix, crossing.row, crossing.col, false) < 3) continue;
        const std::vector<GridPos> down =
            PR::line_through(matrix, crossing.row, crossing.col, false);
        for (const std::vector<GridPos>* line : {&across, &down})
            for (const GridPos& p : *line)
                matrix[p.row][p.col] = -1;
        model->created_specials[crossing.row][crossing.col] = BoardCell::SPECIAL_BOMB;
        of_match_combine_set_source_pos(across, crossing);
        of_match_combine_set_source_pos(down, crossing);
        return true;
    }
    return false;
}

bool MatchRules::of_match_combine_fish(Matrix<int>& matrix, int row, int col) {
    const std::vector<GridPos> block = of_match_box4(matrix, row, col);
    if (block.empty()) return false;
    GridPos choice;
    for (const GridPos& p : block) {
        matrix[p.row][p.col] = -1;
        of_set_combine_position(choice, p);
    }
    if (choice.is_none()) return true;
    model->created_specials[choice.row][choice.col] = BoardCell::SPECIAL_FISH;
    of_match_combine_set_source_pos(block, choice);
    return true;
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
