/*
 * Checks a flood fill over four neighbours and two ways of measuring lines, all on one small grid
 * whose values can be traced by hand.
 */
#include "board/rules/PR.h"

#include <gtest/gtest.h>

namespace {

// Rows listed from row 0 up.
const Matrix<int> kGrid = {
    {1, 1, 2, 1},
    {2, 1, 2, 1},
    {1, 1, 1, 1},
    {3, 3, 2, 2},
};

TEST(PRFloodFill, CountsTheFourConnectedRegion) {
    Matrix<int> visited;
    std::vector<GridPos> region;
    // The nine 1s hang together through row 2: (0, 3) is reached only by way of (2, 3) and (1, 3).
    // The same visited and region are passed to each call, so the fill has to start them afresh.
    EXPECT_EQ(PR::flood_fill_same_value(kGrid, 0, 0, visited, region), 9);
    EXPECT_EQ(region.front(), GridPos(0, 0));
    EXPECT_EQ(PR::flood_fill_same_value(kGrid, 0, 2, visited, region), 2);
    EXPECT_EQ(region, (std::vector<GridPos>{{0, 2}, {1, 2}}));
    EXPECT_EQ(PR::flood_fill_same_value(kGrid, 1, 0, visited, region), 1);
    EXPECT_EQ(PR::flood_fill_same_value(kGrid, 3, 3, visited, region), 2);
}

TEST(PRFloodFill, OutsideTheGridIsEmpty) {
    // Both outputs start with leftovers, to show that a start outside the grid still empties the
    // region.
    Matrix<int> visited = {{7}};
    std::vector<GridPos> region = {{5, 5}};
    for (const GridPos& p : {GridPos(-1, 0), GridPos(0, -1), GridPos(4, 0), GridPos(0, 4)}) {
        EXPECT_EQ(PR::flood_fill_same_value(kGrid, p.row, p.col, visited, region), 0);
        EXPECT_TRUE(region.empty());
    }
    EXPECT_EQ(PR::flood_fill_same_value({}, 0, 0, visited, region), 0);
}

TEST(PRLines, LineThroughCollectsTheSquareThenLowerThenHigher) {
    EXPECT_EQ(PR::line_through(kGrid, 2, 1, true),
              (std::vector<GridPos>{{2, 1}, {2, 0}, {2, 2}, {2, 3}}));
    EXPECT_EQ(PR::line_through(kGrid, 1, 1, false), (std::vector<GridPos>{{1, 1}, {0, 1}, {2, 1}}));
    EXPECT_TRUE(PR::line_through(kGrid, 9, 0, true).empty());
    // The starting square is not counted: three equal squares lie to the right of (2, 0), none to
    // its left.
    EXPECT_EQ(PR::count_equal(kGrid, 2, 0, 0, 1), 3);
    EXPECT_EQ(PR::count_equal(kGrid, 2, 0, 0, -1), 0);
    EXPECT_EQ(PR::count_equal(kGrid, -1, 0, 0, 1), 0);
}

} // namespace
