#include "board/rules/PR.h"

namespace {

enum FillMark { FILL_CLOSED = 0, FILL_OPEN = 1, FILL_DONE = 2 };

} // namespace

namespace PR {

int run_length(const Matrix<int>& grid, int row, int col, bool horizontal) {
    if (!is_inside(grid, row, col)) return 0;
    const int d_row = horizontal ? 0 : 1;
    const int d_col = horizontal ? 1 : 0;
    return 1 + count_equal(grid, row, col, -d_row, -d_col) +
           count_equal(grid, row, col, d_row, d_col);
}

std::vector<GridPos> line_through(const Matrix<int>& grid, int row, int col, bool horizontal) {
    std::vector<GridPos> line;
    if (!is_inside(grid, row, col)) return line;
    const int d_row = horizontal ? 0 : 1;
    const int d_col = horizontal ? 1 : 0;
    line.emplace_back(row, col);
    for (int step : {-1, 1}) {
        const int n = count_equal(grid, row, col, step * d_row, step * d_col);
        for (int i = 1; i <= n; ++i)
            line.emplace_back(row + step * i * d_row, col + step * i * d_col);
    }
    return line;
}

int flood_fill_same_value(const Matrix<int>& grid, int row, int col, Matrix<int>& visited,
                          std::vector<GridPos>& out) {
    out.clear();
    if (!is_inside(grid, row, col)) return 0;
    const int value = grid[row][col];
    visited.resize(grid.size());
    for (std::size_t r = 0; r < grid.size(); ++r) {
        visited[r].resize(grid[r].size());
        for (std::size_t c = 0; c < grid[r].size(); ++c)
            visited[r][c] = grid[r][c] == value ? FILL_OPEN : FILL_CLOSED;
    }
    std::vector<GridPos> stack{{row, col}};
    while (!stack.empty()) {
        const GridPos p = stack.back();
        stack.pop_back();
        if (visited[p.row][p.col] == FILL_DONE) continue;
        visited[p.row][p.col] = FILL_DONE;
        out.push_back(p);
        for (const GridPos& n : {GridPos(p.row - 1, p.col), GridPos(p.row + 1, p.col),
                                 GridPos(p.row, p.col - 1), GridPos(p.row, p.col + 1)})
            if (is_inside(grid, n.row, n.col) && visited[n.row][n.col] == FILL_OPEN)
                stack.push_back(n);
    }
    return static_cast<int>(out.size());
}

} // namespace PR
