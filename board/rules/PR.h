#pragma once

#include "board/rules/GridPos.h"
#include "core/PF.h"
#include "level/BoardCell.h"

#include <vector>

// Grid helpers of the board rules, on value matrices indexed [row][col] with row 0 at the
// bottom. Every helper stays inside the matrix it is given.
namespace PR {

// Square tests the rules share: in play, and holding a piece (a colour 0..7 or a colourless
// special).
inline bool is_playable(const BoardCell& cell) {
    return cell.map == 1;
}
inline bool is_piece(const BoardCell& cell) {
    return cell.kind >= 0 && cell.kind <= BoardCell::KIND_SPECIAL;
}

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
