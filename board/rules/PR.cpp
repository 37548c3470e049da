/*
 * Measures runs of equal values and fills 4-connected regions on a value matrix. The run functions
 * check the start square, then hand a read-only view and that square's own value to the header's
 * templates. Both fills end in one loop that marks visited squares with a number of its own per
 * fill, so a reused work space needs no clearing in between.
 */
#include "board/rules/PR.h"

#include <climits>
#include <utility>

namespace {

// Gives the marks the grid's shape, cleared, before the first fill of a work space and when
// they have another shape or their stamps have run out.
void prepare_marks(const Matrix<int>& grid, PR::FillWork& work) {
    // Stamp 0 means the marks can't be relied on, whatever they hold; INT_MAX forces a clear
    // because the next increment would overflow.
    bool same_shape = work.stamp > 0 && work.stamp < INT_MAX && work.marks.size() == grid.size();
    for (std::size_t r = 0; same_shape && r < grid.size(); ++r)
        same_shape = work.marks[r].size() == grid[r].size();
    if (same_shape) return;
    work.marks.resize(grid.size());
    for (std::size_t r = 0; r < grid.size(); ++r)
        work.marks[r].assign(grid[r].size(), 0);
    work.stamp = 0;
}

} // namespace

namespace PR {

int run_length(const Matrix<int>& grid, int row, int col, bool horizontal) {
    return is_inside(grid, row, col)
               ? run_of(MatrixView{grid}, row, col, horizontal, grid[row][col])
               : 0;
}

std::vector<GridPos> line_through(const Matrix<int>& grid, int row, int col, bool horizontal) {
    std::vector<GridPos> line;
    line_through(grid, row, col, horizontal, line);
    return line;
}

void line_through(const Matrix<int>& grid, int row, int col, bool horizontal,
                  std::vector<GridPos>& line) {
    line.clear();
    if (is_inside(grid, row, col))
        line_of(MatrixView{grid}, row, col, horizontal, grid[row][col], line);
}

int flood_fill_same_value(const Matrix<int>& grid, int row, int col, Matrix<int>& visited,
                          std::vector<GridPos>& out) {
    // Starting from stamp 0 has the caller's old contents cleared, so visited comes back with 1 on
    // the region and 0 elsewhere. For a start outside the grid it comes back unchanged.
    FillWork work{std::move(visited), 0, {}};
    const int count = flood_fill_same_value(grid, row, col, work, out);
    visited = std::move(work.marks);
    return count;
}

int flood_fill_same_value(const Matrix<int>& grid, int row, int col, FillWork& work,
                          std::vector<GridPos>& out) {
    out.clear();
    if (!is_inside(grid, row, col)) return 0;
    prepare_marks(grid, work);
    const int stamp = ++work.stamp;
    const int value = grid[row][col];
    Matrix<int>& marks = work.marks;
    std::vector<GridPos>& stack = work.stack;
    stack.clear();
    stack.emplace_back(row, col);
    while (!stack.empty()) {
        const GridPos p = stack.back();
        stack.pop_back();
        // Marks are set on popping, so a square can be stacked twice. In a 2x2 grid of one value
        // filled from (0, 0), (1, 0) is pushed by (0, 0) and again by (1, 1), but listed once.
        if (marks[p.row][p.col] == stamp) continue;
        marks[p.row][p.col] = stamp;
        out.push_back(p);
        for (const GridPos& n : {GridPos(p.row - 1, p.col), GridPos(p.row + 1, p.col),
                                 GridPos(p.row, p.col - 1), GridPos(p.row, p.col + 1)})
            if (is_inside(grid, n.row, n.col) && grid[n.row][n.col] == value &&
                marks[n.row][n.col] != stamp)
                stack.push_back(n);
    }
    return static_cast<int>(out.size());
}

} // namespace PR
