/*
 * Exercises the shuffle that runs when the board has no move: how long each outcome takes, how
 * often it may be tried and what it may change. shuffle_now enters it directly and notes the time,
 * and later entries are read from the calls logged on the layer. A shuffle ends in a clear if it
 * leaves matches or a move; otherwise it is tried again, up to five times, before the level fails
 * with reason "2". An entry that only waits for a jumping piece does not use up a try.
 */
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "core/RandomSource.h"
#include "scene/PanelDown.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using testsupport::kFrame;
using testsupport::kFullBoard;
using testsupport::TurnCycleTest;

constexpr const char* kShuffle = "do_finish_down_reset_screen_array";

// Nine lines of seven squares: the given bottom line, nothing else in play.
std::vector<std::string> bottom_line(const std::string& line) {
    // Level text runs from the top row down, so the given line comes last and becomes row 0.
    std::vector<std::string> lines(8, "# # # # # # #");
    lines.push_back(line);
    return lines;
}

class ShuffleTest : public TurnCycleTest {
protected:
    // The time is noted before the call, so everything the shuffle does, at once or later, is
    // measured from its start.
    void shuffle_now() {
        begun = harness.now();
        board().do_finish_down_reset_screen_array(false);
    }
    std::vector<double> times_of(const CallLog& log, const std::string& name) const {
        std::vector<double> times;
        for (const CallLog::Call& call : log.calls_of(name))
            times.push_back(call.time - begun);
        return times;
    }
    std::vector<std::string> fails() const {
        std::vector<std::string> reasons;
        for (const CallLog::Call& call : layer->calls.calls_of("do_finish_fail"))
            reasons.push_back(call.args);
        return reasons;
    }
    // Pieces by (kind, special), over the squares in play.
    std::map<std::pair<int, int>, int> contents() const {
        // Positions are left out on purpose: two equal results mean that pieces changed places but
        // none was lost, added or turned into another.
        std::map<std::pair<int, int>, int> counts;
        for (const auto& line : model().cells)
            for (const auto& c : line)
                if (c->map == 1 && c->is_piece()) ++counts[{c->kind, c->tool}];
        return counts;
    }
    double begun = 0;
};

// A single piece has nothing to change places with, so no shuffle is tried. The two advances look
// one frame before and one frame after the 2 s mark.
TEST_F(ShuffleTest, OneShufflablePieceFailsWithNoMatchAfterTwoSeconds) {
    start_board(bottom_line("1 # # # # # #"));
    shuffle_now();
    EXPECT_EQ(board().locked, 1);
    harness.advance(2 - kFrame);
    EXPECT_TRUE(fails().empty());
    harness.advance(2 * kFrame);
    EXPECT_EQ(fails(), std::vector<std::string>{"2"});
}

TEST_F(ShuffleTest, WaitsInTenthsWhileAPieceJumps) {
    start_board(bottom_line("1 2 1 2 # # #"));
    // The piece jumps on its own square, which is enough to hold the shuffle back without changing
    // the board.
    piece_at(0, 0)->do_jump(board().of_cell_center(0, 0), 0);
    shuffle_now();
    harness.advance(0.45);
    // The waiting entries come a tenth of a second apart and leave the number of tries at 0. Were
    // they counted, a long jump could use up all five tries.
    EXPECT_EQ(board().shuffle_tries, 0);
    const std::vector<double> calls = times_of(layer->calls, kShuffle);
    ASSERT_GE(calls.size(), 4u);
    for (std::size_t i = 1; i < calls.size(); ++i)
        EXPECT_NEAR(calls[i] - calls[i - 1], 0.1, kFrame);
    harness.advance(0.2);
    EXPECT_EQ(board().shuffle_tries, 1);
}

TEST_F(ShuffleTest, AShuffleThatMatchesClearsAfterOneAndAHalfSeconds) {
    start_board(kFullBoard);
    // A refresh of the charge display serves as the sign of a clear, so refreshes logged before
    // the shuffle have to go first.
    layer->panel_down->calls.clear();
    shuffle_now();
    EXPECT_EQ(layer->calls.calls_of("of_show_shuffling").size(), 1u);
    harness.advance(1.6);
    const std::vector<double> clears = times_of(layer->panel_down->calls, "of_refresh_charge");
    ASSERT_FALSE(clears.empty());
    EXPECT_NEAR(clears.front(), 1.5, kFrame);
}

TEST_F(ShuffleTest, AShuffleLeavingOnlyAMoveFinishesThroughTheDoneStep) {
    // A colour bomb always has a swap, and no colour has three pieces to match.
    start_board(bottom_line("S 1 2 # # # #"));
    layer->panel_down->calls.clear();
    shuffle_now();
    harness.advance(0.9);
    EXPECT_TRUE(layer->panel_down->calls.calls_of("of_refresh_charge").empty());
    harness.advance(0.4);
    const std::vector<double> clears = times_of(layer->panel_down->calls, "of_refresh_charge");
    ASSERT_FALSE(clears.empty());
    // Without matches the clear comes at 1.1 s, sooner than the 1.5 s of a shuffle that formed
    // some.
    EXPECT_NEAR(clears.front(), 1.1, kFrame);
    EXPECT_TRUE(fails().empty());
}

TEST_F(ShuffleTest, FiveShufflesWithoutAMoveFailWithNoMatch) {
    // Two pieces of each colour can never make three in a row, so every shuffle leaves the board
    // without a move and leads to the next.
    start_board(bottom_line("1 2 1 2 # # #"));
    shuffle_now();
    harness.advance(13.9);
    EXPECT_EQ(times_of(layer->calls, kShuffle).size(), 5u);
    EXPECT_TRUE(fails().empty());
    harness.advance(0.2);
    EXPECT_EQ(fails(), std::vector<std::string>{"2"});
    EXPECT_EQ(board().shuffle_tries, 5);
}

// Matches a shuffle forms never buy a sixth shuffle before the next move.
TEST_F(ShuffleTest, AfterFiveShufflesTheNextEntryFailsEvenWhereMatchesWouldForm) {
    start_board(kFullBoard);
    board().shuffle_tries = 5;
    const std::vector<std::string> before = model_text();
    shuffle_now();
    // The unchanged text shows that the entry moves no piece: it only waits its 2 s and fails.
    EXPECT_EQ(model_text(), before);
    harness.advance(2 + kFrame);
    EXPECT_EQ(fails(), std::vector<std::string>{"2"});
    EXPECT_EQ(board().shuffle_tries, 5);
}

// Over many seeds: the same pieces, the placed line right, sprites on the model, and two
// shuffles in a row never the same.
TEST_F(ShuffleTest, PlacesALineOfThreeAndKeepsEveryPiece) {
    for (int seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        restart();
        start_board(kFullBoard);
        RandomSource::seed(static_cast<unsigned>(seed));
        const auto before = contents();
        const std::vector<std::string> start_text = model_text();
        // The list of squares is filled by hand so that the line can be looked up before the
        // shuffle; the three squares found are where the shuffle must put one colour.
        board().shuffle_cells = model().of_get_shuffle_cells();
        const std::vector<GridPos> line = board().find_3_cells_near(board().shuffle_cells);
        ASSERT_EQ(line.size(), 3u);
        shuffle_now();
        // The model is rearranged within the call itself, so it can be checked before the clock
        // moves. Only the sprites need time to follow.
        EXPECT_EQ(contents(), before);
        const int color = cell(line[0].row, line[0].col).kind;
        for (const GridPos& p : line)
            EXPECT_EQ(cell(p.row, p.col).kind, color) << p.row << "," << p.col;
        check_frame();
        const std::vector<std::string> once = model_text();
        harness.advance(0.6);
        board().do_finish_down_reset_screen_array(true);
        // Compared with the result of the first shuffle, not with the start, since a repeat of
        // that result is what must not happen.
        EXPECT_NE(model_text(), once);
        EXPECT_NE(once, start_text);
        check_frame();
    }
}

TEST_F(ShuffleTest, FindsTheFirstLineAndTheFirstColorOfThree) {
    start_board(kFullBoard);
    struct Case {
        const char* name;
        std::vector<GridPos> cells;
        std::vector<GridPos> line;
        std::vector<GridPos> same;
    };
    // In the first case the column run stands first in the list and still loses to the row run. In
    // the second the squares are given from the top down but come back from row 0 up. In the third
    // (1, 2) has colour 2 and is listed before (0, 6), yet (0, 6) is taken, so squares are chosen
    // row by row and not in list order.
    const std::vector<Case> cases = {
        {"row run before column run",
         {{2, 0}, {1, 0}, {0, 0}, {3, 3}, {3, 4}, {3, 5}},
         {{3, 3}, {3, 4}, {3, 5}},
         {}},
        {"column run only", {{2, 0}, {1, 0}, {0, 0}, {0, 1}}, {{0, 0}, {1, 0}, {2, 0}}, {}},
        {"colour 2 reaches three first", // colour 2 at (0,0), (0,3), (0,6) and (1,2)
         {{0, 0}, {0, 1}, {0, 3}, {1, 2}, {0, 6}},
         {},
         {{0, 0}, {0, 3}, {0, 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(board().find_3_cells_near(c.cells), c.line);
        // An empty same means the colour search is not checked for that case, not that it should
        // find nothing.
        if (!c.same.empty()) {
            EXPECT_EQ(board().find_3_cells_same_color(c.cells), c.same);
        }
    }
}

} // namespace
