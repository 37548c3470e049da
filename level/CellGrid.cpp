/*
 * Builds the block of slots with one view per row into it, and replaces a square by moving new
 * contents into its existing slot, so pointers to squares stay valid.
 */
#include "level/CellGrid.h"

#include <stdexcept>
#include <utility>

void CellGrid::Slot::reset(BoardCell* cell) {
    // Takes ownership, so the passed cell is deleted on return once its contents have moved.
    const std::unique_ptr<BoardCell> adopted(cell);
    cell_ = adopted ? std::move(*adopted) : BoardCell();
}

CellGrid::Slot& CellGrid::Slot::operator=(std::unique_ptr<BoardCell> cell) {
    reset(cell.release());
    return *this;
}

CellGrid::Slot& CellGrid::Row::at(std::size_t col) const {
    if (col >= count_) throw std::out_of_range("CellGrid::Row::at");
    return first_[col];
}

CellGrid::CellGrid(int rows, int cols) {
    if (rows <= 0 || cols <= 0) return;
    const auto width = static_cast<std::size_t>(cols);
    slots_ = std::make_unique<Slot[]>(static_cast<std::size_t>(rows) * width);
    rows_.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row)
        rows_.emplace_back(slots_.get() + static_cast<std::size_t>(row) * width, width);
}
