#pragma once

#include "board/rules/GridPos.h"
#include "core/PF.h"
#include "level/BoardCell.h"

#include <vector>

// Grid helpers of the board rules, on value matrices indexed [row][col] with row 0 at the
// bottom. Every helper stays inside the matrix it is given.
namespace PR {

inline bool is_inside(const Matrix<int>& grid, int row, int col) {
    return row >= 0 && row < static_cast<int>(grid.size()) && col >= 0 &&
           col < static_cast<int>(grid[row].size());
}

// How many squares next to (row, col), walking by (d_row, d_col), hold the same value as it.
inline int count_equal(const Matrix<int>& grid, int row, int col, int d_row, int d_col) {
    if (!is_inside(grid, row, col)) return 0;
    const int value = grid[row][col];
    int count = 0;
    for (int r = row + d_row, c = col + d_col; is_inside(grid, r, c) && grid[r][c] == value;
         r += d_row, c += d_col)
        ++count;
    return count;
}

// The two shapes a scan matches, on any grid: same(r, c) says whether square (r, c) holds the
// value under test (false outside). A run: the square and at least two neighbours in a line
// along its row or its column (the square itself is not asked).
template <class Same> bool lines_up_three(const Same& same, int row, int col) {
    auto count = [&](int d_row, int d_col) {
        int n = 0;
        for (int r = row + d_row, c = col + d_col; n < 2 && same(r, c); r += d_row, c += d_col)
            ++n;
        return n;
    };
    return count(0, -1) + count(0, 1) >= 2 || count(-1, 0) + count(1, 0) >= 2;
}

// A 2x2 block: the squares (row, col), above, above-right and right all hold the value.
template <class Same> bool fills_box4_from(const Same& same, int row, int col) {
    return same(row, col) && same(row + 1, col) && same(row + 1, col + 1) && same(row, col + 1);
}

// The length of the run of equal values through (row, col) along its row (column); 0 outside.
int run_length(const Matrix<int>& grid, int row, int col, bool horizontal);

// The run of equal values through (row, col): the square itself, then its equal neighbours
// going left (down) until the first different one, then going right (up). Empty outside.
std::vector<GridPos> line_through(const Matrix<int>& grid, int row, int col, bool horizontal);

// Counts the 4-connected region of squares holding the value of (row, col) and lists it in
// out, in visiting order (a stack; neighbours pushed below, above, left, right). visited is
// rebuilt as a work grid. 0 and an empty list outside the grid.
int flood_fill_same_value(const Matrix<int>& grid, int row, int col, Matrix<int>& visited,
                          std::vector<GridPos>& out);

} // namespace PR
