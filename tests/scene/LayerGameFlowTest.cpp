/*
 * Exercises a running LayerGame through the actions its dialogs report and through the frame
 * clock. A test lays out a board with start_board, then calls doDialogAction or advances the
 * harness, and reads the outcome from the shared game state g, the board's end_done and the
 * layer's recorded calls. The clock runs by itself while frames advance, so the seconds advanced
 * decide the expected values.
 */
#include "board/view/GameBoard.h"
#include "core/BrimoManager.h"
#include "level/LevelTargets.h"
#include "progress/WinStreakEvent.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

namespace {

using testsupport::kFrame;
using testsupport::kFullBoard;
using testsupport::TurnCycleTest;

class LayerGameFlowTest : public TurnCycleTest {
protected:
    std::size_t ends() const { return layer->calls.calls_of("do_finish_end").size(); }
};

TEST_F(LayerGameFlowTest, SkipReachesEveryGoalAndEndsTheLevel) {
    start_board(kFullBoard);
    ASSERT_FALSE(g->level_targets->is_passed());
    layer->doDialogAction(nullptr, LayerGame::kSkipLevel);
    EXPECT_TRUE(g->level_targets->is_passed());
    EXPECT_EQ(ends(), 1u);
    EXPECT_EQ(board().end_done, 1);
}

TEST_F(LayerGameFlowTest, GiveUpEndsTheStreakAtOnceAndTheLevelATenthLater) {
    start_board(kFullBoard);
    g->win_streak->streak = 3;
    layer->doDialogAction(nullptr, LayerGame::kGiveUp);
    EXPECT_EQ(g->win_streak->streak, 0);
    EXPECT_EQ(ends(), 0u);
    const double asked = harness.now();
    ASSERT_TRUE(harness.advance_until([this] { return board().end_done == 1; }, 1));
    EXPECT_NEAR(harness.now() - asked, 0.1, kFrame);
    EXPECT_EQ(ends(), 1u);
    // The failed level restarts on the next frame, its new scene running the frame after.
    harness.step();
    harness.step();
    // The restart built a new scene, so the layer pointer held so far is stale and has to be
    // looked up again.
    layer = dynamic_cast<LayerGame*>(harness.find("layer_game_current"));
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->board, nullptr);
    EXPECT_EQ(board().end_done, 0);
}

TEST_F(LayerGameFlowTest, ContinueRaisesTheBudgetToItsFloor) {
    struct Case {
        bool timed;
        std::int64_t left, total, after;
    };
    // The floor is 5 moves or 21 seconds, capped by the level's total: 0 s of 90 becomes 21, but 0
    // s of 15 becomes 15. A budget above the floor, such as 7 moves or 30 s, stays as it is.
    const std::vector<Case> cases = {
        {false, 3, 20, 5},  {false, 7, 20, 7}, {true, 0, 90, 21},
        {true, 30, 90, 30}, {true, 0, 15, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + (c.timed ? " s" : " moves"));
        restart();
        start_board(kFullBoard);
        g->moves_total = c.timed ? 0 : c.total;
        g->time_total = c.timed ? c.total : 0;
        (c.timed ? g->time_left : g->moves_left) = c.left;
        board().locked = 1;
        layer->input_on = 0;
        layer->doDialogAction(nullptr, LayerGame::kContinueLevel);
        EXPECT_EQ(c.timed ? g->time_left : g->moves_left, c.after);
        EXPECT_EQ(board().locked, 0);
        EXPECT_EQ(layer->input_on, 1);
    }
}

TEST_F(LayerGameFlowTest, TheClockCountsSecondsOnlyWhileInputIsOn) {
    start_board(kFullBoard);
    g->moves_total = 0;
    g->time_total = 90;
    g->time_left = 12;
    // Two seconds take 12 to 10; the spare frame makes sure the second tick has run.
    harness.advance(2 + kFrame);
    EXPECT_EQ(g->time_left, 10);
    EXPECT_EQ(sounds_of("qvk_sound/sound_time_out.mp3"), 1u);
    layer->input_on = 0;
    harness.advance(3);
    EXPECT_EQ(g->time_left, 10);
    layer->input_on = 1;
    harness.advance(1);
    EXPECT_EQ(g->time_left, 9);
    EXPECT_EQ(sounds_of("qvk_sound/sound_warning.mp3"), 1u);
}

} // namespace
