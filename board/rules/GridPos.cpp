/*
 * Lists the four side neighbours of a square in one fixed order, either unchecked or limited to
 * the board; the limited list is a copy of the allocation-free one.
 */
#include "board/rules/GridPos.h"

namespace {

// Right, left, up, down.
constexpr int kAround[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};

} // namespace

std::vector<GridPos> GridPos::get_around(int row, int col) {
    std::vector<GridPos> around;
    for (const auto& step : kAround)
        around.emplace_back(row + step[0], col + step[1]);
    return around;
}

std::vector<GridPos> GridPos::get_around(int row, int col, int rows, int cols) {
    const GridNeighbours inside = of_neighbours(row, col, rows, cols);
    return {inside.begin(), inside.end()};
}

GridNeighbours GridPos::of_neighbours(int row, int col, int rows, int cols) {
    GridNeighbours inside;
    for (const auto& step : kAround) {
        const GridPos p(row + step[0], col + step[1]);
        // Packed without gaps: corner (0,0) of a larger board keeps right and up, so count is 2.
        if (p.is_inside(rows, cols)) inside.items[inside.count++] = p;
    }
    return inside;
}
