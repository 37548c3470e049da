/*
 * Compares what ScanRuns reports about runs and two by two blocks with a slow walk over the same
 * grid, square by square. The grid has to be measured with do_measure before is_in or for_each_in
 * is asked. The last two tests cover a grid too wide for exact answers and the way a walk over a
 * row can skip columns.
 */
#include "board/rules/ScanRuns.h"

#include "core/RandomSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// The run of the square's colour through (row, col) along (d_row, d_col), walked square by
// square; 0 for a square without a colour.
int walked_run(const ScanGrid& grid, int row, int col, int d_row, int d_col) {
    const int value = grid.get(row, col);
    if (value < 0) return 0;
    int length = 1;
    // Both directions start next to the square, so the square itself is counted once, by the
    // initial 1.
    for (int step : {-1, 1})
        for (int r = row + step * d_row, c = col + step * d_col;
             grid.is_inside(r, c) && grid.get(r, c) == value; r += step * d_row, c += step * d_col)
            ++length;
    return length;
}

// Tries the four blocks of two by two that contain the square, each named by its lowest row and
// column, from (row - 1, col - 1) to (row, col). The index i runs over the corners through i / 2
// and i % 2, and is_inside is asked before get so that no corner outside the grid is read.
bool walked_block(const ScanGrid& grid, int row, int col) {
    const int value = grid.get(row, col);
    if (value < 0) return false;
    for (int r = row - 1; r <= row; ++r)
        for (int c = col - 1; c <= col; ++c) {
            bool full = true;
            for (int i = 0; i < 4; ++i)
                full = full && grid.is_inside(r + i / 2, c + i % 2) &&
                       grid.get(r + i / 2, c + i % 2) == value;
            if (full) return true;
        }
    return false;
}

// Random grids of few colours and blank squares, so that runs, long runs and blocks all occur,
// also along the edges.
TEST(ScanRuns, EveryShapeMatchesTheSquareBySquareWalk) {
    // A fixed seed, so that a failing trial comes up again in the next run.
    RandomSource::seed(77);
    for (int trial = 0; trial < 300; ++trial) {
        const int rows = 1 + RandomSource::next_below(12);
        const int cols = 1 + RandomSource::next_below(12);
        ScanGrid grid(rows, cols);
        // The values run from -1, a blank, to 2.
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
                grid.set(row, col, RandomSource::next_below(4) - 1);
        ScanRuns runs(rows, cols);
        runs.do_measure(grid);
        ASSERT_TRUE(runs.is_exact());
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col) {
                // ROW_RUN_3 looks along the row only, while the other run shapes take the longer
                // of the row and the column.
                const int along_row = walked_run(grid, row, col, 0, 1);
                const int longest = std::max(along_row, walked_run(grid, row, col, 1, 0));
                const bool block = walked_block(grid, row, col);
                SCOPED_TRACE(testing::Message() << trial << ": " << row << "," << col);
                EXPECT_EQ(runs.is_in(ScanRuns::ROW_RUN_3, row, col), along_row >= 3);
                EXPECT_EQ(runs.is_in(ScanRuns::RUN_4, row, col), longest >= 4);
                EXPECT_EQ(runs.is_in(ScanRuns::RUN_5, row, col), longest >= 5);
                EXPECT_EQ(runs.is_in(ScanRuns::BLOCK, row, col), block);
                EXPECT_EQ(runs.is_in(ScanRuns::MATCH, row, col), longest >= 3 || block);
            }
    }
}

TEST(ScanRuns, ABoardTooWideToMeasureCountsEverySquareInEveryShape) {
    ScanGrid grid(2, 70);
    ScanRuns runs(2, 70);
    runs.do_measure(grid);
    // Without exact answers a yes no longer proves that the shape is there.
    EXPECT_FALSE(runs.is_exact());
    EXPECT_TRUE(runs.is_in(ScanRuns::RUN_5, 1, 69));
    int visited = 0;
    runs.for_each_in(ScanRuns::BLOCK, 0, [&](int col) {
        ++visited;
        // Returning the column it was given lets the walk go on to the next one, hence 70 visits.
        return col;
    });
    EXPECT_EQ(visited, 70);
}

TEST(ScanRuns, TheWalkResumesAfterTheColumnSettled) {
    ScanGrid grid(1, 9);
    ScanRuns runs(1, 9);
    runs.do_measure(grid); // one colour: every square in a run of nine
    std::vector<int> visited;
    runs.for_each_in(ScanRuns::RUN_5, 0, [&](int col) {
        visited.push_back(col);
        // Returning 5 at column 1 marks everything up to column 5 as settled, so the walk goes on
        // at 6 and leaves out 2 to 5.
        return col == 1 ? 5 : col;
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 6, 7, 8}));
}

} // namespace
