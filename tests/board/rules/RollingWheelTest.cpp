/*
 * Drives wheels that roll along a row or column and turn the pieces they pass into specials. A
 * test queues a wheel in the model, starts it with roll and moves the clock on to see each hit
 * land. One call of roll takes one record from the queue and returns 1 if a wheel started. The
 * squares still to be hit are counted in wheel_hits_pending, and the clear follows after the last
 * of them.
 */
#include "board/view/BoardEffects.h"
#include "support/ClearPhaseTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::ClearPhaseTest;
using testsupport::kFrame;
using testsupport::kFullBoard;

class RollingWheelTest : public ClearPhaseTest {
protected:
    // The reference points into the queue, so it must not be used after roll, which removes the
    // record.
    ToolAction& queue_wheel(int kind, int row, int col, int direction) const {
        ToolAction& wheel = model().wheel_actions.emplace_back(static_cast<ToolKind>(kind));
        wheel.pos1 = GridPos(row, col);
        wheel.style = direction;
        return wheel;
    }
    int roll() {
        start = harness.now();
        return board().do_tool_need_ending();
    }
};

// Directions 1 to 4 run left, up, right and down, where up is towards higher rows. Kind 18 covers
// its own square and two more, fewer where the board ends. Kinds 19 and 23 wrap round the edge and
// take each square of the line once.
TEST_F(RollingWheelTest, PathsByKindAndDirection) {
    open_board(kFullBoard);
    const auto path = [this](int kind, int row, int col, int direction) {
        return board().of_wheel_path(row, col, kind, direction);
    };
    using P = std::vector<GridPos>;
    EXPECT_EQ(path(18, 3, 0, 1), (P{{3, 0}}));                 // outward at the edge
    EXPECT_EQ(path(18, 3, 1, 1), (P{{3, 1}, {3, 0}}));         // one square left
    EXPECT_EQ(path(18, 3, 3, 2), (P{{3, 3}, {4, 3}, {5, 3}})); // up
    EXPECT_EQ(path(18, 1, 3, 4), (P{{1, 3}, {0, 3}}));
    EXPECT_EQ(path(19, 0, 3, 4),
              (P{{0, 3}, {8, 3}, {7, 3}, {6, 3}, {5, 3}, {4, 3}, {3, 3}, {2, 3}, {1, 3}}));
    EXPECT_EQ(path(23, 4, 5, 3), (P{{4, 5}, {4, 6}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}));
    EXPECT_EQ(path(19, -1, -1, 1).size(), 0u);

    restart(); // a row of five
    ASSERT_TRUE(start_level(level_of_rows(std::vector<std::string>(9, "11111"), 5)));
    open_layer();
    // The wrap follows the width of the level: after column 0 comes column 4, not column 6.
    EXPECT_EQ(path(19, 2, 2, 1), (P{{2, 2}, {2, 1}, {2, 0}, {2, 4}, {2, 3}}));
}

TEST_F(RollingWheelTest, RollingLineWheelLeavesColumnLinesAtHalfASecondAPieceThenClears) {
    open_board(kFullBoard);
    cell(4, 3).kind = -1; // the wheel's own square, cleared when it fired
    cell(4, 1).lock = 1;  // passed without a change
    cell(4, 0).tool = BoardCell::SPECIAL_ROW;
    queue_wheel(19, 4, 3, 1);
    EXPECT_EQ(roll(), 1);
    EXPECT_TRUE(model().wheel_actions.empty());
    // Seven hits for the seven columns, the wheel's own empty square included.
    EXPECT_EQ(board().wheel_hits_pending, 7);
    // By now the hits at 0.1, 0.6 and 1.1 s have landed, on columns 3, 2 and 1.
    harness.advance(1.15);
    EXPECT_EQ(cell(4, 2).tool, BoardCell::SPECIAL_COL);
    EXPECT_EQ(record(4, 2).hits, std::vector<std::int32_t>{HIT_MATCH});
    EXPECT_EQ(cell(4, 1).tool, 0);
    harness.advance(5);
    // Hits at 0.1 s, then every 0.5 s over columns 2, 1, 0, 6, 5, 4; four of them changed.
    const auto made = effect_times("of_play_movie_tool_create");
    ASSERT_GE(made.size(), 4u);
    // Column 1 at 1.1 s is locked and column 0 at 1.6 s already holds a special, so neither shows
    // an effect. The times left belong to columns 2, 6, 5 and 4.
    const double expected[] = {0.6, 2.1, 2.6, 3.1};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(made[i], expected[i], testsupport::kFrame) << i;
    ASSERT_FALSE(clear_calls().empty());
    // The clear comes 0.2 s after the last hit at 3.1 s.
    EXPECT_NEAR(clear_calls()[0], 3.3, kFrame);
    EXPECT_EQ(board().wheel_hits_pending, 0);
}

TEST_F(RollingWheelTest, VerticalWheelsLeaveRowLinesAndPayloadsTheirSpecial) {
    // A line special is left across the wheel's path: rolling up leaves row lines, as rolling left
    // leaves column lines in the test above.
    const std::vector<std::pair<int, int>> cases = {
        {18, BoardCell::SPECIAL_ROW}, {20, BoardCell::SPECIAL_BOMB}, {22, BoardCell::SPECIAL_FISH}};
    for (const auto& [kind, special] : cases) {
        SCOPED_TRACE(kind);
        restart();
        open_board(kFullBoard);
        cell(2, 3).kind = -1;
        queue_wheel(kind, 2, 3, 2);
        roll();
        harness.advance(0.7);
        EXPECT_EQ(cell(3, 3).tool, special);
    }
}

TEST_F(RollingWheelTest, BadRecordsAndEmptyPathsNeverHoldTheBoard) {
    open_board(kFullBoard);
    queue_wheel(TOOL_BOMB, 2, 2, 1);
    queue_wheel(19, -1, -1, 1);
    // Each bad record costs one call and leaves no pending hits; a pending hit that never lands
    // would keep the clear from coming.
    EXPECT_EQ(roll(), 0); // not a wheel: dropped
    EXPECT_EQ(roll(), 0); // off the board: no path
    EXPECT_EQ(roll(), 0); // nothing left
    EXPECT_TRUE(model().wheel_actions.empty());
    EXPECT_EQ(board().wheel_hits_pending, 0);
    harness.advance(2);
    EXPECT_TRUE(clear_calls().empty());
}

TEST_F(RollingWheelTest, OneWheelPerCall) {
    open_board(kFullBoard);
    queue_wheel(18, 0, 0, 3);
    queue_wheel(18, 8, 6, 1);
    // Records are taken oldest first, so the wheel at (8, 6) is the one still waiting.
    EXPECT_EQ(roll(), 1);
    EXPECT_EQ(model().wheel_actions.size(), 1u);
    EXPECT_EQ(model().wheel_actions[0].pos1, GridPos(8, 6));
}

} // namespace
