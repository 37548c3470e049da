#include "board/rules/GridPos.h"

std::vector<GridPos> GridPos::get_around(int row, int col) {
    return {{row, col + 1}, {row, col - 1}, {row + 1, col}, {row - 1, col}};
}

std::vector<GridPos> GridPos::get_around(int row, int col, int rows, int cols) {
    std::vector<GridPos> inside;
    for (const GridPos& p : get_around(row, col))
        if (p.is_inside(rows, cols)) inside.push_back(p);
    return inside;
}
