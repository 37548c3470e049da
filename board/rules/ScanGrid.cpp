/*
 * Sets up a board of zeros inside a border of kBorder, taking negative sizes as 0.
 */
#include "board/rules/ScanGrid.h"

#include <algorithm>

ScanGrid::ScanGrid(int rows, int cols)
    : rows_(std::max(rows, 0)), cols_(std::max(cols, 0)),
      values_(static_cast<std::size_t>((rows_ + 2) * (cols_ + 2)), kBorder) {
    for (int row = 0; row < rows_; ++row)
        std::fill_n(values_.begin() + index(row, 0), cols_, 0);
}
