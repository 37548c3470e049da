#pragma once

#include "board/rules/ScanGrid.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// The shapes each square of a grid of colours (below 0: none) takes part in, measured in one
// sweep: runs of three along its row, runs of four and of five along its row or column, 2x2
// blocks, and a match (a run of three either way or a block). Blanking squares afterwards only
// shortens runs and breaks blocks, so the measure stays an upper bound as a scan consumes the
// grid. A board wider than 64 squares is not measured: every square then counts as taking part
// in every shape, and is_exact() is false.
class ScanRuns {
public:
    enum Shape { ROW_RUN_3, RUN_4, RUN_5, BLOCK, MATCH, SHAPE_COUNT };

    ScanRuns() = default;
    // Room for a grid of rows x cols squares.
    ScanRuns(int rows, int cols);

    // Measures every square of grid, which has the shape given at construction.
    void do_measure(const ScanGrid& grid);
    bool is_exact() const { return exact_; }
    // Whether the square may take part in shape (always, on a board not measured).
    bool is_in(Shape shape, int row, int col) const {
        return !exact_ || (shapes_[static_cast<std::size_t>(row)][shape] >> col & 1u) != 0;
    }
    // The squares of the row that take part in shape, bit col for column col; on a measured
    // board only.
    std::uint64_t of_row_mask(Shape shape, int row) const {
        return shapes_[static_cast<std::size_t>(row)][shape];
    }
    // Calls visit(col) on each square of the row that may take part in shape, from column 0
    // on; visit returns the last column it has settled, and the walk resumes after it.
    template <class Visit> void for_each_in(Shape shape, int row, Visit&& visit) const {
        if (!exact_) {
            for (int col = 0; col < cols_; ++col)
                col = visit(col);
            return;
        }
        Mask rest = shapes_[static_cast<std::size_t>(row)][shape];
        while (rest != 0) {
            const int settled = visit(std::countr_zero(rest));
            rest &= settled + 1 >= kMaxColumns ? 0 : ~Mask{0} << (settled + 1);
        }
    }

private:
    // One bit per square of a row, column 0 lowest.
    using Mask = std::uint64_t;
    using ShapeMasks = std::array<Mask, SHAPE_COUNT>;
    static constexpr int kMaxColumns = 64;

    // Where a colour equals its right neighbour's, and the one above it.
    void compare_neighbours(const ScanGrid& grid);
    void measure_rows();
    void measure_columns();
    void measure_blocks();
    Mask up_of(int row) const { return row < rows_ ? equal_up_[static_cast<std::size_t>(row)] : 0; }

    int rows_ = 0;
    int cols_ = 0;
    bool exact_ = false;
    std::vector<Mask> equal_right_;
    std::vector<Mask> equal_up_;
    std::vector<ShapeMasks> shapes_; // by row
};
