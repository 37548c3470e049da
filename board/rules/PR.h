#pragma once

#include "board/rules/GridPos.h"
#include "core/PF.h"
#include "level/BoardCell.h"

#include <climits>
#include <vector>

// Grid helpers of the board rules, on value matrices indexed [row][col] with row 0 at the
// bottom. Every helper stays inside the matrix it is given.
namespace PR {

inline bool is_inside(const Matrix<int>& grid, int row, int col) {
    return row >= 0 && row < static_cast<int>(grid.size()) && col >= 0 &&
           col < static_cast<int>(grid[row].size());
}

// A value matrix (M: Matrix<int>, const or not) seen as a grid of the shape helpers below:
// same() asks the matrix, same_in_board() the matrix limited to a board of rows x cols.
template <class M> struct MatrixGridOf {
    M& grid;
    int rows = INT_MAX;
    int cols = INT_MAX;
    bool is_inside(int row, int col) const { return PR::is_inside(grid, row, col); }
    int get(int row, int col) const { return grid[row][col]; }
    void set(int row, int col, int value) const { grid[row][col] = value; }
    bool same(int row, int col, int value) const {
        return is_inside(row, col) && grid[row][col] == value;
    }
    bool same_in_board(int row, int col, int value) const {
        return row < rows && col < cols && same(row, col, value);
    }
};
using MatrixView = MatrixGridOf<const Matrix<int>>;
using MatrixGrid = MatrixGridOf<Matrix<int>>;

// The helpers below that take a Grid work on any grid whose same(row, col, value) and
// same_in_board(row, col, value) say whether a square holds value (false outside).

// How many squares next to (row, col), walking by (d_row, d_col), hold value.
template <class Grid>
int count_same(const Grid& grid, int row, int col, int d_row, int d_col, int value) {
    int count = 0;
    for (int r = row + d_row, c = col + d_col; grid.same(r, c, value); r += d_row, c += d_col)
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

// The lower-left corner of the first 2x2 block of value that holds (row, col): the square as
// the block's lower-left, lower-right, upper-left, then upper-right square; (-1, -1) for none.
template <class Grid> GridPos box4_corner(const Grid& grid, int row, int col, int value) {
    const auto same = [&](int r, int c) { return grid.same_in_board(r, c, value); };
    for (const GridPos& corner : {GridPos(row, col), GridPos(row, col - 1), GridPos(row - 1, col),
                                  GridPos(row - 1, col - 1)})
        if (fills_box4_from(same, corner.row, corner.col)) return corner;
    return GridPos();
}

// The length of the run of value through (row, col) along its row (column), itself included.
template <class Grid> int run_of(const Grid& grid, int row, int col, bool horizontal, int value) {
    const int d_row = horizontal ? 0 : 1;
    const int d_col = horizontal ? 1 : 0;
    return 1 + count_same(grid, row, col, -d_row, -d_col, value) +
           count_same(grid, row, col, d_row, d_col, value);
}

// The run of value through (row, col) written into line (cleared first): the square itself,
// then its neighbours of value going left (down), then going right (up).
template <class Grid>
void line_of(const Grid& grid, int row, int col, bool horizontal, int value,
             std::vector<GridPos>& line) {
    const int d_row = horizontal ? 0 : 1;
    const int d_col = horizontal ? 1 : 0;
    line.clear();
    line.emplace_back(row, col);
    for (int step : {-1, 1})
        for (int r = row + step * d_row, c = col + step * d_col; grid.same(r, c, value);
             r += step * d_row, c += step * d_col)
            line.emplace_back(r, c);
}

// How many squares next to (row, col), walking by (d_row, d_col), hold the same value as it.
inline int count_equal(const Matrix<int>& grid, int row, int col, int d_row, int d_col) {
    if (!is_inside(grid, row, col)) return 0;
    return count_same(MatrixView{grid}, row, col, d_row, d_col, grid[row][col]);
}

// The length of the run of equal values through (row, col) along its row (column); 0 outside.
int run_length(const Matrix<int>& grid, int row, int col, bool horizontal);

// The run of equal values through (row, col): the square itself, then its equal neighbours
// going left (down) until the first different one, then going right (up). Empty outside.
std::vector<GridPos> line_through(const Matrix<int>& grid, int row, int col, bool horizontal);
// The same run written into line (cleared first), which keeps its room between calls.
void line_through(const Matrix<int>& grid, int row, int col, bool horizontal,
                  std::vector<GridPos>& line);

// The work space of repeated flood fills: each fill stamps the squares it visits, so a fill
// costs its region only, and the stack keeps its room. marks takes the grid's shape (and is
// cleared) on the first fill.
struct FillWork {
    Matrix<int> marks;
    int stamp = 0;
    std::vector<GridPos> stack;
};

// Counts the 4-connected region of squares holding the value of (row, col) and lists it in
// out, in visiting order (a stack; neighbours pushed below, above, left, right). visited is
// rebuilt as a work grid. 0 and an empty list outside the grid.
int flood_fill_same_value(const Matrix<int>& grid, int row, int col, Matrix<int>& visited,
                          std::vector<GridPos>& out);
int flood_fill_same_value(const Matrix<int>& grid, int row, int col, FillWork& work,
                          std::vector<GridPos>& out);

} // namespace PR
