/*
 * Follows the board from the end of a fall to the end of the turn: cascades, the steps that run
 * once per turn, bugs, timer bombs, lotus growth, success, failure, the call for a shuffle and
 * praise. Tests lay out a few bottom rows, adjust cells and counters, and enter either at
 * do_down_end for the whole settle or at do_turn_end_check for its closing checks. Outcomes are
 * read mostly from the calls logged on the layer and from the board's lock. The once_per_turn
 * flags last through the cascades of one move, so a test that plays a second move clears them
 * itself.
 */
#include "board/rules/FailReason.h"
#include "board/view/PieceSprite.h"
#include "core/BrimoManager.h"
#include "level/LevelTargets.h"
#include "progress/PlayerProfile.h"
#include "scene/PanelUp.h"
#include "support/TurnCycleTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using testsupport::bottom_rows;
using testsupport::kFrame;
using testsupport::TurnCycleTest;

// A bottom row with one move left in it (swap (0, 2) and (0, 3)).
const std::vector<std::string> kOneMove = bottom_rows({"1 1 2 1 3 2 3"});
// The same with a piece at (2, 5) for a bug at (1, 5) to climb to.
const std::vector<std::string> kBugClimb =
    bottom_rows({". . . . . 4 .", ". . . . . . .", "1 1 2 1 3 2 3"});

class SettleStepTest : public TurnCycleTest {
protected:
    // The reason each failure was reported with, in order: "0" for moves, "1" for time, "3" for a
    // timer bomb and "4" for an escaped bug.
    std::vector<std::string> fails() const {
        std::vector<std::string> reasons;
        for (const auto& call : layer->calls.calls_of("do_finish_fail"))
            reasons.push_back(call.args);
        return reasons;
    }
    std::size_t calls_of(const std::string& name) const {
        return layer->calls.calls_of(name).size();
    }
};

TEST_F(SettleStepTest, CascadeIsClearedAFiftiethOfASecondLater) {
    open_turn(bottom_rows({"1 1 1 2 3 2 3"}));
    // The three 1s already lie in a row, so this first settle finds a match.
    board().do_down_end();
    harness.advance(0.2);
    const std::vector<double> clears = clear_calls();
    ASSERT_FALSE(clears.empty());
    EXPECT_NEAR(clears.front(), 0.05, kFrame);
    // The once-per-turn steps wait for a settle without matches.
    EXPECT_EQ(board().once_per_turn[GameBoard::once_recolor], 0);
}

// Recolour, wind and road each start a clear once; the flags keep them, the bug step and the
// energy step to one run per move through the cascades that follow.
TEST_F(SettleStepTest, OncePerTurnStepsRunOnceThroughSeveralCascades) {
    open_turn(bottom_rows({"4 . . . . . .", "3 2 5 . . . .", "3 3 1 4 5 4 5"}));
    cell(0, 2).color2 = 3; // recolours into a run of three
    cell(2, 0).wind = 2;   // an intact wind blows once
    model().roads = {{{0, 5}, {0, 6}}};
    g->mode = "002";
    g->moves_used = 10;
    g->player_profile->charge_tool = 4;
    // A bug climbs one square per move: to (2, 4), never on to (3, 4).
    for (int row = 2; row <= 4; ++row) {
        // The kinds alternate 6, 7, 6 up the column, so the pieces stacked above the bug form no
        // match of their own.
        cell(row, 4).kind = 6 + row % 2;
        board().of_init_symbol_single(row, 4);
    }
    make_bug(1, 4);
    // Bugs stay where they are on turn 0, so the climb needs a later turn.
    board().turn = 1;
    board().do_down_end();
    // Long enough for all the cascades to end, so a step that ran twice would show in the counts
    // below.
    harness.advance(20);
    for (int step : {GameBoard::once_recolor, GameBoard::once_wind, GameBoard::once_road,
                     GameBoard::once_bugs, GameBoard::once_energy})
        EXPECT_EQ(board().once_per_turn[static_cast<std::size_t>(step)], 1) << step;
    int winds = 0;
    int specials = 0;
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 7; ++col) {
            winds += cell(row, col).wind == 2;
            specials += cell(row, col).tool == BoardCell::SPECIAL_BOMB;
        }
    // The wind is still on the board after it has blown, so only its flag keeps it from blowing
    // again in the next cascade.
    EXPECT_EQ(winds, 1);
    // A second run of the energy step would show here as another bomb, and below as another call
    // on the panel.
    EXPECT_EQ(specials, 1);
    EXPECT_EQ(layer->panel_up->calls.calls_of("of_on_charge_tool_created").size(), 1u);
    // Recolouring, wind and road account for one clear each.
    EXPECT_GE(clear_calls().size(), 3u);
    EXPECT_TRUE(cell(2, 4).is_ghost());
}

TEST_F(SettleStepTest, BugsIdleOnTheFirstTurnAndEscapeFromTheSecondCheck) {
    open_turn(kBugClimb);
    make_bug(1, 5);
    // Row 8 is the exit. On turn 0 even a bug standing there does not fail the level.
    make_bug(8, 3);
    board().do_down_end();
    harness.advance(2);
    EXPECT_EQ(board().turn, 1);
    EXPECT_EQ(board().locked, 0);
    EXPECT_TRUE(cell(1, 5).is_ghost()) << "no bug moves on turn 0";
    EXPECT_TRUE(fails().empty());

    // The next move: a bug stands at the exit, so none moves and the level fails.
    board().once_per_turn = {};
    board().locked = 1;
    board().do_down_end();
    harness.advance(2);
    // The bug at (1, 5) has a piece above it to climb to, yet stays put, because the escape is
    // found before any bug moves.
    EXPECT_TRUE(cell(1, 5).is_ghost());
    EXPECT_EQ(fails(), std::vector<std::string>{"4"});
    EXPECT_EQ(layer->panel_up->calls.calls_of("of_play_fail_bug_up").size(), 1u);
}

TEST_F(SettleStepTest, BugClimbsFromTheSecondTurnOn) {
    open_turn(kBugClimb);
    make_bug(1, 5);
    board().turn = 1;
    board().do_down_end();
    harness.advance(2);
    // The bug and the piece change places: the 4 from (2, 5) comes down to (1, 5), and its sprite
    // has to come with it.
    EXPECT_TRUE(cell(2, 5).is_ghost());
    EXPECT_EQ(cell(1, 5).kind, 4);
    ASSERT_NE(piece_at(1, 5), nullptr);
    EXPECT_EQ(piece_at(1, 5)->kind, 4);
    EXPECT_EQ(board().once_per_turn[GameBoard::once_bugs], 1);
    EXPECT_TRUE(fails().empty());
}

TEST_F(SettleStepTest, NewTimerBombSkipsOneCountdown) {
    open_turn(kOneMove);
    for (const int col : {4, 6}) {
        cell(0, col).tool = BoardCell::SPECIAL_TIMER_BOMB;
        cell(0, col).timer = 3;
    }
    // The skip mark protects a bomb for one countdown only: this one stays at 3 while its mark is
    // used up, then goes to 2. The unmarked bomb goes to 2 straight away.
    cell(0, 4).timer_skip = 1;
    cell(0, 6).timer_skip = 0;
    board().move_made = 1;
    board().do_turn_end_check();
    EXPECT_EQ(cell(0, 4).timer, 3);
    EXPECT_EQ(cell(0, 4).timer_skip, 0);
    EXPECT_EQ(cell(0, 6).timer, 2);
    // The check takes the flag back itself, so one move cannot count the timers down twice.
    EXPECT_EQ(board().move_made, 0);
    board().move_made = 1;
    board().do_turn_end_check();
    EXPECT_EQ(cell(0, 4).timer, 2);
    // No move made: no countdown.
    board().do_turn_end_check();
    EXPECT_EQ(cell(0, 4).timer, 2);
}

// Growing back takes two steps. A lotus at one hit point with lotus_hit set returns to 2; one
// without the mark keeps its 1 point at this check and only gets the mark.
TEST_F(SettleStepTest, LotusAtOneHitPointGrowsBack) {
    open_turn(kOneMove);
    for (const int col : {0, 1}) {
        BoardCell& lotus = cell(2, col);
        lotus.kind = BoardCell::KIND_BLOCKER;
        lotus.sub_kind = BoardCell::BLOCKER_LOTUS;
        lotus.hp = 1;
        lotus.lotus_hit = col == 0 ? 1 : 0;
    }
    board().do_turn_end_check();
    EXPECT_EQ(cell(2, 0).hp, 2);
    EXPECT_EQ(cell(2, 1).hp, 1);
    EXPECT_EQ(cell(2, 1).lotus_hit, 1);
}

// The first failure that holds wins: bug escape, timer bomb, moves, then time.
TEST_F(SettleStepTest, FailuresInTheirOrder) {
    // bug, timer and moves_left choose which causes are present; fails and time_over are what must
    // come of them.
    struct Case {
        const char* name;
        bool bug;
        bool timer;
        int moves_left;
        std::vector<std::string> fails;
        std::size_t time_over;
    };
    // Time has run out in every row, and each row drops the cause that won in the row before. The
    // first row therefore has all four causes at once and still reports only the bug.
    const std::vector<Case> cases = {
        {"bug escape first", true, true, 0, {"4"}, 0},
        {"timer bomb next", false, true, 0, {"3"}, 0},
        {"then moves", false, false, 0, {"0"}, 0},
        {"then time", false, false, 5, {"1"}, 1}, // out of time: time over fails
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_turn(kOneMove);
        if (c.bug) make_bug(8, 3);
        if (c.timer) {
            cell(0, 4).tool = BoardCell::SPECIAL_TIMER_BOMB;
            cell(0, 4).timer = 0;
        }
        g->moves_total = 20;
        g->moves_left = c.moves_left;
        g->time_total = 60;
        g->time_left = 0;
        // On turn 0 the escaped bug would be ignored and the first case would report the timer
        // bomb.
        board().turn = 1;
        board().do_turn_end_check();
        EXPECT_EQ(fails(), c.fails);
        EXPECT_EQ(calls_of("do_finish_time_over"), c.time_over);
        // Time over is the one case here that leaves the board unlocked.
        EXPECT_EQ(board().locked, c.time_over ? 0 : 1);
    }
}

TEST_F(SettleStepTest, PassedLevelSucceedsWithNoMovesLeft) {
    // The fixture level without a goal: its targets are reached at once.
    restart();
    open_board(kOneMove);
    g->pub_layergame_doclear_first = false;
    layer->of_start();
    board().locked = 1;
    g->moves_total = 20;
    // Having no moves left would fail the level with reason "0" if success were not checked first.
    g->moves_left = 0;
    board().do_down_end();
    harness.advance(1.5); // the success sequence comes back 2 s after its first call
    EXPECT_EQ(calls_of("do_finish_succ"), 1u);
    EXPECT_TRUE(fails().empty());
    EXPECT_EQ(board().passed, 1);
    EXPECT_EQ(model().passed, 1);
    EXPECT_TRUE(g->level_passed);
    EXPECT_EQ(g->left_at_success, 0);
}

TEST_F(SettleStepTest, NoMoveGivesTheShuffleASecondLaterBeforeAnyFail) {
    open_turn(bottom_rows({"1 2 3 4 1 2 3"}));
    // No swap on this board makes a match and no moves are left either; the shuffle has to win
    // over the failure.
    g->moves_total = 20;
    g->moves_left = 0;
    board().do_turn_end_check();
    // Looks just before and just after the full second. The board stays locked meanwhile, so no
    // move can slip in ahead of the shuffle.
    harness.advance(0.9);
    EXPECT_EQ(calls_of("do_finish_down_reset_screen_array"), 0u);
    harness.advance(0.2);
    ASSERT_EQ(calls_of("do_finish_down_reset_screen_array"), 1u);
    EXPECT_EQ(layer->calls.calls_of("do_finish_down_reset_screen_array")[0].args, "0");
    EXPECT_TRUE(fails().empty());
    EXPECT_EQ(board().locked, 1);
}

TEST_F(SettleStepTest, PraiseAfterMoreThanSixtyPiecesOrAFourfoldCombo) {
    struct Case {
        int cleared;
        int combo;
        std::size_t praise;
    };
    // The limits from both sides: 61 pieces earn praise, 60 pieces with a combo of 3 do not, and a
    // combo of 4 is enough without any pieces.
    for (const Case& c : std::vector<Case>{{61, 0, 1}, {60, 3, 0}, {0, 4, 1}}) {
        SCOPED_TRACE(std::to_string(c.cleared) + " pieces, combo " + std::to_string(c.combo));
        open_turn(kOneMove);
        g->level_targets->of_set(TargetSlot::cleared_count, c.cleared);
        g->level_targets->of_set(TargetSlot::combo_count, c.combo);
        board().do_turn_end_check();
        EXPECT_EQ(calls_of("of_show_praise_word"), c.praise);
        EXPECT_EQ(board().locked, 0);
    }
}

} // namespace
