#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct GridNeighbours;

// A board position: row 0 is the bottom row, column 0 the left column. (-1, -1) is no position.
struct GridPos {
    std::int32_t row = -1;
    std::int32_t col = -1;

    GridPos() = default;
    GridPos(std::int32_t r, std::int32_t c) : row(r), col(c) {}

    bool is_none() const { return row == -1 && col == -1; }
    bool is_inside(int rows, int cols) const {
        return row >= 0 && row < rows && col >= 0 && col < cols;
    }

    // The four neighbours in the order right, left, up, down, without a range check.
    static std::vector<GridPos> get_around(int row, int col);
    // The same neighbours, leaving out those outside a board of rows x cols.
    static std::vector<GridPos> get_around(int row, int col, int rows, int cols);
    static GridNeighbours of_neighbours(int row, int col, int rows, int cols);

    friend bool operator==(const GridPos&, const GridPos&) = default;
};

// Up to four neighbours held in place, for walks that must not allocate.
struct GridNeighbours {
    std::array<GridPos, 4> items;
    int count = 0;
    const GridPos* begin() const { return items.data(); }
    const GridPos* end() const { return items.data() + count; }
};
