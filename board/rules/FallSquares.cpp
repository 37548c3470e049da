/*
 * Keeps a byte of flags per square, so that the fall's questions are mostly answered without
 * touching the cells. fill must run first, since it sets the sizes and the closed border; refresh
 * then rereads single squares.
 */
#include "board/rules/FallSquares.h"

#include "level/BoardCell.h"
#include "level/CellGrid.h"
#include "level/LevelModel.h"

#include <algorithm>

void FallSquares::fill(const LevelModel& model) {
    rows_ = std::max(model.row_count, 0);
    cols_ = std::max(model.column_count, 0);
    flags_.assign(static_cast<std::size_t>((rows_ + 2) * (cols_ + 2)), 0);
    // Locals only in the loop: a byte store may alias any member, which would be read again.
    const int rows = rows_;
    const int cols = cols_;
    // With 9 columns a line takes 11 bytes and square (0,0) is byte 12; stepping by cols + 2 skips
    // the border, which stays 0.
    std::uint8_t* out = &flags_[static_cast<std::size_t>(index(0, 0))];
    for (int row = 0; row < rows; ++row, out += cols + 2) {
        const CellGrid::Slot* square = model.cells[row].begin();
        for (int col = 0; col < cols; ++col)
            out[col] = read(*square[col]);
    }
}

void FallSquares::refresh(const LevelModel& model, GridPos p) {
    if (!p.is_inside(rows_, cols_)) return;
    flags_[static_cast<std::size_t>(index(p.row, p.col))] = read(*model.cells[p.row][p.col]);
}

bool FallSquares::is_any_way_down(const LevelModel& model, int row, int col) const {
    if (has(row, col, kExits))
        for (const GridPos& exit : model.cells[row][col]->from)
            if (exit.is_inside(rows_, cols_) && has(exit.row, exit.col, kOpen)) return true;
    if (row < 1) return false;
    // The three squares below lie side by side (the border closes the board's edges).
    const std::uint8_t* below = &flags_[static_cast<std::size_t>(index(row - 1, col - 1))];
    return ((below[0] | below[1] | below[2]) & kOpen) != 0;
}

std::uint8_t FallSquares::read(const BoardCell& cell) {
    // An empty spawner is marked only as refill, so is_any_way_down does not count it as open.
    if (cell.is_space()) return cell.is_new ? kRefill : kOpen;
    if (!cell.can_move()) return 0;
    return cell.from.empty() ? kMovable : static_cast<std::uint8_t>(kMovable | kExits);
}
