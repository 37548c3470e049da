/*
 * Checks the grid's storage, its slots and its checked access. Element addresses are compared with
 * an offset from data(), slots are replaced and reset through indexing, and at() is tried one past
 * the last row and the last column.
 */
#include "level/CellGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

TEST(CellGrid, SquaresLieRowMajorInOneBlock) {
    const CellGrid grid(3, 4);
    ASSERT_EQ(grid.size(), 3u);
    for (std::size_t row = 0; row < grid.size(); ++row) {
        ASSERT_EQ(grid[row].size(), 4u);
        for (std::size_t col = 0; col < 4; ++col)
            EXPECT_EQ(&grid[row][col], grid.data() + row * 4 + col);
    }
    int count = 0;
    for (const auto& line : grid)
        for (const auto& square : line) {
            EXPECT_EQ(*square, BoardCell());
            ++count;
        }
    EXPECT_EQ(count, 12);
}

TEST(CellGrid, ASlotTakesANewSquareOrAFreshOne) {
    CellGrid grid(2, 3);
    auto replacement = std::make_unique<BoardCell>();
    replacement->kind = 4;
    grid[1][2] = std::move(replacement);
    EXPECT_EQ(grid[1][2]->kind, 4);
    grid[1][2]->tool = BoardCell::SPECIAL_BOMB;
    // reset() with no argument leaves a default square in the slot, not an empty pointer, so the
    // dereference on the next line is valid.
    grid[1][2].reset();
    EXPECT_EQ(*grid[1][2], BoardCell());
    auto* adopted = new BoardCell();
    adopted->kind = 2;
    grid[0][0].reset(adopted);
    EXPECT_EQ(grid[0][0].get()->kind, 2);
}

TEST(CellGrid, CheckedAccessStopsAtTheEdges) {
    const CellGrid grid(2, 3);
    EXPECT_NO_THROW(grid.at(1).at(2));
    EXPECT_THROW(grid.at(2), std::out_of_range);
    EXPECT_THROW(grid.at(0).at(3), std::out_of_range);
    EXPECT_TRUE(CellGrid().empty());
    EXPECT_TRUE(CellGrid(0, 5).empty());
}

} // namespace
