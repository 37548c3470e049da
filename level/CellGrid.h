#pragma once

#include "level/BoardCell.h"

#include <cstddef>
#include <memory>
#include <vector>

// The squares of a board, kept in one row-major block so that a sweep over the board walks
// memory in order. Indexing reads as a grid of owning pointers to squares did
// (cells[row][col]->kind, *cells[row][col], cells[row][col].get()), and rows iterate as ranges
// of squares.
class CellGrid {
public:
    // One square of the grid, reached like an owning pointer to it. Constness follows the
    // pointer, not the square: the grid's owner decides what may change, as with the model's
    // other grids.
    class Slot {
    public:
        BoardCell* operator->() const { return &cell_; }
        BoardCell& operator*() const { return cell_; }
        BoardCell* get() const { return &cell_; }
        explicit operator bool() const { return true; }
        // A square is never missing: reset() leaves a fresh square, and a new square given
        // (adopted, as a pointer's reset would) is copied into the slot.
        void reset(BoardCell* cell = nullptr);
        Slot& operator=(std::unique_ptr<BoardCell> cell);

    private:
        mutable BoardCell cell_;
    };

    // One row of slots, column 0 first.
    class Row {
    public:
        Row(Slot* first, std::size_t count) : first_(first), count_(count) {}
        Slot& operator[](std::size_t col) const { return first_[col]; }
        // Checked access: throws std::out_of_range past the row's end.
        Slot& at(std::size_t col) const;
        std::size_t size() const { return count_; }
        Slot* begin() const { return first_; }
        Slot* end() const { return first_ + count_; }

    private:
        Slot* first_;
        std::size_t count_;
    };

    CellGrid() = default;
    // rows x cols fresh squares.
    CellGrid(int rows, int cols);
    CellGrid(CellGrid&&) = default;
    CellGrid& operator=(CellGrid&&) = default;
    CellGrid(const CellGrid&) = delete;
    CellGrid& operator=(const CellGrid&) = delete;

    const Row& operator[](std::size_t row) const { return rows_[row]; }
    // Checked access: throws std::out_of_range past the last row.
    const Row& at(std::size_t row) const { return rows_.at(row); }
    std::size_t size() const { return rows_.size(); }
    bool empty() const { return rows_.empty(); }
    std::vector<Row>::const_iterator begin() const { return rows_.begin(); }
    std::vector<Row>::const_iterator end() const { return rows_.end(); }
    // The row-major block of every square.
    Slot* data() const { return slots_.get(); }

private:
    std::unique_ptr<Slot[]> slots_;
    std::vector<Row> rows_;
};
