#pragma once

#include <climits>
#include <vector>

// A board-sized grid of values in one row-major block, framed by a one-square border that
// holds no value a scan writes, so that walks along rows and columns stop at the edge with
// no range checks. Read one square past the board at most.
class ScanGrid {
public:
    static constexpr int kBorder = INT_MIN;

    ScanGrid() = default;
    // rows x cols squares of value 0.
    ScanGrid(int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool is_inside(int row, int col) const {
        return row >= 0 && row < rows_ && col >= 0 && col < cols_;
    }
    int get(int row, int col) const { return values_[index(row, col)]; }
    void set(int row, int col, int value) { values_[index(row, col)] = value; }
    // Whether (row, col) holds value; the border holds none.
    bool same(int row, int col, int value) const { return get(row, col) == value; }
    bool same_in_board(int row, int col, int value) const { return same(row, col, value); }
    // The values of a row from column 0 on, row -1 to rows() (the border rows) included; the
    // border column on either side can be read too.
    const int* row_data(int row) const { return values_.data() + index(row, 0); }
    int* row_data(int row) { return values_.data() + index(row, 0); }

private:
    int index(int row, int col) const { return (row + 1) * (cols_ + 2) + col + 1; }

    int rows_ = 0;
    int cols_ = 0;
    std::vector<int> values_;
};
