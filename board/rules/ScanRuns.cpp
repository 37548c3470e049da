/*
 * Works out, with one 64-bit mask per row, which squares lie in runs or 2x2 blocks of one colour.
 * compare_neighbours first records where a square equals its right and upper neighbours; the
 * measuring steps then combine those bits into shapes_. Their order matters: measure_rows assigns
 * the masks that measure_columns and measure_blocks add to.
 */
#include "board/rules/ScanRuns.h"

#include <algorithm>

namespace {

using Mask = std::uint64_t;

// The squares of every window of length squares whose first square is a bit of starts.
Mask spread(Mask starts, int length) {
    Mask covered = 0;
    for (int i = 0; i < length; ++i)
        covered |= starts << i;
    return covered;
}

} // namespace

ScanRuns::ScanRuns(int rows, int cols)
    : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)), exact_(cols_ <= kMaxColumns),
      equal_right_(static_cast<std::size_t>(rows_)), equal_up_(static_cast<std::size_t>(rows_)),
      shapes_(static_cast<std::size_t>(rows_)) {}

void ScanRuns::compare_neighbours(const ScanGrid& grid) {
    for (int row = 0; row < rows_; ++row) {
        // The border beyond the last row and column equals no colour.
        const int* here = grid.row_data(row);
        const int* above = grid.row_data(row + 1);
        Mask right = 0, up = 0;
        for (int col = 0; col < cols_; ++col) {
            const int value = here[col];
            // Two equal values below 0 side by side must not link, or empty squares would form
            // runs.
            const Mask colored = value >= 0 ? 1 : 0;
            right |= (colored & (here[col + 1] == value ? 1u : 0u)) << col;
            up |= (colored & (above[col] == value ? 1u : 0u)) << col;
        }
        equal_right_[static_cast<std::size_t>(row)] = right;
        equal_up_[static_cast<std::size_t>(row)] = up;
    }
}

void ScanRuns::measure_rows() {
    for (int row = 0; row < rows_; ++row) {
        const Mask right = equal_right_[static_cast<std::size_t>(row)];
        // With columns 2 to 5 of one colour, right has bits 2, 3 and 4; starts3 keeps 2 and 3,
        // starts4 only 2 and starts5 none, so RUN_4 spreads over columns 2 to 5.
        const Mask starts3 = right & right >> 1;
        const Mask starts4 = starts3 & right >> 2;
        const Mask starts5 = starts4 & right >> 3;
        ShapeMasks& shapes = shapes_[static_cast<std::size_t>(row)];
        shapes[ROW_RUN_3] = spread(starts3, 3);
        shapes[RUN_4] = spread(starts4, 4);
        shapes[RUN_5] = spread(starts5, 5);
        shapes[MATCH] = shapes[ROW_RUN_3];
    }
}

void ScanRuns::measure_columns() {
    for (int row = 0; row < rows_; ++row) {
        // up_of gives 0 from the top of the board on, so a run that would not fit never starts.
        const Mask starts3 = up_of(row) & up_of(row + 1);
        const Mask starts4 = starts3 & up_of(row + 2);
        const Mask starts5 = starts4 & up_of(row + 3);
        // A run starting on this row covers the rows above it, all on the board.
        for (int i = 0; i < 5 && row + i < rows_; ++i) {
            ShapeMasks& shapes = shapes_[static_cast<std::size_t>(row + i)];
            if (i < 3) shapes[MATCH] |= starts3;
            if (i < 4) shapes[RUN_4] |= starts4;
            shapes[RUN_5] |= starts5;
        }
    }
}

void ScanRuns::measure_blocks() {
    for (ShapeMasks& shapes : shapes_)
        shapes[BLOCK] = 0;
    for (int row = 0; row + 1 < rows_; ++row) {
        const auto index = static_cast<std::size_t>(row);
        // A start is a block's lower-left square: the right links of both rows and the up link of
        // the left column make all four squares equal.
        const Mask starts = equal_right_[index] & equal_right_[index + 1] & equal_up_[index];
        const Mask block = spread(starts, 2);
        shapes_[index][BLOCK] |= block;
        shapes_[index + 1][BLOCK] |= block;
    }
    for (ShapeMasks& shapes : shapes_)
        shapes[MATCH] |= shapes[BLOCK];
}

void ScanRuns::do_measure(const ScanGrid& grid) {
    // A mask has no bit for columns past 63, so the sweep is skipped and every shape bit is set.
    if (!exact_) {
        ShapeMasks all;
        all.fill(~Mask{0});
        std::fill(shapes_.begin(), shapes_.end(), all);
        return;
    }
    compare_neighbours(grid);
    measure_rows();
    measure_columns();
    measure_blocks();
}
