/*
 * Pins down how GridPos represents a missing position, lists the four neighbours of a square and
 * tests a position against a board's size.
 */
#include "board/rules/GridPos.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Positions = std::vector<GridPos>;

TEST(GridPos, DefaultIsNoPosition) {
    EXPECT_TRUE(GridPos().is_none());
    EXPECT_EQ(GridPos(), GridPos(-1, -1));
    EXPECT_FALSE(GridPos(0, -1).is_none());
}

TEST(GridPos, AroundIsRightLeftUpDown) {
    EXPECT_EQ(GridPos::get_around(0, 0), (Positions{{0, 1}, {0, -1}, {1, 0}, {-1, 0}}));
}

TEST(GridPos, AroundInsideABoardLeavesOutTheOutside) {
    struct Case {
        int row, col;
        Positions around;
    };
    // On 3 rows and 4 columns, right (2, 4) and up (3, 3) of (2, 3) fall outside, so left and down
    // remain, in that order.
    const Case cases[] = {
        {0, 0, {{0, 1}, {1, 0}}},
        {2, 3, {{2, 2}, {1, 3}}},
        {1, 1, {{1, 2}, {1, 0}, {2, 1}, {0, 1}}},
        {0, 3, {{0, 2}, {1, 3}}},
        {5, 5, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GridPos::get_around(c.row, c.col, 3, 4), c.around) << c.row << "," << c.col;
    EXPECT_TRUE(GridPos::get_around(0, 0, 0, 0).empty());
}

TEST(GridPos, Inside) {
    EXPECT_TRUE(GridPos(0, 0).is_inside(1, 1));
    EXPECT_FALSE(GridPos(1, 0).is_inside(1, 1));
    EXPECT_FALSE(GridPos(0, -1).is_inside(1, 1));
}

} // namespace
