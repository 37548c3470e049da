/*
 * Runs whole falls frame by frame and checks that cells and sprites agree while pieces drop,
 * slide, pass portals and are refilled. start_fall draws the board, applies the setup and starts
 * the fall; step_checked and run_checked_until_idle then advance it. A piece changes square in the
 * model first and its sprite catches up, so tests look at both. Waiting times are steered by
 * writing the moment a square was emptied into vacated_at.
 */
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::bottom_rows;
using testsupport::TurnCycleTest;

constexpr double kFrame = 1.0 / 60;

// Rows not in play above the bottom rows of a fixture.
constexpr const char* kOff = "# # # # # # #";

class FallRefillTest : public TurnCycleTest {
protected:
    void start_fall(const std::vector<std::string>& lines, const std::function<void()>& setup) {
        start_board(lines);
        // The setup runs after the board exists and before the fall starts, so walls, portals and
        // time stamps are in place from the first frame.
        setup();
        board().do_down_start();
    }
    bool holds(int row, int col, int kind) const { return cell(row, col).kind == kind; }
};

// Where a piece comes to rest, the model and its sprite alike, every frame checked.
TEST_F(FallRefillTest, PiecesComeToRestWhereTheFallLeadsThem) {
    struct Case {
        const char* name;
        std::vector<std::string> rows; // bottom rows, top first
        std::function<void()> setup;
        GridPos from;
        GridPos to;
    };
    // Rows are listed top first and the last is row 0, so the portal piece in a list of four
    // starts at (3, 1). There (1, 3) is filled and (1, 4) is the first free exit; the K below
    // keeps the piece from falling on.
    const std::vector<Case> cases = {
        {"straight down over a free diagonal",
         {"# 1 # # # # #", ". . . # # # #"},
         [] {},
         {1, 1},
         {0, 1}},
        {"diagonal slide off a walled floor",
         {"# 1 # # # # #", ". K . # # # #"},
         [this] {
             cell(1, 1).bar_down = 1;
             g->pub_video_down_one_direct = true;
         },
         {1, 1},
         {0, 0}},
        {"portal pass to its first free exit",
         {"# 1 # # # # #", "# # # # # # #", "# # # . . # #", "# # # K K # #"},
         [this] {
             cell(3, 1).from = {{1, 3}, {1, 4}};
             cell(1, 3).kind = 2;
         },
         {3, 1},
         {1, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        start_fall(bottom_rows(c.rows, kOff), c.setup);
        ASSERT_TRUE(run_checked_until_idle(10));
        EXPECT_TRUE(holds(c.to.row, c.to.col, 1));
        EXPECT_TRUE(cell(c.from.row, c.from.col).is_space());
        const PieceSprite* piece = piece_at(c.to.row, c.to.col);
        ASSERT_NE(piece, nullptr);
        // The comparison is exact: a sprite at rest may not keep any offset from its fall.
        EXPECT_EQ(piece->position(), board().of_cell_center(c.to.row, c.to.col));
        EXPECT_FALSE(piece->downing);
        // The sprite must have moved along with the model, leaving none behind on the old square.
        EXPECT_EQ(piece_at(c.from.row, c.from.col), nullptr);
    }
}

TEST_F(FallRefillTest, PortalPassStartsOneRowAboveTheExit) {
    start_fall(
        bottom_rows({"# 1 # # # # #", "# # # # # # #", "# # # # . # #", "# # # # K # #"}, kOff),
        [this] {
            cell(3, 1).from = {{1, 4}};
        });
    step_checked();
    ASSERT_TRUE(holds(1, 4, 1));
    const PieceSprite* piece = piece_at(1, 4);
    ASSERT_NE(piece, nullptr);
    // After one step the model already has the piece at (1, 4), while its sprite has just left the
    // center of (2, 4). It has the exit's column at once and less than 20 units of fall behind it.
    const plat::Vec2 above = board().of_cell_center(2, 4);
    EXPECT_FLOAT_EQ(piece->position().x, above.x);
    EXPECT_LE(piece->position().y, above.y);
    EXPECT_GT(piece->position().y, above.y - 20);
}

// A square emptied 0.25 s ago: a resting piece waits for 0.3 s, a falling one for 0.2 s.
TEST_F(FallRefillTest, RecentlyEmptiedSquareWaitsLongerForARestingPiece) {
    double emptied = 0;
    start_fall(bottom_rows({"# 1 # # # # #", "# . # # # # #"}, kOff), [this, &emptied] {
        emptied = harness.now() - 0.25;
        board().vacated_at[0][1] = emptied;
    });
    step_checked();
    EXPECT_TRUE(holds(1, 1, 1));
    ASSERT_NE(piece_at(1, 1), nullptr);
    // At 0.25 s the square is still too recent, so the piece is held; it may enter about 0.05 s
    // later.
    EXPECT_TRUE(piece_at(1, 1)->is_downing_hold());
    // The limit of one second ends the loop if the piece never moves, and the time check below
    // then fails.
    while (holds(1, 1, 1) && harness.now() < emptied + 1)
        step_checked();
    EXPECT_NEAR(harness.now() - emptied, 0.3, kFrame + 1e-6);
}

TEST_F(FallRefillTest, FallingPieceEntersASquareEmptiedAQuarterSecondAgo) {
    double emptied = 0;
    start_fall(bottom_rows({"# 1 # # # # #", "# . # # # # #", "# . # # # # #"}, kOff),
               [this, &emptied] {
                   // The piece reaches (1, 1) about 0.13 s from now.
                   emptied = harness.now() - 0.12;
                   // On arrival the square has been empty for about 0.12 + 0.13 = 0.25 s: enough
                   // for a falling piece, too little for a resting one. Were the piece to land
                   // first, it would have to wait for the 0.3 s.
                   board().vacated_at[0][1] = emptied;
               });
    bool landed_early = false;
    while (!holds(0, 1, 1) && harness.now() < emptied + 2) {
        step_checked();
        if (const PieceSprite* p = piece_at(1, 1)) landed_early = landed_early || !p->downing;
    }
    EXPECT_TRUE(holds(0, 1, 1));
    EXPECT_FALSE(landed_early);
    EXPECT_LT(harness.now() - emptied, 0.3);
}

TEST_F(FallRefillTest, BlockedFallingPieceKeepsFallingWithoutLanding) {
    double emptied = 0;
    start_fall(bottom_rows({"# 1 # # # # #", "# . # # # # #", "# . # # # # #"}, kOff),
               [this, &emptied] {
                   // The stamp lies 0.05 s ahead, so when the piece arrives at about 0.13 s the
                   // square is some 0.08 s old and the piece has to hang there until 0.2 s.
                   emptied = harness.now() + 0.05;
                   board().vacated_at[0][1] = emptied;
               });
    bool held = false;
    while (!holds(0, 1, 1) && harness.now() < emptied + 2) {
        step_checked();
        const PieceSprite* p = piece_at(1, 1);
        if (!p) continue;
        // Being held must not count as landing: downing stays set while is_downing_hold is true.
        EXPECT_TRUE(p->downing) << "landed at " << harness.now();
        held = held || p->is_downing_hold();
    }
    EXPECT_TRUE(held);
    // The small allowance is for rounding in the summed frame times.
    EXPECT_GE(harness.now() - emptied, 0.2 - 1e-6);
    ASSERT_TRUE(run_checked_until_idle(5));
    EXPECT_TRUE(holds(0, 1, 1));
}

TEST_F(FallRefillTest, NewPieceStartsOneRowAboveItsSpawner) {
    std::vector<std::string> lines(9, ". # # # # # #");
    // Alternating kinds fill rows 0 to 7 without a match, so the top square is the one place left
    // to refill.
    const char* column = "12121212";
    for (int row = 0; row < 8; ++row)
        lines[static_cast<std::size_t>(8 - row)][0] = column[row];
    start_fall(lines, [this] { cell(8, 0).is_new = 1; });
    step_checked();
    // The new piece's kind is not fixed, so the test asks just whether the square is filled.
    ASSERT_FALSE(cell(8, 0).is_space());
    const PieceSprite* piece = piece_at(8, 0);
    ASSERT_NE(piece, nullptr);
    // Row 9 lies above the board, but its center can still be computed and is where the new sprite
    // begins.
    const plat::Vec2 above = board().of_cell_center(9, 0);
    EXPECT_LE(piece->position().y, above.y);
    EXPECT_GT(piece->position().y, above.y - 20);
    ASSERT_TRUE(run_checked_until_idle(10));
    EXPECT_EQ(piece_at(8, 0)->position(), board().of_cell_center(8, 0));
}

TEST_F(FallRefillTest, FallIsFrozenWhileBusyOrArrowsFly) {
    const auto lines = bottom_rows({"# 1 # # # # #", "# . # # # # #"}, kOff);
    for (const bool busy : {true, false}) {
        SCOPED_TRACE(busy ? "busy" : "arrows");
        restart();
        start_board(lines);
        (busy ? board().busy : board().arrows_in_flight) = 1;
        board().do_down_start();
        const std::int64_t frames = board().frame_count;
        step_checked(20);
        // Frames go on being counted while the fall is frozen, so it is the pieces that stop and
        // not the loop.
        EXPECT_EQ(board().frame_count, frames + 20);
        EXPECT_TRUE(holds(1, 1, 1));
        // busy keeps the fall from beginning at all, whereas with arrows in flight it has begun
        // but moves nothing. In both cases clearing the flag is enough and do_down_start is not
        // called again.
        EXPECT_EQ(board().falling, busy ? 0 : 1);
        (busy ? board().busy : board().arrows_in_flight) = 0;
        ASSERT_TRUE(run_checked_until_idle(5));
        EXPECT_TRUE(holds(0, 1, 1));
    }
}

// A landed run of three is cleared 0.3 s after it is first seen, at a frame in which a piece
// lands; a piece still in the air that would lengthen it is left out.
TEST_F(FallRefillTest, LandedMatchIsClearedWithoutThePieceInTheAir) {
    // The 1 in column 2 drops one row and completes 1 1 1 in row 0. The 3 in column 5 starts at
    // row 8 and is still falling toward the pair of 3s at that time. The 2, 4 and 5 start at rows
    // 4, 5 and 6, so their landings are spread out and supply frames in which the clear can
    // happen.
    start_fall(
        {
            ". . . . . 3 .",
            ". . . . . . .",
            ". 5 . . . . .",
            "4 . . . . . .",
            ". . . . . . 2",
            ". . . . . . .",
            ". . . . . . .",
            ". . 1 . . . .",
            "1 1 . 3 3 . .",
        },
        [this] {
            // With the spawners switched off no new pieces arrive to add landings or matches.
            for (int col = 0; col < 7; ++col)
                cell(8, col).is_new = 0;
        });
    check_contents = false;
    const double begun = harness.now();
    double seen = -1;
    while (!cell(0, 0).is_space() && harness.now() < begun + 3) {
        step_checked();
        // Keeps the first frame with the match pending; later frames must not move the start of
        // the 0.3 s.
        if (seen < 0 && board().mid_match_pending) seen = harness.now();
    }
    ASSERT_GE(seen, 0);
    ASSERT_TRUE(cell(0, 0).is_space());
    EXPECT_GE(harness.now() - seen, 0.3 - kFrame);
    // The clear waits for a landing after the 0.3 s are over, so it may come up to 0.1 s late.
    EXPECT_LE(harness.now() - seen, 0.3 + 0.1);
    EXPECT_TRUE(cell(0, 1).is_space());
    EXPECT_TRUE(cell(0, 2).is_space());
    EXPECT_TRUE(holds(0, 3, 3));
    EXPECT_TRUE(holds(0, 4, 3));
    bool in_air = false;
    // The 3 may be in any row by now, so its whole column is searched for a sprite still falling.
    for (int row = 0; row < 9; ++row)
        if (const PieceSprite* p = piece_at(row, 5)) in_air = in_air || p->downing;
    EXPECT_TRUE(in_air);
    EXPECT_EQ(board().falling, 1);
    // No move is left afterwards: the turn ends in the shuffle, the board stays locked (the
    // next shuffle comes 3 s after the first).
    harness.advance(2.5);
    EXPECT_EQ(layer->calls.calls_of("do_finish_down_reset_screen_array").size(), 1u);
    EXPECT_EQ(board().locked, 1);
}

} // namespace
