/*
 * Builds small levels from text sections and checks how LevelModel turns the obstacle layers into
 * board cells. Each test writes its layers as grids, loads them through board() or level(), and
 * then reads the cells. Obstacles of several squares are checked at their anchor, which has their
 * lowest row and column, and on the squares that refer back to it. The random source is shared by
 * the tests, so it is seeded before each one, and one test scripts its draws.
 */
#include "level/LevelModel.h"

#include "core/RandomSource.h"
#include "level/LevelTestText.h"
#include "support/SaveDirTest.h"

#include <gtest/gtest.h>

using namespace leveltext;

namespace {

class LevelLoaderObstacleTest : public testsupport::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        // Squares whose symbol is left open take random pieces, so a fixed seed keeps the boards
        // the same on each run.
        RandomSource::seed(23);
    }

    // A 6x6 board in play everywhere but (5,5), with the given sections.
    static LevelModel board(const std::string& sections) {
        // grid() takes the top row first, so the 0 lands at row 5, column 5. A section with fewer
        // strings still ends at row 0, because its last string is the bottom row.
        const std::string map = grid({"111110", "111111", "111111", "111111", "111111", "111111"});
        return LevelModel(level(6, 6, 5, rec("map", map) + sections));
    }

    // Scans from row 0 upwards and from column 0 within a row, so the result has that order
    // however the loader placed the bears. Expected lists must be written in the same order.
    static std::vector<GridPos> bear_anchors(const LevelModel& m) {
        std::vector<GridPos> anchors;
        for (int r = 0; r < m.row_count; ++r)
            for (int c = 0; c < m.column_count; ++c)
                if (m.cells[r][c]->bear_anchor) anchors.emplace_back(r, c);
        return anchors;
    }
};

TEST_F(LevelLoaderObstacleTest, BearsLieWholeOnJellyAndNeverOverlap) {
    const std::string jelly = grid({"000000", "111111", "111111", "111111", "111111", "110111"});
    const std::string bears = grid({"------", "------", "--A---", "v-----", "-a----", "u-9u--"});
    LevelModel m = board(rec("jelly", jelly) + rec("jelly_bear", bears));
    // The 9x9 bear at (0,2) leaves the board (and its square has no jelly): removed.
    EXPECT_EQ(bear_anchors(m), (std::vector<GridPos>{{0, 0}, {0, 3}, {1, 1}, {2, 0}, {3, 2}}));
    // The v at (2,0) is two by two: it takes (2,0) to (3,1), and (3,1) names (2,0) as its origin.
    EXPECT_EQ(m.cells[2][0]->bear_height, 2);
    EXPECT_EQ(m.cells[2][0]->bear_width, 2);
    EXPECT_EQ(m.cells[3][1]->bear_origin, GridPos(2, 0));
    EXPECT_EQ(m.cells[1][2]->bear_origin, GridPos(1, 1));
    EXPECT_EQ(m.cells[3][3]->bear_origin, GridPos(3, 2));
    // The refused bear leaves no trace: its square has size 0 and the origin (-1,-1) of a square
    // without a bear.
    EXPECT_EQ(m.cells[0][2]->bear_height, 0);
    EXPECT_EQ(m.cells[0][2]->bear_origin, GridPos(-1, -1));
}

TEST_F(LevelLoaderObstacleTest, OverlappingBearsKeepTheOneMetFirst) {
    const std::string jelly = uniform(6, "111111");
    // The lower row wins; within a row, the lower column.
    const std::string bears = grid({"------", "------", "------", "-h----", "-va---", "------"});
    // The v at (1,1) takes (1,1) to (2,2). The a at (1,2) and the h at (2,1) both start on squares
    // it already holds, so one anchor is left.
    LevelModel m = board(rec("jelly", jelly) + rec("jelly_bear", bears));
    EXPECT_EQ(bear_anchors(m), (std::vector<GridPos>{{1, 1}}));
    EXPECT_EQ(m.cells[2][2]->bear_origin, GridPos(1, 1));
}

TEST_F(LevelLoaderObstacleTest, BearsOffPlayOrShortSectionsPlaceNothing) {
    const std::string jelly = uniform(6, "111111");
    const std::string top_right =
        grid({"-----u", "------", "------", "------", "------", "------"});
    // The jelly reaches (5,5) too, so it is not missing jelly that keeps this bear off the board.
    LevelModel out_of_play = board(rec("jelly", jelly) + rec("jelly_bear", top_right));
    EXPECT_TRUE(bear_anchors(out_of_play).empty()); // (5,5) is out of play
    LevelModel too_short = board(rec("jelly", jelly) + rec("jelly_bear", "u-"));
    EXPECT_TRUE(bear_anchors(too_short).empty());
}

TEST_F(LevelLoaderObstacleTest, AutoMovingBearsStepUpOrRightOntoFreeJelly) {
    const std::string jelly = uniform(6, "111111");
    const std::string bears = grid({"------", "------", "------", "------", "------", "u---v-"});
    // Empty squares: no random colours, so the scripted draws go to the bears alone.
    const std::string sections =
        rec("jelly", jelly) + rec("jelly_bear", bears) + rec("symbol", uniform(6, "z,z,z,z,z,z"));
    // (0,0): stays in its row (0), may go both ways, goes right (1). Met again at (0,1): 0,
    // then up (0). (0,4): 0, and only up is free (column 6 is off the board), so no second
    // draw. Row 1 meets the bear now at (1,1) first and skips the rest of the row (1), so the
    // one now at (1,4) stays.
    RandomSource::script({0, 1, 0, 0, 0, 1});
    // The six draws are two for the step right, two for the step up, one for the bear in column 4
    // and one for row 1. An extra draw in the loader would hand the later values to the wrong
    // bear.
    LevelModel m = board(sections + rec("jelly_bear_auto_move", "true"));
    EXPECT_EQ(bear_anchors(m), (std::vector<GridPos>{{1, 1}, {1, 4}}));
    EXPECT_EQ(m.cells[1][4]->bear_width, 2);
    // The two by two bear now covers (1,4) to (2,5), and the square it left has no origin any
    // more.
    EXPECT_EQ(m.cells[2][5]->bear_origin, GridPos(1, 4));
    EXPECT_EQ(m.cells[0][4]->bear_origin, GridPos(-1, -1));
    EXPECT_FALSE(RandomSource::is_scripted());

    // Any value but "true" keeps the bears where they are and draws nothing.
    RandomSource::script({0, 0, 0});
    LevelModel still = board(sections + rec("jelly_bear_auto_move", "TRUE"));
    EXPECT_EQ(bear_anchors(still), (std::vector<GridPos>{{0, 0}, {0, 4}}));
    EXPECT_TRUE(RandomSource::is_scripted());
}

TEST_F(LevelLoaderObstacleTest, BigStonesNeedRoomAndNeverOverlap) {
    // A "5" (3x3) two rows below the top; a 2x2 block of "1"s; a "2" over a 2x2 stone.
    const std::string bigstone = grid({"000000", "000050", "000000", "000000", "110000", "110200"});
    const std::string symbol = grid(
        {"*,*,*,*,*,*", "*,*,*,*,*,*", "*,*,*,*,*,*", "*,*,*,*,*,*", "*,*,*,g,*,*", "*,*,*,*,*,*"});
    // The 1 at (0,0) takes (0,0) to (1,1), so the other three 1s fall on taken squares. The 5 at
    // (4,4) would need rows 4 to 6, but the board ends at row 5. The 2 at (0,3) would reach (1,3),
    // where the g has its stone.
    LevelModel m = board(rec("bigstone", bigstone) + rec("symbol", symbol));
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const BoardCell& part = *m.cells[r][c];
            EXPECT_EQ(part.kind, 9);
            EXPECT_EQ(part.sub_kind, 100);
            EXPECT_EQ(part.hp, 1);
            EXPECT_EQ(part.bigstone_type, 1);
            EXPECT_EQ(part.bigstone_height, 2);
            EXPECT_EQ(part.bigstone_row, 0);
            EXPECT_EQ(part.bigstone_col, 0);
            EXPECT_EQ(part.bigstone_anchor, r == 0 && c == 0 ? 1 : 0);
        }
    }
    // All parts point back to (0,0), but the total in bigstone_hp is kept on the anchor alone, so
    // (1,1) reads 0.
    EXPECT_EQ(m.cells[0][0]->bigstone_hp, 9);
    EXPECT_EQ(m.cells[1][1]->bigstone_hp, 0);
    // The 3x3 near the top edge and the stone over the 2x2 stone are refused.
    EXPECT_NE(m.cells[4][4]->sub_kind, 100);
    // The refused square keeps its random piece. Its colour is not fixed, so the check only asks
    // for a kind below 5.
    EXPECT_LT(m.cells[4][4]->kind, 5);
    EXPECT_EQ(m.cells[0][3]->sub_kind, 0);
    EXPECT_EQ(m.cells[1][3]->sub_kind, 10);
}

TEST_F(LevelLoaderObstacleTest, ThreeByThreeBigStoneTakesNineSquares) {
    // Four strings fill rows 3 to 0, so the 8 is at (0,3). Its squares are rows 0 to 2 and columns
    // 3 to 5, which just fits the six columns, and (3,3) lies right above them.
    LevelModel m = board(rec("bigstone", grid({"000000", "000000", "000000", "000800"})));
    EXPECT_EQ(m.cells[0][3]->bigstone_anchor, 1);
    EXPECT_EQ(m.cells[0][3]->bigstone_hp, 16);
    EXPECT_EQ(m.cells[2][5]->bigstone_row, 0);
    EXPECT_EQ(m.cells[2][5]->bigstone_col, 3);
    EXPECT_EQ(m.cells[2][5]->bigstone_width, 3);
    EXPECT_NE(m.cells[3][3]->sub_kind, 100);
}

TEST_F(LevelLoaderObstacleTest, CoveringMovesItsContentIntoTheShadowGrid) {
    const std::string symbol = grid(
        {"*,*,*,*,*,*", "*,*,*,*,*,*", "*,*,*,*,*,*", "*,b,h,*,*,*", "*,3,j,*,*,*", "*,*,*,*,*,*"});
    // A covering line gives row, column, height, width and two more values, so this one covers
    // (1,1) to (2,2). The lock layer marks column 1 in every row.
    LevelModel m = board(rec("symbol", symbol) + rec("lock", uniform(6, "010000")) +
                         rec("covering", "\r\n1,1,2,2,3,100\r\n"));
    EXPECT_EQ(m.shadow_cells[1][1]->kind, 3);
    // The lock is in both grids: the shadow square has it beside the content, and the covered
    // square keeps its own.
    EXPECT_EQ(m.shadow_cells[1][1]->lock, 1);
    EXPECT_EQ(m.shadow_cells[1][2]->kind, 11);
    EXPECT_EQ(m.shadow_cells[2][1]->kind, 9);
    EXPECT_EQ(m.shadow_cells[2][1]->hp, 2);
    EXPECT_EQ(m.shadow_cells[2][2]->kind, 10);
    EXPECT_EQ(m.shadow_cells[0][0]->kind, -1);
    for (const GridPos p : {GridPos(1, 1), GridPos(1, 2), GridPos(2, 1), GridPos(2, 2)}) {
        const BoardCell& part = *m.cells[p.row][p.col];
        EXPECT_EQ(part.kind, 9);
        EXPECT_EQ(part.sub_kind, 80);
        EXPECT_EQ(part.hp, 1);
        EXPECT_EQ(part.covered, 1);
        EXPECT_EQ(part.covering_row, 1);
        EXPECT_EQ(part.covering_col, 1);
        EXPECT_EQ(part.covering_anchor, p == GridPos(1, 1) ? 1 : 0);
    }
    const BoardCell& anchor = *m.cells[1][1];
    // The size and the two extra values are stored on the anchor only. The other parts lead to it
    // through covering_row and covering_col.
    EXPECT_EQ(anchor.covering_height, 2);
    EXPECT_EQ(anchor.covering_width, 2);
    EXPECT_EQ(anchor.covering_a, 3);
    EXPECT_EQ(anchor.covering_b, 100);
    EXPECT_EQ(m.cells[1][2]->covering_height, 0);
    EXPECT_EQ(m.cells[1][1]->lock, 1); // what is not content stays
    EXPECT_EQ(m.cells[1][3]->covered, 0);
}

TEST_F(LevelLoaderObstacleTest, CoveringsAreClippedAndNeverStack) {
    const std::string lines = "\r\n4,4,9,99999999999,77,-5\r\n3,3,2,2,1,1\r\n0,0,0,0,1,1\r\n"
                              "2,2,1,1,1\r\n9,0,1,1,1,1\r\n";
    // From (4,4) two rows and two columns are left, so a height of 9 and a width too large for 32
    // bits both end as 2. Of the last two values, 77 becomes 7 and -5 becomes 0. The last line
    // starts at row 9, which is off the board.
    LevelModel m = board(rec("covering", lines));
    const BoardCell& clipped = *m.cells[4][4];
    EXPECT_EQ(clipped.covering_anchor, 1);
    EXPECT_EQ(clipped.covering_height, 2);
    EXPECT_EQ(clipped.covering_width, 2);
    EXPECT_EQ(clipped.covering_a, 7);
    EXPECT_EQ(clipped.covering_b, 0);
    // (5,5) is out of play on this board, yet the covering takes it as well.
    EXPECT_EQ(m.cells[5][5]->covered, 1);
    // The second covering would overlap the first at (4,4): refused whole.
    EXPECT_EQ(m.cells[3][3]->covered, 0);
    // No height or width: the anchor alone.
    EXPECT_EQ(m.cells[0][0]->covered, 1);
    EXPECT_EQ(m.cells[0][1]->covered, 0);
    EXPECT_EQ(m.cells[2][2]->covered, 0); // five pieces
}

TEST_F(LevelLoaderObstacleTest, FactoriesChargeBlocksAndColoredStones) {
    const std::string symbol = grid(
        {"*,*,*,*,*,*", "*,*,*,*,*,*", "a,a,*,*,*,*", "*,*,*,*,*,*", "g,*,*,*,*,*", "*,*,*,*,*,*"});
    const std::string factory = grid({"ZZZZZZ", "ZZZZZZ", "ZZZZZZ", "ZZZZZZ", "Z28ZZZ", "3-zZZZ"});
    const std::string charge = grid({"ZZZZZZ", "ZZZZZZ", "ZZZZZZ", "ZZZZZZ", "ZZZZZZ", "ZZZ012"});
    const std::string tools = grid({"000000", "000000", "000000", "000000", "000000", "000129"});
    const std::string stone_color =
        grid({"ZZZZZZ", "ZZZZZZ", "4ZZZZZ", "zZZZZZ", "ZZZZZZ", "ZZZZZZ"});
    // board() has no place for the record passed as the last argument of level(), so this level is
    // built directly, with every square in play.
    LevelModel m(level(6, 6, 5,
                       rec("map", uniform(6, "111111")) + rec("symbol", symbol) +
                           rec("factory_symbol", factory) + rec("charge_need_color", charge) +
                           rec("charge_tool", tools) + rec("stone_0_color", stone_color),
                       rec("charge_screen_tool_need", "500")));
    const BoardCell& factory0 = *m.cells[0][0];
    EXPECT_EQ(factory0.sub_kind, 30);
    EXPECT_EQ(factory0.hp, 4);
    EXPECT_EQ(factory0.obstacle_color, 3);
    const BoardCell& dash = *m.cells[0][1];
    EXPECT_EQ(dash.sub_kind, 30); // any character but z reads as a number: colour 0
    EXPECT_EQ(dash.obstacle_color, 0);
    EXPECT_NE(m.cells[0][2]->kind, 9);
    EXPECT_EQ(m.cells[1][1]->sub_kind, 13); // part of the 2x2 stone: no factory
    EXPECT_NE(m.cells[1][2]->kind, 9);      // 8 is no colour
    // The tools row ends in 1, 2 and 9, and the 9 is cut to 4 instead of being ignored.
    const int tools_given[] = {1, 2, 4};
    for (int c = 3; c < 6; ++c) {
        const BoardCell& block = *m.cells[0][c];
        EXPECT_EQ(block.sub_kind, 40);
        EXPECT_EQ(block.obstacle_color, c - 3);
        EXPECT_EQ(block.charge_tool, tools_given[c - 3]);
        EXPECT_EQ(block.hp, 201); // need + 1, clamped
        EXPECT_EQ(block.tool, 0);
    }
    // The two a squares in row 3 show both outcomes: 4 sets the colour, and Z leaves it at -1.
    EXPECT_EQ(m.cells[3][0]->obstacle_color, 4);
    EXPECT_EQ(m.cells[3][1]->obstacle_color, -1);
}

TEST_F(LevelLoaderObstacleTest, LayeredObstaclesTakeTheirRanges) {
    struct Case {
        std::string section, cell;
        int kind, sub_kind, hp, stone_layers, stone_type;
    };
    // For the kind 9 obstacles the character becomes hp, with M and m both giving 200. For the two
    // kind 11 stones it becomes stone_layers, and hp stays 0.
    const Case cases[] = {
        {"firefly", "3", 9, 50, 3, 0, 0},           {"firefly", "M", 9, 50, 200, 0, 0},
        {"firefly", "m", 9, 50, 200, 0, 0},         {"mushroom", "2", 9, 70, 2, 0, 0},
        {"hardstone", "5", 9, 60, 5, 0, 0},         {"lotus", "1", 9, 90, 1, 0, 0},
        {"move_static_stone", "4", 11, 0, 0, 4, 2}, {"hard_move_stone", "1", 11, 0, 0, 1, 3},
    };
    const std::string tool = uniform(6, "1,1,1,1,1,1");
    for (const Case& c : cases) {
        // A single string is row 0, so the tested character lands on (0,0). Every square is given
        // a tool, which shows that the obstacle clears the tool on its own square and leaves the
        // one on (0,1).
        LevelModel m = board(rec("tool", tool) + rec(c.section, grid({c.cell + "00000"})));
        const BoardCell& s = *m.cells[0][0];
        EXPECT_EQ(s.kind, c.kind) << c.section << c.cell;
        EXPECT_EQ(s.sub_kind, c.sub_kind) << c.section << c.cell;
        EXPECT_EQ(s.hp, c.hp) << c.section << c.cell;
        EXPECT_EQ(s.stone_layers, c.stone_layers) << c.section << c.cell;
        EXPECT_EQ(s.stone_type, c.stone_type) << c.section << c.cell;
        EXPECT_EQ(s.tool, 0) << c.section << c.cell;
        EXPECT_EQ(m.cells[0][1]->tool, 1) << c.section;
    }
    // Values out of range are ignored, not cut to the limit: hardstone 5 is accepted above and 6
    // is refused here, and mushroom goes from 2 to 3 in the same way.
    const std::pair<std::string, std::string> ignored[] = {
        {"firefly", "0"}, {"mushroom", "3"},          {"hardstone", "6"},
        {"lotus", "3"},   {"move_static_stone", "9"}, {"hard_move_stone", "x"}};
    for (const auto& [section, cell] : ignored) {
        LevelModel m = board(rec(section, grid({cell + "00000"})));
        EXPECT_LT(m.cells[0][0]->kind, 5) << section << cell;
    }
}

} // namespace
