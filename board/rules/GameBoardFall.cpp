#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "level/LevelModel.h"

#include <array>

namespace {

// Diagonal pass codes of BoardCell::can_swap_with.
constexpr int kDownLeft = 3;
constexpr int kDownRight = 2;

bool is_open_target(const BoardCell* cell) {
    return cell && cell->is_space() && !cell->is_new;
}

// Something above the square in its column will fill it: an empty spawner or a movable piece
// that nothing holds, reached through empty squares.
bool will_be_filled(const LevelModel& model, const GridPos& p) {
    for (int row = p.row + 1; row < model.row_count; ++row) {
        const BoardCell& above = *model.cells[row][p.col];
        if (above.bar_down) return false;
        if (above.is_space()) {
            if (above.is_new) return true;
            continue;
        }
        return above.can_move();
    }
    return false;
}

} // namespace

GridPos GameBoard::dd_find_pos_to(int row, int col) const {
    const LevelModel* model = g->level_model;
    const BoardCell* cell = model ? model->of_get_cell(row, col) : nullptr;
    if (!cell) return {};
    if (row >= 1 && !cell->bar_down) {
        const BoardCell* below = model->cells[row - 1][col].get();
        if (is_open_target(below) && !below->bar_up) return {row - 1, col};
    }
    for (const GridPos& exit : cell->from)
        if (is_open_target(model->of_get_cell(exit.row, exit.col))) return exit;
    if (row < 1) return {};

    // At most the two lower diagonals; kept off the heap, as this runs for every piece each
    // frame of a fall.
    std::array<GridPos, 2> candidates;
    int count = 0;
    const auto offer = [&](int c, int code) {
        const GridPos p(row - 1, c);
        const BoardCell* target = model->of_get_cell(p.row, p.col);
        if (is_open_target(target) && target->can_swap_with(cell, code) &&
            !will_be_filled(*model, p))
            candidates[static_cast<std::size_t>(count++)] = p;
    };
    if (col >= 1) offer(col - 1, kDownLeft);
    if (col < model->column_count - 1) offer(col + 1, kDownRight);
    if (count == 0) return {};
    const int index = RandomSource::next_below(count);
    return candidates[g->pub_video_down_one_direct ? 0 : static_cast<std::size_t>(index)];
}
