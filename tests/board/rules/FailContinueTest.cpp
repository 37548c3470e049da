/*
 * Follows a level from the moment it fails to its end or its continuation. do_finish_fail shows
 * the reason, then about a second later either the continue dialog opens or the level goes on to
 * its end; accepting the dialog hands back moves or seconds and arms the failure again. For time
 * levels, do_finish_time_over polls while the board is locked and then decides between success and
 * failure. The tests read the outcome from the layer's call log, the counters in g and the board's
 * flags, which these steps share.
 */
#include "board/rules/FailReason.h"
#include "core/BrimoManager.h"
#include "level/LevelTargets.h"
#include "scene/DialogContinue.h"
#include "scene/PanelDown.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::kFrame;
using testsupport::kFullBoard;
using testsupport::TurnCycleTest;

// Call counts come from the layer's log and add up within a test, so a second report of the same
// failure shows as 2. The helpers change cells in place and need a started board.
class FailContinueTest : public TurnCycleTest {
protected:
    bool offered() const { return layer->child_by_name(DialogContinue::kName) != nullptr; }
    std::size_t calls(const std::string& name) const { return layer->calls.calls_of(name).size(); }
    // A time level of 90 s on the full board, its clock held (input off).
    void start_time_board() {
        start_board(kFullBoard);
        layer->input_on = 0;
        // No moves and a total of 90 s make it a time level. With time_left at 0 the time is
        // already up, so do_finish_time_over decides at once unless the board is locked.
        g->moves_total = g->moves_left = 0;
        g->time_total = 90;
        g->time_left = 0;
    }
    void add_bug(int row, int col) const {
        cell(row, col).kind = BoardCell::KIND_STONE;
        cell(row, col).stone_type = BoardCell::STONE_GHOST;
        cell(row, col).tool = 0;
    }
    void add_timer_bomb(int row, int col, int timer) const {
        // Just the tool and timer fields change, so the piece keeps its color. timer_skip starts
        // at 0 so that a later 1 can be told apart.
        cell(row, col).tool = BoardCell::SPECIAL_TIMER_BOMB;
        cell(row, col).timer = timer;
        cell(row, col).timer_skip = 0;
    }
};

TEST_F(FailContinueTest, EachReasonShowsItsWordAndLeadsOn) {
    struct Case {
        int reason;
        const char* word; // "" for none
        const char* key;  // the continue's hand-over, "" when the level ends instead
    };
    // A timer bomb shows no word and shares its key with running out of moves, so the key alone
    // does not tell these two apart.
    const std::vector<Case> cases = {
        {FAIL_NO_MOVES, "of_show_no_more_moves", "fail_moves_out"},
        {FAIL_NO_TIME, "of_show_out_of_time", "fail_time_out"},
        {FAIL_NO_MATCH, "of_show_no_more_match", ""},
        {FAIL_TIMER_BOMB, "", "fail_moves_out"},
        {FAIL_BUG_ESCAPED, "", "fail_bug_escape"},
    };
    const std::vector<std::string> words = {"of_show_no_more_moves", "of_show_out_of_time",
                                            "of_show_no_more_match"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        restart();
        start_board(kFullBoard);
        const double failed_at = harness.now();
        board().do_finish_fail(c.reason);
        board().do_finish_fail(FAIL_NO_MOVES); // a second request is ignored
        // These counts also prove that the second request was dropped: had it run,
        // of_show_no_more_moves would be 2 for FAIL_NO_MOVES and 1 instead of 0 for the other
        // reasons.
        for (const std::string& word : words)
            EXPECT_EQ(calls(word), word == c.word ? 1u : 0u) << word;
        const bool offers = *c.key != 0;
        // The offer comes one second after the failure; the extra frame keeps the check clear of
        // that exact moment.
        harness.advance(1 + kFrame);
        EXPECT_EQ(offered(), offers);
        EXPECT_EQ(g->continues_this_level, offers ? 1 : 0);
        if (offers) {
            EXPECT_EQ(g->hand_over, c.key);
            // Asking again while the dialog is up must not count a second continue.
            board().do_finish_fail_ask_goon(c.reason); // the dialog is still open
            EXPECT_EQ(g->continues_this_level, 1);
            EXPECT_EQ(layer->child_by_name(DialogContinue::kName)->z_order(),
                      DialogContinue::kZOrder);
            continue;
        }
        // The end is due 3 s after the failure, of which just over 1 s has passed, so the limit of
        // 3 s leaves room to spare.
        ASSERT_TRUE(harness.advance_until([this] { return board().end_done == 1; }, 3));
        EXPECT_NEAR(harness.now() - failed_at, 3, kFrame);
        EXPECT_EQ(calls("do_finish_end"), 1u);
        // The failed level restarts on the next frames, on a fresh layer.
        harness.step();
        harness.step();
        // The restart replaces the layer, so the fixture's pointer has to be looked up again
        // before anything else uses it.
        layer = dynamic_cast<LayerGame*>(harness.find("layer_game_current"));
        ASSERT_NE(layer, nullptr);
    }
}

TEST_F(FailContinueTest, TheFailCountFileGrowsByOnePerFailedAttempt) {
    start_board(kFullBoard);
    // Reading the count first keeps the test independent of its starting value: from 2, the file
    // would hold 3 and then 4.
    const int before = g->last_level_fails;
    board().do_finish_fail(FAIL_NO_MOVES);
    EXPECT_EQ(saved(BrimoManager::kLastLevelFailsFile), std::to_string(before + 1));
    // Without this the second do_finish_fail would be ignored and the count would stay at before +
    // 1.
    board().fail_pending = 1; // a continue re-arms the failure
    board().do_finish_fail(FAIL_NO_MOVES);
    EXPECT_EQ(saved(BrimoManager::kLastLevelFailsFile), std::to_string(before + 2));
}

TEST_F(FailContinueTest, ContinueRemovesEveryBugAndRaisesLowTimerBombs) {
    start_board(kFullBoard);
    add_bug(4, 3); // far from any exit
    add_bug(0, 6);
    add_timer_bomb(2, 2, 0);
    add_timer_bomb(6, 5, 6);
    // Called directly, without a failure or a dialog before it, to see just what a continue does
    // to the board.
    board().do_finish_fail_goon();
    EXPECT_NE(cell(4, 3).kind, BoardCell::KIND_STONE);
    EXPECT_NE(cell(0, 6).kind, BoardCell::KIND_STONE);
    // The bomb at 0 is raised to 5 and marked with timer_skip, while the one at 6 is already
    // higher and keeps both its values.
    EXPECT_EQ(cell(2, 2).timer, 5);
    EXPECT_EQ(cell(2, 2).timer_skip, 1);
    EXPECT_EQ(cell(6, 5).timer, 6);
    EXPECT_EQ(cell(6, 5).timer_skip, 0);
    EXPECT_EQ(board().locked, 1);
    // Dropping the earlier calls makes sure that a refresh found below came after this point. It
    // is due between 0.9 and 1.1 s.
    layer->panel_down->calls.clear();
    harness.advance(0.9);
    EXPECT_TRUE(layer->panel_down->calls.calls_of("of_refresh_charge").empty());
    harness.advance(0.2);
    EXPECT_FALSE(layer->panel_down->calls.calls_of("of_refresh_charge").empty());
}

TEST_F(FailContinueTest, ContinueWithNothingToRemoveNeitherLocksNorClears) {
    start_board(kFullBoard);
    add_timer_bomb(6, 5, 6);
    board().do_finish_fail_goon();
    EXPECT_EQ(board().locked, 0);
    // No action on the board node means that no delayed step was scheduled either.
    EXPECT_EQ(board().board_node->running_action_count(), 0);
}

TEST_F(FailContinueTest, AfterAContinueALaterFailureIsReportedAgain) {
    start_board(kFullBoard);
    g->moves_left = 0;
    board().do_finish_fail(FAIL_NO_MOVES);
    harness.advance(1 + kFrame);
    ASSERT_TRUE(offered());
    // Stands for the player accepting the dialog. Moves go from 0 to 5, and both the lock and the
    // input are released for play.
    layer->doDialogAction(nullptr, LayerGame::kContinueLevel);
    EXPECT_EQ(g->moves_left, 5);
    EXPECT_EQ(board().locked, 0);
    EXPECT_EQ(layer->input_on, 1);
    board().do_finish_fail(FAIL_NO_MOVES);
    EXPECT_EQ(calls("of_show_no_more_moves"), 2u);
}

TEST_F(FailContinueTest, TimeOverWhileLockedPollsAndSucceedsOnceTheGoalsAreMet) {
    start_time_board();
    board().locked = 1;
    const double begun = harness.now();
    board().do_finish_time_over();
    harness.advance(0.5);
    const auto polls = layer->calls.calls_of("do_finish_time_over");
    ASSERT_EQ(polls.size(), 3u); // at 0, 0.2 and 0.4
    EXPECT_NEAR(polls[1].time - begun, 0.2, kFrame);
    EXPECT_NEAR(polls[2].time - begun, 0.4, kFrame);
    // The goals are met before the lock is lifted, so the next poll, at 0.6 s, finds both and the
    // level passes within the 0.2 s that follow.
    g->level_targets->of_complete_goals();
    board().locked = 0;
    harness.advance(0.2);
    EXPECT_EQ(board().passed, 1);
    EXPECT_EQ(board().time_over, 1);
    EXPECT_EQ(calls("do_finish_succ"), 1u);
    EXPECT_TRUE(g->level_passed);
    // A live poll would repeat every 0.2 s on a locked board, so an unchanged count after a full
    // second shows that polling has ended.
    board().locked = 1;
    const std::size_t after = layer->calls.calls_of("do_finish_time_over").size();
    harness.advance(1);
    EXPECT_EQ(layer->calls.calls_of("do_finish_time_over").size(), after);
}

TEST_F(FailContinueTest, OutOfTimeFailsWithNoTime) {
    start_time_board();
    board().do_finish_time_over();
    EXPECT_EQ(sounds_of("qvk_sound/sound_time_over.mp3"), 1u);
    const auto fails = layer->calls.calls_of("do_finish_fail");
    ASSERT_EQ(fails.size(), 1u);
    // The logged argument is the reason as a number, here the one for FAIL_NO_TIME.
    EXPECT_EQ(fails[0].args, "1");
    EXPECT_EQ(board().time_over, 1);
}

// A poll that outlived a timer-bomb failure must not fail the level by time after the
// continue granted seconds.
TEST_F(FailContinueTest, APollPendingAtATimerBombFailureStops) {
    start_time_board();
    board().locked = 1;
    board().do_finish_time_over();
    board().do_finish_fail(FAIL_TIMER_BOMB);
    harness.advance(1 + kFrame);
    ASSERT_TRUE(offered());
    const std::size_t polls = layer->calls.calls_of("do_finish_time_over").size();
    // One call at 0 and at most one more are allowed. A poll that kept running at 0.2 s steps
    // would have been logged about six times by now.
    EXPECT_LE(polls, 2u);
    layer->doDialogAction(nullptr, LayerGame::kContinueLevel);
    EXPECT_EQ(g->time_left, 21);
    harness.advance(3); // the clock counts down again: 18 s left
    EXPECT_EQ(g->time_left, 18);
    EXPECT_EQ(layer->calls.calls_of("do_finish_fail").size(), 1u);
    EXPECT_EQ(layer->calls.calls_of("do_finish_time_over").size(), polls);
    EXPECT_EQ(board().time_over, 0);
    // The guard must not outlast the continue: a real second time-over is reported, which makes
    // two failures, the bomb's and this one.
    g->time_left = 0; // the clock reaches 0 again
    board().do_finish_time_over();
    EXPECT_EQ(layer->calls.calls_of("do_finish_fail").size(), 2u);
}

} // namespace
