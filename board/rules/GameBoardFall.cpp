#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "level/LevelModel.h"

#include <algorithm>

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

    std::vector<GridPos> candidates;
    const auto offer = [&](int c, int code) {
        const BoardCell* target = model->of_get_cell(row - 1, c);
        if (is_open_target(target) && target->can_swap_with(cell, code))
            candidates.emplace_back(row - 1, c);
    };
    if (col >= 1) offer(col - 1, kDownLeft);
    if (col < model->column_count - 1) offer(col + 1, kDownRight);
    std::erase_if(candidates, [&](const GridPos& p) { return will_be_filled(*model, p); });
    if (candidates.empty()) return {};
    const int index = RandomSource::next_below(static_cast<int>(candidates.size()));
    return candidates[g->pub_video_down_one_direct ? 0 : static_cast<std::size_t>(index)];
}
