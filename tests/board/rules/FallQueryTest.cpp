/*
 * Asks dd_find_pos_to where a piece would move next, without running a fall. Each board is drawn
 * as text, then walls, spawners or portal exits are set on its cells and the answer is compared
 * with the expected square. Where a side is picked at random, RandomSource is scripted, so a test
 * fixes both the choice and how many draws it takes.
 */
#include "core/RandomSource.h"
#include "support/ClearPhaseTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::ClearPhaseTest;

class FallQueryTest : public ClearPhaseTest {
protected:
    // The script is static state of RandomSource, so it is cleared here even after a failure; a
    // leftover draw would steer the next test.
    void TearDown() override {
        EXPECT_FALSE(RandomSource::is_scripted()) << "scripted draws left unused";
        RandomSource::clear_script();
        ClearPhaseTest::TearDown();
    }
};

// The piece at (1, 1) over the bottom row; the lines give rows 2, 1 and 0.
TEST_F(FallQueryTest, NextSquareOfAFallingPiece) {
    struct Case {
        const char* name;
        std::vector<std::string> rows; // rows 2, 1, 0
        std::function<void()> setup;
        std::vector<int> draws;
        GridPos expected;
    };
    const auto walled = [this] { cell(1, 1).bar_down = 1; };
    // When both diagonals are open, draw 0 picks column 0 and draw 1 picks column 2. The direct
    // flag overrides the result but not the draw: 1 is used up and the answer is still (0, 0). A
    // draw is also used when one side is ruled out by a spawner.
    const std::vector<Case> cases = {
        {"straight down over a free diagonal", {". K .", ". 1 .", ". . ."}, [] {}, {}, {0, 1}},
        {"walled floor, both diagonals filled from above",
         {". . .", "2 1 3", ". K ."},
         walled,
         {},
         {-1, -1}},
        {"walled floor, the seeded side", {". . .", "K 1 K", ". K ."}, walled, {1}, {0, 2}},
        {"walled floor, the other side", {". . .", "K 1 K", ". K ."}, walled, {0}, {0, 0}},
        {"walled floor, first side when direct",
         {". . .", "K 1 K", ". K ."},
         [this, walled] {
             walled();
             g->pub_video_down_one_direct = true;
         },
         {1},
         {0, 0}},
        {"one diagonal filled by a spawner above",
         {". . .", ". 1 K", ". K ."},
         [this, walled] {
             walled();
             cell(1, 0).is_new = 1;
         },
         {0},
         {0, 2}},
        {"spawner squares are never a target",
         {"K K K", "K 1 K", ". . ."},
         [this] {
             for (int col = 0; col < 3; ++col)
                 cell(0, col).is_new = 1;
         },
         {},
         {-1, -1}},
        {"wall on top of the square below",
         {". . .", "K 1 K", "K . K"},
         [this] { cell(0, 1).bar_up = 1; },
         {},
         {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Six unused rows plus the three of the case make nine, and four unused columns fill each
        // row to seven, so the case lies in the bottom left corner.
        std::vector<std::string> lines(6, "# # # # # # #");
        for (const std::string& row : c.rows)
            lines.push_back(row + " # # # #");
        open_board(lines);
        g->pub_video_down_one_direct = false;
        c.setup();
        RandomSource::script(c.draws);
        EXPECT_EQ(board().dd_find_pos_to(1, 1), c.expected);
        // A script that is not used up means fewer draws than expected. Clearing it afterwards
        // keeps a failed case from feeding the next.
        EXPECT_FALSE(RandomSource::is_scripted());
        RandomSource::clear_script();
    }
}

TEST_F(FallQueryTest, PortalTakesTheFirstFreeExit) {
    open_board({". . . . . . .", ". . . . . . .", ". . . . . . .", ". . . 1 . . .", ". . . 2 . . .",
                ". . . . . . .", "3 . . . . . .", ". . . . . . .", ". . . . . . ."});
    // Exits are tried in list order: (2, 0) holds the 3, so (2, 5) wins, until it becomes a
    // spawner and (1, 1) is next.
    cell(5, 3).from = {GridPos(2, 0), GridPos(2, 5), GridPos(1, 1)};
    EXPECT_EQ(board().dd_find_pos_to(5, 3), GridPos(2, 5));
    cell(2, 5).is_new = 1;
    EXPECT_EQ(board().dd_find_pos_to(5, 3), GridPos(1, 1));
}

TEST_F(FallQueryTest, ChangesNoSquare) {
    open_board({". . . . . . .", ". 1 . . . . ."});
    // A copy, not a reference, so that a change made by the query would show in the comparison.
    const BoardCell before = cell(7, 1);
    EXPECT_EQ(board().dd_find_pos_to(7, 1), GridPos(6, 1));
    EXPECT_EQ(cell(7, 1), before);
    EXPECT_EQ(cell(6, 1).kind, -1);
    // A row off the board gives a default GridPos instead of reading a cell.
    EXPECT_EQ(board().dd_find_pos_to(-1, 0), GridPos());
}

} // namespace
